/*
 * Runs the program from folders whose paths are hard to handle: one with a backslash in its name,
 * and one nested too deep for its path to be read. The first must still show its start page; the
 * second must report the error in a dialog and then end.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

class OpensFromAFolderNamed : public ::testing::TestWithParam<std::string> {};

TEST_P(OpensFromAFolderNamed, ItsOwnStartPage) {
  Display display;
  Installation installation{GetParam(), fixtureContent()};
  // Where the folder's backslash taken for a separator would lead.
  if (GetParam().find('\\') != std::string::npos) {
    // This folder holds no b, so a program that splits the name finds no start page there.
    std::filesystem::create_directories(installation.folder().parent_path() / "a");
  }
  Mevo mevo{display, installation};
  EXPECT_TRUE(waitUntil([&] {
    return display.screenshot().at(mevo.screenX(300), mevo.screenY(300)) == rgb(kStartColour);
  })) << "the start page did not open";
}

// The value's backslash is not allowed in a test's name, hence the fixed word.
INSTANTIATE_TEST_SUITE_P(Names, OpensFromAFolderNamed, ::testing::Values("a\\b"),
                         [](const auto&) { return "Backslash"; });

// The executable's own path is longer than the kernel tells: the program
// cannot know its folder.
TEST(OpensFromAFolder, TooDeepToReadEndsWithARunTimeError) {
  Display display;
  Installation installation{"mevo", fixtureContent()};
  // Only step by step: no system call takes a path that long.
  const std::string script =
      "import os, shutil\n"
      "os.chdir('" +
      installation.folder().string() +
      "')\n"
      "for _ in range(25):\n"
      "    os.mkdir('d' * 200)\n"
      "    os.chdir('d' * 200)\n"
      "shutil.copy('" +
      installation.executable().string() +
      "', 'mevo')\n"
      "os.execv('./mevo', ['./mevo'])\n";
  // 25 levels of 201 characters make over 5000, beyond Linux's limit of 4096 for a path. execv
  // keeps the process id, so this object goes on to watch the program itself.
  Process mevo({"python3", "-c", script}, {{"DISPLAY", display.name()}});

  ASSERT_TRUE(waitUntil([&] {
    return mevo.stderrText().find("run-time error") != std::string::npos || !mevo.running();
  })) << "no run-time error";
  EXPECT_NE(mevo.stderrText().find("application's folder"), std::string::npos) << mevo.stderrText();
  // The program has to stay until the dialog is answered, or nobody could read it.
  EXPECT_TRUE(mevo.running()) << "ended before the message was seen";
  const std::string dialog = display.run("xdotool search --sync --onlyvisible --name Mevo");
  // Return answers the dialog, and only then may the program end.
  display.run("xdotool windowactivate --sync " + dialog.substr(0, dialog.find('\n')) + " key Return");
  const auto status = mevo.waitExit(10s);
  ASSERT_TRUE(status.has_value()) << "still running after the message";
  EXPECT_NE(*status, 0);
}

}  // namespace
