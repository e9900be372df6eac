// The command line: what each set of arguments asks for; the requests carried out by the running
// copy; and the hand-over from a later start over the local socket, with stale and hostile callers.
#include "CommandLine.h"
#include "InstanceChannel.h"
#include "LessonImage.h"
#include "LessonPackage.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "LibraryWindow.h"
#include "OpeningScreen.h"
#include "RunScreen.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "StartRequests.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <thread>

namespace {
// Runs `work` on a thread of its own, as another process would, while this thread's event loop
// serves the running copy's side.
template <class Work>
void fromAnotherThread(Work work) {
  // Written on the caller thread and read by this thread's wait loop, so the flag must be atomic.
  std::atomic<bool> done = false;
  // The lambda captures by reference. That holds only because the thread is joined before this
  // function returns.
  std::thread caller([&] {
    work();
    done = true;
  });
  // qWaitFor keeps spinning this thread's event loop, so a channel listening here can accept and
  // answer. A bare join would block that loop while the caller waits on a socket. The wait gives
  // up after 30 seconds.
  const bool finished = QTest::qWaitFor([&] { return done.load(); }, 30000);
  // Joined before the result is checked, so nothing the caller captured outlives this frame.
  caller.join();
  QVERIFY2(finished, "the caller did not finish");
}

// Sends raw bytes as a caller and returns what the running copy answered before it hung up.
QByteArray exchange(const QByteArray& bytes) {
  // Filled on the caller thread and read only after fromAnotherThread has joined it.
  QByteArray answer;
  fromAnotherThread([&] {
    QLocalSocket socket;
    socket.connectToServer(InstanceChannel::address());
    // With no connection the answer stays empty, the same as a copy that hung up without a word.
    if (!socket.waitForConnected(5000)) return;
    socket.write(bytes);
    socket.waitForBytesWritten(5000);
    // Reads until the running copy hangs up, or until 10 seconds pass with nothing new. The answer
    // is everything sent before then.
    while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(10000))
      answer += socket.readAll();
    // Picks up any bytes that arrived together with the hang-up, after the loop has ended.
    answer += socket.readAll();
  });
  return answer;
}

// Returns whether the running copy took the request, as InstanceChannel::handOver reports it
// within 10 seconds. The call runs on a thread of its own so the channel in this thread can serve
// it.
bool handOver(const QString& request) {
  bool taken = false;
  fromAnotherThread([&] { taken = InstanceChannel::handOver(request, 10000); });
  return taken;
}
}  // namespace

// Each test makes its own InstanceChannel, so no channel outlives a test. The handlers append to
// taken_, which the tests compare against what was sent.
class TestCommandLine : public QObject {
  Q_OBJECT
  QTemporaryDir runtime_;
  // A member shared by every test's handler, so each test clears it after listen before sending.
  QStringList taken_;

 private slots:
  void initTestCase() {
    // The channel lives in the user's runtime folder: here one of the test's own.
    QVERIFY(runtime_.isValid());
    // Set before any channel is made, so every InstanceChannel::address() in the tests lies inside
    // the temporary folder. encodeName gives the path in the local 8-bit encoding that qputenv
    // wants.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
  }

