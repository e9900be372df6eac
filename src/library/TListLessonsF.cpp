/*
 * Shows the lesson library as a tree of category headers with their lessons, and returns the
 * chosen lesson number in SelectedLesson. On each show a LibraryScanner reads the folder. If it
 * finishes within ReadBeforeShowingMs, the rows appear at once. Otherwise a progress bar takes the
 * place of the check and unpack buttons, and the scan goes on in short timer-driven slices so the
 * window keeps answering. Clicking a lesson, or taking in a packed one, closes with
 * platform::ModalOk. Checking, unpacking and restoring an earlier version reread the library with
 * FillLibraryGrid; the last two then find their lesson again by its number.
 */
#include "TListLessonsF.h"

#include "CheckReport.h"
#include "Colours.h"
#include "DialogLook.h"
#include "Globalsdef.h"
#include "Keyboard.h"
#include "LessonTakeIn.h"
#include "LessonUnpacking.h"
#include "LessonVersionsDialog.h"
#include "LibraryGrid.h"
#include "LibraryReading.h"
#include "StepsWithProgress.h"
#include "platform.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>

namespace {
const QColor HeaderBlue(0x5C, 0x92, 0xDA);
// A check of every lesson shows its progress when it takes longer than this.
constexpr int CheckBeforeShowingMs = 500;

// Reads until the scan is done or `milliseconds` have passed; true when done.
bool readFor(LibraryScanner& scanner, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  // With a budget of 0 or less, no step is taken and the result is false. Otherwise at least one
  // step runs, and a step begun just before the time is up may run past it.
  while (clock.elapsed() < milliseconds)
    if (!scanner.Step()) return true;
  return false;
}

QTreeWidgetItem* lessonRow(const LibraryRow& row) {
  auto* item = new QTreeWidgetItem;
  item->setText(LibraryGrid::NameColumn, row.name);
  // The number is kept as text. Grid1ClickCell parses it back, and the lookups after a reread
  // match it exactly against QString::number.
  item->setText(LibraryGrid::NumberColumn, QString::number(row.number));
  item->setText(LibraryGrid::CategoryColumn, FromAnsi(row.category.constData()));
  // Only the name column is painted in the lesson's colour.
  item->setForeground(LibraryGrid::NameColumn, LessonColourOf(row.colourIndex));
  item->setSizeHint(LibraryGrid::NameColumn, QSize(0, LibraryGrid::LessonRowHeight));
  return item;
}
}  // namespace

