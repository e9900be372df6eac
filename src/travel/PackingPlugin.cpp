// The entry of the packing module: what PackingModule.h promises, done by LessonPackage.cpp.
#include "PackingModule.h"

class PackingPlugin : public QObject, public PackingModule {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ORVANE_PACKING_IID)
  Q_INTERFACES(PackingModule)
 public:
  PackResult pack(const Lesson& lesson, const QString& archivePath, const PackProgress& progress) override {
    return PackLesson(lesson, archivePath, progress);
  }
  UnpackResult unpack(const QString& archivePath) override { return UnpackLesson(archivePath); }
  QString packageFileName(const Lesson& lesson) override { return PackageFileName(lesson); }
};

#include "PackingPlugin.moc"
