// The input box: Orvane's one-line question, made for each question and given it whole.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// What the input box asks: its caption, the prompt above the line and the label beside it, the text
// the line starts with, and the longest answer (0: no limit of Orvane's own).
struct TextQuestion {
  QString title, prompt, label, initial;
  int maxLength = 0;
  // Asked on OK about a non-empty answer; false keeps the box open with the answer in the line,
  // for the teacher to mend (the check has said what is wrong).
  std::function<bool(const QString&)> check;
};

// Asks the question in the input box above `parent`; the answer, or nothing when the teacher
// cancelled. An empty answer is never given: OK with an empty line asks again.
std::optional<QString> AskText(QWidget* parent, const TextQuestion& question);

class InputBox : public QDialog {
  Q_OBJECT
 public:
  InputBox(QWidget* parent, const TextQuestion& question);

  QString answer() const;
  QLabel* prompt() const { return prompt_; }
  QLabel* fieldLabel() const { return fieldLabel_; }
  QLineEdit* answerEdit() const { return answer_; }
  QPushButton* okButton() const { return okButton_; }
  QPushButton* cancelButton() const { return cancelButton_; }

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void prepareToShow();
  void confirm();
  void cancel();
  // Enter in the edit line, with any Shift, Ctrl or Alt, is OK. True when the key was taken.
  bool takeEnter(QKeyEvent* event);
  // Whether the box may close with the result it has been given: OK needs a non-empty answer.
  bool mayCloseWith();

  TextQuestion question_;
  QLabel* prompt_;
  QLabel* fieldLabel_;
  QLineEdit* answer_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};
