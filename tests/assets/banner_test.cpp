// The banner picture: headers, row filler, the regions' colours
// and the two button glyphs exactly as designed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "assets_test_support.h"

using namespace assets_test;

namespace {

const Bmp& banner() {
  static const Bmp bmp(readAsset("banner.bmp"));
  return bmp;
}

constexpr int kMinimizeLeft = 844, kCloseLeft = 877, kSquareTop = 8, kSquareSize = 28;
constexpr Colour kOutline = 0x6195A0;

// The fill's colour on banner row y: 729FA8 on row 9 falling linearly to
// 3C5C63 on row 32, and 3C5C63 on rows 33 and 34.
double expectedFill(int y, int channel) {
  const int top[3] = {0x72, 0x9F, 0xA8}, bottom[3] = {0x3C, 0x5C, 0x63};
  const int t = std::min(y, 32) - 9;
  return top[channel] + (bottom[channel] - top[channel]) * t / 23.0;
}

bool inBox(int x, int y, int left, int top, int width, int height) {
  return x >= left && x < left + width && y >= top && y < top + height;
}

// The square's interior (inside the outline) on row y: first and last column.
std::pair<int, int> interior(int left, int y) {
  const int inset = (y == 9 || y == 34) ? 2 : 1;
  return {left + inset, left + kSquareSize - 1 - inset};
}

TEST(BannerPicture, HeaderFields) {
  const Bytes& b = banner().bytes;
  ASSERT_EQ(b.size(), 465854u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), 465854u);
  EXPECT_EQ(le16(b, 6), 0u);
  EXPECT_EQ(le16(b, 8), 0u);
  EXPECT_EQ(le32(b, 10), 54u);
  EXPECT_EQ(le32(b, 14), 40u);
  EXPECT_EQ(sle32(b, 18), 913);
  EXPECT_EQ(sle32(b, 22), 170);
  EXPECT_EQ(le16(b, 26), 1u);
  EXPECT_EQ(le16(b, 28), 24u);
  EXPECT_EQ(le32(b, 30), 0u);
  EXPECT_EQ(le32(b, 34), 465800u);
  EXPECT_EQ(le32(b, 38), 2834u);
  EXPECT_EQ(le32(b, 42), 2834u);
  EXPECT_EQ(le32(b, 46), 0u);
  EXPECT_EQ(le32(b, 50), 0u);
  EXPECT_EQ(banner().stride, 2740);
}

TEST(BannerPicture, EveryStoredRowEndsWithFillerFF) {
  const Bytes& b = banner().bytes;
  for (int row = 0; row < 170; ++row)
    EXPECT_EQ(b.at(54 + std::size_t(row) * 2740 + 2739), 0xFF) << "stored row " << row;
}

TEST(BannerPicture, EdgeCasePixels) {
  const Bmp& bmp = banner();
  for (int y = 30; y <= 31; ++y)
    for (int x = 852; x <= 866; ++x) EXPECT_EQ(bmp.at(x, y), 0xFFFFFFu) << x << "," << y;
  EXPECT_EQ(bmp.at(890, 22), 0xFFFFFFu);
  EXPECT_EQ(bmp.at(844, 20), kOutline);
  EXPECT_EQ(bmp.at(904, 20), kOutline);
}

TEST(BannerPicture, OutlineRowsAndRoundedCorners) {
  const Bmp& bmp = banner();
  for (int left : {kMinimizeLeft, kCloseLeft}) {
    // Top and bottom rows: the middle 24 columns.
    for (int y : {8, 35})
      for (int x = left + 2; x <= left + 25; ++x) EXPECT_EQ(bmp.at(x, y), kOutline) << x << "," << y;
    // The rows next to them: the middle 26, outline at both ends.
    for (int y : {9, 34}) {
      EXPECT_EQ(bmp.at(left + 1, y), kOutline) << left + 1 << "," << y;
      EXPECT_EQ(bmp.at(left + 26, y), kOutline) << left + 26 << "," << y;
    }
    // Every other row: all 28, outline in the first and last column.
    for (int y = 10; y <= 33; ++y) {
      EXPECT_EQ(bmp.at(left, y), kOutline) << left << "," << y;
      EXPECT_EQ(bmp.at(left + 27, y), kOutline) << left + 27 << "," << y;
    }
    // The corner pixels outside the rounding are not the outline colour.
    for (int y : {8, 35}) {
      EXPECT_NE(bmp.at(left, y), kOutline);
      EXPECT_NE(bmp.at(left + 1, y), kOutline);
      EXPECT_NE(bmp.at(left + 26, y), kOutline);
      EXPECT_NE(bmp.at(left + 27, y), kOutline);
    }
    for (int y : {9, 34}) {
      EXPECT_NE(bmp.at(left, y), kOutline);
      EXPECT_NE(bmp.at(left + 27, y), kOutline);
    }
  }
}

