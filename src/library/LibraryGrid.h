// The library's list: one header row per category, its lessons as children.
// Header rows are painted as a band across the whole width with their open/close mark at the
// left; lesson rows keep the tree's own painting, with a thin line after the mark column.
// The keyboard moves a highlight over the rows while the list has the focus: Left and Right
// close and open a category, Enter acts on the highlighted row as a click does.
#pragma once

#include <QTreeWidget>

class LibraryGrid : public QTreeWidget {
  Q_OBJECT
 public:
  static constexpr int NameColumn = 0, NumberColumn = 1, CategoryColumn = 2;
  static constexpr int MarkWidth = 20, HeaderRowHeight = 20, LessonRowHeight = 17;

  explicit LibraryGrid(QWidget* parent = nullptr);

 signals:
  // Enter on a row.
  void rowEntered(QTreeWidgetItem* row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
};
