/*
 * Builds the Setup screen on top of PlayListScreen, where a lesson's files and web addresses are
 * gathered into its play-list. The constructor creates the step labels, the command buttons, a
 * hidden line edit holding the chosen file, and the detail labels inside the preview's file panel,
 * connects them to slots, and hooks up PlayListDrops. arrange and arrangeFileDetails then hand
 * every widget to an AnchorLayout at its drawn size. Entries come in three ways: Browse then Add,
 * a typed website, and drops. Each is checked by CheckNewEntry or CheckOffer before it goes into
 * lesson().entries, and fillPlayList redraws the grid afterwards. highlightShown_ holds the grid's
 * own palette; lessonShown swaps in a copy whose highlight matches the base colour, so a row looks
 * selected only once it is clicked or entered.
 */
#include "SetupScreen.h"
#include "ControlNames.h"

#include "AnchorLayout.h"
#include "Artwork.h"
#include "Configuration.h"
#include "DialogLook.h"
#include "ElidedName.h"
#include "EntryRules.h"
#include "InputBox.h"
#include "Keyboard.h"
#include "LessonFields.h"
#include "LessonImage.h"
#include "LessonOverview.h"
#include "LessonSaving.h"
#include "LessonStore.h"
#include "LessonText.h"
#include "MessageBox.h"
#include "PackingModule.h"
#include "PackingProgress.h"
#include "PlayListDrops.h"
#include "WindowFit.h"
#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>

// The settings this screen passes to PlayListScreen in its constructor. QT_TRANSLATE_NOOP only
// marks the strings for translation, so they are translated later, under the "PlayListScreen"
// context rather than SetupScreen's.
const PlayListSetting SetupSetting{
    {QColor(0xFF, 0xEF, 0xDF), 22, 226, 44, 312},
    {QSize(211, 159), true, false, false},
    100,
    control::setup::Help,
    QT_TRANSLATE_NOOP("PlayListScreen", "Change name, category or colour"),
    QT_TRANSLATE_NOOP("PlayListScreen", "Rename this Lesson, etc"),
    QT_TRANSLATE_NOOP("PlayListScreen", "Save && Close"),  // "&&": a lone "&" would mark a shortcut letter
    true,
};

namespace {
// Background fills the whole screen in arrange(). StripBlue is both the fill of the step strips
// and the colour of the program name.
const QColor Background(0xE4, 0xE4, 0xE4);
const QColor StripBlue(0x5C, 0x92, 0xDA);
const QColor Ink(0x26, 0x5C, 0xA6);  // dark blue of the instructions

// The open-file dialog's two filters. The first lists the types a lesson is usually made of, those
// of old first, then today's; the dialog matches them without regard to case. "All files" is every
// file, those without an extension too.
const char* const FileFilter = QT_TRANSLATE_NOOP(
    "SetupScreen",
    "Pictures & Documents (*.PPT *.JPEG *.JPG *.GIF *.BMP *.PNG *.XLS *.CSV *.DOC *.TXT *.PDF *.MOV *.AVI "
    "*.MPG "
    "*.MPEG *.AVI *.HTM *.HTML *.PPTX *.PPSX *.PPS *.ODP *.KEY *.DOCX *.ODT *.RTF *.XLSX *.ODS *.MP4 *.M4V "
    "*.MKV "
    "*.WEBM *.WMV *.MP3 *.WAV *.OGG *.OGA *.M4A *.FLAC *.WEBP *.SVG *.TIF *.TIFF);;All files (*)");

// A one-line detail that may be longer than its place: drawn shortened with "...", and shown whole
// as its hint. Its text stays whole.
class DetailLabel : public QLabel {
 public:
  // The label is set to plain text, to match paintEvent, which draws text() itself and does not
  // interpret markup.
  DetailLabel(Qt::TextElideMode mode, QWidget* parent) : QLabel(parent), mode_(mode) {
    setTextFormat(Qt::PlainText);
  }

 protected:
  // Replaces QLabel's own painting entirely, so the pen is taken from the palette here. The text
  // is cut to the contents width with mode_: with ElideRight, a narrow "Portable Document Format"
  // becomes something like "Portable Docu…".
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(contentsRect(), int(alignment()),
                     fontMetrics().elidedText(text(), mode_, contentsRect().width()));
  }
  // Only tooltip events are handled here. The full text is shown as a hint just when it is wider
  // than the label, and any hint already showing is hidden otherwise. Returning true keeps QLabel
  // from also showing a tooltip of its own.
  bool event(QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return QLabel::event(event);
    if (fontMetrics().horizontalAdvance(text()) > contentsRect().width())
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
    else
      QToolTip::hideText();
    return true;
  }

 private:
  Qt::TextElideMode mode_;
};

