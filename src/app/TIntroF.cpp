/*
 * Builds a fixed-size 592 by 384 opening dialog whose controls keep the places set in
 * buildControls. Each control is wired to a handler named after it, and FormCreate sets up the
 * lesson folder, the message owner and error handling. The first show runs FormShow, which checks
 * for lessons and reads the selected lesson number from the settings into CurrentLessonNumber.
 * LessonsExist, refreshed after each Setup screen and before each Run, enables the Run button,
 * found again by its object name. It also decides whether Pre-load first creates a lesson.
 */
#include "TIntroF.h"

#include "Artwork.h"
#include "ClickLabel.h"
#include "Configuration.h"
#include "DesktopOpen.h"
#include "DialogLook.h"
#include "ErrorHandler.h"
#include "Hints.h"
#include "IntroTexts.h"
#include "Keyboard.h"
#include "LessonOverview.h"
#include "LessonUnpacking.h"
#include "LinkLabel.h"
#include "LockWaitProgress.h"
#include "MessageBox.h"
#include "PreviewProcess.h"
#include "Rwfilesdef.h"
#include "SaveConflictQuestion.h"
#include "Screens.h"
#include "StartRequests.h"
#include "TAboutBox.h"
#include "TFinalF.h"
#include "TRunF.h"
#include "TSetupF.h"
#include "platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// Makes a word-wrapped label showing `html` as rich text, aligned top-left, with the given object
// name and a fixed geometry.
QLabel* htmlLabel(QWidget* parent, const char* name, const QString& html, const QRect& geometry) {
  auto* label = new QLabel(html, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  return label;
}

// Makes a push button with a tooltip from `hint` (none when empty) and an accessible name made
// from the caption by CaptionAsName.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry,
                    const QString& hint = QString()) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  b->setToolTip(hint);
  b->setAccessibleName(CaptionAsName(caption));
  // No default button: Enter presses the focused button, or opens the focused link.
  b->setAutoDefault(false);
  PressOnEnter(b);
  return b;
}

// Captions are given with "\r\n" line breaks.
QString caption(const char* text) {
  // Each CR LF pair becomes a single line feed; a lone CR is left as it is. "Run\r\na\r\nlesson
  // sequence" gives three lines.
  return QString::fromLatin1(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
}  // namespace

TIntroF::TIntroF(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString());
  // Fixed size with no maximise button, so the controls stay at the places buildControls gives
  // them.
  setFixedSize(592, 384);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  SetBackground(this, QColor(0xF2, 0xF2, 0xF2));
  // The hint style goes in before the controls, so they are not polished twice.
  SetHintTiming();
  buildControls();
  FormCreate();
}

TIntroF::~TIntroF() {
  // FormDestroy: uncaught errors are no longer shown in Orvane's message dialog.
  SetErrorHandlerInstalled(false);
  // The message owner is cleared only if it is still this screen.
  if (MessageOwner() == this) SetMessageOwner(nullptr);
}

