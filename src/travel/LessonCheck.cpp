#include "LessonCheck.h"

#include "Colours.h"
#include "LessonFields.h"
#include "LessonImage.h"
#include "LessonPackage.h"
#include "LessonStore.h"
#include "PackageLayout.h"
#include "Places.h"
#include "SharedState.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <vector>

using package::FileNameOf;

namespace {
// A path the lesson's Path field can hold; any other counts as not found.
bool storable(const QString& path) { return FitsField(LessonField::Path, path); }

// The folder's files by name, without a look inside each.
FileNameIndex::Names listFolder(const QString& folder, QDirIterator::IteratorFlags flags) {
  FileNameIndex::Names names;
  QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, flags);
  while (files.hasNext()) {
    const QString path = QDir::toNativeSeparators(files.next());
    names[files.fileName()].append(path);
  }
  // The same order every time, whatever order the file system lists them in.
  for (QStringList& paths : names) paths.sort();
  return names;
}

bool isUnder(const QString& path, const QString& folder) {
  return path.startsWith(folder) && path.size() > folder.size() &&
         (path[folder.size()] == QLatin1Char('/') || path[folder.size()] == QLatin1Char('\\'));
}

// The unpacked lesson's folder that `path` lies in ("Lesson files/<lesson>"), or empty.
QString unpackedFolderOf(const QString& path, const QString& lessonFilesFolder) {
  const QString native = QDir::toNativeSeparators(lessonFilesFolder);
  if (!isUnder(path, native)) return QString();
  const QString rest = path.mid(native.size() + 1);
  const qsizetype cut = rest.indexOf(QDir::separator());
  return cut <= 0 ? QString() : native + QDir::separator() + rest.left(cut);
}

// Where one lesson's missing files are looked for, in order (see LessonCheck.h).
struct Places {
  const FileNameIndex::Names* named = nullptr;  // the folder the teacher named, when there is one
  QStringList ownFolders;                       // the lesson's unpacked folders
  std::vector<const FileNameIndex::Names*> besideItsFiles;
  const FileNameIndex::Names* sample = nullptr;
  const FileNameIndex::Names* unpacked = nullptr;  // every unpacked lesson's files, its own among them
};

// The files called `name` in one place that a lesson can store, each once.
QStringList storableIn(const FileNameIndex::Names& place, const QString& name) {
  QStringList paths;
  for (const QString& path : place.value(name))
    if (storable(path)) paths.append(path);
  return paths;
}

// Of several files of one name, the one whose folder has the name of the missing file's old folder.
QString sameFolderName(const QStringList& paths, const QString& missingPath) {
  const QString missingFolder =
      FileNameOf(missingPath.left(missingPath.size() - FileNameOf(missingPath).size() - 1));
  if (missingFolder.isEmpty()) return QString();
  QString chosen;
  for (const QString& path : paths) {
    if (FileNameOf(path.left(path.size() - FileNameOf(path).size() - 1)) != missingFolder) continue;
    if (!chosen.isEmpty()) return QString();
    chosen = path;
  }
  return chosen;
}

// The files called `name` in each place, in order, until a place holds one; true when one did.
// Fills `missing`: the file taken, or the files left for the teacher.
bool lookFor(const Places& places, const QString& name, MissingFile& missing) {
  if (name.isEmpty()) return false;
  QList<QStringList> tiers;
  if (places.named) tiers.append(storableIn(*places.named, name));
  QStringList own, others;
  for (const QString& path : storableIn(*places.unpacked, name)) {
    bool isOwn = false;
    for (const QString& folder : places.ownFolders) isOwn = isOwn || isUnder(path, folder);
    (isOwn ? own : others).append(path);
  }
  tiers.append(own);
  QStringList beside;
  for (const FileNameIndex::Names* folder : places.besideItsFiles)
    for (const QString& path : storableIn(*folder, name))
      if (!beside.contains(path)) beside.append(path);
  tiers.append(beside);
  tiers.append(storableIn(*places.sample, name));
  for (const QStringList& tier : std::as_const(tiers)) {
    if (tier.isEmpty()) continue;
    missing.found = tier.size() == 1 ? tier.first() : sameFolderName(tier, missing.path);
    if (missing.found.isEmpty()) {
      missing.candidates = tier;
      missing.candidates.sort();
    }
    return true;
  }
  // Another lesson's files: never taken without the teacher.
  missing.candidates = others;
  return !others.isEmpty();
}

// Lesson n as its file holds it, without noting it as seen: a check reads lessons, it opens none.
std::optional<Lesson> peekLesson(LessonNumber number, LessonRecord& scratch) {
  if (!ReadLessonInto(number, scratch)) return std::nullopt;
  return LessonFromRecord(scratch);
}

