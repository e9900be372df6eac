/*
 * Builds a throw-away installation in a temporary folder and points the store's shared settings at
 * it: the program path, the lesson folder, and a problem reporter that collects reports in
 * problems. Lesson files can be written field by field from the store's own header and play-entry
 * structs, or as raw bytes, and they are read back raw. The destructor clears the callbacks that
 * capture this, so none outlives the object.
 */
#include "StoreEnvironment.h"

#include "LessonStore.h"
#include "LessonText.h"
#include "SaveConflict.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstring>

QByteArray HeaderBytes(const char* name, const char* category, int8_t colour) {
  LessonHeader header{};
  // The header is zeroed first and each copy stops one byte short of the field, so a terminating
  // zero always remains and a longer text is cut.
  std::strncpy(header.name, name, sizeof header.name - 1);
  std::strncpy(header.category, category, sizeof header.category - 1);
  header.colourIndex = colour;
  return QByteArray(reinterpret_cast<const char*>(&header), sizeof header);
}

StoreEnvironment::StoreEnvironment() : dir_(std::make_unique<QTemporaryDir>()) {
  QDir root(dir_->path());
  root.mkpath(QStringLiteral("Lessons"));
  root.mkpath(QStringLiteral("SampleFiles"));
  root.mkpath(QStringLiteral("Help"));
  // Naming a program file inside the root makes the root the program folder that folder() returns.
  SetProgramPath(root.filePath(QStringLiteral("orvane")));
  SetLessonFolder();
  // The reporter is called with the content before the title, and the report stores each under its
  // own name, so the two are not swapped.
  SetProblemReporter([this](const QString& content, const QString& title) {
    problems << ProblemReport{title, content};
  });
  SetSaveConflictQuestion(nullptr);
}

StoreEnvironment::~StoreEnvironment() {
  SetProblemReporter(nullptr);
  SetSaveConflictQuestion(nullptr);
}

QString StoreEnvironment::folder() const { return ProgramFolder(); }

QString StoreEnvironment::lessonFolder() const {
  return QDir(dir_->path()).filePath(QStringLiteral("Lessons"));
}

QString StoreEnvironment::lessonPath(int number) const { return LessonFilePath(number); }

void StoreEnvironment::writeLesson(int number, const LessonContent& lesson) {
  LessonHeader header{};
  SetField(header.name, lesson.name);
  SetField(header.category, lesson.category);
  header.colourIndex = static_cast<int8_t>(lesson.colour);
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (qsizetype i = 0; i < lesson.titles.size(); ++i) {
    PlayEntry entry{};
    SetField(entry.title, lesson.titles[i]);
    // A title without a matching path uses the title as its path: titles {a, b} with paths {p}
    // give the entries (a, p) and (b, b).
    SetField(entry.path, i < lesson.paths.size() ? lesson.paths[i] : lesson.titles[i]);
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  writeBytes(number, bytes);
}

void StoreEnvironment::writeBytes(int number, const QByteArray& bytes) {
  QFile file(lessonPath(number));
  // On failure QVERIFY2 returns from writeBytes and fails the test with the file's name as the
  // message, so nothing is written.
  QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
  file.write(bytes);
}

QByteArray StoreEnvironment::readBytes(int number) const {
  QFile file(lessonPath(number));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QString StoreEnvironment::makeFile(const QString& relativePath, qint64 size) {
  const QString path = QDir(dir_->path()).filePath(relativePath);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  // If the file cannot be opened, nothing is created, but the path is still returned.
  if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(size, 'x'));
  return QDir::toNativeSeparators(path);
}

QStringList StoreEnvironment::problemTitles() const {
  QStringList titles;
  for (const auto& p : problems) titles << p.title;
  return titles;
}