TEST(BannerPicture, FillGradientRows) {
  const Bmp& bmp = banner();
  for (int left : {kMinimizeLeft, kCloseLeft}) {
    for (int y = 9; y <= 34; ++y) {
      auto [first, last] = interior(left, y);
      for (int x = first; x <= last; ++x) {
        // Leave out the signs with their blended edges.
        if (left == kMinimizeLeft && inBox(x, y, 851, 29, 17, 4)) continue;
        if (left == kCloseLeft && inBox(x, y, 882, 14, 18, 17)) continue;
        for (int c = 0; c < 3; ++c)
          EXPECT_LE(std::fabs(bmp.channel(x, y, c) - expectedFill(y, c)), 0.5 + 1e-9)
              << x << "," << y << " channel " << c;
      }
    }
    EXPECT_EQ(bmp.at(left + 2, 9), 0x729FA8u);
    for (int y = 32; y <= 34; ++y) EXPECT_EQ(bmp.at(left + 2, y), 0x3C5C63u) << "row " << y;
  }
}

TEST(BannerPicture, FillRowsAreOneColourEach) {
  const Bmp& bmp = banner();
  for (int y = 9; y <= 34; ++y) {
    // Columns of the minimize square left of its bar's edge, and of the
    // close square left of its X, on the same row: one colour.
    const Colour c = bmp.at(kMinimizeLeft + 2, y);
    for (int x = kMinimizeLeft + 2; x <= 850; ++x) EXPECT_EQ(bmp.at(x, y), c) << x << "," << y;
    for (int x = kCloseLeft + 2; x <= 881; ++x) EXPECT_EQ(bmp.at(x, y), c) << x << "," << y;
    for (int x = 900; x <= kCloseLeft + 25; ++x) EXPECT_EQ(bmp.at(x, y), c) << x << "," << y;
  }
}

TEST(BannerPicture, MinimizeBar) {
  const Bmp& bmp = banner();
  // Pure white exactly on 852..866 of rows 30 and 31.
  for (int y = kSquareTop; y < kSquareTop + kSquareSize; ++y)
    for (int x = kMinimizeLeft; x < kMinimizeLeft + kSquareSize; ++x)
      EXPECT_EQ(bmp.at(x, y) == 0xFFFFFFu, inBox(x, y, 852, 30, 15, 2)) << x << "," << y;
  // 8 columns in from the square's left edge, 5 from its right, rows 22 and 23 of the square.
  EXPECT_EQ(852 - kMinimizeLeft, 8);
  EXPECT_EQ(kMinimizeLeft + 27 - 866, 5);
  // The row above the bar is nearly white.
  for (int x = 852; x <= 866; ++x) EXPECT_EQ(bmp.at(x, 29), 0xD9E0E2u) << x;
  // Blended edge pixels: lighter than the fill, not white.
  for (int y = 29; y <= 32; ++y)
    for (int x = 851; x <= 867; ++x) {
      if (inBox(x, y, 852, 30, 15, 2)) continue;
      for (int c = 0; c < 3; ++c) EXPECT_GT(bmp.channel(x, y, c), expectedFill(y, c) + 1) << x << "," << y;
      EXPECT_NE(bmp.at(x, y), 0xFFFFFFu);
    }
}

// How white a pixel of the close square is: 0 for the fill, 1 for white.
double whiteness(const Bmp& bmp, int x, int y) {
  const double fill = expectedFill(y, 1);
  return (bmp.channel(x, y, 1) - fill) / (255 - fill);
}

