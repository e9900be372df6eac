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

inline constexpr const char* PackageSuffix = ".orvane-lesson";

// What unpacking accepts at most: entries of the archive, bytes of all files together, and how
// many times a file may be larger than its compressed form (a small archive that unpacks into
// gigabytes is refused while it unpacks, whatever its entries declare).
inline constexpr int PackageMaxEntries = 2 * MaxPlayEntries + 2;
inline constexpr qint64 PackageMaxBytes = 4LL * 1024 * 1024 * 1024;
inline constexpr qint64 PackageMaxRatio = 200;

struct PackResult {
  bool written = false;
  QStringList missing;  // the entries' files that did not exist, as the lesson names them
  QString problem;      // why nothing was written, in Orvane's words
};
// Writes `lesson` with its files to `archivePath`, through a temporary file that takes the final
// name only when the archive is complete.
PackResult PackLesson(const LessonRecord& lesson, const QString& archivePath);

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
