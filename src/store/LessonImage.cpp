#include "LessonImage.h"

#include "LessonFields.h"
#include "LessonText.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

// A text that Windows-1252 cannot hold is stored as UTF-8 in the same field. A header or entry
// holding one says so in the last five of its reserved bytes, which older readers ignore: the mark
// "OvU8", then a byte with a bit for each of its two fields that holds UTF-8 (docs/lesson-file.md).
namespace {
constexpr char Utf8Mark[4] = {'O', 'v', 'U', '8'};
constexpr std::size_t HeaderMarkAt = offsetof(LessonHeader, reserved2) + sizeof(LessonHeader::reserved2) - 5;
constexpr std::size_t EntryMarkAt = offsetof(PlayEntry, reserved) + sizeof(PlayEntry::reserved) - 5;
static_assert(HeaderMarkAt == 195 && EntryMarkAt == 9);
constexpr uint8_t FirstField = 1, SecondField = 2;  // name or title; category or path

uint8_t utf8Fields(const void* record, std::size_t markAt) {
  const auto* bytes = static_cast<const char*>(record);
  if (std::memcmp(bytes + markAt, Utf8Mark, sizeof Utf8Mark) != 0) return 0;
  return static_cast<uint8_t>(bytes[markAt + sizeof Utf8Mark]);
}

// Marks the fields that hold UTF-8; a record without any is left as it was, but for a mark of ours.
void markUtf8Fields(void* record, std::size_t markAt, uint8_t fields) {
  auto* bytes = static_cast<char*>(record);
  if (fields != 0) {
    std::memcpy(bytes + markAt, Utf8Mark, sizeof Utf8Mark);
    bytes[markAt + sizeof Utf8Mark] = static_cast<char>(fields);
  } else if (std::memcmp(bytes + markAt, Utf8Mark, sizeof Utf8Mark) == 0) {
    std::memset(bytes + markAt, 0, sizeof Utf8Mark + 1);
  }
}

// The UTF-8 of `text`, cut to at most `room` bytes between two characters.
QByteArray utf8Within(const QString& text, qsizetype room) {
  QByteArray bytes = text.toUtf8();
  if (bytes.size() <= room) return bytes;
  qsizetype cut = room;
  while (cut > 0 && (static_cast<uchar>(bytes[cut]) & 0xC0) == 0x80) --cut;
  bytes.truncate(cut);
  return bytes;
}

// A damaged file may hold a text field with no terminator: its text ends at the field's width.
template <std::size_t N>
QString fieldText(const char (&field)[N], bool utf8 = false) {
  const QByteArray bytes(field, static_cast<qsizetype>(strnlen(field, N - 1)));
  return utf8 ? QString::fromUtf8(bytes) : FromAnsi(bytes.constData());
}

// Writes `text` and its end mark into `field`: in Windows-1252 when it can hold it, as every copy
// of Orvane has, else in UTF-8. True for UTF-8. The bytes after the end mark stay as they were.
template <std::size_t N>
bool putField(char (&field)[N], const QString& text) {
  if (FitsAnsi(text)) {
    SetField(field, text);
    return false;
  }
  const QByteArray bytes = utf8Within(text, N - 1);
  std::memcpy(field, bytes.constData(), std::size_t(bytes.size()) + 1);
  return true;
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
  const uint8_t utf8 = utf8Fields(&record, EntryMarkAt);
  return {fieldText(record.title, utf8 & FirstField), fieldText(record.path, utf8 & SecondField)};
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
  const uint8_t utf8 = utf8Fields(&header, HeaderMarkAt);
  lesson.name = fieldText(header.name, utf8 & FirstField);
  lesson.category = trimmedRight(fieldText(header.category, utf8 & SecondField));
  lesson.colour = colourOf(header.colourIndex);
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
  markUtf8Fields(&header, HeaderMarkAt,
                 (putField(header.name, lesson.name) ? FirstField : 0) |
                     (putField(header.category, lesson.category) ? SecondField : 0));
  header.colourIndex = static_cast<int8_t>(colourOf(static_cast<int8_t>(lesson.colour)));
  std::memcpy(bytes.data(), &header, HeaderSize);
  for (qsizetype i = 0; i < count; ++i) {
    const LessonEntry& entry = lesson.entries[i];
    auto record = recordAt<PlayEntry>(lesson.entryBytes, i * EntrySize);
    markUtf8Fields(&record, EntryMarkAt,
                   (putField(record.title, entry.title) ? FirstField : 0) |
                       (putField(record.path, entry.path) ? SecondField : 0));
    std::memcpy(bytes.data() + HeaderSize + i * EntrySize, &record, EntrySize);
  }
  return bytes;
}

std::unique_ptr<LessonRecord> RecordOf(const Lesson& lesson) {
  auto record = std::make_unique<LessonRecord>();
  const QByteArray bytes = LessonBytes(lesson);
  std::memcpy(record.get(), bytes.constData(), std::size_t(bytes.size()));
  record->entryCount = uint32_t((bytes.size() - HeaderSize) / EntrySize);
  return record;
}

Lesson LessonFromRecord(const LessonRecord& record) {
  const uint32_t count = std::min<uint32_t>(record.entryCount, MaxPlayEntries);
  return LessonFromBytes(QByteArrayView(reinterpret_cast<const char*>(&record), LessonFileBytes(count)));
}

qsizetype FieldRoom(LessonField field) {
  switch (field) {
    case LessonField::Name: return sizeof(LessonHeader::name) - 1;
    case LessonField::Category: return sizeof(LessonHeader::category) - 1;
    case LessonField::Title: return sizeof(PlayEntry::title) - 1;
    case LessonField::Path: return sizeof(PlayEntry::path) - 1;
  }
  return 0;
}

qsizetype RoomTaken(const QString& text) { return FitsAnsi(text) ? text.size() : text.toUtf8().size(); }

QString FitWithEnding(LessonField field, QString start, const QString& ending) {
  while (!start.isEmpty() && !FitsField(field, start + ending))
    start.chop(start.size() > 1 && start.back().isLowSurrogate() ? 2 : 1);
  return start + ending;
}
