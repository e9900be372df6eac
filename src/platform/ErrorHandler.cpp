#include "ErrorHandler.h"

#include "Configuration.h"
#include "MessageBox.h"

#include <exception>

#include <QCoreApplication>

namespace {
bool handlerInstalled = false;
}

void SetErrorHandlerInstalled(bool installed) { handlerInstalled = installed; }
bool ErrorHandlerInstalled() { return handlerInstalled; }

void ShowApplicationError(QObject*, const QString& errorMessage) {
  const QString content =
      QCoreApplication::translate(
          "ErrorHandler",
          "The following error has been detected in Orvane:\n\nError Message = %1\n\nPlease make a note of "
          "the error message & what your steps were leading up to the error, and then contact the HelpLine "
          "(%2) as soon as possible.\n\nThank you.")
          .arg(errorMessage, QString::fromLatin1(config::SupportEmail));
  Tell(MessageOwner(), QCoreApplication::translate("ErrorHandler", "Message from Orvane"), content);
}

OrvaneApplication::OrvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrvaneApplication::notify(QObject* receiver, QEvent* event) {
  if (!handlerInstalled) return QApplication::notify(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowApplicationError(receiver, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowApplicationError(receiver, QCoreApplication::translate("ErrorHandler", "An unknown error"));
  }
  return false;
}
