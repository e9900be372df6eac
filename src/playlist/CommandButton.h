// The lesson screens' command buttons.
#pragma once

#include <QPushButton>

// A command button: its hint as tool tip, and no keyboard focus, so that the play-list grid keeps
// it and the Space key always reaches the grid.
QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption, const QString& hint);
