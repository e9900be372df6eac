/*
 * Works out where lessons, settings, help and sample files live from where the program lies and
 * what the settings file names. Every path starts from the program's path, which SetProgramPath
 * can override. PrepareUserFolders makes and checks the folders once per session and leaves its
 * verdict in file-level state. That state is the chosen lesson folder, the problem texts for
 * start-up and the reason saves are refused. LessonFolderInUse, UserFoldersProblem,
 * NamedLessonFolderProblem and WhyLessonsCannotBeSaved only read that state, so they reflect the
 * last PrepareUserFolders call.
 */
#include "Places.h"

#include "IniFile.h"
#include "LessonStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
// Empty means the running executable's own path is used.
QString programPath;
PlacesProblem userFoldersProblem, namedFolderProblem;
QString whyNotSaved;
// False until PrepareUserFolders runs, so before then LessonFolderInUse returns the named folder,
// which is empty when none is named.
bool usualFolderChosen = false;

QString currentProgramPath() {
  return programPath.isEmpty() ? QCoreApplication::applicationFilePath() : programPath;
}

// The program's file name without its extension: "orvane" for /usr/bin/orvane.
QString programBaseName() {
  QString name = QFileInfo(currentProgramPath()).fileName();
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  // Only a dot past the first character counts, so "orvane.exe" gives "orvane" while a name like
  // ".orvane" stays whole.
  if (dot > 0) name.truncate(dot);
  return name;
}

// The data folder that an installation lays out beside the program's folder, or empty when
// there is none (ORVANE_DATA_FROM_PROGRAM is where the build's install rules put it).
QString installedDataFolder() {
  // The macro is a string literal joined onto "/" at compile time, giving a path relative to the
  // program's folder.
  const QDir data(QFileInfo(currentProgramPath()).absolutePath() +
                  QStringLiteral("/" ORVANE_DATA_FROM_PROGRAM));
  // cleanPath folds any ".." segments, so the result names the folder directly.
  return data.exists() ? QDir::cleanPath(data.absolutePath()) : QString();
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

// True when a file can be made in `folder` now: the one sure test, whatever the reason it could
// not (permissions, a read-only disk, no space for even an empty file's entry).
bool canWriteIn(const QString& folder) {
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".orvane-write-test-XXXXXX")));
  // The probe file is removed again when it goes out of scope, so a successful test leaves nothing
  // behind.
  return probe.open();
}
}  // namespace

void SetProgramPath(const QString& executablePath) { programPath = executablePath; }

QString ProgramFolder() {
  const QString folder = QFileInfo(currentProgramPath()).absolutePath();
  // The trailing separator lets callers append a bare name, as PlacedLessonFolder does with
  // "Lessons".
  return native(folder) + QDir::separator();
}

bool IsInstalledCopy() {
  if (!installedDataFolder().isEmpty()) return true;
  // A program folder the user cannot write also counts as installed, even with no data folder
  // beside it.
  return !QFileInfo(QFileInfo(currentProgramPath()).absolutePath()).isWritable();
}

QString PlacedLessonFolder() {
  if (!IsInstalledCopy()) return ProgramFolder() + QStringLiteral("Lessons");
  return native(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                QStringLiteral("/Lessons"));
}

QString PlacedSettingsFile() {
  // For a program at /opt/x/orvane this gives "orvane.INI".
  const QString name = programBaseName() + QStringLiteral(".INI");
  if (!IsInstalledCopy()) return ProgramFolder() + name;
  return native(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') +
                name);
}

QString DataFolder() {
  const QString installed = installedDataFolder();
  // Both branches end in a separator, so "Help" or "SampleFiles" can be appended either way.
  return installed.isEmpty() ? ProgramFolder() : native(installed) + QDir::separator();
}

QString SettingsFilePath() { return PlacedSettingsFile(); }

