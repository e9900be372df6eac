// 8-bit text as the lesson files hold it.
#include "SharedState.h"

#include <cstring>

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unused bytes map to themselves.
constexpr char16_t Cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                     0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
}  // namespace

int AnsiByteOf(char16_t unit) {
  if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) return unit;
  for (int i = 0; i < 32; ++i)
    if (Cp1252High[i] == unit) return 0x80 + i;
  return -1;
}

QByteArray ToAnsi(const QString& text) {
  QByteArray out(text.size(), Qt::Uninitialized);
  const QChar* units = text.constData();
  for (qsizetype i = 0; i < text.size(); ++i) {
    // What Windows-1252 cannot hold keeps its low byte; input refuses such text before it gets here.
    const int byte = AnsiByteOf(units[i].unicode());
    out[i] = static_cast<char>(byte >= 0 ? byte : units[i].unicode() & 0xFF);
  }
  return out;
}

uint16_t TrimmedLength(const char* text) {
  std::size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  return static_cast<uint16_t>(length);
}

void TrimTrailingBlanks(char* text) { text[TrimmedLength(text)] = '\0'; }

QString FromAnsi(const char* text) {
  // Latin-1 gives every byte its own code point; only 0x80..0x9F differ in Windows-1252.
  QString result = QString::fromLatin1(text);
  for (QChar& c : result)
    if (c.unicode() >= 0x80 && c.unicode() <= 0x9F) c = QChar(Cp1252High[c.unicode() - 0x80]);
  return result;
}