void checkLesson(LessonNumber number, const Lesson& lesson, FileNameIndex& index, const QString& sampleFolder,
                 const QString& lessonFilesFolder, const QString& lookFirst, QList<CheckedLesson>& found) {
  CheckedLesson checked;
  Places places;
  QStringList folders;  // of the lesson's files that are in place, in play-list order
  QSet<QString> seen;
  for (qsizetype i = 0; i < lesson.entries.size(); ++i) {
    const LessonEntry& entry = lesson.entries[i];
    const QString& path = entry.path;
    if (PlaysAsWebAddress(path)) continue;
    const QString own = unpackedFolderOf(path, lessonFilesFolder);
    if (!own.isEmpty() && !places.ownFolders.contains(own)) places.ownFolders.append(own);
    const QFileInfo file(path);
    if (!file.isFile()) {
      checked.missing.append({int(i) + 1, entry.title, path, QString(), {}});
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
  if (!lookFirst.isEmpty()) places.named = &index.tree(lookFirst);
  for (const QString& folder : folders) places.besideItsFiles.push_back(&index.folder(folder));
  places.sample = &index.folder(sampleFolder);
  places.unpacked = &index.tree(lessonFilesFolder);
  for (MissingFile& missing : checked.missing) {
    // The sample lessons' files are known by their titles, as Verify looks for them.
    if (!lookFor(places, FileNameOf(missing.path), missing) && !missing.title.contains(QLatin1Char('/')) &&
        !missing.title.contains(QLatin1Char('\\')))
      lookFor(places, missing.title, missing);
  }
  checked.number = number;
  checked.name = lesson.name;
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

LessonChecker::LessonChecker() : LessonChecker(LessonSlots::list().candidates(), QString()) {}

LessonChecker::LessonChecker(const QList<int>& numbers, const QString& lookFirst)
    : candidates_(numbers.begin(), numbers.end()),
      lesson_(std::make_unique<LessonRecord>()),
      sampleFolder_(DataFolder() + QStringLiteral("SampleFiles")),
      lessonFilesFolder_(LessonFilesFolder()),
      lookFirst_(lookFirst) {}

LessonChecker::~LessonChecker() = default;

bool LessonChecker::step() {
  if (next_ == candidates_.size()) return false;
  const int number = candidates_[next_++];
  const std::optional<Lesson> lesson = peekLesson(number, *lesson_);
  if (!lesson) return true;
  ++checked_;
  checkLesson(number, *lesson, index_, sampleFolder_, lessonFilesFolder_, lookFirst_, lessons_);
  return true;
}

QList<CheckedLesson> CheckAllLessons() {
  LessonChecker checker;
  while (checker.step()) {
  }
  return checker.lessons();
}

MendOutcome MendLessons(const QList<CheckedLesson>& lessons) {
  MendOutcome outcome;
  auto scratch = std::make_unique<LessonRecord>();
  for (const CheckedLesson& checked : lessons) {
    QList<const MissingFile*> mended;
    std::optional<Lesson> lesson;
    if (FoundCount({checked}) > 0) lesson = peekLesson(checked.number, *scratch);
    if (lesson)
      for (const MissingFile& missing : checked.missing) {
        if (missing.found.isEmpty() || missing.row > lesson->entries.size()) continue;
        QString& path = lesson->entries[missing.row - 1].path;
        if (path != missing.path) continue;
        path = missing.found;
        mended.append(&missing);
      }
    if (!mended.isEmpty()) {
      // Saved as every lesson is, then read back to see that it was.
      bool written = WriteLessonFile(checked.number, LessonBytes(*lesson));
      lesson = written ? peekLesson(checked.number, *scratch) : std::nullopt;
      for (const MissingFile* missing : mended)
        written = written && lesson && missing->row <= lesson->entries.size() &&
                  lesson->entries[missing->row - 1].path == missing->found;
      if (written)
        ++outcome.lessonsMended;
      else
        mended.clear();
    }
    outcome.stillMissing += int(checked.missing.size() - mended.size());
  }
  return outcome;
}

int FoundCount(const QList<CheckedLesson>& lessons) {
  int found = 0;
  for (const CheckedLesson& lesson : lessons)
    for (const MissingFile& missing : lesson.missing) found += missing.found.isEmpty() ? 0 : 1;
  return found;
}

int UndecidedCount(const QList<CheckedLesson>& lessons) {
  int undecided = 0;
  for (const CheckedLesson& lesson : lessons)
    for (const MissingFile& missing : lesson.missing) undecided += missing.candidates.isEmpty() ? 0 : 1;
  return undecided;
}

int MissingCount(const QList<CheckedLesson>& lessons) {
  int count = 0;
  for (const CheckedLesson& lesson : lessons) count += int(lesson.missing.size());
  return count;
}
