#include "IncomingLesson.h"

#include "LessonPackage.h"
#include "SharedState.h"

#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstring>

namespace {
// The first bytes of a zip archive: a file's local header, the end of an empty archive, or the
// mark of an archive written in parts.
bool startsLikeZip(const QByteArray& bytes) {
  return bytes.startsWith(QByteArrayLiteral("PK\x03\x04")) ||
         bytes.startsWith(QByteArrayLiteral("PK\x05\x06")) ||
         bytes.startsWith(QByteArrayLiteral("PK\x07\x08"));
}

// A text field of a lesson ends within its width: Orvane and the lessons it reads always write the
// terminator, and almost nothing else has a zero byte in just those places.
bool fieldEnds(const QByteArray& bytes, std::size_t at, std::size_t width) {
  return std::memchr(bytes.constData() + at, 0, width) != nullptr;
}

// The header's name and category, and the title and path of each whole entry up to the 400th,
// end within their fields. The size is the store's to judge.
bool looksLikeLesson(const QByteArray& bytes) {
  if (bytes.size() < HeaderSize) return false;
  if (!fieldEnds(bytes, offsetof(LessonHeader, name), sizeof(LessonHeader::name)) ||
      !fieldEnds(bytes, offsetof(LessonHeader, category), sizeof(LessonHeader::category)))
    return false;
  const qsizetype entries = std::min<qsizetype>((bytes.size() - HeaderSize) / EntrySize, MaxPlayEntries);
  for (qsizetype i = 0; i < entries; ++i) {
    const std::size_t entry = std::size_t(HeaderSize + i * EntrySize);
    if (!fieldEnds(bytes, entry + offsetof(PlayEntry, title), sizeof(PlayEntry::title)) ||
        !fieldEnds(bytes, entry + offsetof(PlayEntry, path), sizeof(PlayEntry::path)))
      return false;
  }
  return true;
}
}  // namespace

IncomingKind KindOfIncomingFile(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return IncomingKind::Unreadable;
  // A pack whose first bytes were damaged on the way is still a pack, and is refused as damaged.
  if (path.endsWith(QLatin1String(PackageSuffix), Qt::CaseInsensitive)) return IncomingKind::PackedLesson;
  const QByteArray bytes = file.read(HeaderSize + qint64(MaxPlayEntries) * EntrySize);
  if (startsLikeZip(bytes)) return IncomingKind::PackedLesson;
  return looksLikeLesson(bytes) ? IncomingKind::LessonFile : IncomingKind::Neither;
}
