// A drop-down list without typing whose items are HTML fragments, drawn as HTML both in the
// list and in the closed box.
#pragma once

#include <QComboBox>

class HtmlComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit HtmlComboBox(QWidget* parent = nullptr);

  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
