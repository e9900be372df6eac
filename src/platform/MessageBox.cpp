#include "MessageBox.h"

#include "LessonStore.h"
#include "SharedState.h"
#include "platform.h"

#include <QPointer>
#include <QWidget>
#include <cstring>

namespace {
QPointer<QWidget> messageOwner;

int widthForLength(qsizetype length) {
  if (length < 20) return 200;
  if (length < 45) return 350;
  if (length < 200) return 500;
  return 650;
}

bool isBlankOrControl(QChar c) { return c == QLatin1Char(' ') || c.category() == QChar::Other_Control; }

QString trimBlanksAndControls(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && isBlankOrControl(text[first])) ++first;
  while (last > first && isBlankOrControl(text[last - 1])) --last;
  return text.mid(first, last - first);
}
}  // namespace

platform::Message ComputeMessage(const QString& content, const QString& title, const char* buttons, char kind,
                                 int8_t defaultButton) {
  platform::Message message;
  const char* letters = buttons ? buttons : "";
  if (std::strchr(letters, 'O')) message.buttons << platform::ModalOk;
  if (std::strchr(letters, 'C')) message.buttons << platform::ModalCancel;
  if (std::strchr(letters, 'Y')) message.buttons << platform::ModalYes;
  if (std::strchr(letters, 'N')) message.buttons << platform::ModalNo;
  message.icon = platform::HasIcon(kind) ? kind : 0;
  message.defaultButton = defaultButton;
  message.minWidth = widthForLength(content.size());
  message.caption = QStringLiteral(" ");
  message.instruction = trimBlanksAndControls(title);
  message.content = content;
  return message;
}

int ShowMessageBox(QWidget* owner, const QString& content, const QString& title, const char* buttons,
                   char kind, int8_t defaultButton) {
  const platform::Message message = ComputeMessage(content, title, buttons, kind, defaultButton);
  if (kind == platform::KindWarning || kind == platform::KindError) PlayAlert();
  return platform::runMessage(message, owner);
}

int ShowQuestion(QWidget* owner, const QString& content, const QString& title, const QString& yes,
                 const QString& no, int8_t defaultButton) {
  platform::Message message =
      ComputeMessage(content, title, platform::ButtonsYesNo, platform::KindQuestion, defaultButton);
  message.captions = {{platform::ModalYes, yes}, {platform::ModalNo, no}};
  return platform::runMessage(message, owner);
}

int ShowMessageBoxAnsi(const char* content, const char* title, const char* buttons, char kind,
                       int8_t defaultButton) {
  return ShowMessageBox(MessageOwner(), FromAnsi(content), FromAnsi(title), buttons, kind, defaultButton);
}

void PlayAlert() { platform::playAlert(); }

void SetMessageOwner(QWidget* owner) { messageOwner = owner; }

QWidget* MessageOwner() { return messageOwner.data(); }

void InstallProblemReporter() {
  SetProblemReporter([](const QString& content, const QString& title) {
    ShowMessageBox(MessageOwner(), content, title, platform::ButtonsOk, platform::KindPlain,
                   platform::ModalOk);
  });
}
