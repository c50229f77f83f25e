/*
 * Compares screen pixels of the running program with fixed colours and positions, and reads its
 * icon property through xprop. The pixel tests first poll until one telling pixel or column is
 * drawn, then take a single screenshot and check everything on that, so all samples come from the
 * same moment. Positions are client pixels, or banner pixels shifted by the banner's place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "harness.h"

namespace {

using namespace e2e;

// The background's rows at client rows where nothing lies over it: the strip
// left of the banner and the browser view.
constexpr int kBareColumn = 2;

struct BackgroundRow {
  int row;
  std::uint32_t colour;
};

// The colours lighten downwards until white. Rows 667 and 668 pin the exact end of the blend: the
// first still lacks one step of red, the second is pure white.
constexpr BackgroundRow kBackgroundRows[] = {
    {0, 0x5C8FB7}, {100, 0x739FC1}, {350, 0xB0C9DC}, {600, 0xEEF3F7}, {667, 0xFEFFFF}, {668, 0xFFFFFF},
};

// Banner pixels of the two glyphs, and where the banner stands after Load.
constexpr int kBannerLeft = 6;
constexpr int kBannerTop = 6;

struct GlyphPixel {
  const char* what;
  int x, y;  // in the banner
  std::uint32_t colour;
};

// The glyph test waits for entry 3 by its index, so a change of order here changes what it waits
// for. That entry is not white, unlike the three before it.
constexpr GlyphPixel kGlyphPixels[] = {
    {"minimize bar, left end", 852, 30, 0xFFFFFF}, {"minimize bar, right end", 866, 31, 0xFFFFFF},
    {"middle of the X", 890, 22, 0xFFFFFF},        {"minimize outline", 844, 20, 0x6195A0},
    {"close outline", 904, 20, 0x6195A0},
};

class Look : public WindowTest {
 protected:
  Look() : WindowTest({.width = 1280, .height = 1024}) {}
  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation};
};

TEST_F(Look, ShowsTheBackgroundWhereNothingCoversIt) {
  mevo.window();
  ASSERT_TRUE(
      waitUntil([&] { return display.screenshot().at(mevo.screenX(kBareColumn), mevo.screenY(0)) == rgb(0x5C8FB7); }));
  const Screenshot shot = display.screenshot();
  for (const BackgroundRow& row : kBackgroundRows) {
    SCOPED_TRACE("row " + std::to_string(row.row));
    EXPECT_EQ(shot.at(mevo.screenX(kBareColumn), mevo.screenY(row.row)), rgb(row.colour));
  }
}

TEST_F(Look, IsWhiteBelowTheBackgroundWhenTaller) {
  const std::string window = mevo.window();
  display.run("xdotool windowsize " + window + " 935 1000");
  ASSERT_TRUE(waitUntil([&] { return mevo.geometry().height == 1000; }));
  ASSERT_TRUE(
      waitUntil([&] { return display.screenshot().at(mevo.screenX(kBareColumn), mevo.screenY(0)) == rgb(0x5C8FB7); }));
  const Screenshot shot = display.screenshot();
  for (int row : {680, 699, 700, 701, 800, 900}) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(shot.at(mevo.screenX(kBareColumn), mevo.screenY(row)), rgb(0xFFFFFF));
  }
}

TEST_F(Look, DrawsTheGlyphsWhereTheBannerStands) {
  mevo.window();
  ASSERT_TRUE(waitUntil([&] {
    const GlyphPixel& outline = kGlyphPixels[3];
    return display.screenshot().at(mevo.screenX(kBannerLeft + outline.x), mevo.screenY(kBannerTop + outline.y)) ==
           rgb(outline.colour);
  }));
  const Screenshot shot = display.screenshot();
  for (const GlyphPixel& pixel : kGlyphPixels) {
    SCOPED_TRACE(pixel.what);
    EXPECT_EQ(shot.at(mevo.screenX(kBannerLeft + pixel.x), mevo.screenY(kBannerTop + pixel.y)), rgb(pixel.colour));
  }
}

// The notice's box, in client pixels at the start height, and the client
// area's right edge, which hides whatever lies past it.
constexpr int kNoticeLeft = 569;
constexpr int kNoticeTop = 660;
constexpr int kNoticeHeight = 17;
// The start width of 935 less the frame on both sides; exclusive, so the last visible column is
// 926.
constexpr int kClientRight = 927;

// Grey ink, also where the text's edges blend into the background.
bool isInk(const Rgb& colour) { return colour.r < 0xE0 && colour.g < 0xE0 && colour.b < 0xE0; }

TEST_F(Look, ShowsTheNoticeToItsLastGlyph) {
  mevo.window();
  // Taken once, because screenX and screenY ask for the window's geometry on each call and the
  // loops below look at thousands of pixels.
  const int left = mevo.screenX(0);
  const int top = mevo.screenY(kNoticeTop);
  auto inkAt = [&](const Screenshot& shot, int x, int y) { return isInk(shot.at(left + x, top + y)); };
  auto columnHasInk = [&](const Screenshot& shot, int x) {
    for (int y = 0; y < kNoticeHeight; ++y) {
      if (inkAt(shot, x, y)) return true;
    }
    return false;
  };
  // The box's first column must itself carry ink, so this also pins the left edge of the text.
  ASSERT_TRUE(waitUntil([&] { return columnHasInk(display.screenshot(), kNoticeLeft); })) << "no notice drawn";
  const Screenshot shot = display.screenshot();

  // Scans leftwards from column 926 to the last column with ink. Ink in 926 itself would mean that
  // the text may continue past the visible edge, so at least one blank column is required.
  int right = kClientRight - 1;
  while (right > kNoticeLeft && !columnHasInk(shot, right)) --right;
  EXPECT_LT(right, kClientRight - 1) << "the text runs on under the frame";

  // The rows of the whole text, and those of its last glyph.
  int textTop = kNoticeHeight, textBottom = -1, glyphTop = kNoticeHeight;
  // textTop and textBottom start beyond opposite ends of the box, so the first ink pixel sets
  // both.
  for (int x = kNoticeLeft; x <= right; ++x) {
    for (int y = 0; y < kNoticeHeight; ++y) {
      if (!inkAt(shot, x, y)) continue;
      textTop = std::min(textTop, y);
      textBottom = std::max(textBottom, y);
    }
  }
  // Walks left from the last ink column to the first blank one, which covers just the final glyph;
  // glyphTop becomes its highest ink row.
  for (int x = right; x > kNoticeLeft && columnHasInk(shot, x); --x) {
    for (int y = 0; y < kNoticeHeight; ++y) {
      if (inkAt(shot, x, y)) glyphTop = std::min(glyphTop, y);
    }
  }
  // The last glyph must begin more than two thirds of the way down the text. With ink from row 3
  // to 15 the limit is (3 + 30) / 3 = 11, so a full stop starting at row 13 passes and a taller
  // letter starting at row 5 fails.
  EXPECT_GT(glyphTop, (textTop + 2 * textBottom) / 3) << "the last glyph is not the full stop on the baseline";
}

TEST_F(Look, GivesTheWindowManagerBothIconSizes) {
  const std::string icons = display.run("xprop -id " + mevo.window() + " _NET_WM_ICON");
  EXPECT_NE(icons.find("Icon (32 x 32)"), std::string::npos) << icons.substr(0, 200);
  EXPECT_NE(icons.find("Icon (16 x 16)"), std::string::npos) << icons.substr(0, 200);
}

}  // namespace
