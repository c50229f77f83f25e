// Starts one program, times it to its window mapped, to its window drawn
// and to its start page painted, sums the PSS of every process it started
// once the page has settled, and stops them all. Prints one line:
//   mapped_ms=.. [drawn_ms=..] [painted_ms=..] pss_kb=.. processes=..
//
// usage: probe [--colour RRGGBB --point X,Y] [--window-colour RRGGBB
//              --window-point X,Y] [--place X,Y,W,H] [--settle-ms MS]
//              [--timeout-ms MS] -- program args...
//        probe --centre WxH     prints where a window of that size is centred
//
// --colour and --point are the start page's; --window-colour and
// --window-point the window's own drawing, outside the page. --place moves
// and sizes the first window as soon as it maps, for programs that cannot be
// told where to open.
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Smaller windows are a program's helpers, not its main window.
enum { kMinWindowSide = 200 };

static double nowMs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static void die(const char* message) {
  fprintf(stderr, "probe: %s\n", message);
  exit(2);
}

static unsigned long pixelAt(Display* display, Window root, int x, int y) {
  XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == NULL) return 0;
  unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

static pid_t parentOf(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/stat", pid);
  FILE* file = fopen(path, "r");
  if (file == NULL) return -1;
  char buffer[1024];
  size_t length = fread(buffer, 1, sizeof buffer - 1, file);
  fclose(file);
  buffer[length] = '\0';
  // The command name may hold spaces and parentheses: fields follow the last ')'.
  char* rest = strrchr(buffer, ')');
  char state;
  int parent;
  if (rest == NULL || sscanf(rest + 1, " %c %d", &state, &parent) != 2) return -1;
  return parent;
}

// Every live descendant of this process: as a child subreaper it inherits
// the orphans, so daemonised helpers stay in its tree.
static int descendants(pid_t* out, int capacity) {
  pid_t pids[4096];
  pid_t parents[4096];
  int count = 0;
  DIR* proc = opendir("/proc");
  struct dirent* entry;
  while ((entry = readdir(proc)) != NULL && count < 4096) {
    pid_t pid = atoi(entry->d_name);
    if (pid <= 0) continue;
    pids[count] = pid;
    parents[count] = parentOf(pid);
    ++count;
  }
  closedir(proc);
  int found = 0;
  out[found++] = getpid();
  for (int scanned = 0; scanned < found; ++scanned) {
    for (int i = 0; i < count && found < capacity; ++i) {
      if (parents[i] == out[scanned]) out[found++] = pids[i];
    }
  }
  memmove(out, out + 1, (found - 1) * sizeof *out);
  return found - 1;
}

static long pssKb(pid_t pid) {
  char path[64];
  snprintf(path, sizeof path, "/proc/%d/smaps_rollup", pid);
  FILE* file = fopen(path, "r");
  if (file == NULL) return 0;
  char line[256];
  long kb = 0;
  while (fgets(line, sizeof line, file) != NULL) {
    if (sscanf(line, "Pss: %ld kB", &kb) == 1) break;
  }
  fclose(file);
  return kb;
}

static void reapAll(void) {
  while (waitpid(-1, NULL, WNOHANG) > 0) {
  }
}

static void signalAll(int signal) {
  pid_t pids[1024];
  int count = descendants(pids, 1024);
  for (int i = 0; i < count; ++i) kill(pids[i], signal);
}

static void stopAll(void) {
  signalAll(SIGTERM);
  double deadline = nowMs() + 3000;
  pid_t pids[1024];
  while (nowMs() < deadline) {
    reapAll();
    if (descendants(pids, 1024) == 0) return;
    usleep(10000);
  }
  signalAll(SIGKILL);
  while (waitpid(-1, NULL, 0) > 0) {
  }
}

static int printCentre(const char* size) {
  int width, height;
  if (sscanf(size, "%dx%d", &width, &height) != 2) die("--centre takes WxH");
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) die("cannot open the display");
  int screen = DefaultScreen(display);
  // Halves round up, as Mevo places itself.
  printf("%d %d\n", (DisplayWidth(display, screen) - width + 1) / 2, (DisplayHeight(display, screen) - height + 1) / 2);
  return 0;
}

