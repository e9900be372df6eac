/*
 * Holds the one AppState in a function-local static made on the first call. The Run screen is made
 * lazily as a child of the opening screen. ConnectSetupScreen's handlers read App() only when each
 * signal arrives.
 */
#include "Screens.h"

#include "OpeningScreen.h"
#include "RunScreen.h"
#include "SetupScreen.h"

AppState& App() {
  static AppState state;
  return state;
}

RunScreen* TheRunScreen() {
  AppState& app = App();
  // Made once, and only when an opening screen exists; after that the same screen is returned.
  if (!app.run && app.opening) app.run = new RunScreen(app.opening, app.work);
  return app.run;
}

void DestroySetupAndRunScreens() {
  AppState& app = App();
  delete app.setup;
  app.setup = nullptr;
  delete app.run;
  app.run = nullptr;
}

void ConnectSetupScreen(SetupScreen* setup) {
  // Looked up when the signal comes: the screens may have been made or destroyed since.
  QObject::connect(setup, &SetupScreen::lessonsMayHaveChanged, setup, [] {
    if (OpeningScreen* opening = App().opening) opening->checkLessonsExist();
  });
  QObject::connect(setup, &SetupScreen::runRequested, setup, [] {
    if (RunScreen* run = TheRunScreen()) run->exec();
  });
}
