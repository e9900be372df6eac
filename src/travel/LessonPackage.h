// A lesson packed for another computer: one zip archive ("<lesson name>.orvane-lesson") holding
// the lesson file as it is, a copy of every file of its play-list that exists, and a manifest.
//
// Archive layout:
//   lesson.vql            the lesson file, byte for byte
//   files/NNN/<name>      the file of entry NNN (001 to 400)
//   manifest.txt          one line per entry: "NNN file files/NNN/<name>", "NNN web", "NNN missing"
#pragma once

#include "Globalsdef.h"

#include <QString>
#include <QStringList>
#include <functional>

inline constexpr const char* PackageSuffix = ".orvane-lesson";

// What unpacking accepts at most: entries of the archive, bytes of all files together, and how
// many times a file may be larger than its compressed form (a small archive that unpacks into
// gigabytes is refused while it unpacks, whatever its entries declare).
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

struct UnpackResult {
  int number = 0;   // the lesson slot written; 0 when nothing was
  QString folder;   // the lesson's own folder under "Lesson files"
  QString problem;  // why nothing was unpacked, in Orvane's words
};
// Unpacks the archive into a new folder of its own under "Lesson files" in the lesson folder and
// writes its lesson, pointing at the unpacked files, into the first free slot (its name made
// unique in the library). A refused or failed unpack leaves nothing behind. CurrentLesson is left
// as it was.
UnpackResult UnpackLesson(const QString& archivePath);

// The folder under the lesson folder that unpacked lessons' files go to.
QString LessonFilesFolder();
