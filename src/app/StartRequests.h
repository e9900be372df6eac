// What a start of Orvane asked for (StartRequest), carried out by the running copy: at its own
// start, or when a later start hands it over.
#pragma once

#include "CommandLine.h"

// Shows a lesson file on the Run screen, makes a new lesson, or shows the library; Orvane comes to
// the front first. While another screen of Orvane is open the teacher is told to close it first,
// so that nothing being edited there is lost. Show brings Orvane to the front, and no more.
void CarryOutStartRequest(const StartRequest& request);

// Brings Orvane's windows out of a minimised state and to the front: the opening screen, and
// above it the screen or dialog open on it, which is where the teacher goes on.
void BringOrvaneForward();

// Takes in a file handed to Orvane as a lesson by what it holds: a packed lesson (any zip archive)
// is unpacked into the lesson folder and shown on the Setup screen; a lesson file is shown on the
// Run screen, copied into the lesson folder first, after asking, when it is from elsewhere;
// anything else, or a refused or failed unpack, is explained to the teacher and leaves nothing.
void OpenLessonFile(const QString& path);
