// Where unpacked lessons' files go: asked by the packing module and by the check of every lesson,
// which looks there for moved files. Built into both.
#include "LessonPackage.h"

#include <QDir>

QString LessonFilesFolder() { return QDir(LessonFolder()).filePath(QStringLiteral("Lesson files")); }
