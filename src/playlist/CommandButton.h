// The lesson screens' command buttons.
#pragma once

#include <QPushButton>

// A command button: its hint as tool tip and its caption as its name for a screen reader. Tab
// reaches it, but a click gives it no focus, so that a click never takes the keyboard from the
// play-list grid (on the Run screen, Space keeps playing). Enter presses it when it has the focus.
QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption,
                               const QString& hint);
