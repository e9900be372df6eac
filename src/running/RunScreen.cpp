/*
 * Steps through a lesson and keeps every view of where it stands in step. The play position is
 * held in three parts: nextRow_, the 1-based entry the next play opens, which is count+1 once the
 * lesson is played to its end; onShow_, the last entry opened; and played_, the paths opened since
 * the lesson was shown. Every play command ends in playNextEntry: the buttons, the play keys
 * through the event filter, the classroom keys, the strip and a phone. playNextEntry moves the
 * position and calls updateStrip, which pushes the state to the list marks, the on-show line, the
 * remote and the strip. source_ is set around a play from afar, so that its faults are told
 * quietly.
 */
#include "RunScreen.h"
#include "ControlNames.h"

#include "BlackOut.h"
#include "ClassroomKeys.h"
#include "ClassroomKeysWindow.h"
#include "IniFile.h"
#include "LessonStore.h"
#include "LessonStrip.h"
#include "PhoneRemote.h"
#include "PlayListMarks.h"
#include "ProgramParts.h"
#include "ProjectorChoice.h"
#include "RunStatus.h"
#include "SharedScreen.h"
#include "SlideShowChoice.h"

#include "AnchorLayout.h"
#include "Artwork.h"

#include "Colours.h"
#include "DialogLook.h"
#include "ElidedName.h"
#include "EntryOpener.h"
#include "Hints.h"
#include "Keyboard.h"
#include "LessonText.h"
#include "MessageBox.h"
#include "SharedState.h"
#include "WindowFit.h"
#include "WindowPlacement.h"
#include "platform.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <utility>

namespace {
const PlayListSetting RunSetting{
    {QColor(0xD9, 0xFF, 0xD9), 25, 305, 69, 424},
    {QSize(198, 146), false, true, true},
    300,
    control::run::Help,
    QT_TRANSLATE_NOOP("PlayListScreen", "Rename lesson"),
    QT_TRANSLATE_NOOP("PlayListScreen", "Rename this Lesson"),
    QT_TRANSLATE_NOOP("PlayListScreen", "Close"),
    false,
};

const QColor Background(0xE4, 0xE4, 0xE4);
const QColor Ink(0x26, 0x5C, 0xA6);  // dark blue of the headings

// The location line, two lines high: a long path has no blanks to wrap at, so it wraps anywhere
// instead. A text longer than the two lines is shortened in the middle and shown whole as the
// line's hint; a click still shows the whole path.
class LocationLine : public ClickLabel {
 public:
  using ClickLabel::ClickLabel;

 protected:
  // Paints the text as laid out by arrangeLines, centred vertically in the contents rectangle when
  // it is shorter, and then the focus mark.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(shownText(), font());
    const qreal height = arrangeLines(layout);
    const QRect area = contentsRect();
    layout.draw(&painter,
                QPointF(area.left(), area.top() + std::max<qreal>(0, (area.height() - height) / 2)));
    drawFocus(painter);
  }

  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return ClickLabel::event(event);
    // A hint shows only when the line was shortened; otherwise any hint is hidden. The event is
    // taken either way, so ClickLabel's own handling of it never runs.
    if (shownText() != text())
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this, QRect(), HintDisplayMs);
    else
      QToolTip::hideText();
    return true;
  }

 private:
  // Breaks the layout's text into lines of the line's width; returns their height.
  qreal arrangeLines(QTextLayout& layout) const {
    QTextOption option;
    // Breaks at word boundaries where there are any. A path without them breaks at whichever
    // character fills the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(contentsRect().width());
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
    return height;
  }

  // A text fits when its wrapped lines are no taller than the contents rectangle.
  bool fits(const QString& shown) const {
    QTextLayout layout(shown, font());
    return arrangeLines(layout) <= contentsRect().height();
  }

  QString shownText() const {
    const QString whole = text();
    if (fits(whole)) return whole;
    // The widest shortening that still fits.
    int fitting = 0, tooWide = fontMetrics().horizontalAdvance(whole);
    while (tooWide - fitting > 1) {
      const int width = (fitting + tooWide) / 2;
      (fits(fontMetrics().elidedText(whole, Qt::ElideMiddle, width)) ? fitting : tooWide) = width;
    }
    return fontMetrics().elidedText(whole, Qt::ElideMiddle, fitting);
  }
};

// A copy of the widget's own font, so the family carries over and only the size and weight change.
QFont sized(const QWidget* widget, qreal points, bool bold) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

