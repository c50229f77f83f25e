#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/core/sizing_frame.h"

// Drives the real program in a real X server: Xvfb, openbox, xdotool and
// screenshots. Every test gets servers of its own, so tests run in parallel.
namespace e2e {

using namespace std::chrono_literals;

// Waits for a state, polling; returns whether it came within the timeout.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 30s);

// Lets the program take what it was sent: between the steps of a drag, and
// before checking that a state stays. Never the only wait for a state.
void pause(std::chrono::milliseconds duration);

struct Rgb {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& colour);
Rgb rgb(std::uint32_t hex);

class Screenshot {
 public:
  Screenshot(int width, int height, std::vector<std::uint8_t> rgb);
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const;
  // Writes a PNG for a person to look at.
  void save(const std::filesystem::path& png) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> rgb_;
};

// A child process with its own environment.
class Process {
 public:
  Process(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  // The exit status once it has exited within the timeout; -1 for a signal.
  std::optional<int> waitExit(std::chrono::milliseconds timeout);
  void stop();
  std::string stderrText() const;
  // What a failure message needs: its pid, whether it still runs or how it
  // ended, and what it printed.
  std::string describe();

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  int signal_ = 0;
  std::filesystem::path stdoutFile_;
  std::filesystem::path stderrFile_;
};

// An Xvfb server, with openbox on it unless asked otherwise.
class Display {
 public:
  struct Options {
    int width = 1024;
    int height = 768;
    bool windowManager = true;
  };
  explicit Display(Options options);
  Display() : Display(Options{}) {}
  ~Display();

  const std::string& name() const { return name_; }
  int width() const { return options_.width; }
  int height() const { return options_.height; }
  // Runs a shell command against this display; returns its standard output.
  std::string run(const std::string& command) const;
  Screenshot screenshot() const;
  // The state of the server and window manager, for a failure message.
  std::string describe() const;

 private:
  Options options_;
  std::string name_;
  std::unique_ptr<Process> server_;
  std::unique_ptr<Process> windowManager_;
};

struct Geometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A copy of the program in a folder of the test's own, with a content folder
// beside it.
class Installation {
 public:
  // `folderName` may hold any character a folder name can; `content` is
  // copied as MEVODATA unless it is empty.
  Installation(const std::string& folderName, const std::filesystem::path& content);
  ~Installation();
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path executable() const { return folder_ / "mevo"; }

 private:
  std::filesystem::path root_;
  std::filesystem::path folder_;
};

// The running program.
class Mevo {
 public:
  Mevo(const Display& display, const Installation& installation, std::map<std::string, std::string> extraEnv = {});
  ~Mevo();

  Process& process() { return process_; }
  // Its mapped top-level window, waited for.
  std::string window();
  Geometry geometry();
  // Drags the bottom edge of the window's frame to a row of the screen.
  void dragBottomEdgeTo(int screenY);
  // Where a point of the client area lies on the screen.
  int screenX(int clientX) { return geometry().x + forms::kFramePx + clientX; }
  int screenY(int clientY) { return geometry().y + forms::kFramePx + clientY; }

 private:
  const Display& display_;
  Process process_;
  std::string window_;
};

// The fixture collection: a start page painted kStartColour with a link to a
// page painted kLinkedColour; a key pressed on the start page paints it
// kKeyedColour.
std::filesystem::path fixtureContent();
inline constexpr std::uint32_t kStartColour = 0x12AB34;
inline constexpr std::uint32_t kLinkedColour = 0xAB1234;
inline constexpr std::uint32_t kKeyedColour = 0x3412AB;

// Where screenshots of failing tests go, for a person to look at.
std::filesystem::path artefactFolder();

// A window test: a display of its own, and a screenshot of it in
// artefactFolder() when the test has failed.
class WindowTest : public ::testing::Test {
 protected:
  explicit WindowTest(Display::Options options = {}) : display(options) {}
  void TearDown() override;

  Display display;
};

}  // namespace e2e
