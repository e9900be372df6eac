// The classroom shortcuts on a real X server: the keys named in the settings file, a bad value
// there, and a key another program holds already. Run under tests/run_under_xvfb.sh.
#include "ControlNames.h"
#include "LessonStore.h"
#include "RunScreen.h"
#include "Screens.h"
#include "support/TestEnvironment.h"

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QtTest>

namespace {
QString statusOf(RunScreen& screen) { return screen.findChild<QLabel*>(control::run::Status)->text(); }

void writeSettings(const QByteArray& content) {
  QFile file(SettingsFilePath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// Another program on the same X server, holding Ctrl+Alt+Page Down for itself.
class OtherProgram {
 public:
  OtherProgram() : connection_(xcb_connect(nullptr, nullptr)) {}
  ~OtherProgram() { xcb_disconnect(connection_); }

  bool grabCtrlAltPageDown() {
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection_);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 0xff56);  // Page Down
    const xcb_keycode_t code = codes ? codes[0] : 0;
    free(codes);
    xcb_key_symbols_free(symbols);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_generic_error_t* error = xcb_request_check(
        connection_, xcb_grab_key_checked(connection_, 1, root, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1, code,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    free(error);
    return code != 0 && !error;
  }

 private:
  xcb_connection_t* connection_;
};
}  // namespace

class TestClassroomKeys : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      QSKIP("needs an X server: run it through tests/run_under_xvfb.sh");
  }

  void keysFromTheSettings_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("status");
    QTest::newRow("the defaults") << QByteArray()
                                  << "From any program: Ctrl+Alt+PgDown plays the next entry, Ctrl+Alt+PgUp "
                                     "goes back, Ctrl+Alt+B blacks out.";
    QTest::newRow("keys of the teacher's own")
        << QByteArray("[Shortcuts]\nNext=F9\nBack=Shift+F9\n")
        << "From any program: F9 plays the next entry, Shift+F9 goes back, Ctrl+Alt+B blacks out.";
    QTest::newRow("modifiers without a key")
        << QByteArray("[Shortcuts]\nNext=Ctrl+Alt\n")
        << "The settings file's Next=Ctrl+Alt names no key, so Ctrl+Alt+PgDown is used.";
    QTest::newRow("no key's name")
        << QByteArray("[Shortcuts]\nBack=Ctrl+Banana\n")
        << "The settings file's Back=Ctrl+Banana names no key, so Ctrl+Alt+PgUp is used.";
  }
  void keysFromTheSettings() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, status);
    TestEnvironment env;
    if (!settings.isEmpty()) writeSettings(settings);
    RunScreen screen(nullptr, App().work);
    screen.show();
    QTRY_COMPARE(statusOf(screen), status);
    QVERIFY(env.messages.isEmpty());  // never a message box in the middle of a class
  }

  // A key that another program holds is said in the status line; the other key still works, and
  // once the other program lets go, the next showing holds both.
  void keyTakenByAnotherProgram() {
    TestEnvironment env;
    {
      OtherProgram other;
      QVERIFY(other.grabCtrlAltPageDown());
      RunScreen screen(nullptr, App().work);
      screen.show();
      QTRY_COMPARE(
          statusOf(screen),
          QStringLiteral("Ctrl+Alt+PgDown is already taken by another program, so Orvane cannot use it."));
      QVERIFY(env.messages.isEmpty());
      screen.done(1);
    }
    RunScreen screen(nullptr, App().work);
    screen.show();
    QTRY_COMPARE(statusOf(screen), QStringLiteral("From any program: Ctrl+Alt+PgDown plays the next entry, "
                                                  "Ctrl+Alt+PgUp goes back, Ctrl+Alt+B blacks out."));
  }
};

QTEST_MAIN(TestClassroomKeys)
#include "test_classroom_keys.moc"
