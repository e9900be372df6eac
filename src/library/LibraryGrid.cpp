/*
 * Paints and drives the library's category tree. Top-level rows are headers: each is painted as a
 * band in its own background colour, with a triangle drawn by hand and its text shortened to fit.
 * Lesson rows keep the tree's own painting, plus a fill while they are current and the list has
 * the focus. Enter or Return on the current row emits rowEntered; every other key goes to
 * QTreeWidget. The number and category columns are hidden and only carry data for the window.
 */
#include "LibraryGrid.h"

#include "ElidedName.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
const QColor LessonHighlight(0xD6, 0xE4, 0xF7);
const QColor HeaderHighlight(0x1F, 0x4E, 0x9C);
}  // namespace

LibraryGrid::LibraryGrid(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(3);
  setHeaderHidden(true);
  setRootIsDecorated(false);  // the header rows draw their own mark
  setIndentation(MarkWidth);  // lesson names start after the mark column
  setUniformRowHeights(false);
  setExpandsOnDoubleClick(false);  // every click toggles once, a double click twice
  setItemsExpandable(true);
  setSelectionMode(QAbstractItemView::NoSelection);
  setAllColumnsShowFocus(true);  // the highlight spans the row, and moves with it whole
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(tr("Lessons by category"));
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
  setColumnHidden(NumberColumn, true);
  setColumnHidden(CategoryColumn, true);
  viewport()->setCursor(Qt::PointingHandCursor);
  // A long lesson name is shortened in the middle and shown whole as its hint.
  setItemDelegateForColumn(NameColumn, new ElidedNameDelegate(this));
}

void LibraryGrid::keyPressEvent(QKeyEvent* event) {
  // With no current item, Enter falls through to the tree's own handling.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
    emit rowEntered(currentItem());
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void LibraryGrid::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
  // The highlight shows only while the list has the focus, so the current row looks plain once the
  // focus moves to a button.
  const bool highlighted = hasFocus() && index == currentIndex();
  // A row with a valid parent is a lesson row; the fill comes first so that the tree's own
  // painting of the row draws over it.
  if (index.parent().isValid()) {
    if (highlighted) painter->fillRect(option.rect, LessonHighlight);
    QTreeWidget::drawRow(painter, option, index);
    return;
  }
  // Header rows skip QTreeWidget::drawRow entirely, so the band, mark and text painted here are
  // all that shows; save and restore keep the pen, font and antialiasing from reaching the next
  // row.
  const QRect band = option.rect;
  painter->save();
  painter->fillRect(band,
                    highlighted ? QBrush(HeaderHighlight) : index.data(Qt::BackgroundRole).value<QBrush>());
  const QColor text = index.data(Qt::ForegroundRole).value<QBrush>().color();

  // The open/close mark: a triangle pointing down while open, right while closed.
  const QPointF c(band.left() + MarkWidth / 2.0, band.center().y() + 0.5);
  QPainterPath mark;
  if (isExpanded(index)) {
    mark.moveTo(c.x() - 4.5, c.y() - 2.5);
    mark.lineTo(c.x() + 4.5, c.y() - 2.5);
    mark.lineTo(c.x(), c.y() + 3);
  } else {
    mark.moveTo(c.x() - 2.5, c.y() - 4.5);
    mark.lineTo(c.x() + 3, c.y());
    mark.lineTo(c.x() - 2.5, c.y() + 4.5);
  }
  mark.closeSubpath();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->fillPath(mark, text);

  painter->setPen(text);
  painter->setFont(index.data(Qt::FontRole).value<QFont>());
  // The text starts 2 pixels after the mark column and stops 4 before the right edge: a band 400
  // wide leaves 374 pixels for ElideName.
  const QRect textRect = band.adjusted(MarkWidth + 2, 0, -4, 0);
  const QString shown =
      ElideName(index.data(Qt::DisplayRole).toString(), painter->fontMetrics(), textRect.width());
  painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, shown);
  painter->restore();
}

void LibraryGrid::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
  // Headers get no branch line; for lessons a one-pixel grey line is drawn at the right edge of
  // the branch area, which the indentation makes as wide as the mark column.
  if (!index.parent().isValid()) return;
  painter->save();
  painter->setPen(QColor(0xD8, 0xD8, 0xD8));
  painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
  painter->restore();
}
