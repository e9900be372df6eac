#include "Screens.h"

TIntroF* IntroF = nullptr;
TRunF* RunF = nullptr;
TIQScreenF* IQScreenF = nullptr;
TSetupF* SetupF = nullptr;

void DestroySetupAndRunScreens() {}
