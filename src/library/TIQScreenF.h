// The input box: Orvane's one-line question. Created once at start-up and shown again for every
// question; caption, prompt, label, initial text and length come from the dialog exchange texts.
#pragma once

#include <QDialog>
#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

class TIQScreenF : public QDialog {
  Q_OBJECT
 public:
  explicit TIQScreenF(QWidget* parent = nullptr);

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* MaskEdit1;
  QPushButton* AdvToolButton2;
  QPushButton* AdvToolButton11;

  // Asked on OK about a non-empty answer; false keeps the box open with the answer in the edit
  // line, for the teacher to mend (the check has said what is wrong). Set by the caller before
  // the box is shown, cleared when it closes.
  std::function<bool(const QString&)> AnswerCheck;

 public slots:
  void FormShow();
  void AdvToolButton2Click();
  void AdvToolButton11Click();
  // Enter in the edit line, with any Shift, Ctrl or Alt, is OK. True when the key was taken.
  bool MaskEdit1KeyDown(QKeyEvent* event);
  // Whether the box may close with the result it has been given: OK needs a non-empty answer.
  bool FormCloseQuery();

 public:
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The input box, made at start-up and kept for the whole run.
extern TIQScreenF* IQScreenF;