int main(int argc, char** argv) {
  unsigned long colour = 0, windowColour = 0;
  int pointX = -1, pointY = -1, windowX = -1, windowY = -1;
  int place[4];
  int placing = 0;
  int settleMs = 2000;
  int timeoutMs = 30000;
  int first = 1;
  for (; first < argc && strcmp(argv[first], "--") != 0; ++first) {
    const char* value = first + 1 < argc ? argv[first + 1] : "";
    if (strcmp(argv[first], "--centre") == 0) return printCentre(value);
    if (strcmp(argv[first], "--colour") == 0) {
      colour = strtoul(value, NULL, 16);
    } else if (strcmp(argv[first], "--point") == 0) {
      if (sscanf(value, "%d,%d", &pointX, &pointY) != 2) die("--point takes X,Y");
    } else if (strcmp(argv[first], "--window-colour") == 0) {
      windowColour = strtoul(value, NULL, 16);
    } else if (strcmp(argv[first], "--window-point") == 0) {
      if (sscanf(value, "%d,%d", &windowX, &windowY) != 2) die("--window-point takes X,Y");
    } else if (strcmp(argv[first], "--place") == 0) {
      if (sscanf(value, "%d,%d,%d,%d", &place[0], &place[1], &place[2], &place[3]) != 4) die("--place takes X,Y,W,H");
      placing = 1;
    } else if (strcmp(argv[first], "--settle-ms") == 0) {
      settleMs = atoi(value);
    } else if (strcmp(argv[first], "--timeout-ms") == 0) {
      timeoutMs = atoi(value);
    } else {
      die("unknown option");
    }
    ++first;
  }
  const int page = pointX >= 0, drawing = windowX >= 0;
  if (first + 1 >= argc || !(page || drawing)) die("usage: probe --colour RRGGBB --point X,Y [...] -- program args...");

  Display* display = XOpenDisplay(NULL);
  if (display == NULL) die("cannot open the display");
  Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  if ((page && pixelAt(display, root, pointX, pointY) == colour) ||
      (drawing && pixelAt(display, root, windowX, windowY) == windowColour)) {
    die("the screen shows the colour before the program starts");
  }
  prctl(PR_SET_CHILD_SUBREAPER, 1);

  const double start = nowMs();
  pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    execvp(argv[first + 1], argv + first + 1);
    _exit(127);
  }

  double mapped = -1, drawn = -1, painted = -1;
  struct pollfd xfd = {.fd = ConnectionNumber(display), .events = POLLIN};
  while (((page && painted < 0) || (drawing && drawn < 0)) && nowMs() - start < timeoutMs) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root || mapped >= 0) continue;
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display, event.xmap.window, &attributes)) continue;
      if (attributes.width < kMinWindowSide || attributes.height < kMinWindowSide) continue;
      mapped = nowMs() - start;
      if (placing) {
        XMoveResizeWindow(display, event.xmap.window, place[0], place[1], place[2], place[3]);
        XFlush(display);
      }
    }
    if (mapped >= 0 && page && painted < 0 && pixelAt(display, root, pointX, pointY) == colour) {
      painted = nowMs() - start;
    }
    if (mapped >= 0 && drawing && drawn < 0 && pixelAt(display, root, windowX, windowY) == windowColour) {
      drawn = nowMs() - start;
    }
    if (waitpid(child, NULL, WNOHANG) == child) break;
    poll(&xfd, 1, 1);
  }

  int status = 0;
  if ((!page || painted >= 0) && (!drawing || drawn >= 0)) {
    usleep(settleMs * 1000);
    pid_t pids[1024];
    int count = descendants(pids, 1024);
    long total = 0;
    for (int i = 0; i < count; ++i) total += pssKb(pids[i]);
    printf("mapped_ms=%.1f", mapped);
    if (drawing) printf(" drawn_ms=%.1f", drawn);
    if (page) printf(" painted_ms=%.1f", painted);
    printf(" pss_kb=%ld processes=%d\n", total, count);
  } else {
    if (mapped < 0) {
      fprintf(stderr, "probe: %s: no window mapped\n", argv[first + 1]);
    } else {
      fprintf(stderr, "probe: %s: window mapped at %.1f ms, %s never shown\n", argv[first + 1], mapped,
              drawing && drawn < 0 ? "its drawing" : "start page");
    }
    status = 1;
  }
  stopAll();
  XCloseDisplay(display);
  return status;
}
