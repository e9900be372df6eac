// Reads and writes single values of an INI file in place. Writing one value changes only its own
// line (or adds it to its section); every other byte of the file stays as the teacher or another
// program left it: comments, order, spelling, line ends.
#pragma once

#include <QString>
#include <optional>

// The value of `key` in `section` (both compared without regard to case), blanks around it cut;
// nothing when the file, the section or the key is missing.
std::optional<QString> ReadIniValue(const QString& file, const QString& section, const QString& key);

// Sets `key` in `section` to `value`, creating the file, the section or the key as needed, through
// a safe save: the old file stays whole until the new one is complete. False when it failed.
bool WriteIniValue(const QString& file, const QString& section, const QString& key, const QString& value);
