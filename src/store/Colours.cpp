#include "Colours.h"

#include <QRegularExpression>

const LessonColour LessonColours[LessonColourCount] = {
    {QT_TRANSLATE_NOOP("Colours", "Maroon"), 0xFF800000},
    {QT_TRANSLATE_NOOP("Colours", "Black"), 0xFF000000},
    {QT_TRANSLATE_NOOP("Colours", "Green"), 0xFF008000},
    {QT_TRANSLATE_NOOP("Colours", "Dark blue"), 0xFF000080},
    {QT_TRANSLATE_NOOP("Colours", "Blue"), 0xFF0000FF},
    {QT_TRANSLATE_NOOP("Colours", "Purple"), 0xFF800080},
    {QT_TRANSLATE_NOOP("Colours", "Turquoise"), 0xFF008080},
    {QT_TRANSLATE_NOOP("Colours", "Red"), 0xFFCA0000},
    {QT_TRANSLATE_NOOP("Colours", "Orange"), 0xFFA65300},
    {QT_TRANSLATE_NOOP("Colours", "Gold"), 0xFF808000},
    {QT_TRANSLATE_NOOP("Colours", "Grey"), 0xFF55758C},
    {QT_TRANSLATE_NOOP("Colours", "Pale blue"), 0xFF0080C0},
    {QT_TRANSLATE_NOOP("Colours", "Pale purple"), 0xFFA80054},
};

namespace {
struct NamedColour {
  const char* name;
  QRgb rgb;
};
constexpr NamedColour StandardNames[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x800000}, {"clGreen", 0x008000}, {"clOlive", 0x808000},
    {"clNavy", 0x000080},  {"clPurple", 0x800080}, {"clTeal", 0x008080},  {"clBlue", 0x0000FF},
};
}  // namespace

QColor LessonColourOf(int colourIndex) {
  if (colourIndex < 0 || colourIndex >= LessonColourCount) colourIndex = 0;
  return QColor::fromRgb(LessonColours[colourIndex].colour);
}

QString ColourToHtml(QRgb colour) {
  const QRgb rgb = colour & 0xFFFFFF;
  for (const NamedColour& named : StandardNames) {
    if (named.rgb != rgb) continue;
    // Pure black is written as red 1: the HTML labels would otherwise take it as "no colour".
    if (rgb == 0) return QStringLiteral("#010000");
    return QString::fromLatin1(named.name);
  }
  return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

QColor HtmlColourValue(const QString& text) {
  for (const NamedColour& named : StandardNames)
    if (text == QLatin1String(named.name)) return QColor::fromRgb(named.rgb);
  return QColor::fromString(text);
}

bool IsWebAddress(const QString& text) {
  return text.startsWith(QLatin1String("http")) || text.startsWith(QLatin1String("www."));
}

bool PlaysAsWebAddress(const QString& text) {
  if (IsWebAddress(text)) return true;
  static const QRegularExpression scheme(QStringLiteral("^https?://\\S+$"),
                                         QRegularExpression::CaseInsensitiveOption);
  if (scheme.match(text).hasMatch()) return true;
  if (text.contains(QLatin1Char('\\'))) return false;
  // A site's name (labels of letters, digits and hyphens, at least two), a port, then a path. A
  // lesson keeps a file by its full path, which starts with a folder separator or a drive.
  static const QRegularExpression site(
      QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+(:[0-9]+)?([/?#]\\S*)?$"));
  return site.match(text).hasMatch();
}
