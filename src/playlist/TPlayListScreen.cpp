#include "TPlayListScreen.h"

#include "Colours.h"
#include "ElidedName.h"
#include "LessonOverview.h"
#include "LessonSaving.h"
#include "LessonText.h"
#include "MessageBox.h"
#include "Places.h"
#include "PreviewProcess.h"
#include "Rwfilesdef.h"
#include "TListLessonsF.h"
#include "platform.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <cstring>
#include <utility>

namespace {
bool isLessonNumber(int32_t number) { return number >= 1 && number <= MaxLessons; }

bool lessonExists(int32_t number) { return isLessonNumber(number) && ReadLesson(uint16_t(number), false); }

bool readCurrentLesson() {
  return isLessonNumber(CurrentLessonNumber) && ReadLesson(uint16_t(CurrentLessonNumber), true);
}

// Counts the lesson files, stopping at the second: the screens only need to know none, one or
// more, and which comes first. One listing of the folder names the slots worth trying; only those
// are opened. The caller turns problem reports off around it.
void TakeLessonCensus() {
  FoundLessonCount = 0;
  for (int n : LessonSlots::List().Candidates()) {
    if (FoundLessonCount == 2) break;
    if (ReadLesson(uint16_t(n), false)) FoundLessons[FoundLessonCount++] = n;
  }
}

// Where Verify looks for a missing file: the shown name in Orvane's SampleFiles folder.
// Only a plain file name is looked for there, and only a path that a lesson can store is used.
QString sampleFileFor(const QString& title) {
  if (title.isEmpty() || title.contains(QLatin1Char('/')) || title.contains(QLatin1Char('\\')))
    return QString();
  const QString candidate = DataFolder() + QStringLiteral("SampleFiles") + QDir::separator() + title;
  if (!FitsAnsi(candidate) || candidate.size() >= int(sizeof(PlayEntry::Path))) return QString();
  return CheckFileExists(candidate, false) ? candidate : QString();
}

// Whole fields at a time: std::swap on arrays exchanges them byte by byte.
template <std::size_t N>
void exchangeField(char (&a)[N], char (&b)[N]) {
  char held[N];
  std::memcpy(held, a, N);
  std::memcpy(a, b, N);
  std::memcpy(b, held, N);
}

void exchangeEntries(int a, int b) {
  exchangeField(CurrentLesson.entries[a].Title, CurrentLesson.entries[b].Title);
  exchangeField(CurrentLesson.entries[a].Path, CurrentLesson.entries[b].Path);
}
}  // namespace

TPlayListScreen::TPlayListScreen(QWidget* parent, const PlayListSetting& setting)
    : QDialog(parent), Preview(this, setting.preview), setting_(setting) {
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                 Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

  Grid1 = new PlayListGrid(setting.grid, this);
  connect(Grid1, &PlayListGrid::rowEntered, this, [this](int tableRow) {
    bool canSelect = true;
    Grid1SelectCell(Grid1->currentColumn(), tableRow + 1, canSelect);
  });

  HTMLName = new ClickLabel(this);
  HTMLName->setObjectName(QStringLiteral("HTMLName"));
  HTMLName->setTextFormat(Qt::RichText);
  HTMLName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  HTMLName->setWordWrap(false);
  Label15 = new QLabel(QStringLiteral("Play-List: File-names loaded for this Lesson:"), this);
  Label15->setObjectName(QStringLiteral("Label15"));
  LabelTot = new QLabel(this);
  LabelTot->setObjectName(QStringLiteral("LabelTot"));

  AdvToolButton6 = MakeCommandButton(this, "AdvToolButton6", QStringLiteral("Up"),
                                     QStringLiteral("Move item higher in list"));
  AdvToolButton7 = MakeCommandButton(this, "AdvToolButton7", QStringLiteral("Down"),
                                     QStringLiteral("Move item lower in list"));
  AdvToolButton5 =
      MakeCommandButton(this, "AdvToolButton5", QStringLiteral("Delete"), QStringLiteral("Delete this item"));
  AdvToolButton8 = MakeCommandButton(this, "AdvToolButton8", QStringLiteral("Verify"),
                                     QStringLiteral("Check that all the files still exist"));
  AdvToolButton13 = MakeCommandButton(this, "AdvToolButton13", QStringLiteral("Select"),
                                      QStringLiteral("Select a lesson from your library"));
  AdvToolButton1 = MakeCommandButton(this, "AdvToolButton1", setting.renameCaption, setting.renameHint);
  AdvToolButton9 =
      MakeCommandButton(this, "AdvToolButton9", setting.closeCaption, QStringLiteral("Close this screen"));
  HelpButton =
      MakeCommandButton(this, setting.helpButtonName, QStringLiteral("Help"), QStringLiteral("Help"));

  connect(AdvToolButton6, &QPushButton::clicked, this, &TPlayListScreen::AdvToolButton6Click);
  connect(AdvToolButton7, &QPushButton::clicked, this, &TPlayListScreen::AdvToolButton7Click);
  connect(AdvToolButton5, &QPushButton::clicked, this, &TPlayListScreen::AdvToolButton5Click);
  connect(AdvToolButton8, &QPushButton::clicked, this, &TPlayListScreen::AdvToolButton8Click);
  connect(AdvToolButton13, &QPushButton::clicked, this, &TPlayListScreen::AdvToolButton13Click);
  connect(HTMLName, &ClickLabel::clicked, this, &TPlayListScreen::AdvToolButton13Click);
  connect(AdvToolButton1, &QPushButton::clicked, this, &TPlayListScreen::AdvToolButton1Click);
  connect(AdvToolButton9, &QPushButton::clicked, this, &TPlayListScreen::AdvToolButton9Click);
}

