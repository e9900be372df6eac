// The screens that live for the whole run (the input box, IQScreenF, lives in its own header),
// and the connections through which the screens below ask for what lies above them.
#pragma once

class TIntroF;
class TRunF;
class TSetupF;

extern TIntroF* IntroF;
extern TRunF* RunF;

// The Run screen, made the first time it is needed (starting Orvane makes only what the opening
// screen shows) and kept until the end screen; null without the opening screen.
TRunF* RunScreen();

// Closes down the Setup screen, if one is open, and the Run screen, clearing their pointers.
void DestroySetupAndRunScreens();

// Connects a Setup screen to the opening screen and the Run screen: Save & Run brings up the Run
// screen, after the opening screen has looked again whether any lesson exists.
void ConnectSetupScreen(TSetupF* setup);
