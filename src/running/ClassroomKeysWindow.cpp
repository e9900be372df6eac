/*
 * Builds the dialog where each job's key is set by pressing it. Assign releases the held shortcuts
 * and grabs the keyboard; event() turns the next non-modifier key press into a sequence; assign()
 * checks it against the other jobs' stored keys and writes it; stopAssigning() gives the keyboard
 * back and holds the shortcuts again, now with the new keys. The key labels are read from the
 * settings file after each change and on each show. The lower part picks the program for
 * presentations and PDF files and whether the file before is minimised.
 */
#include "ClassroomKeysWindow.h"

#include "ControlNames.h"
#include "ProjectorChoice.h"
#include "SlideShowChoice.h"

#include "WindowFit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using Job = ClassroomKeys::Job;

QString shown(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

QString jobName(Job job) {
  switch (job) {
    case Job::Next: return ClassroomKeysWindow::tr("Next entry");
    case Job::Back: return ClassroomKeysWindow::tr("Entry before");
    case Job::BlackOut: return ClassroomKeysWindow::tr("Black out");
  }
  return QString();
}

// AltGr, Caps Lock and Num Lock count too, so pressing any of them alone while assigning assigns
// nothing.
bool isModifier(int key) {
  return key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Shift || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// The keys a program in front steps with: Orvane holding one of them alone takes it from that program.
bool neededInFront(const QKeySequence& keys) {
  // Only a bare key: Ctrl+Page Down, for example, leaves Page Down itself to the program in front.
  if (keys.isEmpty() || keys[0].keyboardModifiers() != Qt::NoModifier) return false;
  switch (keys[0].key()) {
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace: return true;
    default: return false;
  }
}

// The first entry is the desktop's own way; a stored id not among the installed programs also
// selects it. A choice is written as soon as the user picks an entry.
void fillSlideShows(QComboBox* combo, platform::SlideKind kind) {
  combo->addItem(ClassroomKeysWindow::tr("As the desktop opens them"), QLatin1String(DesktopsOwn));
  for (const platform::SlideShowProgram& program : platform::InstalledSlideShows(kind))
    combo->addItem(program.name, program.id);
  const int chosen = combo->findData(ChosenSlideShowId(kind));
  combo->setCurrentIndex(chosen >= 0 ? chosen : 0);
  QObject::connect(combo, &QComboBox::activated, combo,
                   [combo, kind] { ChooseSlideShow(kind, combo->currentData().toString()); });
}
}  // namespace

QString ClassroomKeyWarning(Job job, const QKeySequence& keys, const QMap<Job, QKeySequence>& others,
                            bool* refused) {
  if (refused) *refused = false;
  // The job's own entry is skipped, so assigning the key it already has is no clash. A clash wins
  // over the in-front warning: Ctrl+Alt+B for Next while Black out has it is refused, naming black
  // out.
  for (auto other = others.begin(); other != others.end(); ++other)
    if (other.key() != job && other.value() == keys) {
      if (refused) *refused = true;
      return ClassroomKeysWindow::tr("%1 is already the key for %2: choose another for %3.")
          .arg(shown(keys), jobName(other.key()).toLower(), jobName(job).toLower());
    }
  // Only a warning: the key is still stored.
  if (neededInFront(keys))
    return ClassroomKeysWindow::tr(
               "%1 is the key the program in front turns its pages with: while the Run screen is open, "
               "that program no longer gets it.")
        .arg(shown(keys));
  return QString();
}

ClassroomKeysWindow::ClassroomKeysWindow(ClassroomKeys* keys, ProjectorChoice* projector, QWidget* runScreen)
    : QDialog(runScreen), keys_(keys), projector_(projector) {
  setObjectName(QLatin1String(control::keys::Window));
  setWindowTitle(tr("Classroom keys"));

  auto* intro = new QLabel(
      tr("Press Assign, then the button on your clicker for that job. Spare keys that clickers send, "
         "and that a program in front seldom needs: B or full stop (black screen), F5 or Esc "
         "(start or stop a show), Tab."),
      this);
  intro->setWordWrap(true);
  auto* grid = new QGridLayout;
  int row = 0;
  // Each job's label and Assign button are kept by job so listKeys() and startAssigning() can
  // reach them later.
  for (Job job : ClassroomKeys::Jobs) {
    auto* label = new QLabel(jobName(job) + QLatin1Char(':'), this);
    auto* key = new QLabel(this);
    key->setObjectName(control::keys::KeysShown(ClassroomKeys::settingName(job)));
    QFont bold = key->font();
    bold.setBold(true);
    key->setFont(bold);
    auto* assign = new QPushButton(tr("Assign\u2026"), this);
    assign->setObjectName(control::keys::Assign(ClassroomKeys::settingName(job)));
    assign->setToolTip(tr("Then press the clicker's button for: %1").arg(jobName(job).toLower()));
    assign->setAutoDefault(false);
    connect(assign, &QPushButton::clicked, this, [this, job] { startAssigning(job); });
    grid->addWidget(label, row, 0);
    grid->addWidget(key, row, 1);
    grid->addWidget(assign, row, 2);
    shown_[job] = key;
    assignButtons_[job] = assign;
    ++row;
  }
  grid->setColumnStretch(1, 1);
  warning_ = new QLabel(this);
  warning_->setObjectName(QLatin1String(control::keys::Warning));
  warning_->setWordWrap(true);
  QPalette warning = warning_->palette();
  warning.setColor(QPalette::WindowText, QColor(0xA0, 0x10, 0x10));
  warning_->setPalette(warning);
  auto* usual = new QPushButton(tr("Usual keys"), this);
  usual->setObjectName(QLatin1String(control::keys::Usual));
  usual->setToolTip(tr("Back to Ctrl+Alt+Page Down, Ctrl+Alt+Page Up and Ctrl+Alt+B"));
  usual->setAutoDefault(false);
  connect(usual, &QPushButton::clicked, this, [this] {
    // Ends any assignment first, giving the keyboard back before the settings change.
    stopAssigning();
    // Empty values for every job, which the readers take as the defaults; hold() then asks the
    // desktop for them again.
    for (Job job : ClassroomKeys::Jobs) ClassroomKeys::store(job, QKeySequence());
    warning_->clear();
    keys_->hold();
    listKeys();
  });

  auto* shows = new QGridLayout;
  presentationCombo_ = new QComboBox(this);
  presentationCombo_->setObjectName(QLatin1String(control::keys::Presentations));
  fillSlideShows(presentationCombo_, platform::SlideKind::Presentation);
  pdfCombo_ = new QComboBox(this);
  pdfCombo_->setObjectName(QLatin1String(control::keys::Pdfs));
  fillSlideShows(pdfCombo_, platform::SlideKind::Pdf);
  shows->addWidget(new QLabel(tr("Presentations start:"), this), 0, 0);
  shows->addWidget(presentationCombo_, 0, 1);
  shows->addWidget(new QLabel(tr("PDF files start:"), this), 1, 0);
  shows->addWidget(pdfCombo_, 1, 1);
  shows->setColumnStretch(1, 1);
  minimiseCheck_ = new QCheckBox(tr("Minimise the file before when the next one opens"), this);
  minimiseCheck_->setObjectName(QLatin1String(control::keys::Minimise));
  // Changes go straight to ProjectorChoice; the dialog has no OK or Cancel.
  minimiseCheck_->setChecked(projector_->placement().minimisePrevious);
  connect(minimiseCheck_, &QCheckBox::toggled, projector_, &ProjectorChoice::setMinimisePrevious);

  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close only hides the dialog, so it is kept and reused; hideEvent ends any assignment.
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(grid);
  layout->addWidget(warning_);
  layout->addWidget(usual, 0, Qt::AlignLeft);
  layout->addSpacing(8);
  layout->addLayout(shows);
  layout->addWidget(minimiseCheck_);
  layout->addWidget(close);
  setMinimumWidth(460);
  listKeys();
  FitOnScreen(this, QStringLiteral("ClassroomKeys"));
}

void ClassroomKeysWindow::listKeys() {
  for (Job job : ClassroomKeys::Jobs) shown_[job]->setText(shown(ClassroomKeys::stored(job)));
}

void ClassroomKeysWindow::startAssigning(Job job) {
  // Ends an earlier assignment first, so only one button reads Press the button and the keyboard
  // is grabbed once.
  stopAssigning();
  assigning_ = job;
  assignButtons_[job]->setText(tr("Press the button\u2026"));
  warning_->clear();
  // The keys held now come here too while the clicker's button is pressed.
  keys_->release();
  // Every key press in the application now comes to this window rather than to a child widget.
  grabKeyboard();
}

void ClassroomKeysWindow::stopAssigning() {
  // Does nothing when no job is being assigned, so hideEvent and Usual keys can call it whenever
  // they like.
  if (!assigning_) return;
  assignButtons_[*assigning_]->setText(tr("Assign\u2026"));
  assigning_.reset();
  releaseKeyboard();
  keys_->hold();
}

// Reached only from event() while assigning_ is set.
void ClassroomKeysWindow::assign(const QKeySequence& keys) {
  const Job job = *assigning_;
  QMap<Job, QKeySequence> others;
  // Compared with the keys now in the settings file, defaults included, not with what the labels
  // show.
  for (Job other : ClassroomKeys::Jobs) others[other] = ClassroomKeys::stored(other);
  bool refused = false;
  const QString warning = ClassroomKeyWarning(job, keys, others, &refused);
  // A refused key is not written, and its warning explains why; a failed write replaces any
  // warning with its own.
  if (!refused && !ClassroomKeys::store(job, keys)) {
    stopAssigning();
    warning_->setText(tr("The settings file cannot be written, so the key is not kept."));
    return;
  }
  // stopAssigning() holds the keys again from the settings, so a newly written key works at once.
  stopAssigning();
  warning_->setText(warning);
  listKeys();
}

bool ClassroomKeysWindow::event(QEvent* event) {
  // While a key is being assigned every key is the clicker's, Tab and Esc among them.
  if (assigning_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
    const auto* press = static_cast<QKeyEvent*>(event);
    // Modifier presses are swallowed without assigning, so Ctrl+Alt+B is taken when B arrives with
    // Ctrl and Alt held.
    if (event->type() == QEvent::KeyPress && !isModifier(press->key()) && press->key() != Qt::Key_unknown)
      assign(QKeySequence(QKeyCombination(press->modifiers() & ~Qt::KeypadModifier, Qt::Key(press->key()))));
    // Accepting ShortcutOverride keeps the press from acting as a shortcut, so it arrives as a
    // KeyPress.
    event->accept();
    return true;
  }
  return QDialog::event(event);
}

void ClassroomKeysWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The settings may have changed while the dialog was hidden, so the labels are read again.
  listKeys();
}

void ClassroomKeysWindow::hideEvent(QHideEvent* event) {
  // Hiding in the middle of an assignment would otherwise leave the keyboard grabbed and the
  // shortcuts released.
  stopAssigning();
  QDialog::hideEvent(event);
}
