// Drawing a list of nine-slice parts: one by one (the reference), or with the
// tiles of each run merged (the fast path).
//
// Edges and centre are runs of tiles of one source cell side by side, each a
// cell wide but the last. Blending them tile by tile means a kernel call per
// tile row of a few dozen bytes. The merged painter lays the cell's rows out
// once, repeated across the run's width, in a scratch buffer, and blends each
// destination row of the run with a single kernel call. Every byte goes
// through the same per-byte rule and parts never overlap, so both painters
// give the same bytes; the differential test compares them.
#include <algorithm>
#include <cstring>

#include "graphics/qGraphUtils_p.h"

namespace velmora {

void DrawMaskParts(const TqPixelView24& Dst, const TqPixelView24& Mask, const std::vector<TqMaskPart>& Parts,
                   const TqBlendKernels& Kernels) noexcept {
  for (const TqMaskPart& p : Parts) DrawMaskPartView(Dst, Mask, p.Dst, p.Src, Kernels);
}

namespace {

// A horizontal run of tiles of one source cell, [Left, Right) x [Top, Bottom).
struct TRun {
  TRect Src;
  TRect Dst;
  int Tiles = 0;
};

bool Extends(const TRun& run, const TqMaskPart& p) {
  return run.Tiles > 0 && p.Kind != mpCorner && p.Src == run.Src && p.Dst.Top == run.Dst.Top &&
         p.Dst.Bottom == run.Dst.Bottom && p.Dst.Left == run.Dst.Right &&
         run.Dst.Width() == run.Tiles * run.Src.Width();
}

// The cell rows repeated across a width, picture and opacity, kept while
// consecutive runs use the same cell and width (the centre's bands do).
class TTiledCell {
 public:
  bool Matches(const TRect& src, int width, int rows) const {
    return FSrc == src && FWidth == width && FRows >= rows;
  }
  void Build(const TqPixelView24& mask, const TRect& src, int width, int rows) {
    const int half = mask.Height / 2;
    const size_t rowBytes = size_t(width) * 3, cellBytes = size_t(src.Width()) * 3;
    FPicture.resize(rowBytes * size_t(rows));
    FOpacity.resize(rowBytes * size_t(rows));
    for (int r = 0; r < rows; ++r) {
      const uint8_t* pic = PixelAt(mask, src.Left, src.Top + r);
      const uint8_t* op = PixelAt(mask, src.Left, src.Top + r + half);
      for (size_t x = 0; x < rowBytes; x += cellBytes) {
        const size_t n = std::min(cellBytes, rowBytes - x);
        std::memcpy(&FPicture[size_t(r) * rowBytes + x], pic, n);
        std::memcpy(&FOpacity[size_t(r) * rowBytes + x], op, n);
      }
    }
    FSrc = src, FWidth = width, FRows = rows;
  }
  const uint8_t* Picture(int r) const { return &FPicture[size_t(r) * size_t(FWidth) * 3]; }
  const uint8_t* Opacity(int r) const { return &FOpacity[size_t(r) * size_t(FWidth) * 3]; }

 private:
  std::vector<uint8_t> FPicture, FOpacity;
  TRect FSrc;
  int FWidth = 0;
  int FRows = 0;
};

// The merged form needs the whole run inside the destination and the cell
// inside the mask's picture half; anything else goes tile by tile, clipped.
bool RunInside(const TRun& run, const TqPixelView24& d, const TqPixelView24& m) {
  const int half = m.Height / 2;
  return run.Dst.Left >= 0 && run.Dst.Top >= 0 && run.Dst.Right <= d.Width && run.Dst.Bottom <= d.Height &&
         run.Src.Left >= 0 && run.Src.Top >= 0 && run.Src.Right <= m.Width &&
         run.Src.Bottom <= m.Height - half && !run.Src.IsEmpty() && !run.Dst.IsEmpty();
}

void PaintRun(const TRun& run, const TqPixelView24& d, const TqPixelView24& m, TTiledCell& cell,
              const TqBlendKernels& k) {
  if (run.Tiles == 1) {
    DrawMaskPartView(d, m, run.Dst, run.Src, k);
    return;
  }
  if (!RunInside(run, d, m)) {
    // Re-split the run into its tiles, each a cell wide but the last.
    const int w = run.Src.Width();
    for (int x = run.Dst.Left; x < run.Dst.Right; x += w)
      DrawMaskPartView(d, m, Rect(x, run.Dst.Top, std::min(x + w, run.Dst.Right), run.Dst.Bottom), run.Src,
                       k);
    return;
  }
  const int rows = std::min(run.Src.Height(), run.Dst.Height());
  const int width = run.Dst.Width();
  if (!cell.Matches(run.Src, width, rows)) cell.Build(m, run.Src, width, rows);
  for (int r = 0; r < rows; ++r)
    k.OpacityRow(PixelAt(d, run.Dst.Left, run.Dst.Top + r), cell.Picture(r), cell.Opacity(r),
                 size_t(width) * 3);
}

}  // namespace

void DrawMaskPartsMerged(const TqPixelView24& Dst, const TqPixelView24& Mask,
                         const std::vector<TqMaskPart>& Parts, const TqBlendKernels& Kernels) noexcept {
  if (Dst.Empty() || Mask.Empty()) return;
  try {
    TTiledCell cell;
    TRun run;
    for (const TqMaskPart& p : Parts) {
      if (Extends(run, p)) {
        run.Dst.Right = p.Dst.Right;
        ++run.Tiles;
        continue;
      }
      if (run.Tiles > 0) PaintRun(run, Dst, Mask, cell, Kernels);
      run = {p.Src, p.Dst, 1};
    }
    if (run.Tiles > 0) PaintRun(run, Dst, Mask, cell, Kernels);
  } catch (...) {
    // The scratch rows could not be allocated: what was drawn stays.
  }
}

}  // namespace velmora
