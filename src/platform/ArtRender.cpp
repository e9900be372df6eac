// Build step: draws one SVG picture at the size Orvane shows it, once at 1x and once at 2x, so that
// the program takes finished pictures instead of drawing SVG at each start. The pictures are
// plain premultiplied RGBA rows (the resource compiler compresses them): taking one is a copy,
// where decoding a PNG would first load Qt's image plugins.
//   orvane_render_art <picture.svg> <width> <height> <out.rgba> <out@2x.rgba>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: %s picture.svg width height out.rgba out@2x.rgba\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
  if (!renderer.isValid() || size.isEmpty()) {
    std::fprintf(stderr, "%s: cannot draw %s\n", argv[0], argv[1]);
    return 1;
  }
  for (int scale : {1, 2}) {
    QImage image(size * scale, QImage::Format_RGBA8888_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    const char* out = argv[3 + scale];
    QFile file(QString::fromLocal8Bit(out));
    const qint64 bytes = image.sizeInBytes();
    if (image.bytesPerLine() != image.width() * 4 || !file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(image.constBits()), bytes) != bytes || !file.flush()) {
      std::fprintf(stderr, "%s: cannot write %s\n", argv[0], out);
      return 1;
    }
  }
  return 0;
}
