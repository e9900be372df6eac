// "Show files on:": the screen where the entries' windows go (listed by name and size) and how
// they are shown there, full screen or maximised. Kept in the settings file ([Projector] Screen=,
// ShowAs=, MinimisePrevious=); a screen kept there that is not plugged in now gives way to the
// default: the screen that does not hold the Run screen.
#pragma once

#include "WindowPlacement.h"

#include <QObject>
#include <QStringList>

class QComboBox;
class QScreen;
class QWidget;

// Of the screens (by name), the one the class sees by default: with two, the one that does not
// hold the Run screen; with one, that one; with more, the first that does not hold it.
int DefaultProjector(const QStringList& screens, const QString& runScreen);

class ProjectorChoice : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* Section = "Projector";

  ProjectorChoice(QWidget* runScreen, QComboBox* screens, QComboBox* showAs);

  // Lists the screens there are now, keeping the choice where it can.
  void refresh();
  QScreen* screen() const;
  platform::Placement placement() const;
  void setMinimisePrevious(bool minimise);

 private:
  void keep();

  QWidget* runScreen_;
  QComboBox* screens_;
  QComboBox* showAs_;
};
