// The background picture: headers and the gradient's rule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "assets_test_support.h"

using namespace assets_test;

namespace {

const Bmp& background() {
  static const Bmp bmp(readAsset("background.bmp"));
  return bmp;
}

TEST(BackgroundPicture, HeaderFields) {
  const Bytes& b = background().bytes;
  // 54 header bytes and 700 rows of 3000. A wrong size stops the test here, because b[0] and b[1]
  // are read unchecked.
  ASSERT_EQ(b.size(), 2100054u);
  EXPECT_EQ(b[0], 'B');
  EXPECT_EQ(b[1], 'M');
  EXPECT_EQ(le32(b, 2), 2100054u);  // file size
  EXPECT_EQ(le16(b, 6), 0u);        // reserved
  EXPECT_EQ(le16(b, 8), 0u);
  EXPECT_EQ(le32(b, 10), 54u);       // pixel offset
  EXPECT_EQ(le32(b, 14), 40u);       // info header size
  EXPECT_EQ(sle32(b, 18), 1000);     // width
  EXPECT_EQ(sle32(b, 22), 700);      // height, positive: bottom-up
  EXPECT_EQ(le16(b, 26), 1u);        // planes
  EXPECT_EQ(le16(b, 28), 24u);       // bits per pixel
  EXPECT_EQ(le32(b, 30), 0u);        // BI_RGB
  EXPECT_EQ(le32(b, 34), 2100000u);  // pixel data size
  EXPECT_EQ(le32(b, 38), 2834u);     // resolution
  EXPECT_EQ(le32(b, 42), 2834u);
  EXPECT_EQ(le32(b, 46), 0u);  // colours used
  EXPECT_EQ(le32(b, 50), 0u);  // colours important
  EXPECT_EQ(background().stride, 3000);
}

TEST(BackgroundPicture, SampleRows) {
  const Bmp& bmp = background();
  for (int y = 0; y <= 6; ++y) EXPECT_EQ(bmp.at(0, y), 0x5C8FB7u) << "row " << y;
  EXPECT_EQ(bmp.at(0, 100), 0x739FC1u);
  EXPECT_EQ(bmp.at(0, 350), 0xB0C9DCu);
  EXPECT_EQ(bmp.at(0, 600), 0xEEF3F7u);
  EXPECT_EQ(bmp.at(0, 667), 0xFEFFFFu);
  for (int y = 668; y < 700; ++y) EXPECT_EQ(bmp.at(0, y), 0xFFFFFFu) << "row " << y;
}

TEST(BackgroundPicture, EveryRowIsOneColour) {
  const Bmp& bmp = background();
  for (int y = 0; y < 700; ++y) {
    const Colour first = bmp.at(0, y);
    int differing = 0;
    // Counting the odd pixels gives one failure for a bad row instead of up to 999. The other
    // tests read column 0 alone and rely on this one for the rest.
    for (int x = 1; x < 1000; ++x) differing += bmp.at(x, y) != first;
    EXPECT_EQ(differing, 0) << "row " << y;
  }
}

TEST(BackgroundPicture, EveryRowWithinOneLevelOfTheRule) {
  const Bmp& bmp = background();
  const int top[3] = {0x5C, 0x8F, 0xB7};
  for (int y = 0; y < 668; ++y)
    for (int c = 0; c < 3; ++c) {
      // Integer arithmetic rounds down: red on row 100 is 92 + 163 * 100 / 668 = 116, while the
      // file holds 0x73, or 115, hence the tolerance of one. The rule would reach 255 at row 668,
      // where the white rows begin.
      const int rule = top[c] + (255 - top[c]) * y / 668;
      EXPECT_LE(std::abs(bmp.channel(0, y, c) - rule), 1) << "row " << y << " channel " << c;
    }
}

TEST(BackgroundPicture, GradientNeverDarkensDownwards) {
  const Bmp& bmp = background();
  // Equal neighbours are allowed, since red has only 163 levels to climb over 668 rows.
  for (int y = 1; y < 700; ++y)
    for (int c = 0; c < 3; ++c) EXPECT_GE(bmp.channel(0, y, c), bmp.channel(0, y - 1, c)) << "row " << y;
}

}  // namespace