void TIntroF::buildControls() {
  auto* title = new QLabel(QStringLiteral("Orvane"), this);
  title->setObjectName(QStringLiteral("Label1"));
  title->setGeometry(0, 0, 592, 44);
  title->setIndent(16);
  SetBackground(title, QColor(0x00, 0x80, 0xC0));
  SetTextColour(title, Qt::white);
  SetBold(title, 20);

  htmlLabel(this, "HTMLStaticText1", IntroWelcomeHtml(), QRect(16, 56, 414, 52));
  auto* description = htmlLabel(this, "HTMLStaticText3", IntroDescriptionHtml(), QRect(16, 112, 414, 112));
  QFont small = description->font();
  // The description and the links share a font 0.92 times the label's size: 10 points become 9.2.
  small.setPointSizeF(small.pointSizeF() * 0.92);
  description->setFont(small);

  auto* links = new LinkLabel(IntroLinksHtml(), this);
  links->setObjectName(QStringLiteral("HTMLStaticText4"));
  links->setWordWrap(true);
  links->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  links->setGeometry(16, 300, 560, 36);
  links->setFont(small);
  // The clicked link's href goes to HTMLStaticText4AnchorClick.
  connect(links, &QLabel::linkActivated, this, &TIntroF::HTMLStaticText4AnchorClick);

  auto* picture = new ArtLabel(QStringLiteral("intro-picture"), this);
  picture->setObjectName(QStringLiteral("Image1"));
  picture->setGeometry(446, 56, 130, 190);
  picture->setAccessibleName(QStringLiteral("A lesson on the projector screen"));

  QFont underlined = font();
  underlined.setUnderline(true);
  auto* about = new ClickLabel(QStringLiteral("About Orvane..."), this);
  about->setObjectName(QStringLiteral("Label2"));
  about->setGeometry(16, 350, 120, 20);
  about->setFont(underlined);
  SetTextColour(about, QColor(0x57, 0x57, 0x57));
  about->setCursor(Qt::PointingHandCursor);
  about->MakeKeyboardReachable();
  connect(about, &ClickLabel::clicked, this, &TIntroF::Label2Click);
  auto* feedback = new ClickLabel(QStringLiteral("Send us your feedback"), this);
  feedback->setObjectName(QStringLiteral("Label3"));
  feedback->setGeometry(150, 350, 170, 20);
  feedback->setFont(underlined);
  SetTextColour(feedback, QColor(0x57, 0x57, 0x57));
  feedback->setCursor(Qt::PointingHandCursor);
  feedback->MakeKeyboardReachable();
  connect(feedback, &ClickLabel::clicked, this, &TIntroF::Label3Click);

  auto* preload = button(this, "AdvToolButton1", caption("Pre-load / Create\r\na\r\nlesson sequence"),
                         QRect(16, 228, 200, 62));
  // CheckLessonsExist finds this button again by the object name AdvToolButton2, so that name must
  // stay.
  auto* run =
      button(this, "AdvToolButton2", caption("Run\r\na\r\nlesson sequence"), QRect(230, 228, 200, 62));
  SetBold(preload);
  SetBold(run);
  connect(preload, &QPushButton::clicked, this, &TIntroF::AdvToolButton1Click);
  connect(run, &QPushButton::clicked, this, &TIntroF::AdvToolButton2Click);
  // A screen with previews is about to open: the preview helper starts while the button is down,
  // and is ready when the screen asks for its first preview.
  for (QPushButton* opening : {preload, run})
    connect(opening, &QPushButton::pressed, this, [] { PreviewProcess::shared().warmUp(); });
  // Disabled until CheckLessonsExist finds a lesson at the first show.
  run->setEnabled(false);

  auto* help = button(this, "AdvToolButton3", QStringLiteral("Help"), QRect(446, 346, 62, 26),
                      QStringLiteral("Open the Help-file"));
  auto* exit = button(this, "AdvToolButton9", QStringLiteral("Exit"), QRect(514, 346, 62, 26),
                      QStringLiteral("Close Orvane"));
  auto* unpack = button(this, "UnpackButton", QStringLiteral("Unpack a lesson…"), QRect(446, 258, 130, 30),
                        QStringLiteral("Bring in a lesson packed on another computer, with its files"));
  connect(unpack, &QPushButton::clicked, this, &TIntroF::UnpackButtonClick);
  connect(help, &QPushButton::clicked, this, &TIntroF::AdvToolButton3Click);
  connect(exit, &QPushButton::clicked, this, &TIntroF::AdvToolButton9Click);
  SetTabOrder({preload, run, unpack, links, about, feedback, help, exit});
  preload->setFocus();
}

void TIntroF::LMDOneInstance1Custom() {
  // Static and given no window, so no TIntroF needs to exist to show it.
  ShowMessageBoxAnsi(
      "Orvane is already running elsewhere on your system, and you cannot run Orvane again until the earlier "
      "version has been closed.\n\nClick <OK> now to close this copy.",
      "You are already running Orvane", platform::ButtonsOk, platform::KindError, platform::ModalOk);
}

