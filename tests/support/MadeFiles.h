// Sample documents made by the tests themselves: PDF documents and SVG drawings.
#pragma once

#include <QColor>
#include <QString>

// A PDF document of `pages` A4 pages at `path`; the first page is filled with `firstPage`, the
// others carry their number. Returns the path, or "" when it could not be written.
QString MakePdf(const QString& path, int pages, QColor firstPage);
// An SVG drawing of 300 by 200 filled with `colour`.
QString MakeSvg(const QString& path, QColor colour);
