/*
 * Shows the library dialog. Each time the program shows it, the lesson folder is read with a
 * LibraryScanner: first for up to ReadBeforeShowingMs, then, if more is left, in timed slices
 * while a progress bar stands in for the check and unpack buttons. The rows are sorted and grouped
 * under header rows in the LibraryGrid. A click or Enter on a header opens or closes it; on a
 * lesson, it stores the lesson's number and closes with ModalOk. Check all, Unpack and Earlier
 * versions run their own dialogs and rebuild the list through fillLibrary.
 */
#include "LibraryWindow.h"
#include "ControlNames.h"

#include "CheckReport.h"
#include "Colours.h"
#include "DialogLook.h"
#include "Keyboard.h"
#include "LessonTakeIn.h"
#include "LessonUnpacking.h"
#include "LessonVersionsDialog.h"
#include "LibraryGrid.h"
#include "LibraryReading.h"
#include "SharedState.h"
#include "StepsWithProgress.h"
#include "WindowFit.h"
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

namespace {
const QColor HeaderBlue(0x5C, 0x92, 0xDA);
// A check of every lesson shows its progress when it takes longer than this.
constexpr int CheckBeforeShowingMs = 500;

// Reads until the scan is done or `milliseconds` have passed; true when done.
bool readFor(LibraryScanner& scanner, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds)
    if (!scanner.step()) return true;
  return false;
}

// The number and category go into hidden columns: choosing a row and finding a lesson after a
// rebuild read the number back from there.
QTreeWidgetItem* lessonRow(const LibraryRow& row) {
  auto* item = new QTreeWidgetItem;
  item->setText(LibraryGrid::NameColumn, row.name);
  item->setText(LibraryGrid::NumberColumn, QString::number(row.number));
  item->setText(LibraryGrid::CategoryColumn, row.category);
  item->setForeground(LibraryGrid::NameColumn, LessonColourOf(row.colourIndex));
  item->setSizeHint(LibraryGrid::NameColumn, QSize(0, LibraryGrid::LessonRowHeight));
  return item;
}
}  // namespace

