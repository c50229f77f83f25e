// The window's icon: directory, headers, masks, palette error.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>

#include "assets_test_support.h"

using namespace assets_test;

namespace {

// Read at the first call and kept, so the tests and each decode share one copy.
const Bytes& icon() {
  static const Bytes bytes = readAsset("mevo.ico");
  return bytes;
}

struct Entry {
  int size, bits;
  std::uint32_t bytes, offset;
};
// The order matters: the 8-bit images come first and the 32-bit image of the same size stands two
// places later, which the tests use as i and i + 2. The first length is 40 + 1024 + 32 * 32 + 32 *
// 4 = 2216.
constexpr std::array<Entry, 4> kEntries{
    {{32, 8, 2216, 70}, {16, 8, 1384, 2286}, {32, 32, 4264, 3670}, {16, 32, 1128, 7934}}};

struct Pixel {
  int r, g, b, a;
};

// Decodes image i of the file to top-down pixels (alpha from the image for
// 32 bits, from the mask for 8 bits) and its mask bits.
struct Image {
  int size = 0;
  std::vector<Pixel> pixels;
  std::vector<bool> transparent;  // from the mask
  const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * size + x]; }
  bool masked(int x, int y) const { return transparent[std::size_t(y) * size + x]; }
};

// One cursor runs through the image in file order: header, palette for 8 bits, colour rows, mask
// rows. Bytes are read with at(), so a wrong offset throws instead of reading past the file.
Image decode(int i) {
  const Bytes& b = icon();
  const Entry& e = kEntries[i];
  Image image;
  image.size = e.size;
  image.pixels.resize(std::size_t(e.size) * e.size);
  image.transparent.resize(std::size_t(e.size) * e.size);
  std::size_t at = e.offset + 40;
  const std::size_t palette = at;
  // 256 palette entries of 4 bytes each.
  if (e.bits == 8) at += 1024;
  // Rows are stored from the bottom up. Widths of 16 and 32 fill whole groups of 4 bytes at either
  // depth, so colour rows carry no padding to skip.
  for (int y = e.size - 1; y >= 0; --y)
    for (int x = 0; x < e.size; ++x) {
      Pixel& p = image.pixels[std::size_t(y) * e.size + x];
      if (e.bits == 8) {
        // The pixel byte picks a 4-byte entry stored blue, green, red: index 5 starts 20 bytes
        // into the palette.
        const std::size_t entry = palette + 4 * std::size_t(b.at(at++));
        // Alpha is 255 even for a transparent pixel of an 8-bit image; its transparency shows in
        // the mask bits alone.
        p = {b.at(entry + 2), b.at(entry + 1), b.at(entry), 255};
      } else {
        p = {b.at(at + 2), b.at(at + 1), b.at(at), b.at(at + 3)};
        at += 4;
      }
    }
  for (int y = e.size - 1; y >= 0; --y) {
    // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 and shifts it right
    // by 5. A set bit means transparent.
    for (int x = 0; x < e.size; ++x)
      image.transparent[std::size_t(y) * e.size + x] = (b.at(at + x / 8) >> (7 - x % 8)) & 1;
    // Mask rows take 4 bytes at both sizes: 32 pixels fill them, 16 pixels use two and leave two
    // as padding.
    at += 4;
  }
  // The cursor has to land exactly on the end of the image, which proves that the sizes of all the
  // parts add up.
  EXPECT_EQ(at, e.offset + e.bytes) << "image " << i;
  return image;
}

