/* A disk as slow to make writes durable as a school's network share: preloaded (LD_PRELOAD), it
   delays every fsync and fdatasync by ORVANE_SLOW_FSYNC_US microseconds (50 ms unless set), so that
   two programs saving at once overlap in the slowest part of a save. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static void pause_for_sync(void) {
  const char* text = getenv("ORVANE_SLOW_FSYNC_US");
  const long us = text ? atol(text) : 50000L;
  struct timespec pause = {us / 1000000, (us % 1000000) * 1000};
  nanosleep(&pause, NULL);
}

int fsync(int fd) {
  static int (*real)(int) = NULL;
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  pause_for_sync();
  return real(fd);
}

int fdatasync(int fd) {
  static int (*real)(int) = NULL;
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
  pause_for_sync();
  return real(fd);
}
