/*
 * A rich-text label whose links take the keyboard focus; it opens no link itself, leaving
 * linkActivated to its owner.
 */
#include "LinkLabel.h"

#include <QFocusEvent>

LinkLabel::LinkLabel(const QString& html, QWidget* parent) : QLabel(html, parent) {
  setTextFormat(Qt::RichText);
  setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setOpenExternalLinks(false);
}

void LinkLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason) focusNextPrevChild(true);
  if (event->reason() == Qt::BacktabFocusReason) focusNextPrevChild(false);
}
