#include "LessonText.h"

bool FitsAnsi(const QString& text) {
  for (QChar c : text)
    if (c.unicode() > 0xFF) return false;
  return true;
}
