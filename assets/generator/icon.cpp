// The window's icon: three upright books, blue, yellow and green,
// white page edges along their tops, the green book's side showing on the
// right. Drawn pixel by pixel, so the 8-bit images hold the same colours.
#include "picture.h"

#include <vector>

namespace gen {
namespace {

constexpr Rgba rgb(std::uint32_t v) { return {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v), 255}; }

struct Shades {
  Rgba outline, dark, base, light, band;
};
const Shades kBlue{rgb(0x17357A), rgb(0x2A5BBE), rgb(0x3C7BE6), rgb(0x7CAAF4), rgb(0xC9DBFA)};
const Shades kYellow{rgb(0x8A5C00), rgb(0xD49B0C), rgb(0xF4C52B), rgb(0xFFE37C), rgb(0xFFF4C8)};
const Shades kGreen{rgb(0x175E24), rgb(0x2B8C3E), rgb(0x43B559), rgb(0x86DB93), rgb(0xD2F2D6)};
const Rgba kSide = rgb(0x2A7A38), kSideDark = rgb(0x22662F);
const Rgba kPage = rgb(0xFFFFFF), kPageLine = rgb(0xD9D9CF);

struct Book {
  int left, right;  // outer columns, outline included
  int top, bottom;  // outer rows, outline included
  const Shades* shades;
  std::vector<int> bands;     // spine rows drawn as light bands (from the top)
  int labelTop, labelBottom;  // spine label rows (from the top), -1 for none
};

void fill(IconImage& image, int x0, int y0, int x1, int y1, Rgba c) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) image.at(x, y) = c;
}

// pagesRows: rows of white page edges under the top outline.
void drawBook(IconImage& image, const Book& b, int pagesRows) {
  const Shades& s = *b.shades;
  fill(image, b.left, b.top, b.right, b.bottom, s.outline);
  fill(image, b.left + 1, b.top + 1, b.right - 1, b.bottom - 1, s.base);
  // Top face: the boards at both sides (on the larger books) and the pages
  // between them.
  const int board = b.right - b.left >= 6 ? 2 : 1;
  for (int r = 1; r <= pagesRows; ++r)
    for (int x = b.left + board; x <= b.right - board; ++x)
      image.at(x, b.top + r) = (r == pagesRows && pagesRows > 1) ? kPageLine : kPage;
  const int spineTop = b.top + pagesRows + 1;
  fill(image, b.left + 1, spineTop, b.right - 1, spineTop, s.outline);  // spine's top edge
  // Rounded spine: highlight on the left, shade on the right.
  const bool wide = b.right - b.left >= 6;
  for (int y = spineTop + 1; y < b.bottom; ++y) {
    if (wide) image.at(b.left + 1, y) = s.light;
    image.at(b.right - 1, y) = s.dark;
  }
  for (int row : b.bands)
    for (int x = b.left + 1; x <= b.right - 1; ++x) image.at(x, spineTop + row) = (x == b.right - 1) ? s.light : s.band;
  if (b.labelTop >= 0) {
    fill(image, b.left + 2, spineTop + b.labelTop, b.right - 2, spineTop + b.labelBottom, s.band);
    int mid = spineTop + (b.labelTop + b.labelBottom) / 2;
    if (b.labelBottom - b.labelTop >= 3) fill(image, b.left + 3, mid, b.right - 3, mid, s.dark);
  }
}

// The green book's side, its cover seen edge-on in perspective: a slanted
// face to the right of its spine, receding by a row per column.
void drawSide(IconImage& image, int firstColumn, int columns, int top, int bottom) {
  for (int i = 0; i < columns; ++i) {
    int x = firstColumn + i;
    int yTop = top - 1 - i, yBottom = bottom - 1 - i;
    image.at(x, yTop) = kGreen.outline;
    for (int y = yTop + 1; y < yBottom; ++y) image.at(x, y) = (i % 2 == 0) ? kSide : kSideDark;
    image.at(x, yBottom) = kGreen.outline;
  }
}

}  // namespace

IconImage drawIcon32() {
  IconImage image(32);
  drawBook(image, {2, 10, 2, 30, &kBlue, {3, 4, 22, 23}, 8, 13}, 2);
  drawBook(image, {11, 19, 6, 30, &kYellow, {2, 19}, 6, 11}, 2);
  drawBook(image, {20, 27, 4, 30, &kGreen, {3, 4, 20, 21}, 8, 12}, 2);
  drawSide(image, 28, 2, 6, 31);
  return image;
}

IconImage drawIcon16() {
  IconImage image(16);
  drawBook(image, {0, 4, 1, 14, &kBlue, {2, 8}, -1, -1}, 1);
  drawBook(image, {5, 9, 3, 14, &kYellow, {1, 6}, -1, -1}, 1);
  drawBook(image, {10, 13, 2, 14, &kGreen, {2, 7}, -1, -1}, 1);
  drawSide(image, 14, 2, 3, 15);
  return image;
}

}  // namespace gen
