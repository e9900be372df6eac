// Two teachers at two computers on one shared lesson folder, as a bounded drill: this program is one
// of them. It reads, changes and saves lessons, makes new ones, renames and deletes them, answering
// "Keep both" whenever asked, and logs every save the store reported as done (with the mark it put
// in the lesson) and every delete (with the marks the deleted lesson held).
//
//   lesson_drill run PROGRAM ROUNDS SEED NAME LOG   (PROGRAM: where the installation's settings are)
//   lesson_drill verify FOLDER LOG...
//
// verify checks, afterwards, that every mark reported saved is in a lesson file or was in a lesson
// that a teacher deleted, and that every lesson file is whole. It prints what it found and exits 1
// on any loss.
#include "LessonStore.h"
#include "SaveConflict.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <cstdio>

namespace {
QStringList marksIn(const Lesson& lesson) {
  QStringList marks;
  for (const LessonEntry& entry : lesson.entries) marks << entry.title;
  return marks;
}

void addMark(Lesson& lesson, const QString& mark) {
  lesson.entries.append({mark, QStringLiteral("/drill/") + mark});
}

// A lesson to work on: one that is there now, read whole into `lesson`; 0 when none is.
int readSomeLesson(QRandomGenerator& random, Lesson& lesson) {
  const QList<int> candidates = LessonSlots::list().candidates();
  if (candidates.isEmpty()) return 0;
  const int number = candidates.at(int(random.bounded(qsizetype(candidates.size()))));
  std::optional<Lesson> read = ReadLesson(number);
  if (!read) return 0;
  lesson = std::move(*read);
  return number;
}

int run(const QStringList& args) {
  SetProgramPath(args.at(0) + QStringLiteral("/orvane"));
  SetLessonFolder();
  const int rounds = args.at(1).toInt();
  QRandomGenerator random(args.at(2).toUInt());
  const QString name = args.at(3);
  QFile logFile(args.at(4));
  if (!logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return 2;
  QTextStream log(&logFile);
  SetSaveConflictQuestion([](const SaveConflict&) { return SaveConflictAnswer::KeepBoth; });
  const ProblemReportsOff quiet;
  for (int round = 1; round <= rounds; ++round) {
    const QString mark = QStringLiteral("%1-%2").arg(name).arg(round);
    const quint32 kind = random.bounded(10u);
    int number = 0;
    Lesson lesson;
    if (kind < 2 || (number = readSomeLesson(random, lesson)) == 0 || lesson.entries.size() >= 40) {
      // A new lesson, in the first free slot.
      number = FirstFreeLessonNumber();
      if (number == 0) continue;
      lesson = Lesson{};
      lesson.name = QStringLiteral("New ") + mark;
    } else if (kind == 2) {
      const QStringList held = marksIn(lesson);
      const StoreOutcome removed = RemoveLesson(number);
      log << (removed.written ? "deleted " : "kept ") << number << ' ' << held.join(QLatin1Char(' ')) << '\n';
      log.flush();
      continue;
    } else if (kind == 3) {
      lesson.name = QStringLiteral("Renamed ") + mark;
    }
    addMark(lesson, mark);
    const StoreOutcome saved = SaveLesson(number, lesson);
    if (saved.ok())
      log << "saved " << mark << ' ' << saved.slot << '\n';
    else
      log << "failed " << mark << ' ' << saved.why << '\n';
    log.flush();
    QThread::usleep(random.bounded(3000u));
  }
  return 0;
}

int verify(const QStringList& args) {
  const QDir folder(args.at(0));
  QSet<QString> inFiles, deleted;
  QStringList damaged;
  for (const QString& name : folder.entryList({QStringLiteral("LES_*.VQL")}, QDir::Files)) {
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
      damaged << name + QStringLiteral(" cannot be read");
      continue;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < HeaderSize || (bytes.size() - HeaderSize) % EntrySize != 0 ||
        (bytes.size() - HeaderSize) / EntrySize > MaxPlayEntries) {
      damaged << QStringLiteral("%1 is not a whole lesson (%2 bytes)").arg(name).arg(bytes.size());
      continue;
    }
    constexpr qsizetype TitleAt = offsetof(PlayEntry, title), TitleSize = sizeof(PlayEntry::title);
    for (qsizetype at = HeaderSize; at < bytes.size(); at += EntrySize) {
      const QByteArray title = bytes.mid(at + TitleAt, TitleSize);
      inFiles.insert(QString::fromLatin1(title.left(title.indexOf('\0'))));
    }
  }
  QStringList reportedSaved;
  int saves = 0, failures = 0, deletes = 0;
  for (const QString& path : args.mid(1)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 2;
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QList<QByteArray> words = line.split(' ');
      if (words.first() == "saved") {
        reportedSaved << QString::fromLatin1(words.value(1));
        ++saves;
      } else if (words.first() == "failed") {
        ++failures;
      } else if (words.first() == "deleted") {
        ++deletes;
        for (const QByteArray& mark : words.mid(2)) deleted.insert(QString::fromLatin1(mark));
      }
    }
  }
  QStringList lost;
  for (const QString& mark : reportedSaved)
    if (!inFiles.contains(mark) && !deleted.contains(mark)) lost << mark;
  std::printf("%d saves reported done, %d not saved (said so), %d lessons deleted; %lld lost, %lld damaged\n",
              saves, failures, deletes, qlonglong(lost.size()), qlonglong(damaged.size()));
  for (const QString& mark : lost) std::printf("lost: %s\n", qPrintable(mark));
  for (const QString& what : damaged) std::printf("damaged: %s\n", qPrintable(what));
  return lost.isEmpty() && damaged.isEmpty() && saves > 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.value(0) == QLatin1String("run") && args.size() == 6) return run(args.mid(1));
  if (args.value(0) == QLatin1String("verify") && args.size() >= 3) return verify(args.mid(1));
  std::fprintf(stderr, "usage: lesson_drill run PROGRAM ROUNDS SEED NAME LOG | verify FOLDER LOG...\n");
  return 2;
}
