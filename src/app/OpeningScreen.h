// The opening screen: Orvane's main window and the way to every other screen.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class OpeningScreen : public QDialog {
  Q_OBJECT
 public:
  explicit OpeningScreen(QWidget* parent = nullptr);
  ~OpeningScreen() override;

  // Whether the library held a lesson when last looked at: Run is enabled only then.
  bool lessonsExist() const { return lessonsExist_; }

  // Shown by a second copy of Orvane before it ends.
  static void showAlreadyRunning();

 public slots:
  void prepareToShow();
  // Looks whether the library holds any lesson, and enables Run accordingly.
  void checkLessonsExist();
  // Shows the Setup screen on the current lesson, modally; afterwards looks again for lessons.
  void showSetupScreen();
  // Pre-load / Create: the Setup screen, after making a first lesson when there is none.
  void preloadLesson();
  void runLesson();
  void openHelp();
  // Exit: the end screen, which ends Orvane.
  void exitOrvane();
  void unpackLesson();
  void showAbout();
  void inviteFeedback();
  // A link of the opening text: "2" is the textbook's website, any other the maker's.
  void openWebsite(const QString& target);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void buildControls();
  // Finds the lesson folder and installs how the store's reports and questions are shown.
  void prepareLibraryAndMessages();

  QPushButton* runButton_ = nullptr;
  bool lessonsExist_ = false;
  bool shownOnce_ = false;
};
