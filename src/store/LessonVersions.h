// Earlier versions of lessons. Before a save replaces a lesson file, the file is copied into the
// folder "Earlier versions" inside the lesson folder, so that it travels with a shared folder and
// every computer sharing it sees the same versions. The folder's files are never lesson files:
// only "LES_nnn.VQL" at the top of the lesson folder is one.
//
// A version's file name tells when its lesson was saved and on which computer, e.g.
// "LES_005 saved 2024-05-01 10-22-33 UTC on STAFFROOM-PC.VQL"; its bytes are the lesson file's.
// What computer saved the lesson that a save replaces is known from a small note beside the
// versions ("LES_005 last save.txt"), written by each save with the checksum of what it writes: a
// file written by anything else (an older Orvane, another program) has no matching note, and its
// version says that the computer is not known.
#pragma once

#include "Lesson.h"
#include "SharedState.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Lessons keep at most this many versions; once a lesson has more than the second number, those
// saved more than the third number of days ago go.
constexpr int MostVersionsKept = 20, VersionsKeptWhateverTheirAge = 5, VersionDaysKept = 90;

// The folder of earlier versions: "Earlier versions" in the lesson folder.
QString LessonVersionsFolder();

struct LessonVersion {
  QString path;
  QDateTime saved;   // UTC: when the lesson was saved as this version holds it
  QString computer;  // the computer that saved it; empty when not known
  int entries = 0;   // -1 for a damaged file, which is no lesson and cannot be restored
  QString name;      // the lesson's name in the version; empty when damaged
};

// Before lesson n's file is replaced by `replacement` (the bytes about to be written): when the file
// exists and holds something else, it is kept as a version, and the lesson's versions are pruned
// (MostVersionsKept, then by age). This computer is then noted as the saver of `replacement`.
// Returns false when the version could not be kept; the reason goes to qWarning. A save goes on
// whatever this returns: a version is a safety net, never a reason to lose the save itself.
bool KeepLessonVersion(LessonNumber number, QByteArrayView replacement);

// Lesson n's versions, newest first.
QList<LessonVersion> ListLessonVersions(LessonNumber number);

// The lesson that the version at `path` holds, normalised as ReadLesson leaves a lesson, for a look
// at it; nothing when the file is damaged or gone.
std::optional<Lesson> ReadLessonVersion(const QString& path);

struct RestoreOutcome {
  LessonNumber slot = 0;   // the lesson that now holds the version: n, or a free slot if the teacher
                           // kept both when another computer had saved n meanwhile; 0 when not restored
  bool unchanged = false;  // the lesson already held exactly this version: nothing was written
  QString problem;         // why it was not restored, in Orvane's words; empty on success
};

// Saves the version at `path` as lesson n, through SaveLesson like every save, so that the lesson
// as it is now is kept as a version first. The version is checked as ReadLesson checks a lesson
// file and written back byte for byte.
RestoreOutcome RestoreLessonVersion(LessonNumber number, const QString& path);

// For tests: the time and the computer name that versions and notes use instead of the clock and
// the host name; an invalid time or an empty name goes back to the real one.
void SetLessonVersionsClock(const QDateTime& nowUtc);
void SetLessonVersionsComputer(const QString& computer);
