#include "PackingModule.h"

#include "ProgramParts.h"

#include <QCoreApplication>

PackingModule* Packing(QString* problem) {
  return LoadModule<PackingModule>(
      QLatin1String(PackingModule::Name),
      QCoreApplication::translate("PackingModule", "packing and unpacking lessons"), problem);
}
