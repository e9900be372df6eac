#include "Hints.h"

#include "Keyboard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

namespace {
// The platform's look, with Orvane's hint delay and a focus mark seen at a glance.
class OrvaneStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return HintDelayMs;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    if (element != PE_FrameFocusRect) return QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Push buttons and lists are marked whole, below, rather than round their text or their cell.
    if (!qobject_cast<const QPushButton*>(widget) && !qobject_cast<const QAbstractItemView*>(widget))
      DrawFocusMark(painter, option->rect);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!(option->state & State_HasFocus)) return;
    if (element == CE_PushButton ||
        (element == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(widget)))
      DrawFocusMark(painter, option->rect);
  }
};

// Qt picks a hint's display time from its length; Orvane shows every hint for the same time.
class HintDisplayFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty()) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), HintDisplayMs);
    return true;
  }
};
}  // namespace

void SetHintColour() {
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, QColor::fromRgb(HintColour));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  QToolTip::setPalette(palette);
}

void SetHintTiming() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QApplication::setStyle(new OrvaneStyle);
  qApp->installEventFilter(new HintDisplayFilter(qApp));
}
