// Hands a target (help file, web address, mail link) to the desktop, which opens it with the
// program it associates with it. The caller never waits and is never told the outcome.
#pragma once

class QString;
class QWidget;

void OpenWithDesktop(QWidget* owner, const QString& target);
