// Speed of the mask blend of DrawMaskPart and of nine-slice border painting
// over full-HD 24-bit bitmaps, against memcpy of the same pixel buffer as the
// physical limit.
//
// DrawMaskPart blends a 1920 x 1080 part of a 1920 x 2160 mask (picture over
// opacity) onto the destination: argument 1 uses the kernels chosen at
// start-up, argument 0 the scalar reference. PaintBordersMask paints a
// predefined border mask nine-slice over the whole bitmap with its centre.
//
// ButtonBorder paints the border of one button-sized bitmap over and over.
//
// Each benchmark rotates among buffer sets whose total size is far above the
// last-level cache, so every pass streams from memory. Reported: pixels per
// second (items_per_second) and memcpy_ratio, the time of one pass divided by
// the time of one memcpy pass of the destination (1.0 = as fast as copying).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kBytes = size_t(kWidth) * 3 * kHeight;  // rows need no padding
constexpr int kSets = 6;  // 6 x (2 x 6.2 MB + 12.4 MB mask): far beyond a 32 MB cache
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

struct TBufferSet {
  std::unique_ptr<TBitmap> Dst, Copy, Mask;
};

void Randomise(TBitmap& b, std::mt19937& rng) {
  for (int y = 0; y < b.Height(); ++y) {
    uint8_t* row = b.ScanLine(y);
    for (int x = 0; x < b.Width() * 3; ++x) row[x] = uint8_t(rng());
  }
}

std::vector<TBufferSet>& Sets() {
  static std::vector<TBufferSet> sets = [] {
    std::vector<TBufferSet> s(kSets);
    std::mt19937 rng(7);
    for (auto& set : s) {
      set.Dst = std::make_unique<TBitmap>(kWidth, kHeight, pf24bit);
      set.Copy = std::make_unique<TBitmap>(kWidth, kHeight, pf24bit);
      set.Mask = std::make_unique<TBitmap>(kWidth, 2 * kHeight, pf24bit);
      if (set.Dst->Stride() != kWidth * 3 || set.Dst->ScanLine(1) != set.Dst->ScanLine(0) + kWidth * 3)
        std::abort();
      Randomise(*set.Dst, rng);
      Randomise(*set.Copy, rng);
      Randomise(*set.Mask, rng);
    }
    return s;
  }();
  return sets;
}

template <class Fn>
double SecondsPerPass(Fn fn, int passes) {
  auto& sets = Sets();
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < passes; ++i) fn(sets[i % kSets]);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / passes;
}

void CopyPass(TBufferSet& s) {
  std::memcpy(s.Dst->ScanLine(0), s.Copy->ScanLine(0), kBytes);
}

// Measured again right after each benchmark, under the same machine load.
double MemcpySecondsNow() {
  return SecondsPerPass(CopyPass, 3 * kSets);
}

template <class Fn>
void Run(benchmark::State& state, Fn fn) {
  auto& sets = Sets();
  size_t i = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (auto _ : state) {
    fn(sets[i++ % kSets]);
    benchmark::ClobberMemory();
  }
  const double perPass = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                         double(state.iterations());
  state.SetItemsProcessed(state.iterations() * kPixels);
  state.SetBytesProcessed(state.iterations() * int64_t(kBytes));
  state.counters["memcpy_ratio"] = perPass / MemcpySecondsNow();
}

void BM_Memcpy(benchmark::State& state) {
  Run(state, CopyPass);
}

void BM_DrawMaskPart(benchmark::State& state) {
  const TRect whole = Rect(0, 0, kWidth, kHeight);
  const TqBlendKernels& k = state.range(0) ? ActiveBlendKernels() : ReferenceBlendKernels();
  Run(state, [&](TBufferSet& s) {
    DrawMaskPartView(PixelView24(s.Dst.get()), PixelView24(s.Mask.get()), whole, whole, k);
  });
}

void BM_PaintBordersMask(benchmark::State& state) {
  TBitmap* mask = PredefinedBorderBitmap(int(state.range(0)));
  if (!mask) {
    state.SkipWithError("predefined border mask missing");
    return;
  }
  Run(state,
      [&](TBufferSet& s) { PaintBordersMask(s.Dst.get(), mask, 1, Rect(0, 0, kWidth, kHeight), true); });
}

void BM_PaintBordersMaskRegion(benchmark::State& state) {
  TBitmap* mask = PredefinedBorderBitmap(4);
  if (!mask) {
    state.SkipWithError("predefined border mask missing");
    return;
  }
  Run(state, [&](TBufferSet& s) {
    HRGN rgn = CreateRectRgn(0, 0, kWidth, kHeight);
    PaintBordersMaskRegion(s.Dst.get(), mask, 0, true, SkinTransparentColor, rgn);
    DeleteObject(rgn);
  });
}

// The border of one 38 x 34 button, as a form of equal buttons paints it:
// argument 0 a face that differs at every paint (the blend each time), 1
// the same face again (the kept result copied), 2 the same face given as
// one colour a row (filled and blended in one pass, kept and copied).
void BM_ButtonBorder(benchmark::State& state) {
  TBitmap* mask = PredefinedBorderBitmap(4);
  if (!mask) {
    state.SkipWithError("predefined border mask missing");
    return;
  }
  TBitmap dst(38, 34, pf24bit);
  std::vector<TqRGB> rows(34);
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = {uint8_t(200 + y), uint8_t(180 + y), uint8_t(160 + y)};
  uint8_t shade = 0;
  for (auto _ : state) {
    if (state.range(0) == 2) {
      PaintBordersMaskRegionOverRows(&dst, rows, mask, 0, true, SkinTransparentColor, nullptr);
    } else {
      for (int y = 0; y < 34; ++y) FillPixelRun(dst.ScanLine(y), 38, rows[size_t(y)]);
      if (state.range(0) == 0) dst.ScanLine(17)[57] = ++shade;
      PaintBordersMaskRegion(&dst, mask, 0, true, SkinTransparentColor, nullptr);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 38 * 34);
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawMaskPart)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
// BORD2 (cells 10 x 10), BORD5 (6 x 6) and BORD6 (50 x 16).
BENCHMARK(BM_PaintBordersMask)->Arg(2)->Arg(5)->Arg(6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBordersMaskRegion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ButtonBorder)->Arg(0)->Arg(1)->Arg(2);

}  // namespace
}  // namespace velmora
