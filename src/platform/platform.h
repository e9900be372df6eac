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
// The identifiers of a message's buttons, which are also the results that modal screens end with.
inline constexpr int ModalOk = 1, ModalCancel = 2, ModalYes = 6, ModalNo = 7;
// The buttons a message offers, as ShowMessageBox takes them: the letters O, C, Y and N.
inline constexpr const char* ButtonsOk = "O";
inline constexpr const char* ButtonsOkCancel = "OC";
inline constexpr const char* ButtonsYesNo = "YN";
// The kind of a message, which gives its icon; a warning or an error sounds an alert first.
inline constexpr char KindWarning = 'E', KindInformation = 'I', KindQuestion = 'Q', KindError = 'S';
inline constexpr char KindPlain = 'X';  // no icon
constexpr bool HasIcon(char kind) {
  return kind == KindWarning || kind == KindInformation || kind == KindQuestion || kind == KindError;
}

struct Message {  // what ShowMessageBox asks the task dialog to show
  QString caption, instruction, content;
  QList<int> buttons;  // identifiers in the order ModalOk, ModalCancel, ModalYes, ModalNo
  char icon;           // a kind with an icon (warning, information, question, error), or 0
  int defaultButton;
  int minWidth;
  QMap<int, QString> captions;  // a button's own text in place of OK, Cancel, Yes or No
  int closingAnswer = 0;        // what closing the message answers; 0: No, else Cancel, else OK
};
struct Hooks {
  std::function<int(const Message&)> runMessage;          // the pressed button's identifier
  std::function<void(const QString&)> openWithDesktop;    // help file, web and mail addresses
  std::function<void(const QString&)> startFile;          // the Run screen's file launcher
  std::function<void()> playAlert;                        // called once per PlayAlert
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
int runMessage(const Message& message, QWidget* owner);
void openWithDesktop(const QString& target);
void startFile(const QString& path);
void playAlert();
// The files picked in the open-file dialog, in the order picked; none when it was cancelled.
QStringList chooseFiles(QWidget* owner, const QString& title, const QString& filter);
// The file named in the save dialog, which starts at `suggested`; empty when it was cancelled.
QString chooseSaveFile(QWidget* owner, const QString& title, const QString& suggested, const QString& filter);
// The folder picked in the folder dialog; empty when it was cancelled.
QString chooseFolder(QWidget* owner, const QString& title);
void showHelp(int context);
void exitProcess(int code);  // with the hook set, returns after calling it

// The address the desktop is given for a target: a web address starting with "www." opens as
// http, a mail link as itself, anything else as a local file.
QString desktopUrl(const QString& target);
QString helpFilePath();
}  // namespace platform

namespace platform {
// True for the first running copy of Orvane. A later copy gets false while the first runs; a
// guard left behind by a copy that crashed is taken over.
bool claimSingleInstance();
// A file of the single-instance guard's, in the user's runtime folder: the guard's own lock is
// instanceFilePath(".lock").
QString instanceFilePath(const QString& extension);
}  // namespace platform
