// What the store last saw of each lesson file. When several computers share one lesson folder, a
// save compares it with the file on disk to notice that another computer saved, made or deleted
// the lesson in between.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include "Lesson.h"

struct LessonFileStamp {
  bool exists = false;
  qint64 size = 0;
  QDateTime modified;
  QByteArray checksum;  // of all the file's bytes: times on network shares are too coarse alone

  bool operator==(const LessonFileStamp& other) const;
};

// The checksum of a lesson's bytes, in a file or in memory.
QByteArray LessonChecksum(const char* bytes, qint64 size);

// Lesson n's file as it is on disk now, read whole; its bytes in `bytes` when asked for. Something
// there that cannot be read (a folder of the lesson's name) has the size -1.
LessonFileStamp LessonFileOnDisk(LessonNumber number, QByteArray* bytes = nullptr);

// What the store saw of a slot when it last read the lesson whole, saved it, or found it free.
struct SlotSeen {
  LessonFileStamp file;
  QByteArray lessonChecksum;  // of the lesson as it then stood in memory; empty when none was read
};
void NoteSlotSeen(LessonNumber number, const LessonFileStamp& file, const QByteArray& lessonChecksum);
void NoteSlotFree(LessonNumber number);
// Nothing is known of the slot any more: its next save writes as it always did.
void ForgetSlot(LessonNumber number);
// Nothing is known of any slot: the lesson folder has changed.
void ForgetAllSlots();
// What was seen of slot n, or nullptr when it was never read whole, saved or found free.
const SlotSeen* SeenOfSlot(LessonNumber number);