// Only the text colour changes; the rest of the palette stays the widget's own.
void colour(QWidget* widget, const QColor& ink) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ink);
  widget->setPalette(palette);
}
}  // namespace

// Builds the screen's own controls, then the helpers and their wiring, then the tab order. arrange
// places every control, including the shared screen's, so it comes last.
RunScreen::RunScreen(QWidget* owner, WorkingLesson& work) : PlayListScreen(owner, RunSetting, work) {
  setObjectName(QLatin1String(control::run::Screen));
  setWindowTitle(tr("Run (Teach) a Lesson"));

  screenTitle_ = new QLabel(tr("Run"), this);
  screenTitle_->setObjectName(QLatin1String(control::title::ScreenName));
  programName_ = new QLabel(QStringLiteral("Orvane"), this);
  programName_->setObjectName(QLatin1String(control::title::ProgramName));
  titlePicture_ = new ArtLabel(QStringLiteral("run-title"), this);
  titlePicture_->setObjectName(QLatin1String(control::title::Picture));
  lessonCaption_ = new ClickLabel(tr("Lesson:"), this);
  lessonCaption_->setObjectName(QLatin1String(control::run::LessonCaption));
  selectHint_ =
      new QLabel(tr("You can change the lesson by clicking 'Select' and selecting a different one."), this);
  selectHint_->setObjectName(QLatin1String(control::run::SelectHint));
  locationLine_ = new LocationLine(this);
  locationLine_->setObjectName(QLatin1String(control::run::Location));
  locationLine_->setTextFormat(Qt::PlainText);
  locationLine_->setWordWrap(true);
  locationLine_->makeKeyboardReachable();
  locationLine_->setContentsMargins(4, 0, 4, 0);  // room for the focus mark
  // It paints its own background, so a new location repaints the line and nothing beneath it.
  locationLine_->setAutoFillBackground(true);
  titlePicture_->setAccessibleName(tr("A lesson being shown"));

  playNextButton_ = MakeCommandButton(this, control::run::PlayNext, tr("Play the next one"),
                                      tr("Play the next (ie: highlighted) file in the play-list"));
  replayButton_ = MakeCommandButton(this, control::run::Replay, tr("Re-play"), tr("Re-play the last item"));
  restartButton_ =
      MakeCommandButton(this, control::run::Restart, tr("Re-start"), tr("Re-start from the top item"));

  connect(playNextButton_, &QPushButton::clicked, this, &RunScreen::playNextEntry);
  connect(replayButton_, &QPushButton::clicked, this, &RunScreen::replay);
  connect(restartButton_, &QPushButton::clicked, this, &RunScreen::restart);
  connect(helpButton_, &QPushButton::clicked, this, &RunScreen::showScreenHelp);
  connect(locationLine_, &ClickLabel::clicked, this, &RunScreen::showEntryLocation);
  connect(lessonCaption_, &ClickLabel::clicked, this, &RunScreen::chooseLesson);

  stripButton_ = MakeCommandButton(this, control::run::Strip, tr("Lesson strip"),
                                   tr("A small strip that stays on top of every program, to step through the "
                                      "lesson while another program is in front"));
  stripButton_->setCheckable(true);
  connect(stripButton_, &QPushButton::toggled, this, &RunScreen::showStrip);
  remoteButton_ = MakeCommandButton(this, control::run::Remote, tr("Phone remote"),
                                    tr("Step through the lesson from a phone or tablet on the classroom's "
                                       "network"));
  remoteButton_->setCheckable(true);
  connect(remoteButton_, &QPushButton::toggled, this, &RunScreen::switchRemote);
  showCodeButton_ = MakeCommandButton(this, control::run::ShowCode, tr("Show code"),
                                      tr("Show the phone remote's code again, for another phone to join"));
  // Shown only while the phone remote is on; switchRemote sets it.
  showCodeButton_->hide();
  onShowLine_ = new ElidedNameLabel(this);
  onShowLine_->setObjectName(QLatin1String(control::run::OnShow));
  onShowLine_->setAccessibleName(tr("On show"));
  showOnLabel_ = new QLabel(tr("Show files on:"), this);
  showOnLabel_->setObjectName(QLatin1String(control::run::ShowOnLabel));
  showOnCombo_ = new QComboBox(this);
  showOnCombo_->setObjectName(QLatin1String(control::run::ShowOn));
  showOnCombo_->setAccessibleName(tr("Show files on"));
  showAsCombo_ = new QComboBox(this);
  showAsCombo_->setObjectName(QLatin1String(control::run::ShowAs));
  showAsCombo_->setAccessibleName(tr("Show files as"));
  showAsCombo_->setToolTip(tr("How each file's window is shown on that screen"));
  showOnLabel_->setBuddy(showOnCombo_);
  blackOutButton_ = MakeCommandButton(this, control::run::BlackOut, tr("Black out"),
                                      tr("Cover the projector's screen with black, and bring it "
                                         "back"));
  blackOutButton_->setCheckable(true);
  connect(blackOutButton_, &QPushButton::clicked, this, &RunScreen::setBlackOut);
  classroomKeysButton_ = MakeCommandButton(this, control::run::ClassroomKeys, tr("Classroom\nkeys\u2026"),
                                           tr("Choose the keys of your clicker, and how slide shows start"));
  statusLine_ = new QLabel(this);
  statusLine_->setObjectName(QLatin1String(control::run::Status));
  statusLine_->setWordWrap(true);
  statusLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  playList_->setToolTip(
      tr("Space, Page Down or \u2192 plays the next entry; Page Up or \u2190 plays the one "
         "before. A presenter's clicker works the same way."));

  keys_ = new ClassroomKeys(this);
  // Classroom keys play only through playFromAfar, which ignores them while the screen is hidden
  // or another window is modal.
  connect(keys_, &ClassroomKeys::next, this, [this] { playFromAfar(true); });
  connect(keys_, &ClassroomKeys::back, this, [this] { playFromAfar(false); });
  status_ = new RunStatus(statusLine_);
  connect(keys_, &ClassroomKeys::statusChanged, status_, &RunStatus::setKeys);
  opener_ = new platform::EntryOpener(this);
  connect(opener_, &platform::EntryOpener::failed, this, &RunScreen::noProgramFor);
  projector_ = new ProjectorChoice(this, showOnCombo_, showAsCombo_);
  placement_ = new platform::WindowPlacement(this);
  // The placement is read from the projector choice at each start, so a new screen or show-as
  // choice applies from the next entry. The new process's windows are then awaited for placing.
  connect(opener_, &platform::EntryOpener::started, this, [this](const QString&, qint64 process) {
    placement_->setPlacement(projector_->placement());
    placement_->expectWindows(process);
  });
  connect(placement_, &platform::WindowPlacement::refused, status_, &RunStatus::setNotice);
  blackOut_ = new BlackOut(this);
  // A click on the black cover lifts it.
  connect(blackOut_, &BlackOut::clicked, this, [this] { setBlackOut(false); });
  connect(keys_, &ClassroomKeys::blackOut, this, [this] {
    // The key toggles the cover only while the screen takes commands from afar; with a dialog open
    // it is ignored.
    if (takesCommandsFromAfar()) setBlackOut(!blackOut_->covering());
  });
  keysWindow_ = new ClassroomKeysWindow(keys_, projector_, this);
  connect(classroomKeysButton_, &QPushButton::clicked, keysWindow_, [this] {
    keysWindow_->show();
    keysWindow_->raise();
    keysWindow_->activateWindow();
  });
  strip_ = new LessonStrip(this);
  // The strip's button toggles the cover from its present state.
  connect(strip_, &LessonStrip::blackOut, this, [this] { setBlackOut(!blackOut_->covering()); });
  // A window that comes in front covers the strip and the black-out: they go back on top.
  connect(placement_, &platform::WindowPlacement::windowsRestacked, strip_, &LessonStrip::reraise);
  connect(placement_, &platform::WindowPlacement::windowsRestacked, blackOut_, &BlackOut::reraise);
  // Strip plays carry PlaySource::Strip, so their faults never bring up the Run screen's message
  // box.
  connect(strip_, &LessonStrip::next, this, [this] { playFromAfar(true, PlaySource::Strip); });
  connect(strip_, &LessonStrip::back, this, [this] { playFromAfar(false, PlaySource::Strip); });
  // Brings this screen to the front and gives it the keyboard.
  connect(strip_, &LessonStrip::showOrvane, this, [this] {
    raise();
    activateWindow();
  });

  connect(showCodeButton_, &QPushButton::clicked, this, [this] {
    // remote_ is null until the remote has been switched on once. It remains after the remote is
    // switched off.
    if (remote_) remote_->showCode();
  });
  connect(strip_, &LessonStrip::showCode, this, [this] {
    if (remote_) remote_->showCode();
  });

  // The list is never without a highlighted row while it has the keyboard: the play position's.
  connect(playList_, &PlayListGrid::focusedWithoutRow, this, [this] {
    // Clamped to the list: after the last entry nextRow_ is count+1, so focus then highlights the
    // last row.
    if (playable()) selectRow(std::clamp(nextRow_, 1, shownEntries()));
  });
  // The play keys reach the screen before any of its controls, wherever the keyboard is.
  qApp->installEventFilter(this);
  playList_->setFocus();
  // The screen's own controls keep their order; the projector's come after the strip and the remote.
  SetTabOrder({selectLessonButton_,  renameButton_,      playList_,       upButton_,
               downButton_,          deleteEntryButton_, verifyButton_,   blackOutButton_,
               classroomKeysButton_, locationLine_,      showCodeButton_, playNextButton_,
               replayButton_,        restartButton_,     stripButton_,    remoteButton_,
               showOnCombo_,         showAsCombo_,       helpButton_,     closeButton_});
  arrange();
}

