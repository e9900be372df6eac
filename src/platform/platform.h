// The one place that talks to the desktop. Every hook is empty by default, which means
// "use the real platform"; tests set the hooks they need and clear them with resetHooks().
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace platform {
// What kind of message it is, which gives its icon (a plain message has none); a warning or an
// error sounds an alert first.
enum class MessageKind { Plain, Information, Warning, Question, Error };
// The buttons a message offers, in the order they stand.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
// The button the teacher pressed. The numbers are those the modal screens end with (Modal*).
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
// The results that modal screens end with (QDialog::done), the numbers of the matching answers.
inline constexpr int ModalOk = int(Answer::Ok), ModalCancel = int(Answer::Cancel),
                     ModalYes = int(Answer::Yes), ModalNo = int(Answer::No);

// The answers a message's buttons give, in the order the buttons stand.
QList<Answer> AnswersOf(Buttons buttons);
// What closing a message without a button (Escape, the close box) answers: Cancel where offered,
// else No where offered, else OK, so that a closed question never counts as agreement.
Answer ClosingAnswer(Buttons buttons);

struct Message {  // what ShowMessage asks the task dialog to show
  QString caption, instruction, content;
  MessageKind kind = MessageKind::Plain;
  Buttons buttons = Buttons::Ok;
  Answer defaultButton = Answer::Ok;  // the first button when the buttons do not offer it
  int minWidth = 0;
  QMap<Answer, QString> captions;  // a button's own text in place of OK, Cancel, Yes or No
};
struct Hooks {
  std::function<Answer(const Message&)> runMessage;     // the pressed button
  std::function<void(const QString&)> openWithDesktop;  // help file, web and mail addresses
  std::function<void(const QString&)> startFile;        // the Run screen's file launcher
  std::function<bool(const QString&)> openFails;        // whether no program opens a played entry
  std::function<void(const QString&, const QStringList&)> startProgram;  // a program and its arguments
  std::function<void()> playAlert;                                       // called once per PlayAlert
  std::function<QString()> chooseFile;                    // the open-file dialog; empty = cancelled
  std::function<QStringList()> chooseFiles;               // the same, several files; before chooseFile
  std::function<QString(const QString&)> chooseSaveFile;  // the save dialog, given its suggestion
  std::function<QString()> chooseFolder;                  // the folder dialog; empty = cancelled
  std::function<void(int)> showHelp;                      // help context 100 or 300
  std::function<void(int)> exitProcess;                   // the end screen's exit
};
Hooks& hooks();
void resetHooks();

// The real operations, each going through its hook when one is set.
Answer RunMessage(const Message& message, QWidget* owner);
void OpenWithDesktop(const QString& target);
void StartFile(const QString& path);
void PlayAlert();
// The files picked in the open-file dialog, in the order picked; none when it was cancelled.
QStringList ChooseFiles(QWidget* owner, const QString& title, const QString& filter);
// The file named in the save dialog, which starts at `suggested`; empty when it was cancelled.
QString ChooseSaveFile(QWidget* owner, const QString& title, const QString& suggested, const QString& filter);
// The folder picked in the folder dialog; empty when it was cancelled.
QString ChooseFolder(QWidget* owner, const QString& title);
void ShowHelp(int context);
void ExitProcess(int code);  // with the hook set, returns after calling it

// The address the desktop is given for a target: a web address starting with "www." opens as
// http, a mail link as itself, anything else as a local file.
QString DesktopUrl(const QString& target);
QString HelpFilePath();
}  // namespace platform

namespace platform {
// True for the first running copy of Orvane. A later copy gets false while the first runs; a
// guard left behind by a copy that crashed is taken over.
bool ClaimSingleInstance();
// A file of the single-instance guard's, in the user's runtime folder: the guard's own lock is
// instanceFilePath(".lock").
QString InstanceFilePath(const QString& extension);
}  // namespace platform