// While one is held, the lesson folder is counted once: a showing looks at it only once.
class TPlayListScreen::CensusHold {
 public:
  explicit CensusHold(TPlayListScreen& screen) : screen_(screen) { ++screen_.censusHolds_; }
  ~CensusHold() {
    if (--screen_.censusHolds_ == 0) screen_.censusTaken_ = false;
  }

 private:
  TPlayListScreen& screen_;
};

void TPlayListScreen::countLessons() {
  if (censusTaken_) return;
  TakeLessonCensus();
  censusTaken_ = censusHolds_ > 0;
}

void TPlayListScreen::FormShow() {
  const CensusHold once(*this);
  RefreshLessonBanner();
  ShowCurrentLesson();
}

void TPlayListScreen::FillPlayListGrid() { FillPlayListRows(0, MaxPlayEntries - 1); }

void TPlayListScreen::FillPlayListRows(int first, int last) {
  const int count = int(std::min<uint32_t>(CurrentLesson.EntryCount, MaxPlayEntries));
  // Rows are written before surplus rows drop away, so that a highlight the grid moves up onto
  // the new last row already shows that row's entry.
  if (count > Grid1->rowCount()) Grid1->setRowCount(count);
  auto fill = [this](int i) {
    const PlayEntry& entry = CurrentLesson.entries[i];
    const QString title = FieldText(entry.Title), path = FieldText(entry.Path);
    Grid1->SetCell(i, PlayListGrid::Number, QString::number(i + 1));
    Grid1->SetCell(i, PlayListGrid::PathColumn, path);
    Grid1->SetCell(i, PlayListGrid::Name, title);
    // An address that an older lesson holds as typed is a web page too, whatever its shown name.
    Grid1->SetCell(i, PlayListGrid::Type,
                   PlaysAsWebAddress(path) ? QStringLiteral("Web") : PlayEntryTypeName(title));
  };
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  for (int i = first; i <= last; ++i) fill(i);
  // Rows that Verify marked or relocated show their entries again, as after a full refill.
  for (int i : staleRows_)
    if ((i < first || i > last) && i < count) fill(i);
  staleRows_.clear();
  Grid1->setRowCount(count);
  LabelTot->setText(QStringLiteral("(%1)").arg(count));
}

void TPlayListScreen::setBanner(const QString& text, const QColor& colour) {
  // A name too long for the banner is shortened in the middle and shown whole as its hint.
  const QString shown = ElideName(text, HTMLName->fontMetrics(), HTMLName->contentsRect().width());
  HTMLName->setToolTip(shown == text ? QString() : text);
  // Blanks in a name are shown as typed, not folded into one.
  HTMLName->setText(QStringLiteral("<span style=\"color:%1; white-space:pre\">%2</span>")
                        .arg(colour.name(), shown.toHtmlEscaped()));
}

void TPlayListScreen::RefreshLessonBanner() {
  ReportProblems = 0;
  const bool read = readCurrentLesson();
  HTMLName->clear();
  if (read)
    setBanner(FieldText(CurrentLesson.header.Name), LessonColourOf(CurrentLesson.header.ColourIndex));
  else
    setBanner(QStringLiteral("-"), LessonColourOf(0));
  countLessons();
  const int32_t shown = CurrentLessonNumber;
  if (!lessonExists(CurrentLessonNumber) && FoundLessonCount > 0) CurrentLessonNumber = FoundLessons[0];
  // Counting reads no lesson into memory: only another lesson needs reading.
  if (CurrentLessonNumber != shown) readCurrentLesson();
  ReportProblems = 1;
}

