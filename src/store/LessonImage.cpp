#include "LessonImage.h"

#include "LessonText.h"

#include <algorithm>
#include <cstring>

namespace {
// A damaged file may hold a text field with no terminator: its text ends at the field's width.
template <std::size_t N>
QString fieldText(const char (&field)[N]) {
  const auto length = static_cast<qsizetype>(strnlen(field, N - 1));
  return FromAnsi(QByteArray(field, length).constData());
}

QString trimmedRight(QString text) {
  qsizetype length = text.size();
  while (length > 0 && text[length - 1] == u' ') --length;
  text.truncate(length);
  return text;
}

int colourOf(int8_t index) { return index < 0 || index > 12 ? 0 : index; }

LessonEntry entryFrom(const char* bytes) {
  PlayEntry record;
  std::memcpy(&record, bytes, EntrySize);
  return {fieldText(record.Title), fieldText(record.Path)};
}

// The record at `offset` in `bytes` as it was read, or zeros where nothing was.
template <typename Record>
Record recordAt(const QByteArray& bytes, qsizetype offset) {
  Record record{};
  if (offset + qsizetype(sizeof(Record)) <= bytes.size())
    std::memcpy(&record, bytes.constData() + offset, sizeof(Record));
  return record;
}
}  // namespace

Lesson LessonFromHeader(const LessonHeader& header) {
  Lesson lesson;
  lesson.name = fieldText(header.Name);
  lesson.category = trimmedRight(fieldText(header.Category));
  lesson.colour = colourOf(header.ColourIndex);
  lesson.headerBytes = QByteArray(reinterpret_cast<const char*>(&header), HeaderSize);
  return lesson;
}

Lesson LessonFromBytes(QByteArrayView bytes) {
  LessonHeader header;
  std::memcpy(&header, bytes.data(), HeaderSize);
  Lesson lesson = LessonFromHeader(header);
  const qsizetype count = std::min<qsizetype>((bytes.size() - HeaderSize) / EntrySize, MaxPlayEntries);
  lesson.entries.reserve(count);
  for (qsizetype i = 0; i < count; ++i)
    lesson.entries.append(entryFrom(bytes.data() + HeaderSize + i * EntrySize));
  lesson.entryBytes = bytes.sliced(HeaderSize, count * EntrySize).toByteArray();
  return lesson;
}

QByteArray LessonBytes(const Lesson& lesson) {
  const qsizetype count = std::min<qsizetype>(lesson.entries.size(), MaxPlayEntries);
  QByteArray bytes(LessonFileBytes(count), Qt::Uninitialized);
  auto header = recordAt<LessonHeader>(lesson.headerBytes, 0);
  SetField(header.Name, lesson.name);
  SetField(header.Category, lesson.category);
  header.ColourIndex = static_cast<int8_t>(colourOf(static_cast<int8_t>(lesson.colour)));
  std::memcpy(bytes.data(), &header, HeaderSize);
  for (qsizetype i = 0; i < count; ++i) {
    const LessonEntry& entry = lesson.entries[i];
    auto record = recordAt<PlayEntry>(lesson.entryBytes, i * EntrySize);
    SetField(record.Title, entry.title);
    SetField(record.Path, entry.path);
    std::memcpy(bytes.data() + HeaderSize + i * EntrySize, &record, EntrySize);
  }
  return bytes;
}

std::unique_ptr<LessonRecord> RecordOf(const Lesson& lesson) {
  auto record = std::make_unique<LessonRecord>();
  const QByteArray bytes = LessonBytes(lesson);
  std::memcpy(record.get(), bytes.constData(), std::size_t(bytes.size()));
  record->EntryCount = uint32_t((bytes.size() - HeaderSize) / EntrySize);
  return record;
}

Lesson LessonFromRecord(const LessonRecord& record) {
  const uint32_t count = std::min<uint32_t>(record.EntryCount, MaxPlayEntries);
  return LessonFromBytes(QByteArrayView(reinterpret_cast<const char*>(&record), LessonFileBytes(count)));
}
