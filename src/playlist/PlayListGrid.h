// The play-list grid: six columns (the entry number, the path, the shown name and the type are
// 1, 2, 4 and 5; columns 0, 2 and 3 are hidden), whole-row selection in the screen's colours.
// Entry row r (from 1) is table row r - 1; the header row is the horizontal header.
#pragma once

#include <QColor>
#include <QTableWidget>

struct GridLook {
  QColor selectionColour;  // background of the selected row; its text is blue
  int numberWidth, nameWidth, typeWidth;
  int width;  // the grid's usual width, which the columns' widths are given for
};

class PlayListGrid : public QTableWidget {
  Q_OBJECT
 public:
  enum Column { Number = 1, PathColumn = 2, Name = 4, Type = 5 };

  PlayListGrid(const GridLook& look, QWidget* parent);

  // Writes a cell, reusing its item so that the grid's current row stays where it is.
  void setCell(int tableRow, int column, const QString& text);
  QString cellText(int tableRow, int column) const;
  // Moves the current row without reporting it; -1 leaves no row current.
  void setCurrentRowQuietly(int tableRow);

 signals:
  // The current row became `tableRow` (a click, an arrow key, or the grid's own move when rows
  // vanish below it), or a click landed on the current row again.
  void rowEntered(int tableRow);
  // The grid took the keyboard focus while it had entries but no current row.
  void focusedWithoutRow();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The name column takes what the grid grows or shrinks by.
  void resizeEvent(QResizeEvent* event) override;
  // Typing does not jump between rows: the Space key plays the next entry instead.
  void keyboardSearch(const QString&) override {}

 private:
  // Entry numbers of three digits show whole: where the font needs more than the number column's
  // given width, the column takes the room from the name column. The name column takes what the
  // grid is wider or narrower than usual.
  void fitColumns();

  GridLook look_;
};
