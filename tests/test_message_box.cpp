// The message dialog: computed settings, the real dialog, the alert and the error handler.
#include "Colours.h"
#include "Configuration.h"
#include "ControlNames.h"
#include "ErrorHandler.h"
#include "Hints.h"
#include "LessonStore.h"
#include "MessageBox.h"
#include "TaskDialog.h"
#include "support/LessonScreens.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <stdexcept>
#include <string>

using namespace platform;

namespace {
// Throws `what` when it receives a user event, as a fault deep inside a slot would.
class Thrower : public QObject {
 public:
  // Takes the text by value and moves it in, so the object keeps its own text for the exception.
  explicit Thrower(std::string what) : what_(std::move(what)) {}
  bool event(QEvent* e) override {
    // Only a User event throws, and every other event goes on to QObject::event, so the object
    // acts as a plain QObject until the test sends one; the range_error carries the text the
    // handler must show.
    if (e->type() == QEvent::User) throw std::range_error(what_);
    return QObject::event(e);
  }

 private:
  std::string what_;
};
}  // namespace

// Tests that make a TestEnvironment read the settings of each message from its record, `messages`,
// and give the dialog's answers through `answers`; tests that call resetHooks instead meet the
// real TaskDialog and drive it with WhenModalShows.
class TestMessageBox : public QObject {
  Q_OBJECT
 private slots:
  // Each row pairs a button set with its answers in order and the answer that closing gives:
  // Cancel when offered, otherwise No, and OK when OK stands alone.
  void buttons_data() {
    QTest::addColumn<Buttons>("offered");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<Answer>("closing");
    QTest::newRow("OK") << Buttons::Ok << QList<Answer>{Answer::Ok} << Answer::Ok;
    QTest::newRow("OK, Cancel") << Buttons::OkCancel << QList<Answer>{Answer::Ok, Answer::Cancel}
                                << Answer::Cancel;
    QTest::newRow("Yes, No") << Buttons::YesNo << QList<Answer>{Answer::Yes, Answer::No} << Answer::No;
    QTest::newRow("Yes, No, Cancel") << Buttons::YesNoCancel
                                     << QList<Answer>{Answer::Yes, Answer::No, Answer::Cancel}
                                     << Answer::Cancel;
  }
  void buttons() {
    QFETCH(Buttons, offered);
    QFETCH(QList<Answer>, answers);
    QFETCH(Answer, closing);
    QCOMPARE(AnswersOf(offered), answers);
    QCOMPARE(ClosingAnswer(offered), closing);
  }

