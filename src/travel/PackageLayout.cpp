#include "PackageLayout.h"

#include <QRegularExpression>

namespace {
// What a file name cannot hold on one computer or another.
const QRegularExpression& unsafeCharacters() {
  static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
  return unsafe;
}
}  // namespace

namespace package {
namespace {
constexpr qsizetype MaxNameBytes = 255;
}  // namespace

QString EntryFolder(int index) { return QStringLiteral("%1").arg(index + 1, 3, 10, QLatin1Char('0')); }

bool IsSafeFileName(const QString& name) {
  return !name.isEmpty() && name.size() <= 200 && name.toUtf8().size() <= MaxNameBytes &&
         name != QLatin1String(".") && name != QLatin1String("..") &&
         !unsafeCharacters().match(name).hasMatch();
}

QString PackedFileName(const QString& name) {
  QString packed = name;
  packed.replace(unsafeCharacters(), QStringLiteral("_"));
  if (packed.size() > 200) packed = packed.right(200);
  // A name in another script takes up to four bytes a letter; a file system holds 255 bytes a name.
  while (packed.toUtf8().size() > MaxNameBytes) packed.remove(0, packed.front().isHighSurrogate() ? 2 : 1);
  return packed == QLatin1String(".") || packed == QLatin1String("..") || packed.isEmpty()
             ? QStringLiteral("file")
             : packed;
}

QString SafeFolderName(const QString& lessonName) {
  QString name = lessonName;
  name.replace(unsafeCharacters(), QStringLiteral("_"));
  name = name.trimmed();
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  return name.isEmpty() ? QStringLiteral("Lesson") : name.left(80);
}

QString FileNameOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}
}  // namespace package
