// The lesson overview dialog: a lesson's name and, optionally, its category and colour.
#pragma once

#include <QDialog>
#include <cstdint>

class HtmlComboBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TAskNewF : public QDialog {
  Q_OBJECT
 public:
  explicit TAskNewF(QWidget* parent = nullptr);

  uint8_t EditExisting = 0;  // 0 new lesson, 1 change the current lesson

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* MaskEdit1;
  QLabel* Label3;
  QComboBox* ComboCat;
  QLabel* Label4;
  QLabel* Label5;
  HtmlComboBox* HTMLCombo1;
  QPushButton* AdvToolButton2;
  QPushButton* AdvToolButton11;

 public slots:
  void FormShow();
  void HTMLCombo1Change(int index);
  void ApplyLessonColour();
  void AdvToolButton2Click();
  void AdvToolButton11Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  // A text a lesson cannot store is refused with a message; the focus goes back to its field.
  bool refuseUnstorable(const QString& text, QWidget* field, const QString& title, const QString& what);
};
