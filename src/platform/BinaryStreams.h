// The standard input and output of Orvane's helper programs carry bytes, not text.
#pragma once

namespace platform {

// Stops the system from changing line ends on the standard input and output (Windows does so
// unless told otherwise); elsewhere they carry bytes as they are. Compiled into the helper
// programs themselves, which link nothing else of the platform layer.
void UseBinaryStandardStreams();

// Whether bytes wait on the standard input (a pipe) to be read, without waiting for any.
bool StandardInputWaiting();

}  // namespace platform
