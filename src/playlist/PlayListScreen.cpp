#include "PlayListScreen.h"
#include "ControlNames.h"

#include "Colours.h"
#include "ElidedName.h"
#include "LessonFields.h"
#include "LessonOverview.h"
#include "LessonSaving.h"
#include "LessonStore.h"
#include "LibraryWindow.h"
#include "MessageBox.h"
#include "Places.h"
#include "PreviewProcess.h"
#include "platform.h"

#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <utility>

namespace {
// How many lessons the folder holds, counted up to two: the screens only need to know none, one or
// more, and which comes first.
struct LessonCensus {
  int count = 0;
  LessonNumber first = 0;
};

// One listing of the folder names the slots worth trying; only those are opened, and only until
// the second lesson is found. The caller turns problem reports off around it.
LessonCensus takeLessonCensus() {
  LessonCensus census;
  for (int n : LessonSlots::list().candidates()) {
    if (census.count == 2) break;
    if (!HoldsLesson(n)) continue;
    if (census.count++ == 0) census.first = n;
  }
  return census;
}

// Where Verify looks for a missing file: the shown name in Orvane's SampleFiles folder.
// Only a plain file name is looked for there, and only a path that a lesson can store is used.
QString sampleFileFor(const QString& title) {
  if (title.isEmpty() || title.contains(QLatin1Char('/')) || title.contains(QLatin1Char('\\')))
    return QString();
  const QString candidate = DataFolder() + QStringLiteral("SampleFiles") + QDir::separator() + title;
  if (!FitsField(LessonField::Path, candidate)) return QString();
  return CheckFileExists(candidate, false) ? candidate : QString();
}
}  // namespace

PlayListScreen::PlayListScreen(QWidget* parent, const PlayListSetting& setting, WorkingLesson& work)
    : QDialog(parent), preview_(this, setting.preview), work_(work), setting_(setting) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);

  playList_ = new PlayListGrid(setting.grid, this);
  connect(playList_, &PlayListGrid::rowEntered, this, [this](int tableRow) { chooseRow(tableRow + 1); });

  lessonBanner_ = new ClickLabel(this);
  lessonBanner_->setObjectName(QLatin1String(control::playlist::Banner));
  lessonBanner_->setTextFormat(Qt::RichText);
  lessonBanner_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  lessonBanner_->setWordWrap(false);
  playListHeading_ = new QLabel(tr("Play-List: File-names loaded for this Lesson:"), this);
  playListHeading_->setObjectName(QLatin1String(control::playlist::Heading));
  entryTotal_ = new QLabel(this);
  entryTotal_->setObjectName(QLatin1String(control::playlist::Total));

  upButton_ = MakeCommandButton(this, control::playlist::Up, tr("Up"), tr("Move item higher in list"));
  downButton_ = MakeCommandButton(this, control::playlist::Down, tr("Down"), tr("Move item lower in list"));
  deleteEntryButton_ =
      MakeCommandButton(this, control::playlist::DeleteEntry, tr("Delete"), tr("Delete this item"));
  verifyButton_ = MakeCommandButton(this, control::playlist::Verify, tr("Verify"),
                                    tr("Check that all the files still exist"));
  selectLessonButton_ = MakeCommandButton(this, control::playlist::SelectLesson, tr("Select"),
                                          tr("Select a lesson from your library"));
  renameButton_ =
      MakeCommandButton(this, control::playlist::Rename, tr(setting.renameCaption), tr(setting.renameHint));
  closeButton_ =
      MakeCommandButton(this, control::playlist::Close, tr(setting.closeCaption), tr("Close this screen"));
  helpButton_ = MakeCommandButton(this, setting.helpButtonName, tr("Help"), tr("Help"));

  connect(upButton_, &QPushButton::clicked, this, &PlayListScreen::moveEntryUp);
  connect(downButton_, &QPushButton::clicked, this, &PlayListScreen::moveEntryDown);
  connect(deleteEntryButton_, &QPushButton::clicked, this, &PlayListScreen::deleteEntry);
  connect(verifyButton_, &QPushButton::clicked, this, &PlayListScreen::verifyEntries);
  connect(selectLessonButton_, &QPushButton::clicked, this, &PlayListScreen::chooseLesson);
  connect(lessonBanner_, &ClickLabel::clicked, this, &PlayListScreen::chooseLesson);
  // A window made wider or narrower shortens the lesson's name anew.
  connect(lessonBanner_, &ClickLabel::resized, this, [this] {
    if (!bannerName_.isNull()) setBanner(bannerName_, bannerColour_);
  });
  connect(renameButton_, &QPushButton::clicked, this, &PlayListScreen::renameLesson);
  connect(closeButton_, &QPushButton::clicked, this, &PlayListScreen::closeScreen);
}

