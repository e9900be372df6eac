/*
 * Draws small HTML fragments in list items and elsewhere. Before any drawing or measuring, prepare
 * loads the fragment into a QTextDocument in the given font with no margin, with its colour
 * attributes first rewritten by ResolveHtmlColours into values Qt's rich text accepts.
 * DrawHtmlFragment paints such a document clipped to a rectangle, and the delegate's paint and
 * sizeHint both go through the same preparation, so an item is measured exactly as it is drawn.
 */
#include "HtmlItemDelegate.h"

#include "Colours.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace {
constexpr int TextPadding = 4;

void prepare(QTextDocument& document, const QString& fragment, const QFont& font) {
  document.setDefaultFont(font);
  document.setDocumentMargin(0);
  document.setHtml(ResolveHtmlColours(fragment));
}
}  // namespace

// Matches color="..." in any letter case, with spaces allowed around "=", but only for
// double-quoted values. A value that HtmlColourValue turns into a valid colour is replaced by its
// #rrggbb name; any other value, and all text between matches, is copied unchanged.
QString ResolveHtmlColours(const QString& fragment) {
  static const QRegularExpression colourAttribute(QStringLiteral("color\\s*=\\s*\"([^\"]*)\""),
                                                  QRegularExpression::CaseInsensitiveOption);
  QString result;
  qsizetype done = 0;
  for (auto it = colourAttribute.globalMatch(fragment); it.hasNext();) {
    const QRegularExpressionMatch match = it.next();
    const QColor colour = HtmlColourValue(match.captured(1));
    result += fragment.mid(done, match.capturedStart(1) - done);
    result += colour.isValid() ? colour.name() : match.captured(1);
    done = match.capturedEnd(1);
  }
  result += fragment.mid(done);
  return result;
}

void DrawHtmlFragment(QPainter* painter, const QRect& rect, const QString& fragment, const QFont& font) {
  QTextDocument document;
  prepare(document, fragment, font);
  const QSizeF size = document.size();
  painter->save();
  painter->setClipRect(rect);
  // Centres the text vertically: in a rect 20 pixels high, a document 14 pixels high is drawn 3
  // pixels below the top. The clip keeps taller text inside the rect.
  painter->translate(rect.left(), rect.top() + (rect.height() - size.height()) / 2.0);
  document.drawContents(painter);
  painter->restore();
}

void HtmlItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  // A pale highlight, so that every colour stays readable on the chosen and hovered item.
  if (option.state & (QStyle::State_Selected | QStyle::State_MouseOver))
    painter->fillRect(option.rect, QColor(0xDC, 0xE6, 0xF5));
  DrawHtmlFragment(painter, option.rect.adjusted(TextPadding, 0, -TextPadding, 0),
                   index.data(Qt::DisplayRole).toString(), option.font);
}

QSize HtmlItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QTextDocument document;
  prepare(document, index.data(Qt::DisplayRole).toString(), option.font);
  // The width is the document's ideal width plus TextPadding on each side, and the height is never
  // below 19 pixels.
  return QSize(int(document.idealWidth()) + 2 * TextPadding, std::max(int(document.size().height()) + 4, 19));
}
