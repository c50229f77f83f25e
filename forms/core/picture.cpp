/*
 * Decodes BMP and ICO bytes into pictures with the top row first. Header fields are read at fixed
 * offsets through readLe, which throws when a field runs past the end, and both decoders flip rows
 * that are stored bottom-up.
 */
#include "forms/core/picture.h"

#include "forms/core/runtime_error.h"

namespace forms {
namespace {

std::uint32_t readLe(std::span<const unsigned char> bytes, std::size_t at, int size) {
  if (at + size > bytes.size()) throw RuntimeError("Invalid picture");
  std::uint32_t value = 0;
  // Starts at the highest byte, as the least significant is stored first: 28 01 gives 0x0128.
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

std::int32_t readSigned32(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::int32_t>(readLe(bytes, at, 4));
}

}  // namespace

Picture decodeBitmap(std::span<const unsigned char> file) {
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') throw RuntimeError("Invalid picture");
  const std::uint32_t pixelOffset = readLe(file, 10, 4);
  const std::int32_t width = readSigned32(file, 18);
  const std::int32_t height = readSigned32(file, 22);
  if (readLe(file, 28, 2) != 24 || readLe(file, 30, 4) != 0 || width <= 0 || height == 0) {
    throw RuntimeError("Invalid picture");
  }
  const bool bottomUp = height > 0;
  // A negative height marks rows stored top-down: -20 means 20 rows, read in file order.
  const int rows = bottomUp ? height : -height;
  // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (pixelOffset + stride * rows > file.size()) throw RuntimeError("Invalid picture");

  Picture picture{width, rows, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * rows)};
  for (int y = 0; y < rows; ++y) {
    const int storedRow = bottomUp ? rows - 1 - y : y;
    const unsigned char* p = file.data() + pixelOffset + stride * storedRow;
    for (int x = 0; x < width; ++x, p += 3) {
      // The file stores blue, green, red; alpha is set to opaque.
      picture.pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u | (p[2] << 16) | (p[1] << 8) | p[0];
    }
  }
  return picture;
}

std::vector<IconImage> decodeIconImages(std::span<const unsigned char> file) {
  if (readLe(file, 0, 2) != 0 || readLe(file, 2, 2) != 1) throw RuntimeError("Invalid picture");
  const std::uint32_t count = readLe(file, 4, 2);
  std::vector<IconImage> images;
  for (std::uint32_t entry = 0; entry < count; ++entry) {
    const std::size_t dir = 6 + 16 * entry;
    const std::uint32_t storedSize = readLe(file, dir + 8, 4);
    const std::uint32_t offset = readLe(file, dir + 12, 4);
    if (std::size_t{offset} + storedSize > file.size()) throw RuntimeError("Invalid picture");
    // Images of other depths are passed over, so the result may be empty.
    if (readLe(file, offset + 14, 2) != 32) continue;
    const int width = readSigned32(file, offset + 4);
    // The stored height counts the colour rows and the mask rows together: 64 means a picture 32
    // high.
    const int height = readSigned32(file, offset + 8) / 2;
    const std::uint32_t headerSize = readLe(file, offset, 4);
    if (width <= 0 || height <= 0) throw RuntimeError("Invalid picture");
    const std::size_t pixels = offset + headerSize;
    // Reads the last pixel only for its bounds check, so a short file throws before the picture is
    // allocated.
    readLe(file, pixels + static_cast<std::size_t>(width) * height * 4 - 4, 4);
    Picture image{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const std::size_t at = pixels + (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        image.pixels[static_cast<std::size_t>(y) * width + x] = readLe(file, at, 4);
      }
    }
    images.push_back({file.subspan(offset, storedSize), std::move(image)});
  }
  return images;
}

}  // namespace forms
