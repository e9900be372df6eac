// The store's throw-away installation with the user interface's side added: problem reports are
// shown as messages, as Orvane shows them, and the platform hooks record what they are asked.
#pragma once

#include "StoreEnvironment.h"
#include "platform.h"

#include <QList>
#include <QString>
#include <QStringList>

class TestEnvironment : public StoreEnvironment {
 public:
  TestEnvironment();
  ~TestEnvironment();

  // Messages shown (problem reports among them): each is answered with the next queued answer, or
  // OK when none is queued.
  QList<platform::Message> messages;
  QList<platform::Answer> answers;
  int alerts = 0;
  QStringList opened;   // openWithDesktop targets
  QStringList started;  // startFile paths
  QList<int> helpContexts;
  QList<int> exitCodes;
  QStringList chosenFiles;    // answers for the open-file dialog, in order
  QStringList chosenFolders;  // answers for the folder dialog, in order; each must be used

  QStringList messageTitles() const;
};