// Every label made here gets its control name as its object name and plain text, so text taken
// from file names is never read as markup.
QLabel* label(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* made = new QLabel(text, parent);
  made->setObjectName(QLatin1String(name));
  made->setTextFormat(Qt::PlainText);
  return made;
}

// A step's label: white bold text on the blue strip.
QLabel* stepStrip(QWidget* parent, const char* name, const QString& text, QPoint at) {
  QLabel* strip = label(parent, name, text);
  // Only the top-left corner is passed in; every strip is 58 by 20, and padded text such as " Step
  // 1 " is centred in it.
  strip->setGeometry(QRect(at, QSize(58, 20)));
  strip->setAlignment(Qt::AlignCenter);
  SetBackground(strip, StripBlue);
  SetTextColour(strip, Qt::white);
  SetBold(strip);
  return strip;
}

QLabel* instruction(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  QLabel* made = label(parent, name, text);
  made->setGeometry(geometry);
  // Word wrap lets a long instruction break inside its fixed rectangle; texts with "\n" break
  // where written.
  made->setWordWrap(true);
  made->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  SetTextColour(made, Ink);
  SetBold(made);
  return made;
}

// A command that stands out: bold, in the screen's blue.
void emphasise(QPushButton* button, qreal pointSize = 0) {
  SetBold(button, pointSize);
  SetTextColour(button, Ink);
}

// Shows the warning for one refused entry. For None, Folder, Vanished and NotFileOrLink it returns
// before Warn and shows nothing, so a caller may pass it any result of CheckNewEntry, as the
// website check does.
void refuse(EntryRefusal why, const QString& path, bool isAddress) {
  QString title, content;
  switch (why) {
    case EntryRefusal::None:
    // Folders, vanished files and stray text come only among several offers, which are summed up.
    case EntryRefusal::Folder:
    case EntryRefusal::Vanished:
    case EntryRefusal::NotFileOrLink: return;
    case EntryRefusal::LessonFull:
      title = SetupScreen::tr("Lesson is full");
      content =
          SetupScreen::tr(
              "This lesson already holds %1 items, which is as many as a lesson can hold, so nothing has "
              "been added.\n\nYou can delete an item that you no longer need, or click 'New lesson' to "
              "start another lesson for the rest.")
              .arg(MaxPlayEntries);
      break;
    case EntryRefusal::PathTooLong: {
      // Both counts are measured in the stored field's places (FieldRoom and RoomTaken), not in
      // QString::size(). This is why the note below is added for paths that do not fit ANSI.
      const qsizetype longest = FieldRoom(LessonField::Path), taken = RoomTaken(path);
      // A name in another alphabet is measured in the places its letters take.
      const QString otherAlphabets =
          FitsAnsi(path) ? QString()
                         : SetupScreen::tr(
                               " (A letter of an alphabet other than the Western European ones takes two "
                               "to four of these characters' places.)");
      // The address wording asks for nothing more. The file wording asks the teacher to move the
      // file and Browse again.
      if (isAddress) {
        title = SetupScreen::tr("Website address too long");
        content = SetupScreen::tr(
                      "Sorry, but this website address cannot be added: it is %1 characters long, and a "
                      "lesson can store at most %2.")
                      .arg(QString::number(taken), QString::number(longest)) +
                  otherAlphabets;
      } else {
        title = SetupScreen::tr("File name too long");
        content =
            SetupScreen::tr(
                "Sorry, but the file '%1' cannot be added: its full name, with its folders, is %2 characters "
                "long, and a lesson can store at most %3.\n\nPlease copy the file to a folder with a shorter "
                "name, then click 'Browse' again.")
                .arg(path, QString::number(taken), QString::number(longest)) +
            otherAlphabets;
      }
      break;
    }
  }
  // This is reached only for LessonFull and PathTooLong, because the other cases have returned
  // already.
  Warn(MessageOwner(), title, content);
}

QString webAddressPrompt() {
  const QString example = QLatin1String(config::WebsiteExample);
  const QString withoutScheme = QString(example).remove(QRegularExpression(QStringLiteral("^[a-z]+://")));
  return SetupScreen::tr(
             "Type or paste the full 'URL' address of the website that you wish to add.\nFor example:\n") +
         example + SetupScreen::tr("   or   ") + withoutScheme;
}
}  // namespace

