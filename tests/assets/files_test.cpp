// The committed files as a whole: the embedded copies, the PNG icons, the
// desktop entry, and the generator's output byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>

#include "assets/embedded.h"
#include "assets_test_support.h"

#ifdef MEVO_TESTS_HAVE_CAIRO
#include <cairo.h>
#endif

using namespace assets_test;

namespace {

Bytes toBytes(std::span<const unsigned char> s) { return Bytes(s.begin(), s.end()); }

TEST(EmbeddedAssets, AreTheCommittedFiles) {
  // The embedded bytes are held against the files first and their sizes pinned after, so a change
  // made to both alike still shows up here.
  EXPECT_EQ(toBytes(assets::backgroundPicture()), readAsset("background.bmp"));
  EXPECT_EQ(toBytes(assets::bannerPicture()), readAsset("banner.bmp"));
  EXPECT_EQ(toBytes(assets::windowIcon()), readAsset("mevo.ico"));
  EXPECT_EQ(assets::backgroundPicture().size(), 2100054u);
  EXPECT_EQ(assets::bannerPicture().size(), 465854u);
  EXPECT_EQ(assets::windowIcon().size(), 9062u);
}

#ifdef MEVO_TESTS_HAVE_CAIRO
// The PNG icons show the 32-bit images of the ICO, pixel for pixel.
TEST(PngIcons, MatchTheIconsThirtyTwoBitImages) {
  const Bytes ico = readAsset("mevo.ico");
  // Each offset is where that 32-bit image begins in the ICO; the 40 added below steps over its
  // header to the colours.
  for (auto [name, size, offset] : {std::tuple{"mevo-32.png", 32, 3670u}, std::tuple{"mevo-16.png", 16, 7934u}}) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(assetPath(name).c_str());
    // cairo reports a PNG it cannot load through the surface's status, not by a null pointer, so
    // the test has to stop here before it touches the pixels.
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << name;
    EXPECT_EQ(cairo_image_surface_get_width(png), size);
    EXPECT_EQ(cairo_image_surface_get_height(png), size);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        // The stride counts bytes, so the row is found before the cast to 32-bit words.
        const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
        // The ICO stores its rows bottom-up. The top left pixel of the 32-pixel icon is thus at
        // 3670 + 40 + 31 * 32 * 4 = 7678.
        const std::size_t at = offset + 40 + (std::size_t(size - 1 - y) * size + x) * 4;
        // Stored as blue, green, red, alpha. cairo multiplies colours by alpha, yet the plain
        // values compare equal because alpha is 0 over black or 255.
        const std::uint32_t expected =
            std::uint32_t(ico[at + 3]) << 24 | ico[at + 2] << 16 | ico[at + 1] << 8 | ico[at];
        EXPECT_EQ(v, expected) << name << " " << x << "," << y;
      }
    cairo_surface_destroy(png);
  }
}
#endif

TEST(DesktopEntry, NamesMevoAndItsIcon) {
  const Bytes bytes = readFile(MEVO_DESKTOP_FILE);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
  // The newline in front ties the match to the start of a line, so a key that merely ends in the
  // same word does not count.
  EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
  EXPECT_NE(text.find("\nName=Mevo\n"), std::string::npos);
  EXPECT_NE(text.find("\nIcon=mevo\n"), std::string::npos);
  const auto exec = text.find("\nExec=");
  ASSERT_NE(exec, std::string::npos);
  // "\nExec=" is 6 characters long. With "\nExec=/opt/mevo\n" at 0 the next newline is at 15, and
  // 15 - 0 - 6 = 9 characters make the command.
  const std::string command = text.substr(exec + 6, text.find('\n', exec + 6) - exec - 6);
  EXPECT_EQ(command.front(), '/');
  // The whole value is taken as one path, so an argument after the program's name would fail here.
  EXPECT_EQ(std::filesystem::path(command).filename(), "mevo");
}

#ifdef MEVO_ASSET_GENERATOR
TEST(AssetGenerator, RegeneratesTheCommittedFilesByteForByte) {
  // The process id keeps test runs at the same time out of each other's folder.
  const std::filesystem::path out =
      std::filesystem::temp_directory_path() / ("mevo-assets-" + std::to_string(::getpid()));
  std::filesystem::remove_all(out);
  const std::string command = std::string("\"") + MEVO_ASSET_GENERATOR + "\" \"" + out.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"background.bmp", "banner.bmp", "mevo.ico", "mevo-16.png", "mevo-32.png"}) {
    const Bytes made = readFile((out / name).string()), committed = readAsset(name);
    // Without this an empty output would pass against an empty committed file.
    EXPECT_FALSE(made.empty()) << name;
    EXPECT_TRUE(made == committed) << name << " differs from the committed file";
  }
  std::filesystem::remove_all(out);
}
#endif

}  // namespace