  // Outcome is CommandLine::Start, Print or Fail. Kind and path are checked only for Start. For
  // Print and Fail the text column is one whole line of the printed text.
  void arguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");  // a line that the printed text holds
    // Held as ints so the rows can fill the int column.
    const int start = CommandLine::Start, print = CommandLine::Print, fail = CommandLine::Fail;
    QTest::newRow("nothing") << QStringList{} << start << 0 << int(StartRequest::None) << ""
                             << "";
    // Print rows expect exit code 0.
    QTest::newRow("--help") << QStringList{"--help"} << print << 0 << 0 << ""
                            << "Usage: orvane [LESSON-FILE]";
    QTest::newRow("-h") << QStringList{"-h"} << print << 0 << 0 << ""
                        << "  --library      choose a lesson in the library "
                           "and open it on the Run screen";
    QTest::newRow("--version") << QStringList{"--version"} << print << 0 << 0 << ""
                               << "Orvane 2.0";
    // A print option wins even after a path, and the path is not checked: "a.VQL" need not exist.
    QTest::newRow("-v after a path") << QStringList{"a.VQL", "-v"} << print << 0 << 0 << ""
                                     << "Orvane 2.0";
    // A relative path is joined to the working folder that arguments() passes in, /home/teacher.
    QTest::newRow("relative path") << QStringList{"Lessons/LES_004.VQL"} << start << 0
                                   << int(StartRequest::OpenLesson) << "/home/teacher/Lessons/LES_004.VQL"
                                   << "";
    QTest::newRow("full path") << QStringList{"/media/stick/LES_001.VQL"} << start << 0
                               << int(StartRequest::OpenLesson) << "/media/stick/LES_001.VQL"
                               << "";
    // ".." is folded away: /home/teacher/../shared/Trip.VQL becomes /home/shared/Trip.VQL.
    QTest::newRow("path with ..") << QStringList{"../shared/Trip.VQL"} << start << 0
                                  << int(StartRequest::OpenLesson) << "/home/shared/Trip.VQL"
                                  << "";
    // After "--" a word is a path, even one that looks like an option. "--library" here becomes a
    // file in /home/teacher.
    QTest::newRow("a path after --") << QStringList{"--", "--library"} << start << 0
                                     << int(StartRequest::OpenLesson) << "/home/teacher/--library"
                                     << "";
    QTest::newRow("--new-lesson") << QStringList{"--new-lesson"} << start << 0 << int(StartRequest::NewLesson)
                                  << ""
                                  << "";
    QTest::newRow("--library") << QStringList{"--library"} << start << 0 << int(StartRequest::Library) << ""
                               << "";
    // Every Fail row expects exit code 2 and a line beginning "orvane: ".
    QTest::newRow("unknown option") << QStringList{"--delete-all"} << fail << 2 << 0 << ""
                                    << "orvane: unknown option '--delete-all'.";
    // Qt's own options get no pass here: "-platform" is refused like any other unknown option.
    QTest::newRow("Qt's own option") << QStringList{"-platform", "offscreen"} << fail << 2 << 0 << ""
                                     << "orvane: unknown option '-platform'.";
    QTest::newRow("two paths") << QStringList{"a.VQL", "b.VQL"} << fail << 2 << 0 << ""
                               << "orvane: give one lesson file at a time.";
    // An empty argument still counts as a path, and is refused.
    QTest::newRow("empty path") << QStringList{""} << fail << 2 << 0 << ""
                                << "orvane: the lesson file's name is empty.";
    QTest::newRow("path and action")
        << QStringList{"a.VQL", "--library"} << fail << 2 << 0 << ""
        << "orvane: a lesson file cannot be given with --new-lesson or --library.";
    QTest::newRow("two actions") << QStringList{"--library", "--new-lesson"} << fail << 2 << 0 << ""
                                 << "orvane: --new-lesson and --library cannot be used together.";
  }

  void arguments() {
    QFETCH(QStringList, arguments);
    QFETCH(int, outcome);
    // No folder is read here. The relative rows show that paths are resolved against this text.
    const CommandLine command = ParseCommandLine(arguments, QStringLiteral("/home/teacher"));
    QCOMPARE(int(command.outcome), outcome);
    QTEST(command.exitCode, "exitCode");
    QFETCH(QString, text);
    // A Start must print nothing. Print and Fail must hold the row's line.
    if (outcome == CommandLine::Start) {
      QTEST(int(command.request.kind), "kind");
      QTEST(command.request.path, "path");
      QVERIFY(command.text.isEmpty());
    } else {
      // Splitting on line breaks makes the row's text match an entire line, not a part of one. On
      // failure the whole printed text is shown.
      QVERIFY2(command.text.split(QLatin1Char('\n')).contains(text), qPrintable(command.text));
      // Every failure ends with the hint line, its line break included.
      if (outcome == CommandLine::Fail) QVERIFY(command.text.endsWith("Try 'orvane --help' for more.\n"));
    }
  }

  // The text form of a request, as a later start sends it: a single word, or "open" followed by a
  // file URL.
  void requestText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::newRow("new lesson") << "new-lesson" << true << int(StartRequest::NewLesson) << "";
    QTest::newRow("library") << "library" << true << int(StartRequest::Library) << "";
    QTest::newRow("show") << "show" << true << int(StartRequest::Show) << "";
    QTest::newRow("lesson") << "open file:///home/t/Lessons/LES_001.VQL" << true
                            << int(StartRequest::OpenLesson) << "/home/t/Lessons/LES_001.VQL";
    // The URL is percent-decoded: %20 becomes a blank and %0A a line break. So a path holding a
    // line break still travels as one line.
    QTest::newRow("blanks and a line break") << "open file:///home/t/My%20trip%0A.VQL" << true
                                             << int(StartRequest::OpenLesson) << "/home/t/My trip\n.VQL";
    QTest::newRow("empty") << "" << false << 0 << "";
    QTest::newRow("unknown word") << "delete file:///home/t" << false << 0 << "";
    // Only file URLs are opened, so a web address is refused.
    QTest::newRow("web address") << "open http://example.org/LES_001.VQL" << false << 0 << "";
    QTest::newRow("relative") << "open Lessons/LES_001.VQL" << false << 0 << "";
    // Words after "library" make the whole request invalid.
    QTest::newRow("library with more") << "library now" << false << 0 << "";
    QTest::newRow("no path") << "open " << false << 0 << "";
  }

  void requestText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // An empty optional means the text is refused.
    const auto request = StartRequest::fromText(text);
    QCOMPARE(request.has_value(), valid);
    if (!valid) return;
    QTEST(int(request->kind), "kind");
    QTEST(request->path, "path");
    // What a later start sends is read back as the same request.
    const auto again = StartRequest::fromText(request->text());
    QVERIFY(again);
    QCOMPARE(again->path, request->path);
  }

  void handOverToTheRunningCopy() {
    // The handler's return value is the yes or no answer the later start receives. Here only texts
    // that parse as a request are accepted.
    InstanceChannel channel([this](const QString& text) {
      taken_ << text;
      return StartRequest::fromText(text).has_value();
    });
    QVERIFY(channel.listen());
    taken_.clear();
    // The blank in the file name exercises the encoding on the way across.
    const StartRequest request{StartRequest::OpenLesson, QStringLiteral("/home/t/Trip 2.VQL")};
    QVERIFY(handOver(request.text()));
    // The handler got exactly the sent text, once.
    QCOMPARE(taken_, QStringList{request.text()});
    // A request the running copy does not know is refused, and the later start is told so.
    QVERIFY(!handOver(QStringLiteral("format the disk")));
  }

  void nothingRunning() {
    // Removes anything left at the address, so no one is listening. The hand-over must then report
    // false within its timeout.
    QLocalServer::removeServer(InstanceChannel::address());
    QVERIFY(!handOver(QStringLiteral("library")));
  }

  // What lies at the address before a copy starts is not a running Orvane's (only the holder of
  // the single-instance guard listens): a file, or a socket someone else listens at.
  void staleOrForeignSocket_data() {
    // False puts a plain file at the address; true puts another program's server listening there.
    QTest::addColumn<bool>("foreignListener");
    QTest::newRow("a file left behind") << false;
    QTest::newRow("another program listening") << true;
  }

  void staleOrForeignSocket() {
    QFETCH(bool, foreignListener);
    // Declared before the channel, so a foreign server is still listening while the channel takes
    // the address.
    QLocalServer foreign;
    if (foreignListener) {
      QVERIFY(foreign.listen(InstanceChannel::address()));
    } else {
      // Opening for writing creates an empty regular file where the socket would go. The file is
      // closed when this block ends.
      QFile stale(InstanceChannel::address());
      QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    InstanceChannel channel([this](const QString& text) {
      taken_ << text;
      return true;
    });
    // Whatever lay at the address, listen must take it over.
    QVERIFY(channel.listen());
    taken_.clear();
    QVERIFY(handOver(QStringLiteral("library")));
    // The request reached this channel, not the foreign server.
    QCOMPARE(taken_, QStringList{"library"});
  }

  void hostileCallers_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("answer");
    // "NO\n" is the answer to a complete line that the handler refused.
    QTest::newRow("unknown request") << QByteArray("delete everything\n") << QByteArray("NO\n");
    QTest::newRow("relative path") << QByteArray("open Lessons/LES_001.VQL\n") << QByteArray("NO\n");
    // The length is given because the bytes hold a zero, which would end a C string early.
    QTest::newRow("not text") << QByteArray("\xff\xfe\x00\x01open\n", 9) << QByteArray("NO\n");
    // A line longer than MaxRequestBytes gets no answer at all, only a hang-up.
    QTest::newRow("a line too long") << QByteArray(InstanceChannel::MaxRequestBytes + 10, 'a') + "\n"
                                     << QByteArray();
    // Four times the limit with no line end anywhere: the running copy must hang up without
    // answering.
    QTest::newRow("no line end, ever")
        << QByteArray(4 * InstanceChannel::MaxRequestBytes, 'a') << QByteArray();
    // A caller that connects and sends nothing gets an empty answer.
    QTest::newRow("silent") << QByteArray() << QByteArray();
  }

  void hostileCallers() {
    QFETCH(QByteArray, bytes);
    InstanceChannel channel([this](const QString& text) {
      taken_ << text;
      return StartRequest::fromText(text).has_value();
    });
    QVERIFY(channel.listen());
    taken_.clear();
    QTEST(exchange(bytes), "answer");
    // At most one text reaches the handler, and never one that parses as a request.
    QVERIFY(taken_.size() <= 1);
    if (!taken_.isEmpty()) QVERIFY(!StartRequest::fromText(taken_.first()));
    // The running copy goes on taking requests.
    QVERIFY(handOver(QStringLiteral("library")));
  }

  void callersBeyondTheLimitTurnedAway() {
    // The handler takes everything, so a false from the last caller can only mean it was turned
    // away.
    InstanceChannel channel([](const QString&) { return true; });
    QVERIFY(channel.listen());
    // Starts true, so the check passes only if handOver really reports false.
    bool lastTaken = true;
    fromAnotherThread([&] {
      // The sockets are made and destroyed on the caller thread, where they live, when the lambda
      // ends.
      std::vector<std::unique_ptr<QLocalSocket>> silent;
      for (int i = 0; i < InstanceChannel::MaxCallers; ++i) {
        silent.push_back(std::make_unique<QLocalSocket>());
        silent.back()->connectToServer(InstanceChannel::address());
        // Waiting on each connection makes all MaxCallers callers connected and silent before the
        // last one tries.
        silent.back()->waitForConnected(5000);
      }
      lastTaken = InstanceChannel::handOver(QStringLiteral("library"), 10000);
    });
    QVERIFY(!lastTaken);
  }

  // A later start without a lesson file brings the running copy forward: out of a minimised state,
  // and with a screen open on it, that screen too, which stays open and is not told it is busy.
  void showBringsOrvaneForward_data() {
    QTest::addColumn<bool>("screenOpen");
    QTest::newRow("opening screen alone") << false;
    QTest::newRow("with the library open") << true;
  }
  void showBringsOrvaneForward() {
    QFETCH(bool, screenOpen);
    TestEnvironment env;
    // One stored lesson, titled "Week 1".
    env.writeLesson(1, {QStringLiteral("Week 1"), QString(), 0, {}, {}});
    OpeningScreen intro;
    // CarryOutStartRequest reaches the opening screen through App().opening. The pointer is
    // cleared before intro goes out of scope.
    App().opening = &intro;
    // Starts minimised, and is checked to be, so the test can see that the request restores it.
    intro.showMinimized();
    QVERIFY(intro.isMinimized());
    const auto show = StartRequest::fromText(QStringLiteral("show"));
    QVERIFY(show);
    bool stillOpen = false;
    if (screenOpen) {
      // The callback runs once a LibraryWindow is the modal screen, inside exec below. It
      // minimises the library, carries out "show", and checks the library is restored and still
      // the active modal.
      WhenModalShows<LibraryWindow>([&](LibraryWindow* library) {
        library->showMinimized();
        CarryOutStartRequest(*show);
        QVERIFY(!library->isMinimized());
        // Recorded inside the callback and checked only after exec returns.
        stillOpen = library->isVisible();
        QCOMPARE(QApplication::activeModalWidget(), library);
      });
      // Parented on the opening screen.
      LibraryWindow library(&intro);
      library.exec();
      QVERIFY(stillOpen);
    } else {
      CarryOutStartRequest(*show);
    }
    App().opening = nullptr;
    QVERIFY(!intro.isMinimized());
    QVERIFY(intro.isVisible());
    // No message was shown, so an open screen is not reported as busy.
    QVERIFY(env.messages.isEmpty());
  }

  // The running copy carries out a lesson file: its own shown on the Run screen; one from
  // elsewhere copied into the first free slot after asking; a file it cannot read reported by the
  // store; a file that is no lesson refused.
  void openLessonFile_data() {
    QTest::addColumn<QString>("file");  // "own", or a name in the test's folder
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<platform::Answer>>("answers");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("shown");  // the lesson shown on the Run screen, 0 for none
    // A valid lesson: a header followed by two zero-filled entries.
    const QByteArray lesson = HeaderBytes("School trip", "Geography", 3) + QByteArray(2 * EntrySize, '\0');
    const QString question = QStringLiteral("Copy this lesson into your lessons?");
    const QString problem = QStringLiteral("Problem 1: CAN'T FIND FILE");
    // The file at slot 3's own path is shown on the Run screen as lesson 3, with no question
    // asked.
    QTest::newRow("own lesson") << "own" << lesson << QList<platform::Answer>{} << QStringList{} << 3;
    // The name field is filled with 'n' to its full size, with no end mark. The lesson must still
    // open.
    QByteArray damaged = lesson;
    // offsetof and sizeof take the field's place and size from LessonHeader, so the damage follows
    // the struct's layout.
    damaged.replace(int(offsetof(LessonHeader, name)), int(sizeof(LessonHeader::name)),
                    QByteArray(int(sizeof(LessonHeader::name)), 'n'));
    QTest::newRow("own lesson, its name without its end")
        << "own" << damaged << QList<platform::Answer>{} << QStringList{} << 3;
    // Slot 3 is taken and slots 1 and 2 are free. After Yes the file is copied into slot 1 and
    // shown as lesson 1.
    QTest::newRow("from elsewhere, copied")
        << "Trip.VQL" << lesson << QList<platform::Answer>{platform::Answer::Yes} << QStringList{question}
        << 1;
    QTest::newRow("from elsewhere, refused")
        << "Trip.VQL" << lesson << QList<platform::Answer>{platform::Answer::No} << QStringList{question}
        << 0;
    // An empty name stands for Missing.VQL, which is never created.
    QTest::newRow("missing") << "" << QByteArray() << QList<platform::Answer>{} << QStringList{problem} << 0;
    // A trailing slash means a folder: it is made by creating a file inside it.
    QTest::newRow("a folder") << "Folder.VQL/" << QByteArray() << QList<platform::Answer>{}
                              << QStringList{problem} << 0;
    const QString notALesson = QStringLiteral("Not an Orvane lesson");
    // One byte short of a header.
    QTest::newRow("shorter than a header") << "Short.VQL" << QByteArray(HeaderSize - 1, 'x')
                                           << QList<platform::Answer>{} << QStringList{notALesson} << 0;
    QTest::newRow("text") << "notes.txt" << QByteArray(5000, 'x') << QList<platform::Answer>{}
                          << QStringList{notALesson} << 0;
    // A lesson-file name does not help: the bytes are what is judged.
    QTest::newRow("text named as a lesson") << "LES_004.VQL" << QByteArray(5000, 'x')
                                            << QList<platform::Answer>{} << QStringList{notALesson} << 0;
    // 401 entries is one more than a lesson may hold. It is reported as a problem, not as "no
    // lesson".
    QTest::newRow("more than 400 entries")
        << "Long.VQL" << HeaderBytes("Long", "", 0) + QByteArray(401 * EntrySize, 0)
        << QList<platform::Answer>{} << QStringList{problem} << 0;
  }

  void openLessonFile() {
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    TestEnvironment env;
    // Occupies slot 3, so a copy has to land in slot 1, the first free slot.
    env.writeLesson(3, {QStringLiteral("Third"), QString(), 0, {}, {}});
    QString path;
    if (file == QLatin1String("own")) {
      env.writeBytes(3, bytes);
      path = LessonFilePath(3);
    } else if (file.endsWith(QLatin1Char('/'))) {
      path = env.makeFile(file + QStringLiteral("inside"));
      // absolutePath gives the folder that holds "inside", which is Folder.VQL itself.
      path = QFileInfo(path).absolutePath();
    } else {
      path = QDir(env.folder()).filePath(file.isEmpty() ? QStringLiteral("Missing.VQL") : file);
      if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
      }
    }
    QFETCH(QList<platform::Answer>, answers);
    // The queued answers are given, in order, to the questions asked during the request.
    env.answers = answers;
    OpeningScreen intro;
    App().opening = &intro;
    // Parented on intro, so it is deleted with it. App().run is cleared below before that happens.
    App().run = new RunScreen(&intro, App().work);
    int shown = 0;
    // Every 10 ms, if the Run screen is the modal, it records which lesson is shown and rejects
    // the screen. That lets CarryOutStartRequest return.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&shown] {
      if (auto* run = qobject_cast<RunScreen*>(QApplication::activeModalWidget())) {
        shown = App().work.number;
        run->reject();
      }
    });
    watch.start(10);
    // Blocks while any screen runs modally, and the timer fires inside that screen's loop.
    CarryOutStartRequest({StartRequest::OpenLesson, path});
    App().opening = nullptr;
    App().run = nullptr;
    QTEST(env.messageTitles(), "titles");
    QTEST(shown, "shown");
    // A copy is the file itself, in the first free slot; a refused or bad file is copied nowhere.
    QCOMPARE(QFile::exists(LessonFilePath(1)), shown == 1);
    // The copy matches the original byte for byte.
    if (shown == 1) QCOMPARE(env.readBytes(1), bytes);
    // Slot 2 is never used: a copy goes only to the first free slot.
    QVERIFY(!QFile::exists(LessonFilePath(2)));
  }

  // A packed lesson is known by its bytes, whatever its name: unpacked and shown on the Setup
  // screen, never copied in as a lesson file. A zip archive of something else is refused and
  // leaves nothing.
  void packedLessonKnownByItsBytes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pack");  // a packed lesson; else an empty zip archive
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("onSetup");  // the lesson shown on the Setup screen, 0 for none
    const QStringList unpacked{"Lesson unpacked"};
    QTest::newRow("named as a pack") << "Trip.orvane-lesson" << true << unpacked << 2;
    QTest::newRow("renamed .zip") << "Trip.zip" << true << unpacked << 2;
    QTest::newRow("renamed as a lesson file") << "LES_009.VQL" << true << unpacked << 2;
    QTest::newRow("without a suffix") << "Trip" << true << unpacked << 2;
    QTest::newRow("a zip of something else")
        << "Slides.zip" << false << QStringList{"Lesson not unpacked"} << 0;
  }

  void packedLessonKnownByItsBytes() {
    QFETCH(QString, name);
    QFETCH(bool, pack);
    TestEnvironment env;
    // Lesson 1, "Trip", with one entry: a 40-byte notes.txt.
    env.writeLesson(1, {QStringLiteral("Trip"), QString(), 0, {"Notes"}, {env.makeFile("notes.txt", 40)}});
    const QString path = QDir(env.folder()).filePath(name);
    if (pack) {
      // Loads lesson 1 into App().work so it can be packed from there.
      QVERIFY(ReadWorkingLesson(1));
      // Packed under the row's name, whatever its suffix.
      QVERIFY(PackLesson(App().work.lesson, path).written);
    } else {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // A zip archive holding no files: only its 22-byte end-of-central-directory record.
      file.write(QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    }
    OpeningScreen intro;
    App().opening = &intro;
    App().run = new RunScreen(&intro, App().work);
    int onSetup = 0;
    bool onRun = false;
    QTimer watch;
    // Reaching the Run screen would mean the pack was taken as a lesson file. The Setup screen
    // records the lesson number and is cancelled.
    connect(&watch, &QTimer::timeout, this, [&] {
      if (auto* run = qobject_cast<RunScreen*>(QApplication::activeModalWidget())) {
        onRun = true;
        run->reject();
      } else if (auto* setup = qobject_cast<SetupScreen*>(QApplication::activeModalWidget())) {
        onSetup = App().work.number;
        setup->done(platform::ModalCancel);
      }
    });
    watch.start(10);
    CarryOutStartRequest({StartRequest::OpenLesson, path});
    App().opening = nullptr;
    App().run = nullptr;
    QTEST(env.messageTitles(), "titles");
    QTEST(onSetup, "onSetup");
    QVERIFY(!onRun);
    const QStringList lessonFolder =
        QDir(env.lessonFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A refused archive leaves the lesson folder as it was: only lesson 1.
    if (onSetup == 0) {
      QCOMPARE(lessonFolder, QStringList{"LES_001.VQL"});
      return;
    }
    // Unpacking adds lesson 2 along with the "Earlier versions" and "Lesson files" folders.
    QCOMPARE(lessonFolder, (QStringList{"Earlier versions", "LES_001.VQL", "LES_002.VQL", "Lesson files"}));
    QVERIFY(ReadWorkingLesson(2));
    // The unpacked lesson is named "Trip (2)". Its entry's file lies under Lesson files, in that
    // name's folder, in 001.
    QCOMPARE(App().work.lesson.name, QStringLiteral("Trip (2)"));
    QCOMPARE(App().work.lesson.entries[0].path,
             QDir(LessonFilesFolder()).filePath(QStringLiteral("Trip (2)/001/notes.txt")));
  }
};

QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