// Order matters here. The widgets are made and given geometry first, then connected, then
// arranged, because arrange() reads their current geometry. The window is fitted only after both
// layouts exist.
SetupScreen::SetupScreen(QWidget* owner, WorkingLesson& work) : PlayListScreen(owner, SetupSetting, work) {
  setObjectName(QLatin1String(control::setup::Screen));
  setWindowTitle(tr("Lesson Details   (Preload / Prepare / Create a lesson)"));

  screenTitle_ = label(this, control::title::ScreenName, tr("Setup"));
  programName_ = label(this, control::title::ProgramName, QStringLiteral("Orvane"));
  titlePicture_ = new ArtLabel(QStringLiteral("setup-title"), this);
  titlePicture_->setObjectName(QLatin1String(control::title::Picture));
  // The strips and instructions get their final drawn geometry here. arrange() passes that same
  // geometry to the layout through keep().
  step1Strip_ = stepStrip(this, control::setup::Step1, tr(" Step 1 "), QPoint(14, 68));
  step1Text_ = instruction(this, control::setup::Step1Text, tr("Select a lesson:"), QRect(78, 64, 112, 28));
  step2Strip_ = stepStrip(this, control::setup::Step2, tr(" Step 2 "), QPoint(14, 140));
  step2Text_ = instruction(this, control::setup::Step2Text,
                           tr("Browse your hard-disc to find the files you want:"), QRect(78, 134, 198, 34));
  step3Strip_ = stepStrip(this, control::setup::Step3, tr(" Step 3 "), QPoint(288, 140));
  step3Text_ =
      instruction(this, control::setup::Step3Text, tr("Add file\nto lesson:"), QRect(288, 164, 84, 36));
  step4Strip_ = stepStrip(this, control::setup::Step4, tr(" Step 4 "), QPoint(378, 462));

  browseButton_ =
      MakeCommandButton(this, control::setup::Browse, tr("Browse"), tr("Browse to find the files you want"));
  addButton_ = MakeCommandButton(this, control::setup::Add, tr("Add"), tr("Add file to this lesson"));
  addWebsiteButton_ = MakeCommandButton(this, control::setup::AddWebsite, tr("or add a\nwebsite"),
                                        tr("Instead of using 'Browse' you can enter a website URL here"));
  newLessonButton_ =
      MakeCommandButton(this, control::setup::NewLesson, tr("New lesson"), tr("Create a New Lesson"));
  deleteLessonButton_ =
      MakeCommandButton(this, control::setup::DeleteLesson, tr("Delete lesson"), tr("Delete this Lesson"));
  saveAndRunButton_ = MakeCommandButton(this, control::setup::SaveAndRun, tr("Save && Run"),
                                        tr("Save this lesson, then Run it"));
  packButton_ = MakeCommandButton(this, control::setup::Pack, tr("Pack for\nanother\ncomputer…"),
                                  tr("Save this lesson with copies of its files in one file, to take "
                                     "to another computer"));

  // Holds the path of the chosen file without being seen or focused. Its textChanged signal drives
  // showChosenFile, whether the text comes from browse() or is set some other way.
  chosenFile_ = new QLineEdit(this);
  chosenFile_->setObjectName(QLatin1String(control::setup::ChosenFile));
  chosenFile_->setFocusPolicy(Qt::NoFocus);
  chosenFile_->hide();

  // The detail labels are children of the preview's file panel. They are placed by the panel's own
  // layout in arrangeFileDetails and are hidden whenever the panel is.
  QFrame* panel = preview_.filePanel();
  detailsHeading_ = label(panel, control::setup::DetailsHeading, tr("File Details"));
  detailsRule_ = new QFrame(panel);
  detailsRule_->setObjectName(QLatin1String(control::setup::DetailsRule));
  detailsRule_->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  nameCaption_ = label(panel, control::setup::NameCaption, tr("Name:"));
  typeCaption_ = label(panel, control::setup::TypeCaption, tr("Type:"));
  sizeCaption_ = label(panel, control::setup::SizeCaption, tr("Size:"));
  modifiedCaption_ = label(panel, control::setup::ModifiedCaption, tr("Last modified:"));
  pictureCaption_ = label(panel, control::setup::PictureCaption, tr("Picture:"));
  notesCaption_ = label(panel, control::setup::NotesCaption, tr("Notes:"));
  detailName_ = new ElidedNameLabel(panel);  // the middle goes, the extension stays
  detailName_->setObjectName(QLatin1String(control::setup::DetailName));
  detailType_ = new DetailLabel(Qt::ElideRight, panel);
  detailType_->setObjectName(QLatin1String(control::setup::DetailType));
  detailSize_ = label(panel, control::setup::DetailSize);
  detailModified_ = new DetailLabel(Qt::ElideRight, panel);
  detailModified_->setObjectName(QLatin1String(control::setup::DetailModified));
  detailNotes_ = label(panel, control::setup::DetailNotes);
  detailNotes_->setWordWrap(true);
  detailNotes_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  connect(browseButton_, &QPushButton::clicked, this, &SetupScreen::browse);
  connect(chosenFile_, &QLineEdit::textChanged, this, &SetupScreen::showChosenFile);
  connect(addButton_, &QPushButton::clicked, this, &SetupScreen::addChosenFile);
  connect(addWebsiteButton_, &QPushButton::clicked, this, &SetupScreen::addWebsite);
  connect(newLessonButton_, &QPushButton::clicked, this, &SetupScreen::newLesson);
  connect(deleteLessonButton_, &QPushButton::clicked, this, &SetupScreen::deleteLesson);
  connect(saveAndRunButton_, &QPushButton::clicked, this, &SetupScreen::saveAndRun);
  connect(packButton_, &QPushButton::clicked, this, &SetupScreen::packLesson);
  connect(helpButton_, &QPushButton::clicked, this, &SetupScreen::showScreenHelp);
  // A click restores the real highlight colours that lessonShown blanked out.
  connect(playList_, &QTableWidget::cellClicked, this, &SetupScreen::showRowHighlighted);
  // A row chosen with the arrow keys is shown highlighted, as a clicked one is.
  connect(playList_, &PlayListGrid::rowEntered, this, [this] { playList_->setPalette(highlightShown_); });
  // Taken from the grid before lessonShown ever changes its palette, so this is the grid's own
  // palette. Both the restoring slots and lessonShown start from it.
  highlightShown_ = playList_->palette();
  titlePicture_->setAccessibleName(tr("Files gathered into a lesson"));
  // Tab follows the steps from 1 to 4, then help and close; the pack command comes last.
  SetTabOrder({selectLessonButton_, newLessonButton_, deleteLessonButton_, renameButton_, browseButton_,
               addButton_, addWebsiteButton_, playList_, upButton_, downButton_, deleteEntryButton_,
               verifyButton_, saveAndRunButton_, helpButton_, closeButton_, packButton_});

  // Drops only emit signals. The lesson itself is changed by dropOffers and dragRow, which apply
  // the same checks as the buttons.
  auto* drops = new PlayListDrops(playList_);
  connect(drops, &PlayListDrops::offersDropped, this, &SetupScreen::dropOffers);
  connect(drops, &PlayListDrops::rowDragged, this, &SetupScreen::dragRow);

  arrange();
  arrangeFileDetails();
  FitOnScreen(this, QStringLiteral("Setup"));
}

