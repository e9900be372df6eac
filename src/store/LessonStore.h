// Lesson files, the lesson folder and the settings file.
#pragma once

#include "Lesson.h"
#include "ProblemReports.h"
#include "SaveOutcome.h"
#include "SharedState.h"

#include <QDateTime>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <bitset>
#include <optional>

void SetProgramPath(const QString& executablePath);  // default: the running executable
QString ProgramFolder();                             // with its trailing separator
void SetLessonFolder();  // where Places.h says; an installed copy makes the user's folders
// For this session, lessons are read and saved in the usual folder (Places.h) instead of the one
// the settings file names; the setting itself stays.
void UseUsualLessonFolder();
// Lesson n read whole, or nothing when its file holds no lesson (missing, shorter than a header, or
// with more entries than a lesson holds). What a later save of n compares the file with is noted.
std::optional<Lesson> ReadLesson(LessonNumber number);
// Whether lesson n's file holds a lesson that ReadLesson accepts, from its size alone.
bool HoldsLesson(LessonNumber number);
// Lesson n's name, category and colour, without its entries, for scans of many slots; nothing for
// the files that ReadLesson refuses.
std::optional<Lesson> ReadLessonHeading(LessonNumber number);
// Lesson n's file whole as a byte image, its texts cut at their fields' widths, header normalised
// as ReadLesson reads it; for the code that checks, packs and mends lesson files.
bool ReadLessonInto(LessonNumber number, LessonRecord& lesson);
// What every full read does to a header: colour index into 0..12, fields terminated, the
// category without trailing blanks.
void NormaliseLessonHeader(LessonHeader& header);
// Saves `lesson` as lesson n, holding the slot's lock (SlotLock.h) from the look at the file to the
// write. Should the file have changed on disk since Orvane read it (another computer sharing the
// folder), the teacher is asked first (SaveConflict.h); keeping both saves this lesson in a free
// slot, claimed exclusively. Nothing is reported: the outcome says where the lesson went (its
// slot), or why it was not saved.
StoreOutcome SaveLesson(LessonNumber number, const Lesson& lesson);
// SaveLesson of a lesson file's bytes, written exactly as they are.
StoreOutcome SaveLessonFile(LessonNumber number, QByteArrayView bytes);
// SaveLessonFile, with a failure reported through the problem reporter, for callers without a
// screen. Returns the slot the lesson went to, 0 when it was not saved.
LessonNumber WriteLessonFile(LessonNumber number, QByteArrayView bytes);
// "The lesson ... has NOT been saved.", why and where: what a failed save tells the teacher.
QString LessonNotSavedText(const StoreOutcome& outcome, const QString& lessonName);
// Writes `lesson`, as a lesson file, to `path` (a copy kept elsewhere when the lesson folder refuses
// it); the system's reason in `why` on failure.
bool WriteLessonCopy(const QString& path, const Lesson& lesson, QString* why = nullptr);
LessonNumber FirstFreeLessonNumber();
// Deletes lesson n's file under its lock, but only while it is still the lesson Orvane last read or
// saved there: one changed or replaced on another computer is left alone (ChangedElsewhere). Gone
// already counts as deleted.
StoreOutcome RemoveLesson(LessonNumber number);
// Empty while lesson n's file is what Orvane last read or saved there; otherwise what another
// computer did to it, in the teacher's words.
QString ChangedElsewhereText(LessonNumber number);
bool AnyLessonExists();

// Which slots have something under their lesson file's name, from one read of the lesson folder
// instead of a try of each of the 1000 names. It answers as those tries would at the moment it
// was made.
class LessonSlots {
 public:
  // Reads the lesson folder once.
  static LessonSlots list();
  // Something of lesson n's file name exists, a file or a folder (following links): the slot is
  // taken, as the existence test of FirstFreeLessonNumber and AnyLessonExists sees it.
  bool taken(LessonNumber number) const;
  // Lesson n's name is taken by something other than a folder: ReadLesson may accept it; only
  // reading it tells whether it holds a lesson.
  bool mayHoldLesson(LessonNumber number) const;
  LessonNumber firstFree() const;  // 0 when all 1000 are taken
  bool any() const;
  QList<int> candidates() const;  // the slots that may hold a lesson, ascending

 private:
  void note(LessonNumber number, bool exists, bool isFolder);
  std::bitset<MaxLessons + 1> taken_, mayHold_;
};
// The lesson selected when Orvane was last left, from the settings file; 0 for none.
LessonNumber ReadSelectedLesson();
void WriteSelectedLesson(LessonNumber number);

// The lower-level store operations the routines above are built from.
extern int32_t lessonFileSize;
bool OpenLessonFile(const char* baseName);  // for reading; one at a time
int32_t FileLength(const QFileDevice& file);
bool CloseLessonFile();

// The full path of lesson n's file.
QString LessonFilePath(LessonNumber number);
// Removes the temporary files and locks that killed saves left in the lesson folder, when last
// written before `olderThan` (a save still running, perhaps on another computer sharing the folder,
// keeps its files). Returns how many were removed.
int RemoveLeftoverSaveFiles(const QDateTime& olderThan);
constexpr int LeftoverSaveFileAgeSeconds = 5 * 60;  // what start-up takes as surely left over
// The settings file: the executable's path with its extension replaced by ".INI" for a portable
// copy, the same name in the user's configuration folder for an installed one (Places.h).
QString SettingsFilePath();
