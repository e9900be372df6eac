/*
 * Shortens names to a pixel width while keeping a short extension whole. The delegate and the
 * label draw the shortened text but keep the full text. On a tooltip request they show the full
 * name only when it was shortened, and hide any tooltip otherwise.
 */
#include "ElidedName.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace {
// A longer ending is part of the name, not a kind worth keeping (as for a lesson entry's Title).
constexpr qsizetype LongestExtension = 12;  // the dot and 11 characters
const QChar Ellipsis(0x2026);

// Returns the dot's index only when the dot is not the first character, the extension is 2 to 12
// characters long with the dot included, and no space follows the dot; otherwise it returns -1.
// For example, "notes.pdf" gives 5, while ".bashrc" and "My Talk. part two" give -1.
qsizetype extensionStart(const QString& name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0 || name.size() - dot < 2 || name.size() - dot > LongestExtension) return -1;
  if (name.indexOf(QLatin1Char(' '), dot) >= 0) return -1;
  return dot;
}

// The margin that a view keeps on each side of an item's text (as QCommonStyle draws it).
int itemTextMargin(const QWidget* widget) {
  const QStyle* style = widget ? widget->style() : QApplication::style();
  return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}
}  // namespace

QString ElideName(const QString& name, const QFontMetrics& metrics, int width) {
  if (metrics.horizontalAdvance(name) <= width) return name;
  const qsizetype dot = extensionStart(name);
  if (dot > 0) {
    const QString extension = name.mid(dot);
    // The room left for the stem can be tiny or negative; an empty stem then sends the name to the
    // whole-name elision below.
    const int room = width - metrics.horizontalAdvance(extension);
    QString stem = metrics.elidedText(name.left(dot), Qt::ElideMiddle, room);
    // With room for a few letters only, they are the name's first.
    if (stem.startsWith(Ellipsis)) stem = metrics.elidedText(name.left(dot), Qt::ElideRight, room);
    if (!stem.isEmpty()) return stem + extension;
  }
  const QString shown = metrics.elidedText(name, Qt::ElideMiddle, width);
  // A middle elision that leaves only the ellipsis at the front keeps none of the name's start, so
  // the end is cut instead.
  return shown.startsWith(Ellipsis) ? metrics.elidedText(name, Qt::ElideRight, width) : shown;
}

int ElidedNameDelegate::textWidth(QStyleOptionViewItem& option, const QModelIndex& index) const {
  initStyleOption(&option, index);
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);
  // The style's text rect still holds the margin drawn on each side, so the margin is taken off
  // twice to match where the text is actually drawn.
  return text.width() - 2 * itemTextMargin(widget);
}

void ElidedNameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem shown = option;
  const int width = textWidth(shown, index);
  shown.text = ElideName(shown.text, shown.fontMetrics, width);
  // The text is already shortened, and ElideNone keeps the style from eliding it a second time.
  shown.textElideMode = Qt::ElideNone;
  const QWidget* widget = option.widget;
  (widget ? widget->style() : QApplication::style())
      ->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}

bool ElidedNameDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
  if (event->type() != QEvent::ToolTip) return QStyledItemDelegate::helpEvent(event, view, option, index);
  QStyleOptionViewItem shown = option;
  const int width = textWidth(shown, index);
  if (ElideName(shown.text, shown.fontMetrics, width) != shown.text)
    QToolTip::showText(event->globalPos(), shown.text, view->viewport());
  else
    QToolTip::hideText();
  // Returning true marks the tooltip as handled, so the base class shows none of its own.
  return true;
}

ElidedNameLabel::ElidedNameLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void ElidedNameLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(contentsRect(), int(alignment()),
                   ElideName(text(), fontMetrics(), contentsRect().width()));
}

bool ElidedNameLabel::event(QEvent* event) {
  // A tooltip set on the label takes the place of the name hint.
  if (event->type() != QEvent::ToolTip || !toolTip().isEmpty()) return QLabel::event(event);
  if (ElideName(text(), fontMetrics(), contentsRect().width()) != text())
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
  else
    QToolTip::hideText();
  return true;
}
