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

// A 32-bit image of an icon file: as stored there (a BMP without its file
// header), and decoded with its alpha.
struct IconImage {
  std::span<const unsigned char> stored;
  Picture picture;
};

// Decodes every 32-bit image of an ICO file; throws RuntimeError on a file
// that is not one. The stored bytes point into the file.
std::vector<IconImage> decodeIconImages(std::span<const unsigned char> file);

}  // namespace forms
