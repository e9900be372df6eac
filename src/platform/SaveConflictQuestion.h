// Asks the teacher what to do when a save finds the lesson changed on another computer.
#pragma once

// Sets the store's save conflict question (SaveConflict.h) to a message over the screen in front.
void InstallSaveConflictQuestion();
