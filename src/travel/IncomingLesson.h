// What a file handed to Orvane as a lesson holds, told by its bytes rather than its name: a zip
// archive is a packed lesson whatever it is called (and is unpacked, or refused when it is not one
// of Orvane's), so that it is never copied in as a lesson file. No widgets.
#pragma once

#include <QString>

enum class IncomingKind {
  Unreadable,    // missing, a folder, or a file that cannot be read: the store reports it
  PackedLesson,  // a zip archive, or a file with the packed lesson's suffix
  LessonFile,    // a lesson file's header, and entries whose texts end within their fields
  Neither,       // anything else
};

IncomingKind KindOfIncomingFile(const QString& path);
