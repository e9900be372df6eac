// Every message to the teacher goes through ShowMessageBox.
#pragma once

#include "platform.h"

#include <QString>
#include <cstdint>

class QWidget;

// The settings of one message: buttons from the letters O, C, Y, N; icon from the kind letter;
// the minimum width from the content's length; caption " "; the title, trimmed, as instruction.
platform::Message ComputeMessage(const QString& content, const QString& title, const char* buttons, char kind,
                                 int8_t defaultButton);

int ShowMessageBox(QWidget* owner, const QString& content, const QString& title, const char* buttons,
                   char kind, int8_t defaultButton);
// A question whose two answers are named for what they do: `yes` stands on the Yes button and `no`
// on the No button, which closing the message answers too. Returns ModalYes or ModalNo.
int ShowQuestion(QWidget* owner, const QString& content, const QString& title, const QString& yes,
                 const QString& no, int8_t defaultButton);
int ShowMessageBoxAnsi(const char* content, const char* title, const char* buttons, char kind,
                       int8_t defaultButton);
void PlayAlert();

// The screen that owns the message dialog (the opening screen); messages are shown above it.
void SetMessageOwner(QWidget* owner);
QWidget* MessageOwner();

// Shows the store's problem reports in the message dialog.
void InstallProblemReporter();
