// Orvane: one copy at a time; the opening screen is the main window.
#include "ErrorHandler.h"
#include "Startup.h"

#include <QMessageBox>
#include <exception>

int main(int argc, char** argv) {
  OrvaneApplication app(argc, argv);
  try {
    if (!StartOrvane()) return 1;
    const int code = app.exec();
    StopOrvane();
    return code;
  } catch (const std::exception& error) {
    // Before the opening screen is up, errors are not Orvane's own messages yet.
    QMessageBox::critical(nullptr, QStringLiteral("Orvane"), QString::fromLocal8Bit(error.what()));
  }
  return 0;
}
