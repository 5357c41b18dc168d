// Nine-slice border masks over a whole bitmap, the fast way.
//
// Painting part by part costs a kernel call per tile row of a few pixels and
// a colour test per pixel through the generic clipping. Here every part is
// first laid out, clipped exactly like DrawMaskPartView clips it, into two
// scratch planes of the destination's size: the picture bytes and the
// opacity bytes each destination byte is blended with. Pixels that no part
// paints, and key-coloured pixels of corners and edges, get the
// destination's own bytes at opacity 0, which the blend gives back
// unchanged: (D * 0 + D * 256) div 256 = D. Each destination row then takes a
// single kernel call. A coverage byte per pixel tells whether parts overlap;
// should a layout ever overlap, the part-by-part painter runs instead.
#include <cstring>
#include <vector>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// Larger destinations go part by part rather than hold big scratch planes.
constexpr int64_t kMaxPlanePixels = int64_t(1) << 20;

// Reused between calls so that a rebuild allocates nothing once warm.
struct TBorderPlanes {
  std::vector<uint8_t> Picture, Opacity, Cover;
  std::vector<TRect> KeyRuns;  // cut from the region once the layout holds
  size_t RowBytes = 0;
  int Width = 0;
  // Every pixel starts as the destination's own at opacity 0.
  void Reset(const TqPixelView24& d) {
    Width = d.Width;
    RowBytes = size_t(d.Width) * 3;
    const size_t pixels = size_t(d.Width) * size_t(d.Height);
    Picture.resize(pixels * 3);
    for (int y = 0; y < d.Height; ++y) std::memcpy(&Picture[size_t(y) * RowBytes], d.Row(y), RowBytes);
    Opacity.assign(pixels * 3, 0);
    Cover.assign(pixels, 0);
    KeyRuns.clear();
  }
};

TBorderPlanes& Planes() {
  thread_local TBorderPlanes planes;
  return planes;
}

uint32_t PixelBits(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
}

// Gives the key-coloured pixels of one laid-out row back to the destination.
void DropKeyPixels(TBorderPlanes& pl, size_t at, const uint8_t* pic, const uint8_t* dst, size_t count, int dx,
                   int dy, uint32_t key) {
  size_t i = 0;
  while (i < count) {
    if (PixelBits(pic + i * 3) != key) {
      ++i;
      continue;
    }
    size_t e = i + 1;
    while (e < count && PixelBits(pic + e * 3) == key) ++e;
    const size_t from = (at + i) * 3, bytes = (e - i) * 3;
    std::memcpy(&pl.Picture[from], dst + i * 3, bytes);
    std::memset(&pl.Opacity[from], 0, bytes);
    pl.KeyRuns.push_back(Rect(dx + int(i), dy, dx + int(e), dy + 1));
    i = e;
  }
}

// Lays one part out; false when it meets a pixel another part already took.
bool LayOutPart(TBorderPlanes& pl, const TqPixelView24& d, const TqPixelView24& m, const TqMaskPart& p,
                uint32_t key) {
  const int half = m.Height / 2;
  const int64_t n = std::min<int64_t>(int64_t(p.Src.Bottom) - p.Src.Top, int64_t(p.Dst.Bottom) - p.Dst.Top);
  const int64_t w = std::min<int64_t>(int64_t(p.Src.Right) - p.Src.Left, int64_t(p.Dst.Right) - p.Dst.Left);
  const int64_t r0 = std::max<int64_t>({0, -int64_t(p.Dst.Top), -int64_t(p.Src.Top)});
  const int64_t r1 =
      std::min<int64_t>({n, int64_t(d.Height) - p.Dst.Top, int64_t(m.Height - half) - p.Src.Top});
  const int64_t c0 = std::max<int64_t>({0, -int64_t(p.Dst.Left), -int64_t(p.Src.Left)});
  const int64_t c1 = std::min<int64_t>({w, int64_t(d.Width) - p.Dst.Left, int64_t(m.Width) - p.Src.Left});
  if (r1 <= r0 || c1 <= c0) return true;
  const size_t count = size_t(c1 - c0), bytes = count * 3;
  const int dx = int(p.Dst.Left + c0), sx = int(p.Src.Left + c0);
  for (int64_t r = r0; r < r1; ++r) {
    const int dy = int(p.Dst.Top + r), sy = int(p.Src.Top + r);
    const size_t at = size_t(dy) * size_t(pl.Width) + size_t(dx);
    uint8_t* cover = &pl.Cover[at];
    uint8_t taken = 0;
    for (size_t i = 0; i < count; ++i) taken |= cover[i];
    if (taken != 0) return false;
    std::memset(cover, 1, count);
    const uint8_t* pic = PixelAt(m, sx, sy);
    std::memcpy(&pl.Picture[at * 3], pic, bytes);
    std::memcpy(&pl.Opacity[at * 3], PixelAt(m, sx, sy + half), bytes);
    // The centre is blended whatever its colour; corners and edges skip the key.
    if (p.Kind != mpCentre) DropKeyPixels(pl, at, pic, PixelAt(d, dx, dy), count, dx, dy, key);
  }
  return true;
}

void CutRun(HRGN region, const TRect& r) {
  HRGN run = CreateRectRgn(r.Left, r.Top, r.Right, r.Bottom);
  if (!run) return;
  CombineRgn(region, region, run, RGN_DIFF);
  DeleteObject(run);
}

}  // namespace

void PaintBordersMaskRegion(TBitmap* Dst, TBitmap* Mask, int State, bool FillCentre, TColor TransparentColor,
                            HRGN Region) noexcept {
  try {
    if (!Mask || Mask->Empty() || !Dst || Dst->Width() < 3 || Dst->Height() < 3) return;
    if (Dst == Mask || int64_t(Dst->Width()) * Dst->Height() > kMaxPlanePixels) {
      PaintBordersMaskRegionPartwise(Dst, Mask, State, FillCentre, TransparentColor, Region);
      return;
    }
    const TqPixelView24 d = WorkView24(Dst), m = WorkView24(Mask);
    if (d.Empty() || m.Empty()) return;
    const TqRGB rgb = ResolvedRGB(TransparentColor);
    const uint32_t key = uint32_t(rgb.B) | uint32_t(rgb.G) << 8 | uint32_t(rgb.R) << 16;
    TBorderPlanes& pl = Planes();
    pl.Reset(d);
    for (const TqMaskPart& p :
         BordersMaskParts(m.Width, m.Height, State, Rect(0, 0, d.Width, d.Height), FillCentre)) {
      if (!LayOutPart(pl, d, m, p, key)) {
        PaintBordersMaskRegionPartwise(Dst, Mask, State, FillCentre, TransparentColor, Region);
        return;
      }
    }
    const TqBlendKernels& k = ActiveBlendKernels();
    for (int y = 0; y < d.Height; ++y) {
      const size_t row = size_t(y) * pl.RowBytes;
      k.OpacityRow(d.Row(y), &pl.Picture[row], &pl.Opacity[row], pl.RowBytes);
    }
    if (Region)
      for (const TRect& r : pl.KeyRuns) CutRun(Region, r);
  } catch (...) {
    // Painting never raises (the scratch planes could not be allocated).
  }
}

}  // namespace velmora