TListLessonsF::TListLessonsF(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TListLessonsF"));
  setWindowTitle(QStringLiteral("Library of Lessons: Select a Lesson"));
  // No border icons: the window is left by a lesson or by "Close".
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  SetBackground(this, Qt::white);

  Label1 = new QLabel(QStringLiteral("Click on the lesson you wish to select ..."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);

  Grid1 = new LibraryGrid(this);
  Grid1->setObjectName(QStringLiteral("Grid1"));
  Grid1->setFont(QFont(QStringLiteral("Verdana"), 8));
  QPalette gridPalette = Grid1->palette();
  // Rows default to lesson colour 0.
  gridPalette.setColor(QPalette::Text, LessonColourOf(0));
  Grid1->setPalette(gridPalette);

  AdvToolButton1 = new QPushButton(QStringLiteral("Open all"), this);
  AdvToolButton1->setObjectName(QStringLiteral("AdvToolButton1"));
  AdvToolButton2 = new QPushButton(QStringLiteral("Close all"), this);
  AdvToolButton2->setObjectName(QStringLiteral("AdvToolButton2"));
  CheckAllButton = new QPushButton(QStringLiteral("Check all lessons"), this);
  CheckAllButton->setObjectName(QStringLiteral("CheckAllButton"));
  CheckAllButton->setToolTip(QStringLiteral(
      "Look for files that are no longer where their lessons expect them, and where they went"));
  UnpackLibraryButton = new QPushButton(QStringLiteral("Unpack a lesson…"), this);
  UnpackLibraryButton->setObjectName(QStringLiteral("UnpackLibraryButton"));
  UnpackLibraryButton->setToolTip(
      QStringLiteral("Bring in a lesson packed on another computer, with its files"));
  VersionsButton = new QPushButton(QStringLiteral("Earlier versions..."), this);
  VersionsButton->setObjectName(QStringLiteral("VersionsButton"));
  VersionsButton->setToolTip(
      QStringLiteral("See the highlighted lesson as it was before its last saves, and restore one of them.\n"
                     "Highlight a lesson with the arrow keys, or right-click it."));
  // The button stays disabled until a lesson row, not a header, is highlighted; the
  // currentItemChanged connection below keeps it up to date.
  VersionsButton->setEnabled(false);
  for (QPushButton* small :
       {AdvToolButton1, AdvToolButton2, CheckAllButton, UnpackLibraryButton, VersionsButton}) {
    QFont font = small->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    small->setFont(font);
    // Not auto-default, so a focused small button does not become the dialog's default.
    small->setAutoDefault(false);
    PressOnEnter(small);
  }

  Label2 = new QLabel(QStringLiteral("Note: lessons are stored under their categories.\n"
                                     "You can open or close a category by clicking on it."),
                      this);
  Label2->setObjectName(QStringLiteral("Label2"));
  SetTextColour(Label2, QColor(0x40, 0x40, 0x40));

  AdvToolButton11 = new QPushButton(QStringLiteral("Close"), this);
  AdvToolButton11->setObjectName(QStringLiteral("AdvToolButton11"));
  AdvToolButton11->setAutoDefault(false);
  PressOnEnter(AdvToolButton11);
  AdvToolButton11->setMinimumWidth(90);

  LibraryProgress = new QProgressBar(this);
  LibraryProgress->setObjectName(QStringLiteral("LibraryProgress"));
  LibraryProgress->setFormat(QStringLiteral("Reading lessons: %v of %m"));
  LibraryProgress->setMaximumHeight(AdvToolButton1->sizeHint().height());
  // The bar is sized for 'Reading lessons: 1000 of 1000' in its font, plus 24 pixels; %v and %m
  // are its value and maximum.
  LibraryProgress->setMinimumWidth(
      LibraryProgress->fontMetrics().horizontalAdvance(QStringLiteral("Reading lessons: 1000 of 1000")) + 24);
  LibraryProgress->hide();

  auto* smallButtons = new QHBoxLayout;
  smallButtons->addWidget(AdvToolButton1);
  smallButtons->addWidget(AdvToolButton2);
  smallButtons->addWidget(LibraryProgress, 1);
  smallButtons->addStretch(1);
  smallButtons->addWidget(CheckAllButton);
  smallButtons->addWidget(UnpackLibraryButton);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Label2, 1);
  bottom->addWidget(AdvToolButton11, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Grid1, 1);
  layout->addLayout(smallButtons);
  layout->addLayout(bottom);
  // A row of its own below the others, so that none of them moves: the window grows by it.
  auto* lessonButtons = new QHBoxLayout;
  lessonButtons->addWidget(VersionsButton);
  lessonButtons->addStretch(1);
  layout->addLayout(lessonButtons);

  connect(Grid1, &QTreeWidget::itemClicked, this, &TListLessonsF::Grid1ClickCell);
  // Enter on a row is handled as a click in its first column.
  connect(Grid1, &LibraryGrid::rowEntered, this, [this](QTreeWidgetItem* row) { Grid1ClickCell(row, 0); });
  // A right-click highlights a lesson without choosing it, and offers what the buttons do for it.
  Grid1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Grid1, &QWidget::customContextMenuRequested, this, &TListLessonsF::showLessonMenu);
  connect(Grid1, &QTreeWidget::currentItemChanged, this,
          [this] { VersionsButton->setEnabled(highlightedLesson() != nullptr); });
  SetTabOrder({Grid1, AdvToolButton1, AdvToolButton2, CheckAllButton, UnpackLibraryButton, AdvToolButton11,
               VersionsButton});
  connect(AdvToolButton1, &QPushButton::clicked, this, &TListLessonsF::AdvToolButton1Click);
  connect(AdvToolButton2, &QPushButton::clicked, this, &TListLessonsF::AdvToolButton2Click);
  connect(AdvToolButton11, &QPushButton::clicked, this, &TListLessonsF::AdvToolButton11Click);
  connect(CheckAllButton, &QPushButton::clicked, this, &TListLessonsF::CheckAllButtonClick);
  connect(UnpackLibraryButton, &QPushButton::clicked, this, &TListLessonsF::UnpackLibraryButtonClick);
  connect(VersionsButton, &QPushButton::clicked, this, &TListLessonsF::VersionsButtonClick);

  // 560 pixels cover everything above the lesson row; the spacing and the height of that row are
  // added to it.
  setFixedSize(460, 560 + layout->spacing() + VersionsButton->sizeHint().height());
  CentreOnScreen(this);
}

