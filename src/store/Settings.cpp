// The settings file beside the program: the lesson selected when Orvane was left.
#include "IniFile.h"
#include "LessonStore.h"

namespace {
const QString Section = QStringLiteral("Lessons"), SelectedKey = QStringLiteral("Selected");
}

LessonNumber ReadSelectedLesson() {
  bool ok = false;
  const int read = ReadIniValue(SettingsFilePath(), Section, SelectedKey).value_or(QString()).toInt(&ok, 10);
  // The store takes lesson numbers as 16 bits; a value that does not fit selects nothing.
  if (!ok || read < 0 || read > 0xFFFF) return 0;
  return read;
}

void WriteSelectedLesson(LessonNumber number) {
  if (!WriteIniValue(SettingsFilePath(), Section, SelectedKey, QString::number(number)))
    qWarning("Orvane could not save its settings to %s", qUtf8Printable(SettingsFilePath()));
}
