// What the tests of the Setup screen and of a whole lesson share: the screens that live for the
// whole run, a real picture file, and the entries of a lesson file as written.
#pragma once

#include "TestEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Made as start-up makes them, and destroyed with the opening screen.
struct LongLivedScreens {
  LongLivedScreens();
  ~LongLivedScreens();
};

// A small PNG picture in the test's folder; returns its full path.
QString MakePicture(TestEnvironment& env, const QString& relativePath);

// Reads lesson n into the working lesson, as a screen showing it does; false when it holds none.
bool ReadWorkingLesson(int number);

// The entries of a lesson file, each as "title|path".
QStringList EntriesInFile(const QByteArray& bytes);
