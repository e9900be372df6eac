/*
 * Keyboard helpers for screens: the Tab order set pair by pair, Enter turned into a click by an
 * event filter, captions made into plain names, and a painted focus frame.
 */
#include "Keyboard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {
class EnterPresses : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // Only PressOnEnter installs this filter, on a QPushButton that also owns it, so the cast
    // holds; returning true stops Enter from going on to other handlers.
    static_cast<QPushButton*>(watched)->click();
    return true;
  }
};
}  // namespace

void SetTabOrder(std::initializer_list<QWidget*> controls) {
  QWidget* previous = nullptr;
  for (QWidget* control : controls) {
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

void PressOnEnter(QPushButton* button) { button->installEventFilter(new EnterPresses(button)); }

QString CaptionAsName(const QString& caption) {
  QString name;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    const QChar c = caption[i];
    if (c == QLatin1Char('&')) {
      // A doubled ampersand keeps one "&" and skips the second, and a lone one is dropped, so
      // "Save && &Close" gives "Save & Close".
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) name += caption[++i];
      continue;
    }
    if (c == QLatin1Char('\r')) continue;
    name += c == QLatin1Char('\n') ? QLatin1Char(' ') : c;
  }
  return name.simplified();
}

void DrawFocusMark(QPainter* painter, const QRect& rect) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(FocusMarkColour, 2));
  painter->setBrush(Qt::NoBrush);
  // Insetting by 1 keeps the 2-pixel pen, which is centred on the path, inside rect.
  painter->drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), 2, 2);
  painter->restore();
}
