/*
 * Finds a screen's controls by objectName and clicks them through QTest, failing the running test
 * when one is missing; grid rows are counted from 1, as the teacher sees them.
 */
#include "Controls.h"
#include "ControlNames.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

QPushButton* ButtonOf(QWidget* screen, const QString& name) {
  auto* button = screen->findChild<QPushButton*>(name);
  // qFail marks the test failed but returns, so callers get null and must check it.
  if (!button) QTest::qFail(qPrintable(QStringLiteral("no button %1").arg(name)), __FILE__, __LINE__);
  return button;
}

void Click(QWidget* screen, const QString& name) {
  if (QPushButton* button = ButtonOf(screen, name)) QTest::mouseClick(button, Qt::LeftButton);
}

QTableWidget* GridOf(QWidget* screen) {
  auto* grid = screen->findChild<QTableWidget*>(QLatin1String(control::playlist::Grid));
  if (!grid)
    QTest::qFail(qPrintable(QStringLiteral("no grid %1").arg(QLatin1String(control::playlist::Grid))),
                 __FILE__, __LINE__);
  return grid;
}

void ClickRow(QWidget* screen, int row) {
  QTableWidget* grid = GridOf(screen);
  if (!grid) return;
  // Column 4 holds the entry's shown name, and the click lands on the centre of that cell in the
  // viewport, as a mouse click would.
  const QRect name = grid->visualRect(grid->model()->index(row - 1, 4));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, name.center());
}

int Highlighted(QWidget* screen) {
  QTableWidget* grid = GridOf(screen);
  if (!grid) return 0;
  const QModelIndexList rows = grid->selectionModel()->selectedRows();
  // Several selected rows, or a current row outside the selection, count as none.
  if (rows.size() != 1 || grid->currentRow() != rows[0].row()) return 0;
  return rows[0].row() + 1;
}
