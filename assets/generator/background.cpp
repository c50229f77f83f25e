// The background picture: a vertical gradient from steel blue to white.
#include "picture.h"

#include <algorithm>

namespace gen {

// Rows 0 to 6 hold the top colour; from there each channel climbs linearly to
// white, reached at row 668 (rows 668 to 699 are white). In integers:
// t + ((255 - t) * max(0, 2y - 12) + 574) / 1327. This stays within one level
// of the rule t + (255 - t) * y / 668 on every row and meets its sample
// rows exactly (0..6 5C8FB7, 100 739FC1, 350 B0C9DC, 600 EEF3F7, 667 FEFFFF).
Picture drawBackground() {
  const int top[3] = {0x5C, 0x8F, 0xB7};
  Picture picture(1000, 700);
  for (int y = 0; y < 700; ++y) {
    int c[3];
    for (int i = 0; i < 3; ++i) {
      int v = y >= 668 ? 255 : top[i] + ((255 - top[i]) * std::max(0, 2 * y - 12) + 574) / 1327;
      c[i] = v > 255 ? 255 : v;
    }
    for (int x = 0; x < 1000; ++x) picture.at(x, y) = {std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2])};
  }
  return picture;
}

}  // namespace gen
