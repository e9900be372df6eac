// The About box: its texts, the version, and the two links handed to the desktop.
#include "AboutBox.h"
#include "Configuration.h"
#include "ControlNames.h"
#include "support/TestEnvironment.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {
// Clicks a label's link where it is drawn: the pointer turns into a hand over a link.
void clickLink(QLabel* label) {
  // Starting at 1, the scan steps 3 pixels each way. The first point where the pointer becomes a
  // hand is clicked, and a label with no such point fails the test.
  for (int y = 1; y < label->height(); y += 3)
    for (int x = 1; x < label->width(); x += 3) {
      QTest::mouseMove(label, QPoint(x, y));
      if (label->cursor().shape() != Qt::PointingHandCursor) continue;
      QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, y));
      return;
    }
  QFAIL("no link in the label");
}
}  // namespace

class TestAbout : public QObject {
  Q_OBJECT
 private slots:
  void texts() {
    TestEnvironment env;
    AboutBox about;
    // Before the box is shown, the version label still holds its placeholder. Showing the box
    // fills in the version checked further down.
    QCOMPARE(about.findChild<QLabel*>(control::about::Version)->text(), QStringLiteral("Version ?.?"));
    about.show();
    QCOMPARE(about.windowTitle(), QStringLiteral("About Orvane ..."));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(about.size(), QSize(500, 285));  // its usual size; it may be made larger
    QCOMPARE(about.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xDD));
    QCOMPARE(about.findChild<QLabel*>(control::about::Version)->text(), QStringLiteral("Version 2.0"));
    QCOMPARE(about.findChild<QLabel*>(control::about::ProductName)->text(), QStringLiteral("Orvane"));
    QVERIFY(about.findChild<QLabel*>(control::about::ProductName)->font().bold());
    QVERIFY(about.findChild<QLabel*>(control::about::Icon));
    QCOMPARE(about.findChild<QLabel*>(control::about::Authors)->text(),
             QString::fromLatin1(config::AuthorsLine));
    auto* panel = about.findChild<QFrame*>(control::about::Panel);
    QVERIFY(panel->isAncestorOf(about.findChild<QLabel*>(control::about::WebLink)));
    QVERIFY(!panel->isAncestorOf(about.findChild<QLabel*>(control::about::MoreSoftwareLink)));
    // The link labels hold rich text. QTextDocument turns it into plain text, so only the words
    // and the shown addresses are compared, not the markup.
    QTextDocument first, second;
    first.setHtml(about.findChild<QLabel*>(control::about::WebLink)->text());
    second.setHtml(about.findChild<QLabel*>(control::about::MoreSoftwareLink)->text());
    QCOMPARE(first.toPlainText(), QStringLiteral("For full details, visit:\n") + config::MakerWebsiteShown);
    QCOMPARE(second.toPlainText(), QStringLiteral("More software for teachers is available here: ") +
                                       config::MoreSoftwareWebsiteShown);
  }

  void addressesAreOursToUse() {
    // Each address's host must end in one of the reserved example domains, under org, net or com.
    for (const char* address : {config::MakerWebsite, config::MoreSoftwareWebsite}) {
      const QString host = QUrl(QString::fromLatin1(address)).host();
      QVERIFY2(
          host.endsWith(".example.org") || host.endsWith(".example.net") || host.endsWith(".example.com"),
          address);
    }
  }

  void linksOpenThroughTheDesktop() {
    TestEnvironment env;
    AboutBox about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    clickLink(about.findChild<QLabel*>(control::about::WebLink));
    clickLink(about.findChild<QLabel*>(control::about::MoreSoftwareLink));
    // The desktop hook records each target in order, so both clicks must reach it with the full
    // address rather than the shown text.
    QCOMPARE(env.opened, (QStringList{config::MakerWebsite, config::MoreSoftwareWebsite}));
    QVERIFY(about.isVisible());
    QVERIFY(env.messages.isEmpty());
  }

  void okAndCloseBoxClose() {
    TestEnvironment env;
    AboutBox about;
    // A zero timer fires only once exec has started its event loop, so the click lands on the box
    // while it is open.
    QTimer::singleShot(0, [&about] {
      QTest::mouseClick(about.findChild<QPushButton*>(control::about::Ok), Qt::LeftButton);
    });
    // Ok ends exec with ModalOk. The second round closes the box through close() and checks only
    // that it is gone.
    QCOMPARE(about.exec(), platform::ModalOk);
    QTimer::singleShot(0, [&about] { about.close(); });
    about.exec();
    QVERIFY(!about.isVisible());
  }
};

// QTEST_MAIN supplies main, creating the application object the widgets need and running each
// private slot as a test.
QTEST_MAIN(TestAbout)
#include "test_about.moc"
