/*
 * Builds Orvane's main window, a resizable dialog laid out on a 592 by 384 design that an
 * AnchorLayout keeps as the window grows. Each button and link is wired to a slot that opens
 * another screen, a dialog or the desktop. Construction builds the controls, then finds the lesson
 * folder and installs the message owner and error handler, which the destructor takes down again.
 * The first show looks for lessons and reads the selected lesson into App().work. lessonsExist_
 * then enables Run and decides whether Pre-load first creates a lesson; it is looked at again
 * after every Setup screen and before every Run.
 */
#include "OpeningScreen.h"
#include "ControlNames.h"

#include "AboutBox.h"
#include "AnchorLayout.h"
#include "Artwork.h"
#include "ClickLabel.h"
#include "Configuration.h"
#include "DesktopOpen.h"
#include "DialogLook.h"
#include "EndScreen.h"
#include "ErrorHandler.h"
#include "Hints.h"
#include "IntroTexts.h"
#include "Keyboard.h"
#include "LanguageChoice.h"
#include "LessonOverview.h"
#include "LessonStore.h"
#include "LessonUnpacking.h"
#include "LinkLabel.h"
#include "LockWaitProgress.h"
#include "MessageBox.h"
#include "PreviewProcess.h"
#include "RunScreen.h"
#include "SaveConflictQuestion.h"
#include "Screens.h"
#include "SetupScreen.h"
#include "StartRequests.h"
#include "WindowFit.h"
#include "platform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
// Makes a word-wrapped label with the given object name, aligned top-left at `geometry`. The text
// format is forced to rich text, so the intro HTML is never shown as plain text.
QLabel* htmlLabel(QWidget* parent, const char* name, const QString& html, const QRect& geometry) {
  auto* label = new QLabel(html, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  return label;
}

// Makes a push button at `geometry` whose accessible name comes from the caption through
// CaptionAsName. An empty `hint` leaves no tooltip.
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
}  // namespace

OpeningScreen::OpeningScreen(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString());
  // The dialog's flags are replaced: the screen gets a title bar, a close box and minimise and
  // maximise buttons, like a main window.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  SetBackground(this, QColor(0xF2, 0xF2, 0xF2));
  // The hint style goes in before the controls, so they are not polished twice.
  SetHintTiming();
  buildControls();
  prepareLibraryAndMessages();
  // Comes after buildControls, so the anchor layout and all its controls are in place when the
  // window is fitted.
  FitOnScreen(this, QStringLiteral("Opening"));
}

OpeningScreen::~OpeningScreen() {
  // Uncaught errors are no longer shown in Orvane's message dialog.
  SetErrorHandlerInstalled(false);
  // The message owner is cleared only if it is still this screen, so an owner set elsewhere in the
  // meantime is left alone.
  if (MessageOwner() == this) SetMessageOwner(nullptr);
}