TEST(WindowIcon, FileHeaderAndDirectory) {
  const Bytes& b = icon();
  // Fatal on a wrong size, since the directory below is partly read with unchecked indexing.
  ASSERT_EQ(b.size(), 9062u);
  EXPECT_EQ(le16(b, 0), 0u);
  // Type 1 marks an icon; a cursor file has 2.
  EXPECT_EQ(le16(b, 2), 1u);
  EXPECT_EQ(le16(b, 4), 4u);
  for (int i = 0; i < 4; ++i) {
    // The file header takes 6 bytes and each entry 16, so entry 2 begins at 38 and the first image
    // at 6 + 4 * 16 = 70.
    const std::size_t d = 6 + 16 * std::size_t(i);
    const Entry& e = kEntries[i];
    EXPECT_EQ(b[d], e.size) << "entry " << i;        // width
    EXPECT_EQ(b[d + 1], e.size) << "entry " << i;    // height
    EXPECT_EQ(b[d + 2], 0) << "entry " << i;         // colour count
    EXPECT_EQ(b[d + 3], 0) << "entry " << i;         // reserved
    EXPECT_EQ(le16(b, d + 4), 1u) << "entry " << i;  // planes
    EXPECT_EQ(le16(b, d + 6), std::uint32_t(e.bits)) << "entry " << i;
    EXPECT_EQ(le32(b, d + 8), e.bytes) << "entry " << i;
    EXPECT_EQ(le32(b, d + 12), e.offset) << "entry " << i;
  }
  // The images follow one another to the end of the file.
  EXPECT_EQ(kEntries[0].offset, 70u);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(kEntries[i].offset, kEntries[i - 1].offset + kEntries[i - 1].bytes);
  EXPECT_EQ(kEntries[3].offset + kEntries[3].bytes, 9062u);
}

TEST(WindowIcon, ImageHeaders) {
  const Bytes& b = icon();
  for (int i = 0; i < 4; ++i) {
    const Entry& e = kEntries[i];
    const std::size_t h = e.offset;
    EXPECT_EQ(le32(b, h), 40u) << "image " << i;
    EXPECT_EQ(sle32(b, h + 4), e.size) << "image " << i;
    // The header's height counts the colour rows and the mask rows together, so it is 64 for a
    // 32-pixel image.
    EXPECT_EQ(sle32(b, h + 8), 2 * e.size) << "image " << i;
    EXPECT_EQ(le16(b, h + 12), 1u) << "image " << i;
    EXPECT_EQ(le16(b, h + 14), std::uint32_t(e.bits)) << "image " << i;
    // The six fields from 16 to 36 start with the compression, where 0 means plain pixels. A zero
    // count of used colours stands for the full palette at 8 bits.
    for (std::size_t f = 16; f < 40; f += 4) EXPECT_EQ(le32(b, h + f), 0u) << "image " << i << " field " << f;
    // Sizes: header, palette, colour rows, mask rows of 4 bytes.
    const std::uint32_t expected = 40 + (e.bits == 8 ? 1024 : 0) + e.size * e.size * e.bits / 8 + e.size * 4;
    // For image 1 this is 40 + 1024 + 256 + 64 = 1384.
    EXPECT_EQ(e.bytes, expected) << "image " << i;
  }
}

TEST(WindowIcon, MasksMatchAlphaAndTransparentIsBlack) {
  for (int i = 0; i < 4; ++i) {
    const Image image = decode(i);
    // Images 0 and 1 are paired with their 32-bit partners 2 and 3, which are paired with
    // themselves.
    const Image full = decode(kEntries[i].size == 32 ? 2 : 3);
    for (int y = 0; y < image.size; ++y)
      for (int x = 0; x < image.size; ++x) {
        const Pixel& p = image.at(x, y);
        // The same mask in the 8- and 32-bit image of each size.
        EXPECT_EQ(image.masked(x, y), full.masked(x, y)) << "image " << i << " " << x << "," << y;
        // Alpha says something for the 32-bit images only, as decode fills in 255 for the others.
        if (kEntries[i].bits == 32) {
          EXPECT_TRUE(p.a == 0 || p.a == 255) << "image " << i << " " << x << "," << y;
          EXPECT_EQ(p.a == 0, image.masked(x, y)) << "image " << i << " " << x << "," << y;
        }
        // Icons can be drawn by masking the background and then combining the colours by XOR, so a
        // masked pixel that is not black would tint what lies behind it.
        if (image.masked(x, y)) {
          EXPECT_EQ(p.r, 0) << "image " << i << " " << x << "," << y;
          EXPECT_EQ(p.g, 0);
          EXPECT_EQ(p.b, 0);
        }
      }
    // Mask row padding is zero for the 16-pixel images.
    if (kEntries[i].size == 16) {
      const Bytes& b = icon();
      // The mask closes the image: 16 rows of 4 bytes are its last 64 bytes.
      const std::size_t mask = kEntries[i].offset + kEntries[i].bytes - 64;
      for (int row = 0; row < 16; ++row) {
        EXPECT_EQ(b.at(mask + 4 * row + 2), 0);
        EXPECT_EQ(b.at(mask + 4 * row + 3), 0);
      }
    }
  }
}

