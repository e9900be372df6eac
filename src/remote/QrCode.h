// A QR code of a text, for a phone's camera.
#pragma once

#include <QImage>
#include <QString>

// The code as a black-on-white picture, each module `moduleSize` pixels square, with the quiet
// zone of four modules around it that readers need. A null image when the text cannot be coded.
QImage QrCodeImage(const QString& text, int moduleSize);
