// The layout of a packed lesson, shared by packing and unpacking: the archive's entry names, the
// manifest's first line, the file and folder names that every computer a lesson travels to can
// hold, and the archive handle both use.
#pragma once

#include "SharedState.h"

#include <zip.h>
#include <QString>

namespace package {
inline constexpr qint64 LargestLessonFile = HeaderSize + qint64(MaxPlayEntries) * EntrySize;
inline constexpr qint64 LargestManifest = 64 * 1024;
inline const QString PackedLessonFile = QStringLiteral("lesson.vql");
inline const QString ManifestEntry = QStringLiteral("manifest.txt");
inline const QString ManifestFirstLine = QStringLiteral("Orvane lesson package 1");

// The folder of entry `index` (from 0) in the archive and in the unpacked lesson: "001" to "400".
QString EntryFolder(int index);
// A name a file can have on every computer a lesson travels to, and one a lesson can store.
bool IsSafeFileName(const QString& name);
// A file's name as the archive holds it: what isSafeFileName refuses is replaced.
QString PackedFileName(const QString& name);
// The folder name of a lesson's unpacked files, made from the lesson's name.
QString SafeFolderName(const QString& lessonName);
// The last part of a path; a lesson made on Windows names its files with backslashes.
QString FileNameOf(const QString& path);

// An open archive, discarded unless it was closed: nothing half-written is left behind.
struct ZipArchive {
  zip_t* zip = nullptr;
  ~ZipArchive() {
    if (zip) zip_discard(zip);
  }
};
}  // namespace package
