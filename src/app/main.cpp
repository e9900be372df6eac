// Orvane: one copy at a time; the opening screen is the main window.
#include "CommandLine.h"
#include "ErrorHandler.h"
#include "Startup.h"

#include <QDir>
#include <QMessageBox>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  // The command line is read before any window is made: --help and --version need no display.
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine command = ParseCommandLine(arguments, QDir::currentPath());
  if (command.outcome != CommandLine::Start) {
    std::fputs(command.text.toLocal8Bit().constData(),
               command.outcome == CommandLine::Print ? stdout : stderr);
    return command.exitCode;
  }
  OrvaneApplication app(argc, argv);
  try {
    const StartResult start = StartOrvane(command.request);
    if (!start) return start.exitCode;
    const int code = app.exec();
    StopOrvane();
    return code;
  } catch (const std::exception& error) {
    // Before the opening screen is up, errors are not Orvane's own messages yet.
    QMessageBox::critical(nullptr, QStringLiteral("Orvane"), QString::fromLocal8Bit(error.what()));
  }
  return 0;
}
