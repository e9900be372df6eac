/*
 * Shows a maximised end screen: a picture stretched over the window, above a coloured strip with a
 * centred Exit button. Any key, a click on Exit, or a mouse release on the picture or the strip
 * calls done. Both done and closeEvent lead to FormClose, which runs once: it destroys the Setup
 * and Run screens, writes the selected lesson number to the settings and ends the process with
 * code 0.
 */
#include "TFinalF.h"

#include "Artwork.h"
#include "Rwfilesdef.h"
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
class StretchedPicture : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  // On every paint the art is fetched at the label's current size and drawn over its whole
  // rectangle, so the picture follows each resize.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawPixmap(rect(), ArtPixmap(QStringLiteral("end-picture"), size()));
  }
};
}  // namespace

TFinalF::TFinalF(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString());
  image_ = new StretchedPicture(this);
  image_->setObjectName(QStringLiteral("Image1"));
  image_->setAccessibleName(QStringLiteral("Thank you for using Orvane"));
  panel_ = new QWidget(this);
  panel_->setObjectName(QStringLiteral("Panel1"));
  panel_->setFixedHeight(38);
  panel_->setAutoFillBackground(true);
  QPalette pal = panel_->palette();
  pal.setColor(QPalette::Window, QColor(0xFE, 0xE7, 0xC2));
  panel_->setPalette(pal);
  exit_ = new QPushButton(QStringLiteral("Exit"), panel_);
  exit_->setObjectName(QStringLiteral("AdvToolButtonExit"));
  exit_->setFixedSize(287, 25);
  exit_->move(0, 6);
  QFont bold = exit_->font();
  bold.setBold(true);
  exit_->setFont(bold);
  connect(exit_, &QPushButton::clicked, this, &TFinalF::AdvToolButtonExitClick);
  // The filters let the picture and the strip react to mouse releases.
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

void TFinalF::Image1Click() { done(platform::ModalOk); }
void TFinalF::Panel1Click() { done(platform::ModalOk); }
void TFinalF::AdvToolButtonExitClick() { done(platform::ModalOk); }

// Any key, Escape included, ends Orvane.
void TFinalF::keyPressEvent(QKeyEvent*) { done(platform::ModalOk); }

bool TFinalF::eventFilter(QObject* watched, QEvent* event) {
  // A button release on the picture or the strip ends the screen; the event still goes on to the
  // base filter.
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == image_) Image1Click();
    if (watched == panel_) Panel1Click();
  }
  return QDialog::eventFilter(watched, event);
}

void TFinalF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

// The panel spans the window, so the window's width is the panel's even before the layout runs.
void TFinalF::FormResize() { exit_->move(width() / 2 - exit_->width() / 2, 6); }

void TFinalF::done(int result) {
  QDialog::done(result);
  FormClose();
}

void TFinalF::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  FormClose();
}

void TFinalF::FormClose() {
  // done and closeEvent can both arrive for one closing; closing_ lets only the first through.
  if (closing_) return;
  closing_ = true;
  // The screens are destroyed first and the lesson number is written next; the process then exits
  // with 0, so nothing runs after this.
  DestroySetupAndRunScreens();
  IniInteger("Lessons", "Selected", 'w', CurrentLessonNumber);
  platform::exitProcess(0);
}
