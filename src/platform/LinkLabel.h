// A rich text with links, opened with a click or from the keyboard.
#pragma once

#include <QLabel>

class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit LinkLabel(const QString& html, QWidget* parent = nullptr);

 protected:
  // Tab and Shift+Tab stop on each link, never on the text between them: coming in, the first
  // (or, backwards, the last) link has the focus, and Enter opens it.
  void focusInEvent(QFocusEvent* event) override;
};
