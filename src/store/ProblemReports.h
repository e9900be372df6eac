// How the store tells the teacher of a lesson file it cannot open. The store has no widgets: the
// user interface installs how a report is shown (SetProblemReporter). Reads that only look for
// lessons (scans, checks, counts) turn the reports off while they run (ProblemReportsOff).
#pragma once

#include <QString>
#include <functional>

using ProblemReporter = std::function<void(const QString& content, const QString& title)>;
void SetProblemReporter(ProblemReporter reporter);

// Shows a problem report through the user interface's reporter, whether reports are off or not.
void ReportProblemText(const QString& content, const QString& title);

// What went wrong with a lesson file. The number stands in the report's title ("Problem 1: ...").
enum class FileProblem { CannotOpen = 1, AlreadyOpen = 2 };
// Reports that `subject`, a file's path, cannot be opened.
void ReportProblem(const QString& subject, FileProblem problem);

// While one of these lives, the store's reads report no file they cannot open. They may nest:
// reports are on again once the last one has gone.
class ProblemReportsOff {
 public:
  ProblemReportsOff();
  ~ProblemReportsOff();
  ProblemReportsOff(const ProblemReportsOff&) = delete;
  ProblemReportsOff& operator=(const ProblemReportsOff&) = delete;
};
// False while a ProblemReportsOff lives.
bool ProblemReportsOn();
