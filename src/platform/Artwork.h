// Orvane's artwork, compiled in as :/art/<name>.svg, drawn at the size it is shown at.
// Drawn straight through QSvgRenderer, and only when first shown, so that screens made at
// start-up cost nothing for pictures nobody has looked at yet.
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