TEST(BannerPicture, CloseX) {
  const Bmp& bmp = banner();
  for (int y = kSquareTop; y < kSquareTop + kSquareSize; ++y)
    for (int x = kCloseLeft; x < kCloseLeft + kSquareSize; ++x) {
      if (bmp.at(x, y) == 0xFFFFFFu) {
        EXPECT_TRUE(inBox(x, y, 883, 15, 16, 15)) << x << "," << y;
      }
    }
  // The white pixels reach every edge of 883, 15; 16 x 15.
  auto anyWhite = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (bmp.at(x, y) == 0xFFFFFFu) return true;
    return false;
  };
  EXPECT_TRUE(anyWhite(883, 883, 15, 29));
  EXPECT_TRUE(anyWhite(898, 898, 15, 29));
  EXPECT_TRUE(anyWhite(883, 898, 15, 15));
  EXPECT_TRUE(anyWhite(883, 898, 29, 29));
  // Blended edges reach 882, 14; 18 x 17 and no further.
  auto anyBlended = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (whiteness(bmp, x, y) > 0.05) return true;
    return false;
  };
  EXPECT_TRUE(anyBlended(882, 882, 14, 30));
  EXPECT_TRUE(anyBlended(899, 899, 14, 30));
  EXPECT_TRUE(anyBlended(882, 899, 14, 14));
  EXPECT_TRUE(anyBlended(882, 899, 30, 30));
  // Strokes cross at the middle, each 4 pixels wide along a row.
  for (int x = 889; x <= 892; ++x) EXPECT_EQ(bmp.at(x, 22), 0xFFFFFFu) << x;
  for (int y : {15, 29}) {
    for (int x = 883; x <= 898; ++x)
      EXPECT_EQ(bmp.at(x, y) == 0xFFFFFFu, (x >= 883 && x <= 886) || (x >= 895 && x <= 898)) << x << "," << y;
  }
  for (int y = 15; y <= 29; ++y) {
    if (std::abs(y - 22) < 3) continue;  // where the strokes overlap
    double sum = 0;
    for (int x = 882; x <= 899; ++x) sum += whiteness(bmp, x, y);
    EXPECT_NEAR(sum, 8.0, 0.1) << "row " << y;
  }
}

TEST(BannerPicture, CloseXIsSymmetric) {
  const Bmp& bmp = banner();
  // About the edge between columns 890 and 891.
  for (int y = 9; y <= 34; ++y)
    for (int x = 878; x <= 890; ++x) EXPECT_EQ(bmp.at(x, y), bmp.at(1781 - x, y)) << x << "," << y;
  // About row 22, in how white each pixel is.
  for (int d = 1; d <= 8; ++d)
    for (int x = 882; x <= 899; ++x)
      EXPECT_NEAR(whiteness(bmp, x, 22 - d), whiteness(bmp, x, 22 + d), 0.01) << x << ", 22 +- " << d;
}

// Pixels around the squares are the photographs' blue tint, untouched by the
// glyphs' teal outline and fill (whose blue exceeds their green by at most
// 11, where the tint's sky has blue above green by 20 or more).
TEST(BannerPicture, AroundTheSquaresUntouched) {
  const Bmp& bmp = banner();
  auto untouched = [&](int x, int y) {
    const Colour c = bmp.at(x, y);
    EXPECT_GE(blue(c) - green(c), 20) << x << "," << y;
    EXPECT_NE(c, kOutline) << x << "," << y;
  };
  for (int y = 0; y <= 7; ++y)  // rows above
    for (int x = 836; x <= 912; ++x) untouched(x, y);
  for (int y = 0; y <= 43; ++y) {
    for (int x = 872; x <= 876; ++x) untouched(x, y);  // between them
    for (int x = 905; x <= 912; ++x) untouched(x, y);  // right of the close glyph
    for (int x = 836; x <= 843; ++x) untouched(x, y);  // left of the minimize glyph
  }
  for (int y = 36; y <= 43; ++y)  // rows below
    for (int x = 836; x <= 912; ++x) untouched(x, y);
}

