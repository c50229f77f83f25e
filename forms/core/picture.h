#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace forms {

// A decoded picture, top row first, 0xAARRGGBB per pixel (what cairo and
// GDI both take as 32-bit pixels).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  bool empty() const { return pixels.empty(); }
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes an uncompressed 24-bit BMP file; throws RuntimeError on anything else.
Picture decodeBitmap(std::span<const unsigned char> file);

// Decodes every 32-bit image of an ICO file, alpha kept.
std::vector<Picture> decodeIconImages(std::span<const unsigned char> file);

}  // namespace forms
