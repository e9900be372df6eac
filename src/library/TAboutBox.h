// The About box: Orvane's name, picture and version, and two web links.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* ProductName;
  QLabel* Version;
  QLabel* Authors;
  QLabel* HTMLStaticText4;
  QLabel* HTMLStaticText1;
  QLabel* LessonFolderText;  // where the lessons are kept, as a link that opens the folder
  QPushButton* AdvToolButton3;

 public slots:
  void FormShow();
  // The links' own targets are not used: each link stands for one fixed address.
  void HTMLStaticText4AnchorClick(const QString& link);
  void HTMLStaticText1AnchorClick(const QString& link);
  void LessonFolderTextAnchorClick(const QString& link);
  void AdvToolButton3Click();

 protected:
  void showEvent(QShowEvent* event) override;
};
