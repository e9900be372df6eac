/*
 * Sets binary mode on the standard streams on Windows only, and checks for waiting input without
 * blocking.
 */
#include "BinaryStreams.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>
#else
#include <poll.h>
#endif

namespace platform {

void UseBinaryStandardStreams() {
#ifdef Q_OS_WIN
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
}

bool StandardInputWaiting() {
#ifdef Q_OS_WIN
  DWORD available = 0;
  return PeekNamedPipe(GetStdHandle(STD_INPUT_HANDLE), nullptr, 0, nullptr, &available, nullptr) &&
         available > 0;
#else
  // Descriptor 0 is the standard input; a timeout of 0 makes poll return at once.
  pollfd input{0, POLLIN, 0};
  return poll(&input, 1, 0) > 0 && (input.revents & POLLIN);
#endif
}

}  // namespace platform