void OpeningScreen::buildControls() {
  // The texts take what the window grows by; the picture and the commands keep to its edges.
  auto* layout = new AnchorLayout(this, QSize(592, 384));
  // `keep` hands the layout the control's geometry as it stands at that moment, so each control's
  // setGeometry must come before its keep call. `x` and `y` say which edge the control follows or
  // whether it grows; vertically the default is the top.
  auto keep = [layout](QWidget* control, Follow x, Follow y = follow::Start) {
    layout->place(control, control->geometry(), x, y);
  };
  auto* title = new QLabel(QStringLiteral("Orvane"), this);
  title->setObjectName(QLatin1String(control::opening::Title));
  title->setGeometry(0, 0, 592, 44);
  title->setIndent(16);
  SetBackground(title, QColor(0x00, 0x80, 0xC0));
  SetTextColour(title, Qt::white);
  SetBold(title, 20);
  keep(title, follow::Grow);

  keep(htmlLabel(this, control::opening::Welcome, IntroWelcomeHtml(), QRect(16, 56, 414, 52)), follow::Grow);
  auto* description =
      htmlLabel(this, control::opening::Description, IntroDescriptionHtml(), QRect(16, 112, 414, 112));
  keep(description, follow::Grow);
  QFont small = description->font();
  // The description and the links share a font 0.92 times the label's size: 10 points become 9.2.
  small.setPointSizeF(small.pointSizeF() * 0.92);
  description->setFont(small);

  auto* links = new LinkLabel(IntroLinksHtml(), this);
  links->setObjectName(QLatin1String(control::opening::Links));
  links->setWordWrap(true);
  links->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  links->setGeometry(16, 300, 560, 36);
  links->setFont(small);
  // A clicked link passes its href to openWebsite, which picks the site by it.
  connect(links, &QLabel::linkActivated, this, &OpeningScreen::openWebsite);
  // Spans the width and stays with the bottom edge.
  keep(links, follow::Grow, follow::End);

  auto* picture = new ArtLabel(QStringLiteral("intro-picture"), this);
  picture->setObjectName(QLatin1String(control::opening::Picture));
  picture->setGeometry(446, 56, 130, 190);
  picture->setAccessibleName(tr("A lesson on the projector screen"));
  // Keeps its size and follows the right edge, staying at the top.
  keep(picture, follow::End);

  QFont underlined = font();
  underlined.setUnderline(true);
  auto* about = new ClickLabel(tr("About Orvane..."), this);
  about->setObjectName(QLatin1String(control::opening::About));
  about->setGeometry(16, 350, 120, 20);
  about->setFont(underlined);
  SetTextColour(about, QColor(0x57, 0x57, 0x57));
  about->setCursor(Qt::PointingHandCursor);
  about->makeKeyboardReachable();
  connect(about, &ClickLabel::clicked, this, &OpeningScreen::showAbout);
  // Both text links, like the language label below, stay at the bottom-left as the window grows.
  keep(about, follow::Start, follow::End);
  auto* feedback = new ClickLabel(tr("Send us your feedback"), this);
  feedback->setObjectName(QLatin1String(control::opening::Feedback));
  feedback->setGeometry(150, 350, 170, 20);
  feedback->setFont(underlined);
  SetTextColour(feedback, QColor(0x57, 0x57, 0x57));
  feedback->setCursor(Qt::PointingHandCursor);
  feedback->makeKeyboardReachable();
  connect(feedback, &ClickLabel::clicked, this, &OpeningScreen::inviteFeedback);
  keep(feedback, follow::Start, follow::End);

  // The line breaks put each caption on three lines of the 62-pixel-high button.
  auto* preload = button(this, control::opening::Preload, tr("Pre-load / Create\na\nlesson sequence"),
                         QRect(16, 228, 200, 62));
  runButton_ = button(this, control::opening::Run, tr("Run\na\nlesson sequence"), QRect(230, 228, 200, 62));
  SetBold(preload);
  SetBold(runButton_);
  keep(preload, follow::Start);
  keep(runButton_, follow::Start);
  connect(preload, &QPushButton::clicked, this, &OpeningScreen::preloadLesson);
  connect(runButton_, &QPushButton::clicked, this, &OpeningScreen::runLesson);
  // A screen with previews is about to open: the preview helper starts while the button is down,
  // and is ready when the screen asks for its first preview.
  for (QPushButton* opening : {preload, runButton_})
    connect(opening, &QPushButton::pressed, this, [] { PreviewProcess::shared().warmUp(); });
  // Run starts disabled; checkLessonsExist enables it at the first show if a lesson is found.
  runButton_->setEnabled(false);

  auto* help =
      button(this, control::opening::Help, tr("Help"), QRect(446, 346, 62, 26), tr("Open the Help-file"));
  auto* exit = button(this, control::opening::Exit, tr("Exit"), QRect(514, 346, 62, 26), tr("Close Orvane"));
  auto* unpack = button(this, control::opening::Unpack, tr("Unpack a lesson…"), QRect(446, 258, 130, 30),
                        tr("Bring in a lesson packed on another computer, with its files"));
  keep(help, follow::End, follow::End);
  keep(exit, follow::End, follow::End);
  keep(unpack, follow::End);
  connect(unpack, &QPushButton::clicked, this, &OpeningScreen::unpackLesson);
  connect(help, &QPushButton::clicked, this, &OpeningScreen::openHelp);
  connect(exit, &QPushButton::clicked, this, &OpeningScreen::exitOrvane);
  // Between the feedback link and Help, where nothing else stands.
  auto* language = new LanguageChoice(this, QRect(330, 350, 104, 20));
  keep(language->label(), follow::Start, follow::End);
  // Tab runs through the two large buttons, Unpack, the links, About, feedback and Language, then
  // Help and Exit. Pre-load starts with the focus.
  SetTabOrder({preload, runButton_, unpack, links, about, feedback, language->label(), help, exit});
  preload->setFocus();
}

