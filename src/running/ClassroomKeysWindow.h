// The "Classroom keys" window of the Run screen: the teacher presses Assign, then the clicker's
// button, for each of next, back and black-out. It suggests the spare keys clickers send, warns
// when a key would take one the program in front needs (Page Down turns its pages), and refuses a
// key that another job has. The same window chooses how presentations and PDF files start (as a
// slide show where an installed program offers one) and whether the file before is minimised.
#pragma once

#include "ClassroomKeys.h"

#include <QDialog>
#include <QKeySequence>
#include <QMap>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class ProjectorChoice;

// What the teacher is warned of before `keys` becomes the key for `job`; empty: nothing. A key
// that another job has already is refused (`refused` set).
QString ClassroomKeyWarning(ClassroomKeys::Job job, const QKeySequence& keys,
                            const QMap<ClassroomKeys::Job, QKeySequence>& others, bool* refused = nullptr);

class ClassroomKeysWindow : public QDialog {
  Q_OBJECT
 public:
  ClassroomKeysWindow(ClassroomKeys* keys, ProjectorChoice* projector, QWidget* runScreen);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void listKeys();
  void startAssigning(ClassroomKeys::Job job);
  void stopAssigning();
  void assign(const QKeySequence& keys);

  QLabel* warning_;
  QCheckBox* minimiseCheck_;
  QComboBox* presentationCombo_;
  QComboBox* pdfCombo_;
  ClassroomKeys* keys_;
  ProjectorChoice* projector_;
  QMap<ClassroomKeys::Job, QLabel*> shown_;
  QMap<ClassroomKeys::Job, QPushButton*> assignButtons_;
  std::optional<ClassroomKeys::Job> assigning_;
};
