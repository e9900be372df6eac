// What the play-list shows of where the lesson stands: the entry on show (the one last opened) in
// bold green with a play mark, and the entries already played in grey, so that a lesson played to its
// end shows as played through, not as one waiting at its last entry.
#pragma once

#include <QSet>
#include <QString>

class PlayListGrid;

// `onShow` is the entry row on show, 0 for none; `played` the rows played since the lesson was shown.
void MarkPlayList(PlayListGrid* grid, int onShow, const QSet<int>& played);

// The line that names what is on show: `title` of entry `onShow` of `count`.
QString OnShowText(int onShow, const QString& title, int next, int count);
