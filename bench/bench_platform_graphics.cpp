// Block transfers of the platform graphics layer: the copies every skinned
// control ends its paint with (24-bit cache to 24-bit bitmap, and to a 32-bit
// window surface), against memcpy of the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

TBitmap* FullHd(uint8_t seed) {
  auto* b = new TBitmap;
  b->SetSize(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y) {
    auto* row = static_cast<uint8_t*>(b->ScanLine(y));
    for (int x = 0; x < kWidth * 3; ++x) row[x] = static_cast<uint8_t>(x * 7 + y + seed);
  }
  return b;
}

void SetPixels(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * int64_t{kWidth} * kHeight);
}

void BM_Memcpy24(benchmark::State& state) {
  std::vector<uint8_t> a(size_t(kWidth) * kHeight * 3, 1), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::ClobberMemory();
  }
  SetPixels(state);
}
BENCHMARK(BM_Memcpy24);

void BM_BitBlt24To24(benchmark::State& state) {
  static TBitmap* src = FullHd(1);
  static TBitmap* dst = FullHd(2);
  for (auto _ : state) {
    BitBlt(dst->DCHandle(), 0, 0, kWidth, kHeight, src->DCHandle(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  SetPixels(state);
}
BENCHMARK(BM_BitBlt24To24);

void BM_BitBlt24To32(benchmark::State& state) {
  static TBitmap* src = FullHd(3);
  static TBitmap* dst = [] {
    auto* b = new TBitmap;
    b->SetPixelFormat(pf32bit);
    b->SetSize(kWidth, kHeight);
    return b;
  }();
  for (auto _ : state) {
    BitBlt(dst->DCHandle(), 0, 0, kWidth, kHeight, src->DCHandle(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  SetPixels(state);
}
BENCHMARK(BM_BitBlt24To32);

}  // namespace
}  // namespace velmora
