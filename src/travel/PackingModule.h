// Packing and unpacking lessons (LessonPackage.h) are a module, loaded the first time a lesson is
// packed or unpacked: libzip and the packing code stay out of Orvane until then.
#pragma once

#include "LessonPackage.h"

#include <QtPlugin>

#define ORVANE_PACKING_IID "org.example.Orvane.PackingModule/1"

class PackingModule {
 public:
  static constexpr const char* Name = "orvane_packing";
  virtual ~PackingModule() = default;
  // PackLesson, UnpackLesson and PackageFileName, as LessonPackage.h says.
  virtual PackResult pack(const Lesson& lesson, const QString& archivePath, const PackProgress& progress) = 0;
  virtual UnpackResult unpack(const QString& archivePath) = 0;
  virtual QString packageFileName(const Lesson& lesson) = 0;
};

Q_DECLARE_INTERFACE(PackingModule, ORVANE_PACKING_IID)

// The module, loaded the first time it is asked for; null when it cannot be, with `problem`
// saying why in Orvane's words.
PackingModule* Packing(QString* problem);
