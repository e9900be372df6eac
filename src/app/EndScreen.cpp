/*
 * Shows a maximised closing dialog: a stretched picture above a thin panel with a centred Exit
 * button. Every way out leads to saveAndEnd: the Exit button, any key, a mouse release on the
 * picture or the panel, done() or a close. saveAndEnd destroys the setup and run screens, writes
 * the selected lesson number and ends the process. The closing_ flag lets those steps run only
 * once.
 */
#include "EndScreen.h"
#include "ControlNames.h"

#include "Artwork.h"
#include "LessonStore.h"
#include "Screens.h"
#include "platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Asks for the artwork at the label's current size on every paint and fills the whole rectangle
// with it, so the picture follows each resize.
class StretchedPicture : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(rect(), ArtPixmap(QStringLiteral("end-picture"), size()));
  }
};
}  // namespace

EndScreen::EndScreen(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString());
  image_ = new StretchedPicture(this);
  image_->setObjectName(QLatin1String(control::end::Picture));
  image_->setAccessibleName(tr("Thank you for using Orvane"));
  panel_ = new QWidget(this);
  panel_->setObjectName(QLatin1String(control::end::Panel));
  panel_->setFixedHeight(38);
  panel_->setAutoFillBackground(true);
  QPalette pal = panel_->palette();
  pal.setColor(QPalette::Window, QColor(0xFE, 0xE7, 0xC2));
  panel_->setPalette(pal);
  exit_ = new QPushButton(tr("Exit"), panel_);
  exit_->setObjectName(QLatin1String(control::end::Exit));
  exit_->setFixedSize(287, 25);
  // This is a starting spot only; resizeEvent centres the button horizontally at y = 6.
  exit_->move(0, 6);
  QFont bold = exit_->font();
  bold.setBold(true);
  exit_->setFont(bold);
  connect(exit_, &QPushButton::clicked, this, &EndScreen::leave);
  image_->installEventFilter(this);
  panel_->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(image_, 1);
  layout->addWidget(panel_);
  // Maximised; the screen's size is set too, for desktops that leave maximising to the program.
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->availableGeometry());
  setWindowState(Qt::WindowMaximized);
}

void EndScreen::leave() { done(platform::ModalOk); }

void EndScreen::keyPressEvent(QKeyEvent*) { done(platform::ModalOk); }

// A mouse release on the picture or the panel leaves, but the event is still passed on to QDialog.
bool EndScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == image_ || watched == panel_) leave();
  }
  return QDialog::eventFilter(watched, event);
}

void EndScreen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  centreExitButton();
}

// The panel spans the window, so the window's width is the panel's even before the layout runs.
void EndScreen::centreExitButton() { exit_->move(width() / 2 - exit_->width() / 2, 6); }

// Both done and closeEvent call saveAndEnd, so closing_ keeps the steps from running twice when
// both are reached.
void EndScreen::done(int result) {
  QDialog::done(result);
  saveAndEnd();
}

void EndScreen::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  saveAndEnd();
}

// The screens are destroyed before the lesson number is written, and the process is then ended
// with status 0.
void EndScreen::saveAndEnd() {
  if (closing_) return;
  closing_ = true;
  DestroySetupAndRunScreens();
  WriteSelectedLesson(App().work.number);
  platform::ExitProcess(0);
}
