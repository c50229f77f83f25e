// The banner picture: a deep blue field with a faint guilloche
// rosette, a laurel emblem pair around the event's title, a montage of three
// procedurally drawn, blue-tinted landscapes, the dates block and the two
// button glyphs. Every word on it is invented.
#include "picture.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gen {
namespace {

constexpr int kWidth = 913, kHeight = 170;
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- helpers

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
double smooth(double e0, double e1, double x) {
  double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
double mix(double a, double b, double t) { return a + (b - a) * t; }

struct Colour {
  double r, g, b;  // 0..255
};
Colour mix(Colour a, Colour b, double t) { return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t)}; }
Colour hex(std::uint32_t v) { return {double(v >> 16 & 255), double(v >> 8 & 255), double(v & 255)}; }

// Deterministic integer hash and value noise: no clocks, no library PRNG.
std::uint32_t hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 0x8da6b343u ^ std::uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}
double lattice(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  return (hash(x, y, seed) & 0xFFFFFF) / double(0xFFFFFF);
}
double noise(double x, double y, std::uint32_t seed) {
  double fx = std::floor(x), fy = std::floor(y);
  auto ix = std::int32_t(fx), iy = std::int32_t(fy);
  double tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  return mix(mix(a, b, tx), mix(c, d, tx), ty);
}
double fbm(double x, double y, std::uint32_t seed, int octaves = 5) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * noise(x, y, seed + std::uint32_t(i) * 101u);
    norm += amp;
    amp *= 0.5;
    x *= 2.03;
    y *= 2.03;
  }
  return sum / norm;
}
// A 1-D ridge line: fractal noise along x.
double ridge(double x, double scale, std::uint32_t seed) { return fbm(x / scale, 0.5, seed, 6); }

// Horizontal colour of the deep blue field.
Colour fieldColour(double x, double y) {
  Colour c;
  if (x <= 260)
    c = mix(hex(0x04679F), hex(0x02639A), x / 260);
  else
    c = mix(hex(0x02639A), hex(0x095E91), clamp01((x - 260) / 130));
  double v = (y - 85) / 85;  // a touch darker at the top and bottom edges
  double k = 1 - 0.05 * v * v;
  return {c.r * k, c.g * k, c.b * k};
}

// ------------------------------------------------------------- landscapes
//
// Each scene gives a brightness in 0..1 at a banner pixel position; the
// montage tints it blue. Shapes have soft edges of about a pixel and are
// supersampled as well.

// A conifer silhouette standing at (bx, by): 1 inside, 0 outside.
double conifer(double x, double y, double bx, double by, double h, double w) {
  if (y > by || y < by - h) return 0;
  double t = (by - y) / h;                // 0 at the foot, 1 at the tip
  double tier = std::fmod(t * 5.0, 1.0);  // five tiers of branches
  double half = w * 0.5 * (1 - t) * (0.62 + 0.38 * tier);
  if (y > by - h * 0.08) half = std::max(half, w * 0.07);  // trunk
  return std::fabs(x - bx) < half ? 1 : 0;
}

