// The end screen: Orvane's way out. Closing it, however, saves the selected lesson and ends.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class EndScreen : public QDialog {
  Q_OBJECT
 public:
  explicit EndScreen(QWidget* parent = nullptr);

 public slots:
  // A click anywhere, or any key, leaves: the selected lesson is saved and Orvane ends.
  void leave();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void centreExitButton();
  void saveAndEnd();
  QLabel* image_;
  QWidget* panel_;
  QPushButton* exit_;
  bool closing_ = false;
};
