// Start-up: the application's name and icon, the single-instance guard, and the screens that live
// for the whole run.
#pragma once

#include "CommandLine.h"

// Whether this copy runs on, and the exit code with which it ends at once when it does not.
struct StartResult {
  bool running;
  int exitCode;
  explicit operator bool() const { return running; }
};

// The first copy starts, listens for later starts, and carries out `request` once the opening
// screen is shown. A later copy hands a request to the running one and ends with 0; without a
// request, or when the running copy does not answer, it shows the already-running message and ends
// with 1.
StartResult StartOrvane(const StartRequest& request = {});
// Ends the run: destroys the screens made by StartOrvane.
void StopOrvane();
