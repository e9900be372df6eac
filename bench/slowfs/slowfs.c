/* A file system as slow as a school's network share, for benchmarks: preloaded (LD_PRELOAD), it
   delays every call that looks a path up (open, stat, access, opendir, ...) by 2 ms when the path
   lies in a folder whose name contains "slow-share". Calls on what is already open (read, fstat,
   readdir) pass at full speed, as a share's client caches them. ORVANE_SLOWFS_DELAY_US changes the
   delay. */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

/* Reads ORVANE_SLOWFS_DELAY_US only once and keeps the result in a static, with -1 marking "not
   read yet". Text that atol cannot read as a number gives 0, which means no delay. */
static long delayMicroseconds(void) {
  static long delay = -1;
  if (delay < 0) {
    const char* text = getenv("ORVANE_SLOWFS_DELAY_US");
    /* With no variable set, the delay is 2000 µs (2 ms). A value such as "500" gives 500 µs. */
    delay = text ? atol(text) : 2000L;
  }
  return delay;
}

static void delayFor(const char* path) {
  /* The text is matched anywhere in the path string as it was passed. "/mnt/slow-share/a.pdf" is
     delayed, but a relative "a.pdf" opened from inside that folder is not. A null path passes at
     once. */
  if (path == NULL || strstr(path, "slow-share") == NULL) return;
  const long us = delayMicroseconds();
  /* Splits microseconds into seconds and nanoseconds. For example, 2500000 µs becomes {2 s,
     500000000 ns}. */
  struct timespec pause = {us / 1000000, (us % 1000000) * 1000};
  /* nanosleep writes the time still left back into pause. A sleep cut short by a signal therefore
     resumes with the remainder instead of starting the whole delay again. */
  while (nanosleep(&pause, &pause) != 0) {
  }
}

/* The mode argument is only passed when O_CREAT or O_TMPFILE is set, so it is read only then.
   Otherwise the result is 0. O_TMPFILE is tested for all of its bits because it includes the
   O_DIRECTORY bit, so O_DIRECTORY alone must not match. mode_t is read as int because variadic
   arguments are promoted. */
static mode_t modeOf(int flags, va_list arguments) {
  return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? (mode_t)va_arg(arguments, int) : 0;
}

/* The benchmark asks for this to tell that the shim is in place. */
int orvane_slowfs_loaded(void) { return 1; }

/* Defines a function with libc's own name, so the preloaded copy is found first. The variadic mode
   is read and va_end is called before any delay. The next definition in load order is looked up
   with dlsym(RTLD_NEXT) on the first call and kept in a static for later calls. A mode of 0 is
   passed on even when the caller gave none. */
#define SLOW_OPEN(name)                                                        \
  int name(const char* path, int flags, ...) {                                 \
    va_list arguments;                                                         \
    va_start(arguments, flags);                                                \
    const mode_t mode = modeOf(flags, arguments);                              \
    va_end(arguments);                                                         \
    delayFor(path);                                                            \
    static int (*real)(const char*, int, ...);                                 \
    if (!real) real = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, #name); \
    return real(path, flags, mode);                                            \
  }
/* open and open64 are both covered because a program built with large-file support calls open64
   instead of open. */
SLOW_OPEN(open)
SLOW_OPEN(open64)

#define SLOW_OPENAT(name)                                                           \
  int name(int folder, const char* path, int flags, ...) {                          \
    va_list arguments;                                                              \
    va_start(arguments, flags);                                                     \
    const mode_t mode = modeOf(flags, arguments);                                   \
    va_end(arguments);                                                              \
    delayFor(path);                                                                 \
    static int (*real)(int, const char*, int, ...);                                 \
    if (!real) real = (int (*)(int, const char*, int, ...))dlsym(RTLD_NEXT, #name); \
    return real(folder, path, flags, mode);                                         \
  }
SLOW_OPENAT(openat)
SLOW_OPENAT(openat64)

#define SLOW_PATH_CALL(result, name, parameters, arguments)          \
  result name parameters {                                           \
    delayFor(path);                                                  \
    static result(*real) parameters;                                 \
    if (!real) real = (result(*) parameters)dlsym(RTLD_NEXT, #name); \
    return real arguments;                                           \
  }
SLOW_PATH_CALL(FILE*, fopen, (const char* path, const char* mode), (path, mode))
SLOW_PATH_CALL(FILE*, fopen64, (const char* path, const char* mode), (path, mode))
SLOW_PATH_CALL(int, stat, (const char* path, struct stat* info), (path, info))
SLOW_PATH_CALL(int, lstat, (const char* path, struct stat* info), (path, info))
SLOW_PATH_CALL(int, stat64, (const char* path, struct stat64* info), (path, info))
SLOW_PATH_CALL(int, lstat64, (const char* path, struct stat64* info), (path, info))
SLOW_PATH_CALL(int, fstatat, (int folder, const char* path, struct stat* info, int flags),
               (folder, path, info, flags))
SLOW_PATH_CALL(int, fstatat64, (int folder, const char* path, struct stat64* info, int flags),
               (folder, path, info, flags))
SLOW_PATH_CALL(int, statx, (int folder, const char* path, int flags, unsigned int mask, struct statx* info),
               (folder, path, flags, mask, info))
SLOW_PATH_CALL(int, access, (const char* path, int mode), (path, mode))
SLOW_PATH_CALL(int, faccessat, (int folder, const char* path, int mode, int flags),
               (folder, path, mode, flags))
SLOW_PATH_CALL(DIR*, opendir, (const char* path), (path))
SLOW_PATH_CALL(ssize_t, readlink, (const char* path, char* buffer, size_t size), (path, buffer, size))
SLOW_PATH_CALL(char*, realpath, (const char* path, char* resolved), (path, resolved))
