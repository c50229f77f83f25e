/*
 * Draws a window with GDI: the client area through a canvas handed to the site, and the sizing
 * frame straight into the caller's device context. The canvas wraps that context for one call, and
 * the site decides what is drawn on it and in what order. Pictures and labels save and restore the
 * context, so a clip, font or colour set for one does not carry over to the next.
 */
#include "forms/win32/win32_painter.h"

#include "forms/core/sizing_frame.h"

namespace forms::win32 {
namespace {

// OLE colours are COLORREFs, but for the high bit, which names a system colour.
COLORREF colorRef(OleColor color) {
  // 0x8000000F, for example, becomes GetSysColor(15), the button face colour.
  if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
  return static_cast<COLORREF>(color & 0x00FFFFFF);
}

void paintPicture(HDC dc, const Picture& picture, PixelRect within) {
  if (picture.empty()) return;
  const int saved = SaveDC(dc);
  // The picture is drawn at its own size, never stretched, so the clip cuts off what overhangs the
  // rectangle.
  IntersectClipRect(dc, within.x, within.y, within.x + within.width, within.y + within.height);
  // 0xAARRGGBB in memory is the blue, green, red, unused order of a 32-bit DIB.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.width;
  // A negative height tells GDI that the first row in memory is the top one.
  info.bmiHeader.biHeight = -picture.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, within.x, within.y, picture.width, picture.height, 0, 0, 0, picture.height,
                    picture.pixels.data(), &info, DIB_RGB_COLORS);
  RestoreDC(dc, saved);
}

void paintLabel(HDC dc, const Label& label) {
  const PixelRect rect = label.pixelRect();
  const FontDesign& design = label.font();
  // Points at 96 dpi, the resolution the design's pixel sizes rest on; a
  // negative height asks for the character height.
  const int height = -static_cast<int>(design.points * 96.0f / 72.0f + 0.5f);
  const std::wstring face(design.name.begin(), design.name.end());
  HFONT font = CreateFontW(height, 0, 0, 0, design.weight, FALSE, FALSE, FALSE, static_cast<BYTE>(design.charset),
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
  const int saved = SaveDC(dc);
  SelectObject(dc, font);
  SetTextColor(dc, colorRef(label.foreColor()));
  SetBkMode(dc, label.transparent() ? TRANSPARENT : OPAQUE);
  RECT box{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
  const std::u16string& caption = label.caption();
  DrawTextW(dc, reinterpret_cast<const wchar_t*>(caption.c_str()), static_cast<int>(caption.size()), &box,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  // This puts the former font back, since a font must not be deleted while it is selected into a
  // context.
  RestoreDC(dc, saved);
  DeleteObject(font);
}

class GdiCanvas : public Canvas {
 public:
  explicit GdiCanvas(HDC dc) : dc_(dc) {}

  void fill(OleColor color, PixelSize size) override {
    HBRUSH brush = CreateSolidBrush(colorRef(color));
    const RECT all{0, 0, size.width, size.height};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
  }
  void drawPicture(const Picture& picture, PixelRect within) override { paintPicture(dc_, picture, within); }
  void drawLabel(const Label& label) override { paintLabel(dc_, label); }

 private:
  HDC dc_;
};

}  // namespace

void paintClient(HDC dc, const WindowSite& site) {
  GdiCanvas canvas(dc);
  site.paintClient(canvas);
}

void paintFrame(HDC dc, int widthPx, int heightPx) {
  RECT rect{0, 0, widthPx, heightPx};
  DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  // The raised edge is two pixels wide and BF_ADJUST has moved rect inside it, so the rings count
  // from 2. The brush belongs to the system and is not deleted.
  for (int ring = 2; ring < kFramePx; ++ring) {
    FrameRect(dc, &rect, face);
    InflateRect(&rect, -1, -1);
  }
}

}  // namespace forms::win32
