/*
 * Builds small icon files in memory and checks how decodeIconImages reads them: a 32-bit image
 * comes back decoded and as a view of its stored bytes, another depth is left out, and a damaged
 * file throws. The defaults of IconFile form one valid file, and a test changes a field to get its
 * case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "forms/core/picture.h"
#include "forms/core/runtime_error.h"

namespace {

// Writes the low bytes of value, lowest first, as icon files store numbers: 0x80FF2010 over 4
// bytes gives 10 20 FF 80. The caller must see to it that at + size stays within the vector.
void putLe(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// An icon file of one 1 x 1 image: its directory entry gives the image's
// place and size, the image header its bit count.
struct IconFile {
  int type = 1;  // 1: an icon
  // The 6-byte file header plus one 16-byte directory entry.
  std::uint32_t offset = 22;
  // A 40-byte image header, 4 bytes for the pixel and 4 for its mask row; 22 + 48 gives the file
  // size of 70.
  std::uint32_t storedSize = 48;
  int bitCount = 32;
  std::size_t fileSize = 70;

  std::vector<unsigned char> bytes() const {
    std::vector<unsigned char> file(fileSize);
    putLe(file, 2, type, 2);
    putLe(file, 4, 1, 2);  // one image
    file[6] = 1;
    file[7] = 1;
    putLe(file, 14, storedSize, 4);
    putLe(file, 18, offset, 4);
    // Leaves the image out where it doesn't fit, so offset 60 (108 > 70) and file size 64 (70 >
    // 64) don't write past the vector.
    if (offset + 48 <= fileSize) {
      putLe(file, offset, 40, 4);
      putLe(file, offset + 4, 1, 4);
      putLe(file, offset + 8, 2, 4);  // colour and mask rows
      putLe(file, offset + 14, bitCount, 2);
      putLe(file, offset + 40, 0x80FF2010, 4);
    }
    return file;
  }
};

TEST(IconFile, GivesEach32BitImageDecodedAndAsStored) {
  const std::vector<unsigned char> file = IconFile{}.bytes();

  const std::vector<forms::IconImage> images = forms::decodeIconImages(file);

  ASSERT_EQ(images.size(), 1u);
  // The same address as in file: stored is a view, so file has to outlive images.
  EXPECT_EQ(images[0].stored.data(), file.data() + 22);
  EXPECT_EQ(images[0].stored.size(), 48u);
  EXPECT_EQ(images[0].picture.width, 1);
  EXPECT_EQ(images[0].picture.height, 1);
  EXPECT_EQ(images[0].picture.at(0, 0), 0x80FF2010u);
}

TEST(IconFile, LeavesOutImagesOfOtherDepths) {
  IconFile icon;
  icon.bitCount = 8;
  EXPECT_TRUE(forms::decodeIconImages(icon.bytes()).empty());
}

struct BrokenIcon {
  const char* name;
  IconFile icon;
};
void PrintTo(const BrokenIcon& c, std::ostream* out) { *out << c.name; }

class BrokenIconFile : public ::testing::TestWithParam<BrokenIcon> {};

TEST_P(BrokenIconFile, IsAnInvalidPicture) {
  EXPECT_THROW(forms::decodeIconImages(GetParam().icon.bytes()), forms::RuntimeError);
}

// Each case breaks one field and keeps the others valid. With storedSize 49 the entry claims bytes
// up to 71 in a file of 70.
INSTANTIATE_TEST_SUITE_P(Files, BrokenIconFile,
                         ::testing::Values(BrokenIcon{"a cursor file", {.type = 2}},
                                           BrokenIcon{"stored image past the end", {.storedSize = 49}},
                                           BrokenIcon{"image past the end", {.offset = 60}},
                                           BrokenIcon{"file cut short", {.fileSize = 64}}));

}  // namespace
