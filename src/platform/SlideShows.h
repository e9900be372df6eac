// Programs that start a file as a slide show: a presentation with LibreOffice Impress's --show, a
// PDF in a viewer's presentation mode. Only those installed here (found on the PATH) are offered;
// without one a file opens as the desktop opens it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class SlideKind { Presentation, Pdf };

struct SlideShowProgram {
  QString id;             // as the settings file keeps the choice
  QString name;           // as the teacher knows it
  QString program;        // the executable, found on the PATH
  QStringList arguments;  // given before the file
};

// The kind of slide show a file can be shown as, by its extension; none for other files.
std::optional<SlideKind> SlideKindOf(const QString& path);

// The programs installed here that show a kind of file as a slide show, the usual one first.
QList<SlideShowProgram> InstalledSlideShows(SlideKind kind);

}  // namespace platform
