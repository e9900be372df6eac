#include "Screens.h"

#include "OpeningScreen.h"
#include "RunScreen.h"
#include "SetupScreen.h"

OpeningScreen* IntroF = nullptr;
RunScreen* RunF = nullptr;

RunScreen* TheRunScreen() {
  if (!RunF && IntroF) RunF = new RunScreen(IntroF);
  return RunF;
}

void DestroySetupAndRunScreens() {
  delete SetupF;  // its destructor clears SetupF
  SetupF = nullptr;
  delete RunF;
  RunF = nullptr;
}

void ConnectSetupScreen(SetupScreen* setup) {
  // Looked up when the signal comes: the screens may have been made or destroyed since.
  QObject::connect(setup, &SetupScreen::lessonsMayHaveChanged, setup, [] {
    if (IntroF) IntroF->checkLessonsExist();
  });
  QObject::connect(setup, &SetupScreen::runRequested, setup, [] {
    if (RunScreen* run = TheRunScreen()) run->exec();
  });
}
