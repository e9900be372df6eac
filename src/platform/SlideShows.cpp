#include "SlideShows.h"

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

const QList<Known>& known() {
  static const QList<Known> programs{
      {SlideKind::Presentation,
       "impress",
       "LibreOffice Impress slide show",
       {"libreoffice", "soffice"},
       {"--show"}},
      {SlideKind::Pdf, "okular", "Okular presentation", {"okular"}, {"--presentation"}},
      {SlideKind::Pdf, "evince", "Evince presentation", {"evince"}, {"--presentation"}},
      {SlideKind::Pdf, "atril", "Atril presentation", {"atril"}, {"--presentation"}},
  };
  return programs;
}
}  // namespace

std::optional<SlideKind> slideKindOf(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (QStringList{"ppt", "pptx", "pps", "ppsx", "odp", "otp"}.contains(extension))
    return SlideKind::Presentation;
  if (extension == QLatin1String("pdf")) return SlideKind::Pdf;
  return std::nullopt;
}

QList<SlideShowProgram> installedSlideShows(SlideKind kind) {
  QList<SlideShowProgram> installed;
  for (const Known& program : known()) {
    if (program.kind != kind) continue;
    for (const QString& name : program.programs) {
      const QString found = QStandardPaths::findExecutable(name);
      if (found.isEmpty()) continue;
      installed << SlideShowProgram{QLatin1String(program.id), QLatin1String(program.name), found,
                                    program.arguments};
      break;
    }
  }
  return installed;
}

}  // namespace platform
