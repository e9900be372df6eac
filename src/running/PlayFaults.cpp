/*
 * Decides whether a play fault reaches the teacher by message box or quietly, and words the quiet
 * notice. Only a Missing or End fault from a play at the Run screen itself gets the box. A
 * NoProgram fault, or any fault from a key, the strip or a phone, is told through FaultNotice.
 * FileKindText supplies the file kind that NoProgram's notice names.
 */
#include "PlayFaults.h"

#include <QFileInfo>
#include <QMimeDatabase>

bool ToldByMessage(PlayFault fault, PlaySource source) {
  return fault != PlayFault::NoProgram && source == PlaySource::RunScreen;
}

QString FaultNotice(PlayFault fault, const QString& title, const QString& kind) {
  switch (fault) {
    case PlayFault::Missing:
      return QStringLiteral("File not found: '%1' was not opened. The next press plays the entry after it.")
          .arg(title);
    case PlayFault::End:
      return QStringLiteral(
          "End of Lesson: every entry has been played. Re-start plays it again from the top.");
    case PlayFault::NoProgram:
      return QStringLiteral(
                 "No program opened '%1' (%2): choose a program for this kind of file on this computer. "
                 "The next press plays the entry after it.")
          .arg(title, kind);
  }
  // Reached only if `fault` holds a value outside the enum.
  return QString();
}

QString FileKindText(const QString& path) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
  // MatchExtension looks only at the name, so a file that cannot be read still gets a kind. The
  // default type, or a type with no description, falls back to the extension: "Notes.XYZ" gives
  // ".xyz file".
  if (!type.isDefault() && !type.comment().isEmpty()) return type.comment();
  const QString suffix = QFileInfo(path).suffix();
  return suffix.isEmpty() ? QStringLiteral("a file without an extension")
                          : QStringLiteral(".%1 file").arg(suffix.toLower());
}
