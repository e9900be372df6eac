// The earlier versions of one lesson (LessonVersions.h): when each was saved, on which computer,
// how many entries it holds and its play-list; Restore makes the highlighted one the lesson again.
#pragma once

#include "LessonVersions.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;

// How the library and this dialog show a version's time: the teacher's own time, short date and
// long time.
QString VersionTimeText(const QDateTime& savedUtc);

class LessonVersionsDialog : public QDialog {
  Q_OBJECT
 public:
  // `name` is the lesson's name as the library shows it.
  LessonVersionsDialog(int number, const QString& name, QWidget* parent = nullptr);

  // A restore changed some lesson: the library reads its list again.
  bool lessonsChanged() const { return lessonsChanged_; }

 public slots:
  // Asks, then saves the highlighted version as the lesson, and says how it went.
  void restoreVersion();

 protected:
  void reject() override;

 private:
  void fillList();
  void showPreview();
  const LessonVersion* highlighted() const;

  QLabel* heading_;
  QTreeWidget* versionsList_;  // newest first: saved, computer, entries
  QLabel* noVersions_;         // instead of the list when there is none
  QLabel* previewCaption_;
  QListWidget* versionPreview_;  // the highlighted version's play-list
  QPushButton* restoreButton_;
  QPushButton* closeButton_;
  int number_;
  QString name_;
  QList<LessonVersion> versions_;
  bool lessonsChanged_ = false;
};
