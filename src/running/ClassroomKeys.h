// The keys that step through the lesson from any program: next and back, and the black-out. Their
// key combinations come from the settings file ([Shortcuts] Next=, Back= and BlackOut=), the defaults when a
// value is missing or names no key. What the desktop refused, and what was ignored, is said in
// one quiet line of text: a class must never be stopped by a message box for it.
#pragma once

#include "GlobalShortcut.h"

#include <QObject>
#include <QStringList>

class ClassroomKeys : public QObject {
  Q_OBJECT
 public:
  explicit ClassroomKeys(QObject* parent = nullptr);

  static constexpr const char* Section = "Shortcuts";
  static const QKeySequence DefaultNext, DefaultBack, DefaultBlackOut;

  enum class Job { Next, Back, BlackOut };
  static constexpr Job Jobs[] = {Job::Next, Job::Back, Job::BlackOut};
  static const char* settingName(Job job);  // the key's name in the settings file
  static QKeySequence defaultKeys(Job job);
  // The keys the settings file gives a job now (its default where it gives none, or no key).
  static QKeySequence stored(Job job);
  // Keeps the keys for a job in the settings file; an empty sequence goes back to the default.
  static bool store(Job job, const QKeySequence& keys);

  // Reads the settings and asks the desktop for both keys; release() gives them back.
  void hold();
  void release();
  // What the teacher is told: the keys in use, or what went wrong.
  QString status() const;

 signals:
  void next();
  void back();
  void blackOut();
  void statusChanged(const QString& text);

 private:
  QKeySequence keysFromSettings(Job job);
  void refused(const QKeySequence& keys, platform::GlobalShortcut::Refusal why);

  platform::GlobalShortcut next_, back_, blackOut_;
  QStringList problems_;
};
