// Readers for the committed asset files, shared by the asset tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace assets_test {

using Bytes = std::vector<unsigned char>;

inline std::string assetPath(const std::string& name) { return std::string(MEVO_ASSETS_SOURCE_DIR) + "/" + name; }

inline Bytes readFile(const std::string& path) {
  // A missing file gives empty bytes rather than an error; the checked reads below then throw.
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
inline Bytes readAsset(const std::string& name) { return readFile(assetPath(name)); }

// Low byte first: E8 03 reads as 0x03E8, which is 1000. An offset past the end throws
// std::out_of_range.
inline std::uint32_t le16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
inline std::uint32_t le32(const Bytes& b, std::size_t at) { return le16(b, at) | le16(b, at + 2) << 16; }
inline std::int32_t sle32(const Bytes& b, std::size_t at) { return std::int32_t(le32(b, at)); }

// A colour as RRGGBB.
using Colour = std::uint32_t;

// Pixels of a 24-bit bottom-up BMP.
struct Bmp {
  Bytes bytes;
  int width = 0, height = 0, stride = 0;
  explicit Bmp(Bytes b) : bytes(std::move(b)) {
    width = sle32(bytes, 18);
    height = sle32(bytes, 22);
    // Stored rows are padded to a multiple of four bytes: 913 pixels take 2739 bytes and so a
    // stride of 2740.
    stride = (width * 3 + 3) / 4 * 4;
  }
  // Row 0 is the top of the picture and therefore the last row stored, after 54 bytes of headers.
  std::size_t offset(int x, int y) const { return 54 + std::size_t(height - 1 - y) * stride + std::size_t(x) * 3; }
  Colour at(int x, int y) const {
    std::size_t o = offset(x, y);
    return Colour(bytes.at(o + 2)) << 16 | Colour(bytes.at(o + 1)) << 8 | bytes.at(o);
  }
  // Channel 0 is red, 1 green and 2 blue, by shifts of 16, 8 and 0.
  int channel(int x, int y, int c) const { return int(at(x, y) >> (16 - 8 * c) & 0xFF); }
};

inline int red(Colour c) { return int(c >> 16 & 255); }
inline int green(Colour c) { return int(c >> 8 & 255); }
inline int blue(Colour c) { return int(c & 255); }

}  // namespace assets_test
