// What Orvane works out from a file's name alone: its extension, kind icon, picture test and the
// type text of the play-list. A play-list entry stores no kind, so this is asked every time.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <cstdint>

enum FileKind : uint8_t { General = 0, Acrobat, Excel, Word, Power, HTML, Video, Audio, NoKind = 255 };
constexpr int KindIconCount = 8;  // General .. Audio

// The upper-cased extension without its dot; " " for a name without one (or ending in a dot).
QString ExtensionOf(const QString& path);

// JPG, JPEG, GIF, BMP, ICO, EMF, WMF and PNG, and the newer WEBP, SVG, TIF and TIFF, are tried
// as pictures.
bool IsPictureExtension(const QString& extension);

// The kind icon of a document's extension; General for anything not listed.
FileKind DocumentKindOf(const QString& extension);

// The artwork of a kind icon: "kind-general", "kind-acrobat" and so on.
QString KindArtName(FileKind kind);

// The kind icon of a play-list entry: a web address's is HTML, a document's that of its extension.
FileKind EntryKindOf(const QString& path);

// The " Type" column's text for an entry's shown name: Web, Image (the first eight picture
// extensions only), PowerPoint, Word, Excel, Text, or the extension itself.
QString PlayEntryTypeName(const QString& title);

// "%d bytes" under 1000 bytes, else kilobytes of 1000 bytes, a half rounded up.
QString FileSizeText(qint64 size);

// The local short date and long time (no time at exactly midnight), with three blanks between them.
QString DateTimeText(const QDateTime& when, const QLocale& locale = QLocale());
