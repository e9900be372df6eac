/*
 * Keeps the two projector combo boxes filled and stores their choice in the settings file. The
 * constructor fills the show-as box from the stored value and calls refresh, which rebuilds the
 * screen list again whenever a screen is added or removed. A pick by the user in either box is
 * written back by keep. screen() and placement() turn the present choice into the screen and
 * placement that the Run screen hands to its window placement each time a program starts.
 */
#include "ProjectorChoice.h"

#include "IniFile.h"
#include "LessonStore.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>
#include <QWidget>

namespace {
// A key that is absent from the settings file reads as an empty string.
QString stored(const char* key) {
  return ReadIniValue(SettingsFilePath(), QLatin1String(ProjectorChoice::Section), QLatin1String(key))
      .value_or(QString());
}

void store(const char* key, const QString& value) {
  WriteIniValue(SettingsFilePath(), QLatin1String(ProjectorChoice::Section), QLatin1String(key), value);
}
}  // namespace

// Returns -1 only for an empty list. Screens {A, B} with the Run screen on A give 1; {A} alone
// gives 0, since there is no other screen.
int DefaultProjector(const QStringList& screens, const QString& runScreen) {
  for (int i = 0; i < screens.size(); ++i)
    if (screens[i] != runScreen) return i;
  return screens.isEmpty() ? -1 : 0;
}

ProjectorChoice::ProjectorChoice(QWidget* runScreen, QComboBox* screens, QComboBox* showAs)
    : QObject(runScreen), runScreen_(runScreen), screens_(screens), showAs_(showAs) {
  showAs_->addItem(QStringLiteral("Full screen"), QStringLiteral("FullScreen"));
  showAs_->addItem(QStringLiteral("Maximised"), QStringLiteral("Maximised"));
  showAs_->setCurrentIndex(stored("ShowAs") == QLatin1String("Maximised") ? 1 : 0);
  // `activated` fires only on the user's own pick. The setCurrentIndex calls made in refresh
  // therefore never overwrite the stored choice.
  connect(screens_, &QComboBox::activated, this, &ProjectorChoice::keep);
  connect(showAs_, &QComboBox::activated, this, &ProjectorChoice::keep);
  connect(qGuiApp, &QGuiApplication::screenAdded, this, &ProjectorChoice::refresh);
  connect(qGuiApp, &QGuiApplication::screenRemoved, this, &ProjectorChoice::refresh);
  refresh();
}

void ProjectorChoice::refresh() {
  // Blocked so that clearing and refilling the box emits no signals while it is half-built.
  const QSignalBlocker quiet(screens_);
  // On the first refresh the box is still empty, so the choice comes from the settings file. Later
  // refreshes keep the box's own current choice across the change of screens.
  const QString chosen = screens_->count() > 0 ? screens_->currentData().toString() : stored("Screen");
  screens_->clear();
  QStringList names;
  for (const QScreen* screen : QGuiApplication::screens()) {
    names << screen->name();
    screens_->addItem(QStringLiteral("%1 %2\u00D7%3")
                          .arg(screen->name())
                          .arg(screen->geometry().width())
                          .arg(screen->geometry().height()),
                      screen->name());
  }
  const QScreen* teacher = runScreen_->screen() ? runScreen_->screen() : QGuiApplication::primaryScreen();
  // A kept screen that is no longer connected gives -1, so the default is shown instead. The
  // default is not written to the file until the user picks.
  const int kept = names.indexOf(chosen);
  screens_->setCurrentIndex(kept >= 0 ? kept
                                      : DefaultProjector(names, teacher ? teacher->name() : QString()));
  screens_->setToolTip(screens_->currentText());
  // The list shows the names whole, wider than the box where need be.
  screens_->view()->setMinimumWidth(screens_->view()->sizeHintForColumn(0) + 16);
}

// Falls back to the primary screen when the chosen name matches no connected screen.
QScreen* ProjectorChoice::screen() const {
  const QString name = screens_->currentData().toString();
  for (QScreen* screen : QGuiApplication::screens())
    if (screen->name() == name) return screen;
  return QGuiApplication::primaryScreen();
}

platform::Placement ProjectorChoice::placement() const {
  const QScreen* chosen = screen();
  // Only show-as index 1 means maximised. MinimisePrevious is read from the file on every call and
  // never held in this object.
  return {chosen ? chosen->geometry() : QRect(),
          showAs_->currentIndex() == 1 ? platform::ShowAs::Maximised : platform::ShowAs::FullScreen,
          stored("MinimisePrevious") == QLatin1String("1")};
}

// Written straight to the file. placement() reads it back each time, so the change applies to the
// next program that starts.
void ProjectorChoice::setMinimisePrevious(bool minimise) { store("MinimisePrevious", minimise ? "1" : "0"); }

void ProjectorChoice::keep() {
  screens_->setToolTip(screens_->currentText());
  store("Screen", screens_->currentData().toString());
  store("ShowAs", showAs_->currentData().toString());
}
