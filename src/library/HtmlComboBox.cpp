#include "HtmlComboBox.h"

#include "HtmlItemDelegate.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

HtmlComboBox::HtmlComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(false);
  setItemDelegate(new HtmlItemDelegate(this));
}

void HtmlComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QString fragment = option.currentText;
  option.currentText.clear();
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  DrawHtmlFragment(&painter, field.adjusted(2, 0, -2, 0), fragment, font());
}
