// What a lesson can store of a new play-list entry, decided before anything is added. Widget-free.
#pragma once

#include <QString>
#include <cstdint>

// The shown name of a chosen file: its file-name part. A name longer than an entry's Title holds
// is cut in front of its extension, marked with "~", so that its type still shows.
QString TitleForFile(const QString& path);

// The shown name of a website address: its first characters, as many as Title holds.
QString TitleForAddress(const QString& address);

enum class EntryRefusal {
  None,
  LessonFull,    // the lesson already holds MaxPlayEntries entries
  Unstorable,    // a character above U+00FF, which 8-bit text cannot hold
  PathTooLong,   // more characters than an entry's Path holds
};

// Whether an entry with this path (or address) can be appended to a lesson of `entryCount` entries.
EntryRefusal CheckNewEntry(const QString& path, uint32_t entryCount);
