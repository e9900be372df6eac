/*
 * Holds two texts for one label, the keys text and a notice; either setter redraws it, showing a
 * non-empty notice in red over the keys text in grey.
 */
#include "RunStatus.h"

#include <QLabel>

RunStatus::RunStatus(QLabel* line) : QObject(line), line_(line) {}

void RunStatus::setKeys(const QString& text) {
  keys_ = text;
  show();
}

void RunStatus::setNotice(const QString& text) {
  notice_ = text;
  show();
}

void RunStatus::show() {
  // Setting an empty notice brings the keys text back.
  line_->setText(notice_.isEmpty() ? keys_ : notice_);
  QPalette palette = line_->palette();
  palette.setColor(QPalette::WindowText,
                   notice_.isEmpty() ? QColor(0x66, 0x66, 0x66) : QColor(0xA0, 0x10, 0x10));
  line_->setPalette(palette);
}
