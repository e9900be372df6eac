// A small file system mounted on a folder for one test, unmounted when the test ends: a disk that
// can be filled, made read-only, and mended again. Mounting needs root, as CI has.
#pragma once

#include <QString>

class SmallDisk {
 public:
  explicit SmallDisk(const QString& folder);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  bool mounted() const { return mounted_; }

  // Fills what space is left with a file of its own.
  void fill() const;
  // Removes that file again.
  void free() const;
  // Takes changes, or refuses every one.
  bool setReadOnly(bool readOnly) const;

 private:
  QString folder_;
  bool mounted_ = false;
};