  // Rows sit on both sides of each step of the width rule: under 20 characters gives 200, 20 to 44
  // gives 350, 45 to 199 gives 500, and 200 or more gives 650; for example 44 characters still
  // gives 350 while 45 gives 500.
  void width_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::newRow("0") << 0 << 200;
    QTest::newRow("19") << 19 << 200;
    QTest::newRow("20") << 20 << 350;
    QTest::newRow("44") << 44 << 350;
    QTest::newRow("45") << 45 << 500;
    QTest::newRow("199") << 199 << 500;
    QTest::newRow("200") << 200 << 650;
  }
  void width() {
    QFETCH(int, length);
    QFETCH(int, width);
    // Only the content varies, built as `length` copies of 'a', so the width follows the content's
    // length.
    QCOMPARE(ComputeMessage(MessageKind::Plain, Buttons::Ok, "t", QString(length, 'a'), Answer::Ok).minWidth,
             width);
  }

  // Each form with OK alone shows its kind, and only a warning or an error sounds an alert.
  void kindsAndAlert_data() {
    QTest::addColumn<int>("form");  // 0 Tell, 1 Inform, 2 Warn, 3 ShowError
    QTest::addColumn<MessageKind>("kind");
    QTest::addColumn<int>("alerts");
    QTest::newRow("Tell: plain, no icon") << 0 << MessageKind::Plain << 0;
    QTest::newRow("Inform") << 1 << MessageKind::Information << 0;
    QTest::newRow("Warn") << 2 << MessageKind::Warning << 1;
    QTest::newRow("ShowError") << 3 << MessageKind::Error << 1;
  }
  void kindsAndAlert() {
    QFETCH(int, form);
    QFETCH(MessageKind, kind);
    QFETCH(int, alerts);
    TestEnvironment env;
    // One answer is enough, since each form shows a single message.
    env.answers << Answer::Ok;
    // The four forms share one signature, so the row's number picks which to call; the order here
    // must match the form column's 0 to 3.
    const std::function<void(QWidget*, const QString&, const QString&)> forms[] = {Tell, Inform, Warn,
                                                                                   ShowError};
    forms[form](nullptr, "title", "content");
    QCOMPARE(env.messages.size(), 1);
    const Message& m = env.messages[0];
    QCOMPARE(m.kind, kind);
    QCOMPARE(m.buttons, Buttons::Ok);
    QCOMPARE(m.instruction, QStringLiteral("title"));
    QCOMPARE(m.content, QStringLiteral("content"));
    QCOMPARE(env.alerts, alerts);
    // The caption is a single blank, while the title goes to the instruction.
    QCOMPARE(m.caption, QStringLiteral(" "));
    QCOMPARE(m.defaultButton, Answer::Ok);
  }

  void questionAnswered_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << Answer::Yes << true;
    QTest::newRow("No") << Answer::No << false;
  }
  void questionAnswered() {
    QFETCH(Answer, answer);
    QFETCH(bool, yes);
    TestEnvironment env;
    env.answers << answer;
    // AskYesNo turns the dialog's answer into a bool that is true only for Yes; a question sounds
    // no alert.
    QCOMPARE(AskYesNo(nullptr, "Delete?", "Sure?", Answer::No), yes);
    const Message& m = env.messages[0];
    QCOMPARE(m.kind, MessageKind::Question);
    QCOMPARE(m.buttons, Buttons::YesNo);
    QCOMPARE(m.defaultButton, Answer::No);
    QCOMPARE(m.instruction, QStringLiteral("Delete?"));
    QCOMPARE(m.content, QStringLiteral("Sure?"));
    QCOMPARE(env.alerts, 0);
  }

  void instructionTrimmed_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instruction");
    // Trimming strips leading and trailing white space, carriage returns, new lines and tabs
    // included, while runs inside stay; a lone blank becomes empty, which the real dialog takes as
    // no instruction.
    QTest::newRow("blanks") << "  Delete Item ?  "
                            << "Delete Item ?";
    QTest::newRow("single blank") << " "
                                  << "";
    QTest::newRow("controls") << "\r\n\tEnd of Lesson\n"
                              << "End of Lesson";
    QTest::newRow("inner kept") << "A  B"
                                << "A  B";
  }
  void instructionTrimmed() {
    QFETCH(QString, title);
    QFETCH(QString, instruction);
    QCOMPARE(ComputeMessage(MessageKind::Plain, Buttons::Ok, title, "c", Answer::Ok).instruction,
             instruction);
  }

  // Every character of a text reaches the teacher as it is, those no 8-bit code page holds too.
  void contentUnchanged() {
    TestEnvironment env;
    // The text mixes blank lines, typographic quotes, a percent sign and Greek letters; it is
    // compared with the same QString, so any narrower encoding on the way would show as a
    // difference.
    const QString text = QStringLiteral(
        "Line 1\n\nLine \u201ctwo\u201d 100% \u0394\u03ac\u03c3\u03ba\u03b1\u03bb\u03bf\u03c2");
    Tell(nullptr, "Title", text);
    QCOMPARE(env.messages[0].content, text);
  }

  void realDialogShowsItsSettings() {
    // With the hooks reset, ShowMessage builds a real TaskDialog; playAlert becomes a no-op
    // because a warning sounds an alert.
    resetHooks();
    hooks().playAlert = [] {};
    bool checked = false;
    // The callback runs while the dialog is modal, and its click on Yes ends it so ShowMessage can
    // return; `checked` proves it ran, since a failing check inside it only leaves the lambda.
    WhenModalShows<TaskDialog>([&](TaskDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral(" "));
      // The 63-character content falls in the 45 to 199 band, so the dialog is at least 500 wide.
      QVERIFY(dialog->width() >= 500);
      auto* instruction = dialog->findChild<QLabel*>(control::message::Instruction);
      QVERIFY(instruction);
      QCOMPARE(instruction->text(), QStringLiteral("Delete Item ?"));
      QVERIFY(instruction->font().bold());
      QCOMPARE(dialog->findChild<QLabel*>(control::message::Content)->text(),
               QStringLiteral("Are you sure you wish to remove 'Week1.pptx' from your Lesson ?"));
      QCOMPARE(dialog->findChild<QLabel*>(control::message::Icon)->accessibleName(),
               QStringLiteral("Warning"));
      // Buttons are found by names built from the answer's number; Yes/No offers Yes and no OK.
      QVERIFY(dialog->findChild<QPushButton*>(control::message::Button(int(Answer::Yes))));
      QVERIFY(!dialog->findChild<QPushButton*>(control::message::Button(int(Answer::Ok))));
      checked = true;
      QTest::mouseClick(dialog->findChild<QPushButton*>(control::message::Button(int(Answer::Yes))),
                        Qt::LeftButton);
    });
    const Answer answer =
        ShowMessage(nullptr, MessageKind::Warning, Buttons::YesNo, "Delete Item ?",
                    "Are you sure you wish to remove 'Week1.pptx' from your Lesson ?", Answer::Yes);
    QVERIFY(checked);
    QCOMPARE(answer, Answer::Yes);
    // Reset again so the silenced alert does not carry into later tests.
    resetHooks();
  }

  void realDialogWithoutTitleHasNoInstruction() {
    resetHooks();
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) {
      // A blank title trims to empty, so no instruction label is made, and the plain kind has no
      // icon.
      QVERIFY(!dialog->findChild<QLabel*>(control::message::Instruction));
      QVERIFY(!dialog->findChild<QLabel*>(control::message::Icon));
      // The 32-character content falls in the 20 to 44 band, so at least 350.
      QVERIFY(dialog->width() >= 350);
      auto* ok = dialog->findChild<QPushButton*>(control::message::Button(int(Answer::Ok)));
      // The lone OK button is the default, so Return answers OK.
      QVERIFY(ok->isDefault());
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    QCOMPARE(ShowMessage(nullptr, MessageKind::Plain, Buttons::Ok, " ", "A new lesson has not been added."),
             Answer::Ok);
  }

  // With No as the default of a Yes/No question, No has the focus and Enter answers No.
  void enterAnswersTheDefault_data() {
    QTest::addColumn<Answer>("defaultAnswer");
    QTest::addColumn<Answer>("answer");
    QTest::newRow("No") << Answer::No << Answer::No;
    // OK is not among Yes and No, so the focus falls to the first answer offered, Yes, and Return
    // gives Yes.
    QTest::newRow("not offered: the first") << Answer::Ok << Answer::Yes;
  }
  void enterAnswersTheDefault() {
    QFETCH(Answer, defaultAnswer);
    QFETCH(Answer, answer);
    platform::resetHooks();
    platform::hooks().playAlert = [] {};
    WhenModalShows<TaskDialog>([answer](TaskDialog* dialog) {
      // Return goes to the focused button itself, so focus and default must agree for the row's
      // answer to come back.
      QCOMPARE(dialog->focusWidget(), dialog->findChild<QPushButton*>(control::message::Button(int(answer))));
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(ShowMessage(nullptr, MessageKind::Question, Buttons::YesNo, "About to Delete this Lesson ...",
                         "Are you sure you wish to delete lesson 'Week 1' ?", defaultAnswer),
             answer);
    platform::resetHooks();
  }

  void escapeAnswers_data() {
    QTest::addColumn<Buttons>("offered");
    QTest::addColumn<Answer>("answer");
    // Escape gives the same answer as ClosingAnswer in the buttons test.
    QTest::newRow("Yes/No gives No") << Buttons::YesNo << Answer::No;
    QTest::newRow("OK/Cancel gives Cancel") << Buttons::OkCancel << Answer::Cancel;
    QTest::newRow("Yes/No/Cancel gives Cancel") << Buttons::YesNoCancel << Answer::Cancel;
    QTest::newRow("OK gives OK") << Buttons::Ok << Answer::Ok;
  }
  void escapeAnswers() {
    QFETCH(Buttons, offered);
    QFETCH(Answer, answer);
    resetHooks();
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QCOMPARE(ShowMessage(nullptr, MessageKind::Plain, offered, "Title", "Question?"), answer);
  }

  // A question whose answers are named for what they do: the names stand on the buttons, the default
  // has the focus, and Escape answers the No button's.
  void questionWithNamedAnswers() {
    resetHooks();
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) {
      QCOMPARE(dialog->findChild<QPushButton*>(control::message::Button(int(Answer::Yes)))->text(),
               QStringLiteral("Replace it"));
      QCOMPARE(dialog->findChild<QPushButton*>(control::message::Button(int(Answer::No)))->text(),
               QStringLiteral("Keep both"));
      QCOMPARE(dialog->focusWidget(),
               dialog->findChild<QPushButton*>(control::message::Button(int(Answer::No))));
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    // This overload takes the two button texts before the default; Escape gives No, so AskYesNo
    // returns false.
    QVERIFY(!AskYesNo(nullptr, "This lesson was changed on another computer",
                      "Lesson 1 was saved on another computer.", "Replace it", "Keep both", Answer::No));
  }

  void closeBoxAnswersLikeEscape() {
    resetHooks();
    // Closing the window acts like Escape: Yes/No gives No even with Yes as the default, so the
    // result is false.
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) { dialog->close(); });
    QVERIFY(!AskYesNo(nullptr, "Title", "Question?", Answer::Yes));
  }

  // An error no one caught is told in a plain message with its own text, whatever its script, and
  // Orvane goes on.
  void uncaughtErrorIsShownAndOrvaneGoesOn_data() {
    QTest::addColumn<QString>("what");  // the exception's text, thrown in UTF-8
    QTest::newRow("English") << QStringLiteral("Range check error");
    QTest::newRow("Greek") << QStringLiteral(
        "\u03a3\u03c6\u03ac\u03bb\u03bc\u03b1 \u03b5\u03cd\u03c1\u03bf\u03c5\u03c2");
  }
  void uncaughtErrorIsShownAndOrvaneGoesOn() {
    QFETCH(QString, what);
    TestEnvironment env;
    SetErrorHandlerInstalled(true);
    // toStdString encodes as UTF-8, so the Greek row compares equal only if the handler reads the
    // exception's text as UTF-8.
    Thrower thrower(what.toStdString());
    QEvent event(QEvent::User);
    // With the handler installed the exception does not leave sendEvent; the event counts as
    // unhandled, so sendEvent returns false.
    QCOMPARE(QApplication::sendEvent(&thrower, &event), false);
    // Removed before the checks, so a failing QCOMPARE below cannot leave the handler in place for
    // later tests.
    SetErrorHandlerInstalled(false);
    QCOMPARE(env.messages.size(), 1);
    const Message& m = env.messages[0];
    QCOMPARE(m.instruction, QStringLiteral("Message from Orvane"));
    QCOMPARE(
        m.content,
        QStringLiteral("The following error has been detected in Orvane:\n\nError Message = ") + what +
            QStringLiteral("\n\nPlease make a note of the error message & what your steps were leading up to "
                           "the error, and then contact the HelpLine (") +
            QLatin1String(config::SupportEmail) + QStringLiteral(") as soon as possible.\n\nThank you."));
    QCOMPARE(m.buttons, Buttons::Ok);
    QCOMPARE(m.kind, MessageKind::Plain);
    // Still usable: the next message goes through as usual.
    Tell(nullptr, "Next", "Next");
    QCOMPARE(env.messages.size(), 2);
  }

  // The store's problem reports, as Orvane shows them: a plain message with OK, and no alert.
  void problemReportIsAPlainMessage() {
    TestEnvironment env;
    // Lesson 12 was never written in this fresh environment, so reading fails and the store
    // reports it.
    QVERIFY(!ReadWorkingLesson(12));
    QCOMPARE(env.messages.size(), 1);
    const Message& m = env.messages[0];
    QCOMPARE(m.instruction, QStringLiteral("Problem 1: CAN'T FIND FILE"));
    QCOMPARE(m.content, QStringLiteral("Orvane cannot open file '%1' - there may be a problem.\n"
                                       "Please make a note of this problem & contact the HelpLine as soon as "
                                       "possible for guidance.\nThank you.")
                            .arg(env.lessonPath(12)));
    QCOMPARE(m.buttons, Buttons::Ok);
    QCOMPARE(m.kind, MessageKind::Plain);
    QCOMPARE(env.alerts, 0);
  }

  void hints() {
    SetHintColour();
    SetHintTiming();
    // SetHintColour and SetHintTiming must both run first, as the tool tip palette and the style's
    // wake-up delay belong to the whole application.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xCC));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
  }
};

int main(int argc, char** argv) {
  // The application object must exist before any widget; qExec then runs each private slot in
  // order, once per row where a _data slot exists.
  OrvaneApplication app(argc, argv);
  TestMessageBox test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_message_box.moc"
