// A throw-away installation for a test of the store: the program, Lessons/, SampleFiles/ and Help/
// in a temporary folder, and the store's problem reports kept in a list.
// Needs nothing above the store.
#pragma once

#include "SharedState.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct LessonContent {
  QString name;
  QString category;
  int colour = 0;
  QStringList titles;  // shown names; paths default to the same texts
  QStringList paths;
};

struct ProblemReport {  // what the store asked to be shown
  QString title;
  QString content;
};

class StoreEnvironment {
 public:
  StoreEnvironment();
  ~StoreEnvironment();

  QString folder() const;  // the program's folder, with a trailing separator
  QString lessonFolder() const;
  QString lessonPath(int number) const;

  // Makes a lesson file the way Orvane writes one.
  void writeLesson(int number, const LessonContent& lesson);
  void writeBytes(int number, const QByteArray& bytes);
  QByteArray readBytes(int number) const;
  // A file of the given name and size in the temporary folder; returns its full path.
  QString makeFile(const QString& relativePath, qint64 size = 10);

  QList<ProblemReport> problems;
  QStringList problemTitles() const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

// The 200 bytes of a lesson header holding these texts, zero elsewhere.
QByteArray HeaderBytes(const char* name, const char* category, int8_t colour);
