// Skinned buttons under a folder skin: a skin switch until every button has
// repainted, a repaint from stale caches, an exposure from valid caches, and
// one hover change, for 100 and 1,000 buttons. "per_control" is the time per
// button of one pass. Beside them: the heap a skinned button takes beyond
// its cache, and an exposure set against the plain copy of every button's
// pixels from memory, both measured in one run so that the ratio holds
// however the machine's speed swings.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

#include "controls/qControlsRegistry.h"
#include "controls/qCustomButton.h"
#include "foundation/qMessages.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/PixelCopy_p.h"  // the row copy that ends every exposure
#include "platform/graphics/TBitmap.h"
#include "skin/qSkinManager.h"

namespace velmora {

// The umbrella library lists the graphics layer before the style layer that
// calls back into it; naming these here pulls them into the link early.
extern void* const BenchButtonsGraphicsLinks[];
void* const BenchButtonsGraphicsLinks[] = {
    reinterpret_cast<void*>(&PaintSoftBevel), reinterpret_cast<void*>(&LoadPictureFile),
    reinterpret_cast<void*>(&PaintShadow), reinterpret_cast<void*>(&TileImage)};

namespace {

// A shown form holding `count` buttons on a grid under the "Daylight" skin,
// sized to its grid (10 columns for 100 buttons, 40 for 1,000), so that an
// exposure's fixed cost per pass is its share of a form full of buttons.
struct TButtonForm {
  explicit TButtonForm(int count) : session(TSize{1700, 1100}) {
    const int cols = std::max(1, std::min(40, (count + 9) / 10));
    const int rows = (count + cols - 1) / cols;
    form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(0, 0, 100, 100);
    form->SetClientSize(8 + cols * 41, 8 + rows * 37);
    manager = new TqSkinManager(form);
    manager->SetSkinDirectory(SkinsFolder());
    for (int i = 0; i < count; ++i) {
      auto* b = new TqButton(form);
      b->SetParent(form);
      b->SetBounds(4 + (i % cols) * 41, 4 + (i / cols) * 37, 38, 34);
      b->SetCaption("B");
      buttons.push_back(b);
    }
    manager->SetSkinName("Daylight");
    manager->SetActive(true);
    form->Show();
    session.Flush();
  }
  // The shipped skins of the source tree (not beside __FILE__, which a
  // compiler cache may have made relative to the build folder).
  static String SkinsFolder() { return String(VELMORA_SOURCE_DIR) + "/skins"; }
  // False (and the benchmark skipped) when the skin did not load: the
  // figures of unskinned buttons are not the ones asked for.
  bool Skinned(benchmark::State& state) const {
    if (!buttons.empty() && buttons.front()->qLook()->SkinIndex >= 0) return true;
    static const String message = "the Daylight skin did not load from " + SkinsFolder();
    state.SkipWithError(message.c_str());
    return false;
  }
  void HoverOver(int i) {
    TPoint p = buttons[size_t(i)]->ClientToScreen({10, 10});
    session.Desktop().MouseMove(p.X, p.Y);
    session.Flush();
  }
  THeadlessSession session;
  TForm* form = nullptr;
  TqSkinManager* manager = nullptr;
  std::vector<TqButton*> buttons;
};

void PerControl(benchmark::State& state, int count) {
  state.counters["per_control"] = benchmark::Counter(
      double(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SkinSwitch(benchmark::State& state) {
  TButtonForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  bool night = true;
  for (auto _ : state) {
    f.manager->SetSkinName(night ? "Nightfall" : "Daylight");
    f.session.Flush();
    night = !night;
  }
  PerControl(state, int(state.range(0)));
}

void BM_RepaintStaleCaches(benchmark::State& state) {
  TButtonForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  for (auto _ : state) {
    for (TqButton* b : f.buttons) b->qLook()->Invalidate();
    f.session.Flush();
  }
  PerControl(state, int(state.range(0)));
}

// The form and every button invalidated, as when a window over them goes
// away: each button repaints by copying its still valid cache.
void BM_RepaintValidCaches(benchmark::State& state) {
  TButtonForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  for (auto _ : state) {
    RedrawWindow(f.form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    f.session.Flush();
  }
  PerControl(state, int(state.range(0)));
}

void BM_HoverChange(benchmark::State& state) {
  TButtonForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  for (TqButton* b : f.buttons) b->qLook()->BtnEffects()->Fading()->SetEnabled(false);
  int i = 0;
  for (auto _ : state) {
    f.HoverOver(i);
    i = (i + 1) % 2;
  }
}

// The button's own share of a stale repaint: rebuilding its picture alone,
// without the window system's invalidation and copying.
void BM_CacheRebuildOnly(benchmark::State& state) {
  TButtonForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  for (auto _ : state)
    for (TqButton* b : f.buttons) b->FadePaintCache();
  PerControl(state, int(state.range(0)));
}

// The heap in use (what malloc handed out and has not taken back).
size_t HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

// A skinned 72 x 24 TqButton's heap, measured over `count` of them made on
// a shown form under the skin and painted once: its window, its style and
// everything they own. "cache_bytes" is the cache bitmap's pixels alone,
// "beyond_cache" the rest. One button is made and painted first, so that
// what the program makes once (the caption's font face, the skin's shared
// looks) is not counted as every button's share, whichever benchmark ran
// before this one.
void BM_MemoryPerControl(benchmark::State& state) {
  const int count = int(state.range(0));
  double perControl = 0, cacheBytes = 0;
  auto place = [](TButtonForm& f, int i) {
    auto* b = new TqButton(f.form);
    b->SetParent(f.form);
    b->SetBounds(4 + (i % 20) * 76, 4 + (i / 20) * 28, 72, 24);
    b->SetCaption("Button");
    f.buttons.push_back(b);
  };
  for (auto _ : state) {
    TButtonForm f(0);
    f.form->SetClientSize(8 + 20 * 76, 8 + (count + 20) / 20 * 28);
    f.buttons.reserve(size_t(count) + 1);
    place(f, count);
    f.session.Flush();
    const size_t before = HeapInUse();
    for (int i = 0; i < count; ++i) place(f, i);
    f.session.Flush();
    const size_t after = HeapInUse();
    if (!f.Skinned(state)) return;
    perControl = double(after - before) / count;
    const TBitmap* cache = f.buttons.front()->qLook()->CacheBmp();
    cacheBytes = cache != nullptr ? double(cache->Stride()) * cache->Height() : 0;
  }
  state.counters["bytes_per_control"] = perControl;
  state.counters["cache_bytes"] = cacheBytes;
  state.counters["beyond_cache"] = perControl - cacheBytes;
}

// Evicts the bytes [p, p + n) from every level of the processor's caches.
void EvictFromCaches(const void* p, size_t n) {
#if defined(__x86_64__) || defined(__i386__)
  const auto* b = static_cast<const char*>(p);
  for (size_t i = 0; i < n; i += 64) _mm_clflush(b + i);
  if (n > 0) _mm_clflush(b + n - 1);
  _mm_mfence();
#else
  (void)p, (void)n;
#endif
}

// An exposure of every button from valid caches (as BM_RepaintValidCaches)
// and, in the same iteration, the plain copy of every button's 24-bit cache onto
// a 32-bit picture of the form, with neither side in the processor's caches:
// the floor an exposure cannot go below. "ratio" is exposure / copy.
void BM_ExposureAgainstCopy(benchmark::State& state) {
  const int count = int(state.range(0));
  TButtonForm f(count);
  if (!f.Skinned(state)) return;
  const TRect client = f.form->ClientRect();
  TBitmap surface(client.Width(), client.Height(), pf32bit);
  const TBlockCopy copyRows = Copy24To32BlockKernel();
  using Clock = std::chrono::steady_clock;
  Clock::duration exposure{}, copy{};
  auto expose = [&] {
    RedrawWindow(f.form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    f.session.Flush();
  };
  for (auto _ : state) {
    // The copy below leaves nothing in the caches; an exposure first takes
    // back what a run of exposures keeps there, so that the timed one is
    // the steady exposure of BM_RepaintValidCaches.
    state.PauseTiming();
    expose();
    state.ResumeTiming();
    Clock::time_point t0 = Clock::now();
    expose();
    exposure += Clock::now() - t0;

    state.PauseTiming();
    EvictFromCaches(surface.ScanLine(0), size_t(surface.Stride()) * size_t(surface.Height()));
    for (TqButton* b : f.buttons) {
      const TBitmap* c = b->qLook()->CacheBmp();
      for (int y = 0; y < c->Height(); ++y) EvictFromCaches(c->ScanLine(y), size_t(c->Width()) * 3);
    }
    state.ResumeTiming();
    t0 = Clock::now();
    for (TqButton* b : f.buttons) {
      const TBitmap* c = b->qLook()->CacheBmp();
      copyRows(surface.ScanLine(b->Top()) + size_t(b->Left()) * 4, surface.Stride(), c->ScanLine(0),
               c->Stride(), c->Width(), c->Height());
    }
    benchmark::DoNotOptimize(surface.ScanLine(0));
    benchmark::ClobberMemory();
    copy += Clock::now() - t0;
  }
  const double n = double(state.iterations()) * count;
  const double e = std::chrono::duration<double, std::micro>(exposure).count() / n;
  const double c = std::chrono::duration<double, std::micro>(copy).count() / n;
  state.counters["exposure_us"] = e;
  state.counters["copy_us"] = c;
  state.counters["ratio"] = c > 0 ? e / c : 0;
}

BENCHMARK(BM_SkinSwitch)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintStaleCaches)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintValidCaches)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverChange)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CacheRebuildOnly)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemoryPerControl)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExposureAgainstCopy)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
