// The task-style dialog that shows every message: icon, bold main instruction, content, buttons.
#pragma once

#include "platform.h"

#include <QDialog>

class TaskDialog : public QDialog {
  Q_OBJECT
 public:
  TaskDialog(const platform::Message& message, QWidget* parent);
  // Shows the dialog modally and returns the pressed button's identifier.
  int run();

  // What closing without a button (Escape, the close box) answers: the message's own choice, or No
  // where offered, else Cancel where offered, else OK, so that a closed question never counts as
  // agreement.
  static int closingAnswer(const platform::Message& message);

  void reject() override;

 private:
  int answer_;
  int closing_;
};
