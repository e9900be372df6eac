/*
 * Runs a lesson from the Run screen, built on the shared play-list screen. NextRow is the state
 * every play path shares: the screen's buttons and play keys, the global classroom keys, the
 * lesson strip and the phone remote all move it and end in PlayNextEntry. Commands from outside
 * the screen pass through takesCommandsFromAfar, so none plays while another window is modal or
 * the screen is hidden. After a play or a change of lesson or row, updateStrip sends the new
 * position to the strip and the phones.
 */
#include "TRunF.h"

#include "ClassroomKeys.h"
#include "IniFile.h"
#include "LessonStrip.h"
#include "PhoneRemote.h"
#include "ProgramParts.h"
#include "Rwfilesdef.h"
#include "SharedScreen.h"

#include "Artwork.h"

#include "Colours.h"
#include "DialogLook.h"
#include "Globalsdef.h"
#include "Hints.h"
#include "Keyboard.h"
#include "LessonText.h"
#include "MessageBox.h"
#include "platform.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace {
const PlayListSetting RunSetting{
    {QColor(0xD9, 0xFF, 0xD9), 25, 305, 69},
    {QSize(198, 146), false, true, true},
    300,
    "AdvToolButton3",
    QStringLiteral("Rename lesson"),
    QStringLiteral("Rename this Lesson"),
    QStringLiteral("Close"),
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
  // Draws the arranged text itself, centred vertically in the contents area; text taller than the
  // area starts at its top rather than above it, and the focus mark is drawn last.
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

  // A hint appears only when the painted text is shortened, and then holds the whole text;
  // otherwise any hint still up is hidden. Returning true for every ToolTip event keeps it from
  // going on to ClickLabel.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return ClickLabel::event(event);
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
    // Breaks at blanks where there are some and anywhere otherwise, so a path with no blanks still
    // wraps instead of running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    // Each line gets the full contents width and sits under the one before; fits() compares the
    // summed height with the contents height.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(contentsRect().width());
      line.setPosition(QPointF(0, height));
      height += line.height();
    }
    layout.endLayout();
    return height;
  }

  bool fits(const QString& shown) const {
    QTextLayout layout(shown, font());
    return arrangeLines(layout) <= contentsRect().height();
  }

  QString shownText() const {
    const QString whole = text();
    if (fits(whole)) return whole;
    // The widest shortening that still fits.
    int fitting = 0, tooWide = fontMetrics().horizontalAdvance(whole);
    // Binary search on the elide width: fitting is the widest width known to fit (0 at first) and
    // tooWide one known not to, starting at the whole text's one-line width. They close until one
    // pixel apart, e.g. 0 and 800 try 400, then 200 or 600, about ten fits() calls in all.
    while (tooWide - fitting > 1) {
      const int width = (fitting + tooWide) / 2;
      (fits(fontMetrics().elidedText(whole, Qt::ElideMiddle, width)) ? fitting : tooWide) = width;
    }
    return fontMetrics().elidedText(whole, Qt::ElideMiddle, fitting);
  }
};

QFont sized(const QWidget* widget, qreal points, bool bold) {
  QFont font = widget->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void colour(QWidget* widget, const QColor& ink) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ink);
  widget->setPalette(palette);
}
}  // namespace