// While one is held, the lesson folder is counted once: a showing looks at it only once.
class PlayListScreen::CensusHold {
 public:
  explicit CensusHold(PlayListScreen& screen) : screen_(screen) { ++screen_.censusHolds_; }
  ~CensusHold() {
    if (--screen_.censusHolds_ == 0) screen_.censusTaken_ = false;
  }

 private:
  PlayListScreen& screen_;
};

void PlayListScreen::countLessons() {
  if (censusTaken_) return;
  const LessonCensus census = takeLessonCensus();
  lessonsFound_ = census.count;
  firstLesson_ = census.first;
  censusTaken_ = censusHolds_ > 0;
}

bool PlayListScreen::readWorkingLesson() {
  std::optional<Lesson> read = ReadLesson(work_.number);
  if (read) work_.lesson = std::move(*read);
  return read.has_value();
}

void PlayListScreen::prepareToShow() { showCurrentLesson(); }

void PlayListScreen::fillPlayList() { fillPlayListRows(0, MaxPlayEntries - 1); }

void PlayListScreen::fillPlayListRows(int first, int last) {
  const int count = int(std::min<qsizetype>(lesson().entries.size(), MaxPlayEntries));
  // Rows are written before surplus rows drop away, so that a highlight the grid moves up onto
  // the new last row already shows that row's entry.
  if (count > playList_->rowCount()) playList_->setRowCount(count);
  auto fill = [this](int i) {
    const QString& title = lesson().entries[i].title;
    const QString& path = lesson().entries[i].path;
    playList_->setCell(i, PlayListGrid::Number, QString::number(i + 1));
    playList_->setCell(i, PlayListGrid::PathColumn, path);
    playList_->setCell(i, PlayListGrid::Name, title);
    // An address that an older lesson holds as typed is a web page too, whatever its shown name.
    playList_->setCell(i, PlayListGrid::Type, PlaysAsWebAddress(path) ? tr("Web") : PlayEntryTypeName(title));
  };
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  for (int i = first; i <= last; ++i) fill(i);
  // Rows that Verify marked or relocated show their entries again, as after a full refill.
  for (int i : staleRows_)
    if ((i < first || i > last) && i < count) fill(i);
  staleRows_.clear();
  playList_->setRowCount(count);
  entryTotal_->setText(QStringLiteral("(%1)").arg(count));
}

void PlayListScreen::setBanner(const QString& text, const QColor& colour) {
  bannerName_ = text;
  bannerColour_ = colour;
  // A name too long for the banner is shortened in the middle and shown whole as its hint.
  const QString shown = ElideName(text, lessonBanner_->fontMetrics(), lessonBanner_->contentsRect().width());
  lessonBanner_->setToolTip(shown == text ? QString() : text);
  // Blanks in a name are shown as typed, not folded into one.
  lessonBanner_->setText(QStringLiteral("<span style=\"color:%1; white-space:pre\">%2</span>")
                             .arg(colour.name(), shown.toHtmlEscaped()));
}

void PlayListScreen::refreshLessonBanner() {
  const ProblemReportsOff quiet;
  bool read = readWorkingLesson();
  countLessons();
  // A lesson read whole exists; only a failed read asks whether the file is there at all. A lesson
  // gone from its slot gives way to the first one found.
  if (!read && !HoldsLesson(work_.number) && lessonsFound_ > 0) {
    work_.number = firstLesson_;
    read = readWorkingLesson();
  }
  lessonBanner_->clear();
  if (read)
    setBanner(lesson().name, LessonColourOf(lesson().colour));
  else
    setBanner(QStringLiteral("-"), LessonColourOf(0));
}

