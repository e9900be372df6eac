// Lesson colours and the web-address test.
#pragma once

#include <QColor>
#include <QString>

struct LessonColour {
  const char* name;
  QRgb colour;
};
constexpr int LessonColourCount = 13;
extern const LessonColour LessonColours[LessonColourCount];

// The colour of a stored index; an index outside 0..12 gives the default, maroon.
QColor LessonColourOf(int colourIndex);

// The text a FONT colour attribute takes: a standard name (clMaroon ...) or #RRGGBB.
QString ColourToHtml(QRgb colour);
// The reverse, for our HTML renderer: "clMaroon" or "#800000" to a colour.
QColor HtmlColourValue(const QString& text);

bool IsWebAddress(const QString& text);

// Whether a play-list entry is played as a web address: one that IsWebAddress knows, and also
// one that older lessons hold as it was typed ("example.org/rivers", "Www.Example.org/maps",
// "HTTPS://..."): a site's name with a dot in it first, no blanks, and nothing that makes it a path
// of this computer (a leading folder separator or drive, a backslash).
bool PlaysAsWebAddress(const QString& text);
