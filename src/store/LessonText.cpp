/*
 * Finds the first character AnsiByteOf has no byte for; none means FitsAnsi.
 */
#include "LessonText.h"

qsizetype FirstUnstorable(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (AnsiByteOf(text[i].unicode()) < 0) return i;
  return -1;
}

bool FitsAnsi(const QString& text) { return FirstUnstorable(text) < 0; }
