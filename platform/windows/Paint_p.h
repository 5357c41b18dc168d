#pragma once
// What the painting files share: the surface, its dirty pieces, the visible
// regions kept per window and the device contexts out. Update regions are in
// window coordinates (non-client area included); visible regions and DC
// clips are in the top-level window's coordinates, which are its surface's.
#include <vector>

#include "platform/windows/Wnd_p.h"

namespace velmora::wnd {

inline bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

// The surface of the top-level window top, as a device context draws on it.
inline TSurface SurfaceOf(const TWnd* top) {
  TSurface s;
  s.Bits = top->Top->Surface.Pixels;
  s.Width = top->Top->Surface.Width;
  s.Height = top->Top->Surface.Height;
  s.Stride = top->Top->Surface.Stride;
  s.BytesPerPixel = 4;
  return s;
}

// Surface (PaintSurface.cpp).
// Whether copying the pieces costs clearly less than copying their box.
bool PiecesPay(const std::vector<TRect>& pieces, const TRect& box);
// The rectangles of a complex region, in a list kept from call to call; and
// whether they are worth marking one by one rather than as their box.
const std::vector<TRect>& PiecesOf(HRGN rgn, const TRect& box, bool& pay);
// Marks rgn moved by offset dirty, as its box or its pieces.
void MarkDirty(TWnd* top, HRGN rgn, TPoint offset);

// Visible regions (PaintVisible.cpp).
// w's kept visible region, worked out again when the geometry changed since
// or another kind is asked for; its kind and box are kept with it.
void UpdateVisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren);
inline void CachedVisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren) {
  // Without a frame the client's region is the window's: one entry serves both.
  if (clientOnly && w->Client == WindowBoundsInOwnCoords(w)) clientOnly = false;
  if (w->VisEpoch != S().GeometryEpoch || w->VisClientOnly != clientOnly ||
      w->VisClipChildren != clipChildren)
    UpdateVisibleRegion(w, clientOnly, clipChildren);
}
// The region of w's kept visible region when it is more than one rectangle:
// the kept one, or the window's own region, which is to be moved to where
// the window stands (*own set); null when its box says it all.
inline HRGN KeptVisibleRegion(const TWnd* w, bool* own) {
  *own = w->VisKind == COMPLEXREGION && w->VisIsShape;
  if (w->VisKind != COMPLEXREGION) return nullptr;
  return *own ? w->WindowRgn.Get() : w->VisCache.Get();
}
// A region of its own holding w's kept visible region.
TOwnedRgn KeptVisibleCopy(const TWnd* w);

// Device contexts (PaintDC.cpp).
// Points the DCs out on top's surface at its pixels again (they were reallocated).
void FollowSurface(const TWnd* top);
// Whether a DC is out on top's surface.
bool HasLiveDC(const TWnd* top);

}  // namespace velmora::wnd
