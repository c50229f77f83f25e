#pragma once

#include <cmath>

namespace forms {

// Every length the program handles is in twips, held as a single-precision float.
using Twips = float;

inline constexpr int kTwipsPerPixel = 15;

inline int pixelsFromTwips(Twips twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline Twips twipsFromPixels(int pixels) { return static_cast<Twips>(pixels * kTwipsPerPixel); }

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace forms