void RunScreen::arrange() {
  SetBackground(this, Background);
  // The play-list takes two thirds of what the window grows by, the preview and the play commands
  // below it the rest; the commands beside the list keep to its right edge.
  constexpr double ListShare = 2.0 / 3, Middle = (ListShare + 1) / 2;
  constexpr Follow ListGrows{0, ListShare}, BesideList{ListShare, ListShare}, PreviewGrows{ListShare, 1},
      FirstHalf{ListShare, Middle}, SecondHalf{Middle, 1};
  // Every position below is given in a 756×513 design and moves by its Follow shares as the window
  // grows.
  auto* layout = new AnchorLayout(this, QSize(756, 513));

  // As wide as "Run" needs: drawn 76 wide, it lost the last quarter of a pixel of its advance.
  layout->place(screenTitle_, {16, 8, 77, 48});
  screenTitle_->setFont(sized(this, 26, true));
  colour(screenTitle_, Ink);
  layout->place(programName_, {96, 8, 170, 48});
  programName_->setFont(sized(this, 26, false));
  colour(programName_, QColor(0x5C, 0x92, 0xDA));
  // On a small screen the picture gives way to the projector's choices beside it.
  layout->placePicture(titlePicture_, {590, 6, 150, 56}, follow::End, 100);
  layout->place(onShowLine_, {272, 10, 312, 22}, follow::Grow);
  onShowLine_->setFont(sized(this, 10, true));
  colour(onShowLine_, QColor(0x1E, 0x5A, 0x1E));
  layout->place(showOnLabel_, {272, 36, 84, 24});
  layout->place(showOnCombo_, {358, 36, 140, 24});
  layout->place(showAsCombo_, {502, 36, 86, 24});
  for (QWidget* small : {static_cast<QWidget*>(showOnLabel_), static_cast<QWidget*>(showOnCombo_),
                         static_cast<QWidget*>(showAsCombo_)})
    small->setFont(sized(this, 8, false));
  layout->place(blackOutButton_, {448, 302, 74, 30}, BesideList);
  layout->place(classroomKeysButton_, {448, 338, 74, 40}, BesideList);

  layout->place(lessonCaption_, {16, 70, 64, 28});
  lessonCaption_->setFont(sized(this, 10, true));
  colour(lessonCaption_, Ink);
  layout->place(lessonBanner_, {82, 70, 392, 28}, follow::Grow);
  lessonBanner_->setFont(sized(this, 11, true));
  lessonBanner_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lessonBanner_->setAutoFillBackground(true);
  lessonBanner_->setBackgroundRole(QPalette::Base);
  lessonBanner_->setContentsMargins(6, 0, 6, 0);
  layout->place(selectLessonButton_, {482, 70, 84, 28}, follow::End);
  layout->place(renameButton_, {572, 70, 120, 28}, follow::End);
  layout->place(selectHint_, {16, 102, 600, 18});
  colour(selectHint_, QColor(0x55, 0x55, 0x55));

  layout->place(playListHeading_, {16, 128, 320, 18});
  playListHeading_->setFont(sized(this, 9, true));
  colour(playListHeading_, Ink);
  layout->place(entryTotal_, {336, 128, 60, 18});
  entryTotal_->setFont(sized(this, 9, true));
  colour(entryTotal_, Ink);
  layout->place(playList_, {16, 148, 424, 280}, ListGrows, follow::Grow, QSize(160, 80));
  layout->place(upButton_, {448, 148, 66, 28}, BesideList);
  layout->place(downButton_, {448, 180, 66, 28}, BesideList);
  layout->place(deleteEntryButton_, {448, 224, 66, 28}, BesideList);
  layout->place(verifyButton_, {448, 268, 66, 28}, BesideList);
  layout->place(locationLine_, {16, 434, 498, 36}, ListGrows, follow::End);

  layout->place(preview_.filePanel(), {530, 148, 212, 160}, PreviewGrows, follow::Grow);
  (new AnchorLayout(preview_.filePanel(), QSize(212, 160)))
      ->place(preview_.pictureFrame(), {{5, 5}, preview_.pictureFrame()->size()}, follow::Grow, follow::Grow);
  // The kind icons stay in the middle of the preview's place.
  preview_.placeKindIcons(layout, {575, 151}, {Middle, Middle}, {0.5, 0.5});

  layout->place(playNextButton_, {530, 318, 212, 58}, PreviewGrows, follow::End);
  playNextButton_->setFont(sized(this, 12, true));
  playNextButton_->setStyleSheet(QStringLiteral(
      "QPushButton { background: #D9FFD9; border: 1px solid #3C8C3C; border-radius: 4px; color: #1E5A1E; }"
      "QPushButton:hover { background: #C4F5C4; } QPushButton:pressed { background: #A8E6A8; }"
      "QPushButton:focus { border: 2px solid #1F4E9C; }"));
  layout->place(replayButton_, {530, 384, 104, 30}, FirstHalf, follow::End);
  layout->place(restartButton_, {638, 384, 104, 30}, SecondHalf, follow::End);
  layout->place(stripButton_, {530, 428, 104, 30}, FirstHalf, follow::End);
  layout->place(remoteButton_, {638, 428, 104, 30}, SecondHalf, follow::End);
  layout->place(showCodeButton_, {448, 384, 74, 30}, BesideList);
  layout->place(statusLine_, {16, 474, 498, 32}, ListGrows, follow::End);
  statusLine_->setFont(sized(this, 8, false));
  colour(statusLine_, QColor(0x66, 0x66, 0x66));
  layout->place(helpButton_, {530, 474, 104, 30}, FirstHalf, follow::End);
  layout->place(closeButton_, {638, 474, 104, 30}, SecondHalf, follow::End);
  FitOnScreen(this, QStringLiteral("Run"));
}

