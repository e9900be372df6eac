// What "Check all lessons" found, lesson by lesson: each file that is not where its lesson expects
// it, and where a file of the same name was found, if anywhere, or the files of that name left for
// the teacher to choose. "Look in this folder..." checks the listed lessons again, looking first in
// the folder the teacher names; "Mend lessons" points the lessons at the files found.
#pragma once

#include "LessonCheck.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The opening line of the report: how many lessons were checked and what was found; `lookedFirst`
// is the folder the teacher named, if any.
QString CheckSummary(int lessonsChecked, const QList<CheckedLesson>& lessons,
                     const QString& lookedFirst = QString());
// The lessons with missing files, as the report lists them.
QString CheckDetails(const QList<CheckedLesson>& lessons);

class CheckReport : public QDialog {
  Q_OBJECT
 public:
  CheckReport(int lessonsChecked, const QList<CheckedLesson>& lessons, QWidget* parent = nullptr);

 public slots:
  // Asks for the folder the lessons' files moved to, and checks the listed lessons again,
  // looking there first.
  void lookInAnotherFolder();
  // Mends every lesson with a file found, tells the teacher how it went, and closes the report
  // with ModalOk.
  void mendLessons();

 protected:
  void reject() override;

 private:
  void showFindings();

  QLabel* summary_;
  QPlainTextEdit* details_;
  QPushButton* lookInFolderButton_;
  QPushButton* mendButton_;
  QPushButton* closeButton_;
  int lessonsChecked_;
  QList<CheckedLesson> lessons_;
  QString lookedFirst_;
};
