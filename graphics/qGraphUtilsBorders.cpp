// Nine-slice painting of border masks, and the six predefined border masks.
//
// A border mask holds 3 states (normal, hot, pressed) of 3 x 3 cells of
// cw = W div 9 by ch = H div 6 pixels. Over a rectangle the four corners come
// from the outer cells, the edges and the centre are tiled from the middle
// cells, and the last tile of every run is cut to fit. A rectangle smaller
// than two corners gets corners of half its size (the right and bottom ones
// take the odd pixel) and no edges in that direction.
#include <array>
#include <cstdint>
#include <limits>
#include <mutex>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TBitmap.h"
#include "resources/Resources.h"

namespace velmora {

namespace {

// Corner sizes along one direction: lead (left or top) and trail (right or
// bottom) for an extent of `size` and a cell of `cell`.
void CornerSizes(int64_t size, int cell, int& lead, int& trail) {
  if (size < 2 * int64_t(cell)) {
    lead = int(size / 2);
    trail = lead + int(size % 2);
  } else {
    lead = trail = cell;
  }
}

}  // namespace

std::vector<TqMaskPart> BordersMaskParts(int MaskWidth, int MaskHeight, int State, const TRect& R,
                                         bool FillCentre, const TRect& Clip) {
  std::vector<TqMaskPart> parts;
  const int cw = MaskWidth / 9, ch = MaskHeight / 6, hh = MaskHeight / 2;
  const int64_t L = R.Left, T = R.Top, Rt = R.Right, B = R.Bottom;
  if (Rt - L < 2 || B - T < 2 || cw <= 0 || ch <= 0 || State < 0 || State > 2) return parts;
  const int sx = State * 3 * cw;
  int lw, rw, th, bh;
  CornerSizes(Rt - L, cw, lw, rw);
  CornerSizes(B - T, ch, th, bh);
  {
    // Room for the parts that will come, so that large bitmaps fill the
    // list without moving it.
    const int64_t cols = std::min<int64_t>(Rt - L, int64_t(Clip.Right) - Clip.Left) / cw + 3;
    const int64_t rows = std::min<int64_t>(B - T, int64_t(Clip.Bottom) - Clip.Top) / ch + 3;
    parts.reserve(
        size_t(std::clamp<int64_t>(FillCentre ? cols * rows : 2 * (cols + rows), 0, int64_t(1) << 20)));
  }
  auto add = [&](TRect src, TRect dst, TqMaskPartKind kind) { parts.push_back({src, dst, kind}); };
  auto xTiles = [&](auto visit) {
    ForEachTile(L + cw, Rt - 2 * cw, Rt - cw, cw, Clip.Left, Clip.Right, visit);
  };
  auto yTiles = [&](auto visit) {
    ForEachTile(T + ch, B - 2 * ch, B - ch, ch, Clip.Top, Clip.Bottom, visit);
  };
  // Runs of tiles along one side: each tile one cell long, the last one cut
  // to end one corner cell before the far edge.
  auto vertical = [&](int srcLeft, int srcRight, int dstLeft, int dstRight) {
    if (dstRight <= Clip.Left || dstLeft >= Clip.Right) return;
    yTiles([&](int y0, int y1) {
      add(Rect(srcLeft, ch, srcRight, 2 * ch), Rect(dstLeft, y0, dstRight, y1), mpEdge);
    });
  };
  auto horizontal = [&](int srcTop, int srcBottom, int dstTop, int dstBottom) {
    if (dstBottom <= Clip.Top || dstTop >= Clip.Bottom) return;
    xTiles([&](int x0, int x1) {
      add(Rect(sx + cw, srcTop, sx + 2 * cw, srcBottom), Rect(x0, dstTop, x1, dstBottom), mpEdge);
    });
  };
  const int l = R.Left, t = R.Top, rt = R.Right, b = R.Bottom;
  add(Rect(sx, 0, sx + lw, th), Rect(l, t, l + lw, t + th), mpCorner);
  vertical(sx, sx + lw, l, l + lw);
  horizontal(0, th, t, t + th);
  add(Rect(sx, hh - bh, sx + lw, hh), Rect(l, b - bh, l + lw, b), mpCorner);
  horizontal(hh - bh, hh, b - bh, b);
  add(Rect(sx + 3 * cw - rw, hh - bh, sx + 3 * cw, hh), Rect(rt - rw, b - bh, rt, b), mpCorner);
  add(Rect(sx + 3 * cw - rw, 0, sx + 3 * cw, th), Rect(rt - rw, t, rt, t + th), mpCorner);
  vertical(sx + 3 * cw - rw, sx + 3 * cw, rt - rw, rt);
  if (FillCentre) {
    const TRect src = Rect(sx + cw, ch, sx + 2 * cw, 2 * ch);
    yTiles(
        [&](int y0, int y1) { xTiles([&](int x0, int x1) { add(src, Rect(x0, y0, x1, y1), mpCentre); }); });
  }
  return parts;
}

std::vector<TqMaskPart> BordersMaskParts(int MaskWidth, int MaskHeight, int State, const TRect& R,
                                         bool FillCentre) {
  constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  return BordersMaskParts(MaskWidth, MaskHeight, State, R, FillCentre, Rect(lo, lo, hi, hi));
}

void PaintBordersMask(TBitmap* Dst, TBitmap* Mask, int State, const TRect& Rect, bool FillCentre) noexcept {
  try {
    TqPixelView24 d = WorkView24(Dst), m = WorkView24(Mask);
    if (d.Empty() || m.Empty()) return;
    DrawMaskPartsMerged(
        d, m,
        BordersMaskParts(m.Width, m.Height, State, Rect, FillCentre, velmora::Rect(0, 0, d.Width, d.Height)));
  } catch (...) {
    // Painting never raises (the part list could not be allocated).
  }
}

void PaintBordersMaskRegionPartwise(TBitmap* Dst, TBitmap* Mask, int State, bool FillCentre,
                                    TColor TransparentColor, HRGN Region) noexcept {
  try {
    if (!Mask || Mask->Empty() || !Dst || Dst->Width() < 3 || Dst->Height() < 3) return;
    const TRect whole = Rect(0, 0, Dst->Width(), Dst->Height());
    std::vector<TqMaskPart> centre;
    for (const TqMaskPart& p : BordersMaskParts(Mask->Width(), Mask->Height(), State, whole, FillCentre)) {
      if (p.Kind == mpCentre) {
        centre.push_back(p);
        continue;
      }
      // The region-cutting blend takes the right column and bottom row, so
      // the exclusive part rectangles give up their last ones.
      const TRect dst = Rect(p.Dst.Left, p.Dst.Top, p.Dst.Right - 1, p.Dst.Bottom - 1);
      const TRect src = Rect(p.Src.Left, p.Src.Top, p.Src.Right - 1, p.Src.Bottom - 1);
      DrawMaskPartRegion(dst, src, Dst, TransparentColor, Region, Mask);
    }
    // The centre is blended without cutting.
    DrawMaskPartsMerged(WorkView24(Dst), WorkView24(Mask), centre);
  } catch (...) {
  }
}

namespace {

// The predefined masks, loaded together on first use and freed at program
// end with the other statics.
struct TPredefinedMasks {
  std::array<std::unique_ptr<TBitmap>, 6> Masks;
  TPredefinedMasks() {
    for (size_t i = 0; i < Masks.size(); ++i) {
      const String name = "BORD" + std::to_string(i + 1);
      try {
        std::span<const unsigned char> data = FindResource(name);
        if (data.empty()) continue;
        auto bmp = std::make_unique<TBitmap>();
        ReadBmp(data, *bmp, name);
        bmp->SetPixelFormat(pf24bit);
        if (!bmp->Empty()) Masks[i] = std::move(bmp);
      } catch (...) {
        // A damaged resource leaves that mask missing; painting with it draws nothing.
      }
    }
  }
};

TPredefinedMasks* Predefined() noexcept {
  try {
    static TPredefinedMasks masks;
    return &masks;
  } catch (...) {
    return nullptr;
  }
}

}  // namespace

TBitmap* PredefinedBorderBitmap(int Number) noexcept {
  if (Number < 1 || Number > 6) return nullptr;
  TPredefinedMasks* all = Predefined();
  return all ? all->Masks[size_t(Number - 1)].get() : nullptr;
}

TBitmap* PredefinedBorderMask(TqPredefinedBorders Predefined, TBitmap* CustomMask) noexcept {
  switch (Predefined) {
    case pdBorder1:
    case pdBorder2:
    case pdBorder3:
    case pdBorder4:
    case pdBorder5:
    case pdBorder6:
      return PredefinedBorderBitmap(int(Predefined) + 1);
    case pdCustom:
      if (CustomMask && CustomMask->Width() > 0) return CustomMask;
      break;
  }
  return PredefinedBorderBitmap(1);
}

}  // namespace velmora
