/*
 * Works out, from a file's name alone, its upper-cased extension, kind icon, picture test and
 * play-list type text, plus the size and date texts of the file details. ExtensionOf comes first,
 * and the other functions test its result against fixed upper-case lists, so an extension must be
 * compared in upper case.
 */
#include "FileClassification.h"

#include "Colours.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The pictures whose type text is "Image"; the newer ones show their extension as their type.
const QStringList ImageExtensions = {"JPG", "JPEG", "GIF", "BMP", "ICO", "EMF", "WMF", "PNG"};
const QStringList NewerPictureExtensions = {"WEBP", "SVG", "TIF", "TIFF"};

// A time format without its time zone ("t" outside quoted text) and the blanks left around it.
QString withoutTimeZone(const QString& format) {
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
    // A quote flips quoting and is kept, so "h:mm 't'" keeps its quoted t, while "h:mm:ss t"
    // becomes "h:mm:ss" once simplified drops the trailing blank.
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (quoted || c != QLatin1Char('t')) kept += c;
  }
  return kept.simplified();
}

bool isOneOf(const QString& extension, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (extension == QLatin1String(name)) return true;
  return false;
}
}  // namespace

QString ExtensionOf(const QString& path) {
  // Lessons made on Windows carry backslashes, so both separators end a folder name here.
  const qsizetype nameStart =
      std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  // "C:\a.b\notes" has its only dot before the name starts and "file." ends in its dot, so both
  // give " "; "slide.pptx" gives "PPTX".
  if (dot < nameStart || dot == path.size() - 1) return QStringLiteral(" ");
  return path.mid(dot + 1).toUpper();
}

bool IsPictureExtension(const QString& extension) {
  return ImageExtensions.contains(extension) || NewerPictureExtensions.contains(extension);
}

// AVI, MOV, MPG, MPEG and RTF keep the General icon they have always had.
FileKind DocumentKindOf(const QString& extension) {
  if (extension == QLatin1String("PDF")) return Acrobat;
  if (isOneOf(extension, {"XLS", "XLSX", "CSV", "ODS"})) return Excel;
  if (isOneOf(extension, {"DOC", "DOCX", "ODT"})) return Word;
  if (isOneOf(extension, {"PPT", "PPTX", "PPSX", "PPS", "ODP", "KEY"})) return Power;
  if (isOneOf(extension, {"HTM", "HTML"})) return HTML;
  if (isOneOf(extension, {"MP4", "M4V", "MKV", "WEBM", "WMV"})) return Video;
  if (isOneOf(extension, {"MP3", "WAV", "OGG", "OGA", "M4A", "FLAC"})) return Audio;
  return General;
}

QString PlayEntryTypeName(const QString& title) {
  // An entry taken as a web address types as Web whatever its name ends with.
  if (IsWebAddress(title)) return QCoreApplication::translate("FileClassification", "Web");
  const QString extension = ExtensionOf(title);
  if (ImageExtensions.contains(extension)) return QCoreApplication::translate("FileClassification", "Image");
  if (isOneOf(extension, {"PPT", "PPTX"}))
    return QCoreApplication::translate("FileClassification", "PowerPoint");
  if (isOneOf(extension, {"DOC", "DOCX"})) return QCoreApplication::translate("FileClassification", "Word");
  if (isOneOf(extension, {"XLS", "XLSX", "CSV"}))
    return QCoreApplication::translate("FileClassification", "Excel");
  if (isOneOf(extension, {"TXT", "RTF"})) return QCoreApplication::translate("FileClassification", "Text");
  // WEBP, SVG, TIF and TIFF fall through to here, so their type text is the extension itself, as
  // is " " for a name without one.
  return extension;
}

QString FileSizeText(qint64 size) {
  if (size < 1000) return QCoreApplication::translate("FileClassification", "%1 bytes").arg(size);
  // Adding 500 rounds a half up: 1499 bytes gives 1 KB, 1500 gives 2 KB.
  return QCoreApplication::translate("FileClassification", "%1 KB").arg((size + 500) / 1000);
}

QString DateTimeText(const QDateTime& when, const QLocale& locale) {
  const QDateTime local = when.toLocalTime();
  const QString date = locale.toString(local.date(), QLocale::ShortFormat);
  // Only a local time of exactly 00:00:00.000 drops the time.
  if (local.time().msecsSinceStartOfDay() == 0) return date;
  return date + QStringLiteral("   ") +
         locale.toString(local.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}

QString KindArtName(FileKind kind) {
  static constexpr const char* Art[KindIconCount] = {"general", "acrobat", "excel", "word",
                                                     "power",   "html",    "video", "audio"};
  // NoKind (255), or any value past Audio, gets the general artwork instead of reading past the
  // table.
  return QStringLiteral("kind-") + QLatin1String(kind < KindIconCount ? Art[kind] : Art[General]);
}

FileKind EntryKindOf(const QString& path) {
  // A path played as a web address takes the HTML icon before its extension is looked at.
  return PlaysAsWebAddress(path) ? HTML : DocumentKindOf(ExtensionOf(path));
}
