// What the teacher reads when packing or unpacking a lesson goes wrong. The write that failed is
// told in one place for both: what could not be written, where, and that the disk may be full.
#pragma once

#include <QString>

namespace package {
// What was being written when a write failed.
enum class Writing {
  PackedLesson,  // the archive, at the place the teacher chose: another place is offered
  LessonFiles,   // an unpacked lesson's files, in the lesson folder, which the teacher did not choose
};
QString CouldNotWrite(Writing what, const QString& place);

// The lesson's files come to more than a packed lesson can hold; nothing was packed.
QString TooLargeToPack(qint64 totalBytes);
// The archive cannot be read as a packed lesson.
QString Damaged(const QString& archivePath);
// The archive was read, and unpacking it is refused for the reason `why`.
QString Refused(const QString& archivePath, const QString& why);
// An unpacked file's path, under `folder`, is one a lesson cannot store.
QString PathTooLong(const QString& folder);
}  // namespace package
