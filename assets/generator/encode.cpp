// File encoders: BMP, ICO (with its palette reduction) and PNG.
#include "picture.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace gen {
namespace {

void put16(Bytes& out, std::uint32_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void put32(Bytes& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// The 40-byte BITMAPINFOHEADER.
void putInfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t imageSize, std::uint32_t resolution) {
  put32(out, 40);
  put32(out, std::uint32_t(width));
  put32(out, std::uint32_t(height));
  put16(out, 1);
  put16(out, std::uint32_t(bits));
  put32(out, 0);  // BI_RGB
  put32(out, imageSize);
  put32(out, resolution);
  put32(out, resolution);
  put32(out, 0);
  put32(out, 0);
}

// The icon's transparency mask: one bit per pixel, bottom row first, rows of 4 bytes.
void putMask(Bytes& out, const IconImage& image) {
  for (int y = image.size - 1; y >= 0; --y) {
    std::array<std::uint8_t, 4> row{};
    for (int x = 0; x < image.size; ++x)
      if (image.at(x, y).a == 0) row[x / 8] |= std::uint8_t(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
}

int channelError(const Rgba& a, const Rgba& b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Reduces the opaque colours of an image to at most 255 palette entries, with
// entry 0 black for the transparent pixels. Exact when the image has few enough
// colours; otherwise median cut on the opaque colours, then nearest entry.
std::vector<Rgba> makePalette(const IconImage& image) {
  std::vector<Rgba> colours;
  for (const Rgba& p : image.pixels)
    if (p.a != 0) colours.push_back({p.r, p.g, p.b, 0});
  auto key = [](const Rgba& c) { return (c.r << 16) | (c.g << 8) | c.b; };
  std::sort(colours.begin(), colours.end(), [&](auto& a, auto& b) { return key(a) < key(b); });
  std::vector<Rgba> unique;
  for (const Rgba& c : colours)
    if (unique.empty() || !(unique.back() == c)) unique.push_back(c);
  std::vector<Rgba> palette{{0, 0, 0, 0}};
  if (unique.size() <= 255) {
    palette.insert(palette.end(), unique.begin(), unique.end());
    return palette;
  }
  // Median cut over the pixel population.
  std::vector<std::vector<Rgba>> boxes{colours};
  while (boxes.size() < 255) {
    std::size_t best = 0;
    int bestRange = -1, bestChannel = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].size() < 2) continue;
      for (int ch = 0; ch < 3; ++ch) {
        auto get = [ch](const Rgba& c) { return ch == 0 ? c.r : ch == 1 ? c.g : c.b; };
        auto [lo, hi] =
            std::minmax_element(boxes[i].begin(), boxes[i].end(), [&](auto& a, auto& b) { return get(a) < get(b); });
        int range = get(*hi) - get(*lo);
        if (range > bestRange) bestRange = range, best = i, bestChannel = ch;
      }
    }
    if (bestRange <= 0) break;
    auto& box = boxes[best];
    auto get = [bestChannel](const Rgba& c) { return bestChannel == 0 ? c.r : bestChannel == 1 ? c.g : c.b; };
    std::sort(box.begin(), box.end(), [&](auto& a, auto& b) { return get(a) < get(b); });
    std::vector<Rgba> upper(box.begin() + box.size() / 2, box.end());
    box.resize(box.size() / 2);
    boxes.push_back(std::move(upper));
  }
  for (auto& box : boxes) {
    long r = 0, g = 0, b = 0;
    for (auto& c : box) r += c.r, g += c.g, b += c.b;
    long n = long(box.size());
    palette.push_back({std::uint8_t((r + n / 2) / n), std::uint8_t((g + n / 2) / n), std::uint8_t((b + n / 2) / n), 0});
  }
  return palette;
}

int nearest(const std::vector<Rgba>& palette, const Rgba& colour) {
  int best = 1, bestError = 1 << 30;
  for (std::size_t i = 1; i < palette.size(); ++i) {
    int e = channelError(palette[i], colour);
    if (e < bestError) bestError = e, best = int(i);
  }
  return best;
}

Bytes iconImage8(const IconImage& image) {
  Bytes out;
  putInfoHeader(out, image.size, image.size * 2, 8, 0, 0);
  std::vector<Rgba> palette = makePalette(image);
  palette.resize(256, Rgba{0, 0, 0, 0});
  for (const Rgba& c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  for (int y = image.size - 1; y >= 0; --y)
    for (int x = 0; x < image.size; ++x) {
      const Rgba& p = image.at(x, y);
      out.push_back(p.a == 0 ? 0 : std::uint8_t(nearest(palette, p)));
    }
  putMask(out, image);
  return out;
}

Bytes iconImage32(const IconImage& image) {
  Bytes out;
  putInfoHeader(out, image.size, image.size * 2, 32, 0, 0);
  for (int y = image.size - 1; y >= 0; --y)
    for (int x = 0; x < image.size; ++x) {
      const Rgba& p = image.at(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
      out.push_back(p.a);
    }
  putMask(out, image);
  return out;
}

}  // namespace

Bytes encodeBmp(const Picture& picture) {
  const int rowPixels = picture.width * 3;
  const int rowBytes = (rowPixels + 3) / 4 * 4;
  const std::uint32_t dataSize = std::uint32_t(rowBytes) * picture.height;
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  put32(out, 54 + dataSize);
  put16(out, 0);
  put16(out, 0);
  put32(out, 54);
  putInfoHeader(out, picture.width, picture.height, 24, dataSize, 2834);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const Rgb& p = picture.at(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    for (int i = rowPixels; i < rowBytes; ++i) out.push_back(0xFF);
  }
  return out;
}

Bytes encodeIco(const IconImage& big, const IconImage& small) {
  // Normalise: transparent pixels are black, alpha is 0 or 255.
  auto clean = [](IconImage image) {
    for (Rgba& p : image.pixels) p = p.a < 128 ? Rgba{0, 0, 0, 0} : Rgba{p.r, p.g, p.b, 255};
    return image;
  };
  const IconImage b = clean(big), s = clean(small);
  const Bytes images[4] = {iconImage8(b), iconImage8(s), iconImage32(b), iconImage32(s)};
  const int sizes[4] = {b.size, s.size, b.size, s.size};
  const int bits[4] = {8, 8, 32, 32};
  Bytes out;
  put16(out, 0);
  put16(out, 1);
  put16(out, 4);
  std::uint32_t offset = 6 + 4 * 16;
  for (int i = 0; i < 4; ++i) {
    out.push_back(std::uint8_t(sizes[i]));
    out.push_back(std::uint8_t(sizes[i]));
    out.push_back(0);  // colour count
    out.push_back(0);  // reserved
    put16(out, 1);     // planes
    put16(out, std::uint32_t(bits[i]));
    put32(out, std::uint32_t(images[i].size()));
    put32(out, offset);
    offset += std::uint32_t(images[i].size());
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

void writePng(const std::filesystem::path& path, const IconImage& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.size, image.size);
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.size; ++y)
    for (int x = 0; x < image.size; ++x) {
      const Rgba& p = image.at(x, y);
      // Alpha is 0 or 255, so premultiplying loses nothing.
      std::uint32_t v = p.a == 0 ? 0u : (0xFFu << 24) | (std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b;
      reinterpret_cast<std::uint32_t*>(data + y * stride)[x] = v;
    }
  cairo_surface_mark_dirty(surface);
  cairo_status_t status = cairo_surface_write_to_png(surface, path.string().c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace gen
