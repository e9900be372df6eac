/*
 * Decides what a lesson may take as a new play-list entry, and words the messages about it,
 * without any widget. TitleForFile and TitleForAddress fit shown names into the Title field
 * through FitWithEnding. ReadTypedAddress normalises a typed website address, and
 * ExplainAddressProblem words whatever it rejects. A drop becomes OfferedEntry values through
 * OffersOfDrop. CheckOffer checks each of them and ends in CheckNewEntry's count and length
 * checks, and SumUpAdding turns the refusals the caller collects into one message.
 */
#include "EntryRules.h"

#include "Colours.h"
#include "LessonFields.h"
#include "SharedState.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <map>

namespace {
constexpr qsizetype TitleLength = sizeof(PlayEntry::title) - 1;  // 60
// A longer "extension" is part of the name, not a type worth keeping.
constexpr qsizetype LongestExtension = 12;  // the dot and 11 characters
// Placed where a file name that is too long was cut, so that the cut can be seen.
const QChar CutMark = QLatin1Char('~');
// A summary names this many offers for each reason, and counts the rest.
constexpr qsizetype NamesPerReason = 8;

// A dropped web link or text that is a web address (no blanks in it, as a typed address has none).
bool isLink(const QString& text) {
  // Any whitespace, a line break included, makes the text plain text, whatever IsWebAddress says
  // of it.
  return IsWebAddress(text) && !text.contains(QRegularExpression(QStringLiteral("\\s")));
}

// Singular and plural are separate translated strings, so that each language can word both.
QString items(int count) {
  return count == 1 ? QCoreApplication::translate("EntryRules", "1 item")
                    : QCoreApplication::translate("EntryRules", "%1 items").arg(count);
}

// The heading of one reason's paragraph in a summary; None has no heading and gives an empty
// string.
QString reasonHeading(EntryRefusal why) {
  switch (why) {
    case EntryRefusal::None: break;
    case EntryRefusal::LessonFull:
      return QCoreApplication::translate("EntryRules",
                                         "The lesson is full (a lesson holds at most %1 items):")
          .arg(MaxPlayEntries);
    case EntryRefusal::PathTooLong:
      return QCoreApplication::translate(
                 "EntryRules",
                 "Full names, with their folders, longer than the %1 characters a lesson can store:")
          .arg(FieldRoom(LessonField::Path));
    case EntryRefusal::Folder:
      return QCoreApplication::translate("EntryRules",
                                         "Folders, not files (add the files inside them instead):");
    case EntryRefusal::Vanished:
      return QCoreApplication::translate("EntryRules",
                                         "Files that are no longer there (moved, renamed or deleted):");
    case EntryRefusal::NotFileOrLink:
      return QCoreApplication::translate("EntryRules", "Text that is neither a file nor a website address:");
  }
  return QString();
}
}  // namespace

QString TitleForFile(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  // A name that already fits is kept as it is, without any "~".
  if (FitsField(LessonField::Title, name)) return name;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // A dot at position 0 (".profile") starts no extension. The length counts the dot, so ".mp4"
  // gives 4, and a lone trailing dot gives 1 and is cut like a name with no extension.
  const qsizetype extensionLength = dot > 0 ? name.size() - dot : 0;
  if (extensionLength < 2 || extensionLength > LongestExtension)
    return FitWithEnding(LessonField::Title, name, CutMark);
  // The stem before the dot is what gets shortened; the ending kept whole is "~" plus the
  // extension, such as "~.mp4".
  return FitWithEnding(LessonField::Title, name.left(dot), CutMark + name.mid(dot));
}

QString TitleForAddress(const QString& address) {
  // An empty ending: an address is cut with no mark.
  return FitWithEnding(LessonField::Title, address, QString());
}

