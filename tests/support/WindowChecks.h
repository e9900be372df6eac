// What a teacher must be able to count on in every window, at any size it opens at: each control
// can be reached, nothing covers another, and no caption or label is cut. Each returns the
// offending controls by objectName (or class), empty when all is well.
#pragma once

#include <QStringList>

class QWidget;

// Visible controls that overlap one another, as "first / second".
QStringList OverlappingControls(QWidget* window);
// Visible controls that a teacher works (buttons, lists, fields) lying partly outside their
// window or the panel that holds them.
QStringList UnreachableControls(QWidget* window);
// Buttons and labels smaller than their text needs.
QStringList CutTexts(QWidget* window);
