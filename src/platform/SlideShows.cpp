/*
 * Matches a file to slide-show programs: the extension gives the kind, and a fixed table lists,
 * for each kind, the programs known to show it and the argument that starts their presentation
 * mode. Only entries whose executable is found on the PATH are returned, in table order.
 */
#include "SlideShows.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {
struct Known {
  SlideKind kind;
  const char *id, *name;
  QStringList programs;  // the names it is installed under, the usual first
  QStringList arguments;
};

// Built once, on the first call; the names are only marked for translation here and are translated
// when listed.
const QList<Known>& known() {
  static const QList<Known> programs{
      {SlideKind::Presentation,
       "impress",
       QT_TRANSLATE_NOOP("SlideShows", "LibreOffice Impress slide show"),
       {"libreoffice", "soffice"},
       {"--show"}},
      {SlideKind::Pdf,
       "okular",
       QT_TRANSLATE_NOOP("SlideShows", "Okular presentation"),
       {"okular"},
       {"--presentation"}},
      {SlideKind::Pdf,
       "evince",
       QT_TRANSLATE_NOOP("SlideShows", "Evince presentation"),
       {"evince"},
       {"--presentation"}},
      {SlideKind::Pdf,
       "atril",
       QT_TRANSLATE_NOOP("SlideShows", "Atril presentation"),
       {"atril"},
       {"--presentation"}},
  };
  return programs;
}
}  // namespace

std::optional<SlideKind> SlideKindOf(const QString& path) {
  // Only the last extension counts, in any case: "Talk.PPTX" is a presentation, and a file without
  // an extension has no kind.
  const QString extension = QFileInfo(path).suffix().toLower();
  if (QStringList{"ppt", "pptx", "pps", "ppsx", "odp", "otp"}.contains(extension))
    return SlideKind::Presentation;
  if (extension == QLatin1String("pdf")) return SlideKind::Pdf;
  return std::nullopt;
}

QList<SlideShowProgram> InstalledSlideShows(SlideKind kind) {
  QList<SlideShowProgram> installed;
  for (const Known& program : known()) {
    if (program.kind != kind) continue;
    for (const QString& name : program.programs) {
      const QString found = QStandardPaths::findExecutable(name);
      if (found.isEmpty()) continue;
      installed << SlideShowProgram{QLatin1String(program.id),
                                    QCoreApplication::translate("SlideShows", program.name), found,
                                    program.arguments};
      // The first executable found wins, so each entry appears at most once, with the full path
      // findExecutable gave.
      break;
    }
  }
  return installed;
}

}  // namespace platform
