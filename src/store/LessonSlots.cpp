// The lesson folder read once: which of the 1000 lesson file names are there.
#include "LessonStore.h"

#include <QFileInfo>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
constexpr bool isDigit(int c) { return c >= '0' && c <= '9'; }
constexpr int upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The slot whose file name ("LES_%03d.VQL") `name` is, or 0. A name that matches only when case
// is ignored gives its slot too, with `exactCase` false: whether the file system takes it for the
// lesson's name is for the file system to say.
template <typename Char>
int slotOfName(const std::basic_string<Char>& name, bool& exactCase) {
  if (name.size() != 11 && name.size() != 12) return 0;
  const std::size_t digits = name.size() - 8;
  static const char prefix[] = "LES_", suffix[] = ".VQL";
  exactCase = true;
  auto matches = [&](std::size_t at, const char* text) {
    for (std::size_t i = 0; text[i] != 0; ++i) {
      const int c = int(name[at + i]);
      if (c == text[i]) continue;
      if (upper(c) != text[i]) return false;
      exactCase = false;
    }
    return true;
  };
  if (!matches(0, prefix) || !matches(4 + digits, suffix)) return 0;
  int number = 0;
  for (std::size_t i = 4; i < 4 + digits; ++i) {
    if (!isDigit(int(name[i]))) return 0;
    number = number * 10 + int(name[i]) - '0';
  }
  // Three digits for 1 to 999, four only for 1000: "LES_0012.VQL" is no lesson's name.
  if (digits == 4 && number != MaxLessons) return 0;
  return number >= 1 && number <= MaxLessons ? number : 0;
}
}  // namespace

void LessonSlots::note(LessonNumber number, bool exists, bool isFolder) {
  taken_[std::size_t(number)] = exists;
  mayHold_[std::size_t(number)] = exists && !isFolder;
}

LessonSlots LessonSlots::list() {
  LessonSlots listing;
  auto askFileSystem = [&listing](int number) {
    const QFileInfo file(LessonFilePath(number));
    listing.note(number, file.exists(), file.isDir());
  };
  namespace fs = std::filesystem;
  std::error_code error;
  fs::directory_iterator entry(fs::path(LessonFolder().toStdU16String()), error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    bool exactCase = true;
    const int number = slotOfName(entry->path().filename().native(), exactCase);
    if (number == 0) continue;
    // The listing tells the kind of an entry, and only a link is looked up to see where it leads.
    // Whether a name in other letters is the lesson's own is for the file system to say.
    if (!exactCase) {
      askFileSystem(number);
      continue;
    }
    std::error_code kindError;
    const bool exists = entry->exists(kindError), isFolder = exists && entry->is_directory(kindError);
    if (kindError)
      askFileSystem(number);  // a link that leads nowhere, or one that cannot be followed
    else
      listing.note(number, exists, isFolder);
  }
  if (error && error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory) {
    // A folder that cannot be listed may still let its files be reached by name.
    for (int n = 1; n <= MaxLessons; ++n) askFileSystem(n);
  }
  return listing;
}

bool LessonSlots::taken(LessonNumber number) const {
  return number >= 1 && number <= MaxLessons && taken_[std::size_t(number)];
}

bool LessonSlots::mayHoldLesson(LessonNumber number) const {
  return number >= 1 && number <= MaxLessons && mayHold_[std::size_t(number)];
}

int LessonSlots::firstFree() const {
  for (int n = 1; n <= MaxLessons; ++n)
    if (!taken_[std::size_t(n)]) return n;
  return 0;
}

bool LessonSlots::any() const { return taken_.any(); }

QList<int> LessonSlots::candidates() const {
  QList<int> numbers;
  for (int n = 1; n <= MaxLessons; ++n)
    if (mayHold_[std::size_t(n)]) numbers.append(n);
  return numbers;
}
