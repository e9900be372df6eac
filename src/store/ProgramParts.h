// Orvane's own parts beside the program: orvane-preview, the helper program that reads previews
// of files from elsewhere, and the modules/ folder of the parts that only a few commands use
// (packing and unpacking lessons, the phone remote, the desktop portal's shortcuts). Modules are
// Qt plugins, loaded the first time a command needs one, so that starting Orvane loads none of
// them; a module that is missing or cannot be loaded costs that command alone.
#pragma once

#include <QObject>
#include <QString>

// The parts' folder: the program's own folder in a portable copy and in the build; the folder
// that the installation put them in for an installed copy. Found from where the running program
// really lies, whatever SetProgramPath says.
QString ProgramPartsFolder();
// For tests, whose programs lie elsewhere: the folder to take the parts from; empty to find it.
void SetProgramPartsFolder(const QString& folder);

// The object of the module `name` (modules/<name>, with the system's prefix and suffix) that
// provides the interface `iid`, loaded once and kept for the session. Null when the module is
// missing, cannot be loaded or does not provide it: `problem` then says so in Orvane's words,
// naming the `purpose` the module serves ("packing and unpacking lessons").
QObject* LoadModule(const QString& name, const char* iid, const QString& purpose, QString* problem);

// What a command says when a part it needs is missing or damaged: `why` is the system's reason.
QString PartProblem(const QString& purpose, const QString& why);

template <typename Interface>
Interface* LoadModule(const QString& name, const QString& purpose, QString* problem) {
  return qobject_cast<Interface*>(LoadModule(name, qobject_interface_iid<Interface*>(), purpose, problem));
}
