// Which slide show a kind of file starts as, kept in the settings file ([SlideShow] Presentation=
// and Pdf=: a program's id, or "desktop" for the desktop's own program). Unless the teacher chose,
// a presentation starts as a slide show where an installed program offers one, and a PDF opens as
// the desktop opens it (a PDF is as often a worksheet as slides).
#pragma once

#include "SlideShows.h"

#include <optional>

inline constexpr const char* DesktopsOwn = "desktop";

// The program chosen for `kind` and installed here; none: the desktop's own.
std::optional<platform::SlideShowProgram> ChosenSlideShow(platform::SlideKind kind);
// The id chosen for `kind`: a program's, or DesktopsOwn.
QString ChosenSlideShowId(platform::SlideKind kind);
void ChooseSlideShow(platform::SlideKind kind, const QString& id);
