// Orvane's artwork, compiled in as :/art/<name>.svg, shown at the size it is drawn at: the sizes
// the screens use were drawn at build time into pictures (1x and 2x); another size is drawn
// from the SVG. Only when first shown, so that screens made at start-up cost nothing for pictures
// nobody has looked at yet.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

QPixmap ArtPixmap(const QString& name, QSize size);

class ArtLabel : public QLabel {
 public:
  ArtLabel(const QString& name, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QString name_;
};
