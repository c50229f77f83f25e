#include "forms/win32/win32_painter.h"

namespace forms::win32 {
namespace {

// OLE colours are COLORREFs, but for the high bit, which names a system colour.
COLORREF colorRef(OleColor color) {
  if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
  return static_cast<COLORREF>(color & 0x00FFFFFF);
}

void paintPicture(HDC dc, const Picture& picture, int x, int y) {
  if (picture.empty()) return;
  // 0xAARRGGBB in memory is the blue, green, red, unused order of a 32-bit DIB.
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, x, y, picture.width, picture.height, 0, 0, 0, picture.height, picture.pixels.data(), &info,
                    DIB_RGB_COLORS);
}

void paintImage(HDC dc, const Image& image) {
  const PixelRect rect = image.pixelRect();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
  paintPicture(dc, image.picture(), rect.x, rect.y);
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
  RestoreDC(dc, saved);
  DeleteObject(font);
}

}  // namespace

void paintClient(HDC dc, const Form& form) {
  const PixelSize client = form.clientSize();
  HBRUSH back = CreateSolidBrush(colorRef(form.design().backColor));
  const RECT all{0, 0, client.width, client.height};
  FillRect(dc, &all, back);
  DeleteObject(back);
  paintPicture(dc, form.picture(), 0, 0);

  const auto& controls = form.controls();
  for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
    if ((*control)->kind() == ControlKind::Image) paintImage(dc, static_cast<const Image&>(**control));
    if ((*control)->kind() == ControlKind::Label) paintLabel(dc, static_cast<const Label&>(**control));
  }
}

void paintFrame(HDC dc, int widthPx, int heightPx) {
  RECT rect{0, 0, widthPx, heightPx};
  DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  for (int ring = 2; ring < kFramePx; ++ring) {
    FrameRect(dc, &rect, face);
    InflateRect(&rect, -1, -1);
  }
}

}  // namespace forms::win32