// Scene 1, banner columns 400..600: mountain lake.
double sceneLake(double x, double y) {
  const double shore = 118;
  bool reflected = y > shore;
  double yy = reflected ? 2 * shore - y + 3 * (noise(x / 9, y * 1.3, 77) - 0.5) : y;
  double v;
  // Sky with soft clouds.
  double sky = mix(0.58, 0.90, smooth(0, 100, yy));
  double cloud = smooth(0.52, 0.78, fbm(x / 60, yy / 16, 11));
  v = mix(sky, 0.97, cloud * 0.75);
  // Far mountains with snowy caps.
  double far = 62 + 34 * ridge(x, 38, 21) - 10 * std::exp(-std::pow((x - 470) / 30, 2));
  if (yy > far) {
    double depth = yy - far;
    double snow = smooth(0.55, 0.75, fbm(x / 7, yy / 5, 23)) * (1 - smooth(4, 16, depth));
    v = mix(0.52, 0.93, snow);
    v -= 0.08 * smooth(0.4, 0.8, fbm(x / 12, yy / 25, 29));  // rock shading
  }
  // Near wooded hills.
  double nearLine = 96 + 12 * ridge(x, 45, 31);
  if (yy > nearLine) v = 0.30 - 0.06 * fbm(x / 4, yy / 4, 37);
  // Tree line along the near hills.
  for (int i = 0; i < 34; ++i) {
    double bx = 400 + i * 6.2 + 3 * lattice(i, 1, 41);
    double h = 10 + 9 * lattice(i, 2, 41);
    double by = 100 + 12 * ridge(bx, 45, 31) + 4;
    if (conifer(x, yy, bx, by, h, 6 + 2 * lattice(i, 3, 41)) > 0) v = 0.18;
  }
  if (yy > shore - 2) v = 0.22;  // shoreline
  if (reflected) {
    v = mix(v, 0.45, 0.35) * 0.82;
    double ripple = noise(x / 14, y * 0.9, 51);
    v += 0.10 * smooth(0.6, 0.9, ripple) * (1 - smooth(shore, kHeight, y) * 0.5);
    v -= 0.16 * smooth(shore + 10, kHeight, y);
  }
  return v;
}

// Scene 2, banner columns 595..790: a sea coast with a headland and lighthouse.
double sceneCoast(double x, double y) {
  const double horizon = 88;
  const double sunX = 660, sunY = 52;
  double d = std::hypot(x - sunX, (y - sunY) * 1.2);
  double v = mix(0.55, 0.80, smooth(0, horizon, y));
  v += 0.25 * std::exp(-d / 28);
  double cloud = smooth(0.55, 0.80, fbm(x / 70, y / 12, 61));
  v = mix(v, 0.92, cloud * 0.55 * smooth(0, 20, y));
  if (d < 9) v = 1.0;
  if (y > horizon) {
    // Sea, with glitter under the sun.
    double t = (y - horizon) / (kHeight - horizon);
    v = mix(0.62, 0.30, std::sqrt(t));
    double glitter = noise(x / 3.0, y * 1.8, 67);
    double path = std::exp(-std::pow((x - sunX) / (10 + 60 * t), 2));
    v += 0.45 * path * smooth(0.55, 0.85, glitter);
    v -= 0.05 * smooth(0.5, 0.9, noise(x / 20, y / 1.5, 69));
  }
  // Headland on the right with the lighthouse.
  auto headland = [](double at) { return 80 + 14 * ridge(at, 30, 71) + 100 * (1 - smooth(690, 770, at)); };
  double cliffTop = headland(x);
  if (y > cliffTop) v = 0.20 + 0.10 * fbm(x / 5, y / 9, 73) - 0.08 * smooth(cliffTop, cliffTop + 30, y);
  const double lx = 752, base = headland(lx) + 2;
  double top = base - 30;
  if (y > top && y < base) {
    double half = mix(2.6, 3.8, (y - top) / 30);
    if (std::fabs(x - lx) < half) v = (int((y - top) / 7) % 2 == 0) ? 0.92 : 0.25;
  }
  if (y > top - 6 && y <= top && std::fabs(x - lx) < 2.2) v = 0.98;      // lamp room
  if (y > top - 8 && y <= top - 6 && std::fabs(x - lx) < 3.0) v = 0.20;  // cap
  v += 0.22 * std::exp(-std::hypot(x - lx, y - (top - 3)) / 5.0);        // lamp glow
  // Dark foreground rocks along the bottom.
  double rocks = 150 + 10 * ridge(x, 18, 79);
  if (y > rocks) v = 0.14 + 0.06 * fbm(x / 3, y / 3, 83);
  return v;
}

