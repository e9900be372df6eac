/*
 * Catches exceptions that escape event delivery and shows them in a message box. This happens only
 * after SetErrorHandlerInstalled(true); until then, notify passes events straight through and
 * exceptions propagate as usual.
 */
#include "ErrorHandler.h"

#include "Configuration.h"
#include "MessageBox.h"

#include <exception>

namespace {
bool handlerInstalled = false;
}

void SetErrorHandlerInstalled(bool installed) { handlerInstalled = installed; }
bool ErrorHandlerInstalled() { return handlerInstalled; }

// The receiver is not used, and the box's owner comes from MessageOwner().
void ShowApplicationError(QObject*, const QString& errorMessage) {
  const QString content =
      QStringLiteral("The following error has been detected in Orvane:") +
      QStringLiteral("\n\nError Message = ") + errorMessage +
      QStringLiteral(
          "\n\nPlease make a note of the error message & what your steps were leading up to the error, "
          "and then contact the HelpLine (") +
      QString::fromLatin1(config::SupportEmail) + QStringLiteral(") as soon as possible.\n\nThank you.");
  Tell(MessageOwner(), QStringLiteral("Message from Orvane"), content);
}

OrvaneApplication::OrvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrvaneApplication::notify(QObject* receiver, QEvent* event) {
  if (!handlerInstalled) return QApplication::notify(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    // The exception's text is read in the local 8-bit encoding.
    ShowApplicationError(receiver, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ShowApplicationError(receiver, QStringLiteral("An unknown error"));
  }
  // When an exception is caught, the event is reported as not handled, and the application keeps
  // running.
  return false;
}
