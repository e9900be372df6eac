// Times a program's way to its first picture on screen as the X server sees it, from outside the
// program: from just before it is started to the first drawing into any window it made, told by
// the DAMAGE extension. Then reads the program's peak memory and ends it.
//
//   first_paint PROGRAM [ARGUMENT...]
//
// Prints one line: "<milliseconds> <peak resident kB>". The X server ($DISPLAY) should run no
// other client that draws, so that the first drawing seen is the program's.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* why) {
  std::fprintf(stderr, "first_paint: %s\n", why);
  std::exit(2);
}

// The peak resident memory of a running process, in kB, from /proc.
long peakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) fail("usage: first_paint PROGRAM [ARGUMENT...]");
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) fail("cannot reach the X server named by DISPLAY");
  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
  if (!damage || !damage->present) fail("the X server has no DAMAGE extension");
  std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> version(
      xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr), &std::free);
  if (!version) fail("the DAMAGE extension did not answer");

  // Every window made on the root is reported, so that its drawing can be watched from birth.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
  // A round trip, so that the mask is in place before the program starts.
  std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) fail("cannot start the program");
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }

  double milliseconds = -1;
  const int fd = xcb_get_file_descriptor(x);
  while (milliseconds < 0) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) == 0) {
      int status;
      if (waitpid(child, &status, WNOHANG) == child) fail("the program ended before it drew anything");
      if (Clock::now() - start > std::chrono::seconds(30)) break;
      continue;
    }
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const uint8_t type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        xcb_damage_create(x, xcb_generate_id(x), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(x);
      } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && milliseconds < 0) {
        milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      }
      std::free(event);
    }
    if (xcb_connection_has_error(x)) fail("the X server went away");
  }
  // The memory is read once the program has settled after its first picture.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const long peak = peakResidentKb(child);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  xcb_disconnect(x);
  if (milliseconds < 0) fail("the program drew nothing within 30 seconds");
  std::printf("%.1f %ld\n", milliseconds, peak);
  return 0;
}
