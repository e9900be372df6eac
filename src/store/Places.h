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

// The lesson folder that the settings file names ([Library] LessonFolder=), such as a school's
// network share or a synced folder used by several computers; empty when none is named. A relative
// path is taken from the program's folder.
QString NamedLessonFolder();

// For an installed copy, makes the user's lesson and settings folders and checks that lessons
// can be written there; a portable copy's folders belong to it and are never made, but its lesson
// folder is checked all the same. A lesson folder
// named in the settings file is checked instead of the usual one, unless `usualLessonFolder` says
// to use the usual one this session. SetLessonFolder and UseUsualLessonFolder call it.
void PrepareUserFolders(bool usualLessonFolder = false);
// Where lessons are read and saved: the named folder when there is one (even one that cannot be
// used, if the teacher keeps it), else PlacedLessonFolder().
QString LessonFolderInUse();

// What start-up tells the teacher when PrepareUserFolders found a folder it cannot use: a title
// and a text naming the folder; empty texts when all is well.
struct PlacesProblem {
  QString title, content;
};
PlacesProblem UserFoldersProblem();
// What start-up asks the teacher when the named lesson folder is missing, is no folder, or cannot
// be written: a title and a text naming the folder and why; empty texts when all is well.
PlacesProblem NamedLessonFolderProblem();

// Empty while lessons can be saved; otherwise why not, in Orvane's words: a lesson folder that
// could not be made or written at start-up, or a named lesson folder that cannot be used.
QString WhyLessonsCannotBeSaved();
