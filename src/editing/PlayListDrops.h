// Drag and drop on the Setup screen's play-list: files and web links dropped from other programs,
// and the play-list's own rows dragged to a new place. A line between the rows shows where the
// drop would go.
#pragma once

#include "EntryRules.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

class QFrame;
class QMimeData;
class QTableView;

class PlayListDrops : public QObject {
  Q_OBJECT
 public:
  // Takes the drag and drop events of the grid's viewport.
  explicit PlayListDrops(QTableView* grid);

  // What a row dragged within Orvane carries: its row, from 1.
  static QMimeData* rowData(int row);

 signals:
  // Offers dropped to go in at entry index `at` (0 for the top, the entry count for the end).
  void offersDropped(const QList<OfferedEntry>& offers, int at);
  // Row `from` was dragged so that its entry becomes row `to` (both from 1).
  void rowDragged(int from, int to);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The place between rows nearest to `pos`: 0 above the first row, the row count below the last.
  int gapAt(QPoint pos) const;
  void showLineAt(int gap);
  void hideLine();
  void startRowDrag(int tableRow);
  void scrollStep();

  QTableView* grid_;
  QWidget* viewport_;  // the grid's, watched; it outlives the grid's table-view part
  QFrame* line_;
  QPoint pressedAt_;
  int pressedRow_ = -1;  // the table row pressed, while a row drag may start from it
  QTimer scroller_;      // scrolls while a drag waits at the top or bottom edge
  int scrollBy_ = 0;
  QPoint draggedAt_;
};