void TPlayListScreen::ShowCurrentLesson() {
  const CensusHold once(*this);
  HTMLName->clear();
  ReportProblems = 0;
  countLessons();
  ReportProblems = 1;
  if (FoundLessonCount == 0) {
    CurrentLessonNumber = 0;
    HTMLName->setText(QStringLiteral(" "));
  } else {
    if (FoundLessonCount == 1) CurrentLessonNumber = FoundLessons[0];
    RefreshLessonBanner();
  }
  Grid1->setVisible(CurrentLessonNumber != 0);
  Preview.Clear();
  SelectedRow = -1;
  // The new lesson starts with nothing highlighted: no row of the last one is carried over.
  Grid1->SetCurrentRowQuietly(-1);
  VerifyPlayList(false);
  FillPlayListGrid();
  lessonShown();
}

void TPlayListScreen::Grid1SelectCell(int, int ARow, bool& CanSelect) {
  SelectedRow = ARow;
  CanSelect = true;
  rowChosen(ARow);
}

void TPlayListScreen::SelectPlayListRow(int row) {
  // The grid repaints the rows whose highlight changed, and no others.
  Grid1->SetCurrentRowQuietly(row - 1);
  SelectedRow = row;
  rowChosen(row);
  // A command pressed from the keyboard keeps the focus, so that it can be pressed again.
  if (Grid1->isVisibleTo(this) && !qobject_cast<QPushButton*>(focusWidget())) Grid1->setFocus();
}

void TPlayListScreen::VerifyPlayList(bool report) {
  if (CurrentLesson.EntryCount == 0) {
    if (report)
      ShowMessageBox(
          MessageOwner(),
          QStringLiteral("Your lesson is currently empty - click 'Browse' on the Setup screen, to find and "
                         "add a file."),
          QStringLiteral("Verification not needed"), platform::ButtonsOk, platform::KindPlain,
          platform::ModalOk);
    return;
  }
  bool allFound = true;
  for (uint32_t i = 0; i < CurrentLesson.EntryCount; ++i) {
    PlayEntry& entry = CurrentLesson.entries[i];
    const QString path = FieldText(entry.Path);
    if (PlaysAsWebAddress(path) || CheckFileExists(path, false)) continue;
    const QString sample = sampleFileFor(FieldText(entry.Title));
    if (!sample.isEmpty()) {
      SetField(entry.Path, sample);
    } else {
      Grid1->SetCell(int(i), PlayListGrid::Number, QStringLiteral("*"));
      allFound = false;
    }
    staleRows_.push_back(int(i));
  }
  if (!report) return;
  PlayAlert();
  if (allFound)
    ShowMessageBox(
        MessageOwner(),
        QStringLiteral("Your lesson has been successfully verified.  All files in this lesson exist."),
        QStringLiteral("Verification Successful"), platform::ButtonsOk, platform::KindPlain,
        platform::ModalOk);
  else
    ShowMessageBox(
        MessageOwner(),
        QStringLiteral("WARNING !  Some files cannot be found.\nThese files are marked by an asterisk (*) "
                       "in the 'No.' column."),
        QStringLiteral("Verification Failed"), platform::ButtonsOk, platform::KindError, platform::ModalOk);
}

void TPlayListScreen::AdvToolButton6Click() {
  const int selected = SelectedRow, count = int(CurrentLesson.EntryCount);
  if (count == 0 || selected < 2 || selected > count) return;
  exchangeEntries(selected - 1, selected - 2);
  FillPlayListRows(selected - 2, selected - 1);
  SelectPlayListRow(selected - 1);
}

void TPlayListScreen::AdvToolButton7Click() {
  const int selected = SelectedRow, count = int(CurrentLesson.EntryCount);
  if (count == 0 || selected < 1 || selected >= count) return;
  exchangeEntries(selected, selected - 1);
  FillPlayListRows(selected - 1, selected);
  SelectPlayListRow(selected + 1);
}

void TPlayListScreen::MoveEntry(int from, int to) {
  const int count = int(CurrentLesson.EntryCount);
  if (from < 1 || from > count || to < 1 || to > count || from == to) return;
  for (int row = from; row < to; ++row) exchangeEntries(row, row - 1);
  for (int row = from; row > to; --row) exchangeEntries(row - 1, row - 2);
  FillPlayListGrid();
  SelectPlayListRow(to);
}

void TPlayListScreen::AdvToolButton5Click() {
  const int selected = SelectedRow, count = int(CurrentLesson.EntryCount);
  if (count == 0 || selected < 1 || selected > count) return;
  const QString title = FieldText(CurrentLesson.entries[selected - 1].Title);
  if (ShowMessageBox(MessageOwner(),
                     QStringLiteral("Are you sure you wish to remove '") + title +
                         QStringLiteral("' from your Lesson ?"),
                     QStringLiteral("Delete Item ?"), platform::ButtonsYesNo, platform::KindWarning,
                     platform::ModalOk) == platform::ModalNo)
    return;
  for (int i = selected - 1; i <= count - 2; ++i) {
    CopyField(CurrentLesson.entries[i].Title, CurrentLesson.entries[i + 1].Title);
    CopyField(CurrentLesson.entries[i].Path, CurrentLesson.entries[i + 1].Path);
  }
  --CurrentLesson.EntryCount;
  // The rows above the deleted entry stay as they are.
  RefillKeepingHighlight(selected - 1);
}

