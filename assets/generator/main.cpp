// mevo_asset_generator <output-folder>
//
// Draws the window's pictures and icon and writes background.bmp,
// banner.bmp, mevo.ico, mevo-16.png and mevo-32.png into the output folder.
// The drawing is deterministic: the same machine gives the same bytes.
#include "picture.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    gen::writeFile(out / "background.bmp", gen::encodeBmp(gen::drawBackground()));
    gen::writeFile(out / "banner.bmp", gen::encodeBmp(gen::drawBanner()));
    const gen::IconImage big = gen::drawIcon32(), small = gen::drawIcon16();
    gen::writeFile(out / "mevo.ico", gen::encodeIco(big, small));
    gen::writePng(out / "mevo-32.png", big);
    gen::writePng(out / "mevo-16.png", small);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mevo_asset_generator: %s\n", e.what());
    return 1;
  }
  return 0;
}
