// Working a screen's controls as the teacher does: found by objectName, clicked with the mouse.
// A control that is not there fails the test; nothing is clicked then.
#pragma once

#include <QString>

class QPushButton;
class QTableWidget;
class QWidget;

QPushButton* ButtonOf(QWidget* screen, const QString& name);
void Click(QWidget* screen, const QString& name);

// The play-list grid, control::playlist::Grid.
QTableWidget* GridOf(QWidget* screen);
// Clicks entry row `row` (from 1) on its shown name.
void ClickRow(QWidget* screen, int row);
// The one highlighted entry row (from 1) that is also the current row, 0 when none.
int Highlighted(QWidget* screen);
