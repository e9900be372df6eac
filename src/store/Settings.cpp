// The settings file beside the program: one integer, the lesson selected when Orvane was left.
#include "Rwfilesdef.h"

#include <QSettings>

int32_t IniInteger(const char* section, const char* key, char mode, int32_t value) {
  QSettings settings(SettingsFilePath(), QSettings::IniFormat);
  const QString name = QString::fromLatin1(section) + QLatin1Char('/') + QString::fromLatin1(key);
  if (mode == 'w') {
    settings.setValue(name, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
      qWarning("Orvane could not save its settings to %s", qUtf8Printable(settings.fileName()));
    return 0;
  }
  bool ok = false;
  const int32_t read = settings.value(name).toString().trimmed().toInt(&ok, 10);
  // The store takes lesson numbers as 16 bits; a value that does not fit selects nothing.
  if (!ok || read < 0 || read > 0xFFFF) return 0;
  return read;
}
