#include "Screens.h"

#include "TSetupF.h"
#include "TRunF.h"

TIntroF* IntroF = nullptr;
TRunF* RunF = nullptr;
TIQScreenF* IQScreenF = nullptr;
TSetupF* SetupF = nullptr;

void DestroySetupAndRunScreens() {
  delete SetupF;  // its destructor clears SetupF
  SetupF = nullptr;
  delete RunF;
  RunF = nullptr;
}