// A lesson is open (number 0 means none) and its list has entries.
bool RunScreen::playable() const { return work_.number != 0 && shownEntries() > 0; }

void RunScreen::showSelectedEntry() {
  // With no entry highlighted, for instance an empty list, the location line gets a single space.
  if (selectedRow() < 1 || selectedRow() > shownEntries()) {
    locationLine_->setText(QStringLiteral(" "));
    return;
  }
  const QString path = pathOfRow(selectedRow());
  locationLine_->setText(tr("File location = %1").arg(path));
  // Only a file that exists, or a web address, is previewed and the alert played. The false asks
  // CheckFileExists not to tell of a missing file here.
  if (CheckFileExists(path, false) || PlaysAsWebAddress(path)) {
    preview_.classifyAndPreview(path, true);
    PlayAlert();
  }
}

void RunScreen::playNextEntry() {
  if (work_.number == 0) return;
  const int count = shownEntries();
  // A nextRow_ below 1 means there is no play position, so nothing plays.
  if (nextRow_ < 1 || count == 0) return;
  // Each play starts with no notice: a fault told now replaces the last one, and a good play
  // clears it.
  playNotice_.clear();
  status_->clearNotice();
  // The cover lifts only when an entry is about to play; at the end of the lesson it stays.
  if (nextRow_ <= count) setBlackOut(false);  // as a presenter expects: the next entry is seen
  if (nextRow_ > count) {
    // At the end nextRow_ stays at count+1, so every further press tells of the end again. The
    // notice is quiet for a key, the strip or a phone, and a box for a play from the Run screen.
    if (tellsQuietly(PlayFault::End)) return tellQuietly(FaultNotice(PlayFault::End));
    Tell(MessageOwner(), tr("End of Lesson"),
         tr("You have reached the end of the lesson.  To restart, click 'Re-start'."));
    return;
  }
  const QString path = pathOfRow(nextRow_);
  // Recorded before the open, so an entry whose file is missing or has no program still greys as
  // played.
  played_ << path;
  if (PlaysAsWebAddress(path)) {
    // onShow_ moves to this row and its old value is kept, so noProgramFor can put it back if the
    // open fails later.
    shownBefore_ = std::exchange(onShow_, nextRow_);
    opener_->openWebAddress(path);
  } else if (CheckFileExists(path, !tellsQuietly(PlayFault::Missing))) {
    shownBefore_ = std::exchange(onShow_, nextRow_);
    const auto kind = platform::SlideKindOf(path);
    // A slide-show kind with a chosen program opens with that program and its arguments; anything
    // else goes through openFile.
    if (const auto show = kind ? ChosenSlideShow(*kind) : std::nullopt)
      opener_->openFileWith(path, show->program, show->arguments);
    else
      opener_->openFile(path);
    // The keyboard goes back to the list after an open, when the list is shown.
    if (playList_->isVisibleTo(this)) playList_->setFocus();
  } else if (tellsQuietly(PlayFault::Missing)) {
    tellQuietly(FaultNotice(PlayFault::Missing, titleOfRow(nextRow_)));
  }
  // The position moves on even when the file was missing, so the next press plays the entry after
  // it, as the notice says.
  ++nextRow_;
  // Past the end no row is highlighted anew, so the last one played stays highlighted.
  if (nextRow_ <= count) selectRow(nextRow_);
  updateStrip();
}

