// Windows that open whole on the screen they belong to, at the size the teacher last gave them.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QWidget;

// Gives `window` its usual size (`usual`, or what its layout asks for) or, under `name`, the size it
// had when the teacher last closed it, and makes it open whole on its screen (its owner's screen):
// no larger than the screen's free area, and centred there when first shown, kept inside it
// afterwards. The size is kept in the settings file when the teacher has changed it; an empty name
// keeps nothing.
void FitOnScreen(QWidget* window, const QString& name = QString(), QSize usual = QSize());

// What the settings file keeps for a window: its size, and whether it was maximised (the size is
// then the one it returns to).
struct KeptWindow {
  QSize size;
  bool maximised = false;
  bool operator==(const KeptWindow&) const = default;
};
// [Windows] `name`=760x520, or 760x520 maximised; nothing for a missing or unreadable value.
std::optional<KeptWindow> ReadKeptWindow(const QString& name);
void WriteKeptWindow(const QString& name, const KeptWindow& kept);
