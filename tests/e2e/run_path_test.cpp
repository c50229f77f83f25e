/*
 * Checks where the dynamic loader looks for the program's libraries, first in the executable and
 * then at run time. The first test reads the run path that readelf prints and rejects relative or
 * empty entries. The second starts the program from a folder holding a library under a
 * dependency's name, which leaves a mark file when it is loaded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "harness.h"

namespace {

using namespace e2e;

// Cuts the bracketed list out of readelf's line for each tag and splits it at colons. An
// executable with neither tag gives an empty result.
std::vector<std::string> runPathEntries(const std::filesystem::path& executable) {
  FILE* pipe = popen(("readelf -d '" + executable.string() + "'").c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot run readelf");
  std::string dynamic;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) dynamic.append(buffer, n);
  pclose(pipe);
  std::vector<std::string> entries;
  for (const std::string tag : {"(RPATH)", "(RUNPATH)"}) {
    const auto at = dynamic.find(tag);
    if (at == std::string::npos) continue;
    const auto open = dynamic.find('[', at);
    const auto close = dynamic.find(']', open);
    std::istringstream list(dynamic.substr(open + 1, close - open - 1));
    for (std::string entry; std::getline(list, entry, ':');) entries.push_back(entry);
    // getline yields no last empty entry: "/a:" splits into "/a" alone, so the empty one after the
    // colon is added here.
    if (dynamic.substr(open + 1, close - open - 1).ends_with(':')) entries.push_back("");
  }
  return entries;
}

TEST(RunPath, NamesOnlyTheProgramsOwnFolderOrAbsoluteOnes) {
  Installation installation{"mevo", fixtureContent()};
  const auto entries = runPathEntries(installation.executable());
  for (const std::string& entry : entries) {
    EXPECT_TRUE(entry.starts_with("$ORIGIN") || entry.starts_with('/'))
        << "'" << entry << "' is read from the current folder; run path: " << ::testing::PrintToString(entries);
  }
}

TEST(RunPath, StartedFromAFolderHoldingALibraryOfADependencysNameLoadsNotThatOne) {
  namespace fs = std::filesystem;
  Display display;
  Installation installation{"mevo", fixtureContent()};
  const fs::path current = installation.folder().parent_path() / "current";
  fs::create_directories(current);
  fs::copy_file(MEVO_STRAY_LIBRARY, current / "libfontconfig.so.1");

  // exec keeps the shell's process id, so the window search by mevo.pid() finds the program.
  Process mevo({"sh", "-c", "cd '" + current.string() + "' && exec '" + installation.executable().string() + "'"},
               {{"DISPLAY", display.name()}});
  EXPECT_TRUE(waitUntil([&] {
    return !display.run("xdotool search --onlyvisible --pid " + std::to_string(mevo.pid())).empty() || !mevo.running();
  })) << "no window";
  EXPECT_FALSE(fs::exists(current / "stray-library-loaded")) << "the library in the current folder was loaded";
  EXPECT_TRUE(mevo.running()) << mevo.stderrText();
}

}  // namespace
