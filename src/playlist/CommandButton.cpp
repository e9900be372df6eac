/*
 * Builds a lesson screen's command button: tool tip, screen-reader name from its caption, Tab-only
 * focus, and Enter pressing it through PressOnEnter.
 */
#include "CommandButton.h"

#include "Keyboard.h"

QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption,
                               const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setToolTip(hint);
  button->setAccessibleName(CaptionAsName(caption));
  // Tab focus only, so a click leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::TabFocus);
  button->setAutoDefault(false);
  PressOnEnter(button);
  return button;
}
