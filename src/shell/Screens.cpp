/*
 * Holds one global pointer to each screen, null until created.
 */
#include "Screens.h"

#include "running/TRunF.h"

TIntroF* IntroF = nullptr;
TRunF* RunF = nullptr;
TIQScreenF* IQScreenF = nullptr;
TSetupF* SetupF = nullptr;

void DestroySetupAndRunScreens() {
  delete RunF;
  RunF = nullptr;
}
