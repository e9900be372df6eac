// The settings file beside the program: one integer, the lesson selected when Orvane was left.
#include "IniFile.h"
#include "LessonStore.h"

int32_t IniInteger(const char* section, const char* key, char mode, int32_t value) {
  const QString sectionName = QString::fromLatin1(section), keyName = QString::fromLatin1(key);
  if (mode == 'w') {
    if (!WriteIniValue(SettingsFilePath(), sectionName, keyName, QString::number(value)))
      qWarning("Orvane could not save its settings to %s", qUtf8Printable(SettingsFilePath()));
    return 0;
  }
  bool ok = false;
  const int32_t read =
      ReadIniValue(SettingsFilePath(), sectionName, keyName).value_or(QString()).toInt(&ok, 10);
  // The store takes lesson numbers as 16 bits; a value that does not fit selects nothing.
  if (!ok || read < 0 || read > 0xFFFF) return 0;
  return read;
}
