/*
 * Runs the program under test on a virtual X display and works it from outside through
 * command-line tools. A Display owns an Xvfb server and, if asked for, openbox; an Installation is
 * a throwaway copy of the program; Mevo starts that copy on that display and finds its window.
 * Display and Mevo both rest on Process, which gives each child its own process group and sends
 * its output to files. The Display and the Installation have to outlive the Mevo that uses them.
 */
#include "harness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {
namespace {

// A file that cannot be opened reads as empty text, not as an error.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// mkdtemp writes the chosen name over the six X's in place, so pattern holds the real path
// afterwards.
std::filesystem::path makeTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Returns what the command wrote to standard output. Its exit status is dropped, so callers have
// to judge success by the text.
std::string capture(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run " + command);
  std::array<char, 4096> buffer;
  std::size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
  pclose(pipe);
  return output;
}

// Cuts white space from the end only. The cast is needed because isspace is undefined for negative
// characters.
std::string trim(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  return text;
}

}  // namespace

// The condition is tried before the deadline is looked at, so even a timeout of 0 ms checks it
// once; Process::running depends on that.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
}

void pause(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

// Writes six hexadecimal digits, such as FF8800 for 255, 136, 0. The width holds for one value
// only and is therefore set for each channel.
std::ostream& operator<<(std::ostream& out, const Rgb& colour) {
  return out << std::hex << std::uppercase << std::setfill('0') << std::setw(2) << colour.r << std::setw(2) << colour.g
             << std::setw(2) << colour.b << std::dec;
}

Rgb rgb(std::uint32_t hex) {
  return {static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF), static_cast<int>(hex & 0xFF)};
}

Screenshot::Screenshot(int width, int height, std::vector<std::uint8_t> rgb)
    : width_(width), height_(height), rgb_(std::move(rgb)) {}

// Three bytes per pixel, row by row from the top: at a width of 800, pixel (2, 1) starts at (800 +
// 2) * 3 = 2406.
Rgb Screenshot::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the screenshot");
  const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
  return {rgb_[i], rgb_[i + 1], rgb_[i + 2]};
}

void Screenshot::save(const std::filesystem::path& png) const {
  const std::filesystem::path ppm = png.string() + ".ppm";
  {
    // The inner block closes the stream, so that the whole picture is on disk before convert reads
    // it.
    std::ofstream out(ppm, std::ios::binary);
    out << "P6\n" << width_ << " " << height_ << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb_.data()), static_cast<std::streamsize>(rgb_.size()));
  }
  capture("convert '" + ppm.string() + "' '" + png.string() + "'");
  std::filesystem::remove(ppm);
}

// The child gets the test's own environment with env laid over it. Throws if the program cannot be
// started.
Process::Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [key, value] : env) {
    // An empty value removes the variable rather than setting it to nothing.
    if (value.empty()) {
      merged.erase(key);
    } else {
      merged[key] = value;
    }
  }
  std::vector<std::string> envStrings;
  for (const auto& [key, value] : merged) envStrings.push_back(key + "=" + value);
  std::vector<char*> envp;
  // These pointers lead into envStrings, which must be complete by now: growing it later could
  // move the strings.
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  // A copy, because the spawn call wants writable strings and argv is const.
  std::vector<std::string> args = argv;
  std::vector<char*> argp;
  for (auto& s : args) argp.push_back(s.data());
  argp.push_back(nullptr);

  // Each process has a folder of its own for its output, which the destructor finds again as the
  // parent of stderrFile_.
  const std::filesystem::path output = makeTempFolder("mevo-output-");
  stdoutFile_ = output / "stdout";
  stderrFile_ = output / "stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // GLib prints its messages on standard output, openbox's among them.
  posix_spawn_file_actions_addopen(&actions, 1, stdoutFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, stderrFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own, so that stopping it stops what it started.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // 0 makes the child's own id the id of its group, which is why stop can signal -pid_.
  posix_spawnattr_setpgroup(&attributes, 0);
  // Looks the program up in PATH when its name has no slash. The error is the return value, not
  // errno.
  const int error = posix_spawnp(&pid_, argp[0], &actions, &attributes, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) throw std::runtime_error("cannot start " + argv[0]);
}

// The process is stopped first, as it may still be writing to the files removed here.
Process::~Process() {
  stop();
  std::filesystem::remove_all(stderrFile_.parent_path());
}

// A single look without waiting. It also collects a child that has ended and stores its status.
bool Process::running() { return !waitExit(0ms).has_value(); }

