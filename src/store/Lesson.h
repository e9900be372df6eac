// A lesson as the program works with it: its name, category, colour and entries as text. Only
// LessonImage.h turns it into a lesson file's bytes and back.
#pragma once

#include "LessonRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A lesson's slot in the lesson folder: 1 for LES_001.VQL up to MaxLessons; 0 for none.
using LessonNumber = int;

constexpr bool IsLessonNumber(LessonNumber number) { return number >= 1 && number <= MaxLessons; }

struct LessonEntry {
  QString title;  // the name shown in the play-list
  QString path;   // a file's full path, or a web address

  friend bool operator==(const LessonEntry& a, const LessonEntry& b) = default;
};

struct Lesson {
  QString name;
  QString category;
  int colour = 0;  // an index into the lesson colours, 0..12
  QList<LessonEntry> entries;
  // The file's header and entry records as they were read (empty for a lesson made here). Their
  // reserved bytes, and what follows a text in its field, belong to their place in the file: they
  // are written back there, whichever entry is there now.
  QByteArray headerBytes;
  QByteArray entryBytes;
};

// The lesson the teacher is working on, and the slot it is saved in (0 before its first save).
struct WorkingLesson {
  LessonNumber number = 0;
  Lesson lesson;
};
