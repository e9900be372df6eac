// The screens that live for the whole run, and the Setup screen while it is open
// (it sets SetupF when created and clears it when destroyed).
#pragma once

class TIntroF;
class TRunF;
class TIQScreenF;
class TSetupF;

extern TIntroF* IntroF;
extern TRunF* RunF;
extern TIQScreenF* IQScreenF;
extern TSetupF* SetupF;

// Closes down the Setup screen, if one is open, and the Run screen, clearing their pointers.
void DestroySetupAndRunScreens();
