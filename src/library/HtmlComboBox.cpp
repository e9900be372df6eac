#include "HtmlComboBox.h"

#include "HtmlItemDelegate.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>

HtmlComboBox::HtmlComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setItemDelegate(new HtmlItemDelegate(this));
  // Qt would measure the items' markup, not what is shown.
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  setMinimumContentsLength(12);
}

void HtmlComboBox::showPopup() {
  QComboBox::showPopup();
  // Qt widens the list to the markup's width; what is shown needs only the box's width.
  QWidget* popup = view()->window();
  const int shown = view()->sizeHintForColumn(0) + popup->width() - view()->viewport()->width();
  popup->resize(std::max(width(), shown), popup->height());
}

void HtmlComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QString fragment = option.currentText;
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawHtmlFragment(&painter, field.adjusted(2, 0, -2, 0), fragment, font());
}
