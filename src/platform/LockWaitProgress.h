// Shows the teacher a save that waits for another computer sharing the lesson folder, with Cancel.
#pragma once

// Installs the store's lock wait view (SlotLock.h): after half a second of waiting, a progress
// window names the computer that holds the lesson and lets the teacher stop waiting.
void InstallLockWaitProgress();