// Scene 3, banner columns 790..912: a misty pine forest.
double sceneForest(double x, double y) {
  double v = mix(0.62, 0.88, smooth(0, 110, y));
  v = mix(v, 0.95, 0.35 * smooth(0.55, 0.8, fbm(x / 50, y / 14, 91)));
  // Three layers of pines, lighter with distance (mist).
  const double layerBase[3] = {118, 140, 176};
  const double layerTone[3] = {0.62, 0.42, 0.16};
  const double layerHeight[3] = {40, 70, 120};
  for (int layer = 0; layer < 3; ++layer) {
    double ground = layerBase[layer] + 6 * ridge(x, 25, 101 + layer);
    if (y > ground - 2) v = layerTone[layer];
    int count = layer == 2 ? 7 : 14;
    for (int i = 0; i < count; ++i) {
      double spacing = 130.0 / count;
      double bx = 786 + i * spacing + spacing * 0.6 * lattice(i, layer, 103);
      double h = layerHeight[layer] * (0.7 + 0.3 * lattice(i, layer + 7, 107));
      double by = layerBase[layer] + 6 * ridge(bx, 25, 101 + layer);
      if (conifer(x, y, bx, by, h, h * (layer == 2 ? 0.34 : 0.30)) > 0) v = layerTone[layer];
    }
    // Mist drifting in front of the farther layers.
    if (layer < 2) v = mix(v, 0.80, 0.25 * smooth(0.5, 0.8, fbm(x / 40, y / 6, 109 + layer)) * smooth(60, 110, y));
  }
  return v;
}

// Blue tint: dark navy through the field's blue to a pale sky blue.
Colour tint(double v) {
  v = clamp01(v);
  const Colour dark = hex(0x01213F), mid = hex(0x1467A0), light = hex(0xCFE4F2);
  return v < 0.5 ? mix(dark, mid, v / 0.5) : mix(mid, light, (v - 0.5) / 0.5);
}

// Brightness of the montage, supersampled 4 x 4.
double montage(int px, int py) {
  double sum = 0;
  for (int sy = 0; sy < 4; ++sy)
    for (int sx = 0; sx < 4; ++sx) {
      double x = px + (sx + 0.5) / 4, y = py + (sy + 0.5) / 4;
      double w2 = smooth(580, 612, x), w3 = smooth(775, 806, x);
      double v = 0;
      if (w2 < 1) v += (1 - w2) * sceneLake(x, y);
      if (w2 > 0 && w3 < 1) v += w2 * (1 - w3) * sceneCoast(x, y);
      if (w3 > 0) v += w3 * sceneForest(x, y);
      sum += v;
    }
  return sum / 16;
}

// ---------------------------------------------------------------- drawing

struct Box {
  double x, y, w, h;
};

// Runs `path` to add a path, measures it, and fills it in `colour` so that its
// extents land exactly on `box` (mirrored horizontally when asked).
void fitAndFill(cairo_t* cr, const std::function<void(cairo_t*)>& path, Box box, bool mirror = false,
                bool pieces = false) {
  // Build and measure the path untransformed, then place a copy of it: text
  // is laid out once, at its nominal size, whatever the box's proportions.
  cairo_save(cr);
  cairo_identity_matrix(cr);
  cairo_new_path(cr);
  path(cr);
  double x1, y1, x2, y2;
  cairo_path_extents(cr, &x1, &y1, &x2, &y2);
  cairo_path_t* shape = cairo_copy_path(cr);
  cairo_new_path(cr);
  if (mirror) {
    cairo_translate(cr, box.x + box.w, box.y);
    cairo_scale(cr, -box.w / (x2 - x1), box.h / (y2 - y1));
  } else {
    cairo_translate(cr, box.x, box.y);
    cairo_scale(cr, box.w / (x2 - x1), box.h / (y2 - y1));
  }
  cairo_translate(cr, -x1, -y1);
  if (!pieces) {
    cairo_append_path(cr, shape);
    cairo_restore(cr);
    cairo_fill(cr);
  } else {
    // Each sub-path filled on its own, so overlapping pieces never cancel.
    int start = 0;
    for (int i = 0; i <= shape->num_data; i += i < shape->num_data ? shape->data[i].header.length : 1) {
      if (i == shape->num_data || (i > start && shape->data[i].header.type == CAIRO_PATH_MOVE_TO)) {
        cairo_path_t piece{CAIRO_STATUS_SUCCESS, shape->data + start, i - start};
        cairo_append_path(cr, &piece);
        cairo_fill(cr);
        start = i;
      }
      if (i == shape->num_data) break;
    }
    cairo_restore(cr);
  }
  cairo_path_destroy(shape);
}

