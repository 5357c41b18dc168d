// Speed of the blend primitives and the gradient painter over full-HD 24-bit
// bitmaps, against memcpy of the same pixel buffer as the physical limit.
// Argument 1 runs the public bitmap routines (the kernels chosen at start-up),
// argument 0 the scalar reference kernels over the same bitmaps.
//
// Each benchmark rotates among several buffer sets whose total size is well
// above the last-level cache, so every pass streams from memory. Reported:
// pixels per second (items_per_second) and memcpy_ratio, the time of one pass
// divided by the time of one memcpy pass (1.0 = as fast as copying).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "graphics/qAlphaGraph.h"
#include "graphics/qAlphaGraphKernels.h"
#include "graphics/qAlphaGraphMath.h"
#include "graphics/qGradient.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr size_t kBytes = size_t(kWidth) * 3 * kHeight;  // 1920 * 3 is a multiple of 4: no row padding
constexpr int kSets = 8;  // 8 x 2 x 6.2 MB: far beyond a 32 MB last-level cache
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

struct TBufferSet {
  std::unique_ptr<TBitmap> A, B;
  TqPixelView24 ViewA() { return PixelView24(A.get()); }
  TqPixelView24 ViewB() { return PixelView24(B.get()); }
};

std::vector<TBufferSet>& Sets() {
  static std::vector<TBufferSet> sets = [] {
    std::vector<TBufferSet> s(kSets);
    std::mt19937 rng(1);
    for (auto& set : s) {
      set.A = std::make_unique<TBitmap>(kWidth, kHeight, pf24bit);
      set.B = std::make_unique<TBitmap>(kWidth, kHeight, pf24bit);
      if (set.A->Stride() != kWidth * 3 || set.A->ScanLine(1) != set.A->ScanLine(0) + kWidth * 3)
        std::abort();
      for (TBitmap* b : {set.A.get(), set.B.get()})
        for (int y = 0; y < kHeight; ++y) {
          uint8_t* row = b->ScanLine(y);
          for (int x = 0; x < kWidth * 3; ++x) row[x] = uint8_t(rng());
        }
    }
    return s;
  }();
  return sets;
}

// Seconds per pass of fn over rotating sets, measured over enough passes.
template <class Fn>
double SecondsPerPass(Fn fn, int passes) {
  auto& sets = Sets();
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < passes; ++i) fn(sets[i % kSets]);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / passes;
}

// Bitmap rows are stored top row first without padding here, so one memcpy
// moves the whole picture.
void CopyPass(TBufferSet& s) {
  std::memcpy(s.A->ScanLine(0), s.B->ScanLine(0), kBytes);
}

// The memcpy time is measured again right after each benchmark, so that the
// ratio compares passes taken under the same machine load.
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
  double perPass = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
                   double(state.iterations());
  state.SetItemsProcessed(state.iterations() * kPixels);
  state.SetBytesProcessed(state.iterations() * int64_t(kBytes));
  state.counters["memcpy_ratio"] = perPass / MemcpySecondsNow();
}

void BM_Memcpy(benchmark::State& state) {
  Run(state, CopyPass);
}

void BM_BlendBitmaps(benchmark::State& state) {
  if (state.range(0))
    Run(state, [](TBufferSet& s) { BlendBitmaps(s.A.get(), s.B.get(), TripleLevel(127)); });
  else
    Run(state,
        [](TBufferSet& s) { BlendViews(s.ViewA(), s.ViewB(), TripleLevel(127), ReferenceBlendKernels()); });
}

void BM_BlendBitmapRect(benchmark::State& state) {
  const uint32_t level = TripleLevel(LevelFromPercent255(50));
  if (state.range(0))
    Run(state, [&](TBufferSet& s) {
      BlendBitmapRect(s.A.get(), s.B.get(), level, Rect(0, 0, kWidth, kHeight), {});
    });
  else
    Run(state, [&](TBufferSet& s) {
      BlendViewRect(s.ViewA(), s.ViewB(), level, 0, 0, kWidth, kHeight, 0, 0, ReferenceBlendKernels());
    });
}

// Unequal level bytes: the level sum is not a multiple of three.
void BM_BlendBitmapRectUnequalLevels(benchmark::State& state) {
  Run(state, [](TBufferSet& s) {
    BlendBitmapRect(s.A.get(), s.B.get(), 0x7F7F80, Rect(0, 0, kWidth, kHeight), {});
  });
}

void BM_FillTransparent(benchmark::State& state) {
  if (state.range(0))
    Run(state, [](TBufferSet& s) { FillTransparent(s.A.get(), Rect(0, 0, kWidth, kHeight), 50, clWhite); });
  else
    Run(state, [](TBufferSet& s) {
      FillTransparentView(s.ViewA(), 0, 0, kWidth, kHeight, 50, {255, 255, 255}, ReferenceBlendKernels());
    });
}

void BM_BlendColorByMask(benchmark::State& state) {
  if (state.range(0))
    Run(state, [](TBufferSet& s) { BlendColorByMask(s.A.get(), s.B.get(), 0x1E140A); });
  else
    Run(state, [](TBufferSet& s) {
      BlendColorByMaskView(s.ViewA(), s.ViewB(), {10, 20, 30}, ReferenceBlendKernels());
    });
}

TqGradArray BenchGradient(int direction) {
  TqGradArray g;
  ParseGradientData(
      "8421504;16777215;82;" + std::to_string(direction) + ";0;16777215;8421504;17;0;0;8421504;8421504;0;0;0",
      g);
  return g;
}

void BM_PaintGradientTopToBottom(benchmark::State& state) {
  const TqGradArray g = BenchGradient(0);
  Run(state, [&](TBufferSet& s) { PaintGradient(s.A.get(), Rect(0, 0, kWidth, kHeight), g); });
}

void BM_PaintGradientLeftToRight(benchmark::State& state) {
  const TqGradArray g = BenchGradient(1);
  Run(state, [&](TBufferSet& s) { PaintGradient(s.A.get(), Rect(0, 0, kWidth, kHeight), g); });
}

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendBitmaps)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendBitmapRect)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendBitmapRectUnequalLevels)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillTransparent)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlendColorByMask)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintGradientTopToBottom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintGradientLeftToRight)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
