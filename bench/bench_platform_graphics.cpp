// Block transfers of the platform graphics layer: the copies every skinned
// control ends its paint with (24-bit cache to 24-bit bitmap, and to a 32-bit
// window surface), against memcpy of the same bytes; and the small copies and
// captions of one button's paint.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"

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

// ---- one button's share: a 38x34 cache onto a form's 32-bit surface

constexpr int kButtonW = 38;
constexpr int kButtonH = 34;
constexpr int kCols = 40;
constexpr int kRows = 25;

// A window surface the size of a form holding kCols x kRows buttons, with a
// DC whose system clip is one button's cell (as a paint DC's would be).
struct TFormSurface {
  TFormSurface() : Pixels(size_t(kWidthPx) * kHeightPx * 4, 0x80) {
    Surface = {Pixels.data(), kWidthPx, kHeightPx, kWidthPx * 4, 4};
    Dc = CreateSurfaceDC(Surface);
  }
  ~TFormSurface() { DeleteDC(Dc); }
  // Moves the DC onto button i's cell, clipped to it.
  void Aim(int i) {
    const int x = 4 + (i % kCols) * 41, y = 4 + (i / kCols) * 37;
    HRGN clip = CreateRectRgn(x, y, x + kButtonW, y + kButtonH);
    SetDCDeviceOrigin(Dc, {x, y});
    SetDCSystemClip(Dc, clip);
    DeleteObject(clip);
  }
  static constexpr int kWidthPx = 8 + kCols * 41;
  static constexpr int kHeightPx = 8 + kRows * 37;
  std::vector<uint8_t> Pixels;
  TSurface Surface;
  HDC Dc = nullptr;
};

TBitmap* ButtonCache(TPixelFormat format) {
  auto* b = new TBitmap(kButtonW, kButtonH, format);
  for (int y = 0; y < kButtonH; ++y) {
    auto* row = static_cast<uint8_t*>(b->ScanLine(y));
    for (int x = 0; x < kButtonW * b->BytesPerPixel(); ++x) row[x] = static_cast<uint8_t>(x * 5 + y);
  }
  return b;
}

// The same cell every time: source and destination stay in cache.
void BM_SmallBitBlt24To32Hot(benchmark::State& state) {
  static TFormSurface form;
  static TBitmap* cache = ButtonCache(pf24bit);
  form.Aim(0);
  for (auto _ : state) {
    BitBlt(form.Dc, 0, 0, kButtonW, kButtonH, cache->DCHandle(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SmallBitBlt24To32Hot);

// The same from the bitmap itself, as a style copies its cache: no canvas.
void BM_SmallBitBlt24To32HotFromBitmap(benchmark::State& state) {
  static TFormSurface form;
  static TBitmap* cache = ButtonCache(pf24bit);
  form.Aim(0);
  for (auto _ : state) {
    BitBlt(form.Dc, 0, 0, kButtonW, kButtonH, *cache, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SmallBitBlt24To32HotFromBitmap);

// A 32-bit picture onto the surface through a soft-corner clip (three
// rectangles): the plain row copy of one depth.
void BM_SmallBitBlt32To32SoftCorners(benchmark::State& state) {
  static TFormSurface form;
  static TBitmap* cache = ButtonCache(pf32bit);
  HRGN clip = CreateRectRgn(1, 0, kButtonW - 1, kButtonH);
  HRGN inner = CreateRectRgn(0, 1, kButtonW, kButtonH - 1);
  CombineRgn(clip, clip, inner, RGN_OR);
  SelectClipRgn(form.Dc, clip);
  for (auto _ : state) {
    BitBlt(form.Dc, 0, 0, kButtonW, kButtonH, *cache, 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
  SelectClipRgn(form.Dc, nullptr);
  DeleteObject(inner);
  DeleteObject(clip);
}
BENCHMARK(BM_SmallBitBlt32To32SoftCorners);

// A whole pass over the form: one blit per cell after re-aiming the DC, then a
// read of the whole surface (the backend's present), as in a repaint pass.
void BM_SmallBitBlt24To32Pass(benchmark::State& state) {
  static TFormSurface form;
  static TBitmap* cache = ButtonCache(pf24bit);
  static std::vector<uint8_t> shown(form.Pixels.size());
  for (auto _ : state) {
    for (int i = 0; i < kCols * kRows; ++i) {
      form.Aim(i);
      BitBlt(form.Dc, 0, 0, kButtonW, kButtonH, cache->DCHandle(), 0, 0, SRCCOPY);
    }
    std::memcpy(shown.data(), form.Pixels.data(), shown.size());
    benchmark::ClobberMemory();
  }
  state.counters["per_control"] = benchmark::Counter(
      double(kCols * kRows), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SmallBitBlt24To32Pass)->Unit(benchmark::kMicrosecond);

void BM_SmallBitBlt24To24(benchmark::State& state) {
  static TBitmap* src = ButtonCache(pf24bit);
  static TBitmap* dst = ButtonCache(pf24bit);
  for (auto _ : state) {
    BitBlt(dst->DCHandle(), 0, 0, kButtonW, kButtonH, src->DCHandle(), 0, 0, SRCCOPY);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_SmallBitBlt24To24);

// ---- a button's caption: measured, then drawn, on a fresh copy of the font

void BM_CaptionText(benchmark::State& state) {
  static TBitmap* cache = ButtonCache(pf24bit);
  static TBitmap* measure = new TBitmap(1, 1);
  TFont font;
  TCanvas& c = cache->Canvas();
  TCanvas& m = measure->Canvas();
  for (auto _ : state) {
    m.Font().Assign(font);
    m.RequiredState();
    const int w = m.TextWidth("B");
    TRect calc{0, 0, w, 0};
    DrawText(m.Handle(), "B", &calc, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
    c.Brush().SetStyle(bsClear);
    c.Font().Assign(font);
    benchmark::DoNotOptimize(c.TextHeight("T"));
    c.Font().SetColor(clBlack);
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    TRect r{4, 10, 34, 24};
    DrawText(c.Handle(), "B", &r, DT_EXPANDTABS | DT_WORDBREAK | DT_CENTER);
    c.Brush().SetStyle(bsSolid);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CaptionText);

// DrawText of a one-letter caption alone, with nothing to re-select.
void BM_DrawTextShort(benchmark::State& state) {
  static TBitmap* cache = ButtonCache(pf24bit);
  TCanvas& c = cache->Canvas();
  c.Brush().SetStyle(bsClear);
  HDC dc = c.Handle();
  SetBkMode(dc, TRANSPARENT);
  for (auto _ : state) {
    TRect r{4, 10, 34, 24};
    DrawText(dc, "B", &r, DT_EXPANDTABS | DT_WORDBREAK | DT_CENTER);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTextShort);

}  // namespace
}  // namespace velmora
