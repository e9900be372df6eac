// Names that are longer than their place: shortened in the middle, keeping their extension (".pdf"),
// so that both their start and their kind still show; the whole name is the hint. Every grid and
// label that shows a file or lesson name uses these.
#pragma once

#include <QLabel>
#include <QStyledItemDelegate>

class QFontMetrics;

// `name` as it fits in `width` pixels of `metrics`: unchanged when it fits; else its middle gives
// way to "…" and its extension stays whole. Without an extension, or where even "…" and the
// extension do not fit, the whole name is shortened in the middle.
QString ElideName(const QString& name, const QFontMetrics& metrics, int width);

// Draws a column of names shortened by ElideName, with the whole name as the hint of a shortened one.
class ElidedNameDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                 const QModelIndex& index) override;

 private:
  // The option as drawn, and the width its text has.
  int textWidth(QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// A one-line label of a name, shortened by ElideName, with the whole name as its hint when shortened.
// Its text stays whole.
class ElidedNameLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedNameLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};
