#include "TestEnvironment.h"

#include "MessageBox.h"
#include "LessonText.h"
#include "Rwfilesdef.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <cstring>

QByteArray HeaderBytes(const char* name, const char* category, int8_t colour) {
  LessonHeader header{};
  std::strncpy(header.Name, name, sizeof header.Name - 1);
  std::strncpy(header.Category, category, sizeof header.Category - 1);
  header.ColourIndex = colour;
  return QByteArray(reinterpret_cast<const char*>(&header), sizeof header);
}

void ResetGlobals() {
  std::memset(&CurrentLesson, 0, sizeof CurrentLesson);
  CurrentLessonNumber = 0;
  ReportProblems = 1;
  DialogText1.clear();
  DialogText2.clear();
  DialogText3.clear();
  DialogText4.clear();
  DialogMaxLength = 0;
  DialogColour = 0;
  std::memset(CategoryList, 0, sizeof CategoryList);
  CategoryCount = 0;
  FoundLessonCount = 0;
  std::memset(FoundLessons, 0, sizeof FoundLessons);
}

TestEnvironment::TestEnvironment() : dir_(std::make_unique<QTemporaryDir>()) {
  QDir root(dir_->path());
  root.mkpath(QStringLiteral("Lessons"));
  root.mkpath(QStringLiteral("SampleFiles"));
  root.mkpath(QStringLiteral("Help"));
  SetProgramPath(root.filePath(QStringLiteral("orvane")));
  SetLessonFolder();
  ResetGlobals();
  InstallProblemReporter();

  platform::resetHooks();
  auto& h = platform::hooks();
  h.runMessage = [this](const platform::Message& message) {
    messages << message;
    return answers.isEmpty() ? 1 : answers.takeFirst();
  };
  h.playAlert = [this] { ++alerts; };
  h.openWithDesktop = [this](const QString& target) { opened << target; };
  h.startFile = [this](const QString& path) { started << path; };
  h.showHelp = [this](int context) { helpContexts << context; };
  h.exitProcess = [this](int code) { exitCodes << code; };
  h.chooseFile = [this] { return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst(); };
}

TestEnvironment::~TestEnvironment() {
  // A queued answer that no message used means the test expected a message that never came.
  if (!answers.isEmpty()) QTest::qFail("queued message answers were never used", __FILE__, __LINE__);
  platform::resetHooks();
  SetProblemReporter(nullptr);
  ResetGlobals();
}

QString TestEnvironment::folder() const { return ProgramFolder(); }

QString TestEnvironment::lessonFolder() const { return QDir(dir_->path()).filePath(QStringLiteral("Lessons")); }

QString TestEnvironment::lessonPath(int number) const { return LessonFilePath(number); }

void TestEnvironment::writeLesson(int number, const LessonContent& lesson) {
  LessonHeader header{};
  SetField(header.Name, lesson.name);
  SetField(header.Category, lesson.category);
  header.ColourIndex = static_cast<int8_t>(lesson.colour);
  QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (qsizetype i = 0; i < lesson.titles.size(); ++i) {
    PlayEntry entry{};
    SetField(entry.Title, lesson.titles[i]);
    SetField(entry.Path, i < lesson.paths.size() ? lesson.paths[i] : lesson.titles[i]);
    bytes.append(reinterpret_cast<const char*>(&entry), sizeof entry);
  }
  writeBytes(number, bytes);
}

void TestEnvironment::writeBytes(int number, const QByteArray& bytes) {
  QFile file(lessonPath(number));
  QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.fileName()));
  file.write(bytes);
}

QByteArray TestEnvironment::readBytes(int number) const {
  QFile file(lessonPath(number));
  if (!file.open(QIODevice::ReadOnly)) return QByteArray();
  return file.readAll();
}

QString TestEnvironment::makeFile(const QString& relativePath, qint64 size) {
  const QString path = QDir(dir_->path()).filePath(relativePath);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(size, 'x'));
  return QDir::toNativeSeparators(path);
}

QStringList TestEnvironment::messageTitles() const {
  QStringList titles;
  for (const auto& m : messages) titles << m.instruction;
  return titles;
}