void TPlayListScreen::RefillKeepingHighlight(int firstChangedRow) {
  // When the highlighted row is past the new last one, the grid moves the highlight up and
  // reports it; otherwise the highlight stays and the entry now in its row is the one highlighted.
  const int highlighted = Grid1->currentRow();
  FillPlayListRows(firstChangedRow, MaxPlayEntries - 1);
  if (Grid1->currentRow() == highlighted || Grid1->currentRow() < 0) highlightedEntryReplaced();
}

void TPlayListScreen::AdvToolButton8Click() { VerifyPlayList(true); }

bool TPlayListScreen::saveLesson() { return SaveCurrentLesson(MessageOwner()); }

void TPlayListScreen::AdvToolButton13Click() {
  // Another lesson is shown only once this one is safe.
  if (setting_.writesBeforeSwitching && !saveLesson()) return;
  int chosen, lesson;
  {
    TListLessonsF library(this);
    chosen = library.exec();
    lesson = library.SelectedLesson;
  }
  if (chosen == platform::ModalOk) {
    CurrentLessonNumber = lesson;
    ShowCurrentLesson();
    PlayAlert();
  }
  // The library's scan leaves some other lesson in memory: the current one is read again, and
  // shown as read, so that the list on screen is what Close will save.
  // (A chosen lesson was shown just now, from its file.)
  if (readCurrentLesson() && chosen != 1) ShowReadLesson();
}

void TPlayListScreen::AdvToolButton1Click() {
  if (!isLessonNumber(CurrentLessonNumber)) {
    ShowMessageBox(
        MessageOwner(),
        QStringLiteral("There is no lesson to rename yet.\n\nClick 'New lesson' on the Setup screen "
                       "to create one."),
        QStringLiteral("No lesson to rename"), platform::ButtonsOk, platform::KindInformation,
        platform::ModalOk);
    return;
  }
  if (setting_.writesBeforeSwitching && !saveLesson()) return;
  // Only the lesson the teacher sees is renamed, never one another computer put in its place.
  if (const QString changed = ChangedElsewhereText(CurrentLessonNumber); !changed.isEmpty()) {
    ShowMessageBox(
        MessageOwner(),
        changed + QStringLiteral("\n\nNothing has been renamed. Click 'Select' to open the lesson as "
                                 "it is now."),
        QStringLiteral("Lesson not renamed"), platform::ButtonsOk, platform::KindWarning, platform::ModalOk);
    return;
  }
  DialogText4 = FieldText(CurrentLesson.header.Name);
  DialogText3 = FieldText(CurrentLesson.header.Category);
  DialogColour = CurrentLesson.header.ColourIndex;
  const bool confirmed = AskLessonOverview(1);
  // The dialog has read the lesson again from its file, whatever the answer: the list shows it.
  if (confirmed) {
    // A lesson that could not be saved keeps its new name in memory, and on the banner.
    if (saveLesson())
      RefreshLessonBanner();
    else
      setBanner(FieldText(CurrentLesson.header.Name), LessonColourOf(CurrentLesson.header.ColourIndex));
  }
  ShowReadLesson();
}

bool TPlayListScreen::gridShowsLesson() const {
  if (shownEntries() != int(CurrentLesson.EntryCount)) return false;
  for (int i = 0; i < shownEntries(); ++i) {
    const PlayEntry& entry = CurrentLesson.entries[i];
    if (Grid1->CellText(i, PlayListGrid::Name) != FieldText(entry.Title) ||
        Grid1->CellText(i, PlayListGrid::PathColumn) != FieldText(entry.Path))
      return false;
  }
  return true;
}

void TPlayListScreen::ShowReadLesson() {
  if (!gridShowsLesson()) RefillKeepingHighlight();
}

void TPlayListScreen::AdvToolButton9Click() {
  // A lesson that could not be saved stays on the screen, with every change.
  if (saveLesson()) done(platform::ModalOk);
}

void TPlayListScreen::ShowScreenHelp() { platform::showHelp(setting_.helpContext); }

void TPlayListScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  PreviewProcess::shared().warmUp();
  FormShow();
}

void TPlayListScreen::closeEvent(QCloseEvent* event) {
  if (!mayClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void TPlayListScreen::keyPressEvent(QKeyEvent* event) {
  // Escape does not close the screen: a teacher dismissing a slide show must not lose the lesson.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TPlayListScreen::reject() { done(platform::ModalCancel); }
