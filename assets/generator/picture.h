// Small raster types and file writers shared by the asset generator.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gen {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// A 24-bit picture, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<Rgb> pixels;
  Picture(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
  Rgb& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// A 32-bit picture with straight alpha (0 or 255 in the icon), top row first.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};
struct IconImage {
  int size = 0;
  std::vector<Rgba> pixels;
  explicit IconImage(int s) : size(s), pixels(std::size_t(s) * s) {}
  Rgba& at(int x, int y) { return pixels[std::size_t(y) * size + x]; }
  const Rgba& at(int x, int y) const { return pixels[std::size_t(y) * size + x]; }
};

using Bytes = std::vector<std::uint8_t>;

// The Windows bitmap: 24 bits, bottom-up, rows padded with 0xFF.
Bytes encodeBmp(const Picture& picture);
// The four-image icon file from the 32 and 16 pixel images.
Bytes encodeIco(const IconImage& big, const IconImage& small);

Picture drawBackground();
Picture drawBanner();
IconImage drawIcon32();
IconImage drawIcon16();

void writeFile(const std::filesystem::path& path, const Bytes& bytes);
void writePng(const std::filesystem::path& path, const IconImage& image);

}  // namespace gen
