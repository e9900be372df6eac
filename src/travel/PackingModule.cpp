/*
 * Gets the packing module through LoadModule, by its plugin name and a short description.
 */
#include "PackingModule.h"

#include "ProgramParts.h"

PackingModule* Packing(QString* problem) {
  return LoadModule<PackingModule>(QLatin1String(PackingModule::Name),
                                   QStringLiteral("packing and unpacking lessons"), problem);
}
