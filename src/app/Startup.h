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
// with 1, having asked the running copy to come to the front.
StartResult StartOrvane(const StartRequest& request = {});
// Tells the teacher, once the opening screen is up, about a folder of theirs that Orvane
// cannot use, and asks whether a lesson folder named in the settings that cannot be used should give
// way to the usual one for this session. StartOrvane calls it.
void ReportUserFolders();
// Ends the run: destroys the screens made by StartOrvane.
void StopOrvane();