TRunF::TRunF(QWidget* owner) : TPlayListScreen(owner, RunSetting) {
  setObjectName(QStringLiteral("RunF"));
  setWindowTitle(QStringLiteral("Run (Teach) a Lesson"));

  Label2 = new QLabel(QStringLiteral("Run"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label17 = new QLabel(QStringLiteral("Orvane"), this);
  Label17->setObjectName(QStringLiteral("Label17"));
  Image1 = new ArtLabel(QStringLiteral("run-title"), this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Label7 = new ClickLabel(QStringLiteral("Lesson:"), this);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label1 = new QLabel(
      QStringLiteral("You can change the lesson by clicking 'Select' and selecting a different one."), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  LabelNAME = new LocationLine(this);
  LabelNAME->setObjectName(QStringLiteral("LabelNAME"));
  LabelNAME->setTextFormat(Qt::PlainText);
  LabelNAME->setWordWrap(true);
  LabelNAME->MakeKeyboardReachable();
  LabelNAME->setContentsMargins(4, 0, 4, 0);  // room for the focus mark
  // It paints its own background, so a new location repaints the line and nothing beneath it.
  LabelNAME->setAutoFillBackground(true);
  Image1->setAccessibleName(QStringLiteral("A lesson being shown"));

  AdvToolButton4 = MakeCommandButton(this, "AdvToolButton4", QStringLiteral("Play the next one"),
                                     QStringLiteral("Play the next (ie: highlighted) file in the play-list"));
  AdvToolButton2 = MakeCommandButton(this, "AdvToolButton2", QStringLiteral("Re-play"),
                                     QStringLiteral("Re-play the last item"));
  AdvToolButton11 = MakeCommandButton(this, "AdvToolButton11", QStringLiteral("Re-start"),
                                      QStringLiteral("Re-start from the top item"));

  connect(AdvToolButton4, &QPushButton::clicked, this, &TRunF::AdvToolButton4Click);
  connect(AdvToolButton2, &QPushButton::clicked, this, &TRunF::AdvToolButton2Click);
  connect(AdvToolButton11, &QPushButton::clicked, this, &TRunF::AdvToolButton11Click);
  connect(HelpButton, &QPushButton::clicked, this, &TRunF::AdvToolButton3Click);
  connect(LabelNAME, &ClickLabel::clicked, this, &TRunF::LabelNAMEClick);
  connect(Label7, &ClickLabel::clicked, this, &TRunF::AdvToolButton13Click);

  StripButton = MakeCommandButton(
      this, "StripButton", QStringLiteral("Lesson strip"),
      QStringLiteral("A small strip that stays on top of every program, to step through the "
                     "lesson while another program is in front"));
  // Checkable so the button shows whether the strip is up; toggled also fires when hideEvent
  // unchecks it, which hides the strip through StripButtonClick.
  StripButton->setCheckable(true);
  connect(StripButton, &QPushButton::toggled, this, &TRunF::StripButtonClick);
  RemoteButton =
      MakeCommandButton(this, "RemoteButton", QStringLiteral("Phone remote"),
                        QStringLiteral("Step through the lesson from a phone or tablet on the classroom's "
                                       "network"));
  RemoteButton->setCheckable(true);
  connect(RemoteButton, &QPushButton::toggled, this, &TRunF::RemoteButtonClick);
  ShowCodeButton =
      MakeCommandButton(this, "ShowCodeButton", QStringLiteral("Show code"),
                        QStringLiteral("Show the phone remote's code again, for another phone to join"));
  // Shown only while the phone remote is switched on; RemoteButtonClick sets it.
  ShowCodeButton->hide();
  StatusLine = new QLabel(this);
  StatusLine->setObjectName(QStringLiteral("StatusLine"));
  StatusLine->setWordWrap(true);
  StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Grid1->setToolTip(
      QStringLiteral("Space, Page Down or \u2192 plays the next entry; Page Up or \u2190 plays the one "
                     "before. A presenter's clicker works the same way."));

  keys_ = new ClassroomKeys(this);
  // The classroom keys and the strip both go through PlayFromAfar, so they do nothing while a
  // message waits or the screen is closed; the keys' status text goes straight to StatusLine.
  connect(keys_, &ClassroomKeys::next, this, [this] { PlayFromAfar(true); });
  connect(keys_, &ClassroomKeys::back, this, [this] { PlayFromAfar(false); });
  connect(keys_, &ClassroomKeys::statusChanged, StatusLine, &QLabel::setText);
  strip_ = new LessonStrip(this);
  connect(strip_, &LessonStrip::next, this, [this] { PlayFromAfar(true); });
  connect(strip_, &LessonStrip::back, this, [this] { PlayFromAfar(false); });
  connect(strip_, &LessonStrip::showOrvane, this, [this] {
    raise();
    activateWindow();
  });

  connect(ShowCodeButton, &QPushButton::clicked, this, [this] {
    if (remote_) remote_->showCode();
  });
  connect(strip_, &LessonStrip::showCode, this, [this] {
    if (remote_) remote_->showCode();
  });

  // The list is never without a highlighted row while it has the keyboard: the play position's.
  connect(Grid1, &PlayListGrid::focusedWithoutRow, this, [this] {
    // NextRow is one past the last entry once the lesson has ended; the clamp then highlights the
    // last row, e.g. NextRow 6 of 5 entries selects row 5.
    if (playable()) SelectPlayListRow(std::clamp(NextRow, 1, shownEntries()));
  });
  // The play keys reach the screen before any of its controls, wherever the keyboard is.
  qApp->installEventFilter(this);
  Grid1->setFocus();
  SetTabOrder({AdvToolButton13, AdvToolButton1, Grid1, AdvToolButton6, AdvToolButton7, AdvToolButton5,
               AdvToolButton8, LabelNAME, ShowCodeButton, AdvToolButton4, AdvToolButton2, AdvToolButton11,
               StripButton, RemoteButton, HelpButton, AdvToolButton9});
  arrange();
}

// A fixed 756 by 513 screen with every control at an absolute pixel rectangle, so a new control
// needs a free rectangle here and a place in the constructor's tab order.
void TRunF::arrange() {
  setFixedSize(756, 513);
  CentreOnScreen(this);
  SetBackground(this, Background);

  Label2->setGeometry(16, 8, 76, 48);
  Label2->setFont(sized(this, 26, true));
  colour(Label2, Ink);
  Label17->setGeometry(96, 8, 170, 48);
  Label17->setFont(sized(this, 26, false));
  colour(Label17, QColor(0x5C, 0x92, 0xDA));
  Image1->setGeometry(590, 6, 150, 56);

  Label7->setGeometry(16, 70, 64, 28);
  Label7->setFont(sized(this, 10, true));
  colour(Label7, Ink);
  HTMLName->setGeometry(82, 70, 392, 28);
  HTMLName->setFont(sized(this, 11, true));
  HTMLName->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  HTMLName->setAutoFillBackground(true);
  HTMLName->setBackgroundRole(QPalette::Base);
  HTMLName->setContentsMargins(6, 0, 6, 0);
  AdvToolButton13->setGeometry(482, 70, 84, 28);
  AdvToolButton1->setGeometry(572, 70, 120, 28);
  Label1->setGeometry(16, 102, 600, 18);
  colour(Label1, QColor(0x55, 0x55, 0x55));

  Label15->setGeometry(16, 128, 320, 18);
  Label15->setFont(sized(this, 9, true));
  colour(Label15, Ink);
  LabelTot->setGeometry(336, 128, 60, 18);
  LabelTot->setFont(sized(this, 9, true));
  colour(LabelTot, Ink);
  Grid1->setGeometry(16, 148, 424, 280);
  AdvToolButton6->setGeometry(448, 148, 66, 28);
  AdvToolButton7->setGeometry(448, 180, 66, 28);
  AdvToolButton5->setGeometry(448, 224, 66, 28);
  AdvToolButton8->setGeometry(448, 268, 66, 28);
  LabelNAME->setGeometry(16, 434, 498, 36);

  Preview.PanelFILE->setGeometry(530, 148, 212, 160);
  Preview.Panel3->move(5, 5);
  Preview.PlaceKindIcons(Preview.PanelFILE->pos() + QPoint(45, 3));

  AdvToolButton4->setGeometry(530, 318, 212, 58);
  AdvToolButton4->setFont(sized(this, 12, true));
  AdvToolButton4->setStyleSheet(QStringLiteral(
      "QPushButton { background: #D9FFD9; border: 1px solid #3C8C3C; border-radius: 4px; color: #1E5A1E; }"
      "QPushButton:hover { background: #C4F5C4; } QPushButton:pressed { background: #A8E6A8; }"
      "QPushButton:focus { border: 2px solid #1F4E9C; }"));
  AdvToolButton2->setGeometry(530, 384, 104, 30);
  AdvToolButton11->setGeometry(638, 384, 104, 30);
  StripButton->setGeometry(530, 428, 104, 30);
  RemoteButton->setGeometry(638, 428, 104, 30);
  ShowCodeButton->setGeometry(448, 384, 74, 30);
  StatusLine->setGeometry(16, 474, 498, 32);
  StatusLine->setFont(sized(this, 8, false));
  colour(StatusLine, QColor(0x66, 0x66, 0x66));
  HelpButton->setGeometry(530, 474, 104, 30);
  AdvToolButton9->setGeometry(638, 474, 104, 30);
}

// A lesson is chosen (number 0 stands for none, as updateStrip shows) and it has at least one
// entry.
bool TRunF::playable() const { return CurrentLessonNumber != 0 && shownEntries() > 0; }

void TRunF::ShowSelectedEntry() {
  // Rows are 1-based; with no row in range the location line gets a single blank and the preview
  // keeps what it showed.
  if (SelectedRow < 1 || SelectedRow > shownEntries()) {
    LabelNAME->setText(QStringLiteral(" "));
    return;
  }
  const QString path = pathOfRow(SelectedRow);
  LabelNAME->setText(QStringLiteral("File location = ") + path);
  // Only an entry that exists on disk or plays as a web address is previewed and has PlayAlert
  // called.
  if (CheckFileExists(path, false) || PlaysAsWebAddress(path)) {
    Preview.ClassifyAndPreview(path, true);
    PlayAlert();
  }
}

void TRunF::PlayNextEntry() {
  if (CurrentLessonNumber == 0) return;
  const int count = shownEntries();
  // NextRow below 1 or an empty list plays nothing and leaves NextRow as it is.
  if (NextRow < 1 || count == 0) return;
  // One past the last row means the lesson has been played through; NextRow stays there until
  // Re-start, Re-play or another row is chosen.
  if (NextRow > count) {
    ShowMessageBox(MessageOwner(),
                   QStringLiteral("You have reached the end of the lesson.  To restart, click 'Re-start'."),
                   QStringLiteral("End of Lesson"), platform::ButtonsOk, platform::KindPlain,
                   platform::ModalOk);
    return;
  }
  const QString path = pathOfRow(NextRow);
  // A web address goes to the desktop's opener unchecked; any other entry is started only if its
  // file exists.
  if (PlaysAsWebAddress(path)) {
    platform::openWithDesktop(path);
  } else if (CheckFileExists(path, true)) {
    platform::startFile(path);
    if (Grid1->isVisibleTo(this)) Grid1->setFocus();
  }
  // NextRow moves on even when the file was missing, so a missing entry is passed over. E.g. with
  // 5 entries, playing row 5 makes NextRow 6, and the highlight stays on row 5.
  ++NextRow;
  if (NextRow <= count) SelectPlayListRow(NextRow);
  updateStrip();
}

void TRunF::PlayPreviousEntry() {
  if (!playable()) return;
  // NextRow stands one past the entry on show, so going back two reaches the one before it: after
  // row 4 NextRow is 5, and 5 - 2 = 3 plays row 3; from NextRow 1 or 2, row 1 plays.
  NextRow = std::max(1, NextRow - 2);
  SelectPlayListRow(NextRow);
  PlayNextEntry();
}

bool TRunF::takesCommandsFromAfar() const {
  // Only a modal window other than this screen, a message box for one, blocks commands.
  const QWidget* modal = QApplication::activeModalWidget();
  return isVisible() && (!modal || modal == this);
}

void TRunF::PlayFromAfar(bool forward) {
  if (takesCommandsFromAfar()) forward ? PlayNextEntry() : PlayPreviousEntry();
}

RemoteAnswer TRunF::remoteCommand(RemoteCommand command, int entry) {
  // Busy is answered at once; Done only means the command was queued, not that it played.
  if (!takesCommandsFromAfar()) return RemoteAnswer::Busy;
  // Carried out once the server has answered: a message it may bring up must not run inside
  // the server's handling of a request.
  QTimer::singleShot(0, this, [this, command, entry] {
    // Checked again when the queued call runs, as a message may have opened in between.
    if (!takesCommandsFromAfar()) return;
    switch (command) {
      case RemoteCommand::Next: return PlayNextEntry();
      case RemoteCommand::Back: return PlayPreviousEntry();
      case RemoteCommand::Replay: return AdvToolButton2Click();
      case RemoteCommand::Restart: return AdvToolButton11Click();
      case RemoteCommand::Play:
        // A chosen entry outside 1..shownEntries, or no playable lesson, is dropped silently;
        // otherwise its row is selected and played.
        if (!playable() || entry < 1 || entry > shownEntries()) return;
        SelectPlayListRow(entry);
        return PlayNextEntry();
    }
  });
  return RemoteAnswer::Done;
}

void TRunF::RemoteButtonClick(bool on) {
  // The show-code button and the strip's remote part follow the button at once; each failure below
  // puts all three back.
  ShowCodeButton->setVisible(on);
  strip_->ShowRemote(on);
  if (!on) {
    if (!remote_) return;
    remote_->stop();
    remote_->hideCode();
    return;
  }
  // The remote is made from its module at the first switch-on and kept; later switch-ons only
  // start it again.
  if (!remote_) {
    QString problem;
    auto* module = LoadModule<PhoneRemoteModule>(QLatin1String(PhoneRemoteModule::Name),
                                                 QStringLiteral("the phone remote"), &problem);
    if (!module) {
      // Blocking signals keeps setChecked from calling this slot again through toggled.
      const QSignalBlocker quiet(RemoteButton);
      RemoteButton->setChecked(false);
      ShowCodeButton->hide();
      strip_->ShowRemote(false);
      ShowMessageBox(MessageOwner(), problem, QStringLiteral("The phone remote cannot start"),
                     platform::ButtonsOk, platform::KindError, platform::ModalOk);
      return;
    }
    remote_ = module->make([this](RemoteCommand command, int entry) { return remoteCommand(command, entry); },
                           this);
  }
  const auto portText = ReadIniValue(SettingsFilePath(), QStringLiteral("Remote"), QStringLiteral("Port"));
  bool valid = false;
  // The port is [Remote] Port= from the settings file, else the default. A number outside
  // 1024..65535 or no number at all also falls back, e.g. Port=80 or Port=abc; only the second is
  // reported on the status line.
  const int port = portText ? portText->toInt(&valid) : RemoteServer::DefaultPort;
  if (!remote_->start(valid && port >= 1024 && port <= 65535 ? quint16(port) : RemoteServer::DefaultPort)) {
    // A failed start says why on the status line and leaves the controls as if never switched on.
    StatusLine->setText(QStringLiteral("The phone remote cannot start: %1").arg(remote_->problem()));
    const QSignalBlocker quiet(RemoteButton);
    RemoteButton->setChecked(false);
    ShowCodeButton->hide();
    strip_->ShowRemote(false);
    return;
  }
  if (portText && !valid)
    StatusLine->setText(QStringLiteral("The settings file's Port=%1 is no port number, so %2 is used.")
                            .arg(*portText)
                            .arg(remote_->port()));
  updateStrip();
  // The class sees a projector's screen: there a new phone waits for the teacher's yes.
  remote_->setAskBeforeJoining(ClassCanSee(this));
  remote_->showCode();
}

void TRunF::StripButtonClick(bool on) {
  strip_->setVisible(on);
  // The strip is only filled while visible, so it is brought up to date as it appears.
  if (on) updateStrip();
}

void TRunF::updateStrip() {
  // The phones get every entry's title and kind, and only while the remote runs; with no lesson an
  // empty RemoteLesson is sent.
  if (remote_ && remote_->running()) {
    RemoteLesson lesson;
    if (CurrentLessonNumber != 0) {
      lesson.name = FieldText(CurrentLesson.header.Name);
      lesson.colour = LessonColourOf(CurrentLesson.header.ColourIndex);
      for (int row = 1; row <= shownEntries(); ++row) {
        lesson.titles << Grid1->CellText(row - 1, PlayListGrid::Name);
        lesson.kinds << Grid1->CellText(row - 1, PlayListGrid::Type);
      }
      // 0 when nothing can play; otherwise the 1-based NextRow, which can be one past the last
      // entry.
      lesson.next = playable() ? NextRow : 0;
    }
    remote_->setLesson(lesson);
  }
  // A hidden strip is left as it is; StripButtonClick refreshes it when shown.
  if (!strip_->isVisible()) return;
  if (CurrentLessonNumber == 0) {
    strip_->ShowLesson(QStringLiteral("No lesson"), LessonColourOf(0));
    strip_->ShowNext(QString(), QPixmap());
    return;
  }
  strip_->ShowLesson(FieldText(CurrentLesson.header.Name), LessonColourOf(CurrentLesson.header.ColourIndex));
  // Outside the list, e.g. NextRow 6 of 5 entries after the end, the strip shows no next entry.
  if (NextRow < 1 || NextRow > shownEntries()) return strip_->ShowNext(QString(), QPixmap());
  const QString path = pathOfRow(NextRow);
  strip_->ShowNext(Grid1->CellText(NextRow - 1, PlayListGrid::Name),
                   ArtPixmap(KindArtName(EntryKindOf(path)), QSize(24, 24)));
}

void TRunF::AdvToolButton4Click() { PlayNextEntry(); }

void TRunF::AdvToolButton2Click() {
  if (!playable()) return;
  // NextRow stands one past the last play, so one step back replays it: after row 3, NextRow is 4
  // and becomes 3. At NextRow 1 nothing has played yet, and row 1 plays.
  if (NextRow > 1) --NextRow;
  SelectPlayListRow(NextRow);
  PlayNextEntry();
}

void TRunF::AdvToolButton11Click() {
  if (!playable()) return;
  NextRow = 1;
  SelectPlayListRow(1);
  PlayNextEntry();
}

void TRunF::AdvToolButton3Click() { ShowScreenHelp(); }

// Shows the selected entry's whole path and type, text the location line may have shortened.
void TRunF::LabelNAMEClick() {
  if (SelectedRow < 1 || SelectedRow > shownEntries()) return;
  ShowMessageBox(MessageOwner(),
                 QStringLiteral("This file is located here:\n\n") + pathOfRow(SelectedRow) +
                     QStringLiteral("\n\nFile Type: ") + Grid1->CellText(SelectedRow - 1, PlayListGrid::Type),
                 QStringLiteral("File Location"), platform::ButtonsOk, platform::KindPlain,
                 platform::ModalOk);
}

namespace {
// Space, and what a presenter's clicker sends: Page Down and Right for next, Page Up and Left for back.
bool isPlayKey(int key) {
  return key == Qt::Key_Space || key == Qt::Key_PageDown || key == Qt::Key_Right || key == Qt::Key_PageUp ||
         key == Qt::Key_Left;
}
}  // namespace

// Must take the same keys as isPlayKey: eventFilter swallows every key isPlayKey accepts, so a key
// missing here would do nothing at all.
void TRunF::FormKeyDown(int key) {
  if (key == Qt::Key_Space || key == Qt::Key_PageDown || key == Qt::Key_Right)
    PlayNextEntry();
  else if (key == Qt::Key_PageUp || key == Qt::Key_Left)
    PlayPreviousEntry();
}

void TRunF::rowChosen(int row) {
  // A chosen row becomes the next to play, so 'Play the next one' plays what the teacher picked.
  NextRow = row;
  ShowSelectedEntry();
  updateStrip();
}

void TRunF::lessonShown() {
  // A new lesson starts from its first entry; with nothing to play, the location line is refreshed
  // through ShowSelectedEntry instead.
  NextRow = 1;
  if (playable())
    SelectPlayListRow(1);
  else
    ShowSelectedEntry();
  updateStrip();
}

void TRunF::highlightedEntryReplaced() {
  ShowSelectedEntry();
  updateStrip();
}

bool TRunF::eventFilter(QObject* watched, QEvent* event) {
  // Every key event of this window passes here first, so a play key plays even when a button
  // has the focus, and no button or list acts on it as well.
  const QEvent::Type type = event->type();
  if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isPlayKey(key)) {
      // Only a press plays; the release is swallowed as well, so no control gets a release without
      // its press.
      if (type == QEvent::KeyPress) FormKeyDown(key);
      return true;
    }
  }
  return TPlayListScreen::eventFilter(watched, event);
}

void TRunF::showEvent(QShowEvent* event) {
  TPlayListScreen::showEvent(event);
  // A spontaneous show comes from the window system, such as restoring from minimised; only the
  // program's own show takes the classroom keys.
  if (!event->spontaneous()) keys_->hold();
}

void TRunF::hideEvent(QHideEvent* event) {
  TPlayListScreen::hideEvent(event);
  // A spontaneous hide, such as minimising, keeps the keys, the strip and the remote.
  if (event->spontaneous()) return;
  // The keys go back to the desktop, and the strip closes, with the screen.
  keys_->release();
  // Unchecking fires toggled, so StripButtonClick hides the strip and RemoteButtonClick stops the
  // remote.
  StripButton->setChecked(false);
  RemoteButton->setChecked(false);
}
