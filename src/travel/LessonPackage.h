// A lesson packed for another computer: one zip archive ("<lesson name>.orvane-lesson") holding
// the lesson file as it is, a copy of every file of its play-list that exists, and a manifest.
//
// Archive layout:
//   lesson.vql            the lesson file, byte for byte
//   files/NNN/<name>      the file of entry NNN (001 to 400)
//   manifest.txt          one line per entry: "NNN file files/NNN/<name>", "NNN web", "NNN missing"
#pragma once

#include "SharedState.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

inline constexpr const char* PackageSuffix = ".orvane-lesson";

// What unpacking accepts at most: entries of the archive, bytes of all files together, and how
// many times a file may be larger than its compressed form. A file is read no further than the
// size it declares, and one that holds more is refused at the first byte too many; a small archive
// that honestly declares gigabytes is refused once a file passes the ratio.
inline constexpr int PackageMaxEntries = 2 * MaxPlayEntries + 2;
inline constexpr qint64 PackageMaxBytes = 4LL * 1024 * 1024 * 1024;
inline constexpr qint64 PackageMaxRatio = 200;

struct PackResult {
  bool written = false;
  bool stopped = false;  // the teacher stopped it: nothing was written, and there is nothing to explain
  QStringList missing;   // the entries' files that did not exist, as the lesson names them
  QString problem;       // why nothing was written, in Orvane's words
};
// Told how far the archive is written, from 0 to 1, from the thread that packs; returning false
// stops packing.
using PackProgress = std::function<bool(double done)>;
// Writes `lesson` with its files to `archivePath`, through a temporary file that takes the final
// name only when the archive is complete. Safe to call from a worker thread.
PackResult PackLesson(const LessonRecord& lesson, const QString& archivePath,
                      const PackProgress& progress = {});

// The file name a packed lesson is offered under: the lesson's name with characters that file
// names cannot hold replaced, and the package suffix.
QString PackageFileName(const LessonHeader& header);

// An entry whose file did not come with the lesson: it was missing when the lesson was packed, or
// the pack names no file for it. The unpacked lesson points it at where the file would lie in the
// lesson's own folder, so it shows as missing, and is found there once the teacher puts it there.
struct LeftBehind {
  int row = 0;    // the entry's row in the play-list, from 1
  QString title;  // the entry's shown name
  QString path;   // where the file was on the computer that packed it
};

struct UnpackResult {
  int number = 0;                // the lesson slot written; 0 when nothing was
  QString folder;                // the lesson's own folder under "Lesson files"; empty when it has no files
  int filesUnpacked = 0;         // the files that came with the lesson
  QList<LeftBehind> leftBehind;  // in play-list order
  QString problem;               // why nothing was unpacked, in Orvane's words
};
// Unpacks the archive into a new folder of its own under "Lesson files" in the lesson folder and
// writes its lesson, pointing at the unpacked files, into the first free slot (its name made
// unique in the library). Every entry of the archive is looked at before anything is written. An
// entry keeps its web address only when it is one; every other entry without its file is left
// behind, pointing into the lesson's own folder, never at anything on this computer. A damaged,
// refused or failed unpack leaves nothing behind, and a lesson without files gets no folder.
UnpackResult UnpackLesson(const QString& archivePath);

// The folder under the lesson folder that unpacked lessons' files go to.
QString LessonFilesFolder();