// Lays the screen out at a drawn size of 758 by 513. Suppose the window is 300 wider than drawn:
// the file panel widens by 100 and the play-list by 200, while step 3, with both edges following a
// third, shifts right by 100 without growing.
void SetupScreen::arrange() {
  SetBackground(this, Background);
  // The file panel, with its preview, takes a third of what the window grows by, the play-list the
  // rest; step 3 lies between them.
  constexpr double PanelShare = 1.0 / 3;
  constexpr Follow PanelGrows{0, PanelShare}, BesidePanel{PanelShare, PanelShare}, ListGrows{PanelShare, 1};
  auto* layout = new AnchorLayout(this, QSize(758, 513));
  // Registers a control at the geometry it already has, for those positioned in the constructor.
  auto keep = [layout](QWidget* control, Follow x = follow::Start, Follow y = follow::Start) {
    layout->place(control, control->geometry(), x, y);
  };

  SetBold(screenTitle_, 26);
  SetTextColour(screenTitle_, Ink);
  // The font is set before sizeHint() is read, so the width is measured for the 26-point bold
  // text. The program name is then placed 8 to the right of it, measured the same way.
  screenTitle_->setGeometry(14, 6, screenTitle_->sizeHint().width(), 48);
  keep(screenTitle_);
  QFont title = programName_->font();
  title.setPointSizeF(26);
  programName_->setFont(title);
  programName_->setGeometry(screenTitle_->geometry().right() + 8, 6, programName_->sizeHint().width(), 48);
  keep(programName_);
  SetTextColour(programName_, StripBlue);
  layout->place(titlePicture_, {596, 4, 150, 56}, follow::End);

  // Step 1: the lesson.
  keep(step1Strip_);
  keep(step1Text_);
  // The lesson name stretches with the window, and the buttons to its right follow the right edge.
  layout->place(lessonBanner_, {192, 64, 364, 28}, follow::Grow);
  SetBold(lessonBanner_, 11);
  lessonBanner_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  lessonBanner_->setAutoFillBackground(true);
  lessonBanner_->setBackgroundRole(QPalette::Base);
  lessonBanner_->setContentsMargins(6, 0, 6, 0);
  lessonBanner_->setCursor(Qt::PointingHandCursor);
  layout->place(selectLessonButton_, {562, 64, 84, 28}, follow::End);
  layout->place(newLessonButton_, {192, 98, 110, 26}, follow::End);
  layout->place(deleteLessonButton_, {308, 98, 110, 26}, follow::End);
  layout->place(renameButton_, {424, 98, 222, 26}, follow::End);

  // Step 2: a file, with its details below.
  keep(step2Strip_);
  keep(step2Text_, PanelGrows);
  layout->place(browseButton_, {78, 168, 120, 26});
  emphasise(browseButton_);
  // The file panel grows by a third of the extra width and by all of the extra height, matching
  // the drawn 262 by 309 that arrangeFileDetails uses.
  layout->place(preview_.filePanel(), {14, 198, 262, 309}, PanelGrows, follow::Grow);

  // Step 3: into the lesson.
  keep(step3Strip_, BesidePanel);
  keep(step3Text_, BesidePanel);
  layout->place(addButton_, {288, 204, 82, 40}, BesidePanel);
  emphasise(addButton_, 11);
  layout->place(addWebsiteButton_, {288, 300, 82, 44}, BesidePanel);
  layout->place(packButton_, {288, 444, 82, 56}, BesidePanel, follow::End);

  // The play-list and its commands.
  SetBold(playListHeading_);
  SetTextColour(playListHeading_, Ink);
  // The heading is measured after it is made bold, so the entry total sits 5 past its real end.
  const int headingWidth = playListHeading_->sizeHint().width();
  layout->place(playListHeading_, {378, 140, headingWidth, 18}, BesidePanel);
  layout->place(entryTotal_, {378 + headingWidth + 5, 140, 50, 18}, BesidePanel);
  SetBold(entryTotal_);
  SetTextColour(entryTotal_, Ink);
  layout->place(playList_, {378, 160, 312, 284}, ListGrows, follow::Grow, QSize(150, 80));
  // The narrow columns of this screen's grid are made for a small font.
  QFont small = playList_->font();
  small.setPointSizeF(8);
  playList_->setFont(small);
  playList_->horizontalHeader()->setFont(small);
  // " No." is a little wider than its column: aligned right, only its leading blank is cut.
  playList_->horizontalHeaderItem(PlayListGrid::Number)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  layout->place(upButton_, {696, 160, 52, 26}, follow::End);
  layout->place(downButton_, {696, 190, 52, 26}, follow::End);
  layout->place(deleteEntryButton_, {696, 230, 52, 26}, follow::End);
  layout->place(verifyButton_, {696, 270, 52, 26}, follow::End);

  // Step 4: save.
  keep(step4Strip_, BesidePanel, follow::End);
  layout->place(saveAndRunButton_, {442, 454, 124, 36}, BesidePanel, follow::End);
  emphasise(saveAndRunButton_, 10);
  layout->place(helpButton_, {572, 458, 58, 28}, follow::End, follow::End);
  layout->place(closeButton_, {636, 458, 112, 28}, follow::End, follow::End);
}

