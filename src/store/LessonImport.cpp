/*
 * Handles lesson files named from outside Orvane. LessonNumberOfFile recognises the folder's own
 * slot files. CheckLessonFile reads only the header to vet a file. CopyLessonFileInto reads a
 * whole file and saves it through SaveLesson. Both checks accept sizes from one header up to a
 * full file and report failures through ReportProblem.
 */
#include "LessonImport.h"

#include "LessonImage.h"
#include "LessonStore.h"
#include "LessonText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cstring>
#include <memory>

namespace {
// A full file is 200 + 400 × 600 = 240200 bytes, and anything larger is refused.
constexpr qint64 LargestLessonFile = HeaderSize + qint64(MaxPlayEntries) * EntrySize;

QString canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

// A damaged file may hold a text field with no terminator: it is cut to the field's width.
template <std::size_t N>
void terminateField(char (&field)[N]) {
  if (std::memchr(field, 0, N) == nullptr) field[N - 1] = '\0';
}
}  // namespace

int LessonNumberOfFile(const QString& path) {
  static const QRegularExpression slotName(QStringLiteral("^LES_(\\d{3,4})\\.VQL$"));
  const QFileInfo file(path);
  const auto match = slotName.match(file.fileName());
  if (!match.hasMatch()) return 0;
  const int number = match.captured(1).toInt();
  // A name the pattern takes must also equal the file name LessonFilePath gives for that number,
  // so any other digit spelling of the same number gives 0.
  if (number < 1 || number > MaxLessons || file.fileName() != QFileInfo(LessonFilePath(number)).fileName())
    return 0;
  const QString own = canonical(LessonFilePath(number));
  // Comparing canonical paths resolves links and relative forms. A slot file that does not exist
  // canonicalises to empty and gives 0.
  return !own.isEmpty() && own == canonical(path) ? number : 0;
}

std::optional<Lesson> CheckLessonFile(const QString& path) {
  QFile file(path);
  bool ok = !QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly);
  ok = ok && file.size() >= HeaderSize && file.size() <= LargestLessonFile;
  LessonHeader read{};
  ok = ok && file.read(reinterpret_cast<char*>(&read), HeaderSize) == HeaderSize;
  if (!ok) {
    ReportProblem(QDir::toNativeSeparators(path), FileProblem::CannotOpen);
    return std::nullopt;
  }
  return LessonFromHeader(read);
}

int CopyLessonFileInto(const QString& path, LessonNumber number) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() < HeaderSize || file.size() > LargestLessonFile) {
    ReportProblem(QDir::toNativeSeparators(path), FileProblem::CannotOpen);
    return 0;
  }
  const Lesson lesson = LessonFromBytes(file.readAll());
  const StoreOutcome saved = SaveLesson(number, lesson);
  // A save that ends as Cancelled is not reported as a problem.
  if (!saved.ok() && saved.problem != StoreProblem::Cancelled)
    ReportProblemText(LessonNotSavedText(saved, lesson.name), QStringLiteral("Lesson not saved"));
  return saved.slot;
}
