// Checks every lesson of the library for files that are no longer where the lesson expects them,
// and looks for a file of the same name (the name in the path, then the entry's title) where a
// moved or unpacked file is likely to be. The places are taken in this order, and the first that
// holds a file of that name decides:
//   1. the folder the teacher named, and every folder below it;
//   2. the lesson's own unpacked folder, the folder under "Lesson files" that its entries point into,
//      and every folder below it;
//   3. the folders of the same lesson's other files;
//   4. the sample folder;
//   5. the other unpacked lessons' folders.
// One file there is taken, except in the last place: that file belongs to another lesson, and is
// left for the teacher to choose. Of several files there, the one in a folder of the same name as
// the file's old folder is taken (an unpacked lesson keeps each entry's file in its own numbered
// folder); otherwise they are all left for the teacher to choose. Files are only looked at, never
// opened; web addresses are left alone. No widgets.
#pragma once

#include "ProblemReports.h"

#include <QDirIterator>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

struct LessonRecord;

struct MissingFile {
  int row = 0;    // the entry's row in the play-list, from 1
  QString title;  // the entry's shown name
  QString path;   // where the lesson expects the file
  QString found;  // the file of the same name taken, that the lesson can store; empty if none
  // Files of the same name that Orvane does not choose by itself: several in one place, or one
  // among another lesson's unpacked files. Empty when a file was taken, or none was found.
  QStringList candidates;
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
  using Names = QHash<QString, QStringList>;  // file name -> full paths, sorted
  // The files directly in the folder.
  const Names& folder(const QString& path);
  // Every file anywhere under the folder.
  const Names& tree(const QString& path);

 private:
  using Listings = QHash<QString, std::shared_ptr<const Names>>;  // folder -> its files
  // The listing of the folder, made the first time it is asked for.
  static const Names& listed(Listings& listings, const QString& path, QDirIterator::IteratorFlags flags);
  Listings folders_, trees_;
};

// The check in steps, one lesson a step, for a window that shows its progress meanwhile.
// Problem reports are off while it lives.
class LessonChecker {
 public:
  LessonChecker();  // lists the lesson folder
  // Checks only the lessons `numbers` (those that still exist), looking in `lookFirst` and below
  // it before anywhere else.
  LessonChecker(const QList<int>& numbers, const QString& lookFirst);
  ~LessonChecker();
  LessonChecker(const LessonChecker&) = delete;
  LessonChecker& operator=(const LessonChecker&) = delete;

  // Checks the next listed lesson; false when none is left.
  bool step();
  int done() const { return int(next_); }
  int total() const { return int(candidates_.size()); }
  int lessonsChecked() const { return checked_; }  // the listed files that held a lesson
  // The lessons with files missing, in lesson number order.
  const QList<CheckedLesson>& lessons() const { return lessons_; }

 private:
  std::vector<int> candidates_;
  std::size_t next_ = 0;
  int checked_ = 0;
  const ProblemReportsOff quiet_;
  std::unique_ptr<LessonRecord> lesson_;
  QList<CheckedLesson> lessons_;
  FileNameIndex index_;
  QString sampleFolder_, lessonFilesFolder_, lookFirst_;
};

// Checks every lesson at once.
QList<CheckedLesson> CheckAllLessons();

struct MendOutcome {
  int lessonsMended = 0;  // lessons written with at least one file found
  int stillMissing = 0;   // missing files not found, or not stored
};
// Points every found file's entry at the file taken, writing each lesson once; files left for the
// teacher to choose are not touched. A lesson whose
// entry has changed since the check keeps that entry. A screen showing a mended lesson reads it
// again (the library is left only through such a reading).
MendOutcome MendLessons(const QList<CheckedLesson>& lessons);

// How many of the lessons' missing files were found elsewhere, how many have files of the same name
// left for the teacher to choose, and how many are missing in all.
int FoundCount(const QList<CheckedLesson>& lessons);
int UndecidedCount(const QList<CheckedLesson>& lessons);
int MissingCount(const QList<CheckedLesson>& lessons);
