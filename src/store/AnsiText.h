// The 8-bit text of lesson files: Windows-1252, one byte per character.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

QByteArray ToAnsi(const QString& text);
// The Windows-1252 byte of a UTF-16 unit, or -1 when Windows-1252 cannot hold it.
int AnsiByteOf(char16_t unit);
uint16_t TrimmedLength(const char* text);
void TrimTrailingBlanks(char* text);
QString FromAnsi(const char* text);  // widening through Windows-1252