void TListLessonsF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

TListLessonsF::~TListLessonsF() = default;

void TListLessonsF::FormShow() {
  // Reset so that a window closed without a choice reports no lesson.
  SelectedLesson = 0;
  Grid1->setFocus();
  Grid1->clear();
  scanner_ = std::make_unique<LibraryScanner>();
  if (readFor(*scanner_, ReadBeforeShowingMs)) {
    showRows(scanner_->Finish());
    scanner_.reset();
    return;
  }
  LibraryProgress->setRange(0, scanner_->Total());
  LibraryProgress->setValue(scanner_->Done());
  showProgress(true);
  // A zero timer lets the window appear with its progress bar before the next slice runs.
  QTimer::singleShot(0, this, &TListLessonsF::continueScan);
}

void TListLessonsF::continueScan() {
  // done() drops the scanner, so a slice still queued after the window closed does nothing.
  if (!scanner_) return;
  if (!readFor(*scanner_, ProgressSliceMs)) {
    LibraryProgress->setValue(scanner_->Done());
    // A zero-time timer would come before the paint: the next slice waits for it.
    QTimer::singleShot(1, this, &TListLessonsF::continueScan);
    return;
  }
  showProgress(false);
  showRows(scanner_->Finish());
  scanner_.reset();
}

// While the folder is read, its progress takes the place of the buttons that need the whole list.
void TListLessonsF::showProgress(bool reading) {
  CheckAllButton->setVisible(!reading);
  UnpackLibraryButton->setVisible(!reading);
  LibraryProgress->setVisible(reading);
}

void TListLessonsF::done(int result) {
  // A window closed while it still reads stops reading.
  scanner_.reset();
  // The buttons are restored so that the next show starts from the normal layout.
  showProgress(false);
  QDialog::done(result);
}

void TListLessonsF::FillLibraryGrid() {
  Grid1->clear();
  // A full reread with its own progress window, used after something has changed the library.
  showRows(ReadLibraryShowingProgress(this));
}

void TListLessonsF::showRows(QList<LibraryRow> rows) {
  // Zeroed first, so an empty library leaves no categories behind from before.
  CategoryCount = 0;
  if (!rows.isEmpty()) {
    SortLibraryRows(rows);
    CollectCategories(rows);
    // One header row in front of each run of rows with the same group text.
    QList<QTreeWidgetItem*> groups;
    // This relies on the sort putting rows with the same group text next to each other: group
    // texts A, A, B give the headers "A (2)" and "B (1)".
    for (qsizetype first = 0; first < rows.size();) {
      qsizetype end = first;
      while (end < rows.size() && rows[end].groupText == rows[first].groupText) ++end;
      auto* header = new QTreeWidgetItem;
      header->setText(LibraryGrid::NameColumn,
                      QStringLiteral("%1 (%2)").arg(rows[first].groupText).arg(end - first));
      Grid1GetCellColor(header);
      for (qsizetype i = first; i < end; ++i) header->addChild(lessonRow(rows[i]));
      groups.append(header);
      first = end;
    }
    Grid1->addTopLevelItems(groups);
    // Spanning is set only once the headers are in the tree, because Qt ignores it for an item
    // that is not yet in one.
    for (QTreeWidgetItem* header : groups) header->setFirstColumnSpanned(true);
    Grid1->expandAll();
    // The keyboard starts on the list, its first row highlighted.
    Grid1->setCurrentItem(Grid1->topLevelItem(0));
  }
  Grid1->viewport()->update();
}

void TListLessonsF::Grid1GetCellColor(QTreeWidgetItem* row) const {
  QFont font = Grid1->font();
  font.setBold(true);
  font.setPointSize(9);
  for (int column = 0; column < Grid1->columnCount(); ++column) {
    row->setFont(column, font);
    row->setForeground(column, Qt::white);
    row->setBackground(column, HeaderBlue);
  }
  // Each column of a header row is bold white on HeaderBlue, and the row gets its own height.
  row->setSizeHint(LibraryGrid::NameColumn, QSize(0, LibraryGrid::HeaderRowHeight));
}

