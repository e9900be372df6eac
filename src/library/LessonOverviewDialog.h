// The lesson overview dialog: a lesson's name and, optionally, its category and colour.
#pragma once

#include "LessonOverview.h"

#include <QDialog>

class HtmlComboBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LessonOverviewDialog : public QDialog {
  Q_OBJECT
 public:
  explicit LessonOverviewDialog(QWidget* parent, const LessonOverview& initial = {});

  // What the fields hold: the category " " when none was given, the colour an index of
  // LessonColours.
  LessonOverview answer() const { return answer_; }

  QLineEdit* nameEdit() const { return nameEdit_; }
  QComboBox* categoryBox() const { return categoryBox_; }
  HtmlComboBox* colourBox() const { return colourBox_; }
  QPushButton* okButton() const { return okButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  void prepareToShow();
  void showColour(int index);
  void applyLessonColour();
  void confirm();
  void cancel();
  // A text a lesson cannot store is refused with a message; the focus goes back to its field.
  bool refuseUnstorable(const QString& text, QWidget* field, const QString& title, const QString& what);

  LessonOverview answer_;
  QLabel* instruction_;
  QLabel* nameLabel_;
  QLineEdit* nameEdit_;
  QLabel* categoryLabel_;
  QComboBox* categoryBox_;
  QLabel* categoryHint_;
  QLabel* colourLabel_;
  HtmlComboBox* colourBox_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};
