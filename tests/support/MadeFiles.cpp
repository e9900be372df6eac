/*
 * Writes small sample files for tests, creating the parent folder first: a PDF of several pages
 * through QPainter on QPdfWriter, and an SVG written as plain text.
 */
#include "MadeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

QString MakePdf(const QString& path, int pages, QColor firstPage) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF());
  // At 72 dpi with no margins the viewport is the whole A4 page in points, so the fill on page 1
  // covers all of it.
  writer.setResolution(72);
  QPainter painter(&writer);
  if (!painter.isActive()) return QString();
  const QRect page = painter.viewport();
  painter.fillRect(page, firstPage);
  for (int n = 2; n <= pages; ++n) {
    writer.newPage();
    painter.drawText(page, Qt::AlignCenter, QStringLiteral("Page %1").arg(n));
  }
  // end() finishes the PDF, and the path is returned only when that succeeds.
  return painter.end() ? path : QString();
}

QString MakeSvg(const QString& path, QColor colour) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\">"
                            "<rect width=\"300\" height=\"200\" fill=\"%1\"/></svg>")
                 .arg(colour.name())
                 .toUtf8());
  return path;
}
