// How much text each of a lesson's fields holds. A field takes any text: one that Windows-1252 can
// hold is stored a byte a character, as every copy of Orvane has stored it; any other is stored as
// UTF-8, which takes two to four bytes for a character outside Western European alphabets.
#pragma once

#include <QString>

enum class LessonField { Name, Category, Title, Path };

// The bytes a field holds, less its end mark: 100 for a name, 40 for a category, 60 for a title and
// 524 for a path.
qsizetype FieldRoom(LessonField field);
// The bytes `text` takes in a field.
qsizetype RoomTaken(const QString& text);
inline bool FitsField(LessonField field, const QString& text) { return RoomTaken(text) <= FieldRoom(field); }
// `start`, cut short enough between characters that it fits the field with `ending` after it,
// followed by `ending`; a character of two UTF-16 units is kept whole or left out whole.
QString FitWithEnding(LessonField field, QString start, const QString& ending);
