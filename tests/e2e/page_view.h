#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "harness.h"

// The program on fixtures-page, with a HOME of its own: a row of spots at the
// page's top, each a link or a script a hostile page could run.
namespace e2e {

inline constexpr std::uint32_t kScriptRanColour = 0x2040C0;
inline constexpr std::uint32_t kPageLinkedColour = 0xAB1234;

// Client pixels of the page view's top-left corner at 96 dpi.
inline constexpr int kViewLeft = 6;
inline constexpr int kViewTop = 177;

enum class Spot { BlankTarget, WindowOpen, Download, Fullscreen, Busy, FileLink, Picture, Link };

class PageView : public WindowTest {
 protected:
  PageView()
      : mevo_(display, installation_,
              {{"HOME", home_.string()},
               {"XDG_CACHE_HOME", ""},
               {"XDG_CONFIG_HOME", ""},
               {"XDG_DATA_HOME", ""},
               {"XDG_STATE_HOME", ""},
               {"XDG_RUNTIME_DIR", runtime_.string()},
               {"MEVO_TEST_RUN", runtime_.string()}}) {}

  void SetUp() override {
    ASSERT_TRUE(waitUntil([&] { return pageShows(0x12AB34); })) << "the start page was not painted";
  }

  void TearDown() override {
    WindowTest::TearDown();
    std::filesystem::remove_all(home_);
    std::filesystem::remove_all(runtime_);
  }

  // A fresh folder of the test's own.
  static std::filesystem::path freshFolder(const std::string& kind) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("mevo-" + kind + "-" + std::to_string(getpid()) + "-" + testName());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return folder;
  }

  static std::string testName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

  // A point of the page below the spots.
  bool pageShows(std::uint32_t colour) {
    return display.screenshot().at(mevo_.screenX(kViewLeft + 400), mevo_.screenY(kViewTop + 300)) == rgb(colour);
  }

  std::string pointerAt(Spot spot) {
    const int x = kViewLeft + 110 * static_cast<int>(spot) + 50;
    return std::to_string(mevo_.screenX(x)) + " " + std::to_string(mevo_.screenY(kViewTop + 30));
  }

  void click(Spot spot, int button = 1) {
    display.run("xdotool mousemove " + pointerAt(spot) + " click " + std::to_string(button));
  }

  std::vector<std::string> filesInHome() const {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home_))
      if (!entry.is_directory()) files.push_back(entry.path().string());
    return files;
  }

  // Every process the program started, and the program itself: they carry
  // the run's mark in their environment.
  std::vector<pid_t> processesOfTheRun() const {
    std::vector<pid_t> found;
    const std::string mark = std::string("MEVO_TEST_RUN=") + runtime_.string();
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      const std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream in(entry.path() / "environ", std::ios::binary);
      for (std::string variable; std::getline(in, variable, '\0');) {
        if (variable == mark) found.push_back(std::stoi(name));
      }
    }
    return found;
  }

  Installation installation_{"mevo", std::filesystem::path(MEVO_SOURCE_DIR) / "tests/e2e/fixtures-page"};
  std::filesystem::path home_ = freshFolder("home");
  std::filesystem::path runtime_ = freshFolder("runtime");
  Mevo mevo_;
};

}  // namespace e2e
