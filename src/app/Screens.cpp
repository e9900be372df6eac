#include "Screens.h"

#include "TIntroF.h"
#include "TRunF.h"
#include "TSetupF.h"

TIntroF* IntroF = nullptr;
TRunF* RunF = nullptr;

TRunF* RunScreen() {
  if (!RunF && IntroF) RunF = new TRunF(IntroF);
  return RunF;
}

void DestroySetupAndRunScreens() {
  delete SetupF;  // its destructor clears SetupF
  SetupF = nullptr;
  delete RunF;
  RunF = nullptr;
}

void ConnectSetupScreen(TSetupF* setup) {
  // Looked up when the signal comes: the screens may have been made or destroyed since.
  QObject::connect(setup, &TSetupF::lessonsMayHaveChanged, setup, [] {
    if (IntroF) IntroF->CheckLessonsExist();
  });
  QObject::connect(setup, &TSetupF::runRequested, setup, [] {
    if (TRunF* run = RunScreen()) run->exec();
  });
}
