#include "ChildProcess.h"

#include <QProcess>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace platform {

void EndWithOrvane([[maybe_unused]] QProcess& process) {
#ifdef Q_OS_LINUX
  const pid_t orvane = getpid();
  process.setChildProcessModifier([orvane] {
    // Killed when the thread that started it ends; if Orvane is already gone, at once.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != orvane) _exit(1);
  });
#endif
}

}  // namespace platform
