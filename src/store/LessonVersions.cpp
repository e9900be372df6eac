#include "LessonVersions.h"

#include "DiskWrite.h"
#include "LessonImage.h"
#include "LessonStamps.h"
#include "LessonStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSysInfo>
#include <QTimeZone>
#include <algorithm>
#include <cstring>
#include <memory>

namespace {
const QString VersionsFolderName = QStringLiteral("Earlier versions");
const QString UnknownComputer = QStringLiteral("an unknown computer");
const QString SavedFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
// Anything bigger is surely no lesson, and is not copied whole into memory to be kept.
constexpr qint64 LargestFileKept = 16 * 1024 * 1024;

// A damaged file may hold a text field with no terminator: it is cut to the field's width.
template <std::size_t N>
void terminateField(char (&field)[N]) {
  if (std::memchr(field, 0, N) == nullptr) field[N - 1] = '\0';
}

QDateTime clockForTests;
QString computerForTests;

QDateTime now() { return clockForTests.isValid() ? clockForTests : QDateTime::currentDateTimeUtc(); }

// A computer's name as a file name may hold it on every system: letters, digits, '-' and '_'.
// It never holds a space, so it cannot be taken for UnknownComputer.
QString computerName() {
  const QString host = computerForTests.isEmpty() ? QSysInfo::machineHostName() : computerForTests;
  QString name;
  for (const QChar c : host) name += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
  name = name.left(40);
  while (name.startsWith(QLatin1Char('_'))) name.remove(0, 1);
  while (name.endsWith(QLatin1Char('_'))) name.chop(1);
  return name;
}

QString lessonPrefix(LessonNumber number) {
  return QStringLiteral("LES_%1").arg(number, 3, 10, QLatin1Char('0'));
}

QString notePath(LessonNumber number) {
  return QDir(LessonVersionsFolder()).filePath(lessonPrefix(number) + QStringLiteral(" last save.txt"));
}

const QRegularExpression& versionName() {
  static const QRegularExpression name(QStringLiteral(
      "^LES_(\\d{3,4}) saved (\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d) UTC on (\\S+|an unknown computer)"
      "(?: \\((\\d+)\\))?\\.VQL$"));
  return name;
}

struct Saver {
  QString computer;
  QDateTime saved;
};

// Who saved the lesson file holding `bytes`: the note of the last save, when it was written for these
// very bytes; otherwise the file's own time, with the computer unknown.
Saver saverOf(LessonNumber number, const QByteArray& bytes, const QDateTime& modified) {
  QFile note(notePath(number));
  if (note.open(QIODevice::ReadOnly)) {
    const QStringList lines = QString::fromUtf8(note.read(4096)).split(QLatin1Char('\n'));
    const QByteArray checksum = LessonChecksum(bytes.constData(), bytes.size()).toHex();
    if (lines.size() >= 3 && lines[2].trimmed().toLatin1() == checksum) {
      const QDateTime saved = QDateTime::fromString(lines[1].trimmed(), Qt::ISODate);
      if (saved.isValid()) return {lines[0].trimmed(), saved.toUTC()};
    }
  }
  return {QString(), modified.toUTC()};
}

bool writeWhole(const QString& path, QByteArrayView bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (!WriteToDisk(file, bytes.data(), bytes.size())) {
    file.cancelWriting();
    file.commit();
    return false;
  }
  return file.commit();
}

bool noteSaver(LessonNumber number, QByteArrayView bytes) {
  const QString note = computerName() + QLatin1Char('\n') + now().toString(Qt::ISODate) + QLatin1Char('\n') +
                       QString::fromLatin1(LessonChecksum(bytes.data(), bytes.size()).toHex()) +
                       QLatin1Char('\n');
  return writeWhole(notePath(number), note.toUtf8());
}

// A name no version of the lesson has yet.
QString newVersionPath(LessonNumber number, const Saver& saver) {
  const QDir folder(LessonVersionsFolder());
  const QString base = QStringLiteral("%1 saved %2 UTC on %3")
                           .arg(lessonPrefix(number), saver.saved.toString(SavedFormat),
                                saver.computer.isEmpty() ? UnknownComputer : saver.computer);
  QString path = folder.filePath(base + QStringLiteral(".VQL"));
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = folder.filePath(QStringLiteral("%1 (%2).VQL").arg(base).arg(n));
  return path;
}

// Lesson n's versions, newest first; with `readHeaders`, each with its entries and name.
QList<LessonVersion> listVersions(LessonNumber number, bool readHeaders) {
  QList<LessonVersion> versions;
  if (number < 1 || number > MaxLessons) return versions;
  const QDir folder(LessonVersionsFolder());
  const QList<QFileInfo> files =
      folder.entryInfoList({lessonPrefix(number) + QStringLiteral(" saved *.VQL")}, QDir::Files);
  QList<int> copies;  // the " (n)" of each version: the same second, a later version
  for (const QFileInfo& file : files) {
    const auto match = versionName().match(file.fileName());
    if (!match.hasMatch() || match.captured(1) != lessonPrefix(number).mid(4)) continue;
    LessonVersion version;
    version.path = file.absoluteFilePath();
    const QDateTime written = QDateTime::fromString(match.captured(2), SavedFormat);
    version.saved = QDateTime(written.date(), written.time(), QTimeZone::utc());
    if (!version.saved.isValid()) continue;
    if (match.captured(3) != UnknownComputer) version.computer = match.captured(3);
    if (readHeaders) {
      const qint64 size = file.size();
      LessonHeader header;
      QFile read(version.path);
      if (size < HeaderSize || (size - HeaderSize) / EntrySize > MaxPlayEntries ||
          !read.open(QIODevice::ReadOnly) ||
          read.read(reinterpret_cast<char*>(&header), HeaderSize) != HeaderSize) {
        version.entries = -1;
      } else {
        version.entries = int((size - HeaderSize) / EntrySize);
        NormaliseLessonHeader(header);
        version.name = FromAnsi(header.name);
      }
    }
    versions.append(version);
    copies.append(match.captured(4).toInt());
  }
  QList<qsizetype> order(versions.size());
  for (qsizetype i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
    if (versions[a].saved != versions[b].saved) return versions[a].saved > versions[b].saved;
    if (copies[a] != copies[b]) return copies[a] > copies[b];
    return versions[a].path < versions[b].path;
  });
  QList<LessonVersion> newestFirst;
  for (qsizetype i : order) newestFirst.append(versions[i]);
  return newestFirst;
}

