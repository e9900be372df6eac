/*
 * Mounts a one-megabyte tmpfs on the given folder and unmounts it on destruction, but only if the
 * mount exited with 0. fill and free take and return the disk's space through a single file named
 * filler, and setReadOnly remounts the disk read-only or writable. Mounting needs root, so without
 * it mounted() stays false and nothing else works.
 */
#include "SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>

SmallDisk::SmallDisk(const QString& folder) : folder_(folder) {
  mounted_ = QProcess::execute(QStringLiteral("mount"),
                               {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                QStringLiteral("size=1m"), QStringLiteral("orvane-test"), folder}) == 0;
}

SmallDisk::~SmallDisk() {
  if (mounted_) QProcess::execute(QStringLiteral("umount"), {folder_});
}

void SmallDisk::fill() const {
  QFile filler(QDir(folder_).filePath(QStringLiteral("filler")));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
  const QByteArray block(4096, 'f');
  // Unbuffered writes report a full disk on the very call that fails, so whole 4096-byte blocks
  // are written until one comes up short.
  while (filler.write(block) == block.size()) {
  }
  // The last pages of a tmpfs may still take a few bytes.
  while (filler.write("f", 1) == 1) {
  }
}

void SmallDisk::free() const { QFile::remove(QDir(folder_).filePath(QStringLiteral("filler"))); }

bool SmallDisk::setReadOnly(bool readOnly) const {
  return QProcess::execute(
             QStringLiteral("mount"),
             {QStringLiteral("-o"), readOnly ? QStringLiteral("remount,ro") : QStringLiteral("remount,rw"),
              folder_}) == 0;
}