std::optional<int> Process::waitExit(std::chrono::milliseconds timeout) {
  // A child can be collected once only, so the stored status answers every later call.
  if (status_) return status_;
  waitUntil(
      [this] {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
          // An end by signal gives -1 here, and signal_ tells which one; after a normal exit
          // signal_ is 0.
          status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
          signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        }
        return status_.has_value();
      },
      timeout);
  return status_;
}

void Process::stop() {
  // Once the child has been collected its id may belong to another process, so no signal is sent
  // then.
  if (status_ || pid_ <= 0) return;
  // The minus addresses the whole group, children of the child included. Those that ignore the
  // request for 3 seconds are killed.
  kill(-pid_, SIGTERM);
  if (!waitExit(3s)) {
    kill(-pid_, SIGKILL);
    waitExit(3s);
  }
}

std::string Process::stderrText() const { return readFile(stderrFile_); }

std::string Process::describe() {
  std::string state = "pid " + std::to_string(pid_) + ", ";
  // running() also brings status_ up to date, so the last branch can rely on a value being there.
  if (running()) {
    state += "running";
  } else if (signal_ != 0) {
    state += "killed by signal " + std::to_string(signal_);
  } else {
    state += "exited with status " + std::to_string(*status_);
  }
  return state + "; stdout: [" + trim(readFile(stdoutFile_)) + "]; stderr: [" + trim(stderrText()) + "]";
}

Display::Display(Options options) : options_(options) {
  int pipeFds[2];
  // A plain pipe, whose descriptors a child inherits: the server is told the write end by its
  // number.
  if (pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const std::string screen = std::to_string(options.width) + "x" + std::to_string(options.height) + "x24";
  // Xvfb tells the display number it picked once it is ready. A server that
  // resets when its last client leaves drops whoever connects at that moment,
  // so a polling xprop leaving as openbox comes loses openbox.
  server_ = std::make_unique<Process>(
      std::vector<std::string>{"sh", "-c",
                               "exec Xvfb -displayfd " + std::to_string(pipeFds[1]) + " -screen 0 " + screen +
                                   " -nolisten tcp -noreset -dpi 96 " + std::to_string(pipeFds[1]) + ">&" +
                                   std::to_string(pipeFds[1])},
      std::map<std::string, std::string>{});
  // Our copy of the write end must go, or the read below would wait forever for a server that died
  // without writing.
  close(pipeFds[1]);
  std::string number;
  char c;
  while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
  close(pipeFds[0]);
  // Nothing was read: the pipe was closed before a display number came.
  if (number.empty()) throw std::runtime_error("Xvfb did not start: " + server_->describe());
  name_ = ":" + number;

  if (options.windowManager) {
    windowManager_ = std::make_unique<Process>(std::vector<std::string>{"openbox", "--sm-disable"},
                                               std::map<std::string, std::string>{{"DISPLAY", name_}});
    std::string lastSeen;
    // xprop prints a window id once a window manager has announced itself on the root window. The
    // last answer is kept for the error message.
    const auto managing = [&lastSeen] { return lastSeen.find("window id") != std::string::npos; };
    waitUntil([&] {
      lastSeen = capture("DISPLAY=" + name_ + " xprop -root _NET_SUPPORTING_WM_CHECK 2>&1");
      return managing() || !windowManager_->running();
    });
    if (!managing()) throw std::runtime_error("openbox did not start; xprop: [" + trim(lastSeen) + "]" + describe());
  }
}

// Is also called from the constructor's failure path, so it copes with a display that has no
// window manager.
std::string Display::describe() const {
  const std::string number = name_.empty() ? "" : name_.substr(1);
  const std::filesystem::path socket = "/tmp/.X11-unix/X" + number;
  std::string text = "\n  Xvfb " + name_ + ": " + server_->describe();
  text += "\n  " + socket.string() + (std::filesystem::exists(socket) ? " present" : " missing");
  if (windowManager_) text += "\n  openbox: " + windowManager_->describe();
  return text;
}

Display::~Display() {
  // openbox is a client of the server, so it goes first.
  windowManager_.reset();
  server_.reset();
}

// The variable is set for the first program of the command only, and error output is thrown away:
// a failure shows as empty or odd text.
std::string Display::run(const std::string& command) const {
  return capture("DISPLAY=" + name_ + " " + command + " 2>/dev/null");
}

Screenshot Display::screenshot() const {
  const std::string ppm = capture("import -display " + name_ + " -window root -depth 8 ppm:- 2>/dev/null");
  std::istringstream in(ppm);
  std::string magic;
  int width = 0, height = 0, maxValue = 0;
  in >> magic >> width >> height >> maxValue;
  // One white space character ends the header. Left in place, it would shift every colour by a
  // byte.
  in.get();
  // When import fails the text is empty, magic stays empty and this throws.
  if (magic != "P6" || maxValue != 255) throw std::runtime_error("no screenshot");
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
  in.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size()));
  return Screenshot(width, height, std::move(pixels));
}

