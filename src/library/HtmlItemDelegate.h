// Draws list items written as small HTML fragments, such as "<FONT color=\"clMaroon\">Maroon</FONT>".
// The colour names of ColourToHtml are not HTML; our renderer paints them with their RGB values.
#pragma once

#include <QStyledItemDelegate>

class QFont;
class QPainter;

// The fragment with every colour attribute written as #RRGGBB, the form Qt's rich text takes.
QString ResolveHtmlColours(const QString& fragment);

// Draws a fragment in `font`, left-aligned and vertically centred in `rect`.
void DrawHtmlFragment(QPainter* painter, const QRect& rect, const QString& fragment, const QFont& font);

class HtmlItemDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