namespace {
// A portable copy's lesson folder is its own, never made: one that is missing, read-only (a locked
// USB stick) or in the way of a file is named at start-up, and saves say why they cannot be made.
void checkPortableLessonFolder(bool lessonsThere) {
  const QString lessons = PlacedLessonFolder();
  // Nothing is checked when a named folder is chosen instead, since PrepareUserFolders checks that
  // one itself.
  if (!lessonsThere || (QFileInfo(lessons).isDir() && canWriteIn(lessons))) return;
  userFoldersProblem.title = QStringLiteral("Your lessons cannot be saved");
  userFoldersProblem.content =
      QStringLiteral(
          "Orvane cannot write to the folder for your lessons, beside the program:\n%1\n\n"
          "You can run the lessons that are there, but nothing can be saved until Orvane can write to "
          "this folder. Please check that the folder is there and is not read-only, and that the disk or "
          "USB stick is not locked or full.")
          .arg(lessons);
  whyNotSaved = QStringLiteral(
                    "Orvane cannot write to the folder for your lessons:\n%1\n\n"
                    "It was missing or could not be written to when Orvane started. Please check that the "
                    "folder is there and is not read-only, and that the disk or USB stick is not locked or "
                    "full, then start Orvane again.")
                    .arg(lessons);
}

// An installed copy makes its settings folder, and its lesson folder when lessons are kept there.
void prepareInstalledFolders(bool lessonsThere) {
  // A portable copy makes no folders at all, not even for settings.
  if (!IsInstalledCopy()) return checkPortableLessonFolder(lessonsThere);
  const QString lessons = PlacedLessonFolder();
  // mkpath also succeeds when the folder already exists, so the write probe is what catches a
  // read-only one.
  if (lessonsThere && (!QDir().mkpath(lessons) || !canWriteIn(lessons))) {
    userFoldersProblem.title = QStringLiteral("Your lessons cannot be saved");
    userFoldersProblem.content =
        QStringLiteral(
            "Orvane cannot make or write to the folder for your lessons:\n%1\n\n"
            "You can run the lessons that are there, but nothing can be saved until Orvane can write "
            "to this folder. Please check that your home folder is not read-only or full.")
            .arg(lessons);
    whyNotSaved = QStringLiteral(
                      "Orvane cannot write to the folder for your lessons:\n%1\n\n"
                      "It could not be made or written to when Orvane started. Please check that your "
                      "home folder is not read-only or full, then start Orvane again.")
                      .arg(lessons);
    // A lesson folder failure returns before the settings folder is tried, so the teacher sees the
    // lesson problem rather than the settings one.
    return;
  }
  const QString settings = QFileInfo(PlacedSettingsFile()).absolutePath();
  // The settings folder is made even when lessons live in a named folder.
  if (!QDir().mkpath(settings) || !canWriteIn(settings)) {
    userFoldersProblem.title = QStringLiteral("Your settings cannot be saved");
    userFoldersProblem.content =
        QStringLiteral(
            "Orvane cannot make or write to the folder for its settings:\n%1\n\n"
            "Your lessons are saved as usual, but Orvane will not remember which lesson you used last.")
            .arg(native(settings));
  }
}

// Why the named lesson folder cannot be used, or empty when it can.
QString whyNamedFolderUnusable(const QString& folder) {
  const QFileInfo info(folder);
  // The checks go from missing, to not a folder, to not writable, so each reason names the first
  // thing wrong.
  if (!info.exists())
    return QStringLiteral(
        "It cannot be found. If it is on a network share, the share may not be connected; or the folder "
        "may have been moved or renamed.");
  if (!info.isDir()) return QStringLiteral("It is a file, not a folder.");
  if (!canWriteIn(folder))
    return QStringLiteral("Orvane cannot write to it: it may be read-only for you, or full.");
  return QString();
}
}  // namespace

QString NamedLessonFolder() {
  const QString named =
      ReadIniValue(PlacedSettingsFile(), QStringLiteral("Library"), QStringLiteral("LessonFolder"))
          .value_or(QString());
  if (named.isEmpty()) return QString();
  // A relative setting such as "Shared/Lessons" resolves against the program's folder, and
  // cleanPath drops any trailing separator.
  return native(QDir::cleanPath(QDir(ProgramFolder()).absoluteFilePath(QDir::fromNativeSeparators(named))));
}

void PrepareUserFolders(bool usualLessonFolder) {
  userFoldersProblem = {};
  namedFolderProblem = {};
  // Earlier findings are cleared so that a second call, after the folder setting changes, reports
  // only what is wrong now.
  whyNotSaved.clear();
  const QString named = NamedLessonFolder();
  // With no folder named in the settings, the usual folder is used whatever the argument says.
  usualFolderChosen = usualLessonFolder || named.isEmpty();
  prepareInstalledFolders(usualFolderChosen);
  // The usual folder was already checked above; the named one needs its own check only when it is
  // the one chosen.
  if (usualFolderChosen) return;
  const QString why = whyNamedFolderUnusable(named);
  if (why.isEmpty()) return;
  namedFolderProblem.title = QStringLiteral("The lesson folder cannot be used");
  namedFolderProblem.content =
      QStringLiteral(
          "Orvane's settings name this folder for your lessons:\n%1\n\n%2\n\n"
          "Use the usual folder: for now, lessons are read from and saved in\n%3\n"
          "The setting stays as it is, so this folder is used again the next time Orvane starts.\n\n"
          "Keep this folder: you can run the lessons that are there, but none can be saved until "
          "Orvane is started again with the folder working.")
          .arg(named, why, PlacedLessonFolder());
  // The session keeps using the unusable named folder unless the teacher chooses otherwise, so
  // saves are refused with this reason.
  whyNotSaved = QStringLiteral(
                    "Orvane cannot use the lesson folder named in its settings:\n%1\n\n%2\n\n"
                    "Once the folder works again, start Orvane again.")
                    .arg(named, why);
}

// The named folder is returned even when it failed its check, as long as the teacher kept it.
QString LessonFolderInUse() { return usualFolderChosen ? PlacedLessonFolder() : NamedLessonFolder(); }

PlacesProblem NamedLessonFolderProblem() { return namedFolderProblem; }

PlacesProblem UserFoldersProblem() { return userFoldersProblem; }

QString WhyLessonsCannotBeSaved() { return whyNotSaved; }
