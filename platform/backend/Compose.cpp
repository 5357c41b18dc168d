/*
 * Keeps a picture of each native window's pixels and builds the desktop picture from them. A
 * present first fits the window's Picture to its Bounds, then copies the dirty part in. Where a
 * Live surface is attached, the copy can wait: SettlePresented later reads the area noted in
 * Shown. Compose looks only at Picture, so windows must be settled before it for waiting presents
 * to appear.
 */
#include <algorithm>
#include <cstring>

#include "platform/backend/Compose_p.h"

namespace velmora::backend {

bool InShape(const TNativeState& n, TPoint screen) {
  if (!n.Bounds.Contains(screen)) return false;
  if (n.Shape.empty()) return true;
  // Shape rectangles are in window coordinates: with Bounds.Left = 100, screen x 130 is tested as
  // 30.
  const TPoint p{screen.X - n.Bounds.Left, screen.Y - n.Bounds.Top};
  for (const TRect& r : n.Shape)
    if (r.Contains(p)) return true;
  return false;
}

namespace {

// Resizes the picture to the window's bounds; a resized window keeps what
// overlaps, the rest waits for the next present.
void FitPicture(TNativeState& n) {
  TPixelImage& pic = n.Picture;
  const int w = std::max(0, n.Bounds.Width());
  const int h = std::max(0, n.Bounds.Height());
  if (pic.Width == w && pic.Height == h) return;
  TPixelImage fresh;
  fresh.Width = w;
  fresh.Height = h;
  fresh.Pixels.assign(static_cast<size_t>(w) * h, 0);
  // Row by row, because the old and new pictures have different row lengths.
  for (int y = 0; y < std::min(h, pic.Height); ++y)
    std::memcpy(&fresh.Pixels[static_cast<size_t>(y) * w], &pic.Pixels[static_cast<size_t>(y) * pic.Width],
                sizeof(uint32_t) * std::min(w, pic.Width));
  pic = std::move(fresh);
}

void CopyRect(TPixelImage& pic, const TSurface32& surface, const TRect& dirty) {
  TRect r;
  // The surface may differ in size from the picture, so the copy is limited to what both have.
  if (!IntersectRect(r, dirty,
                     {0, 0, std::min(pic.Width, surface.Width), std::min(pic.Height, surface.Height)}))
    return;
  for (int y = r.Top; y < r.Bottom; ++y)
    std::memcpy(&pic.Pixels[static_cast<size_t>(y) * pic.Width + r.Left], surface.Row(y) + r.Left,
                sizeof(uint32_t) * r.Width());
}

}  // namespace

void StorePresented(TNativeState& n, const TSurface32& surface, const TRect& dirty) {
  FitPicture(n);
  CopyRect(n.Picture, surface, dirty);
}

void StorePresentedRects(TNativeState& n, const TSurface32& surface, const std::vector<TRect>& dirty) {
  FitPicture(n);
  for (const TRect& r : dirty) CopyRect(n.Picture, surface, r);
}

void SettlePresented(TNativeState& n) {
  if (!n.Live || n.Shown.IsEmpty()) return;
  StorePresented(n, *n.Live, n.Shown);
  // Cleared so that the same area is not copied again; without a Live surface Shown is left as it
  // is.
  n.Shown = {};
}

TPixelImage Compose(const TRect& screenRect, uint32_t desktopColor,
                    const std::map<TNativeWindow, TNativeState>& windows,
                    const std::vector<TNativeWindow>& bottomToTop) {
  TPixelImage img;
  img.Width = std::max(0, screenRect.Width());
  img.Height = std::max(0, screenRect.Height());
  img.Pixels.assign(static_cast<size_t>(img.Width) * img.Height, desktopColor & 0xFFFFFF);
  for (TNativeWindow id : bottomToTop) {
    auto it = windows.find(id);
    if (it == windows.end() || !it->second.Visible) continue;
    const TNativeState& n = it->second;
    TRect area;
    if (!IntersectRect(area, n.Bounds, screenRect)) continue;
    for (int sy = area.Top; sy < area.Bottom; ++sy) {
      const int wy = sy - n.Bounds.Top;
      // After a resize the picture can be smaller than Bounds until the next present; whatever
      // lies beneath shows through there.
      if (wy >= n.Picture.Height) break;
      uint32_t* dst = &img.Pixels[static_cast<size_t>(sy - screenRect.Top) * img.Width];
      const uint32_t* src = &n.Picture.Pixels[static_cast<size_t>(wy) * n.Picture.Width];
      for (int sx = area.Left; sx < area.Right; ++sx) {
        const int wx = sx - n.Bounds.Left;
        if (wx >= n.Picture.Width) break;
        // The column counts from the captured rectangle's edge: with screenRect.Left = -100, sx =
        // -40 lands in column 60. The mask drops the unused top byte.
        if (n.Shape.empty() || InShape(n, {sx, sy})) dst[sx - screenRect.Left] = src[wx] & 0xFFFFFF;
      }
    }
  }
  return img;
}

}  // namespace velmora::backend
