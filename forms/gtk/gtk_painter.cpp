/*
 * Draws a window with cairo: the sizing border first, then, shifted inside it and clipped to the
 * client size, whatever the site paints. paintWindow wraps the cairo context in a CairoCanvas and
 * hands it to the site, so the site picks what is drawn and in which order. The helpers that clip
 * or shift save the context first and restore it after, so no clip leaks into the next drawing.
 */
#include "forms/gtk/gtk_painter.h"

#include <pango/pangocairo.h>

#include <string>

#include "forms/core/sizing_frame.h"
#include "forms/core/text.h"

namespace forms::gtk {
namespace {

// Red sits in the lowest byte: 0x0000FF is pure red. Bits above the lower 24 are ignored.
void setOleColor(cairo_t* cr, OleColor color) {
  cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0, ((color >> 16) & 0xFF) / 255.0);
}

// The opposite byte order, red highest, as the ring colours below are written.
void setRgb(cairo_t* cr, std::uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// A raised frame in the colours of a classic sizing border.
void paintFrame(cairo_t* cr, int width, int height) {
  struct Ring {
    std::uint32_t topLeft;
    std::uint32_t bottomRight;
  };
  // Outermost ring first. The two inner rings have one colour on both sides, so they look flat.
  constexpr Ring kRings[kFramePx] = {
      {0xD4D0C8, 0x404040}, {0xFFFFFF, 0x808080}, {0xD4D0C8, 0xD4D0C8}, {0xD4D0C8, 0xD4D0C8}};
  for (int i = 0; i < kFramePx; ++i) {
    const int right = width - 1 - i;
    const int bottom = height - 1 - i;
    setRgb(cr, kRings[i].topLeft);
    // Stops one pixel short of the right edge: at width 100 the outer ring's top strip covers 0 to
    // 98, and pixel 99 takes the bottom-right colour.
    cairo_rectangle(cr, i, i, right - i, 1);
    cairo_rectangle(cr, i, i, 1, bottom - i);
    cairo_fill(cr);
    setRgb(cr, kRings[i].bottomRight);
    cairo_rectangle(cr, i, bottom, right - i + 1, 1);
    cairo_rectangle(cr, right, i, 1, bottom - i + 1);
    cairo_fill(cr);
  }
}

void paintPicture(cairo_t* cr, const Picture& picture, PixelRect within) {
  if (picture.empty()) return;
  cairo_save(cr);
  cairo_rectangle(cr, within.x, within.y, within.width, within.height);
  cairo_clip(cr);
  // The surface borrows the picture's pixels without copying, so it must be gone before they are.
  // The cast only meets cairo's signature; a source is read, not written. The stride means rows
  // without padding.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(picture.pixels.data())), CAIRO_FORMAT_RGB24,
      picture.width, picture.height, picture.width * 4);
  cairo_set_source_surface(cr, surface, within.x, within.y);
  // Drawn at its own size, never scaled; the clip cuts off what reaches past the given rectangle.
  cairo_rectangle(cr, within.x, within.y, picture.width, picture.height);
  cairo_fill(cr);
  cairo_surface_destroy(surface);
  cairo_restore(cr);
}

void paintLabel(cairo_t* cr, const Label& label) {
  const PixelRect rect = label.pixelRect();
  cairo_save(cr);
  cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
  cairo_clip(cr);
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, std::string(label.font().name).c_str());
  pango_font_description_set_weight(font, static_cast<PangoWeight>(label.font().weight));
  // Points at 96 dpi, the resolution the design's pixel sizes rest on.
  pango_font_description_set_absolute_size(font, label.font().points * 96.0 / 72.0 * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  const std::string text = utf8FromUtf16(label.caption());
  pango_layout_set_text(layout, text.c_str(), static_cast<int>(text.size()));
  setOleColor(cr, label.foreColor());
  cairo_move_to(cr, rect.x, rect.y);
  pango_cairo_show_layout(cr, layout);
  pango_font_description_free(font);
  g_object_unref(layout);
  cairo_restore(cr);
}

class CairoCanvas : public Canvas {
 public:
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}

  void fill(OleColor color, PixelSize size) override {
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, 0, size.width, size.height);
    cairo_clip(cr_);
    setOleColor(cr_, color);
    cairo_paint(cr_);
    cairo_restore(cr_);
  }
  void drawPicture(const Picture& picture, PixelRect within) override { paintPicture(cr_, picture, within); }
  void drawLabel(const Label& label) override { paintLabel(cr_, label); }

 private:
  // Borrowed: the canvas must not be used after the paint call that supplied the context.
  cairo_t* cr_;
};

}  // namespace

void paintWindow(cairo_t* cr, const WindowSite& site, int width, int height) {
  paintFrame(cr, width, height);

  const PixelSize client = site.clientSize();
  cairo_save(cr);
  // Shifted before clipping, so the clip and the site's drawing both count from the client corner.
  cairo_translate(cr, kFramePx, kFramePx);
  cairo_rectangle(cr, 0, 0, client.width, client.height);
  cairo_clip(cr);
  CairoCanvas canvas(cr);
  site.paintClient(canvas);
  cairo_restore(cr);
}

}  // namespace forms::gtk