void RunScreen::playPreviousEntry() {
  if (!playable()) return;
  // Goes back two and plays. With nextRow_ 5 (entry 4 on show) it plays entry 3 and leaves
  // nextRow_ at 4; at the start it replays entry 1.
  nextRow_ = std::max(1, nextRow_ - 2);
  selectRow(nextRow_);
  playNextEntry();
}

// Takes commands only while the screen is shown and no other window is modal; the Run screen being
// modal itself still counts.
bool RunScreen::takesCommandsFromAfar() const {
  const QWidget* modal = QApplication::activeModalWidget();
  return isVisible() && (!modal || modal == this);
}

void RunScreen::playFromAfar(bool forward, PlaySource source) {
  if (!takesCommandsFromAfar()) return;
  // source_ is set only for the length of this play, so a later play made on the screen itself is
  // told by message again.
  source_ = source;
  forward ? playNextEntry() : playPreviousEntry();
  source_ = PlaySource::RunScreen;
}

bool RunScreen::tellsQuietly(PlayFault fault) const { return !ToldByMessage(fault, source_); }

// Sounds the alert and puts the notice in the status line; updateStrip carries it on to the strip
// and the phones.
void RunScreen::tellQuietly(const QString& notice) {
  PlayAlert();
  playNotice_ = notice;
  status_->setNotice(notice);
  updateStrip();
}