void TListLessonsF::Grid1ClickCell(QTreeWidgetItem* row, int /*column*/) {
  if (!row) return;
  // A header row has no separate button: its mark is painted on the row, so a click anywhere
  // on it arrives here, and switches it exactly once.
  if (!row->parent()) {
    row->setExpanded(!row->isExpanded());
    return;
  }
  // The number column's text becomes SelectedLesson; atoi gives 0 for text that is not a number.
  SelectedLesson = static_cast<int16_t>(std::atoi(ToAnsi(row->text(LibraryGrid::NumberColumn))));
  done(platform::ModalOk);
}

void TListLessonsF::AdvToolButton1Click() { Grid1->expandAll(); }

void TListLessonsF::AdvToolButton2Click() { Grid1->collapseAll(); }

void TListLessonsF::AdvToolButton11Click() { done(platform::ModalCancel); }

void TListLessonsF::CheckAllButtonClick() {
  int checked;
  QList<CheckedLesson> lessons;
  {
    // The checker keeps problem reports off while it lives: it is gone before anything is mended.
    LessonChecker checker;
    const bool finished = RunStepsShowingProgress(
        this,
        {QStringLiteral("CheckProgress"), QStringLiteral("Check all lessons"),
         QStringLiteral("Checking the files of every lesson…"), CheckBeforeShowingMs, true},
        checker.Total(), [&checker] { return checker.Step(); }, [&checker] { return checker.Done(); });
    // When stopped, no report is shown and nothing is reread.
    if (!finished) return;
    checked = checker.LessonsChecked();
    lessons = checker.Lessons();
  }
  CheckReport report(checked, lessons, this);
  // The library is reread only when the report closes with OK.
  if (report.exec() == platform::ModalOk) FillLibraryGrid();
}

void TListLessonsF::UnpackLibraryButtonClick() {
  const QString path = AskForPackedLesson(this);
  // An empty path means no file was chosen.
  if (path.isEmpty()) return;
  const TakenLesson taken = TakeInLessonFile(this, path, QStringLiteral("open it"));
  if (taken.how == TakenLesson::NotTaken) return;
  FillLibraryGrid();
  // The taken-in lesson is found by its number and highlighted before any message. It is then
  // chosen, so it opens once the window closes.
  const auto rows = Grid1->findItems(QString::number(taken.number), Qt::MatchExactly | Qt::MatchRecursive,
                                     LibraryGrid::NumberColumn);
  if (!rows.isEmpty()) {
    Grid1->setCurrentItem(rows.first());
    Grid1->scrollToItem(rows.first());
  }
  // Only an unpacked lesson gets the message; a lesson taken in any other way goes straight to
  // being opened.
  if (taken.how == TakenLesson::Unpacked)
    ShowLessonUnpacked(this, taken.unpacked, QStringLiteral("Orvane will now open it."));
  SelectedLesson = static_cast<int16_t>(taken.number);
  done(platform::ModalOk);
}

QTreeWidgetItem* TListLessonsF::highlightedLesson() const {
  QTreeWidgetItem* row = Grid1->currentItem();
  // Header rows have no parent and never count as a lesson.
  return row && row->parent() ? row : nullptr;
}

void TListLessonsF::showLessonMenu(const QPoint& at) {
  QTreeWidgetItem* row = Grid1->itemAt(at);
  if (!row || !row->parent()) return;
  // The row is highlighted first. This enables VersionsButton through currentItemChanged, and the
  // menu action reads the highlighted row.
  Grid1->setCurrentItem(row);
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("LessonMenu"));
  connect(menu.addAction(VersionsButton->text()), &QAction::triggered, this,
          &TListLessonsF::VersionsButtonClick);
  menu.exec(Grid1->viewport()->mapToGlobal(at));
}

void TListLessonsF::VersionsButtonClick() {
  const QTreeWidgetItem* row = highlightedLesson();
  if (!row) return;
  // The number is copied before FillLibraryGrid clears the grid, which deletes this row.
  const QString number = row->text(LibraryGrid::NumberColumn);
  LessonVersionsDialog versions(number.toInt(), row->text(LibraryGrid::NameColumn), this);
  versions.exec();
  // When nothing changed, the grid and its highlight stay as they were.
  if (!versions.LessonsChanged()) return;
  FillLibraryGrid();
  const auto rows =
      Grid1->findItems(number, Qt::MatchExactly | Qt::MatchRecursive, LibraryGrid::NumberColumn);
  if (!rows.isEmpty()) {
    Grid1->setCurrentItem(rows.first());
    Grid1->scrollToItem(rows.first());
  }
}

// Escape counts as "Close".
void TListLessonsF::reject() { done(platform::ModalCancel); }
