#include "EntryRules.h"

#include "Colours.h"
#include "Globalsdef.h"
#include "LessonText.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <map>

namespace {
constexpr qsizetype TitleLength = sizeof(PlayEntry::Title) - 1;  // 60
constexpr qsizetype PathLength = sizeof(PlayEntry::Path) - 1;    // 524
// A longer "extension" is part of the name, not a type worth keeping.
constexpr qsizetype LongestExtension = 12;  // the dot and 11 characters
const QChar CutMark = QLatin1Char('~');
// A summary names this many offers for each reason, and counts the rest.
constexpr qsizetype NamesPerReason = 8;

// A dropped web link or text that is a web address (no blanks in it, as a typed address has none).
bool isLink(const QString& text) {
  return IsWebAddress(text) && !text.contains(QRegularExpression(QStringLiteral("\\s")));
}

QString items(int count) {
  return count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(count);
}

QString reasonHeading(EntryRefusal why) {
  switch (why) {
    case EntryRefusal::None: break;
    case EntryRefusal::LessonFull:
      return QStringLiteral("The lesson is full (a lesson holds at most %1 items):").arg(MaxPlayEntries);
    case EntryRefusal::Unstorable:
      return QStringLiteral(
          "Names with letters or signs that a lesson cannot store (a lesson stores Western "
          "European letters only):");
    case EntryRefusal::PathTooLong:
      return QStringLiteral(
                 "Full names, with their folders, longer than the %1 characters a lesson can store:")
          .arg(PathLength);
    case EntryRefusal::Folder:
      return QStringLiteral("Folders, not files (add the files inside them instead):");
    case EntryRefusal::Vanished:
      return QStringLiteral("Files that are no longer there (moved, renamed or deleted):");
    case EntryRefusal::NotFileOrLink:
      return QStringLiteral("Text that is neither a file nor a website address:");
  }
  return QString();
}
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

OfferedEntry OfferedEntry::OfPath(const QString& path) {
  const QFileInfo file(path);
  const Kind kind = file.isDir() ? Folder : file.isFile() ? File : Vanished;
  return {kind, QDir::toNativeSeparators(path)};
}

QString OfferedEntry::shownName() const {
  if (kind == Address || kind == Text) {
    const QString line = text.simplified();
    return line.size() <= TitleLength ? line : line.left(TitleLength - 3) + QStringLiteral("...");
  }
  const QString name = QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(text))).fileName();
  return name.isEmpty() ? text : name;
}

QList<OfferedEntry> OffersOfDrop(const QMimeData& data) {
  QList<OfferedEntry> offers;
  if (data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      if (url.isLocalFile()) {
        offers << OfferedEntry::OfPath(url.toLocalFile());
        continue;
      }
      // Encoded, a link is plain ASCII, which a lesson can always store and a browser still opens.
      const QString link = QString::fromLatin1(url.toEncoded());
      const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
      offers << OfferedEntry{web && isLink(link) ? OfferedEntry::Address : OfferedEntry::Text, link};
    }
    if (!offers.isEmpty()) return offers;
  }
  const QString text = data.text().trimmed();
  if (isLink(text)) return {{OfferedEntry::Address, text}};
  if (text.startsWith(QLatin1String("file://")) && QUrl(text).isLocalFile())
    return {OfferedEntry::OfPath(QUrl(text).toLocalFile())};
  if (!text.isEmpty() && !text.contains(QLatin1Char('\n')) && QDir::isAbsolutePath(text))
    return {OfferedEntry::OfPath(text)};
  return {{OfferedEntry::Text, text}};
}

EntryRefusal CheckOffer(const OfferedEntry& offer, uint32_t entryCount) {
  switch (offer.kind) {
    case OfferedEntry::Folder: return EntryRefusal::Folder;
    case OfferedEntry::Text: return EntryRefusal::NotFileOrLink;
    case OfferedEntry::Vanished: return EntryRefusal::Vanished;
    case OfferedEntry::File:
      // It may have gone since it was picked or dropped.
      if (!QFileInfo(offer.text).isFile()) return EntryRefusal::Vanished;
      break;
    case OfferedEntry::Address: break;
  }
  return CheckNewEntry(offer.text, entryCount);
}

AddingSummary SumUpAdding(int offered, const QList<RefusedOffer>& refused) {
  const int added = offered - int(refused.size());
  AddingSummary summary;
  summary.allAdded = refused.isEmpty();
  if (summary.allAdded) {
    summary.title = QStringLiteral("Added to the lesson");
    summary.content =
        offered == 1
            ? QStringLiteral("The item has been added to the lesson.")
            : QStringLiteral("All %1 have been added to the lesson, in the order given.").arg(items(offered));
    return summary;
  }
  if (added == 0) {
    summary.title = QStringLiteral("Nothing added");
    summary.content =
        offered == 1 ? QStringLiteral("This could not be added to the lesson:")
                     : QStringLiteral("None of the %1 could be added to the lesson:").arg(items(offered));
  } else {
    summary.title = QStringLiteral("Not everything added");
    summary.content = QStringLiteral("%1 of the %2 have been added to the lesson. These could not be:")
                          .arg(QString::number(added), items(offered));
  }
  // One paragraph for each reason, in the order the reasons first came up.
  QList<EntryRefusal> order;
  std::map<EntryRefusal, QStringList> names;
  for (const RefusedOffer& offer : refused) {
    if (!names.count(offer.why)) order << offer.why;
    names[offer.why] << QStringLiteral("'%1'").arg(offer.name);
  }
  for (EntryRefusal why : order) {
    const QStringList& all = names[why];
    QString list = all.mid(0, NamesPerReason).join(QStringLiteral(", "));
    if (all.size() > NamesPerReason) list += QStringLiteral(" and %1 more").arg(all.size() - NamesPerReason);
    summary.content += QStringLiteral("\n\n") + reasonHeading(why) + QLatin1Char('\n') + list;
  }
  return summary;
}
