#include "LessonCheck.h"

#include "Colours.h"
#include "Globalsdef.h"
#include "LessonPackage.h"
#include "LessonText.h"
#include "Places.h"
#include "Rwfilesdef.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <vector>

namespace {
// The last part of a path; a lesson made on Windows names its files with backslashes.
QString fileNameOf(const QString& path) {
  const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
  return path.mid(cut + 1);
}

// A path the lesson's Path field can hold; any other counts as not found.
bool storable(const QString& path) {
  return FitsAnsi(path) && path.size() < qsizetype(sizeof(PlayEntry::Path));
}

// The folder's files by name, without a look inside each.
QHash<QString, QString> listFolder(const QString& folder, QDirIterator::IteratorFlags flags) {
  QHash<QString, QString> names;
  QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, flags);
  while (files.hasNext()) {
    const QString path = QDir::toNativeSeparators(files.next());
    const QString name = files.fileName();
    auto taken = names.find(name);
    if (taken == names.end())
      names.insert(name, path);
    else if (path < taken.value())
      taken.value() = path;  // the same name in several folders: the first by path, every time
  }
  return names;
}

// The first file called `name` in these places, in their order, that a lesson can store.
QString foundIn(const std::vector<const FileNameIndex::Names*>& places, const QString& name) {
  if (name.isEmpty()) return QString();
  for (const FileNameIndex::Names* place : places) {
    const auto file = place->constFind(name);
    if (file != place->cend() && storable(file.value())) return file.value();
  }
  return QString();
}

void checkLesson(int number, const LessonRecord& lesson, FileNameIndex& index, const QString& sampleFolder,
                 const QString& lessonFilesFolder, QList<CheckedLesson>& found) {
  CheckedLesson checked;
  QStringList folders;  // of the lesson's files that are in place, in play-list order
  QSet<QString> seen;
  for (uint32_t i = 0; i < lesson.EntryCount; ++i) {
    const PlayEntry& entry = lesson.entries[i];
    const QString path = FieldText(entry.Path);
    if (PlaysAsWebAddress(path)) continue;
    const QFileInfo file(path);
    if (!file.isFile()) {
      checked.missing.append({int(i) + 1, FieldText(entry.Title), path, QString()});
      continue;
    }
    // Files of a lesson mostly come from a few folders, one after another.
    QString folder = file.path();
    if ((folders.isEmpty() || folders.last() != folder) && !seen.contains(folder)) {
      seen.insert(folder);
      folders.append(std::move(folder));
    }
  }
  if (checked.missing.isEmpty()) return;
  std::vector<const FileNameIndex::Names*> places;
  for (const QString& folder : folders) places.push_back(&index.folder(folder));
  places.push_back(&index.tree(lessonFilesFolder));
  places.push_back(&index.folder(sampleFolder));
  for (MissingFile& missing : checked.missing) {
    missing.found = foundIn(places, fileNameOf(missing.path));
    // The sample lessons' files are known by their titles, as Verify looks for them.
    if (missing.found.isEmpty() && !missing.title.contains(QLatin1Char('/')) &&
        !missing.title.contains(QLatin1Char('\\')))
      missing.found = foundIn(places, missing.title);
  }
  checked.number = number;
  checked.name = FieldText(lesson.header.Name);
  found.append(checked);
}
}  // namespace

const FileNameIndex::Names& FileNameIndex::folder(const QString& path) {
  return listed(folders_, path, QDirIterator::NoIteratorFlags);
}

const FileNameIndex::Names& FileNameIndex::tree(const QString& path) {
  return listed(trees_, path, QDirIterator::Subdirectories);
}

const FileNameIndex::Names& FileNameIndex::listed(Listings& listings, const QString& path,
                                                  QDirIterator::IteratorFlags flags) {
  auto listing = listings.find(path);
  if (listing == listings.end())
    listing = listings.insert(path, std::make_shared<const Names>(listFolder(path, flags)));
  return *listing.value();
}

LessonChecker::LessonChecker()
    : reportProblems_(ReportProblems),
      lesson_(std::make_unique<LessonRecord>()),
      sampleFolder_(DataFolder() + QStringLiteral("SampleFiles")),
      lessonFilesFolder_(LessonFilesFolder()) {
  ReportProblems = 0;
  const QList<int> listed = LessonSlots::List().Candidates();
  candidates_.assign(listed.begin(), listed.end());
}

LessonChecker::~LessonChecker() { ReportProblems = reportProblems_; }

bool LessonChecker::Step() {
  if (next_ == candidates_.size()) return false;
  const int number = candidates_[next_++];
  if (!ReadLessonInto(uint16_t(number), *lesson_)) return true;
  ++checked_;
  checkLesson(number, *lesson_, index_, sampleFolder_, lessonFilesFolder_, lessons_);
  return true;
}

QList<CheckedLesson> CheckAllLessons() {
  LessonChecker checker;
  while (checker.Step()) {
  }
  return checker.Lessons();
}

MendOutcome MendLessons(const QList<CheckedLesson>& lessons) {
  MendOutcome outcome;
  const auto kept = std::make_unique<LessonRecord>(CurrentLesson);
  auto lesson = std::make_unique<LessonRecord>();
  for (const CheckedLesson& checked : lessons) {
    QList<const MissingFile*> mended;
    if (FoundCount({checked}) > 0 && ReadLessonInto(uint16_t(checked.number), *lesson)) {
      for (const MissingFile& missing : checked.missing) {
        if (missing.found.isEmpty() || missing.row > int(lesson->EntryCount)) continue;
        PlayEntry& entry = lesson->entries[missing.row - 1];
        if (FieldText(entry.Path) != missing.path) continue;
        SetField(entry.Path, missing.found);
        mended.append(&missing);
      }
    }
    if (!mended.isEmpty()) {
      // Written by WriteLesson from memory, as every save is; read back to see that it was.
      CurrentLesson = *lesson;
      WriteLesson(uint16_t(checked.number));
      bool written = ReadLessonInto(uint16_t(checked.number), *lesson);
      for (const MissingFile* missing : mended)
        written = written && missing->row <= int(lesson->EntryCount) &&
                  FieldText(lesson->entries[missing->row - 1].Path) == missing->found;
      if (written) {
        ++outcome.lessonsMended;
        if (checked.number == CurrentLessonNumber)
          for (const MissingFile* missing : mended) {
            PlayEntry& entry = kept->entries[missing->row - 1];
            if (missing->row <= int(kept->EntryCount) && FieldText(entry.Path) == missing->path)
              SetField(entry.Path, missing->found);
          }
      } else {
        mended.clear();
      }
    }
    outcome.stillMissing += int(checked.missing.size() - mended.size());
  }
  CurrentLesson = *kept;
  return outcome;
}

int FoundCount(const QList<CheckedLesson>& lessons) {
  int found = 0;
  for (const CheckedLesson& lesson : lessons)
    for (const MissingFile& missing : lesson.missing) found += missing.found.isEmpty() ? 0 : 1;
  return found;
}

int MissingCount(const QList<CheckedLesson>& lessons) {
  int count = 0;
  for (const CheckedLesson& lesson : lessons) count += int(lesson.missing.size());
  return count;
}
