// map_wait: how long a program takes to put its first window on the screen,
// and how much memory it needed to get there.
//
//   map_wait [-t TIMEOUT_S] PROGRAM [ARGUMENTS...]
//
// Connects to $DISPLAY, listens for windows created and mapped on the root,
// starts PROGRAM and waits for the first top-level window (not
// override-redirect) created after the start to be mapped, then for the
// program's first drawing into it. With no window manager a top-level
// window's MapNotify comes straight from the program's own map request; the
// first drawing shows as the window's first DAMAGE report. Then it ends the
// program with SIGTERM and prints one line:
//
//   map_ms=18.41 paint_ms=21.37 peak_rss_kb=24412
//
// map_ms and paint_ms run from just before exec to the MapNotify and to the
// first drawing (CLOCK_MONOTONIC); peak_rss_kb is the program's peak resident
// set until then (wait4's ru_maxrss).
// Exit status: 0 measured; 1 no window, or no drawing in it, within the
// timeout (default 10 s); 2 bad use, no display or the program could not be
// started; 3 the program ended before it mapped a window.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

double Seconds(const timespec& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9; }

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return Seconds(t);
}

[[noreturn]] void Usage() {
  std::fprintf(stderr, "usage: map_wait [-t TIMEOUT_S] PROGRAM [ARGUMENTS...]\n");
  std::exit(2);
}

template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// Reads exactly size bytes unless the other end closes first; returns the count read.
std::size_t ReadFully(int fd, void* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = read(fd, static_cast<char*>(data) + done, size - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Starts the program; the time just before its exec goes to *exec_at.
// Returns -1 if it could not be started.
pid_t Start(char** argv, double* exec_at) {
  int channel[2];
  if (pipe2(channel, O_CLOEXEC) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(channel[0]);
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    (void)!write(channel[1], &t, sizeof t);
    execvp(argv[0], argv);
    const int error = errno;  // exec failed: tell the parent why
    (void)!write(channel[1], &error, sizeof error);
    _exit(127);
  }
  close(channel[1]);
  timespec t{};
  const bool got_time = ReadFully(channel[0], &t, sizeof t) == sizeof t;
  int error = 0;
  const bool exec_failed = ReadFully(channel[0], &error, sizeof error) == sizeof error;  // EOF: exec worked
  close(channel[0]);
  if (!got_time || exec_failed) {
    std::fprintf(stderr, "map_wait: cannot start %s: %s\n", argv[0], std::strerror(exec_failed ? error : EIO));
    waitpid(pid, nullptr, 0);
    return -1;
  }
  *exec_at = Seconds(t);
  return pid;
}

// Ends the program: SIGTERM, then SIGKILL if it is still there after 5 s.
// Returns its peak resident set in KB.
long Finish(pid_t pid) {
  rusage usage{};
  int status = 0;
  kill(pid, SIGTERM);
  const double deadline = Now() + 5.0;
  for (;;) {
    const pid_t done = wait4(pid, &status, WNOHANG, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return -1;
    if (Now() > deadline) {
      kill(pid, SIGKILL);
      wait4(pid, &status, 0, &usage);
      break;
    }
    usleep(2000);
  }
  return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  double timeout_s = 10;
  int opt;
  while ((opt = getopt(argc, argv, "+t:")) != -1) {
    char* end = nullptr;
    if (opt != 't') Usage();
    timeout_s = std::strtod(optarg, &end);
    if (*end != '\0' || timeout_s <= 0) Usage();
  }
  if (optind >= argc) Usage();
  const char* program = argv[optind];

  int screen_number = 0;
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
      xcb_connect(nullptr, &screen_number), xcb_disconnect);
  xcb_connection_t* c = connection.get();
  if (xcb_connection_has_error(c)) {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "map_wait: cannot connect to the display \"%s\"\n", display ? display : "");
    return 2;
  }
  const int x_fd = xcb_get_file_descriptor(c);
  fcntl(x_fd, F_SETFD, FD_CLOEXEC);  // the program gets no share of this connection

  const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
  if (!damage || !damage->present) {
    std::fprintf(stderr, "map_wait: the display has no DAMAGE extension\n");
    return 2;
  }
  const Reply<xcb_damage_query_version_reply_t> version(
      xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr), std::free);
  if (!version) {
    std::fprintf(stderr, "map_wait: cannot use the DAMAGE extension\n");
    return 2;
  }

  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen_number && screens.rem; ++i) xcb_screen_next(&screens);
  const xcb_window_t root = screens.data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  // Checked, so a round trip: the server listens for us before the program starts.
  const Reply<xcb_generic_error_t> error(
      xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask)), std::free);
  if (error) {
    std::fprintf(stderr, "map_wait: cannot listen on the root window (X error %d)\n", error->error_code);
    return 2;
  }

  double exec_at = 0;
  const pid_t pid = Start(argv + optind, &exec_at);
  if (pid < 0) return 2;

  // Top-level windows created since the start each get a damage watch before
  // they can be mapped, so their first drawing cannot be missed.
  std::vector<xcb_window_t> created;
  xcb_window_t shown = XCB_WINDOW_NONE;
  double mapped_at = 0;
  double painted_at = 0;
  const double deadline = exec_at + timeout_s;
  while (painted_at == 0) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
      const double at = Now();
      const int type = event->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (create->parent == root && !create->override_redirect) {
          created.push_back(create->window);
          xcb_damage_create(c, xcb_generate_id(c), create->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
          xcb_flush(c);
        }
      } else if (type == XCB_MAP_NOTIFY && shown == XCB_WINDOW_NONE) {
        const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
        for (xcb_window_t window : created) {
          if (window == map->window && !map->override_redirect) {
            shown = window;
            mapped_at = at;
          }
        }
      } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY && shown != XCB_WINDOW_NONE) {
        if (reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable == shown) painted_at = at;
      }
      // Anything else, including errors about windows already gone, is of no interest.
      std::free(event);
    }
    if (painted_at != 0) break;
    if (xcb_connection_has_error(c)) {
      std::fprintf(stderr, "map_wait: lost the display connection\n");
      Finish(pid);
      return 2;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) {
      std::fprintf(stderr, "map_wait: %s ended before it %s (%s %d)\n", program,
                   shown == XCB_WINDOW_NONE ? "mapped a window" : "drew into its window",
                   WIFEXITED(status) ? "exit status" : "signal",
                   WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
      return shown == XCB_WINDOW_NONE ? 3 : 1;
    }
    const double left = deadline - Now();
    if (left <= 0) {
      std::fprintf(stderr, "map_wait: %s %s within %g s\n", program,
                   shown == XCB_WINDOW_NONE ? "mapped no window" : "drew nothing into its window", timeout_s);
      Finish(pid);
      return 1;
    }
    // Short naps only to notice the program's end; an X event wakes us at once.
    pollfd watch{x_fd, POLLIN, 0};
    poll(&watch, 1, left < 0.02 ? static_cast<int>(left * 1000) + 1 : 20);
  }

  const long peak_rss_kb = Finish(pid);
  std::printf("map_ms=%.2f paint_ms=%.2f peak_rss_kb=%ld\n", (mapped_at - exec_at) * 1000,
              (painted_at - exec_at) * 1000, peak_rss_kb);
  return 0;
}
