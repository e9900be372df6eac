// What goes wrong when an entry is played, and where the teacher is told of it. A teacher at the
// Run screen (a key or a click there, which only reach it while it is in front) gets the screen's
// own messages; a play from anywhere else (a classroom key, the lesson strip, a phone), made while
// another program is in front, must never stop the class with a message box or pull the Run
// screen over what the class is watching: it is said in the status line, on the strip and on the
// phones, with a short alert, and the next press goes on. A file no program opens is found out
// only after the open, so it is always said that way.
#pragma once

#include <QString>

enum class PlaySource { RunScreen, Key, Strip, Phone };
enum class PlayFault { Missing, End, NoProgram };

// Whether a fault is told by the Run screen's message box; otherwise it is told quietly.
bool ToldByMessage(PlayFault fault, PlaySource source);

// The quiet telling: the entry by its shown name and the kind of file it is.
QString FaultNotice(PlayFault fault, const QString& title = QString(), const QString& kind = QString());

// The kind of a file as the teacher knows it ("PDF document"), else its extension.
QString FileKindText(const QString& path);