// A line of text as a path, in a font at a nominal size, with letter spacing.
std::function<void(cairo_t*)> textPath(const std::string& text, const std::string& font, double spacing = 0) {
  return [=](cairo_t* cr) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    cairo_font_options_destroy(options);
    pango_layout_context_changed(layout);
    PangoFontDescription* desc = pango_font_description_from_string((font + " 60px").c_str());
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (spacing != 0) {
      PangoAttrList* attrs = pango_attr_list_new();
      pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(int(spacing * PANGO_SCALE)));
      pango_layout_set_attributes(layout, attrs);
      pango_attr_list_unref(attrs);
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_move_to(cr, 0, 0);
    pango_cairo_layout_path(cr, layout);
    g_object_unref(layout);
  };
}

// One leaf: an almond from base (bx, by) in direction angle, length len.
void leaf(cairo_t* cr, double bx, double by, double angle, double len, double width) {
  double dx = std::cos(angle), dy = std::sin(angle);
  double nx = -dy, ny = dx;
  double tx = bx + dx * len, ty = by + dy * len;
  cairo_move_to(cr, bx, by);
  cairo_curve_to(cr, bx + dx * len * 0.3 + nx * width, by + dy * len * 0.3 + ny * width,
                 bx + dx * len * 0.75 + nx * width * 0.8, by + dy * len * 0.75 + ny * width * 0.8, tx, ty);
  cairo_curve_to(cr, bx + dx * len * 0.75 - nx * width * 0.8, by + dy * len * 0.75 - ny * width * 0.8,
                 bx + dx * len * 0.3 - nx * width, by + dy * len * 0.3 - ny * width, bx, by);
  cairo_close_path(cr);
}

