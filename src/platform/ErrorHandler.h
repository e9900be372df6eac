// The application-wide handler: an error that escapes a user action is shown, and Orvane goes on.
#pragma once

#include <QApplication>

void ShowApplicationError(QObject* sender, const QString& errorMessage);

// Whether OrvaneApplication catches escaping errors (from the opening screen's creation on).
void SetErrorHandlerInstalled(bool installed);
bool ErrorHandlerInstalled();

class OrvaneApplication : public QApplication {
 public:
  OrvaneApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};
