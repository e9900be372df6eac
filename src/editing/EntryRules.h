// What a lesson can store of a new play-list entry, decided before anything is added. Widget-free.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class QMimeData;

// The shown name of a chosen file: its file-name part. A name longer than an entry's Title holds
// is cut in front of its extension, marked with "~", so that its type still shows.
QString TitleForFile(const QString& path);

// The shown name of a website address: its first characters, as many as Title holds.
QString TitleForAddress(const QString& address);

enum class EntryRefusal {
  None,
  LessonFull,     // the lesson already holds MaxPlayEntries entries
  PathTooLong,    // more than an entry's Path holds (LessonFields.h)
  Folder,         // a folder offered in place of a file
  Vanished,       // a file that is no longer there
  NotFileOrLink,  // a text that names neither a file nor a web address
};

// Why a text typed for the website command cannot be a web address at all.
enum class AddressProblem {
  None,
  Blanks,       // blanks inside it
  NoSiteName,   // it does not start with a site's name that has a dot in it ("hello", "localhost")
  OtherScheme,  // the address of something else than a web page ("ftp://...", "mailto:...")
  FilePath,     // a path of this computer
};
struct TypedAddress {
  QString address;  // as the lesson keeps it; empty when there is a problem
  AddressProblem problem;
};
// What the website command keeps of a typed address: without blanks at either end, with "https://"
// in front when it has no scheme, its scheme and site name in small letters, and the rest as typed.
TypedAddress ReadTypedAddress(const QString& typed);
// The message that tells the teacher why a typed text is not a web address.
struct AddressProblemMessage {
  QString title, content;
};
AddressProblemMessage ExplainAddressProblem(AddressProblem problem, const QString& typed);

// Whether an entry with this path (or address) can be appended to a lesson of `entryCount` entries.
EntryRefusal CheckNewEntry(const QString& path, uint32_t entryCount);

// Something offered to a lesson among several at once: by a pick of several files, or a drop.
struct OfferedEntry {
  enum Kind { File, Address, Folder, Vanished, Text };
  Kind kind;
  QString text;  // the full path, the web address, or the text as dropped

  // The file, folder or vanished file at `path`, as it is now.
  static OfferedEntry ofPath(const QString& path);
  // The name the teacher knows it by: a file's or folder's own name, or the text.
  QString shownName() const;
};

// What a drop holds: each file, folder and web link, in order; else its text, as one offer.
QList<OfferedEntry> OffersOfDrop(const QMimeData& data);

// Whether an offer can become an entry of a lesson of `entryCount` entries.
EntryRefusal CheckOffer(const OfferedEntry& offer, uint32_t entryCount);

// The one message that sums up several offers: how many were added, and which were not and why.
struct AddingSummary {
  QString title, content;
  bool allAdded;
};
struct RefusedOffer {
  QString name;
  EntryRefusal why;
};
AddingSummary SumUpAdding(int offered, const QList<RefusedOffer>& refused);