TypedAddress ReadTypedAddress(const QString& typed) {
  const QString text = typed.trimmed();
  // Checked after trimming, so only blanks inside the text count.
  if (text.contains(QRegularExpression(QStringLiteral("\\s")))) return {QString(), AddressProblem::Blanks};
  // This comes before the scheme check, so that "C:\x" or "c:foo" is refused as a path rather than
  // read as the scheme "c".
  if (text.contains(QLatin1Char('\\')) || QDir::isAbsolutePath(text) ||
      text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) ||
      text.contains(QRegularExpression(QStringLiteral("^[A-Za-z]:"))))
    return {QString(), AddressProblem::FilePath};
  // A scheme is letters before a colon; "example.org:8080" has a port there, not a scheme.
  static const QRegularExpression schemeAhead(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*):(?![0-9])/*"));
  // Without a scheme, https is assumed and the whole text is the rest.
  QString scheme = QStringLiteral("https"), rest = text;
  if (const auto found = schemeAhead.match(text); found.hasMatch()) {
    scheme = found.captured(1).toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
      return {QString(), AddressProblem::OtherScheme};
    rest = text.mid(found.capturedLength());
  }
  // The site's name lies between any "name@" and any ":port", before the path.
  const qsizetype pathStart = rest.indexOf(QRegularExpression(QStringLiteral("[/?#]")));
  const QString authority = pathStart < 0 ? rest : rest.left(pathStart);
  const QString path = pathStart < 0 ? QString() : rest.mid(pathStart);
  const qsizetype at = authority.lastIndexOf(QLatin1Char('@'));
  // Without a scheme, a name before "@" is an e-mail address's.
  if (at >= 0 && rest == text) return {QString(), AddressProblem::OtherScheme};
  // With no "@", at is -1, so user is empty and site is the whole authority.
  const QString user = authority.left(at + 1);
  QString site = authority.mid(at + 1), port;
  if (!site.startsWith(QLatin1Char('['))) {  // an IPv6 address in brackets has colons of its own
    if (const qsizetype colon = site.indexOf(QLatin1Char(':')); colon >= 0) {
      port = site.mid(colon);
      site.truncate(colon);
    }
    // "localhost" and "hello" fail this test, while "example.org." with a trailing dot passes. A
    // bracketed IPv6 site skips both the port split and this test, and is left to QUrl.
    if (!site.contains(QRegularExpression(QStringLiteral("^[^.]+(\\.[^.]+)+\\.?$"))))
      return {QString(), AddressProblem::NoSiteName};
  }
  // Only the site is lowered here, and the scheme was lowered above; the user, port and path keep
  // their case.
  const QString address = scheme + QStringLiteral("://") + user + site.toLower() + port + path;
  const QUrl url(address);
  // QUrl gives the last word: an address it finds invalid or without a host is reported as having
  // no site name.
  if (!url.isValid() || url.host().isEmpty()) return {QString(), AddressProblem::NoSiteName};
  return {address, AddressProblem::None};
}

AddressProblemMessage ExplainAddressProblem(AddressProblem problem, const QString& typed) {
  // The text is quoted trimmed, as ReadTypedAddress saw it.
  const QString shown = typed.trimmed();
  // The closing advice for the three address problems; FilePath points to the Browse command
  // instead.
  const QString again = QCoreApplication::translate(
      "EntryRules",
      "Please check the address, or copy it again from your web browser's address bar, which gives it "
      "whole.");
  switch (problem) {
    // None gives an empty title and content.
    case AddressProblem::None: break;
    case AddressProblem::Blanks:
      return {QCoreApplication::translate("EntryRules", "Not a website address"),
              QCoreApplication::translate(
                  "EntryRules",
                  "Sorry, but this cannot be added as a website: a website address has no blanks "
                  "in it.\n\n'%1'\n\n%2")
                  .arg(shown, again)};
    case AddressProblem::NoSiteName:
      return {QCoreApplication::translate("EntryRules", "Not a website address"),
              QCoreApplication::translate(
                  "EntryRules",
                  "Sorry, but '%1' cannot be added as a website: a website address starts with "
                  "the website's name, which has a dot in it, as in www.example.org.\n\n%2")
                  .arg(shown, again)};
    case AddressProblem::OtherScheme:
      return {QCoreApplication::translate("EntryRules", "Not a website address"),
              QCoreApplication::translate(
                  "EntryRules",
                  "Sorry, but '%1' is not the address of a web page, so it cannot be added as a "
                  "website. A web page's address starts with http:// or https://, or with the "
                  "website's name.\n\n%2")
                  .arg(shown, again)};
    case AddressProblem::FilePath:
      return {QCoreApplication::translate("EntryRules", "A file, not a website"),
              QCoreApplication::translate(
                  "EntryRules",
                  "'%1' is a file on this computer, not a website.\n\nTo add a file, click "
                  "'Browse' (Step 2), choose the file, then click 'Add'.")
                  .arg(shown)};
  }
  return {};
}

EntryRefusal CheckNewEntry(const QString& path, uint32_t entryCount) {
  // The count is checked first, so a full lesson reports LessonFull even when the path is also too
  // long. Counts 0 to MaxPlayEntries − 1 pass.
  if (entryCount >= uint32_t(MaxPlayEntries)) return EntryRefusal::LessonFull;
  // A web address is measured against the Path field as well.
  if (!FitsField(LessonField::Path, path)) return EntryRefusal::PathTooLong;
  return EntryRefusal::None;
}

OfferedEntry OfferedEntry::ofPath(const QString& path) {
  const QFileInfo file(path);
  // The kind is read from the disk now: a directory is a Folder, a file is a File, and anything
  // else, a missing path included, is Vanished.
  const Kind kind = file.isDir() ? Folder : file.isFile() ? File : Vanished;
  // The path is kept with native separators, so the text shown and later checked is in the
  // platform's form.
  return {kind, QDir::toNativeSeparators(path)};
}

QString OfferedEntry::shownName() const {
  if (kind == Address || kind == Text) {
    const QString line = text.simplified();
    // With a Title of 60, a text of 61 characters or more keeps 57 of them and gains "...", so it
    // ends at 60.
    return line.size() <= TitleLength ? line : line.left(TitleLength - 3) + QStringLiteral("...");
  }
  // cleanPath drops a trailing separator, so a folder still shows its last name; a path with no
  // name part, such as a root, shows whole.
  const QString name = QFileInfo(QDir::cleanPath(QDir::fromNativeSeparators(text))).fileName();
  return name.isEmpty() ? text : name;
}

QList<OfferedEntry> OffersOfDrop(const QMimeData& data) {
  QList<OfferedEntry> offers;
  // URLs win over text. A drop whose URLs give no offer at all goes on to its text.
  if (data.hasUrls()) {
    for (const QUrl& url : data.urls()) {
      if (url.isLocalFile()) {
        offers << OfferedEntry::ofPath(url.toLocalFile());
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
    return {OfferedEntry::ofPath(QUrl(text).toLocalFile())};
  // Only a single-line absolute path is taken as a path; a list of several paths stays Text.
  if (!text.isEmpty() && !text.contains(QLatin1Char('\n')) && QDir::isAbsolutePath(text))
    return {OfferedEntry::ofPath(text)};
  // Empty or multi-line text is still one Text offer, which CheckOffer refuses as NotFileOrLink.
  return {{OfferedEntry::Text, text}};
}

EntryRefusal CheckOffer(const OfferedEntry& offer, uint32_t entryCount) {
  // Folder, Text and Vanished are refused outright; only File and Address go on to the count and
  // length checks.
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
  // offered counts every offer, and refused holds those not added. With 5 offered and 2 refused,
  // the content reads "3 of the 5 items have been added".
  const int added = offered - int(refused.size());
  AddingSummary summary;
  // Depends only on refused being empty, not on offered.
  summary.allAdded = refused.isEmpty();
  if (summary.allAdded) {
    summary.title = QCoreApplication::translate("EntryRules", "Added to the lesson");
    summary.content =
        offered == 1 ? QCoreApplication::translate("EntryRules", "The item has been added to the lesson.")
                     : QCoreApplication::translate(
                           "EntryRules", "All %1 have been added to the lesson, in the order given.")
                           .arg(items(offered));
    return summary;
  }
  // Every offer was refused.
  if (added == 0) {
    summary.title = QCoreApplication::translate("EntryRules", "Nothing added");
    summary.content =
        offered == 1
            ? QCoreApplication::translate("EntryRules", "This could not be added to the lesson:")
            : QCoreApplication::translate("EntryRules", "None of the %1 could be added to the lesson:")
                  .arg(items(offered));
  } else {
    summary.title = QCoreApplication::translate("EntryRules", "Not everything added");
    summary.content = QCoreApplication::translate(
                          "EntryRules", "%1 of the %2 have been added to the lesson. These could not be:")
                          .arg(QString::number(added), items(offered));
  }
  // One paragraph for each reason, in the order the reasons first came up.
  QList<EntryRefusal> order;
  // The map groups names by reason, and order keeps the reasons in the order they first came up,
  // since the map itself sorts them by enum value.
  std::map<EntryRefusal, QStringList> names;
  for (const RefusedOffer& offer : refused) {
    // count comes before operator[], because the lookup on the next line creates the key.
    if (!names.count(offer.why)) order << offer.why;
    names[offer.why] << QStringLiteral("'%1'").arg(offer.name);
  }
  for (EntryRefusal why : order) {
    const QStringList& all = names[why];
    // With 11 names for one reason, the first 8 are listed and " and 3 more" is added.
    QString list = all.mid(0, NamesPerReason).join(QStringLiteral(", "));
    if (all.size() > NamesPerReason)
      list += QCoreApplication::translate("EntryRules", " and %1 more").arg(all.size() - NamesPerReason);
    // Each reason becomes a paragraph: a blank line, its heading, then the quoted names.
    summary.content += QStringLiteral("\n\n") + reasonHeading(why) + QLatin1Char('\n') + list;
  }
  return summary;
}
