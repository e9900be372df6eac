/*
 * Stores the slide-show choice for each kind of file in the settings file and reads it back;
 * ChosenSlideShow matches the id against the programs installed now, so an id with no installed
 * program gives none, the desktop's own.
 */
#include "SlideShowChoice.h"

#include "IniFile.h"
#include "LessonStore.h"

namespace {
constexpr const char* Section = "SlideShow";

QString settingName(platform::SlideKind kind) {
  return kind == platform::SlideKind::Presentation ? QStringLiteral("Presentation") : QStringLiteral("Pdf");
}
}  // namespace

QString ChosenSlideShowId(platform::SlideKind kind) {
  const auto stored = ReadIniValue(SettingsFilePath(), QLatin1String(Section), settingName(kind));
  // An empty stored value counts as no choice.
  if (stored && !stored->isEmpty()) return *stored;
  if (kind == platform::SlideKind::Pdf) return QLatin1String(DesktopsOwn);
  const QList<platform::SlideShowProgram> installed = platform::InstalledSlideShows(kind);
  // With no stored choice, a presentation takes the first installed program's id.
  return installed.isEmpty() ? QLatin1String(DesktopsOwn) : installed.first().id;
}

std::optional<platform::SlideShowProgram> ChosenSlideShow(platform::SlideKind kind) {
  const QString id = ChosenSlideShowId(kind);
  for (const platform::SlideShowProgram& program : platform::InstalledSlideShows(kind))
    if (program.id == id) return program;
  return std::nullopt;
}

void ChooseSlideShow(platform::SlideKind kind, const QString& id) {
  WriteIniValue(SettingsFilePath(), QLatin1String(Section), settingName(kind), id);
}