void RunScreen::noProgramFor(const QString& target) {
  // What was on show before stays on show.
  if (onShow_ >= 1 && onShow_ <= shownEntries() && pathOfRow(onShow_) == target) onShow_ = shownBefore_;
  // The file name serves when the failed target is no longer in the list; otherwise the list's
  // title for it is used.
  QString title = QFileInfo(target).fileName();
  for (int row = 1; row <= shownEntries(); ++row)
    if (pathOfRow(row) == target) {
      title = titleOfRow(row);
      break;
    }
  const QString kind = PlaysAsWebAddress(target) ? tr("a web address") : FileKindText(target);
  // Told quietly whatever the play's source.
  tellQuietly(FaultNotice(PlayFault::NoProgram, title, kind));
}

RemoteAnswer RunScreen::remoteCommand(RemoteCommand command, int entry) {
  // Busy is answered at once when the screen cannot take commands. Otherwise Done is answered
  // before the command has run.
  if (!takesCommandsFromAfar()) return RemoteAnswer::Busy;
  // Carried out once the server has answered: a message it may bring up must not run inside
  // the server's handling of a request.
  QTimer::singleShot(0, this, [this, command, entry] {
    // Checked again, because a dialog may have opened between the request and this turn of the
    // event loop.
    if (!takesCommandsFromAfar()) return;
    source_ = PlaySource::Phone;
    carryOut(command, entry);
    source_ = PlaySource::RunScreen;
  });
  return RemoteAnswer::Done;
}

void RunScreen::carryOut(RemoteCommand command, int entry) {
  switch (command) {
    case RemoteCommand::Next: return playNextEntry();
    case RemoteCommand::Back: return playPreviousEntry();
    case RemoteCommand::Replay: return replay();
    case RemoteCommand::Restart: return restart();
    case RemoteCommand::BlackOut: return setBlackOut(!blackOut_->covering());
    case RemoteCommand::Play:
      // An entry outside 1..count, or any entry when nothing is playable, is ignored. Otherwise
      // the entry is highlighted and played as the next.
      if (!playable() || entry < 1 || entry > shownEntries()) return;
      selectRow(entry);
      return playNextEntry();
  }
}