void OpeningScreen::showAlreadyRunning() {
  // Static and shown over whatever MessageOwner returns. A second copy calls it from StartOrvane
  // without ever making an opening screen.
  ShowError(MessageOwner(), tr("You are already running Orvane"),
            tr("Orvane is already running elsewhere on your system, and you cannot run Orvane again "
               "until the earlier version has been closed.\n\nClick <OK> now to close this copy."));
}

void OpeningScreen::prepareLibraryAndMessages() {
  SetLessonFolder();
  // Saves killed part-way (a crash, a power cut) leave temporary copies; one written in the last
  // minutes may belong to a save still running on another computer that shares the folder.
  RemoveLeftoverSaveFiles(QDateTime::currentDateTime().addSecs(-LeftoverSaveFileAgeSeconds));
  // This screen becomes the message owner before the problem reporter, the save-conflict question,
  // the lock-wait progress and the error handler are installed. The destructor undoes the owner
  // and the error handler.
  SetMessageOwner(this);
  InstallProblemReporter();
  InstallSaveConflictQuestion();
  InstallLockWaitProgress();
  SetErrorHandlerInstalled(true);
  SetHintColour();
  SetHintTiming();
}

void OpeningScreen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // showEvent comes each time the window is shown; shownOnce_ lets prepareToShow run only on the
  // first.
  if (shownOnce_) return;
  shownOnce_ = true;
  prepareToShow();
}

// Escape would close a dialog; the main window closes only by its close box or through Exit.
void OpeningScreen::keyPressEvent(QKeyEvent* event) {
  // Ignored, so Escape goes no further and the dialog is not rejected.
  if (event->key() == Qt::Key_Escape) return event->ignore();
  QDialog::keyPressEvent(event);
}

void OpeningScreen::prepareToShow() {
  checkLessonsExist();
  // The Setup and Run screens take the lesson from App().work.
  App().work.number = ReadSelectedLesson();
}

void OpeningScreen::checkLessonsExist() {
  // `quiet` keeps problem reports off while this scope runs, so the check raises no report.
  const ProblemReportsOff quiet;
  lessonsExist_ = AnyLessonExists();
  runButton_->setEnabled(lessonsExist_);
}

void OpeningScreen::preloadLesson() {
  // Only when no lesson exists is a first lesson made. If CreateNewLesson returns nothing,
  // App().work stays as it was and the Setup screen still opens on it.
  if (!lessonsExist_)
    if (std::optional<WorkingLesson> made = CreateNewLesson(this)) App().work = std::move(*made);
  showSetupScreen();
}

void OpeningScreen::showSetupScreen() {
  // DestroySetupAndRunScreens deletes whatever App() names: the guarded pointer never deletes twice.
  QPointer<SetupScreen> setup = new SetupScreen(this, App().work);
  App().setup = setup;
  ConnectSetupScreen(setup);
  setup->exec();
  // If the screen was deleted while open, `setup` is null here and delete does nothing.
  delete setup;
  App().setup = nullptr;
  // A lesson made or deleted there decides whether Run can be used, and whether the next
  // Pre-load must first create a lesson.
  checkLessonsExist();
}

void OpeningScreen::runLesson() {
  checkLessonsExist();
  // TheRunScreen makes the Run screen on first use and returns null when App() has no opening
  // screen; then nothing opens.
  if (RunScreen* run = TheRunScreen()) run->exec();
}

void OpeningScreen::unpackLesson() {
  // An empty path is taken as nothing chosen.
  const QString path = AskForPackedLesson(this);
  if (!path.isEmpty()) OpenLessonFile(path);
}

void OpeningScreen::openHelp() { OpenWithDesktop(this, platform::HelpFilePath()); }

void OpeningScreen::exitOrvane() {
  // Made without a parent and run modally.
  EndScreen finalScreen;
  finalScreen.exec();
}

void OpeningScreen::showAbout() {
  AboutBox about(this);
  about.exec();
}

void OpeningScreen::inviteFeedback() {
  // Only Cancel stops here; any other answer opens the feedback mail link with the desktop.
  if (ShowMessage(this, platform::MessageKind::Plain, platform::Buttons::OkCancel, tr("Your Feedback"),
                  FeedbackInvitation()) == platform::Answer::Cancel)
    return;
  OpenWithDesktop(this, FeedbackMailLink());
}

void OpeningScreen::openWebsite(const QString& target) {
  // Exactly "2" opens TextbookWebsite; every other target opens MakerWebsite, whose address is
  // read as Latin-1 text.
  OpenWithDesktop(this, QString::fromLatin1(target == QLatin1String("2") ? config::TextbookWebsite
                                                                         : config::MakerWebsite));
}