Installation::Installation(const std::string& folderName, const std::filesystem::path& content)
    : root_(makeTempFolder("mevo-install-")), folder_(root_ / folderName) {
  namespace fs = std::filesystem;
  fs::create_directories(folder_);
  const fs::path build = fs::path(MEVO_EXECUTABLE).parent_path();
  fs::copy_file(MEVO_EXECUTABLE, folder_ / "mevo");
  // The shared libraries built beside the program are copied next to it, so that the installation
  // does not depend on the build folder for them.
  for (const auto& entry : fs::directory_iterator(build)) {
    if (entry.path().extension() == ".so") fs::copy_file(entry.path(), folder_ / entry.path().filename());
  }
  // An empty content path gives an installation without a MEVODATA folder.
  if (!content.empty()) fs::copy(content, folder_ / "MEVODATA", fs::copy_options::recursive);
}

Installation::~Installation() { std::filesystem::remove_all(root_); }

Mevo::Mevo(const Display& display, const Installation& installation, std::map<std::string, std::string> extraEnv)
    : display_(display), process_([&] {
        // The caller's values replace these defaults, and an empty one unsets the variable. A
        // scale of 1 keeps GTK's units equal to the screen's pixels, which the tests measure.
        std::map<std::string, std::string> env{{"DISPLAY", display.name()}, {"GDK_SCALE", "1"}};
        for (auto& [key, value] : extraEnv) env[key] = value;
        return Process({installation.executable().string()}, env);
      }()) {}

Mevo::~Mevo() { process_.stop(); }

std::string Mevo::window() {
  // Searched for once and then remembered, so later calls return the same window even if another
  // opens.
  if (window_.empty()) {
    waitUntil([this] {
      const std::string found =
          trim(display_.run("xdotool search --onlyvisible --pid " + std::to_string(process_.pid())));
      window_ = found.substr(0, found.find('\n'));
      // Also stops when the program ends, so that the error below comes without waiting out the
      // time.
      return !window_.empty() || !process_.running();
    });
    if (window_.empty()) throw std::runtime_error("no window; mevo: " + process_.describe() + display_.describe());
  }
  return window_;
}

Geometry Mevo::geometry() {
  const std::string info = display_.run("xwininfo -id " + window());
  Geometry g;
  // Takes the number after the key's first occurrence; stoi skips the spaces and stops at the end
  // of the digits. "Width: 935" gives 935.
  auto value = [&info](const std::string& key) {
    const auto at = info.find(key);
    if (at == std::string::npos) throw std::runtime_error("xwininfo: no " + key);
    return std::stoi(info.substr(at + key.size()));
  };
  g.x = value("Absolute upper-left X:");
  g.y = value("Absolute upper-left Y:");
  g.width = value("Width:");
  g.height = value("Height:");
  return g;
}

void Mevo::dragBottomEdgeTo(int screenY) {
  const Geometry g = geometry();
  const std::string x = std::to_string(g.x + 400);
  // Takes hold 2 pixels above the bottom edge. For a window at y = 100 and 692 high that is 790.
  display_.run("xdotool mousemove " + x + " " + std::to_string(g.y + g.height - 2) + " mousedown 1");
  pause(200ms);
  // A stop halfway gives the drag a movement with the button held before the last one: from 792 to
  // 500 it passes 646.
  display_.run("xdotool mousemove " + x + " " + std::to_string((g.y + g.height + screenY) / 2));
  pause(200ms);
  display_.run("xdotool mousemove " + x + " " + std::to_string(screenY) + " mouseup 1");
}

std::filesystem::path fixtureContent() { return MEVO_FIXTURE_CONTENT; }

std::filesystem::path artefactFolder() {
  const std::filesystem::path folder = std::filesystem::path(MEVO_TEST_ARTEFACTS);
  std::filesystem::create_directories(folder);
  return folder;
}

void WindowTest::TearDown() {
  // Pictures are kept for failed tests only, taken while the fixture's display still runs.
  if (!HasFailure()) return;
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // The names of parameterised tests contain slashes, which would otherwise be read as folders in
  // the path.
  std::replace(name.begin(), name.end(), '/', '_');
  display.screenshot().save(artefactFolder() / (name + ".png"));
}

}  // namespace e2e
