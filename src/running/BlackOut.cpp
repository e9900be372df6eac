/*
 * A frameless, always-on-top black window that takes a whole screen's geometry when cover() is
 * called and hides on uncover(); a left click is passed on through clicked(), and reraise() lifts
 * it again only while it is shown.
 */
#include "BlackOut.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include "ControlNames.h"

BlackOut::BlackOut(QWidget* runScreen) : QWidget(runScreen) {
  setObjectName(QLatin1String(control::run::BlackOutCover));
  setWindowTitle(tr("Orvane black-out"));
  const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
  // On X11 out of the window manager's hands, as the lesson strip: above a full-screen program.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowDoesNotAcceptFocus | (x11 ? Qt::X11BypassWindowManagerHint : Qt::WindowFlags()));
  // Showing it does not take activation, and it refuses focus, so the keyboard stays with the
  // program in front.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setCursor(Qt::BlankCursor);
  setToolTip(QString());
}

void BlackOut::cover(QScreen* screen) {
  if (!screen) return;
  setGeometry(screen->geometry());
  // On X11 the window bypasses the window manager and is placed by geometry alone; elsewhere the
  // native handle is created first so setScreen can move it before it goes full screen.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    show();
  } else {
    if (!windowHandle()) create();
    windowHandle()->setScreen(screen);
    showFullScreen();
  }
  raise();
}

void BlackOut::uncover() { hide(); }

void BlackOut::reraise() {
  if (isVisible()) raise();
}

void BlackOut::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked();
}

void BlackOut::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Qt::black); }
