/*
 * Holds three global shortcuts whose key combinations come from the settings file, and reports in
 * one status line what the desktop refused or what was ignored. hold() clears the collected
 * problems, reads each job's keys, asks each shortcut to hold them and emits the status; refused()
 * adds a line and emits again whenever a shortcut reports a refusal. The static stored() and
 * store() read and write the same settings without holding anything, for the window that assigns
 * keys.
 */
#include "ClassroomKeys.h"

#include "IniFile.h"
#include "LessonStore.h"

const QKeySequence ClassroomKeys::DefaultNext(Qt::CTRL | Qt::ALT | Qt::Key_PageDown);
const QKeySequence ClassroomKeys::DefaultBack(Qt::CTRL | Qt::ALT | Qt::Key_PageUp);
const QKeySequence ClassroomKeys::DefaultBlackOut(Qt::CTRL | Qt::ALT | Qt::Key_B);

namespace {
QString shown(const QKeySequence& keys) { return keys.toString(QKeySequence::NativeText); }

// One key, perhaps with modifiers; "Ctrl+Alt" alone or two keys in a row are no shortcut.
bool namesOneKey(const QKeySequence& keys) {
  // An empty sequence, or two chords pressed one after the other, is not one key.
  if (keys.count() != 1) return false;
  const Qt::Key key = keys[0].key();
  return key != Qt::Key_unknown && key != 0 && key != Qt::Key_Control && key != Qt::Key_Alt &&
         key != Qt::Key_Shift && key != Qt::Key_Meta;
}
}  // namespace

ClassroomKeys::ClassroomKeys(QObject* parent)
    : QObject(parent),
      next_(QStringLiteral("next"), tr("Play the lesson's next entry"), this),
      back_(QStringLiteral("back"), tr("Play the lesson's entry before"), this),
      blackOut_(QStringLiteral("blackout"), tr("Black out the projector, and bring it back"), this) {
  connect(&next_, &platform::GlobalShortcut::activated, this, &ClassroomKeys::next);
  connect(&back_, &platform::GlobalShortcut::activated, this, &ClassroomKeys::back);
  connect(&blackOut_, &platform::GlobalShortcut::activated, this, &ClassroomKeys::blackOut);
  connect(&next_, &platform::GlobalShortcut::refused, this, [this](auto why) { refused(next_.keys(), why); });
  connect(&back_, &platform::GlobalShortcut::refused, this, [this](auto why) { refused(back_.keys(), why); });
  connect(&blackOut_, &platform::GlobalShortcut::refused, this,
          [this](auto why) { refused(blackOut_.keys(), why); });
}

// The names of the job's values in the Shortcuts section; the last return is reached only for a
// value outside the enum.
const char* ClassroomKeys::settingName(Job job) {
  switch (job) {
    case Job::Next: return "Next";
    case Job::Back: return "Back";
    case Job::BlackOut: return "BlackOut";
  }
  return "";
}

QKeySequence ClassroomKeys::defaultKeys(Job job) {
  switch (job) {
    case Job::Next: return DefaultNext;
    case Job::Back: return DefaultBack;
    case Job::BlackOut: return DefaultBlackOut;
  }
  return {};
}

// Falls back to the default without recording a problem: a missing, empty or keyless value all
// give the default.
QKeySequence ClassroomKeys::stored(Job job) {
  const auto text = ReadIniValue(SettingsFilePath(), QLatin1String(Section), QLatin1String(settingName(job)));
  const QKeySequence keys =
      text ? QKeySequence::fromString(*text, QKeySequence::PortableText) : QKeySequence();
  return namesOneKey(keys) ? keys : defaultKeys(job);
}

// An empty sequence is written as an empty value, which both readers take as the default.
bool ClassroomKeys::store(Job job, const QKeySequence& keys) {
  return WriteIniValue(SettingsFilePath(), QLatin1String(Section), QLatin1String(settingName(job)),
                       keys.isEmpty() ? QString() : keys.toString(QKeySequence::PortableText));
}

QKeySequence ClassroomKeys::keysFromSettings(Job job) {
  const char* key = settingName(job);
  const auto text = ReadIniValue(SettingsFilePath(), QLatin1String(Section), QLatin1String(key));
  // A missing or empty value is the usual case, so it is not reported.
  if (!text || text->isEmpty()) return defaultKeys(job);
  const QKeySequence keys = QKeySequence::fromString(*text, QKeySequence::PortableText);
  if (namesOneKey(keys)) return keys;
  // A value that parses to no single key adds a line naming the value as written and the default,
  // in the desktop's notation.
  problems_ << tr("The settings file's %1=%2 names no key, so %3 is used.")
                   .arg(QLatin1String(key), *text, shown(defaultKeys(job)));
  return defaultKeys(job);
}

void ClassroomKeys::hold() {
  // Cleared first so a second hold(), after assigning or Usual keys, does not repeat old problems.
  problems_.clear();
  next_.hold(keysFromSettings(Job::Next));
  back_.hold(keysFromSettings(Job::Back));
  blackOut_.hold(keysFromSettings(Job::BlackOut));
  emit statusChanged(status());
}

void ClassroomKeys::release() {
  next_.release();
  back_.release();
  blackOut_.release();
}

// Taken and NotAKey name the refused keys and can add one line per shortcut; the two desktop-wide
// refusals give the same text for every shortcut.
void ClassroomKeys::refused(const QKeySequence& keys, platform::GlobalShortcut::Refusal why) {
  switch (why) {
    case platform::GlobalShortcut::Refusal::Taken:
      problems_ << tr("%1 is already taken by another program, so Orvane cannot use it.").arg(shown(keys));
      break;
    case platform::GlobalShortcut::Refusal::NotAKey:
      problems_ << tr("%1 cannot be used as a shortcut on this desktop.").arg(shown(keys));
      break;
    case platform::GlobalShortcut::Refusal::PartMissing: {
      const QString text =
          tr("Orvane's part for hearing keys while another program is in front is missing or damaged: use "
             "the lesson strip. Installing Orvane again puts it right.");
      // Only once: each shortcut would report the same missing part.
      if (!problems_.contains(text)) problems_ << text;
      break;
    }
    case platform::GlobalShortcut::Refusal::NotOffered: {
      const QString text =
          tr("This desktop does not let Orvane hear keys while another program is in front: use the lesson "
             "strip.");
      // Both keys are refused alike; once is enough.
      if (!problems_.contains(text)) problems_ << text;
      break;
    }
  }
  // Emitted after each refusal, so the status line grows as refusals come in.
  emit statusChanged(status());
}

QString ClassroomKeys::status() const {
  // Any problem replaces the list of keys entirely; several are joined into one line with spaces.
  if (!problems_.isEmpty()) return problems_.join(QLatin1Char(' '));
  return tr("From any program: %1 plays the next entry, %2 goes back, %3 blacks out.")
      .arg(shown(next_.keys()), shown(back_.keys()), shown(blackOut_.keys()));
}