void PlayListScreen::showCurrentLesson() {
  const CensusHold once(*this);
  lessonBanner_->clear();
  {
    const ProblemReportsOff quiet;
    countLessons();
  }
  if (lessonsFound_ == 0) {
    work_.number = 0;
    bannerName_ = QString();
    lessonBanner_->setText(QStringLiteral(" "));
  } else {
    if (lessonsFound_ == 1) work_.number = firstLesson_;
    refreshLessonBanner();
  }
  playList_->setVisible(work_.number != 0);
  preview_.clear();
  selectedRow_ = -1;
  // The new lesson starts with nothing highlighted: no row of the last one is carried over.
  playList_->setCurrentRowQuietly(-1);
  verifyPlayList(false);
  fillPlayList();
  lessonShown();
}

void PlayListScreen::chooseRow(int row) {
  selectedRow_ = row;
  rowChosen(row);
}

void PlayListScreen::selectRow(int row) {
  // The grid repaints the rows whose highlight changed, and no others.
  playList_->setCurrentRowQuietly(row - 1);
  selectedRow_ = row;
  rowChosen(row);
  // A command pressed from the keyboard keeps the focus, so that it can be pressed again.
  if (playList_->isVisibleTo(this) && !qobject_cast<QPushButton*>(focusWidget())) playList_->setFocus();
}

void PlayListScreen::verifyPlayList(bool report) {
  if (lesson().entries.isEmpty()) {
    if (report)
      Tell(MessageOwner(), tr("Verification not needed"),
           tr("Your lesson is currently empty - click 'Browse' on the Setup screen, to find and "
              "add a file."));
    return;
  }
  bool allFound = true;
  for (qsizetype i = 0; i < lesson().entries.size(); ++i) {
    LessonEntry& entry = lesson().entries[i];
    if (PlaysAsWebAddress(entry.path) || CheckFileExists(entry.path, false)) continue;
    const QString sample = sampleFileFor(entry.title);
    if (!sample.isEmpty()) {
      entry.path = sample;
    } else {
      playList_->setCell(int(i), PlayListGrid::Number, QStringLiteral("*"));
      allFound = false;
    }
    staleRows_.push_back(int(i));
  }
  if (!report) return;
  PlayAlert();
  if (allFound)
    Tell(MessageOwner(), tr("Verification Successful"),
         tr("Your lesson has been successfully verified.  All files in this lesson exist."));
  else
    ShowError(MessageOwner(), tr("Verification Failed"),
              tr("WARNING !  Some files cannot be found.\nThese files are marked by an asterisk (*) "
                 "in the 'No.' column."));
}

void PlayListScreen::moveEntryUp() {
  const int selected = selectedRow_, count = int(lesson().entries.size());
  if (count == 0 || selected < 2 || selected > count) return;
  lesson().entries.swapItemsAt(selected - 1, selected - 2);
  fillPlayListRows(selected - 2, selected - 1);
  selectRow(selected - 1);
}

void PlayListScreen::moveEntryDown() {
  const int selected = selectedRow_, count = int(lesson().entries.size());
  if (count == 0 || selected < 1 || selected >= count) return;
  lesson().entries.swapItemsAt(selected, selected - 1);
  fillPlayListRows(selected - 1, selected);
  selectRow(selected + 1);
}

void PlayListScreen::moveEntry(int from, int to) {
  const int count = int(lesson().entries.size());
  if (from < 1 || from > count || to < 1 || to > count || from == to) return;
  lesson().entries.move(from - 1, to - 1);
  fillPlayList();
  selectRow(to);
}

void PlayListScreen::deleteEntry() {
  const int selected = selectedRow_, count = int(lesson().entries.size());
  if (count == 0 || selected < 1 || selected > count) return;
  const QString title = lesson().entries[selected - 1].title;
  if (ShowMessage(MessageOwner(), platform::MessageKind::Warning, platform::Buttons::YesNo,
                  tr("Delete Item ?"),
                  tr("Are you sure you wish to remove '%1' from your Lesson ?").arg(title),
                  platform::Answer::Yes) == platform::Answer::No)
    return;
  lesson().entries.removeAt(selected - 1);
  // The rows above the deleted entry stay as they are.
  refillKeepingHighlight(selected - 1);
}