LibraryWindow::LibraryWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QLatin1String(control::library::Window));
  setWindowTitle(tr("Library of Lessons: Select a Lesson"));
  // No border icons: the window is left by a lesson or by "Close".
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint);
  SetBackground(this, Qt::white);

  instruction_ = new QLabel(tr("Click on the lesson you wish to select ..."), this);
  instruction_->setObjectName(QLatin1String(control::library::Instruction));
  QFont bold = instruction_->font();
  bold.setBold(true);
  instruction_->setFont(bold);

  lessonGrid_ = new LibraryGrid(this);
  lessonGrid_->setObjectName(QLatin1String(control::library::Grid));
  lessonGrid_->setFont(QFont(QStringLiteral("Verdana"), 8));
  QPalette gridPalette = lessonGrid_->palette();
  gridPalette.setColor(QPalette::Text, LessonColourOf(0));
  lessonGrid_->setPalette(gridPalette);

  openAllButton_ = new QPushButton(tr("Open all"), this);
  openAllButton_->setObjectName(QLatin1String(control::library::OpenAll));
  closeAllButton_ = new QPushButton(tr("Close all"), this);
  closeAllButton_->setObjectName(QLatin1String(control::library::CloseAll));
  checkAllButton_ = new QPushButton(tr("Check all lessons"), this);
  checkAllButton_->setObjectName(QLatin1String(control::library::CheckAll));
  checkAllButton_->setToolTip(
      tr("Look for files that are no longer where their lessons expect them, and where they went"));
  unpackButton_ = new QPushButton(tr("Unpack a lesson…"), this);
  unpackButton_->setObjectName(QLatin1String(control::library::Unpack));
  unpackButton_->setToolTip(tr("Bring in a lesson packed on another computer, with its files"));
  versionsButton_ = new QPushButton(tr("Earlier versions..."), this);
  versionsButton_->setObjectName(QLatin1String(control::library::Versions));
  versionsButton_->setToolTip(
      tr("See the highlighted lesson as it was before its last saves, and restore one of them.\n"
         "Highlight a lesson with the arrow keys, or right-click it."));
  versionsButton_->setEnabled(false);
  for (QPushButton* small :
       {openAllButton_, closeAllButton_, checkAllButton_, unpackButton_, versionsButton_}) {
    QFont font = small->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    small->setFont(font);
    small->setAutoDefault(false);
    PressOnEnter(small);
  }

  note_ = new QLabel(tr("Note: lessons are stored under their categories.\n"
                        "You can open or close a category by clicking on it."),
                     this);
  note_->setObjectName(QLatin1String(control::library::Note));
  SetTextColour(note_, QColor(0x40, 0x40, 0x40));

  closeButton_ = new QPushButton(tr("Close"), this);
  closeButton_->setObjectName(QLatin1String(control::library::Close));
  closeButton_->setAutoDefault(false);
  PressOnEnter(closeButton_);
  closeButton_->setMinimumWidth(90);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QLatin1String(control::library::Progress));
  progress_->setFormat(tr("Reading lessons: %v of %m"));
  progress_->setMaximumHeight(openAllButton_->sizeHint().height());
  // Wide enough for "1000 of 1000", 1000 being the highest lesson number, plus 24 pixels, so the
  // bar keeps its width as the counts grow.
  progress_->setMinimumWidth(
      progress_->fontMetrics().horizontalAdvance(progress_->format()
                                                     .replace(QLatin1String("%v"), QLatin1String("1000"))
                                                     .replace(QLatin1String("%m"), QLatin1String("1000"))) +
      24);
  progress_->hide();

  auto* smallButtons = new QHBoxLayout;
  smallButtons->addWidget(openAllButton_);
  smallButtons->addWidget(closeAllButton_);
  smallButtons->addWidget(progress_, 1);
  smallButtons->addStretch(1);
  smallButtons->addWidget(checkAllButton_);
  smallButtons->addWidget(unpackButton_);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(note_, 1);
  bottom->addWidget(closeButton_, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(instruction_);
  layout->addWidget(lessonGrid_, 1);
  layout->addLayout(smallButtons);
  layout->addLayout(bottom);
  // A row of its own below the others, so that none of them moves: the window grows by it.
  auto* lessonButtons = new QHBoxLayout;
  lessonButtons->addWidget(versionsButton_);
  lessonButtons->addStretch(1);
  layout->addLayout(lessonButtons);

  // itemClicked passes the column clicked; Enter passes 0, and chooseLessonRow ignores the column
  // either way.
  connect(lessonGrid_, &QTreeWidget::itemClicked, this, &LibraryWindow::chooseLessonRow);
  connect(lessonGrid_, &LibraryGrid::rowEntered, this,
          [this](QTreeWidgetItem* row) { chooseLessonRow(row, 0); });
  // A right-click highlights a lesson without choosing it, and offers what the buttons do for it.
  lessonGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(lessonGrid_, &QWidget::customContextMenuRequested, this, &LibraryWindow::showLessonMenu);
  // Earlier versions is enabled only while the current item is a lesson row, not a header.
  connect(lessonGrid_, &QTreeWidget::currentItemChanged, this,
          [this] { versionsButton_->setEnabled(highlightedLesson() != nullptr); });
  SetTabOrder({lessonGrid_, openAllButton_, closeAllButton_, checkAllButton_, unpackButton_, closeButton_,
               versionsButton_});
  connect(openAllButton_, &QPushButton::clicked, this, &LibraryWindow::openAll);
  connect(closeAllButton_, &QPushButton::clicked, this, &LibraryWindow::closeAll);
  connect(closeButton_, &QPushButton::clicked, this, &LibraryWindow::closeLibrary);
  connect(checkAllButton_, &QPushButton::clicked, this, &LibraryWindow::checkAllLessons);
  connect(unpackButton_, &QPushButton::clicked, this, &LibraryWindow::unpackLesson);
  connect(versionsButton_, &QPushButton::clicked, this, &LibraryWindow::showVersions);

  // The height asked for includes the spacing and button height of the extra versions row, so that
  // row does not take space from the list.
  FitOnScreen(this, QStringLiteral("Library"),
              QSize(460, 560 + layout->spacing() + versionsButton_->sizeHint().height()));
}

void LibraryWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window; only a show made by the program reads the folder again.
  if (!event->spontaneous()) prepareToShow();
}

LibraryWindow::~LibraryWindow() = default;

