// The folder the open-file dialog starts in: the one a file was last chosen from, kept in the
// settings file ([Browse] Folder=), or the user's documents folder until then. Never the folder
// Orvane happened to be started from.
#pragma once

#include <QString>

// The folder to start in: the remembered one while it is there, else the documents folder, else
// the home folder.
QString OpenDialogFolder();
// Keeps `folder` for the next open-file dialog.
void RememberOpenDialogFolder(const QString& folder);