// Keeps the newest MostVersionsKept versions; past the newest VersionsKeptWhateverTheirAge, none
// saved more than VersionDaysKept days ago. Also removes what a killed copy left half written.
void prune(LessonNumber number) {
  const QList<LessonVersion> versions = listVersions(number, false);
  const QDateTime oldest = now().addDays(-VersionDaysKept);
  for (qsizetype i = VersionsKeptWhateverTheirAge; i < versions.size(); ++i) {
    if (i < MostVersionsKept && versions[i].saved >= oldest) continue;
    if (!QFile::remove(versions[i].path))
      qWarning("Orvane could not remove the earlier version %s", qUtf8Printable(versions[i].path));
  }
  const QRegularExpression leftover(
      QStringLiteral("^%1 .*\\.(VQL|txt)\\.[A-Za-z0-9]{6}$").arg(lessonPrefix(number)));
  const QDateTime leftBefore = QDateTime::currentDateTimeUtc().addSecs(-LeftoverSaveFileAgeSeconds);
  const QDir folder(LessonVersionsFolder());
  for (const QFileInfo& file :
       folder.entryInfoList({lessonPrefix(number) + QStringLiteral(" *")}, QDir::Files | QDir::Hidden)) {
    if (leftover.match(file.fileName()).hasMatch() && file.lastModified() < leftBefore)
      QFile::remove(file.absoluteFilePath());
  }
}

