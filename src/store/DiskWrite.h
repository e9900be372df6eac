// Writing a file so that a failure is seen before the file is put in place.
#pragma once

#include <QFileDevice>

// Writes `bytes` bytes to a file opened unbuffered and makes sure they are on disk: every write
// succeeded, the file's size says so, and the system has taken them from its cache (a network
// share may fail only there). False on any failure.
bool WriteToDisk(QFileDevice& file, const char* data, qint64 bytes);
