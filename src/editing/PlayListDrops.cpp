#include "PlayListDrops.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QTableView>

namespace {
const QString RowFormat = QStringLiteral("application/x-orvane-play-list-row");
constexpr int EdgeHeight = 12;  // a drag this near the top or bottom edge scrolls the list
constexpr int ScrollInterval = 80;

// The row of a drag that began in this same Orvane, or -1.
int draggedRow(const QMimeData* data) {
  if (!data || !data->hasFormat(RowFormat)) return -1;
  const QList<QByteArray> parts = data->data(RowFormat).split(':');
  if (parts.size() != 2 || parts[0].toLongLong() != QCoreApplication::applicationPid()) return -1;
  bool number = false;
  const int row = parts[1].toInt(&number);
  return number ? row : -1;
}
}  // namespace

PlayListDrops::PlayListDrops(QTableView* grid) : QObject(grid), grid_(grid), viewport_(grid->viewport()) {
  viewport_->setAcceptDrops(true);
  viewport_->installEventFilter(this);
  line_ = new QFrame(viewport_);
  line_->setObjectName(QStringLiteral("DropLine"));
  line_->setStyleSheet(QStringLiteral("background: #265CA6;"));
  line_->hide();
  scroller_.setInterval(ScrollInterval);
  connect(&scroller_, &QTimer::timeout, this, &PlayListDrops::scrollStep);
}

QMimeData* PlayListDrops::rowData(int row) {
  auto* data = new QMimeData;
  data->setData(RowFormat,
                QByteArray::number(QCoreApplication::applicationPid()) + ':' + QByteArray::number(row));
  return data;
}

int PlayListDrops::gapAt(QPoint pos) const {
  const int row = grid_->rowAt(pos.y());
  if (row < 0) return pos.y() < 0 ? 0 : grid_->model()->rowCount();
  const int top = grid_->rowViewportPosition(row);
  return pos.y() < top + grid_->rowHeight(row) / 2 ? row : row + 1;
}

void PlayListDrops::showLineAt(int gap) {
  const int rows = grid_->model()->rowCount();
  int y = 0;
  if (gap < rows)
    y = grid_->rowViewportPosition(gap);
  else if (rows > 0)
    y = grid_->rowViewportPosition(rows - 1) + grid_->rowHeight(rows - 1);
  line_->setGeometry(0, std::max(0, y - 1), viewport_->width(), 2);
  line_->show();
  line_->raise();
}

void PlayListDrops::hideLine() {
  line_->hide();
  scroller_.stop();
  scrollBy_ = 0;
}

void PlayListDrops::scrollStep() {
  QScrollBar* bar = grid_->verticalScrollBar();
  bar->setValue(bar->value() + scrollBy_);
  showLineAt(gapAt(draggedAt_));
}

void PlayListDrops::startRowDrag(int tableRow) {
  const QRect rowArea(0, grid_->rowViewportPosition(tableRow), viewport_->width(),
                      grid_->rowHeight(tableRow));
  auto* drag = new QDrag(viewport_);
  drag->setMimeData(rowData(tableRow + 1));
  drag->setPixmap(viewport_->grab(rowArea));
  drag->setHotSpot(pressedAt_ - rowArea.topLeft());
  drag->exec(Qt::MoveAction);
}

bool PlayListDrops::eventFilter(QObject* watched, QEvent* event) {
  // Compared, not asked of the grid: the viewport still gets events while the grid is being
  // destroyed, when the grid is no longer a table view. Only a mouse or drag event, which never
  // comes then, goes on to ask the grid anything.
  if (watched != viewport_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      pressedAt_ = press->position().toPoint();
      pressedRow_ = press->button() == Qt::LeftButton ? grid_->rowAt(pressedAt_.y()) : -1;
      return false;  // the grid selects the row as usual
    }
    case QEvent::MouseMove: {
      auto* move = static_cast<QMouseEvent*>(event);
      if (pressedRow_ < 0 || !(move->buttons() & Qt::LeftButton)) return false;
      // Holding a row does not sweep the selection over the others: it may only be dragged.
      if ((move->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
        const int row = pressedRow_;
        pressedRow_ = -1;
        startRowDrag(row);
      }
      return true;
    }
    case QEvent::MouseButtonRelease: pressedRow_ = -1; return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      const QMimeData* data = drag->mimeData();
      const bool ownRow = draggedRow(data) > 0;
      if (!ownRow && !data->hasUrls() && !data->hasText()) {
        drag->ignore();
        return true;
      }
      // Files from elsewhere are only ever copied in: the program they came from keeps them.
      drag->setDropAction(ownRow ? Qt::MoveAction : Qt::CopyAction);
      drag->accept();
      draggedAt_ = drag->position().toPoint();
      showLineAt(gapAt(draggedAt_));
      const int height = viewport_->height();
      scrollBy_ = draggedAt_.y() < EdgeHeight ? -1 : draggedAt_.y() > height - EdgeHeight ? 1 : 0;
      if (scrollBy_ == 0)
        scroller_.stop();
      else if (!scroller_.isActive())
        scroller_.start();
      return true;
    }
    case QEvent::DragLeave: hideLine(); return true;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      hideLine();
      const int gap = gapAt(drop->position().toPoint());
      const int from = draggedRow(drop->mimeData());
      if (from > 0) {
        drop->setDropAction(Qt::MoveAction);
        drop->accept();
        // The entry goes where the line was: below the rows it passes on the way down.
        const int to = gap >= from ? gap : gap + 1;
        if (to != from) emit rowDragged(from, std::min(to, grid_->model()->rowCount()));
        return true;
      }
      const QList<OfferedEntry> offers = OffersOfDrop(*drop->mimeData());
      drop->setDropAction(Qt::CopyAction);
      drop->accept();
      if (!offers.isEmpty()) emit offersDropped(offers, gap);
      return true;
    }
    default: return false;
  }
}
