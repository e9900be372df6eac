// The end screen: Orvane's way out. Closing it, however, saves the selected lesson and ends.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class TFinalF : public QDialog {
  Q_OBJECT
 public:
  explicit TFinalF(QWidget* parent = nullptr);

 public slots:
  void Image1Click();
  void Panel1Click();
  void AdvToolButtonExitClick();
  void FormResize();
  void FormActivate() {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormClose();
  QLabel* image_;
  QWidget* panel_;
  QPushButton* exit_;
  bool closing_ = false;
};