TEST(WindowIcon, PaletteReductionWithinItsError) {
  const int bound[2] = {3, 7};  // 32 x 32, 16 x 16
  for (int i = 0; i < 2; ++i) {
    const Image reduced = decode(i), full = decode(i + 2);
    int worst = 0;
    for (int y = 0; y < reduced.size; ++y)
      for (int x = 0; x < reduced.size; ++x) {
        // Where the full image is transparent no colour is seen, so it does not enter the error.
        if (full.at(x, y).a == 0) continue;
        const Pixel &p = reduced.at(x, y), &q = full.at(x, y);
        // The worst is the largest difference in a single channel of a single pixel, not a sum or
        // a mean.
        worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      }
    EXPECT_LE(worst, bound[i]) << "image " << i;
  }
}

// Columns and rows that hold opaque pixels.
struct Extent {
  // The start values lie outside any icon, so the first opaque pixel replaces all four. An image
  // without one would keep 99 and -1.
  int left = 99, right = -1, top = 99, bottom = -1;
};
Extent extent(const Image& image) {
  Extent e;
  for (int y = 0; y < image.size; ++y)
    for (int x = 0; x < image.size; ++x)
      if (!image.masked(x, y)) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
      }
  return e;
}

TEST(WindowIcon, BooksFillTheirColumnsAndRows) {
  // The bounds are inclusive: columns 2 to 29 make the large picture 28 pixels wide, while the
  // small one uses all 16 columns.
  const Extent big = extent(decode(2)), small = extent(decode(3));
  EXPECT_EQ(big.left, 2);
  EXPECT_EQ(big.right, 29);
  EXPECT_EQ(big.top, 2);
  EXPECT_EQ(big.bottom, 30);
  EXPECT_EQ(small.left, 0);
  EXPECT_EQ(small.right, 15);
  EXPECT_EQ(small.top, 1);
  EXPECT_EQ(small.bottom, 14);
}

// Blue, yellow and green from left to right, white page edges along the tops.
TEST(WindowIcon, BlueYellowGreenBooksWithPageEdges) {
  for (int i : {2, 3}) {
    const Image image = decode(i);
    const int s = image.size;
    // Counts opaque pixels that meet the predicate in columns x0 to x1, both included, over the
    // full height.
    auto count = [&](int x0, int x1, auto predicate) {
      int n = 0;
      for (int y = 0; y < s; ++y)
        for (int x = x0; x <= x1; ++x)
          if (!image.masked(x, y) && predicate(image.at(x, y))) ++n;
      return n;
    };
    auto isBlue = [](const Pixel& p) { return p.b > p.r + 60 && p.b > p.g + 30; };
    auto isYellow = [](const Pixel& p) { return p.r > 180 && p.g > 140 && p.b < 120; };
    auto isGreen = [](const Pixel& p) { return p.g > p.r + 40 && p.g > p.b + 40; };
    auto isWhite = [](const Pixel& p) { return p.r == 255 && p.g == 255 && p.b == 255; };
    // Rounded down, and the last third takes the rest: columns 0-9, 10-19 and 20-31 at 32 pixels,
    // 0-4, 5-9 and 10-15 at 16.
    const int third = s / 3;
    // More than a twentieth of the whole picture must have the book's colour: over 51 pixels at 32
    // x 32, over 12 at 16 x 16.
    EXPECT_GT(count(0, third - 1, isBlue), s * s / 20) << "image " << i;
    EXPECT_GT(count(third, 2 * third - 1, isYellow), s * s / 20) << "image " << i;
    EXPECT_GT(count(2 * third, s - 1, isGreen), s * s / 20) << "image " << i;
    // Each book has white page edges in the top quarter of the picture.
    int tops = 0;
    for (auto [x0, x1] : {std::pair{0, third - 1}, std::pair{third, 2 * third - 1}, std::pair{2 * third, s - 1}}) {
      bool found = false;
      // The rows run from 0 to s / 4 inclusive, which is 9 rows at 32 pixels and 5 at 16.
      for (int y = 0; y < s / 4 + 1; ++y)
        for (int x = x0; x <= x1; ++x) found |= !image.masked(x, y) && isWhite(image.at(x, y));
      // Adds one per third however many white pixels it holds, so 3 means that no book lacks its
      // edges.
      tops += found;
    }
    EXPECT_EQ(tops, 3) << "image " << i;
  }
}

}  // namespace