void PlayListScreen::refillKeepingHighlight(int firstChangedRow) {
  // When the highlighted row is past the new last one, the grid moves the highlight up and
  // reports it; otherwise the highlight stays and the entry now in its row is the one highlighted.
  const int highlighted = playList_->currentRow();
  fillPlayListRows(firstChangedRow, MaxPlayEntries - 1);
  if (playList_->currentRow() == highlighted || playList_->currentRow() < 0) highlightedEntryReplaced();
}

void PlayListScreen::verifyEntries() { verifyPlayList(true); }

bool PlayListScreen::saveLesson() { return SaveLessonShowingFailure(MessageOwner(), work_); }

void PlayListScreen::chooseLesson() {
  // Another lesson is shown only once this one is safe.
  if (setting_.writesBeforeSwitching && !saveLesson()) return;
  int chosen, lesson;
  {
    LibraryWindow library(this);
    chosen = library.exec();
    lesson = library.selectedLesson();
  }
  if (chosen == platform::ModalOk) {
    work_.number = lesson;
    showCurrentLesson();
    PlayAlert();
  }
  // What the library did to the working lesson (renamed, mended, restored) is read again, and
  // shown as read, so that the list on screen is what Close will save.
  // (A chosen lesson was shown just now, from its file.)
  if (readWorkingLesson() && chosen != 1) showReadLesson();
}

void PlayListScreen::renameLesson() {
  if (!IsLessonNumber(work_.number)) {
    Inform(MessageOwner(), tr("No lesson to rename"),
           tr("There is no lesson to rename yet.\n\nClick 'New lesson' on the Setup screen "
              "to create one."));
    return;
  }
  if (setting_.writesBeforeSwitching && !saveLesson()) return;
  // Only the lesson the teacher sees is renamed, never one another computer put in its place.
  if (const QString changed = ChangedElsewhereText(work_.number); !changed.isEmpty()) {
    Warn(MessageOwner(), tr("Lesson not renamed"),
         changed + tr("\n\nNothing has been renamed. Click 'Select' to open the lesson as "
                      "it is now."));
    return;
  }
  // The name is changed on the lesson as its file holds it now; the list shows that lesson,
  // whatever the answer.
  readWorkingLesson();
  const std::optional<LessonOverview> overview =
      AskLessonOverview(this, OverviewMode::ChangeLesson, OverviewOf(lesson()));
  if (overview) {
    SetOverview(lesson(), *overview);
    // A lesson that could not be saved keeps its new name in memory, and on the banner.
    if (saveLesson())
      refreshLessonBanner();
    else
      setBanner(lesson().name, LessonColourOf(lesson().colour));
  }
  showReadLesson();
}

bool PlayListScreen::gridShowsLesson() const {
  if (shownEntries() != int(lesson().entries.size())) return false;
  for (int i = 0; i < shownEntries(); ++i) {
    const LessonEntry& entry = lesson().entries[i];
    if (playList_->cellText(i, PlayListGrid::Name) != entry.title ||
        playList_->cellText(i, PlayListGrid::PathColumn) != entry.path)
      return false;
  }
  return true;
}

void PlayListScreen::showReadLesson() {
  if (!gridShowsLesson()) refillKeepingHighlight();
}

void PlayListScreen::closeScreen() {
  // A lesson that could not be saved stays on the screen, with every change.
  if (saveLesson()) done(platform::ModalOk);
}

void PlayListScreen::showScreenHelp() { platform::ShowHelp(setting_.helpContext); }

void PlayListScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  PreviewProcess::shared().warmUp();
  prepareToShow();
}

void PlayListScreen::closeEvent(QCloseEvent* event) {
  if (!mayClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void PlayListScreen::keyPressEvent(QKeyEvent* event) {
  // Escape does not close the screen: a teacher dismissing a slide show must not lose the lesson.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void PlayListScreen::reject() { done(platform::ModalCancel); }
