#include "DesktopOpen.h"

#include "platform.h"

// The owner is kept for the callers' sake; the desktop opens the target in a window of its own.
void OpenWithDesktop(QWidget*, const QString& target) { platform::OpenWithDesktop(target); }
