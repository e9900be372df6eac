/*
 * Writes a buffer and checks each step, the file's size and, on Unix, fsync, before reporting
 * success.
 */
#include "DiskWrite.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

bool WriteToDisk(QFileDevice& file, const char* data, qint64 bytes) {
  if (file.write(data, bytes) != bytes || !file.flush() || file.size() != bytes) return false;
#ifdef Q_OS_UNIX
  if (::fsync(file.handle()) != 0) return false;
#endif
  return true;
}
