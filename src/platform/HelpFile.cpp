/*
 * Picks the help page for a language: the page written in that language when one exists, otherwise
 * the English page. For another language that English page is copied into a note folder with a
 * translated notice inserted right after its opening body tag, and the pictures are copied beside
 * it. When that copy cannot be written, the installed English page is used. HelpFileForTeacher
 * fills in the installed help folder, the spoken language, and a per-language folder in the cache.
 */
#include "HelpFile.h"

#include "Languages.h"
#include "Places.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
const QString English = QStringLiteral("OrvaneHelp.html");

// The English help (UTF-8) with the line in the teacher's language just inside its body.
QByteArray withNote(const QByteArray& help, const QString& language) {
  const QString note = QCoreApplication::translate(
      "HelpFile", "This help is not yet written in your language, so it is shown in English.");
  const QString line =
      QStringLiteral(
          "\n<p lang=\"%1\" dir=\"auto\" style=\"margin:0;padding:10px 24px;background:#FFF6E0;"
          "border-bottom:2px solid #F5A25D;font-size:16px;\">%2</p>\n")
          .arg(language, note.toHtmlEscaped());
  // Built once; it matches the opening body tag including any attributes, in any letter case.
  static const QRegularExpression body(QStringLiteral("<body[^>]*>"),
                                       QRegularExpression::CaseInsensitiveOption);
  QString page = QString::fromUtf8(help);
  const QRegularExpressionMatch found = body.match(page);
  // A page with no body tag gets the notice at its very start.
  page.insert(found.hasMatch() ? found.capturedEnd() : 0, line);
  return page.toUtf8();
}

bool writeNotedHelp(const QString& helpFolder, const QString& language, const QString& noteFolder) {
  QFile english(QDir(helpFolder).filePath(English));
  // Without readable English help or a note folder, the caller falls back to the installed English
  // page.
  if (!english.open(QIODevice::ReadOnly) || !QDir().mkpath(noteFolder)) return false;
  // The help's pictures go beside it, so that it shows them as it does from its own folder.
  for (const QString& name : QDir(helpFolder).entryList(QDir::Files)) {
    // The help pages themselves, English and translated, are skipped; every other file is copied.
    if (name.startsWith(QLatin1String("OrvaneHelp"))) continue;
    const QString copy = QDir(noteFolder).filePath(name);
    // The old copy is removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(copy);
    QFile::copy(QDir(helpFolder).filePath(name), copy);
  }
  // QSaveFile replaces the page only on commit, so a failed write leaves any earlier noted page
  // unchanged.
  QSaveFile noted(QDir(noteFolder).filePath(English));
  return noted.open(QIODevice::WriteOnly) && noted.write(withNote(english.readAll(), language)) >= 0 &&
         noted.commit();
}
}  // namespace

QString HelpFileIn(const QString& helpFolder, const QString& language, const QString& noteFolder) {
  const QString english = QDir(helpFolder).filePath(English);
  if (language.isEmpty() || language == QLatin1String("en")) return english;
  const QString own = QDir(helpFolder).filePath(QStringLiteral("OrvaneHelp.%1.html").arg(language));
  if (QFile::exists(own)) return own;
  // The noted copy is written again on every call, so it follows the installed help.
  if (!writeNotedHelp(helpFolder, language, noteFolder)) return english;
  return QDir(noteFolder).filePath(English);
}

QString HelpFileForTeacher() {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  const QString language = SpokenLanguage();
  return QDir::toNativeSeparators(HelpFileIn(
      DataFolder() + QStringLiteral("Help"), language,
      QDir(cache.isEmpty() ? QDir::tempPath() : cache).filePath(QStringLiteral("Help-") + language)));
}
