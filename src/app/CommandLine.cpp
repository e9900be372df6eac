/*
 * Turns the program's arguments into a CommandLine: start with a StartRequest, print text, or fail
 * with a message and exit code 2. Help and version return as soon as they are met. Paths are
 * collected and checked only after every argument has been read. StartRequest::text and fromText
 * convert a request to one line of text and back, so a later start can hand its request to the
 * copy already running.
 */
#include "CommandLine.h"

#include "ProgramVersion.h"

#include <QDir>
#include <QUrl>

namespace {
const QString Usage = QStringLiteral(
    "Usage: orvane [LESSON-FILE]\n"
    "       orvane --new-lesson | --library\n"
    "       orvane --help | --version\n"
    "\n"
    "Orvane pre-loads the files of a lesson and shows them one after another.\n"
    "\n"
    "  LESSON-FILE    open this lesson file on the Run screen; a lesson from outside\n"
    "                 the lesson folder is copied into it first, after asking;\n"
    "                 a packed lesson (.orvane-lesson) is unpacked into it\n"
    "  --new-lesson   make a new lesson and open the Setup screen on it\n"
    "  --library      choose a lesson in the library and open it on the Run screen\n"
    "  -h, --help     show this help and end\n"
    "  -v, --version  show Orvane's version and end\n"
    "\n"
    "When Orvane is already running, the lesson file or action is handed to it.\n");

// The message goes to standard error, so exit code 2 is set here.
CommandLine failure(const QString& why) {
  CommandLine result;
  result.outcome = CommandLine::Fail;
  result.text = QStringLiteral("orvane: %1\nTry 'orvane --help' for more.\n").arg(why);
  result.exitCode = 2;
  return result;
}

// exitCode keeps its default of 0.
CommandLine printing(const QString& text) {
  CommandLine result;
  result.outcome = CommandLine::Print;
  result.text = text;
  return result;
}

const QLatin1String OpenWord("open"), NewLessonWord("new-lesson"), LibraryWord("library"), ShowWord("show");
}  // namespace

QString StartRequest::text() const {
  switch (kind) {
    case OpenLesson:
      return OpenWord + QLatin1Char(' ') + QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    case NewLesson: return NewLessonWord;
    case Library: return LibraryWord;
    case Show: return ShowWord;
    case None: break;
  }
  return QString();
}

// Keywords must match exactly. After "open ", a strict URL must name a local, absolute file, or
// the result is nullopt.
std::optional<StartRequest> StartRequest::fromText(const QString& text) {
  StartRequest request;
  if (text == NewLessonWord) {
    request.kind = NewLesson;
  } else if (text == LibraryWord) {
    request.kind = Library;
  } else if (text == ShowWord) {
    request.kind = Show;
  } else if (text.startsWith(OpenWord + QLatin1Char(' '))) {
    const QUrl url(text.mid(OpenWord.size() + 1), QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) return std::nullopt;
    request.kind = OpenLesson;
    request.path = url.toLocalFile();
    if (!QDir::isAbsolutePath(request.path)) return std::nullopt;
  } else {
    return std::nullopt;
  }
  return request;
}

CommandLine ParseCommandLine(const QStringList& arguments, const QString& workingFolder) {
  CommandLine result;
  QStringList paths;
  bool optionsEnd = false;
  for (const QString& argument : arguments) {
    // After "--", every argument is a path, which allows file names that begin with "-". A lone
    // "-" is also taken as a path.
    if (optionsEnd || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
      paths << argument;
    } else if (argument == QLatin1String("--")) {
      optionsEnd = true;
    } else if (argument == QLatin1String("-h") || argument == QLatin1String("--help")) {
      // Returns before any later argument is checked, so "--help --bogus" prints help. An earlier
      // unknown option would already have failed.
      return printing(Usage);
    } else if (argument == QLatin1String("-v") || argument == QLatin1String("--version")) {
      return printing(QStringLiteral("Orvane %1\n").arg(QLatin1String(ProgramVersion)));
    } else if (argument == QLatin1String("--new-lesson") || argument == QLatin1String("--library")) {
      const auto kind =
          argument == QLatin1String("--library") ? StartRequest::Library : StartRequest::NewLesson;
      // Repeating the same option, as in "--library --library", is accepted; only mixing the two
      // fails.
      if (result.request.kind != StartRequest::None && result.request.kind != kind)
        return failure(QStringLiteral("--new-lesson and --library cannot be used together."));
      result.request.kind = kind;
    } else {
      return failure(QStringLiteral("unknown option '%1'.").arg(argument));
    }
  }
  if (paths.size() > 1) return failure(QStringLiteral("give one lesson file at a time."));
  if (paths.size() == 1) {
    if (result.request.kind != StartRequest::None)
      return failure(QStringLiteral("a lesson file cannot be given with --new-lesson or --library."));
    if (paths.first().isEmpty()) return failure(QStringLiteral("the lesson file's name is empty."));
    result.request.kind = StartRequest::OpenLesson;
    // A relative path is resolved from workingFolder and cleaned. For example, "../x.les" from
    // "/home/t/docs" becomes "/home/t/x.les". With no arguments at all, kind stays None.
    result.request.path = QDir::cleanPath(QDir(workingFolder).absoluteFilePath(paths.first()));
  }
  return result;
}
