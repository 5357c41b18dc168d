// The surface of a top-level window and its dirty areas: what device
// contexts could touch, kept as a box and, while they pay, as its pieces, so
// that a present copies only those.
#include <algorithm>
#include <vector>

#include "platform/windows/Paint_p.h"

namespace velmora::wnd {

void EnsureSurface(TWnd* top) {
  TTopLevel& t = *top->Top;
  const int w = std::max(1, top->Rect.Width());
  const int h = std::max(1, top->Rect.Height());
  if (t.Surface.Width == w && t.Surface.Height == h && !t.Pixels.empty()) return;
  // The backend takes what it was shown from the old pixels before they go.
  if (t.SurfaceAttached) {
    Backend().AttachSurface(t.Native, nullptr);
    t.SurfaceAttached = false;
  }
  t.Pixels.assign(static_cast<size_t>(w) * h, 0xFF000000u | ColorToRGB(clBtnFace));
  t.Surface = {reinterpret_cast<uint8_t*>(t.Pixels.data()), w, h, w * 4};
  t.Dirty = {0, 0, w, h};
  t.DirtyRects.clear();
  t.WholeBox = true;
  // Device contexts still out on this window follow the new pixels.
  FollowSurface(top);
}

void MarkDirty(TWnd* top, const TRect& r) {
  if (!top || !top->Top) return;
  TTopLevel& t = *top->Top;
  TRect clipped;
  if (!IntersectRect(clipped, r, {0, 0, t.Surface.Width, t.Surface.Height})) return;
  UnionRect(t.Dirty, t.Dirty, clipped);
  if (t.WholeBox) return;
  // Past this many pieces one box is cheaper to keep and to copy.
  constexpr size_t kMaxDirtyRects = 4096;
  if (t.DirtyRects.size() < kMaxDirtyRects) {
    t.DirtyRects.push_back(clipped);
  } else {
    t.DirtyRects.clear();
    t.WholeBox = true;
  }
}

// What copying a rectangle costs, in pixels: each row costs as much again
// as a few dozen pixels, so many thin pieces lose against their box.
static int64_t CopyCost(const TRect& r) {
  constexpr int64_t kRowCost = 32;
  return int64_t(r.Height()) * (r.Width() + kRowCost);
}

bool PiecesPay(const std::vector<TRect>& pieces, const TRect& box) {
  const int64_t whole = CopyCost(box);
  int64_t sum = 0;
  for (const TRect& r : pieces)
    if ((sum += CopyCost(r)) * 4 >= whole * 3) return false;
  return true;
}

const std::vector<TRect>& PiecesOf(HRGN rgn, const TRect& box, bool& pay) {
  static std::vector<TRect> rects;
  // The list keeps its room for the few pieces of a window's region, not the
  // room the last parent's clip around hundreds of children took.
  constexpr size_t kKeptRoom = 64;
  if (rects.capacity() > kKeptRoom) std::vector<TRect>().swap(rects);
  GetRegionRects(rgn, rects);
  pay = PiecesPay(rects, box);
  return rects;
}

void MarkDirty(TWnd* top, HRGN rgn, TPoint offset) {
  TRect box;
  const int kind = GetRgnBox(rgn, &box);
  if (kind == NULLREGION || kind == ERROR) return;
  OffsetRect(box, offset.X, offset.Y);
  if (kind == SIMPLEREGION) return MarkDirty(top, box);
  bool pay = false;
  const std::vector<TRect>& rects = PiecesOf(rgn, box, pay);
  if (!pay) return MarkDirty(top, box);
  for (TRect r : rects) {
    OffsetRect(r, offset.X, offset.Y);
    MarkDirty(top, r);
  }
}

void MarkDirty(TWnd* top, HRGN rgn) {
  TRect box;
  const int kind = GetRgnBox(rgn, &box);
  if (kind == NULLREGION || kind == ERROR) return;
  if (kind == SIMPLEREGION) return MarkDirty(top, box);
  // A region of thin pieces (a parent's clip around its children) counts as its box.
  bool pay = false;
  const std::vector<TRect>& rects = PiecesOf(rgn, box, pay);
  if (!pay) return MarkDirty(top, box);
  for (const TRect& r : rects) MarkDirty(top, r);
}

}  // namespace velmora::wnd