TEST(BannerPicture, BlueFieldAndOrnament) {
  const Bmp& bmp = banner();
  // Deep blue about 02639A at column 260 and 095E91 at column 390.
  for (int y : {10, 150, 160}) {
    EXPECT_LE(std::abs(red(bmp.at(260, y)) - 0x02), 16);
    EXPECT_LE(std::abs(green(bmp.at(260, y)) - 0x63), 16);
    EXPECT_LE(std::abs(blue(bmp.at(260, y)) - 0x9A), 16);
  }
  for (int y = 60; y <= 110; ++y) {
    EXPECT_LE(std::abs(red(bmp.at(390, y)) - 0x09), 2) << y;
    EXPECT_LE(std::abs(green(bmp.at(390, y)) - 0x5E), 2) << y;
    EXPECT_LE(std::abs(blue(bmp.at(390, y)) - 0x91), 2) << y;
  }
  // Outside the logo, the field and its ornament stay at or below 1071A8.
  for (int y = 0; y < 170; ++y)
    for (int x = 0; x < 400; ++x) {
      if (inBox(x, y, 12, 25, 276, 122)) continue;
      const Colour c = bmp.at(x, y);
      EXPECT_LE(red(c), 0x12) << x << "," << y;
      EXPECT_LE(green(c), 0x73) << x << "," << y;
      EXPECT_LE(blue(c), 0xAA) << x << "," << y;
    }
}

TEST(BannerPicture, LogoIsWhiteWithinItsBox) {
  const Bmp& bmp = banner();
  // White lettering and emblems lie inside 12, 25; 276 x 122, and each of
  // the designed boxes holds white pixels.
  for (int y = 0; y < 170; ++y)
    for (int x = 0; x < 400; ++x) {
      if (bmp.at(x, y) == 0xFFFFFFu) {
        EXPECT_TRUE(inBox(x, y, 12, 25, 276, 122)) << x << "," << y;
      }
    }
  struct B {
    int x, y, w, h;
  };
  for (B b : {B{12, 36, 53, 92}, B{235, 36, 52, 92}, B{111, 25, 79, 13}, B{72, 43, 159, 33}, B{72, 79, 157, 32},
              B{72, 117, 157, 11}, B{72, 134, 156, 13}}) {
    int white = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
      for (int x = b.x; x < b.x + b.w; ++x) white += red(bmp.at(x, y)) > 0xF0;
    EXPECT_GT(white, b.w * b.h / 40) << b.x << "," << b.y;
  }
}

TEST(BannerPicture, PhotographsAreBlueTinted) {
  const Bmp& bmp = banner();
  for (int y = 0; y < 170; ++y)
    for (int x = 400; x < 913; ++x) {
      if (inBox(x, y, 669, 123, 223, 29) || inBox(x, y, 844, 8, 61, 28)) continue;
      const Colour c = bmp.at(x, y);
      EXPECT_GE(blue(c), green(c)) << x << "," << y;
      EXPECT_GE(green(c), red(c)) << x << "," << y;
    }
}

TEST(BannerPicture, TextBlockLinesAreWhiteAndEndAtColumn889) {
  const Bmp& bmp = banner();
  // The dates and place at 727, 124; 163 x 12, the venue at 670, 140; 220 x 10:
  // their lettering, blended edges included (the photographs are dark
  // there, red below 0x60), spans those columns; the cores are pure white.
  struct Line {
    int top, bottom, left;
  };
  for (Line line : {Line{124, 135, 727}, Line{140, 149, 670}}) {
    int leftmost = 913, rightmost = 0, white = 0;
    for (int y = line.top; y <= line.bottom; ++y)
      for (int x = line.left - 8; x < 913; ++x)
        if (red(bmp.at(x, y)) > 0x60) leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
    for (int y = line.top; y <= line.bottom; ++y)
      for (int x = line.left; x <= 889; ++x) white += bmp.at(x, y) == 0xFFFFFFu;
    EXPECT_EQ(rightmost, 889) << "line at row " << line.top;
    EXPECT_LE(std::abs(leftmost - line.left), 2) << "line at row " << line.top;
    EXPECT_GT(white, 150) << "line at row " << line.top;
  }
}

}  // namespace
