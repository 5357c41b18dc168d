// A skinned form of 1280 x 800 with a form skin provider and 200 skinned
// buttons (a column of them anchored to the right edge), under the shipped
// folder skins:
//   SkinSwitch       a skin switch until the frame and every control have repainted
//   ResizeStep       one new size until the frame, the client and the moved
//                    buttons have repainted
//   TitleHover       the pointer from one title button to the next, until the
//                    two buttons are on the screen (with no controls and with 200)
//   PrepareCache     the whole window painted into the cache, set against a
//                    memcpy of as many bytes in the same run ("ratio")
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "controls/qControlsRegistry.h"
#include "controls/qCustomButton.h"
#include "forms/qSkinProvider.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qSkinManager.h"

namespace velmora {

namespace {

constexpr int kWidth = 1280, kHeight = 800;

struct TSkinnedForm {
  explicit TSkinnedForm(int controls) : session(TSize{1700, 1100}) {
    form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(20, 20, kWidth, kHeight);
    form->SetCaption("A skinned form of 1280 x 800");
    provider = new TqSkinProvider(form);
    manager = new TqSkinManager(form);
    manager->SetSkinDirectory(SkinsFolder());
    // 190 buttons on a grid, 10 in a column anchored to the right edge.
    for (int i = 0; i < controls; ++i) {
      auto* b = new TqButton(form);
      b->SetParent(form);
      if (i % 20 == 19) {
        b->SetBounds(kWidth - 120, 10 + (i / 20) * 40, 90, 30);
        b->SetAnchors({akTop, akRight});
      } else {
        b->SetBounds(10 + (i % 19) * 60, 10 + (i / 20) * 40, 56, 30);
      }
      b->SetCaption("B");
      buttons.push_back(b);
    }
    manager->SetSkinName("Daylight");
    manager->SetActive(true);
    form->Show();
    session.Flush();
  }
  static String SkinsFolder() { return String(VELMORA_SOURCE_DIR) + "/skins"; }
  bool Skinned(benchmark::State& state) const {
    if (provider->Skinned()) return true;
    static const String message = "the Daylight skin did not load from " + SkinsFolder();
    state.SkipWithError(message.c_str());
    return false;
  }
  // A title button's centre on the screen.
  TPoint ButtonPoint(int code) const {
    const TRect r = provider->Button(code).Rect;
    return {form->Left() + r.Left + r.Width() / 2, form->Top() + r.Top + r.Height() / 2};
  }
  THeadlessSession session;
  TForm* form = nullptr;
  TqSkinProvider* provider = nullptr;
  TqSkinManager* manager = nullptr;
  std::vector<TqButton*> buttons;
};

void BM_SkinSwitch(benchmark::State& state) {
  TSkinnedForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  bool night = true;
  for (auto _ : state) {
    f.manager->SetSkinName(night ? "Nightfall" : "Daylight");
    f.session.Flush();
    night = !night;
  }
}

void BM_ResizeStep(benchmark::State& state) {
  TSkinnedForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  int step = 0;
  for (auto _ : state) {
    // Back and forth by a few pixels, as a drag of the edge goes.
    f.form->SetBounds(20, 20, kWidth - (step % 2 ? 8 : 0), kHeight - (step % 2 ? 6 : 0));
    f.session.Flush();
    ++step;
  }
}

void BM_TitleHover(benchmark::State& state) {
  TSkinnedForm f(int(state.range(0)));
  if (!f.Skinned(state)) return;
  const TPoint close = f.ButtonPoint(HTCLOSE), max = f.ButtonPoint(HTMAXBUTTON);
  bool onClose = false;
  for (auto _ : state) {
    const TPoint p = onClose ? max : close;
    f.session.Desktop().MouseMove(p.X, p.Y);
    f.session.Flush();
    onClose = !onClose;
  }
  if (f.provider->HotButton() == 0) state.SkipWithError("no title button turned hot");
}

// The cache painted whole, and a memcpy of its bytes, in one run: "ratio"
// is the paint over the copy.
void BM_PrepareCacheAgainstCopy(benchmark::State& state) {
  TSkinnedForm f(0);
  if (!f.Skinned(state)) return;
  TBitmap* cache = f.provider->CacheBmp();
  const size_t bytes = size_t(cache->Stride()) * size_t(cache->Height());
  std::vector<uint8_t> from(bytes, 1), to(bytes);
  using Clock = std::chrono::steady_clock;
  Clock::duration paint{}, copy{};
  for (auto _ : state) {
    f.provider->BGChanged = true;
    Clock::time_point t0 = Clock::now();
    f.provider->PrepareCache();
    paint += Clock::now() - t0;
    t0 = Clock::now();
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    copy += Clock::now() - t0;
  }
  const double n = double(state.iterations());
  const double p = std::chrono::duration<double, std::micro>(paint).count() / n;
  const double c = std::chrono::duration<double, std::micro>(copy).count() / n;
  state.counters["paint_us"] = p;
  state.counters["copy_us"] = c;
  state.counters["ratio"] = c > 0 ? p / c : 0;
}

BENCHMARK(BM_SkinSwitch)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResizeStep)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TitleHover)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrepareCacheAgainstCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
