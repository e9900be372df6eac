// Where Orvane keeps its things. This is the one place that decides; every other part asks it.
//
// A portable copy (a folder holding the program, perhaps on a USB stick) keeps everything beside
// the program: Lessons/, the settings file, Help/ and SampleFiles/. An installed copy keeps the
// teacher's lessons and settings in the teacher's own folders and reads help and sample files
// from the data folder it was installed with.
#pragma once

#include <QString>

// Installed: the program lies where an installation puts it (its data folder beside its own
// folder, as `cmake --install` and the package lay them out), or its folder cannot be written.
// Otherwise portable. A program that lies in /usr/bin is therefore installed even for root,
// who could write there.
bool IsInstalledCopy();

// The lesson folder, without a trailing separator: Lessons/ beside a portable program; in the
// user's data folder (QStandardPaths::AppDataLocation, e.g. ~/.local/share/Orvane/Lessons) for
// an installed one.
QString PlacedLessonFolder();
// The settings file: the program's path with the extension ".INI" when portable; the same name
// in the user's configuration folder (e.g. ~/.config/Orvane/orvane.INI) when installed.
QString PlacedSettingsFile();
// Where help (Help/) and sample files (SampleFiles/) are read from, with a trailing separator.
QString DataFolder();

// For an installed copy, makes the user's lesson and settings folders and checks that lessons
// can be written there; a portable copy's folders belong to it and are never made. SetLessonFolder
// calls it at start-up.
void PrepareUserFolders();

// What start-up tells the teacher when PrepareUserFolders found a folder it cannot use: a title
// and a text naming the folder; empty texts when all is well.
struct PlacesProblem {
  QString title, content;
};
PlacesProblem UserFoldersProblem();

// Empty while lessons can be saved; otherwise why not, in Orvane's words: an installed copy
// whose lesson folder could not be made or written.
QString WhyLessonsCannotBeSaved();
