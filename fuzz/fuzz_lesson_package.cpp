// Any bytes as a packed lesson: unpacking either refuses and leaves the installation exactly as it
// was, or writes one lesson whose files all lie inside its own new folder, and whose entries name
// nothing outside it but web addresses.
#include "Colours.h"
#include "LessonPackage.h"
#include "LessonStore.h"
#include "LessonVersions.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
QTemporaryDir* root = nullptr;

void check(bool condition) {
  if (!condition) std::abort();
}

QStringList everythingUnder(const QString& folder) {
  QStringList found;
  QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) found << it.next();
  found.sort();
  return found;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  root = new QTemporaryDir;
  QDir(root->path()).mkpath(QStringLiteral("Lessons"));
  SetProgramPath(QDir(root->path()).filePath(QStringLiteral("orvane")));
  SetLessonFolder();
  SetProblemReporter([](const QString&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString archive = QDir(root->path()).filePath(QStringLiteral("pack.orvane-lesson"));
  {
    QFile file(archive);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  const QStringList before = everythingUnder(root->path());
  const UnpackResult unpacked = UnpackLesson(archive);
  if (unpacked.number == 0) {
    check(!unpacked.problem.isEmpty());
    check(everythingUnder(root->path()) == before);
    return 0;
  }
  // Whatever is new lies in the lesson's own folder, or is its lesson file (with the store's note of
  // who saved it, among the earlier versions); a lesson without files has no folder.
  const bool hasFolder = !unpacked.folder.isEmpty();
  const QString folder = unpacked.folder + QLatin1Char('/');
  check(!hasFolder || folder.startsWith(LessonFilesFolder() + QLatin1Char('/')));
  for (const QString& path : everythingUnder(root->path()))
    check(before.contains(path) || path == LessonFilePath(unpacked.number) ||
          path.startsWith(LessonVersionsFolder()) ||
          (hasFolder && (path.startsWith(folder) || path == LessonFilesFolder() || path == unpacked.folder)));
  const std::optional<Lesson> lesson = ReadLesson(unpacked.number);
  check(lesson.has_value());
  // Every entry names a web address, nothing, or a place in the lesson's own folder: never anything
  // else on this computer.
  for (const LessonEntry& entry : lesson->entries) {
    const QString& path = entry.path;
    check(path.isEmpty() || IsWebAddress(path) ||
          (hasFolder && path.startsWith(QDir::toNativeSeparators(folder))));
  }
  QFile::remove(LessonFilePath(unpacked.number));
  QDir(LessonFilesFolder()).removeRecursively();
  return 0;
}
