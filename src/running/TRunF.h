// The Run screen: a lesson is taught from here, one entry after another.
#pragma once

#include "TPlayListScreen.h"

#include <cstdint>

class TRunF : public TPlayListScreen {
  Q_OBJECT
 public:
  explicit TRunF(QWidget* owner);

  // The entry row that the next play opens: 1 after a lesson is shown, one past the last entry
  // once the lesson has been played to its end.
  int32_t NextRow = 1;

 public slots:
  void ShowSelectedEntry();
  void PlayNextEntry();
  void AdvToolButton4Click();  // Play the next one
  void AdvToolButton2Click();  // Re-play
  void AdvToolButton11Click(); // Re-start
  void AdvToolButton3Click();  // Help
  void LabelNAMEClick();
  void FormKeyDown(int key);

 protected:
  void rowChosen(int row) override;
  void lessonShown() override;
  void highlightedEntryReplaced() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void arrange();
  bool playable() const;

  ClickLabel* Label7;
  QLabel* Label1;
  ClickLabel* LabelNAME;
  QLabel* Label2;
  QLabel* Label17;
  QLabel* Image1;
  QPushButton* AdvToolButton4;
  QPushButton* AdvToolButton2;
  QPushButton* AdvToolButton11;
};
