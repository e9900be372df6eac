// The task-style dialog that shows every message: icon, bold main instruction, content, buttons.
#pragma once

#include "platform.h"

#include <QDialog>

class TaskDialog : public QDialog {
  Q_OBJECT
 public:
  TaskDialog(const platform::Message& message, QWidget* parent);
  // Shows the dialog modally and returns the pressed button's answer; closing it without a button
  // answers platform::closingAnswer.
  platform::Answer run();

  void reject() override;

 private:
  platform::Answer answer_;
  const platform::Answer closing_;
};
