// What the play-list shows of where the lesson stands: the entry on show (the one last opened) in
// bold green with a play mark, and the entries already played in grey, so that a lesson played to its
// end shows as played through, not as one waiting at its last entry.
#pragma once

#include <QString>

class PlayListGrid;

// `onShow` is the entry row on show, 0 for none; rows before `next` have been played.
void MarkPlayList(PlayListGrid* grid, int onShow, int next);

// The line that names what is on show: `title` of entry `onShow` of `count`.
QString OnShowText(int onShow, const QString& title, int next, int count);
