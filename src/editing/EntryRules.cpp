#include "EntryRules.h"

#include "Globalsdef.h"
#include "LessonText.h"

#include <QFileInfo>

namespace {
constexpr qsizetype TitleLength = sizeof(PlayEntry::Title) - 1;  // 60
constexpr qsizetype PathLength = sizeof(PlayEntry::Path) - 1;    // 524
// A longer "extension" is part of the name, not a type worth keeping.
constexpr qsizetype LongestExtension = 12;  // the dot and 11 characters
const QChar CutMark = QLatin1Char('~');
}  // namespace

QString TitleForFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  if (name.size() <= TitleLength) return name;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const qsizetype extensionLength = dot > 0 ? name.size() - dot : 0;
  if (extensionLength < 2 || extensionLength > LongestExtension) return name.left(TitleLength - 1) + CutMark;
  return name.left(TitleLength - 1 - extensionLength) + CutMark + name.mid(dot);
}

QString TitleForAddress(const QString& address) { return address.left(TitleLength); }

EntryRefusal CheckNewEntry(const QString& path, uint32_t entryCount) {
  if (entryCount >= uint32_t(MaxPlayEntries)) return EntryRefusal::LessonFull;
  if (!FitsAnsi(path)) return EntryRefusal::Unstorable;
  if (path.size() > PathLength) return EntryRefusal::PathTooLong;
  return EntryRefusal::None;
}
