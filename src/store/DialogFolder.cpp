/*
 * Picks the open-file dialog's start folder and remembers it in the settings file's [Browse]
 * Folder value, which is read and written through ReadIniValue and WriteIniValue.
 */
#include "DialogFolder.h"

#include "IniFile.h"
#include "LessonStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString Section = QStringLiteral("Browse"), Key = QStringLiteral("Folder");
}

QString OpenDialogFolder() {
  const QString remembered = ReadIniValue(SettingsFilePath(), Section, Key).value_or(QString());
  // A remembered folder that has since been removed or renamed falls through to the documents
  // folder.
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return QDir::toNativeSeparators(documents);
  return QDir::toNativeSeparators(QDir::homePath());
}

void RememberOpenDialogFolder(const QString& folder) {
  const QString native = QDir::toNativeSeparators(QDir::cleanPath(folder));
  // An unchanged value is not written, so choosing from the same folder again leaves the settings
  // file untouched.
  if (native == ReadIniValue(SettingsFilePath(), Section, Key)) return;
  if (!WriteIniValue(SettingsFilePath(), Section, Key, native))
    qWarning("Orvane could not save its settings to %s", qUtf8Printable(SettingsFilePath()));
}