// Reads a file that is meant to be a lesson: a whole header, at most MaxPlayEntries entries (bytes
// past the last whole entry are not part of the lesson, as ReadLesson sees it). Empty when it is not.
QByteArray readLessonBytes(const QString& path, QString& problem) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    problem =
        QCoreApplication::translate("LessonVersions",
                                    "The earlier version cannot be read: it may have been removed meanwhile "
                                    "(perhaps by another computer sharing the lesson folder).");
    return {};
  }
  const qint64 size = file.size();
  if (size < HeaderSize || (size - HeaderSize) / EntrySize > MaxPlayEntries) {
    problem = QCoreApplication::translate("LessonVersions",
                                          "The earlier version is damaged: it is not a whole lesson file.");
    return {};
  }
  const qint64 lessonBytes = HeaderSize + (size - HeaderSize) / EntrySize * EntrySize;
  QByteArray bytes = file.read(lessonBytes);
  if (bytes.size() != lessonBytes) {
    problem =
        QCoreApplication::translate("LessonVersions", "The earlier version could not be read to its end.");
    return {};
  }
  return bytes;
}
}  // namespace

QString LessonVersionsFolder() { return QDir(LessonFolder()).filePath(VersionsFolderName); }

bool KeepLessonVersion(LessonNumber number, QByteArrayView replacement) {
  if (number < 1 || number > MaxLessons) return false;
  const QString lessonPath = LessonFilePath(number);
  const QFileInfo lesson(lessonPath);
  bool kept = true;
  bool replaced = true;  // the file about to be written differs from the one there
  // The store never makes the lesson folder itself: without it the save fails, and says so.
  const QDir lessons(LessonFolder());
  if (!lessons.exists()) return false;
  if (!QFileInfo(LessonVersionsFolder()).isDir() && !lessons.mkdir(VersionsFolderName)) {
    qWarning("Orvane could not make the folder of earlier versions %s",
             qUtf8Printable(LessonVersionsFolder()));
    return false;
  }
  // A file too short to be a lesson (a free slot just claimed) holds nothing to go back to.
  if (lesson.isFile() && lesson.size() >= HeaderSize) {
    QFile file(lessonPath);
    QByteArray bytes;
    if (lesson.size() > LargestFileKept || !file.open(QIODevice::ReadOnly)) {
      kept = false;
    } else {
      bytes = file.readAll();
      kept = bytes.size() == lesson.size();
    }
    replaced = !kept || QByteArrayView(bytes) != replacement;
    if (kept && replaced) {
      const Saver saver = saverOf(number, bytes, lesson.lastModified());
      kept = writeWhole(newVersionPath(number, saver), bytes);
      prune(number);
    }
    if (!kept) qWarning("Orvane could not keep an earlier version of %s", qUtf8Printable(lessonPath));
  }
  // The computer that saved a file is noted only when it changes: a save of what is already there
  // leaves the note of whoever saved it.
  if (replaced && !noteSaver(number, replacement)) {
    qWarning("Orvane could not note the save of %s", qUtf8Printable(lessonPath));
    return false;
  }
  return kept;
}

QList<LessonVersion> ListLessonVersions(LessonNumber number) { return listVersions(number, true); }

std::optional<Lesson> ReadLessonVersion(const QString& path) {
  QString problem;
  const QByteArray bytes = readLessonBytes(path, problem);
  if (bytes.isEmpty()) return std::nullopt;
  return LessonFromBytes(bytes);
}

RestoreOutcome RestoreLessonVersion(LessonNumber number, const QString& path) {
  RestoreOutcome outcome;
  if (number < 1 || number > MaxLessons) {
    outcome.problem = QCoreApplication::translate("LessonVersions", "There is no lesson %1.").arg(number);
    return outcome;
  }
  const QByteArray bytes = readLessonBytes(path, outcome.problem);
  if (bytes.isEmpty()) return outcome;
  QFile current(LessonFilePath(number));
  if (current.open(QIODevice::ReadOnly) && current.size() == bytes.size() && current.readAll() == bytes) {
    outcome.slot = number;
    outcome.unchanged = true;
    return outcome;
  }
  current.close();
  // Written back byte for byte as the version holds it.
  const StoreOutcome saved = SaveLessonFile(number, bytes);
  outcome.slot = saved.slot;
  if (!saved.ok())
    outcome.problem =
        QCoreApplication::translate("LessonVersions", "Orvane could not save it as lesson %1. %2")
            .arg(number)
            .arg(saved.why);
  return outcome;
}

void SetLessonVersionsClock(const QDateTime& nowUtc) { clockForTests = nowUtc.toUTC(); }

void SetLessonVersionsComputer(const QString& computer) { computerForTests = computer; }