// Lays out the file panel at the same 262 by 309 it is drawn at in arrange().
void SetupScreen::arrangeFileDetails() {
  QFrame* panel = preview_.filePanel();
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
  SetBackground(panel, QColor(0xF4, 0xF4, 0xF4));
  // A small font: a date and time, or a long type description, fit beside their captions.
  QFont small = panel->font();
  small.setPointSizeF(8);
  panel->setFont(small);

  // The values and the picture take what the panel grows by; the notes keep to its foot.
  const QSize drawn(262, 309);
  auto* layout = new AnchorLayout(panel, drawn);
  layout->place(detailsHeading_, {8, 4, 246, 20}, follow::Grow);
  SetBold(detailsHeading_, 9);
  SetTextColour(detailsHeading_, Ink);
  layout->place(detailsRule_, {8, 24, 246, 3}, follow::Grow);
  // The picture row has a caption but no value label, because the picture frame below takes its
  // place. The rows start at 28 and are 16 apart: name 28, type 44, size 60, modified 76, picture
  // 92, leaving y at 108.
  const std::pair<QLabel*, QLabel*> rows[] = {{nameCaption_, detailName_},
                                              {typeCaption_, detailType_},
                                              {sizeCaption_, detailSize_},
                                              {modifiedCaption_, detailModified_},
                                              {pictureCaption_, nullptr}};
  int y = 28;
  for (auto [caption, value] : rows) {
    layout->place(caption, {8, y, 82, 16});
    if (value) layout->place(value, {92, y, 162, 16}, follow::Grow);
    y += 16;
  }
  // Centres the frame in the drawn width: a frame 200 wide would start at x 31, one below the last
  // row, at y 109.
  const QRect picture(QPoint((drawn.width() - preview_.pictureFrame()->width()) / 2, y + 1),
                      preview_.pictureFrame()->size());
  layout->place(preview_.pictureFrame(), picture, follow::Grow, follow::Grow);
  // The kind icons stand in the picture's place, in the middle of its width.
  preview_.placeKindIcons(layout, picture.topLeft() + QPoint(20, 3), {0.5, 0.5});
  // QRect::bottom() is top plus height minus one. The notes start 4 below the frame and stretch to
  // 3 above the panel's foot, keeping to the foot as the panel grows.
  const int notes = picture.bottom() + 4;
  layout->place(notesCaption_, {8, notes, 82, 16}, follow::Start, follow::End);
  layout->place(detailNotes_, {92, notes, 162, drawn.height() - notes - 3}, follow::Grow, follow::End);
  for (QLabel* caption :
       {nameCaption_, typeCaption_, sizeCaption_, modifiedCaption_, pictureCaption_, notesCaption_})
    SetTextColour(caption, Ink);
}