void LibraryWindow::prepareToShow() {
  // Cleared so that a choice from an earlier showing is not reported again.
  selectedLesson_ = 0;
  lessonGrid_->setFocus();
  lessonGrid_->clear();
  // Held as a member so continueScan can keep reading after this method has returned.
  scanner_ = std::make_unique<LibraryScanner>();
  // A folder read within the budget is shown at once, with no progress bar.
  if (readFor(*scanner_, ReadBeforeShowingMs)) {
    showRows(scanner_->finish());
    scanner_.reset();
    return;
  }
  progress_->setRange(0, scanner_->total());
  progress_->setValue(scanner_->done());
  showProgress(true);
  // The next slice runs from the event loop, so the show can complete first.
  QTimer::singleShot(0, this, &LibraryWindow::continueScan);
}

void LibraryWindow::continueScan() {
  // done() resets scanner_, so a timer still pending after the window closed finds nothing and
  // stops.
  if (!scanner_) return;
  // Each slice reads for ProgressSliceMs, then updates the bar and schedules the next one.
  if (!readFor(*scanner_, ProgressSliceMs)) {
    progress_->setValue(scanner_->done());
    // A zero-time timer would come before the paint: the next slice waits for it.
    QTimer::singleShot(1, this, &LibraryWindow::continueScan);
    return;
  }
  showProgress(false);
  showRows(scanner_->finish());
  scanner_.reset();
}

// While the folder is read, its progress takes the place of the buttons that need the whole list.
void LibraryWindow::showProgress(bool reading) {
  checkAllButton_->setVisible(!reading);
  unpackButton_->setVisible(!reading);
  progress_->setVisible(reading);
}

// Every way out, including Close, Escape, a chosen lesson and an unpacked one, passes through
// here.
void LibraryWindow::done(int result) {
  // A window closed while it still reads stops reading.
  scanner_.reset();
  showProgress(false);
  QDialog::done(result);
}

void LibraryWindow::fillLibrary() {
  lessonGrid_->clear();
  showRows(ReadLibraryShowingProgress(this));
}

// With no rows the grid stays empty, with no current item, so Earlier versions stays disabled.
void LibraryWindow::showRows(QList<LibraryRow> rows) {
  if (!rows.isEmpty()) {
    SortLibraryRows(rows);
    // One header row in front of each run of rows with the same group text.
    QList<QTreeWidgetItem*> groups;
    // Each pass takes one run of equal group texts: sorted texts " A", " A", " B" give headers " A
    // (2)" and " B (1)".
    for (qsizetype first = 0; first < rows.size();) {
      qsizetype end = first;
      while (end < rows.size() && rows[end].groupText == rows[first].groupText) ++end;
      auto* header = new QTreeWidgetItem;
      header->setText(LibraryGrid::NameColumn,
                      QStringLiteral("%1 (%2)").arg(rows[first].groupText).arg(end - first));
      styleHeaderRow(header);
      for (qsizetype i = first; i < end; ++i) header->addChild(lessonRow(rows[i]));
      groups.append(header);
      first = end;
    }
    lessonGrid_->addTopLevelItems(groups);
    // Spanning is set after the headers are added, because an item that is not in a tree has no
    // view to span in.
    for (QTreeWidgetItem* header : groups) header->setFirstColumnSpanned(true);
    lessonGrid_->expandAll();
    // The keyboard starts on the list, its first row highlighted.
    lessonGrid_->setCurrentItem(lessonGrid_->topLevelItem(0));
  }
  lessonGrid_->viewport()->update();
}

void LibraryWindow::styleHeaderRow(QTreeWidgetItem* row) const {
  QFont font = lessonGrid_->font();
  font.setBold(true);
  font.setPointSize(9);
  for (int column = 0; column < lessonGrid_->columnCount(); ++column) {
    row->setFont(column, font);
    row->setForeground(column, Qt::white);
    row->setBackground(column, HeaderBlue);
  }
  // Only the height counts; the header rows are 20 pixels tall against 17 for lessons.
  row->setSizeHint(LibraryGrid::NameColumn, QSize(0, LibraryGrid::HeaderRowHeight));
}

void LibraryWindow::chooseLessonRow(QTreeWidgetItem* row, int /*column*/) {
  if (!row) return;
  // A header row has no separate button: its mark is painted on the row, so a click anywhere
  // on it arrives here, and switches it exactly once.
  if (!row->parent()) {
    row->setExpanded(!row->isExpanded());
    return;
  }
  // The lesson number is read back from the hidden number column.
  selectedLesson_ = row->text(LibraryGrid::NumberColumn).toInt();
  done(platform::ModalOk);
}

