// The phone remote: a tap on Next, from the phone's request on the loopback to the desktop's open
// call, through the real server and the Run screen; and what the server costs while it waits.
#include "BenchFolder.h"
#include "LessonText.h"
#include "RemoteServer.h"
#include "TRunF.h"
#include "platform.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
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

// A lesson of web addresses: each play goes straight to the desktop's open call.
void writeWebLesson(int entries) {
  std::memset(&CurrentLesson, 0, sizeof CurrentLesson);
  SetField(CurrentLesson.header.Name, QStringLiteral("Remote"));
  for (int i = 0; i < entries; ++i) {
    SetField(CurrentLesson.entries[i].Title, QStringLiteral("www.example.org/%1").arg(i + 1));
    SetField(CurrentLesson.entries[i].Path, QStringLiteral("www.example.org/%1").arg(i + 1));
  }
  CurrentLesson.EntryCount = uint32_t(entries);
  WriteLesson(1);
  CurrentLessonNumber = 1;
}

QByteArray nextRequest(const QString& key) {
  const QByteArray body = R"({"command":"next"})";
  return "POST /command?key=" + key.toLatin1() +
         " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
         body;
}

// The Run screen on a lesson of 400 web addresses, its phone remote on, a phone connected to it.
struct RemoteBench {
  BenchFolder folder;
  int opened = 0;
  std::unique_ptr<TRunF> screen;
  QUrl address;  // as the remote's window shows it, with the key
  QTcpSocket phone;

  RemoteBench() {
    writeWebLesson(400);
    platform::hooks().openWithDesktop = [this](const QString&) { ++opened; };
    platform::hooks().playAlert = [] {};
    platform::hooks().runMessage = [](const platform::Message&) { return 1; };
    screen = std::make_unique<TRunF>(nullptr);
    screen->show();
    screen->findChild<QPushButton*>("RemoteButton")->setChecked(true);
    address = QUrl(screen->findChild<QLabel*>("LabelAddress")->text());
    phone.connectToHost(QHostAddress::LocalHost, quint16(address.port()));
    while (phone.state() != QAbstractSocket::ConnectedState) QCoreApplication::processEvents();
  }
  ~RemoteBench() {
    screen.reset();
    platform::resetHooks();
  }
};

// Each iteration: a tap on Next, until the entry is handed to the desktop and the phone has its
// answer; the server and the phone share one thread here, as they cannot be timed apart.
void BM_RemoteTapToOpen(benchmark::State& state) {
  RemoteBench bench;
  const QByteArray request = nextRequest(QUrlQuery(bench.address).queryItemValue(QStringLiteral("key")));
  for (auto _ : state) {
    // Taps a teacher's pace apart, within the server's budget of requests a second.
    state.PauseTiming();
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    state.ResumeTiming();
    const int before = bench.opened;
    bench.phone.write(request);
    while (bench.opened == before || !bench.phone.canReadLine()) QCoreApplication::processEvents();
    bench.phone.readAll();
    // Start again at the top before the lesson's end brings up its message.
    if (bench.screen->NextRow > 390) bench.screen->AdvToolButton11Click();
  }
}
BENCHMARK(BM_RemoteTapToOpen)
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
