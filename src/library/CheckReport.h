// What "Check all lessons" found, lesson by lesson: each file that is not where its lesson expects
// it, and where a file of the same name was found, if anywhere. "Mend lessons" points the lessons
// at the files found.
#pragma once

#include "LessonCheck.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The opening line of the report: how many lessons were checked and what was found.
QString CheckSummary(int lessonsChecked, const QList<CheckedLesson>& lessons);
// The lessons with missing files, as the report lists them.
QString CheckDetails(const QList<CheckedLesson>& lessons);

class CheckReport : public QDialog {
  Q_OBJECT
 public:
  CheckReport(int lessonsChecked, const QList<CheckedLesson>& lessons, QWidget* parent = nullptr);

  QLabel* Summary;
  QPlainTextEdit* Details;
  QPushButton* MendButton;
  QPushButton* CloseButton;

 public slots:
  // Mends every lesson with a file found, tells the teacher how it went, and closes the report
  // with ModalOk.
  void MendButtonClick();

 protected:
  void reject() override;

 private:
  QList<CheckedLesson> lessons_;
};
