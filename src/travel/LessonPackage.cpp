#include "LessonPackage.h"

#include "Colours.h"
#include "LessonImage.h"
#include "PackageLayout.h"
#include "PackageMessages.h"

#include <zip.h>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

using namespace package;

QString PackageFileName(const Lesson& lesson) {
  return SafeFolderName(lesson.name) + QLatin1String(PackageSuffix);
}

namespace {
// What goes into the archive: the lesson file's bytes, the manifest, and the files to copy.
struct PackPlan {
  QByteArray lessonBytes, manifestBytes;
  struct Copy {
    QString archiveName, source;
  };
  QList<Copy> copies;
  QStringList missing;
  qint64 totalBytes = 0;
};

// Adds entry `index`, whose path is `path`, to the plan, and returns its line of the manifest: the
// file copied when it can be read, a web address (or no path) kept as it is, anything else missing.
QString planEntry(PackPlan& plan, int index, const QString& path) {
  const QString number = EntryFolder(index);
  if (path.isEmpty() || PlaysAsWebAddress(path)) return number + QStringLiteral(" web\n");
  const QFileInfo file(path);
  if (!file.isFile() || !file.isReadable()) {
    plan.missing.append(path);
    return number + QStringLiteral(" missing\n");
  }
  const QString archiveName = QStringLiteral("files/%1/%2").arg(number, PackedFileName(file.fileName()));
  plan.copies.append({archiveName, file.absoluteFilePath()});
  plan.totalBytes += file.size();
  return QStringLiteral("%1 file %2\n").arg(number, archiveName);
}

PackPlan planPack(const Lesson& lesson) {
  PackPlan plan;
  plan.lessonBytes = LessonBytes(lesson);
  const int count = int((plan.lessonBytes.size() - HeaderSize) / EntrySize);
  QString manifest = ManifestFirstLine + QLatin1Char('\n');
  for (int i = 0; i < count; ++i) manifest += planEntry(plan, i, lesson.entries[i].path.trimmed());
  plan.manifestBytes = manifest.toUtf8();
  return plan;
}

bool addBuffer(zip_t* zip, const QString& name, const QByteArray& bytes) {
  zip_source_t* source = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
  if (!source) return false;
  if (zip_file_add(zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
    zip_source_free(source);
    return false;
  }
  return true;
}

bool addFile(zip_t* zip, const PackPlan::Copy& copy) {
  zip_source_t* source = zip_source_file(zip, QFile::encodeName(copy.source).constData(), 0, -1);
  if (!source) return false;
  const zip_int64_t index =
      zip_file_add(zip, copy.archiveName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  // Stored as they are: a lesson's pictures, videos and documents are mostly compressed already,
  // and copying is much quicker than compressing them again.
  return zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0) == 0;
}

// Follows the writing of the archive, and stops it when the teacher asks.
struct Follower {
  const PackProgress* progress;
  bool stopped = false;

  void follow(zip_t* zip) {
    zip_register_progress_callback_with_state(
        zip, 0.01,
        [](zip_t*, double done, void* state) {
          auto* f = static_cast<Follower*>(state);
          if (!f->stopped && !(*f->progress)(done)) f->stopped = true;
        },
        nullptr, this);
    zip_register_cancel_callback_with_state(
        zip, [](zip_t*, void* state) { return static_cast<Follower*>(state)->stopped ? 1 : 0; }, nullptr,
        this);
  }
};

// Writes the planned archive to `partial`; false when it could not be written or was stopped.
bool writeArchive(const PackPlan& plan, const QString& partial, Follower& follower) {
  int error = 0;
  ZipArchive archive{zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_EXCL, &error)};
  if (!archive.zip) return false;
  bool ok = addBuffer(archive.zip, PackedLessonFile, plan.lessonBytes) &&
            addBuffer(archive.zip, ManifestEntry, plan.manifestBytes);
  for (const PackPlan::Copy& copy : plan.copies) ok = ok && addFile(archive.zip, copy);
  if (!ok) return false;
  // Closing writes the archive (libzip itself writes to a temporary file first), so that is where
  // a lesson with large videos spends its time, and where it can be followed and stopped.
  if (*follower.progress) follower.follow(archive.zip);
  if (zip_close(archive.zip) != 0) return false;
  archive.zip = nullptr;
  return true;
}

// Writes the archive under a temporary name beside `archivePath` and gives it that name once it is
// whole; false, with the temporary file gone, when it could not be written or was stopped.
bool writeIntoPlace(const PackPlan& plan, const QString& archivePath, Follower& follower) {
  const QString partial = archivePath + QStringLiteral(".partial");
  QFile::remove(partial);
  bool ok = writeArchive(plan, partial, follower);
  if (ok && QFile::exists(archivePath)) ok = QFile::remove(archivePath);
  ok = ok && QFile::rename(partial, archivePath);
  if (!ok) QFile::remove(partial);
  return ok;
}
}  // namespace

PackResult PackLesson(const Lesson& lesson, const QString& archivePath, const PackProgress& progress) {
  PackResult result;
  const PackPlan plan = planPack(lesson);
  result.missing = plan.missing;
  // What unpacking would refuse is not packed: the teacher learns it now, not on the other computer.
  if (plan.totalBytes > PackageMaxBytes) {
    result.problem = TooLargeToPack(plan.totalBytes);
    return result;
  }
  Follower follower{&progress};
  result.written = writeIntoPlace(plan, archivePath, follower);
  if (result.written) return result;
  if (follower.stopped)
    result.stopped = true;
  else
    result.problem = CouldNotWrite(Writing::PackedLesson, archivePath);
  return result;
}
