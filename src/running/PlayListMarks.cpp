/*
 * Marks the play-list's cells for where the lesson stands, and words the on-show line.
 * MarkPlayList walks every table row and converts it to the 1-based entry row its callers use. It
 * sets the ink and weight of the number, name and type cells, and puts the play icon on the name
 * cell. OnShowText words the same state from the entry on show, the next entry and the count.
 */
#include "PlayListMarks.h"

#include "PlayListGrid.h"

#include <QPainter>
#include <QPixmap>

namespace {
const QColor PlayedInk(0x80, 0x80, 0x80), OnShowInk(0x1E, 0x5A, 0x1E);

// Built on the first call and then shared: a green triangle pointing right, drawn on a transparent
// 12×12 pixmap.
QIcon playMark() {
  static const QIcon icon = [] {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x8C, 0x3C));
    painter.drawPolygon(QPolygonF({QPointF(2, 1), QPointF(11, 6), QPointF(2, 11)}));
    return QIcon(pixmap);
  }();
  return icon;
}
}  // namespace

void MarkPlayList(PlayListGrid* grid, int onShow, const QSet<int>& played) {
  for (int tableRow = 0; tableRow < grid->rowCount(); ++tableRow) {
    // Table rows start at 0 and entry rows at 1, so table row 0 is entry 1. An `onShow` of 0
    // therefore matches no row.
    const int row = tableRow + 1;
    for (int column : {int(PlayListGrid::Number), int(PlayListGrid::Name), int(PlayListGrid::Type)}) {
      QTableWidgetItem* cell = grid->item(tableRow, column);
      if (!cell) continue;
      const QVariant ink = row == onShow          ? QVariant(OnShowInk)
                           : played.contains(row) ? QVariant(PlayedInk)
                                                  : QVariant();
      // Each property is written only when it differs, so a cell that is already marked is left
      // alone.
      if (cell->data(Qt::ForegroundRole) != ink) cell->setData(Qt::ForegroundRole, ink);
      if (cell->font().bold() != (row == onShow)) {
        QFont font = cell->font();
        font.setBold(row == onShow);
        cell->setFont(font);
      }
      // The icon goes only on the name cell. It is swapped only when having an icon disagrees with
      // whether the row is on show.
      if (column == PlayListGrid::Name && (row == onShow) != !cell->icon().isNull())
        cell->setIcon(row == onShow ? playMark() : QIcon());
    }
  }
}

QString OnShowText(int onShow, const QString& title, int next, int count) {
  // A `next` past `count` means the lesson was played to its end. With count 5, next 6 and onShow
  // 5 the text is "On show: 5. <title> – the lesson has ended"; with onShow 0 it is "The lesson
  // has ended".
  if (count > 0 && next > count)
    return onShow > 0 ? QStringLiteral("On show: %1. %2 \u2013 the lesson has ended").arg(onShow).arg(title)
                      : QStringLiteral("The lesson has ended");
  if (onShow > 0) return QStringLiteral("On show: %1. %2").arg(onShow).arg(title);
  return QStringLiteral("Nothing on show yet");
}