// Clears the kind icon before the base preparation runs. The focus is set afterwards so that step
// 1 holds it when the screen appears.
void SetupScreen::prepareToShow() {
  chosenFile_->resize(1, 1);
  preview_.showKindIcon(NoKind);
  PlayListScreen::prepareToShow();
  // The keyboard starts at step 1.
  selectLessonButton_->setFocus();
}

// Both the box and the list are cleared first, so a cancelled dialog leaves nothing chosen. The
// list must be filled before setText: showChosenFile keeps it only while its first path matches
// the box, and would otherwise cut it to one file.
void SetupScreen::browse() {
  chosenFile_->clear();
  chosenFiles_.clear();
  // FileFilter is only marked for translation, so it is translated here, when the dialog opens.
  for (const QString& chosen : platform::ChooseFiles(this, tr("File to open"), tr(FileFilter)))
    chosenFiles_ << QDir::toNativeSeparators(chosen);
  if (!chosenFiles_.isEmpty()) chosenFile_->setText(chosenFiles_.first());
}

void SetupScreen::showChosenFile() {
  const QString file = chosenFile_->text();
  // A file put in the box by other means than Browse is the one file chosen.
  if (chosenFiles_.value(0) != file) chosenFiles_ = file.isEmpty() ? QStringList() : QStringList{file};
  detailName_->setText(QFileInfo(file).fileName());
  // The preview is updated before the existence check, then the whole panel is hidden if the file
  // is missing.
  preview_.classifyAndPreview(file, true);
  // The details of a file no longer chosen are not left on show.
  if (!CheckFileExists(file, false)) {
    preview_.filePanel()->hide();
    return;
  }
  // The notes from showFileDetails are replaced when several files are chosen, since only the
  // first one's details are shown.
  preview_.showFileDetails(file, FileDetailLabels{detailType_, detailSize_, detailModified_, detailNotes_});
  // The details are the first file's; the notes say that Add takes them all.
  if (chosenFiles_.size() > 1)
    detailNotes_->setText(
        tr("One of %1 files chosen: 'Add' adds them all, in the order chosen.").arg(chosenFiles_.size()));
}

// Appends at the end only if CheckNewEntry accepts the path at the current count. Otherwise the
// reason is shown and the lesson is left unchanged. The caller redraws the grid.
void SetupScreen::appendEntry(const QString& title, const QString& path, bool isAddress) {
  const EntryRefusal why = CheckNewEntry(path, entryCount());
  if (why != EntryRefusal::None) return refuse(why, path, isAddress);
  lesson().entries.append({title, path});
}

// Returns true when there is no lesson, after telling the teacher, and the caller must stop.
bool SetupScreen::refuseWithoutLesson() {
  if (IsLessonNumber(work_.number)) return false;
  Warn(MessageOwner(), tr("No lesson to add to"),
       tr("Please create or select a lesson first: nothing has been added, because there is "
          "no lesson to add it to.\n\nClick 'New lesson' to create a lesson, or 'Select' to "
          "choose one from your library, then add the file or website again."));
  return true;
}

// Inserts without any check; addOffers checks each offer before calling it.
void SetupScreen::insertEntry(int at, const QString& title, const QString& path) {
  lesson().entries.insert(at, {title, path});
}

// Inserts the accepted offers at consecutive places in the order given: A and B offered at 2 land
// at 2 and 3. entryCount() is asked again for each offer, after the inserts before it. The return
// value is the number added: 5 offers with 2 refused gives 3. The summary is shown always when
// alwaysSumUp is set, otherwise only if something was refused.
int SetupScreen::addOffers(const QList<OfferedEntry>& offers, int at, bool alwaysSumUp) {
  QList<RefusedOffer> refused;
  for (const OfferedEntry& offer : offers) {
    const EntryRefusal why = CheckOffer(offer, entryCount());
    if (why != EntryRefusal::None) {
      refused << RefusedOffer{offer.shownName(), why};
      continue;
    }
    const bool isFile = offer.kind == OfferedEntry::File;
    insertEntry(at++, isFile ? TitleForFile(offer.text) : TitleForAddress(offer.text), offer.text);
  }
  if (alwaysSumUp || !refused.isEmpty()) {
    const AddingSummary summary = SumUpAdding(int(offers.size()), refused);
    ShowMessage(MessageOwner(),
                summary.allAdded ? platform::MessageKind::Information : platform::MessageKind::Warning,
                platform::Buttons::Ok, summary.title, summary.content);
  }
  return int(offers.size() - refused.size());
}

