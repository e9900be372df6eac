// The opening screen's "Language…": a menu of the languages Orvane speaks, the choice kept in the
// settings file and taken at the next start.
#pragma once

#include <QObject>

class ClickLabel;
class QRect;
class QWidget;

class LanguageChoice : public QObject {
  Q_OBJECT
 public:
  // Puts the link-style label on `screen` at `place`.
  LanguageChoice(QWidget* screen, const QRect& place);
  ClickLabel* label() const { return label_; }

 private:
  void showMenu();
  // Keeps `code` (empty: the desktop's language) and says when it takes effect.
  void choose(const QString& code);

  ClickLabel* label_;
};
