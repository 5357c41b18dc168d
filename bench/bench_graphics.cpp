// Speed of the blend primitives and the gradient painter over full-HD 24-bit
// pixel rows, against memcpy of the same buffer as the physical limit.
//
// Each benchmark rotates among several buffer sets whose total size is well
// above the last-level cache, so every pass streams from memory. Reported:
// pixels per second (items_per_second) and memcpy_ratio, the time of one pass
// divided by the time of one memcpy pass (1.0 = as fast as copying).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "graphics/qAlphaGraphKernels.h"
#include "graphics/qAlphaGraphMath.h"
#include "graphics/qGradient.h"

namespace velmora {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr ptrdiff_t kStride = (ptrdiff_t(kWidth) * 3 + 3) & ~ptrdiff_t(3);  // bitmap rows: 4-byte aligned
constexpr size_t kBytes = size_t(kStride) * kHeight;
constexpr int kSets = 8;  // 8 x 2 x 6.2 MB: far beyond a 32 MB last-level cache
constexpr int64_t kPixels = int64_t(kWidth) * kHeight;

struct TBufferSet {
  std::vector<uint8_t> A, B;
  TqPixelView24 ViewA() { return {A.data(), kStride, kWidth, kHeight}; }
  TqPixelView24 ViewB() { return {B.data(), kStride, kWidth, kHeight}; }
};

std::vector<TBufferSet>& Sets() {
  static std::vector<TBufferSet> sets = [] {
    std::vector<TBufferSet> s(kSets);
    std::mt19937 rng(1);
    for (auto& set : s) {
      set.A.resize(kBytes);
      set.B.resize(kBytes);
      for (auto& b : set.A) b = uint8_t(rng());
      for (auto& b : set.B) b = uint8_t(rng());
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

void CopyPass(TBufferSet& s) {
  std::memcpy(s.A.data(), s.B.data(), kBytes);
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

const TqBlendKernels& Table(benchmark::State& state) {
  return state.range(0) ? FastBlendKernels() : ReferenceBlendKernels();
}

void BM_Memcpy(benchmark::State& state) {
  Run(state, CopyPass);
}

void BM_BlendBitmaps(benchmark::State& state) {
  const TqBlendKernels& k = Table(state);
  Run(state, [&](TBufferSet& s) { BlendViews(s.ViewA(), s.ViewB(), TripleLevel(127), k); });
}

void BM_BlendBitmapRect(benchmark::State& state) {
  const TqBlendKernels& k = Table(state);
  Run(state, [&](TBufferSet& s) {
    BlendViewRect(s.ViewA(), s.ViewB(), TripleLevel(LevelFromPercent255(50)), 0, 0, kWidth, kHeight, 0, 0, k);
  });
}

// Unequal level bytes: the level sum is not a multiple of three.
void BM_BlendBitmapRectUnequalLevels(benchmark::State& state) {
  const TqBlendKernels& k = Table(state);
  Run(state,
      [&](TBufferSet& s) { BlendViewRect(s.ViewA(), s.ViewB(), 0x7F7F80, 0, 0, kWidth, kHeight, 0, 0, k); });
}

void BM_FillTransparent(benchmark::State& state) {
  const TqBlendKernels& k = Table(state);
  Run(state, [&](TBufferSet& s) {
    FillTransparentView(s.ViewA(), 0, 0, kWidth, kHeight, 50, {255, 255, 255}, k);
  });
}

void BM_BlendColorByMask(benchmark::State& state) {
  const TqBlendKernels& k = Table(state);
  Run(state, [&](TBufferSet& s) { BlendColorByMaskView(s.ViewA(), s.ViewB(), {10, 20, 30}, k); });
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
  Run(state, [&](TBufferSet& s) { PaintGradient(s.ViewA(), Rect(0, 0, kWidth, kHeight), g); });
}

void BM_PaintGradientLeftToRight(benchmark::State& state) {
  const TqGradArray g = BenchGradient(1);
  Run(state, [&](TBufferSet& s) { PaintGradient(s.ViewA(), Rect(0, 0, kWidth, kHeight), g); });
}

// Argument 1 = the fast kernels, 0 = the scalar reference.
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
