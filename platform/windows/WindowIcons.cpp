// The icons of a window: the two WM_SETICON keeps, the one its title bar
// shows and the one the desktop shows for it.
#include "platform/graphics/TIcon.h"
#include "platform/windows/Wnd_p.h"

namespace velmora::wnd {

namespace {

// The desktop's task bars and window lists show icons of 32 to 64 pixels;
// the picture nearest this size goes to them unscaled, the desktop scales.
constexpr int kNativeIconSide = 48;

bool ValidKind(WPARAM kind) {
  return kind == ICON_SMALL || kind == ICON_BIG;
}

TPixelImage StraightPicture(const TIconImage& image) {
  TPixelImage out;
  out.Width = image.Width;
  out.Height = image.Height;
  out.Pixels.resize(image.Pixels.size());
  uint8_t bgra[4];
  for (size_t i = 0; i < image.Pixels.size(); ++i) {
    UnpremultiplyToBgra(image.Pixels[i], bgra);
    out.Pixels[i] = uint32_t(bgra[3]) << 24 | uint32_t(bgra[2]) << 16 | uint32_t(bgra[1]) << 8 | bgra[0];
  }
  return out;
}

}  // namespace

LRESULT SetWindowIcon(TWnd* w, WPARAM kind, HICON icon) {
  if (!ValidKind(kind)) return 0;
  const HICON previous = w->Icon(kind);
  // Set again with the same handle, the icon may hold new pictures: the
  // title and the desktop take them either way.
  if (icon || w->Extras) w->MakeExtras().Icons[kind] = icon;
  SyncNativeIcon(w);
  if (IsReallyVisible(w) && (w->Style & WS_CAPTION) == WS_CAPTION) SetNcPaint(w, true);
  return previous;
}

LRESULT GetWindowIcon(const TWnd* w, WPARAM kind) {
  if (kind == ICON_SMALL2) return w->Icon(ICON_SMALL) ? w->Icon(ICON_SMALL) : w->Icon(ICON_BIG);
  return ValidKind(kind) ? w->Icon(kind) : 0;
}

HICON TitleIcon(const TWnd* w) {
  if (w->Icon(ICON_SMALL)) return w->Icon(ICON_SMALL);
  if (w->Icon(ICON_BIG)) return w->Icon(ICON_BIG);
  return w->Class->wc.hIcon;
}

void SyncNativeIcon(TWnd* w) {
  if (!w->Top) return;
  HICON h = w->Icon(ICON_BIG)     ? w->Icon(ICON_BIG)
            : w->Icon(ICON_SMALL) ? w->Icon(ICON_SMALL)
                                  : w->Class->wc.hIcon;
  const TIcon* icon = IconFromHandle(h);
  if (const TIconImage* image = icon ? icon->Nearest(kNativeIconSide, kNativeIconSide) : nullptr)
    Backend().SetNativeIcon(w->Top->Native, StraightPicture(*image));
}

}  // namespace velmora::wnd
