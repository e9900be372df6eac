// Checked access to the fixed-width text fields of a lesson.
#pragma once

#include "SharedState.h"

#include <QString>
#include <cstring>

// True when Windows-1252 holds every character of the text, so that a lesson field stores it a
// byte a character (LessonFields.h); any other text is stored as UTF-8.
bool FitsAnsi(const QString& text);
// The index of the first character that a lesson cannot store, or -1 when there is none.
qsizetype FirstUnstorable(const QString& text);

// Writes text and its terminator into a field; bytes after the terminator stay as they were.
// The caller has made sure the text fits (at most N - 1 characters).
template <std::size_t N>
void SetField(char (&field)[N], const QString& text) {
  const QByteArray bytes = ToAnsi(text.left(static_cast<qsizetype>(N - 1)));
  // A text holding a NUL ends there, as a reader sees it.
  std::memcpy(field, bytes.constData(), std::strlen(bytes.constData()) + 1);
}

template <std::size_t N>
QString FieldText(const char (&field)[N]) {
  return FromAnsi(field);
}

// Copies one 8-bit field into another of the same width, exactly as it is.
template <std::size_t N>
void CopyField(char (&to)[N], const char (&from)[N]) {
  std::memcpy(to, from, std::strlen(from) + 1);
}
