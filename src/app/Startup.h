// Start-up: the application's name and icon, the single-instance guard, and the screens that live
// for the whole run. Returns false for a second copy, which has shown its message.
#pragma once

bool StartOrvane();
// Ends the run: destroys the screens made by StartOrvane.
void StopOrvane();
