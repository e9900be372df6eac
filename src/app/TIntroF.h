// The opening screen: Orvane's main window and the way to every other screen.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TIntroF : public QDialog {
  Q_OBJECT
 public:
  explicit TIntroF(QWidget* parent = nullptr);
  ~TIntroF() override;

  bool LessonsExist = false;

  // Shown by a second copy of Orvane before it ends.
  static void LMDOneInstance1Custom();

 public slots:
  void FormCreate();
  void FormShow();
  void CheckLessonsExist();
  // Shows the Setup screen on the current lesson, modally; afterwards looks again for lessons.
  void ShowSetupScreen();
  void AdvToolButton1Click();  // Pre-load / Create
  void AdvToolButton2Click();  // Run
  void AdvToolButton3Click();  // Help
  void AdvToolButton9Click();  // Exit
  void UnpackButtonClick();    // Unpack a lesson…
  void Label2Click();          // About
  void Label3Click();          // feedback
  void HTMLStaticText4AnchorClick(const QString& target);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  bool shownOnce_ = false;
};