void TIntroF::FormCreate() {
  SetLessonFolder();
  // Saves killed part-way (a crash, a power cut) leave temporary copies; one written in the last
  // minutes may belong to a save still running on another computer that shares the folder.
  RemoveLeftoverSaveFiles(QDateTime::currentDateTime().addSecs(-LeftoverSaveFileAgeSeconds));
  // Made message owner before the reporters and the error handler are installed. The destructor
  // clears the owner and turns the handler off.
  SetMessageOwner(this);
  InstallProblemReporter();
  InstallSaveConflictQuestion();
  InstallLockWaitProgress();
  SetErrorHandlerInstalled(true);
  SetHintColour();
  SetHintTiming();
}

void TIntroF::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormShow runs only on the first show, not when the window is shown again.
  if (shownOnce_) return;
  shownOnce_ = true;
  FormShow();
}

// Escape would close a dialog; the main window closes only by its close box or through Exit.
void TIntroF::keyPressEvent(QKeyEvent* event) {
  // Ignored, so Escape goes no further and the dialog is not rejected.
  if (event->key() == Qt::Key_Escape) return event->ignore();
  QDialog::keyPressEvent(event);
}

void TIntroF::FormShow() {
  CheckLessonsExist();
  // The number is read ('r') from Selected under Lessons; TFinalF writes ('w') the same key as
  // Orvane ends.
  CurrentLessonNumber = IniInteger("Lessons", "Selected", 'r', 0);
}

void TIntroF::CheckLessonsExist() {
  // ReportProblems is 0 during the check, so it raises no report. Afterwards it is set to 1,
  // whatever it was before.
  ReportProblems = 0;
  LessonsExist = AnyLessonExists();
  // Looked up by object name, so buildControls must have made AdvToolButton2.
  findChild<QPushButton*>(QStringLiteral("AdvToolButton2"))->setEnabled(LessonsExist);
  ReportProblems = 1;
}

void TIntroF::AdvToolButton1Click() {
  // A new lesson is made only when none exists; the Setup screen opens either way.
  if (!LessonsExist) CreateNewLesson(this);
  ShowSetupScreen();
}

void TIntroF::ShowSetupScreen() {
  // DestroySetupAndRunScreens deletes whatever SetupF names: the guarded pointer never deletes twice.
  QPointer<TSetupF> setup = new TSetupF(this);
  ConnectSetupScreen(setup);
  setup->exec();
  // delete on a null guarded pointer does nothing.
  delete setup;
  // A lesson made or deleted there decides whether Run can be used, and whether the next
  // Pre-load must first create a lesson.
  CheckLessonsExist();
}

void TIntroF::AdvToolButton2Click() {
  // Checks again first, so Run's enabled state matches the library before the Run screen opens.
  CheckLessonsExist();
  // Nothing opens when RunScreen() returns null.
  if (TRunF* run = RunScreen()) run->exec();
}

void TIntroF::UnpackButtonClick() {
  const QString path = AskForPackedLesson(this);
  // An empty path from AskForPackedLesson opens nothing.
  if (!path.isEmpty()) OpenLessonFile(path);
}

// The help file's path goes through ToAnsi before the desktop opens it.
void TIntroF::AdvToolButton3Click() { OpenWithDesktop(this, ToAnsi(platform::helpFilePath())); }

void TIntroF::AdvToolButton9Click() {
  // A parentless end screen run modally; its FormClose ends the process, so this call does not
  // return to the opening screen.
  TFinalF finalScreen;
  finalScreen.exec();
}

void TIntroF::Label2Click() {
  TAboutBox about(this);
  about.exec();
}

void TIntroF::Label3Click() {
  // Only Cancel stops here; any other answer opens the feedback mail link.
  if (ShowMessageBox(this, FeedbackInvitation(), QStringLiteral("Your Feedback"), platform::ButtonsOkCancel,
                     platform::KindPlain, platform::ModalOk) == platform::ModalCancel)
    return;
  OpenWithDesktop(this, ToAnsi(FeedbackMailLink()));
}

void TIntroF::HTMLStaticText4AnchorClick(const QString& target) {
  // Exactly "2" opens TextbookWebsite; any other target opens MakerWebsite.
  OpenWithDesktop(this, target == QLatin1String("2") ? config::TextbookWebsite : config::MakerWebsite);
}
