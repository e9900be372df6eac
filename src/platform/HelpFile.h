// The help file in the language Orvane speaks: Help/OrvaneHelp.<code>.html where it is written in
// that language; otherwise the English help with a line at its top, in the teacher's language,
// saying that the help is not yet written in it. Paths are full text all the way to the desktop.
#pragma once

#include <QString>

// The help to open for `language` (a two-letter code) from the help folder `helpFolder`. The
// English help with its line is written to `noteFolder` (with the help's pictures beside it); where
// that cannot be written, the English help itself.
QString HelpFileIn(const QString& helpFolder, const QString& language, const QString& noteFolder);

// The same for the language spoken now, from the installed help, noted in the user's cache folder.
QString HelpFileForTeacher();
