/*
 * Finds the folder that holds the program's parts and loads plugin modules from its modules
 * subfolder on demand. LoadModule keeps each loaded module by name for the session, and turns a
 * failed load into the teacher's words through PartProblem.
 */
#include "ProgramParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPluginLoader>

namespace {
QString partsFolder;
}  // namespace

QString ProgramPartsFolder() {
  // A folder set for tests wins over any lookup.
  if (!partsFolder.isEmpty()) return partsFolder;
  const QString program = QCoreApplication::applicationDirPath();
  // A modules subfolder beside the program marks a portable copy or a build.
  if (QFileInfo(program + QStringLiteral("/modules")).isDir()) return program;
  // ORVANE_PARTS_FROM_PROGRAM is where the build's install rules put the parts.
  const QDir installed(program + QStringLiteral("/" ORVANE_PARTS_FROM_PROGRAM));
  return installed.exists() ? QDir::cleanPath(installed.absolutePath()) : program;
}

void SetProgramPartsFolder(const QString& folder) { partsFolder = folder; }

QString PartProblem(const QString& purpose, const QString& why) {
  return QStringLiteral(
             "Orvane cannot do this: its part for %1 is missing or damaged.\n\n%2\n\nInstalling Orvane "
             "again puts it right.")
      .arg(purpose, why);
}

QObject* LoadModule(const QString& name, const char* iid, const QString& purpose, QString* problem) {
  static QHash<QString, QObject*> loaded;
  // Only successes are cached, so a name that failed once is tried again on the next call.
  if (QObject* module = loaded.value(name)) return module;
  // Never unloaded: what it made may live as long as Orvane.
  QPluginLoader loader(QDir(ProgramPartsFolder()).filePath(QStringLiteral("modules/") + name));
  QObject* module = loader.instance();
  QString why;
  // Two failures are possible: the loader gives no instance, or the instance does not answer to
  // `iid`.
  if (!module)
    why = loader.errorString();
  else if (!module->qt_metacast(iid))
    why = QStringLiteral("%1 is not the part that Orvane expects.")
              .arg(QDir::toNativeSeparators(loader.fileName()));
  if (!why.isEmpty()) {
    // `problem` may be null when the caller needs no message.
    if (problem) *problem = PartProblem(purpose, why);
    return nullptr;
  }
  loaded.insert(name, module);
  return module;
}
