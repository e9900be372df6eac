// Benchmarks run with a QApplication (offscreen unless told otherwise), as the screens need one.
// On Linux the program starts again with its file-system shim preloaded, for the slow-share cases.
#include "ProgramParts.h"

#include <benchmark/benchmark.h>
#include <QApplication>

#ifdef __linux__
#include <dlfcn.h>
#include <libgen.h>
#include <stdlib.h>
#include <unistd.h>
#include <string>

namespace {
void restartWithSlowShare(char** argv) {
  if (dlsym(RTLD_DEFAULT, "orvane_slowfs_loaded")) return;
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return;
  self[length] = 0;
  const std::string shim = std::string(dirname(self)) + "/liborvane_slowfs.so";
  if (access(shim.c_str(), R_OK) != 0) return;
  setenv("LD_PRELOAD", shim.c_str(), 1);
  execv("/proc/self/exe", argv);
}
}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef __linux__
  restartWithSlowShare(argv);
  unsetenv("LD_PRELOAD");  // not handed on to the start-up probes
#endif
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetProgramPartsFolder(QStringLiteral(ORVANE_BUILT_PARTS));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
