/*
 * Builds each message a teacher reads about a failed pack or unpack, translated through
 * QCoreApplication. Folders and places meant to be found on disk are shown with the platform's
 * separators, while an archive is named by its file name alone.
 */
#include "PackageMessages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The texts keep the translation contexts of the packing and unpacking code they came from.

namespace package {
QString CouldNotWrite(Writing what, const QString& place) {
  // Only the archive's place was chosen by the teacher, so only that text offers another place;
  // any other Writing value gets the lesson-files text.
  if (what == Writing::PackedLesson)
    return QCoreApplication::translate(
               "LessonPackage",
               "Orvane could not write the packed lesson\n%1\n\nThe disk may be full, or the place "
               "cannot be written. Please choose another place, such as a USB stick, and try again.")
        .arg(QDir::toNativeSeparators(place));
  return QCoreApplication::translate(
             "LessonUnpack", "Orvane could not write the lesson's files in\n%1\n\nThe disk may be full.")
      .arg(QDir::toNativeSeparators(place));
}

QString TooLargeToPack(qint64 totalBytes) {
  // The total is shown in GiB with one decimal: 5368709120 bytes divided by 1024 cubed gives 5.0.
  return QCoreApplication::translate(
             "LessonPackage",
             "The files of this lesson come to %1 GB together, and a packed lesson can hold at most "
             "4 GB.\n\nNothing was packed. Please make the lesson smaller, for example by splitting "
             "it into two lessons, and pack each of them.")
      .arg(double(totalBytes) / (1024.0 * 1024 * 1024), 0, 'f', 1);
}

QString Damaged(const QString& archivePath) {
  return QCoreApplication::translate(
             "LessonUnpack",
             "Orvane cannot read the packed lesson \"%1\": the file is damaged or is not a "
             "packed Orvane lesson.\n\nPlease ask for the file again.")
      .arg(QFileInfo(archivePath).fileName());
}

QString Refused(const QString& archivePath, const QString& why) {
  // One arg call with two strings fills %1 and %2 in a single pass, so a percent sign inside the
  // file name is not taken for a placeholder.
  return QCoreApplication::translate(
             "LessonUnpack",
             "Orvane will not unpack \"%1\": %2\n\nNothing was unpacked. Please ask for the "
             "lesson to be packed again with Orvane.")
      .arg(QFileInfo(archivePath).fileName(), why);
}

QString PathTooLong(const QString& folder) {
  return QCoreApplication::translate(
             "LessonUnpack",
             "The lesson's files would lie in\n%1\nbut a lesson cannot store so long a path, or one "
             "with these characters. Nothing was unpacked.")
      .arg(QDir::toNativeSeparators(folder));
}
}  // namespace package
