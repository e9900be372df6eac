// Orvane's command line: what a start was asked to do, read before any window is made (so that
// --help and --version work without a display).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What a start asks the running Orvane to do. As text it is one line ("open file:///...",
// "new-lesson", "library", "show"), the form in which a later start hands it to the copy that runs.
// Show (bring the running copy's window to the front) is what a later start without a lesson file
// or an action asks.
struct StartRequest {
  enum Kind { None, OpenLesson, NewLesson, Library, Show };
  Kind kind = None;
  QString path;  // OpenLesson: the lesson file, a full path

  QString text() const;
  // The request a text stands for; nothing for a text that stands for none.
  static std::optional<StartRequest> fromText(const QString& text);
};

struct CommandLine {
  enum Outcome { Start, Print, Fail };
  Outcome outcome = Start;
  StartRequest request;  // Start
  QString text;          // Print: for standard output; Fail: for standard error
  int exitCode = 0;      // Print 0, Fail 2
};

// Reads the arguments after the program's name; a relative lesson path is taken from
// `workingFolder`.
CommandLine ParseCommandLine(const QStringList& arguments, const QString& workingFolder);
