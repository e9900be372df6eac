// The message dialog: computed settings, the real dialog, the alert and the error handler.
#include "Colours.h"
#include "ErrorHandler.h"
#include "Hints.h"
#include "LessonStore.h"
#include "MessageBox.h"
#include "TaskDialog.h"
#include "support/TestEnvironment.h"
#include "support/WhenModal.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QtTest>
#include <stdexcept>

using namespace platform;

namespace {
class Thrower : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::range_error("Range check error");
    return QObject::event(e);
  }
};
}  // namespace

class TestMessageBox : public QObject {
  Q_OBJECT
 private slots:
  void buttons_data() {
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QList<int>>("buttons");
    QTest::newRow("O") << ButtonsOk << QList<int>{ModalOk};
    QTest::newRow("OC") << ButtonsOkCancel << QList<int>{ModalOk, ModalCancel};
    QTest::newRow("YN") << ButtonsYesNo << QList<int>{ModalYes, ModalNo};
    QTest::newRow("any order") << "NCOY" << QList<int>{ModalOk, ModalCancel, ModalYes, ModalNo};
    QTest::newRow("none") << "" << QList<int>{};
  }
  void buttons() {
    QFETCH(QString, letters);
    QFETCH(QList<int>, buttons);
    QCOMPARE(ComputeMessage("x", "t", qPrintable(letters), KindPlain, ModalOk).buttons, buttons);
  }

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
    QCOMPARE(ComputeMessage(QString(length, 'a'), "t", ButtonsOk, KindPlain, ModalOk).minWidth, width);
  }

  void kindsAndAlert_data() {
    QTest::addColumn<char>("kind");
    QTest::addColumn<char>("icon");
    QTest::addColumn<int>("alerts");
    QTest::newRow("warning") << KindWarning << KindWarning << 1;
    QTest::newRow("error") << KindError << KindError << 1;
    QTest::newRow("question") << KindQuestion << KindQuestion << 0;
    QTest::newRow("information") << KindInformation << KindInformation << 0;
    QTest::newRow("plain, no icon") << KindPlain << char(0) << 0;
  }
  void kindsAndAlert() {
    QFETCH(char, kind);
    QFETCH(char, icon);
    QFETCH(int, alerts);
    TestEnvironment env;
    env.answers << ModalOk;
    QCOMPARE(ShowMessageBox(nullptr, "content", "title", ButtonsOk, kind, ModalOk), ModalOk);
    QCOMPARE(env.messages.size(), 1);
    QCOMPARE(env.messages[0].icon, icon);
    QCOMPARE(env.alerts, alerts);
    QCOMPARE(env.messages[0].caption, QStringLiteral(" "));
    QCOMPARE(env.messages[0].defaultButton, ModalOk);
  }

  void instructionTrimmed_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("instruction");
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
    QCOMPARE(ComputeMessage("c", title, ButtonsOk, KindPlain, ModalOk).instruction, instruction);
  }

  void contentUnchangedAndAnsiWidened() {
    TestEnvironment env;
    ShowMessageBoxAnsi("Line 1\n\nLine \x93two\x94 100%", "Title", ButtonsOk, KindPlain, ModalOk);
    QCOMPARE(env.messages[0].content, QStringLiteral("Line 1\n\nLine \u201ctwo\u201d 100%"));
  }

  void realDialogShowsItsSettings() {
    resetHooks();
    hooks().playAlert = [] {};
    bool checked = false;
    WhenModalShows<TaskDialog>([&](TaskDialog* dialog) {
      QCOMPARE(dialog->windowTitle(), QStringLiteral(" "));
      QVERIFY(dialog->width() >= 500);
      auto* instruction = dialog->findChild<QLabel*>("MessageInstruction");
      QVERIFY(instruction);
      QCOMPARE(instruction->text(), QStringLiteral("Delete Item ?"));
      QVERIFY(instruction->font().bold());
      QCOMPARE(dialog->findChild<QLabel*>("MessageContent")->text(),
               QStringLiteral("Are you sure you wish to remove 'Week1.pptx' from your Lesson ?"));
      QCOMPARE(dialog->findChild<QLabel*>("MessageIcon")->property("kind").toString(),
               QString(QLatin1Char(KindWarning)));
      QVERIFY(dialog->findChild<QPushButton*>("MessageButton6"));
      QVERIFY(!dialog->findChild<QPushButton*>("MessageButton1"));
      checked = true;
      QTest::mouseClick(dialog->findChild<QPushButton*>("MessageButton6"), Qt::LeftButton);
    });
    const int answer =
        ShowMessageBox(nullptr, "Are you sure you wish to remove 'Week1.pptx' from your Lesson ?",
                       "Delete Item ?", ButtonsYesNo, KindWarning, ModalOk);
    QVERIFY(checked);
    QCOMPARE(answer, ModalYes);
    resetHooks();
  }

  void realDialogWithoutTitleHasNoInstruction() {
    resetHooks();
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) {
      QVERIFY(!dialog->findChild<QLabel*>("MessageInstruction"));
      QVERIFY(!dialog->findChild<QLabel*>("MessageIcon"));
      QVERIFY(dialog->width() >= 350);
      auto* ok = dialog->findChild<QPushButton*>("MessageButton1");
      QVERIFY(ok->isDefault());
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    QCOMPARE(ShowMessageBox(nullptr, "A new lesson has not been added.", " ", ButtonsOk, KindPlain, ModalOk),
             ModalOk);
  }

  // With No as the default of a Yes/No question, No has the focus and Enter answers No.
  void enterAnswersTheDefault_data() {
    QTest::addColumn<int>("defaultButton");
    QTest::addColumn<int>("answer");
    QTest::newRow("No") << 7 << 7;
    QTest::newRow("not offered: the first") << 1 << 6;
  }
  void enterAnswersTheDefault() {
    QFETCH(int, defaultButton);
    QFETCH(int, answer);
    platform::resetHooks();
    platform::hooks().playAlert = [] {};
    WhenModalShows<TaskDialog>([answer](TaskDialog* dialog) {
      QCOMPARE(dialog->focusWidget(),
               dialog->findChild<QPushButton*>(QStringLiteral("MessageButton%1").arg(answer)));
      QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(ShowMessageBox(nullptr, "Are you sure you wish to delete lesson 'Week 1' ?",
                            "About to Delete this Lesson ...", "YN", 'Q', int8_t(defaultButton)),
             answer);
    platform::resetHooks();
  }

  void escapeAnswers_data() {
    QTest::addColumn<QString>("letters");
    QTest::addColumn<int>("answer");
    QTest::newRow("YN gives No") << ButtonsYesNo << ModalNo;
    QTest::newRow("OC gives Cancel") << ButtonsOkCancel << ModalCancel;
    QTest::newRow("O gives OK") << ButtonsOk << ModalOk;
  }
  void escapeAnswers() {
    QFETCH(QString, letters);
    QFETCH(int, answer);
    resetHooks();
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QCOMPARE(ShowMessageBox(nullptr, "Question?", "Title", qPrintable(letters), KindPlain, ModalOk), answer);
  }

  // A question whose answers are named for what they do: the names stand on the buttons, the default
  // has the focus, and Escape answers the No button's.
  void questionWithNamedAnswers() {
    resetHooks();
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) {
      QCOMPARE(dialog->findChild<QPushButton*>("MessageButton6")->text(), QStringLiteral("Replace it"));
      QCOMPARE(dialog->findChild<QPushButton*>("MessageButton7")->text(), QStringLiteral("Keep both"));
      QCOMPARE(dialog->focusWidget(), dialog->findChild<QPushButton*>("MessageButton7"));
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(ShowQuestion(nullptr, "Lesson 1 was saved on another computer.",
                          "This lesson was changed on another computer", "Replace it", "Keep both", ModalNo),
             ModalNo);
  }

  void closeBoxAnswersLikeEscape() {
    resetHooks();
    WhenModalShows<TaskDialog>([](TaskDialog* dialog) { dialog->close(); });
    QCOMPARE(ShowMessageBox(nullptr, "Question?", "Title", ButtonsYesNo, KindQuestion, ModalOk), ModalNo);
  }

  void uncaughtErrorIsShownAndOrvaneGoesOn() {
    TestEnvironment env;
    SetErrorHandlerInstalled(true);
    Thrower thrower;
    QEvent event(QEvent::User);
    QCOMPARE(QApplication::sendEvent(&thrower, &event), false);
    SetErrorHandlerInstalled(false);
    QCOMPARE(env.messages.size(), 1);
    const Message& m = env.messages[0];
    QCOMPARE(m.instruction, QStringLiteral("Message from Orvane"));
    QVERIFY(m.content.startsWith(
        "The following error has been detected in Orvane:\n\nError Message = Range check error\n\n"
        "Please make a note of the error message & what your steps were leading up to the error, "
        "and then contact the HelpLine ("));
    QVERIFY(m.content.endsWith(") as soon as possible.\n\nThank you."));
    QCOMPARE(m.buttons, QList<int>{ModalOk});
    QCOMPARE(int(m.icon), 0);
    // Still usable: the next message goes through as usual.
    ShowMessageBox(nullptr, "Next", "Next", ButtonsOk, KindPlain, ModalOk);
    QCOMPARE(env.messages.size(), 2);
  }

  // The store's problem reports, as Orvane shows them: a plain message with OK, and no alert.
  void problemReportIsAPlainMessage() {
    TestEnvironment env;
    QVERIFY(!ReadLesson(12, true));
    QCOMPARE(env.messages.size(), 1);
    const Message& m = env.messages[0];
    QCOMPARE(m.instruction, QStringLiteral("Problem 1: CAN'T FIND FILE"));
    QCOMPARE(m.content, QStringLiteral("Orvane cannot open file '%1' - there may be a problem.\n"
                                       "Please make a note of this problem & contact the HelpLine as soon as "
                                       "possible for guidance.\nThank you.")
                            .arg(env.lessonPath(12)));
    QCOMPARE(m.buttons, QList<int>{ModalOk});
    QCOMPARE(int(m.icon), 0);
    QCOMPARE(env.alerts, 0);
  }

  void hints() {
    SetHintColour();
    SetHintTiming();
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xFF, 0xFF, 0xCC));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
  }
};

int main(int argc, char** argv) {
  OrvaneApplication app(argc, argv);
  TestMessageBox test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_message_box.moc"