void SetupScreen::addChosenFile() {
  if (refuseWithoutLesson()) return;
  // Several files from Browse go through addOffers and are always summed up. A single file uses
  // the plain path with its own messages.
  if (chosenFiles_.size() > 1) {
    QList<OfferedEntry> offers;
    for (const QString& file : chosenFiles_) offers << OfferedEntry::ofPath(file);
    addOffers(offers, entryCount(), true);
  } else if (const QString file = chosenFile_->text(); file.isEmpty()) {
    PlayAlert();
    Tell(MessageOwner(), tr("No file chosen"),
         tr("You have not chosen a file yet, so nothing has been added.\n\nClick 'Browse' "
            "(Step 2) to find the file you want, then click 'Add'."));
  } else if (CheckFileExists(file, true)) {
    appendEntry(TitleForFile(file), file, false);
  }
  // The grid is redrawn and the panel hidden on every path past the lesson check, even when
  // nothing was added.
  fillPlayList();
  preview_.filePanel()->hide();
}

void SetupScreen::dropOffers(const QList<OfferedEntry>& offers, int at) {
  if (refuseWithoutLesson()) return;
  // The place from the drop is clamped to 0 up to the entry count, so any value lands inside the
  // list.
  at = std::clamp(at, 0, entryCount());
  // The highlighted entry stays highlighted, wherever the new ones push it.
  const int highlighted = selectedRow();
  const int added = addOffers(offers, at, false);
  fillPlayList();
  // Re-selecting after fillPlayList, which rebuilds the grid, keeps the same entry marked. With
  // row 4 highlighted and 3 entries added at 2, row 7 is selected.
  if (added > 0 && highlighted > at) selectRow(highlighted + added);
}

// Both rows count from 1, as PlayListDrops emits them. The moved entry is then shown highlighted
// with the real palette.
void SetupScreen::dragRow(int from, int to) {
  moveEntry(from, to);
  showRowHighlighted(to, PlayListGrid::Name);
}

void SetupScreen::addWebsite() {
  if (refuseWithoutLesson()) return;
  // A full lesson is said so before the teacher types an address for nothing.
  if (CheckNewEntry(QString(), entryCount()) == EntryRefusal::LessonFull)
    return refuse(EntryRefusal::LessonFull, QString(), true);
  TextQuestion question;
  question.title = tr("Add a website");
  question.prompt = webAddressPrompt();
  question.label = tr("Website URL:");
  question.maxLength = 500;
  // What is not a web address, or one the lesson cannot store, is refused while the box is still
  // open, with the text kept.
  question.check = [this](const QString& typed) {
    const TypedAddress read = ReadTypedAddress(typed);
    if (read.problem != AddressProblem::None) {
      const AddressProblemMessage why = ExplainAddressProblem(read.problem, typed);
      Warn(MessageOwner(), why.title, why.content);
      return false;
    }
    const EntryRefusal why = CheckNewEntry(read.address, entryCount());
    refuse(why, read.address, true);
    return why == EntryRefusal::None;
  };
  const std::optional<QString> typed = AskText(this, question);
  if (!typed) return;
  // The check returned only yes or no, so the accepted text is read again to get its address.
  // appendEntry checks it once more before adding.
  const QString address = ReadTypedAddress(*typed).address;
  appendEntry(TitleForAddress(address), address, true);
  fillPlayList();
  preview_.filePanel()->hide();
}

void SetupScreen::newLesson() {
  // The current lesson is saved first; if saving fails, nothing else happens. If no new lesson is
  // made, work_ keeps the old lesson, which is shown again.
  if (!saveLesson()) return;
  if (std::optional<WorkingLesson> made = CreateNewLesson(MessageOwner())) work_ = std::move(*made);
  showCurrentLesson();
}

void SetupScreen::deleteLesson() {
  if (!IsLessonNumber(work_.number)) {
    Inform(MessageOwner(), tr("No lesson to delete"),
           tr("There is no lesson to delete yet.\n\nClick 'New lesson' to create one."));
    return;
  }
  PlayAlert();
  const QString name = lesson().name;
  if (!AskYesNo(MessageOwner(), tr("About to Delete this Lesson ..."),
                tr("Are you sure you wish to delete lesson '%1' ?").arg(name), platform::Answer::No))
    return;
  // Gone already counts as deleted; a lesson another computer changed or put in its place is left alone.
  if (const StoreOutcome removed = RemoveLesson(work_.number); !removed.ok()) {
    // A cancelled removal returns without a message; other failures are reported and leave work_
    // untouched.
    if (removed.problem == StoreProblem::Cancelled) return;
    ShowError(MessageOwner(), tr("Lesson not deleted"),
              tr("Sorry, but the lesson '%1' could not be deleted.\n\n%2\n\nWhere: %3\n\nThe "
                 "lesson is still here, as it was.")
                  .arg(name, removed.why, removed.where));
    return;
  }
  PlayAlert();
  Tell(MessageOwner(), tr("Lesson Deleted"),
       tr("This lesson has now been deleted.  Click OK to return to the opening screen."));
  // The number is cleared before the screen closes, so the deleted lesson is no longer the working
  // one.
  work_.number = 0;
  done(platform::ModalNo);
}

