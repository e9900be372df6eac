#include "PlayListGrid.h"
#include "ControlNames.h"

#include "ElidedName.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

namespace {
constexpr int HeaderHeight = 19, RowHeight = 17;
constexpr int LeastNameWidth = 40;
}  // namespace

PlayListGrid::PlayListGrid(const GridLook& look, QWidget* parent) : QTableWidget(0, 6, parent), look_(look) {
  setObjectName(QLatin1String(control::playlist::Grid));
  setAccessibleName(tr("Play-list"));
  setHorizontalHeaderLabels({QStringLiteral("."), tr(" No."), QStringLiteral(".path"),
                             QStringLiteral(".spare"), tr(" Name"), tr(" Type")});
  setEditTriggers(NoEditTriggers);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setFocusPolicy(Qt::StrongFocus);

  QHeaderView* header = horizontalHeader();
  header->setFixedHeight(HeaderHeight);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setSectionsClickable(false);
  header->setHighlightSections(false);
  header->setMinimumSectionSize(0);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setStretchLastSection(true);
  // The number column is narrow: its heading " No." only fits with the cells' own small padding.
  header->setStyleSheet(
      QStringLiteral("QHeaderView::section { padding: 0px 1px; background: #F2F2F2; color: #202020;"
                     " border: none; border-right: 1px solid #C8C8C8; border-bottom: 1px solid #C8C8C8; }"));
  for (int hidden : {0, 2, 3}) setColumnHidden(hidden, true);
  // A long name keeps its extension, from which its type comes, and is shown whole as its hint.
  setItemDelegateForColumn(Name, new ElidedNameDelegate(this));
  setColumnWidth(Type, look.typeWidth);
  fitColumns();

  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(RowHeight);
  verticalHeader()->setDefaultSectionSize(RowHeight);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

  // The selection looks the same whether or not the grid has the focus.
  QPalette colours = palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, look.selectionColour);
    colours.setColor(group, QPalette::HighlightedText, Qt::blue);
  }
  setPalette(colours);

  connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
    if (row >= 0 && row != previousRow) emit rowEntered(row);
  });
}

void PlayListGrid::setCell(int tableRow, int column, const QString& text) {
  if (tableRow < 0 || tableRow >= rowCount()) return;
  if (QTableWidgetItem* cell = item(tableRow, column)) {
    // An unchanged cell is left alone, so that it is not painted again.
    if (cell->text() != text) cell->setText(text);
    return;
  }
  auto* cell = new QTableWidgetItem(text);
  cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  setItem(tableRow, column, cell);
}

QString PlayListGrid::cellText(int tableRow, int column) const {
  const QTableWidgetItem* cell = item(tableRow, column);
  return cell ? cell->text() : QString();
}

void PlayListGrid::setCurrentRowQuietly(int tableRow) {
  const QSignalBlocker quiet(this);
  if (tableRow < 0 || tableRow >= rowCount()) {
    setCurrentCell(-1, -1);
    clearSelection();
    return;
  }
  setCurrentCell(tableRow, currentColumn() > 0 ? currentColumn() : int(Number));
  scrollTo(model()->index(tableRow, Number));
}

void PlayListGrid::mousePressEvent(QMouseEvent* event) {
  // A press below the last row takes the focus and leaves the highlighted row as it was.
  if (!indexAt(event->position().toPoint()).isValid()) {
    setFocus(Qt::MouseFocusReason);
    return;
  }
  const int before = currentRow();
  QTableWidget::mousePressEvent(event);
  // A click on the row that is already current moves nothing, but still means "this entry".
  const int row = rowAt(event->position().toPoint().y());
  if (row >= 0 && row == before && currentRow() == row) emit rowEntered(row);
}

void PlayListGrid::focusInEvent(QFocusEvent* event) {
  if (currentRow() < 0 && rowCount() > 0) emit focusedWithoutRow();
  QTableWidget::focusInEvent(event);
}

void PlayListGrid::changeEvent(QEvent* event) {
  QTableWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) fitColumns();
}

void PlayListGrid::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  fitColumns();
}

void PlayListGrid::fitColumns() {
  const QFontMetrics metrics(font());
  int digits = 0;
  for (char digit = '0'; digit <= '9'; ++digit)
    digits = std::max(digits, metrics.horizontalAdvance(QString(3, QLatin1Char(digit))));
  // A cell's text keeps a margin on each side, and the grid line takes a pixel.
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int wider = std::max(0, digits + 2 * margin + 1 - look_.numberWidth);
  setColumnWidth(Number, look_.numberWidth + wider);
  setColumnWidth(Name, std::max(LeastNameWidth, look_.nameWidth - wider + width() - look_.width));
}
