// The input box: values taken afresh on every showing, Enter as OK, and the refusal of an
// empty answer.
#include "Screens.h"
#include "TIQScreenF.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
void ask(const QString& prompt, const QString& label, const QString& caption, const QString& text,
         int length) {
  DialogText1 = prompt;
  DialogText2 = label;
  DialogText3 = caption;
  DialogText4 = text;
  DialogMaxLength = length;
}
}  // namespace

class TestInputBox : public QObject {
  Q_OBJECT
 private slots:
  void init() { IQScreenF = new TIQScreenF; }
  void cleanup() {
    delete IQScreenF;
    IQScreenF = nullptr;
  }

  void boxLook() {
    TestEnvironment env;
    ask("Prompt", "Label", "Caption", "", 10);
    IQScreenF->show();
    QVERIFY(!(IQScreenF->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(IQScreenF->minimumSize(), IQScreenF->maximumSize());
    QCOMPARE(IQScreenF->palette().color(QPalette::Window), QColor(0xF3, 0xF3, 0xF3));
    auto* edit = IQScreenF->findChild<QLineEdit*>("MaskEdit1");
    QVERIFY(edit);
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(edit->font().pointSize(), 9);
    QCOMPARE(IQScreenF->findChild<QPushButton*>("AdvToolButton2")->text(), QStringLiteral("OK"));
    QVERIFY(IQScreenF->findChild<QPushButton*>("AdvToolButton2")->font().bold());
    QCOMPARE(IQScreenF->findChild<QPushButton*>("AdvToolButton11")->text(), QStringLiteral("Cancel"));
    QVERIFY(IQScreenF->findChild<QLabel*>("Label1")->wordWrap());
    QCOMPARE(IQScreenF->focusWidget(), edit);
  }

  void everyShowingTakesItsOwnValues() {
    TestEnvironment env;
    ask("Type the address of the web page.", "Website URL:", "Add a website", "", 500);
    WhenModalShows<TIQScreenF>([](TIQScreenF* box) {
      QCOMPARE(box->windowTitle(), QStringLiteral("Add a website"));
      QCOMPARE(box->Label1->text(), QStringLiteral("Type the address of the web page."));
      QCOMPARE(box->Label2->text(), QStringLiteral("Website URL:"));
      QCOMPARE(box->MaskEdit1->text(), QString());
      QCOMPARE(box->MaskEdit1->maxLength(), 500);
      QTest::keyClicks(box->MaskEdit1, "www.example.org");
      QTest::mouseClick(box->AdvToolButton2, Qt::LeftButton);
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalOk);
    QCOMPARE(DialogText4, QStringLiteral("www.example.org"));

    ask("Second prompt", "Second label", "Second caption", "abc", 5);
    WhenModalShows<TIQScreenF>([](TIQScreenF* box) {
      QCOMPARE(box->windowTitle(), QStringLiteral("Second caption"));
      QCOMPARE(box->Label1->text(), QStringLiteral("Second prompt"));
      QCOMPARE(box->Label2->text(), QStringLiteral("Second label"));
      QCOMPARE(box->MaskEdit1->text(), QStringLiteral("abc"));
      QCOMPARE(box->focusWidget(), box->MaskEdit1);
      QTest::keyClick(box->MaskEdit1, Qt::Key_End);
      QTest::keyClicks(box->MaskEdit1, "defgh");  // typing stops at five characters
      QCOMPARE(box->MaskEdit1->text(), QStringLiteral("abcde"));
      QTest::mouseClick(box->AdvToolButton2, Qt::LeftButton);
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalOk);
    QCOMPARE(DialogText4, QStringLiteral("abcde"));
    QCOMPARE(DialogText3, QStringLiteral("Second caption"));  // the box changes only the answer
  }

  void emptyAnswerRefused_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
  }
  void emptyAnswerRefused() {
    QFETCH(QString, how);
    TestEnvironment env;
    ask("Prompt", "Label", "Caption", "", 500);
    bool refused = false;
    WhenModalShows<TIQScreenF>([&](TIQScreenF* box) {
      box->AdvToolButton11->setFocus();  // the refusal puts the focus back in the edit line
      if (how == "OK")
        QTest::mouseClick(box->AdvToolButton2, Qt::LeftButton);
      else
        QTest::keyClick(box->MaskEdit1, Qt::Key_Return);
      QVERIFY(box->isVisible());
      QCOMPARE(box->focusWidget(), box->MaskEdit1);
      QCOMPARE(env.alerts, 2);  // the box's own alert, then the warning message's
      QCOMPARE(env.messages.size(), 1);
      const platform::Message& m = env.messages[0];
      QCOMPARE(m.instruction, QStringLiteral("Missing information"));
      QCOMPARE(m.content,
               QStringLiteral("You have left the input box blank.\n\nPlease click OK, then try again..."));
      QCOMPARE(m.buttons, platform::Buttons::Ok);
      QCOMPARE(m.kind, platform::MessageKind::Warning);
      QCOMPARE(m.defaultButton, platform::Answer::Ok);
      refused = true;
      // The teacher types and tries again.
      QTest::keyClicks(box->MaskEdit1, "www.example.org");
      QTest::mouseClick(box->AdvToolButton2, Qt::LeftButton);
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalOk);
    QVERIFY(refused);
    QCOMPARE(DialogText4, QStringLiteral("www.example.org"));
    QCOMPARE(env.messages.size(), 1);
  }

  void enterWithAnyModifierIsOk_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Shift") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << int(Qt::Key_Return) << int(Qt::ControlModifier);
    QTest::newRow("Alt") << int(Qt::Key_Return) << int(Qt::AltModifier);
  }
  void enterWithAnyModifierIsOk() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestEnvironment env;
    ask("Prompt", "Label", "Caption", "typed", 500);
    WhenModalShows<TIQScreenF>([&](TIQScreenF* box) {
      QTest::keyClick(box->MaskEdit1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalOk);
    QCOMPARE(DialogText4, QStringLiteral("typed"));
    QVERIFY(env.messages.isEmpty());
  }

  void spacesAreAnAnswer() {
    TestEnvironment env;
    ask("Prompt", "Label", "Caption", "", 500);
    WhenModalShows<TIQScreenF>([](TIQScreenF* box) {
      QTest::keyClicks(box->MaskEdit1, "   ");
      QTest::mouseClick(box->AdvToolButton2, Qt::LeftButton);
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalOk);
    QCOMPARE(DialogText4, QStringLiteral("   "));
    QVERIFY(env.messages.isEmpty());
  }

  void cancelLeavesWithoutMessage_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
  }
  void cancelLeavesWithoutMessage() {
    QFETCH(bool, escape);
    TestEnvironment env;
    ask("Prompt", "Label", "Caption", "", 500);
    WhenModalShows<TIQScreenF>([escape](TIQScreenF* box) {
      if (escape)
        QTest::keyClick(box->MaskEdit1, Qt::Key_Escape);
      else
        QTest::mouseClick(box->AdvToolButton11, Qt::LeftButton);
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalCancel);
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(env.alerts, 0);
  }

  void cancelAfterRefusal() {
    TestEnvironment env;
    ask("Prompt", "Label", "Caption", "", 500);
    WhenModalShows<TIQScreenF>([](TIQScreenF* box) {
      QTest::mouseClick(box->AdvToolButton2, Qt::LeftButton);
      QVERIFY(box->isVisible());
      QTest::mouseClick(box->AdvToolButton11, Qt::LeftButton);
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalCancel);
    QCOMPARE(env.messages.size(), 1);
  }

  // A prompt of more than four lines shows whole: the box grows when it must, and is back to its
  // own size for a short prompt.
  void longPromptShowsWhole() {
    TestEnvironment env;
    QStringList lines;
    for (int i = 1; i <= 12; ++i) lines << QStringLiteral("Line %1 of the prompt").arg(i);
    ask(lines.join('\n'), "Label", "Caption", "", 10);
    IQScreenF->show();
    QVERIFY(IQScreenF->Label1->heightForWidth(IQScreenF->Label1->width()) <= IQScreenF->Label1->height());
    QTRY_VERIFY(IQScreenF->Label1->geometry().bottom() < IQScreenF->Label2->geometry().top());
    QVERIFY(IQScreenF->rect().contains(IQScreenF->AdvToolButton2->geometry()));
    QVERIFY(IQScreenF->height() > 210);
    IQScreenF->hide();
    ask("Short", "Label", "Caption", "", 10);
    IQScreenF->show();
    QCOMPARE(IQScreenF->height(), 210);
    QCOMPARE(IQScreenF->minimumSize(), IQScreenF->maximumSize());
  }

  // A caller's check keeps the box open with the answer until the check is met; it holds for
  // that question only.
  void answerCheckKeepsTheBoxOpen() {
    TestEnvironment env;
    ask("Prompt", "Label", "Caption", "", 50);
    QStringList checked;
    IQScreenF->AnswerCheck = [&checked](const QString& answer) {
      checked << answer;
      return answer != "bad";
    };
    WhenModalShows<TIQScreenF>([](TIQScreenF* box) {
      QTest::keyClicks(box->MaskEdit1, "bad");
      QTest::keyClick(box->MaskEdit1, Qt::Key_Return);
      QVERIFY(box->isVisible());
      QCOMPARE(box->MaskEdit1->text(), QStringLiteral("bad"));
      box->MaskEdit1->setText("good");
      QTest::mouseClick(box->AdvToolButton2, Qt::LeftButton);
    });
    QCOMPARE(IQScreenF->exec(), platform::ModalOk);
    QCOMPARE(checked, (QStringList{"bad", "good"}));
    QCOMPARE(DialogText4, QStringLiteral("good"));
    QVERIFY(!IQScreenF->AnswerCheck);
  }
};

QTEST_MAIN(TestInputBox)
#include "test_input_box.moc"