// The left emblem: half a laurel wreath, a C-shaped branch on an elliptic
// stem with paired leaves, opening to the right. Its sub-paths are filled
// one by one.
void laurel(cairo_t* cr) {
  const double cx = 50, cy = 50, rx = 34, ry = 46;
  const double a0 = 78 * kPi / 180, a1 = 280 * kPi / 180;  // bottom .. top (y down)
  auto point = [&](double a, double grow) {
    return std::pair{cx + (rx + grow) * std::cos(a), cy + (ry + grow) * std::sin(a)};
  };
  auto heading = [&](double a) { return std::atan2(ry * std::cos(a), -rx * std::sin(a)); };
  // Stem as a thin band, tapering towards the top.
  const int n = 80;
  for (int i = 0; i <= n; ++i) {
    double t = double(i) / n;
    auto [x, y] = point(mix(a0, a1, t), mix(1.5, 0.6, t));
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  for (int i = n; i >= 0; --i) {
    double t = double(i) / n;
    auto [x, y] = point(mix(a0, a1, t), -mix(1.5, 0.6, t));
    cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  // Leaf pairs along the stem, pointing along its growth (bottom to top).
  const int pairs = 8;
  for (int i = 0; i < pairs; ++i) {
    double t = (i + 0.35) / (pairs + 0.2);
    double a = mix(a0, a1, t);
    auto [px, py] = point(a, 0);
    double h = heading(a);
    double len = mix(19, 13, t), width = mix(4.8, 3.5, t);
    leaf(cr, px, py, h - 0.75, len, width);              // outer leaf
    leaf(cr, px, py, h + 0.62, len * 0.8, width * 0.9);  // inner leaf
  }
  // Tip leaf.
  auto [tx, ty] = point(a1, 0);
  leaf(cr, tx, ty, heading(a1) + 0.05, 12, 3.8);
}

// The faint guilloche rosette behind the logo: interlaced waved rings.
void ornament(cairo_t* cr) {
  cairo_save(cr);
  cairo_push_group(cr);
  cairo_set_line_width(cr, 0.9);
  cairo_set_source_rgb(cr, 0x10 / 255.0, 0x71 / 255.0, 0xA8 / 255.0);
  struct Ring {
    double radius, amplitude;
    int waves, strands;
  };
  const Ring rings[] = {{58, 9, 10, 5}, {96, 13, 16, 6}, {138, 16, 22, 6}, {178, 14, 28, 4}};
  const double cx = 150, cy = 86;
  for (const Ring& ring : rings)
    for (int s = 0; s < ring.strands; ++s) {
      double phase = 2 * kPi * s / ring.strands;
      for (int i = 0; i <= 1440; ++i) {
        double a = 2 * kPi * i / 1440;
        double rr = ring.radius + ring.amplitude * std::sin(ring.waves * a + phase);
        double x = cx + rr * std::cos(a), y = cy + rr * 0.62 * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
      }
      cairo_close_path(cr);
      cairo_stroke(cr);
    }
  cairo_pop_group_to_source(cr);
  // Fade out towards column 330 and towards the picture's edges.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 340, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(fade, 0.45, 0, 0, 0, 0.95);
  cairo_pattern_add_color_stop_rgba(fade, 0.75, 0, 0, 0, 0.60);
  cairo_pattern_add_color_stop_rgba(fade, 0.97, 0, 0, 0, 0.0);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_restore(cr);
}

// ----------------------------------------------------------- button glyphs
//
// Drawn pixel by pixel, exactly as the design's tables give them.

struct Raster {
  Picture& picture;
  void blend(int x, int y, Colour c, double alpha) {
    Rgb& p = picture.at(x, y);
    auto ch = [alpha](double under, double over) { return std::uint8_t(std::lround(under + (over - under) * alpha)); };
    p = {ch(p.r, c.r), ch(p.g, c.g), ch(p.b, c.b)};
  }
  void set(int x, int y, Colour c) { blend(x, y, c, 1.0); }
};

// Fill colour of banner row y inside a square (rows 9..34).
Colour fillColour(int y) {
  const int top[3] = {0x72, 0x9F, 0xA8}, bottom[3] = {0x3C, 0x5C, 0x63};
  int t = std::min(y, 32) - 9;
  double c[3];
  for (int i = 0; i < 3; ++i) c[i] = std::lround(top[i] + (bottom[i] - top[i]) * t / 23.0);
  return {c[0], c[1], c[2]};
}

// The rounded square at (left, 8), 28 x 28.
void drawSquare(Raster& raster, int left) {
  const Colour outline = hex(0x6195A0);
  const int topRow = 8, bottomRow = 35;
  for (int y = topRow; y <= bottomRow; ++y) {
    int inset = (y == topRow || y == bottomRow) ? 2 : (y == topRow + 1 || y == bottomRow - 1) ? 1 : 0;
    for (int x = left + inset; x <= left + 27 - inset; ++x) {
      bool edge = y == topRow || y == bottomRow || x == left + inset || x == left + 27 - inset;
      raster.set(x, y, edge ? outline : fillColour(y));
    }
  }
  // The rounding: the outer corner pixels next to the outline, half blended.
  for (int corner = 0; corner < 4; ++corner) {
    int xl = corner % 2 == 0 ? left : left + 27, sx = corner % 2 == 0 ? 1 : -1;
    int yt = corner < 2 ? topRow : bottomRow, sy = corner < 2 ? 1 : -1;
    raster.blend(xl + sx, yt, outline, 0.45);  // e.g. 845, 8
    raster.blend(xl, yt + sy, outline, 0.45);  // e.g. 844, 9
    raster.blend(xl, yt, outline, 0.12);       // e.g. 844, 8
  }
}

// Coverage of pixel i (its centre at i + 0.5) by the span [a, b).
double span(int i, double a, double b) { return clamp01(std::min(b, i + 1.0) - std::max(a, double(i))); }

void drawGlyphs(Picture& picture) {
  Raster raster{picture};
  const Colour white = hex(0xFFFFFF);
  drawSquare(raster, 844);
  drawSquare(raster, 877);
  // Minimize bar: white at 852..866 on rows 30 and 31, blended edges
  // around it (row 29 at 80 %, which gives D9E0E2, row 32 at 25 %,
  // columns 851 and 867 at half).
  for (int y = 29; y <= 32; ++y) {
    double cy = y == 29 ? 0.8 : y == 32 ? 0.25 : 1.0;
    for (int x = 851; x <= 867; ++x) {
      double cx = (x == 851 || x == 867) ? 0.5 : 1.0;
      raster.blend(x, y, white, cy * cx);
    }
  }
  // Close X: two strokes 4 pixels wide along a row, slope 6/7, crossing
  // between columns 890 and 891 on row 22. Pure white within 883..898 on
  // rows 15..29; rows 14 and 30 carry the blended stroke ends.
  const double middle = 891.0;  // the edge between columns 890 and 891
  for (int y = 14; y <= 30; ++y) {
    int d = y - 22;
    double rowCover = (y == 14 || y == 30) ? 0.35 : 1.0;
    double c1 = middle + d * 6.0 / 7.0, c2 = middle - d * 6.0 / 7.0;
    for (int x = 880; x <= 901; ++x) {
      double a = std::max(span(x, c1 - 2, c1 + 2), span(x, c2 - 2, c2 + 2)) * rowCover;
      if (a > 0) raster.blend(x, y, white, a);
    }
  }
}

}  // namespace

Picture drawBanner() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  const int stride = cairo_image_surface_get_stride(surface);
  auto pixel = [&](int x, int y) -> std::uint32_t& {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) + y * stride)[x];
  };
  auto pack = [](Colour c) {
    auto q = [](double v) { return std::uint32_t(std::lround(std::clamp(v, 0.0, 255.0))); };
    return q(c.r) << 16 | q(c.g) << 8 | q(c.b);
  };
  // 1. The field, and the photographs fading in from column 400.
  cairo_surface_flush(surface);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      Colour c = fieldColour(x + 0.5, y + 0.5);
      if (x >= 400) {
        double v = montage(x, y);
        // Darken towards the bottom right, behind the white dates block.
        v *= 1 - 0.22 * smooth(95, 160, y) * smooth(640, 720, x);
        c = mix(c, tint(v), smooth(400, 480, x + 0.5));
      }
      pixel(x, y) = pack(c);
    }
  cairo_surface_mark_dirty(surface);

  cairo_t* cr = cairo_create(surface);
  // 2. The ornament behind the logo.
  ornament(cr);

  // 3. Logo and title, white.
  cairo_set_source_rgb(cr, 1, 1, 1);
  fitAndFill(cr, laurel, {12, 36, 53, 92}, false, true);
  fitAndFill(cr, laurel, {235, 36, 53, 92}, true, true);
  fitAndFill(cr, textPath("THE 7TH", "Nimbus Sans Bold", 3), {111, 25, 79, 13});
  fitAndFill(cr, textPath("Orveland", "Nimbus Sans Narrow Bold", 1), {72, 43, 159, 33});
  fitAndFill(cr, textPath("River Fair", "Nimbus Sans Narrow Bold"), {72, 79, 157, 32});
  fitAndFill(cr, textPath("PRESENTED BY THE", "Nimbus Sans Bold", 4), {72, 117, 157, 11});
  fitAndFill(cr, textPath("Orveland Rowing Guild", "C059 Italic", 0.5), {72, 134, 156, 13});

  // 4. The dates block over the photographs, with a soft shadow.
  struct Line {
    std::string text, font;
    double spacing;
    Box box;
  };
  const Line lines[] = {
      {"12 \u2013 15 JUNE, ORVELAND", "Nimbus Sans Bold", 0.5, {727, 124, 163, 12}},
      {"THE OLD ROPE YARD \u00B7 MILL STREET", "Nimbus Sans Bold", 0, {670, 140, 220, 10}},
  };
  for (const Line& line : lines) {
    cairo_set_source_rgba(cr, 0x00 / 255.0, 0x18 / 255.0, 0x30 / 255.0, 0.45);
    fitAndFill(cr, textPath(line.text, line.font, line.spacing),
               {line.box.x + 1, line.box.y + 1, line.box.w, line.box.h});
    cairo_set_source_rgb(cr, 1, 1, 1);
    fitAndFill(cr, textPath(line.text, line.font, line.spacing), line.box);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  Picture picture(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint32_t v = pixel(x, y);
      picture.at(x, y) = {std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)};
    }
  cairo_surface_destroy(surface);

  // 5. The button glyphs, pixel-exact.
  drawGlyphs(picture);
  return picture;
}

}  // namespace gen
