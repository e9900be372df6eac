// The edge between a Lesson and the bytes of its file: 8-bit text, fixed fields, reserved bytes.
#pragma once

#include "Lesson.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

// The lesson that a file's bytes hold: its header and every whole entry after it (bytes past the
// last whole entry, and entries past MaxPlayEntries, are not part of it). Texts end at their
// field's width, the category loses its trailing blanks and a colour out of range becomes 0.
// `bytes` holds at least a header.
Lesson LessonFromBytes(QByteArrayView bytes);
// The bytes of the lesson's file. What a field holds after its text, and the reserved bytes, stay
// as the lesson's images hold them, so that a lesson read and written again is the same file.
QByteArray LessonBytes(const Lesson& lesson);
// How many bytes a file of `entries` entries has.
constexpr qint64 LessonFileBytes(qsizetype entries) { return HeaderSize + qint64(entries) * EntrySize; }

// The name, category and colour a header holds, as a lesson without entries.
Lesson LessonFromHeader(const LessonHeader& header);
// The byte image of the lesson, as the packing and checking code handles lesson files.
std::unique_ptr<LessonRecord> RecordOf(const Lesson& lesson);
Lesson LessonFromRecord(const LessonRecord& record);
