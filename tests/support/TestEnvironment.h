// A throw-away installation for one test: the program, Lessons/, SampleFiles/ and Help/ in a
// temporary folder, the shared globals reset, and the platform hooks recording what they are asked.
#pragma once

#include "platform.h"
#include "Globalsdef.h"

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

class TestEnvironment {
 public:
  TestEnvironment();
  ~TestEnvironment();

  QString folder() const;  // the program's folder, with a trailing separator
  QString lessonFolder() const;
  QString lessonPath(int number) const;

  // Makes a lesson file the way Orvane writes one.
  void writeLesson(int number, const LessonContent& lesson);
  void writeBytes(int number, const QByteArray& bytes);
  QByteArray readBytes(int number) const;
  // A file of the given name and size in the temporary folder; returns its full path.
  QString makeFile(const QString& relativePath, qint64 size = 10);

  // Messages shown: each is answered with the next queued answer, or OK (1) when none is queued.
  QList<platform::Message> messages;
  QList<int> answers;
  int alerts = 0;
  QStringList opened;   // openWithDesktop targets
  QStringList started;  // startFile paths
  QList<int> helpContexts;
  QList<int> exitCodes;
  QStringList chosenFiles;  // answers for the open-file dialog, in order

  QStringList messageTitles() const;

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

// The 200 bytes of a lesson header holding these texts, zero elsewhere.
QByteArray HeaderBytes(const char* name, const char* category, int8_t colour);

// Resets the shared globals to their start-up values.
void ResetGlobals();
