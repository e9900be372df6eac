// Checks every lesson of the library for files that are no longer where the lesson expects them,
// and looks for a file of the same name (the name in the path, then the entry's title) where a
// moved or unpacked file is likely to be, in this order: the folders of the same lesson's other
// files, the "Lesson files" folder with every unpacked lesson's folder in it, and the sample
// folder. Files are only looked at, never opened; web addresses are left alone. No widgets.
#pragma once

#include <QDirIterator>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

struct LessonRecord;

struct MissingFile {
  int row = 0;    // the entry's row in the play-list, from 1
  QString title;  // the entry's shown name
  QString path;   // where the lesson expects the file
  QString found;  // a file of the same name found elsewhere, that the lesson can store; empty if none
};

struct CheckedLesson {
  int number = 0;
  QString name;
  QList<MissingFile> missing;  // never empty: lessons with every file in place are not listed
};

// The files of the folders where moved files are looked for, by name. Each folder is listed once,
// the first time it is asked for, and never looked into again.
class FileNameIndex {
 public:
  using Names = QHash<QString, QString>;  // file name -> full path
  // The files directly in the folder.
  const Names& folder(const QString& path);
  // Every file anywhere under the folder; of several of a name, the first by path.
  const Names& tree(const QString& path);

 private:
  using Listings = QHash<QString, std::shared_ptr<const Names>>;  // folder -> its files
  // The listing of the folder, made the first time it is asked for.
  static const Names& listed(Listings& listings, const QString& path, QDirIterator::IteratorFlags flags);
  Listings folders_, trees_;
};

// The check in steps, one lesson a step, for a window that shows its progress meanwhile.
// CurrentLesson is not touched; problem reports are off while it lives.
class LessonChecker {
 public:
  LessonChecker();  // lists the lesson folder
  ~LessonChecker();
  LessonChecker(const LessonChecker&) = delete;
  LessonChecker& operator=(const LessonChecker&) = delete;

  // Checks the next listed lesson; false when none is left.
  bool Step();
  int Done() const { return int(next_); }
  int Total() const { return int(candidates_.size()); }
  int LessonsChecked() const { return checked_; }  // the listed files that held a lesson
  // The lessons with files missing, in lesson number order.
  const QList<CheckedLesson>& Lessons() const { return lessons_; }

 private:
  std::vector<int> candidates_;
  std::size_t next_ = 0;
  int checked_ = 0;
  uint8_t reportProblems_;
  std::unique_ptr<LessonRecord> lesson_;
  QList<CheckedLesson> lessons_;
  FileNameIndex index_;
  QString sampleFolder_, lessonFilesFolder_;
};

// Checks every lesson at once.
QList<CheckedLesson> CheckAllLessons();

struct MendOutcome {
  int lessonsMended = 0;  // lessons written with at least one file found
  int stillMissing = 0;   // missing files not found, or not stored
};
// Points every found file's entry at where it was found, writing each lesson once. A lesson whose
// entry has changed since the check keeps that entry. CurrentLesson and CurrentLessonNumber stay as
// they were, except that when the current lesson is mended, the lesson in memory gets the same new
// paths, so that a later save keeps them.
MendOutcome MendLessons(const QList<CheckedLesson>& lessons);

// How many of the lessons' missing files were found elsewhere, and how many are missing in all.
int FoundCount(const QList<CheckedLesson>& lessons);
int MissingCount(const QList<CheckedLesson>& lessons);
