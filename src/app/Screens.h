// What the program holds for the whole run, and the connections through which the screens below
// ask for what lies above them.
#pragma once

#include "Lesson.h"

class OpeningScreen;
class RunScreen;
class SetupScreen;

// The one owner of the lesson the teacher is working on, handed to the screens that show it, and
// of those screens.
struct AppState {
  WorkingLesson work;
  OpeningScreen* opening = nullptr;
  RunScreen* run = nullptr;      // made when first needed (TheRunScreen)
  SetupScreen* setup = nullptr;  // while one is open
};

AppState& App();

// The Run screen, made the first time it is needed (starting Orvane makes only what the opening
// screen shows) and kept until the end screen; null without the opening screen.
RunScreen* TheRunScreen();

// Closes down the Setup screen, if one is open, and the Run screen, clearing their pointers.
void DestroySetupAndRunScreens();

// Connects a Setup screen to the opening screen and the Run screen: Save & Run brings up the Run
// screen, after the opening screen has looked again whether any lesson exists.
void ConnectSetupScreen(SetupScreen* setup);
