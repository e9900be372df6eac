/*
 * Builds each message's settings from its kind, buttons, title and text, and hands them to
 * platform::RunMessage; the short forms only fix the kind and the buttons. A module-wide guarded
 * pointer holds the widget that messages are shown over, and the store's problem reports are
 * routed into plain messages.
 */
#include "MessageBox.h"

#include "ProblemReports.h"
#include "platform.h"

#include <QPointer>
#include <QWidget>

namespace {
// A QPointer, so MessageOwner gives null rather than a dangling pointer once the owner widget is
// destroyed.
QPointer<QWidget> messageOwner;

int widthForLength(qsizetype length) {
  // The width grows in steps with the text's length: 30 characters give 350, and 120 give 500.
  if (length < 20) return 200;
  if (length < 45) return 350;
  if (length < 200) return 500;
  return 650;
}

// Only the space and control characters such as tab and newline count; other blanks, such as a
// no-break space, stay.
bool isBlankOrControl(QChar c) { return c == QLatin1Char(' ') || c.category() == QChar::Other_Control; }

QString trimBlanksAndControls(const QString& text) {
  qsizetype first = 0, last = text.size();
  while (first < last && isBlankOrControl(text[first])) ++first;
  while (last > first && isBlankOrControl(text[last - 1])) --last;
  return text.mid(first, last - first);
}
}  // namespace

using platform::Answer;
using platform::Buttons;
using platform::MessageKind;

platform::Message ComputeMessage(MessageKind kind, Buttons buttons, const QString& title, const QString& text,
                                 Answer defaultAnswer) {
  platform::Message message;
  message.kind = kind;
  message.buttons = buttons;
  message.defaultButton = defaultAnswer;
  message.minWidth = widthForLength(text.size());
  message.caption = QStringLiteral(" ");
  message.instruction = trimBlanksAndControls(title);
  message.content = text;
  return message;
}

Answer ShowMessage(QWidget* owner, MessageKind kind, Buttons buttons, const QString& title,
                   const QString& text, Answer defaultAnswer) {
  const platform::Message message = ComputeMessage(kind, buttons, title, text, defaultAnswer);
  if (kind == MessageKind::Warning || kind == MessageKind::Error) PlayAlert();
  return platform::RunMessage(message, owner);
}

void Tell(QWidget* owner, const QString& title, const QString& text) {
  ShowMessage(owner, MessageKind::Plain, Buttons::Ok, title, text);
}

void Inform(QWidget* owner, const QString& title, const QString& text) {
  ShowMessage(owner, MessageKind::Information, Buttons::Ok, title, text);
}

void Warn(QWidget* owner, const QString& title, const QString& text) {
  ShowMessage(owner, MessageKind::Warning, Buttons::Ok, title, text);
}

void ShowError(QWidget* owner, const QString& title, const QString& text) {
  ShowMessage(owner, MessageKind::Error, Buttons::Ok, title, text);
}

bool AskYesNo(QWidget* owner, const QString& title, const QString& text, Answer defaultAnswer) {
  return ShowMessage(owner, MessageKind::Question, Buttons::YesNo, title, text, defaultAnswer) == Answer::Yes;
}

bool AskYesNo(QWidget* owner, const QString& title, const QString& text, const QString& yes,
              const QString& no, Answer defaultAnswer) {
  platform::Message message =
      ComputeMessage(MessageKind::Question, Buttons::YesNo, title, text, defaultAnswer);
  // Builds the message itself instead of going through ShowMessage, so that it can set the button
  // captions; a question sounds no alert either way.
  message.captions = {{Answer::Yes, yes}, {Answer::No, no}};
  return platform::RunMessage(message, owner) == Answer::Yes;
}

void PlayAlert() { platform::PlayAlert(); }

void SetMessageOwner(QWidget* owner) { messageOwner = owner; }

QWidget* MessageOwner() { return messageOwner.data(); }

void InstallProblemReporter() {
  // The reporter hands over the content first and the title second, so the two are swapped into
  // Tell's order.
  SetProblemReporter(
      [](const QString& content, const QString& title) { Tell(MessageOwner(), title, content); });
}
