// The window's pictures and icon, carried inside the program as
// the bytes of the committed files assets/background.bmp, assets/banner.bmp
// and assets/mevo.ico.
#pragma once

#include <span>

namespace assets {

std::span<const unsigned char> backgroundPicture();  // the BMP file's bytes, 1000 x 700
std::span<const unsigned char> bannerPicture();      // the BMP file's bytes, 913 x 170
std::span<const unsigned char> windowIcon();         // the ICO file's bytes, four images

}  // namespace assets
