// Skinned buttons under a folder skin: a skin switch until every button has
// repainted, a repaint from stale caches, an exposure from valid caches, and
// one hover change, for 100 and 1,000 buttons. "per_control" is the time per
// button of one pass.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "controls/qControlsRegistry.h"
#include "controls/qCustomButton.h"
#include "foundation/qMessages.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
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
    const int cols = std::min(40, (count + 9) / 10);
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
  // The shipped skins beside this file's folder.
  static String SkinsFolder() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "skins").string();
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
  for (auto _ : state) {
    RedrawWindow(f.form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    f.session.Flush();
  }
  PerControl(state, int(state.range(0)));
}

void BM_HoverChange(benchmark::State& state) {
  TButtonForm f(int(state.range(0)));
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
  for (auto _ : state)
    for (TqButton* b : f.buttons) b->FadePaintCache();
  PerControl(state, int(state.range(0)));
}

BENCHMARK(BM_SkinSwitch)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintStaleCaches)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintValidCaches)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HoverChange)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CacheRebuildOnly)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
