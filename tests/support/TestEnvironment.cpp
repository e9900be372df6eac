/*
 * Extends the store's installation with the user interface's problem reporter and save-conflict
 * question. Each platform hook it sets records its call in a public list or counter, and the
 * dialog hooks answer from queues the test fills beforehand. Both the constructor and the
 * destructor empty App().work and reset the hooks, so neither carries over from one test to the
 * next.
 */
#include "TestEnvironment.h"

#include "MessageBox.h"
#include "ProgramParts.h"
#include "SaveConflictQuestion.h"
#include "Screens.h"

#include <QTest>

TestEnvironment::TestEnvironment() {
  App().work = {};
  SetProgramPartsFolder(QStringLiteral(ORVANE_BUILT_PARTS));
  InstallProblemReporter();
  InstallSaveConflictQuestion();

  platform::resetHooks();
  auto& h = platform::hooks();
  h.runMessage = [this](const platform::Message& message) {
    messages << message;
    // Answers are taken first in, first out. An empty queue answers Ok, and an empty chosenFiles
    // or chosenFolders queue answers an empty path.
    return answers.isEmpty() ? platform::Answer::Ok : answers.takeFirst();
  };
  h.playAlert = [this] { ++alerts; };
  h.openWithDesktop = [this](const QString& target) { opened << target; };
  h.startFile = [this](const QString& path) { started << path; };
  h.showHelp = [this](int context) { helpContexts << context; };
  h.exitProcess = [this](int code) { exitCodes << code; };
  h.chooseFile = [this] { return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst(); };
  h.chooseFolder = [this] { return chosenFolders.isEmpty() ? QString() : chosenFolders.takeFirst(); };
}

TestEnvironment::~TestEnvironment() {
  // A queued answer that no message used means the test expected a message that never came.
  if (!answers.isEmpty()) QTest::qFail("queued message answers were never used", __FILE__, __LINE__);
  if (!chosenFolders.isEmpty()) QTest::qFail("queued folders were never chosen", __FILE__, __LINE__);
  // The hooks capture this, so they are reset here, before the members they write to are
  // destroyed.
  platform::resetHooks();
  App().work = {};
}

QStringList TestEnvironment::messageTitles() const {
  QStringList titles;
  for (const auto& m : messages) titles << m.instruction;
  return titles;
}
