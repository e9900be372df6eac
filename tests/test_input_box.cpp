// The input box: the question it is given, Enter as OK, and the refusal of an
// empty answer.
#include "ControlNames.h"
#include "InputBox.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {
// Builds a TextQuestion from five values. The caption becomes the window title, text is what the
// answer line starts with, and length caps how many characters it takes. Fields not set here, such
// as check, keep whatever TextQuestion starts with.
TextQuestion ask(const QString& prompt, const QString& label, const QString& caption, const QString& text,
                 int length) {
  TextQuestion question;
  question.prompt = prompt;
  question.label = label;
  question.title = caption;
  question.initial = text;
  question.maxLength = length;
  return question;
}
}  // namespace

// Each test makes its own TestEnvironment and reads back from it what the box said. It checks
// env.messages for shown messages and env.alerts for alert counts, so counts start at zero in
// every test.
class TestInputBox : public QObject {
  Q_OBJECT
 private slots:
  // Shows a box directly, not through AskText, and checks its fixed look: no close box in the
  // title bar, a 520 by 210 start size, colours and fonts of the answer line, and the keyboard
  // focus starting on that line.
  void boxLook() {
    TestEnvironment env;
    InputBox box(nullptr, ask("Prompt", "Label", "Caption", "", 10));
    box.show();
    QVERIFY(!(box.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(box.size(), QSize(520, 210));  // its usual size; it may be made wider and taller
    QCOMPARE(box.palette().color(QPalette::Window), QColor(0xF3, 0xF3, 0xF3));
    auto* edit = box.findChild<QLineEdit*>(control::input::Answer);
    QVERIFY(edit);
    QCOMPARE(edit->palette().color(QPalette::Text), QColor(Qt::blue));
    QCOMPARE(edit->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
    QCOMPARE(edit->font().pointSize(), 9);
    QCOMPARE(box.findChild<QPushButton*>(control::input::Ok)->text(), QStringLiteral("OK"));
    QVERIFY(box.findChild<QPushButton*>(control::input::Ok)->font().bold());
    QCOMPARE(box.findChild<QPushButton*>(control::input::Cancel)->text(), QStringLiteral("Cancel"));
    QVERIFY(box.findChild<QLabel*>(control::input::Prompt)->wordWrap());
    QCOMPARE(box.focusWidget(), edit);
  }

  // Two AskText calls in a row with different questions prove that one showing's prompt, label,
  // text and length do not carry over into the next. Each WhenModalShows handler is set up before
  // AskText, because AskText does not return until the box it opens has closed.
  void everyShowingTakesItsOwnValues() {
    TestEnvironment env;
    const TextQuestion question =
        ask("Type the address of the web page.", "Website URL:", "Add a website", "", 500);
    WhenModalShows<InputBox>([](InputBox* box) {
      QCOMPARE(box->windowTitle(), QStringLiteral("Add a website"));
      QCOMPARE(box->prompt()->text(), QStringLiteral("Type the address of the web page."));
      QCOMPARE(box->fieldLabel()->text(), QStringLiteral("Website URL:"));
      QCOMPARE(box->answerEdit()->text(), QString());
      QCOMPARE(box->answerEdit()->maxLength(), 500);
      QTest::keyClicks(box->answerEdit(), "www.example.org");
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    // The handler typed into an empty line and clicked OK, so AskText hands back exactly the typed
    // text.
    QCOMPARE(AskText(nullptr, question), QStringLiteral("www.example.org"));

    const TextQuestion second = ask("Second prompt", "Second label", "Second caption", "abc", 5);
    WhenModalShows<InputBox>([](InputBox* box) {
      QCOMPARE(box->windowTitle(), QStringLiteral("Second caption"));
      QCOMPARE(box->prompt()->text(), QStringLiteral("Second prompt"));
      QCOMPARE(box->fieldLabel()->text(), QStringLiteral("Second label"));
      QCOMPARE(box->answerEdit()->text(), QStringLiteral("abc"));
      QCOMPARE(box->focusWidget(), box->answerEdit());
      // End puts the cursor after the starting "abc", so typing appends. With maxLength 5, only
      // "de" of "defgh" fits: 3 + 2 = 5 characters, giving "abcde".
      QTest::keyClick(box->answerEdit(), Qt::Key_End);
      QTest::keyClicks(box->answerEdit(), "defgh");  // typing stops at five characters
      QCOMPARE(box->answerEdit()->text(), QStringLiteral("abcde"));
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    QCOMPARE(AskText(nullptr, second), QStringLiteral("abcde"));
  }

  void emptyAnswerRefused_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("OK") << "OK";
    QTest::newRow("Enter") << "Enter";
  }
  // An empty answer is refused the same way whether it comes from OK or from Return in the answer
  // line. The box stays up, the focus returns to the line, and one warning is shown. The handler
  // then types an answer and clicks OK in the same showing, so AskText still returns a value.
  void emptyAnswerRefused() {
    QFETCH(QString, how);
    TestEnvironment env;
    const TextQuestion question = ask("Prompt", "Label", "Caption", "", 500);
    bool refused = false;
    WhenModalShows<InputBox>([&](InputBox* box) {
      // Moving the focus to Cancel first means the check below proves that the refusal moves the
      // focus back, not that it was never moved.
      box->cancelButton()->setFocus();  // the refusal puts the focus back in the edit line
      if (how == "OK")
        QTest::mouseClick(box->okButton(), Qt::LeftButton);
      else
        QTest::keyClick(box->answerEdit(), Qt::Key_Return);
      QVERIFY(box->isVisible());
      QCOMPARE(box->focusWidget(), box->answerEdit());
      // Two alerts are expected for one refusal, against none for a plain Cancel in
      // cancelLeavesWithoutMessage.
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
      QTest::keyClicks(box->answerEdit(), "www.example.org");
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    const std::optional<QString> answer = AskText(nullptr, question);
    // refused is set only after every check in the handler has passed. A failing QVERIFY or
    // QCOMPARE returns from the lambda alone, so this flag is what lets such a failure fail the
    // test.
    QVERIFY(refused);
    QCOMPARE(answer, QStringLiteral("www.example.org"));
    // Still one message: the second OK, with text in the line, is accepted without a warning.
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
  // The columns hold the key and modifiers as int, so they are cast back before the press. The
  // question starts with "typed", so the line is never empty here. The handler only presses the
  // key, so the box has to close from that one press for AskText to return.
  void enterWithAnyModifierIsOk() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestEnvironment env;
    const TextQuestion question = ask("Prompt", "Label", "Caption", "typed", 500);
    WhenModalShows<InputBox>([&](InputBox* box) {
      QTest::keyClick(box->answerEdit(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    const std::optional<QString> answer = AskText(nullptr, question);
    QCOMPARE(answer, QStringLiteral("typed"));
    QVERIFY(env.messages.isEmpty());
  }

  // Three spaces count as an answer. They are neither trimmed nor refused as empty, and come back
  // unchanged with no warning.
  void spacesAreAnAnswer() {
    TestEnvironment env;
    const TextQuestion question = ask("Prompt", "Label", "Caption", "", 500);
    WhenModalShows<InputBox>([](InputBox* box) {
      QTest::keyClicks(box->answerEdit(), "   ");
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    const std::optional<QString> answer = AskText(nullptr, question);
    QCOMPARE(answer, QStringLiteral("   "));
    QVERIFY(env.messages.isEmpty());
  }

  void cancelLeavesWithoutMessage_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
  }
  // Leaving by the Cancel button or by Escape in the answer line gives std::nullopt, shows no
  // message and sounds no alert.
  void cancelLeavesWithoutMessage() {
    QFETCH(bool, escape);
    TestEnvironment env;
    const TextQuestion question = ask("Prompt", "Label", "Caption", "", 500);
    WhenModalShows<InputBox>([escape](InputBox* box) {
      if (escape)
        QTest::keyClick(box->answerEdit(), Qt::Key_Escape);
      else
        QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    });
    QCOMPARE(AskText(nullptr, question), std::nullopt);
    QVERIFY(env.messages.isEmpty());
    QCOMPARE(env.alerts, 0);
  }

  // A refusal does not stop Cancel from working afterwards. The one message is the warning from
  // the empty OK, and Cancel adds none while still returning std::nullopt.
  void cancelAfterRefusal() {
    TestEnvironment env;
    const TextQuestion question = ask("Prompt", "Label", "Caption", "", 500);
    WhenModalShows<InputBox>([](InputBox* box) {
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
      QVERIFY(box->isVisible());
      QTest::mouseClick(box->cancelButton(), Qt::LeftButton);
    });
    QCOMPARE(AskText(nullptr, question), std::nullopt);
    QCOMPARE(env.messages.size(), 1);
  }

  // A prompt of more than four lines shows whole: the box grows when it must, and is back to its
  // own size for a short prompt.
  void longPromptShowsWhole() {
    // Twelve short lines joined by newlines make a prompt far taller than the box's usual space.
    TestEnvironment env;
    QStringList lines;
    for (int i = 1; i <= 12; ++i) lines << QStringLiteral("Line %1 of the prompt").arg(i);
    InputBox tall(nullptr, ask(lines.join('\n'), "Label", "Caption", "", 10));
    tall.show();
    // heightForWidth at the label's present width is the height its wrapped text needs. Being no
    // more than the label's actual height means no line is cut off.
    QVERIFY(tall.prompt()->heightForWidth(tall.prompt()->width()) <= tall.prompt()->height());
    // QTRY_VERIFY waits for the layout to settle after show, then checks that the prompt ends
    // above the field label rather than running under it.
    QTRY_VERIFY(tall.prompt()->geometry().bottom() < tall.fieldLabel()->geometry().top());
    QVERIFY(tall.rect().contains(tall.okButton()->geometry()));
    QVERIFY(tall.height() > 210);
    // A fresh box with a one-word prompt is back at 520 by 210, so growing is decided per box and
    // is not kept from the tall one.
    InputBox shortOne(nullptr, ask("Short", "Label", "Caption", "", 10));
    shortOne.show();
    QCOMPARE(shortOne.size(), QSize(520, 210));
  }

  // A caller's check keeps the box open with the answer until the check is met.
  void answerCheckKeepsTheBoxOpen() {
    // The caller's check is run on each answer OK'd, and the box closes only when it returns true.
    // Here it returns false only for "bad".
    TestEnvironment env;
    TextQuestion question = ask("Prompt", "Label", "Caption", "", 50);
    QStringList checked;
    question.check = [&checked](const QString& answer) {
      checked << answer;
      return answer != "bad";
    };
    WhenModalShows<InputBox>([](InputBox* box) {
      QTest::keyClicks(box->answerEdit(), "bad");
      // Return with "bad" is refused by the check: the box stays up and the typed text is kept for
      // correcting.
      QTest::keyClick(box->answerEdit(), Qt::Key_Return);
      QVERIFY(box->isVisible());
      QCOMPARE(box->answerEdit()->text(), QStringLiteral("bad"));
      box->answerEdit()->setText("good");
      QTest::mouseClick(box->okButton(), Qt::LeftButton);
    });
    const std::optional<QString> answer = AskText(nullptr, question);
    // The check saw exactly two answers in order, one per attempt, so it is called once for each
    // OK or Return and not on each keystroke.
    QCOMPARE(checked, (QStringList{"bad", "good"}));
    QCOMPARE(answer, QStringLiteral("good"));
  }
};

QTEST_MAIN(TestInputBox)
#include "test_input_box.moc"
