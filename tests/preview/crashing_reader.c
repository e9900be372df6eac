/* A reader that a document brings down: preloaded (LD_PRELOAD) into the preview helper by the
   tests, it crashes the helper the moment it reads bytes that hold the marker below, as a PDF that
   crashes Qt's PDF module does. Files without the marker are read as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

static const char marker[] = "%Orvane test: this document crashes its reader";

ssize_t read(int fd, void* buffer, size_t count) {
  static ssize_t (*real)(int, void*, size_t) = NULL;
  if (!real) real = (ssize_t(*)(int, void*, size_t))dlsym(RTLD_NEXT, "read");
  const ssize_t got = real(fd, buffer, count);
  if (got > 0 && memmem(buffer, (size_t)got, marker, sizeof marker - 1)) raise(SIGSEGV);
  return got;
}
