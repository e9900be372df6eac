/*
 * Keeps the reporter installed by the interface and a count of live ProblemReportsOff. Reports go
 * through that reporter, or to qWarning when none is set. The count, not a flag, decides whether
 * the store's reads report.
 */
#include "ProblemReports.h"

#include <QtGlobal>

namespace {
ProblemReporter problemReporter;
int reportsOffDepth = 0;  // how many ProblemReportsOff live
}  // namespace

void SetProblemReporter(ProblemReporter reporter) { problemReporter = std::move(reporter); }

void ReportProblemText(const QString& content, const QString& title) {
  if (problemReporter)
    problemReporter(content, title);
  else
    qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(content));
}

void ReportProblem(const QString& subject, FileProblem problem) {
  QString content = QStringLiteral("Orvane cannot open file '%1' - there may be a problem.").arg(subject);
  const QString title = QStringLiteral("Problem %1: CAN'T FIND FILE").arg(int(problem));
  content += QStringLiteral("\nPlease make a note of this problem & contact the ");
  content += QStringLiteral("HelpLine as soon as possible for guidance.\nThank you.");
  ReportProblemText(content, title);
}

ProblemReportsOff::ProblemReportsOff() { ++reportsOffDepth; }
ProblemReportsOff::~ProblemReportsOff() { --reportsOffDepth; }

// Nesting works by counting: with two ProblemReportsOff alive and one gone, the depth is 1 and
// reports stay off.
bool ProblemReportsOn() { return reportsOffDepth == 0; }
