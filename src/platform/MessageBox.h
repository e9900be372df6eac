// Every message to the teacher goes through ShowMessage, mostly through one of its common forms
// below: a message with OK alone of each kind, and the Yes/No question.
#pragma once

#include "platform.h"

#include <QString>

class QWidget;

// The settings of one message: the minimum width from the text's length; caption " "; the title,
// trimmed, as instruction.
platform::Message ComputeMessage(platform::MessageKind kind, platform::Buttons buttons, const QString& title,
                                 const QString& text, platform::Answer defaultAnswer);

// Shows a message above `owner` and returns the button pressed; a warning or an error sounds an
// alert first.
platform::Answer ShowMessage(QWidget* owner, platform::MessageKind kind, platform::Buttons buttons,
                             const QString& title, const QString& text,
                             platform::Answer defaultAnswer = platform::Answer::Ok);

// A message with OK alone: plain (no icon), information, warning, error.
void Tell(QWidget* owner, const QString& title, const QString& text);
void Inform(QWidget* owner, const QString& title, const QString& text);
void Warn(QWidget* owner, const QString& title, const QString& text);
void ShowError(QWidget* owner, const QString& title, const QString& text);

// A question with Yes and No, true for Yes; closing the message answers No.
bool AskYesNo(QWidget* owner, const QString& title, const QString& text, platform::Answer defaultAnswer);
// The same, its two answers named for what they do: `yes` stands on the Yes button and `no` on the
// No button.
bool AskYesNo(QWidget* owner, const QString& title, const QString& text, const QString& yes,
              const QString& no, platform::Answer defaultAnswer);

void PlayAlert();

// The screen that owns the message dialog (the opening screen); messages are shown above it.
void SetMessageOwner(QWidget* owner);
QWidget* MessageOwner();

// Shows the store's problem reports in the message dialog.
void InstallProblemReporter();