void LibraryWindow::openAll() { lessonGrid_->expandAll(); }

void LibraryWindow::closeAll() { lessonGrid_->collapseAll(); }

void LibraryWindow::closeLibrary() { done(platform::ModalCancel); }

void LibraryWindow::checkAllLessons() {
  int checked;
  QList<CheckedLesson> lessons;
  {
    // The checker keeps problem reports off while it lives: it is gone before anything is mended.
    LessonChecker checker;
    const bool finished = RunStepsShowingProgress(
        this,
        {QStringLiteral("CheckProgress"), tr("Check all lessons"), tr("Checking the files of every lesson…"),
         CheckBeforeShowingMs, true},
        checker.total(), [&checker] { return checker.step(); }, [&checker] { return checker.done(); });
    // A cancelled check shows no report.
    if (!finished) return;
    checked = checker.lessonsChecked();
    lessons = checker.lessons();
  }
  CheckReport report(checked, lessons, this);
  // The list is read again only when the report ends with ModalOk.
  if (report.exec() == platform::ModalOk) fillLibrary();
}

void LibraryWindow::unpackLesson() {
  const QString path = AskForPackedLesson(this);
  // An empty path means nothing was chosen.
  if (path.isEmpty()) return;
  const TakenLesson taken = TakeInLessonFile(this, path, tr("open it"));
  if (taken.how == TakenLesson::NotTaken) return;
  // The list is rebuilt and the new lesson found by its number and highlighted before the window
  // closes with it chosen.
  fillLibrary();
  const auto rows = lessonGrid_->findItems(QString::number(taken.number),
                                           Qt::MatchExactly | Qt::MatchRecursive, LibraryGrid::NumberColumn);
  if (!rows.isEmpty()) {
    lessonGrid_->setCurrentItem(rows.first());
    lessonGrid_->scrollToItem(rows.first());
  }
  // Only a lesson that was unpacked gets this message; one taken in some other way does not.
  if (taken.how == TakenLesson::Unpacked)
    ShowLessonUnpacked(this, taken.unpacked, tr("Orvane will now open it."));
  selectedLesson_ = taken.number;
  done(platform::ModalOk);
}

QTreeWidgetItem* LibraryWindow::highlightedLesson() const {
  QTreeWidgetItem* row = lessonGrid_->currentItem();
  // Header rows have no parent, so a highlighted category gives nullptr.
  return row && row->parent() ? row : nullptr;
}

void LibraryWindow::showLessonMenu(const QPoint& at) {
  QTreeWidgetItem* row = lessonGrid_->itemAt(at);
  // A right-click on a header or on empty space does nothing. On a lesson it makes the row
  // current, which also enables Earlier versions through currentItemChanged.
  if (!row || !row->parent()) return;
  lessonGrid_->setCurrentItem(row);
  QMenu menu(this);
  menu.setObjectName(QLatin1String(control::library::LessonMenu));
  // The menu's only entry uses the button's text and runs the same slot; exec blocks until the
  // menu closes.
  connect(menu.addAction(versionsButton_->text()), &QAction::triggered, this, &LibraryWindow::showVersions);
  menu.exec(lessonGrid_->viewport()->mapToGlobal(at));
}

void LibraryWindow::showVersions() {
  const QTreeWidgetItem* row = highlightedLesson();
  if (!row) return;
  // The number is kept as text because fillLibrary clears the grid and deletes `row`; the lesson
  // is found again by number afterwards.
  const QString number = row->text(LibraryGrid::NumberColumn);
  LessonVersionsDialog versions(number.toInt(), row->text(LibraryGrid::NameColumn), this);
  versions.exec();
  if (!versions.lessonsChanged()) return;
  fillLibrary();
  const auto rows =
      lessonGrid_->findItems(number, Qt::MatchExactly | Qt::MatchRecursive, LibraryGrid::NumberColumn);
  if (!rows.isEmpty()) {
    lessonGrid_->setCurrentItem(rows.first());
    lessonGrid_->scrollToItem(rows.first());
  }
}

// Escape counts as "Close".
void LibraryWindow::reject() { done(platform::ModalCancel); }
