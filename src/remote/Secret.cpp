/*
 * Makes random hex secrets and compares two without stopping at the first byte that differs.
 */
#include "Secret.h"

#include <QRandomGenerator>

QByteArray NewSecret() {
  quint32 words[4];
  QRandomGenerator::system()->fillRange(words);
  return QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex();
}

bool SameSecret(const QByteArray& a, const QByteArray& b) {
  if (a.size() != b.size() || a.isEmpty()) return false;
  char difference = 0;
  // The OR of every byte's XOR stays zero only when all bytes match.
  for (qsizetype i = 0; i < a.size(); ++i) difference |= char(a[i] ^ b[i]);
  return difference == 0;
}