void SetupScreen::saveAndRun() {
  if (!saveLesson()) return;
  // The listeners are told that lessons may have changed before the run is requested; the lesson
  // is shown again afterwards.
  emit lessonsMayHaveChanged();
  emit runRequested();
  showCurrentLesson();
}

void SetupScreen::packLesson() {
  if (!IsLessonNumber(work_.number)) {
    Inform(MessageOwner(), tr("No lesson to pack"),
           tr("There is no lesson to pack yet.\n\nClick 'New lesson' to create one."));
    return;
  }
  QString problem;
  PackingModule* packing = Packing(&problem);
  if (!packing) {
    ShowError(MessageOwner(), tr("Lesson not packed"), problem);
    return;
  }
  // A lesson that cannot be saved here can still be packed from memory, and so taken elsewhere.
  saveLesson();
  emit lessonsMayHaveChanged();
  const QString suggested = QDir(QDir::homePath()).filePath(packing->packageFileName(lesson()));
  QString target = platform::ChooseSaveFile(MessageOwner(), tr("Pack for another computer"), suggested,
                                            tr("Packed Orvane lessons (*%1)").arg(PackageSuffix));
  if (target.isEmpty()) return;
  // The suffix is added when the chosen name lacks it, so "lesson" becomes "lesson" followed by
  // PackageSuffix.
  if (!target.endsWith(QLatin1String(PackageSuffix))) target += QLatin1String(PackageSuffix);
  const PackResult packed = PackLessonShowingProgress(MessageOwner(), *packing, lesson(), target);
  // A pack stopped during its progress returns without any message.
  if (packed.stopped) return;
  if (!packed.written) {
    ShowError(MessageOwner(), tr("Lesson not packed"), packed.problem);
    return;
  }
  QString content = tr("The lesson '%1' and its files are packed in\n\n%2\n\nOn the other computer, "
                       "choose 'Unpack a lesson…' on Orvane's opening screen, or open this file "
                       "with Orvane.")
                        .arg(lesson().name, QDir::toNativeSeparators(target));
  // Missing files do not stop the pack. They are listed, each indented by three blanks, and the
  // message becomes a warning.
  if (!packed.missing.isEmpty()) {
    QStringList shown;
    for (const QString& path : packed.missing)
      shown.append(QStringLiteral("   ") + QDir::toNativeSeparators(path));
    content += tr("\n\nThese files could not be found, so they are not in the pack:\n%1")
                   .arg(shown.join(QLatin1Char('\n')));
  }
  ShowMessage(MessageOwner(),
              packed.missing.isEmpty() ? platform::MessageKind::Information : platform::MessageKind::Warning,
              platform::Buttons::Ok, tr("Lesson packed"), content);
}

// Returns whether the screen may close. An unchanged lesson closes at once. "Save" allows closing
// only if saving succeeds. Cancel, or any other answer, keeps the screen open.
bool SetupScreen::mayClose() {
  if (!LessonHasChanges(work_)) return true;
  constexpr platform::Answer Save = platform::Answer::Yes, DontSave = platform::Answer::No;
  platform::Message message =
      ComputeMessage(platform::MessageKind::Question, platform::Buttons::YesNoCancel,
                     tr("Save changes to %1?").arg(lesson().name),
                     tr("The lesson \"%1\" has changes that are not saved yet.").arg(lesson().name), Save);
  message.captions = {
      {Save, tr("Save")}, {DontSave, tr("Don't save")}, {platform::Answer::Cancel, tr("Cancel")}};
  const platform::Answer answer = platform::RunMessage(message, MessageOwner());
  if (answer == Save) return saveLesson();
  if (answer != DontSave) return false;
  // The changes are let go: whatever later saves the lesson saves it as it is in its file.
  const ProblemReportsOff quiet;
  readWorkingLesson();
  return true;
}

// Escape with no modifier closes the screen; every other key goes to the base class.
void SetupScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  PlayListScreen::keyPressEvent(event);
}

// The row and column are ignored. They are present only so the method can take the cellClicked
// signal.
void SetupScreen::showRowHighlighted(int, int) { playList_->setPalette(highlightShown_); }

// Builds a copy of the real palette in which the highlight equals the base colour and the
// highlighted text equals the normal text, in the active and inactive groups. A selected row then
// looks like any other row until a click or the arrow keys restore highlightShown_.
void SetupScreen::lessonShown() {
  // Nothing looks selected until the teacher clicks a row.
  QPalette colours = highlightShown_;
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::Highlight, colours.color(group, QPalette::Base));
    colours.setColor(group, QPalette::HighlightedText, colours.color(group, QPalette::Text));
  }
  playList_->setPalette(colours);
}