void RunScreen::switchRemote(bool on) {
  // The code button and the strip follow the switch first; a failed start below turns them back
  // off.
  showCodeButton_->setVisible(on);
  strip_->showRemote(on);
  if (!on) {
    // Switched off before it was ever loaded: there is nothing to stop.
    if (!remote_) return;
    remote_->stop();
    remote_->hideCode();
    return;
  }
  if (!remote_) {
    // The module is loaded on the first switch-on only. The remote it makes is kept for the
    // screen's life and started again on later switch-ons.
    QString problem;
    auto* module = LoadModule<PhoneRemoteModule>(QLatin1String(PhoneRemoteModule::Name),
                                                 tr("the phone remote"), &problem);
    if (!module) {
      // Blocked so that unchecking the button does not run switchRemote again.
      const QSignalBlocker quiet(remoteButton_);
      remoteButton_->setChecked(false);
      showCodeButton_->hide();
      strip_->showRemote(false);
      ShowError(MessageOwner(), tr("The phone remote cannot start"), problem);
      return;
    }
    // The remote's handler calls back into remoteCommand, and the remote and its window belong to
    // this screen.
    remote_ = module->make([this](RemoteCommand command, int entry) { return remoteCommand(command, entry); },
                           this);
  }
  const auto portText = ReadIniValue(SettingsFilePath(), QStringLiteral("Remote"), QStringLiteral("Port"));
  bool valid = false;
  // [Remote] Port= is used only when it is a number from 1024 to 65535. An absent key, "80" and
  // "abc" all give DefaultPort.
  const int port = portText ? portText->toInt(&valid) : RemoteServer::DefaultPort;
  if (!remote_->start(valid && port >= 1024 && port <= 65535 ? quint16(port) : RemoteServer::DefaultPort)) {
    status_->setNotice(tr("The phone remote cannot start: %1").arg(remote_->problem()));
    const QSignalBlocker quiet(remoteButton_);
    remoteButton_->setChecked(false);
    showCodeButton_->hide();
    strip_->showRemote(false);
    return;
  }
  // Only text that is not a number is reported; a number out of range falls back without a word.
  if (portText && !valid)
    status_->setNotice(tr("The settings file's Port=%1 is no port number, so %2 is used.")
                           .arg(*portText)
                           .arg(remote_->port()));
  // Now that the remote is running, updateStrip gives the new server its first lesson.
  updateStrip();
  // The class sees a projector's screen: there a new phone waits for the teacher's yes.
  remote_->setAskBeforeJoining(ClassCanSee(this));
  remote_->showCode();
}

void RunScreen::setBlackOut(bool on) {
  if (on)
    blackOut_->cover(projector_->screen());
  else
    blackOut_->uncover();
  blackOutButton_->setChecked(on);
  // The cover may lie over the strip, so the strip is raised above it again.
  if (on) strip_->reraise();
  updateStrip();
}

void RunScreen::showStrip(bool on) {
  strip_->setVisible(on);
  if (on) updateStrip();
}

void RunScreen::updateStrip() {
  // count is 0 with no lesson or an empty list. An onShow_ past the list, for instance after
  // entries were deleted, is then cleared.
  const int count = playable() ? shownEntries() : 0;
  if (onShow_ > count) onShow_ = 0;
  const QString onShowTitle = titleOfRow(onShow_);
  QSet<int> played;
  // Played rows are found by path, so a file listed twice shows as played on both rows once either
  // one is played.
  for (int row = 1; row <= count; ++row)
    if (played_.contains(pathOfRow(row))) played << row;
  MarkPlayList(playList_, onShow_, played);
  onShowLine_->setText(blackOut_->covering() ? tr("Blacked out")
                       : count > 0           ? OnShowText(onShow_, onShowTitle, nextRow_, count)
                                             : QString());
  onShowLine_->setToolTip(onShowLine_->text());
  if (remote_ && remote_->running()) {
    RemoteLesson lesson;
    // With no lesson open, the phones get an empty lesson.
    if (work_.number != 0) {
      lesson.name = this->lesson().name;
      lesson.colour = LessonColourOf(this->lesson().colour);
      for (int row = 1; row <= shownEntries(); ++row) {
        lesson.titles << titleOfRow(row);
        lesson.kinds << playList_->cellText(row - 1, PlayListGrid::Type);
      }
      // A next of 0 tells the phones that nothing can be played.
      lesson.next = playable() ? nextRow_ : 0;
      lesson.notice = playNotice_;
      lesson.blackedOut = blackOut_->covering();
    }
    remote_->setLesson(lesson);
  }
  // The strip's texts are kept up only while it is shown; showStrip calls this on showing it.
  if (!strip_->isVisible()) return;
  strip_->showNotice(playNotice_);
  if (work_.number == 0) {
    strip_->showLesson(tr("No lesson"), LessonColourOf(0));
    strip_->showNow(QString());
    strip_->showNext(QString(), QPixmap());
    return;
  }
  strip_->showLesson(lesson().name, LessonColourOf(lesson().colour));
  strip_->showBlackedOut(blackOut_->covering());
  strip_->showNow(blackOut_->covering() ? tr("Blacked out")
                  : onShow_ > 0         ? tr("Now: %1").arg(onShowTitle)
                                        : tr("Now: nothing yet"));
  // Past the end, or with no position, the strip shows no next entry.
  if (nextRow_ < 1 || nextRow_ > shownEntries()) return strip_->showNext(QString(), QPixmap());
  const QString path = pathOfRow(nextRow_);
  strip_->showNext(titleOfRow(nextRow_), ArtPixmap(KindArtName(EntryKindOf(path)), QSize(24, 24)));
}

