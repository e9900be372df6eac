// The remote's secrets: the key in the code to scan, and each phone's token.
#pragma once

#include <QByteArray>

// 128 bits from the system's source of randomness, as 32 hexadecimal digits.
QByteArray NewSecret();
// Compares in a time that does not depend on where the texts differ; an empty text matches none.
bool SameSecret(const QByteArray& a, const QByteArray& b);
