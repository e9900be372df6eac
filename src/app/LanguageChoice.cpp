/*
 * Puts a link-style "Language…" label on the opening screen. A click builds a fresh menu of
 * checkable language entries, with the current setting ticked. Picking one stores its code through
 * SetLanguageSetting and tells the teacher whether the choice was kept and when it takes effect.
 */
#include "LanguageChoice.h"
#include "ControlNames.h"

#include "ClickLabel.h"
#include "DialogLook.h"
#include "Languages.h"
#include "MessageBox.h"

#include <QActionGroup>
#include <QMenu>

// Parented to `screen`, so this object and its label are destroyed with the screen.
LanguageChoice::LanguageChoice(QWidget* screen, const QRect& place) : QObject(screen) {
  label_ = new ClickLabel(tr("Language…"), screen);
  label_->setObjectName(QLatin1String(control::opening::Language));
  label_->setGeometry(place);
  QFont underlined = label_->font();
  underlined.setUnderline(true);
  label_->setFont(underlined);
  SetTextColour(label_, QColor(0x57, 0x57, 0x57));
  label_->setCursor(Qt::PointingHandCursor);
  label_->setToolTip(tr("Choose the language Orvane speaks"));
  label_->makeKeyboardReachable();
  connect(label_, &ClickLabel::clicked, this, &LanguageChoice::showMenu);
}

void LanguageChoice::showMenu() {
  // Parented to the label and deleted when closed, so building a new menu on each click leaves
  // none behind.
  auto* menu = new QMenu(label_);
  menu->setObjectName(QLatin1String(control::opening::LanguageMenu));
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto* group = new QActionGroup(menu);
  const QString setting = LanguageSetting();
  // Each entry is checkable and sits in one exclusive group. It is ticked when its code equals the
  // stored setting, ignoring case, so the desktop entry with its empty code is ticked only when
  // the setting is empty.
  const auto add = [&](const QString& text, const QString& code) {
    QAction* action = menu->addAction(text, this, [this, code] { choose(code); });
    action->setData(code);
    action->setCheckable(true);
    action->setChecked(setting.compare(code, Qt::CaseInsensitive) == 0);
    group->addAction(action);
  };
  add(tr("The desktop's language"), QString());
  menu->addSeparator();
  for (const QString& code : OrvaneLanguages()) add(LanguageOwnName(code), code);
  // Opens just below the label's lower-left corner: the point at the label's height is mapped to
  // screen coordinates.
  menu->popup(label_->mapToGlobal(QPoint(0, label_->height())));
}

void LanguageChoice::choose(const QString& code) {
  // On failure the setting is left as it was and the teacher is warned instead.
  if (!SetLanguageSetting(code)) {
    Warn(label_->window(), tr("Language not kept"),
         tr("Sorry, but Orvane could not keep your choice of language: its settings file cannot be "
            "written.\n\nOrvane speaks as before."));
    return;
  }
  Inform(label_->window(), tr("Language"),
         code.isEmpty() ? tr("Orvane will speak your desktop's language from its next start.")
                        : tr("Orvane will speak %1 from its next start.").arg(LanguageOwnName(code)));
}
