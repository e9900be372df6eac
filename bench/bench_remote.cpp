// The phone remote: a tap on Next, from the phone's request on the loopback to the desktop's open
// call, through the real server and the Run screen, alone and with a classroom of phones beside a
// flood of strangers; and what the server costs while it waits.
#include "BenchFolder.h"
#include "RemoteServer.h"
#include "RunScreen.h"
#include "platform.h"
#include "support/RemoteClients.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <fstream>

namespace {
// The process's resident memory, in kilobytes.
long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A lesson of web addresses, saved as lesson 1: each play goes straight to the desktop's open call.
Lesson writeWebLesson(int entries) {
  Lesson lesson;
  lesson.name = QStringLiteral("Remote");
  for (int i = 0; i < entries; ++i) {
    const QString address = QStringLiteral("www.example.org/%1").arg(i + 1);
    lesson.entries.append({address, address});
  }
  SaveLesson(1, lesson);
  return lesson;
}

// The Run screen on a lesson of 400 web addresses, its phone remote on, and phones joined to it,
// each with a connection kept for its taps.
struct RemoteBench {
  BenchFolder folder;
  int opened = 0;
  WorkingLesson work;
  std::unique_ptr<RunScreen> screen;
  RemoteServer* server = nullptr;
  std::vector<remoteclient::Phone> phones;
  std::vector<std::unique_ptr<remoteclient::Connection>> taps;

  explicit RemoteBench(int phoneCount) {
    work = {1, writeWebLesson(400)};
    platform::hooks().openWithDesktop = [this](const QString&) { ++opened; };
    platform::hooks().playAlert = [] {};
    platform::hooks().runMessage = [](const platform::Message&) { return platform::Answer::Ok; };
    screen = std::make_unique<RunScreen>(nullptr, work);
    screen->show();
    screen->findChild<QPushButton*>("RemoteButton")->setChecked(true);
    server = screen->findChild<RemoteServer*>();
    for (int i = 0; i < phoneCount; ++i) {
      server->setJoining(true);  // the code closes as each phone joins: shown again for the next
      phones.emplace_back();
      phones.back().join(server->port(), server->key());
      taps.push_back(std::make_unique<remoteclient::Connection>(server->port()));
      taps.back()->ask("GET", "/state", phones.back().cookie);
    }
  }
  ~RemoteBench() {
    screen.reset();
    platform::resetHooks();
  }

  // A tap on Next by one phone, until the entry is handed to the desktop and the phone has its
  // answer; the server and the phones share one thread here, as they cannot be timed apart.
  void tap(size_t phone) {
    const int before = opened;
    taps[phone]->send(
        remoteclient::request("POST", "/command", phones[phone].cookie, R"({"command":"next"})"));
    while (opened == before || !taps[phone]->socket.canReadLine()) QCoreApplication::processEvents();
    taps[phone]->socket.readAll();
    // Start again at the top before the lesson's end brings up its message.
    if (screen->nextRow() > 390) screen->restart();
  }
};

void pauseBetweenTaps(benchmark::State& state, int ms) {
  state.PauseTiming();
  QElapsedTimer pause;
  pause.start();
  while (pause.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  state.ResumeTiming();
}

// One phone, tapping at a pace its budget of requests keeps up with.
void BM_RemoteTapToOpen(benchmark::State& state) {
  RemoteBench bench(1);
  for (auto _ : state) {
    pauseBetweenTaps(state, 110);
    bench.tap(0);
  }
}
BENCHMARK(BM_RemoteTapToOpen)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

// Sixteen phones, each with three more connections and its live one, taking turns to tap, while
// strangers flood the server without the key (200 requests a second) and hold twenty idle
// connections: a phone's tap must cost what it costs alone.
void BM_RemoteTapToOpenCrowded(benchmark::State& state) {
  RemoteBench bench(16);
  std::vector<std::unique_ptr<remoteclient::Connection>> held;
  std::vector<std::unique_ptr<QWebSocket>> lives;
  for (const remoteclient::Phone& phone : bench.phones) {
    for (int i = 0; i < 3; ++i) {
      held.push_back(std::make_unique<remoteclient::Connection>(bench.server->port()));
      held.back()->ask("GET", "/state", phone.cookie);
    }
    lives.push_back(phone.live());
  }
  std::vector<std::unique_ptr<remoteclient::Connection>> strangers;
  QTimer flood;
  QObject::connect(&flood, &QTimer::timeout, [&] {
    std::erase_if(strangers, [](const auto& connection) { return connection->closed(); });
    while (strangers.size() < 20)
      strangers.push_back(std::make_unique<remoteclient::Connection>(bench.server->port()));
    for (int i = 0; i < 2; ++i) {
      strangers.push_back(std::make_unique<remoteclient::Connection>(bench.server->port()));
      strangers.back()->send(remoteclient::request("POST", "/command", {}, R"({"command":"next"})"));
    }
  });
  flood.start(10);
  size_t turn = 0;
  for (auto _ : state) {
    pauseBetweenTaps(state, 30);
    bench.tap(turn++ % bench.phones.size());
  }
}
BENCHMARK(BM_RemoteTapToOpenCrowded)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

// The server waiting for a tap: the processor time it takes in two seconds, and the memory it
// holds (measured after a first start and stop, so that the libraries' code already counts).
void BM_RemoteIdle(benchmark::State& state) {
  RemoteServer server([](RemoteCommand, int) { return RemoteAnswer::Done; });
  server.start(18481);
  server.stop();
  QCoreApplication::processEvents();
  const long before = residentKb();
  server.start(18481);
  server.setLesson({QStringLiteral("Remote"), Qt::darkGreen,
                    QStringList(400, QStringLiteral("www.example.org/page")),
                    QStringList(400, QStringLiteral("Web")), 1});
  QCoreApplication::processEvents();
  const long after = residentKb();
  double idleCpu = 0;
  for (auto _ : state) {
    const double start = cpuSeconds();
    QEventLoop waiting;
    QTimer::singleShot(2000, &waiting, &QEventLoop::quit);
    waiting.exec();
    idleCpu = cpuSeconds() - start;
  }
  state.counters["idle_cpu_ms_per_2s"] = idleCpu * 1000;
  state.counters["server_memory_kb"] = double(after - before);
}
BENCHMARK(BM_RemoteIdle)->Iterations(1)->Unit(benchmark::kMillisecond);
}  // namespace