void RunScreen::replay() {
  if (!playable()) return;
  // Replays the entry before the position: with nextRow_ 4 it plays entry 3 again, and at 1 it
  // plays entry 1.
  if (nextRow_ > 1) --nextRow_;
  selectRow(nextRow_);
  playNextEntry();
}

void RunScreen::restart() {
  if (!playable()) return;
  nextRow_ = 1;
  selectRow(1);
  playNextEntry();
}

void RunScreen::showEntryLocation() {
  if (selectedRow() < 1 || selectedRow() > shownEntries()) return;
  Tell(MessageOwner(), tr("File Location"),
       tr("This file is located here:\n\n%1\n\nFile Type: %2")
           .arg(pathOfRow(selectedRow()), playList_->cellText(selectedRow() - 1, PlayListGrid::Type)));
}

namespace {
// Space, and what a presenter's clicker sends: Page Down and Right for next, Page Up and Left for back.
bool isPlayKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_PageDown || key == Qt::Key_Right || key == Qt::Key_PageUp ||
         key == Qt::Key_Left;
}
}  // namespace

// The two directions of the play keys; this and isPlayKey must name the same keys, or a key would
// be eaten without playing.
void RunScreen::playForKey(int key) {
  if (key == Qt::Key_Space || key == Qt::Key_PageDown || key == Qt::Key_Right)
    playNextEntry();
  else if (key == Qt::Key_PageUp || key == Qt::Key_Left)
    playPreviousEntry();
}

void RunScreen::rowChosen(int row) {
  // A highlighted row becomes the next to play, so highlighting row 5 and pressing Play the next
  // one plays entry 5.
  nextRow_ = row;
  showSelectedEntry();
  updateStrip();
}

void RunScreen::lessonShown() {
  // A newly shown lesson starts with nothing on show or played, and the position at its first
  // entry.
  nextRow_ = 1;
  onShow_ = shownBefore_ = 0;
  played_.clear();
  if (playable())
    selectRow(1);
  else
    showSelectedEntry();
  updateStrip();
}

void RunScreen::highlightedEntryReplaced() {
  showSelectedEntry();
  updateStrip();
}

bool RunScreen::eventFilter(QObject* watched, QEvent* event) {
  // Every key event of this window passes here first, so a play key plays even when a button
  // has the focus, and no button or list acts on it as well.
  const QEvent::Type type = event->type();
  // Only key events of this window are taken; other windows, such as the strip or a dialog, keep
  // theirs.
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isPlayKey(key)) {
      if (type == QEvent::KeyPress) playForKey(key);
      // The release of a play key is taken too, so no control ever sees half of a key press.
      return true;
    }
  }
  return PlayListScreen::eventFilter(watched, event);
}

void RunScreen::showEvent(QShowEvent* event) {
  PlayListScreen::showEvent(event);
  // A spontaneous show, such as a restore from minimised, leaves the keys and the screen list as
  // they are; only a show by the program sets them up.
  if (event->spontaneous()) return;
  keys_->hold();
  // The screens may have changed while the screen was closed; where it shows decides the default.
  projector_->refresh();
  placement_->watch();
}

void RunScreen::hideEvent(QHideEvent* event) {
  PlayListScreen::hideEvent(event);
  if (event->spontaneous()) return;
  // The keys go back to the desktop, and the strip closes, with the screen.
  keys_->release();
  // Hiding lifts the cover. Unchecking the two buttons closes the strip and stops the remote
  // through their toggled slots.
  setBlackOut(false);
  stripButton_->setChecked(false);
  remoteButton_->setChecked(false);
}
