// The screens that live for the whole run,
// and the connections through which the screens below ask for what lies above them.
#pragma once

class OpeningScreen;
class RunScreen;
class SetupScreen;

extern OpeningScreen* IntroF;
extern RunScreen* RunF;

// The Run screen, made the first time it is needed (starting Orvane makes only what the opening
// screen shows) and kept until the end screen; null without the opening screen.
RunScreen* TheRunScreen();

// Closes down the Setup screen, if one is open, and the Run screen, clearing their pointers.
void DestroySetupAndRunScreens();

// Connects a Setup screen to the opening screen and the Run screen: Save & Run brings up the Run
// screen, after the opening screen has looked again whether any lesson exists.
void ConnectSetupScreen(SetupScreen* setup);
