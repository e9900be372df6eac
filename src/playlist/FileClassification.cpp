#include "FileClassification.h"

#include "Colours.h"

#include <QStringList>

namespace {
const QStringList PictureExtensions = {"JPG", "JPEG", "GIF", "BMP", "ICO", "EMF", "WMF", "PNG"};

// A time format without its time zone ("t" outside quoted text) and the blanks left around it.
QString withoutTimeZone(const QString& format) {
  QString kept;
  bool quoted = false;
  for (const QChar c : format) {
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
  const qsizetype nameStart = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  if (dot < nameStart || dot == path.size() - 1) return QStringLiteral(" ");
  return path.mid(dot + 1).toUpper();
}

bool IsPictureExtension(const QString& extension) { return PictureExtensions.contains(extension); }

FileKind DocumentKindOf(const QString& extension) {
  if (extension == QLatin1String("PDF")) return Acrobat;
  if (isOneOf(extension, {"XLS", "XLSX", "CSV"})) return Excel;
  if (isOneOf(extension, {"DOC", "DOCX"})) return Word;
  if (isOneOf(extension, {"PPT", "PPTX"})) return Power;
  if (isOneOf(extension, {"HTM", "HTML"})) return HTML;
  return General;
}

QString PlayEntryTypeName(const QString& title) {
  if (IsWebAddress(title)) return QStringLiteral("Web");
  const QString extension = ExtensionOf(title);
  if (IsPictureExtension(extension)) return QStringLiteral("Image");
  if (isOneOf(extension, {"PPT", "PPTX"})) return QStringLiteral("PowerPoint");
  if (isOneOf(extension, {"DOC", "DOCX"})) return QStringLiteral("Word");
  if (isOneOf(extension, {"XLS", "XLSX", "CSV"})) return QStringLiteral("Excel");
  if (isOneOf(extension, {"TXT", "RTF"})) return QStringLiteral("Text");
  return extension;
}

QString FileSizeText(qint64 size) {
  if (size < 1000) return QStringLiteral("%1 bytes").arg(size);
  return QStringLiteral("%1 KB").arg((size + 500) / 1000);
}

QString DateTimeText(const QDateTime& when, const QLocale& locale) {
  const QDateTime local = when.toLocalTime();
  const QString date = locale.toString(local.date(), QLocale::ShortFormat);
  if (local.time().msecsSinceStartOfDay() == 0) return date;
  return date + QStringLiteral("   ") +
         locale.toString(local.time(), withoutTimeZone(locale.timeFormat(QLocale::LongFormat)));
}
