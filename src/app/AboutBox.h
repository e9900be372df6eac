// The About box: Orvane's name, picture and version, and two web links.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit AboutBox(QWidget* parent = nullptr);

 public slots:
  void prepareToShow();
  // The links' own targets are not used: each link stands for one fixed address.
  void openWebsite(const QString& link);
  void openMoreSoftware(const QString& link);
  void openLessonFolder(const QString& link);
  void acknowledge();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QFrame* panel_;
  QLabel* programIcon_;
  QLabel* productName_;
  QLabel* version_;
  QLabel* authors_;
  QLabel* webLink_;
  QLabel* moreSoftwareLink_;
  QLabel* lessonFolderLink_;  // where the lessons are kept, as a link that opens the folder
  QPushButton* okButton_;
};
