// The skinned scroll bar under the shipped skins: one position step of a
// shown 300 x 17 bar (17 x 300 vertical), until its window has repainted,
// for each skin. Beside it, the nine-slice painting of a track-sized
// rectangle alone with a uniform mask of cells of 1, 4, 9 and 16 pixels:
// what the cell size of a track mask costs the painter.
#include <benchmark/benchmark.h>

#include <memory>

#include "controls/qControlsRegistry.h"
#include "controls/qScrollBar.h"
#include "controls/qScrollBarLooks.h"
#include "graphics/qGraphUtils.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora {

namespace {

const char* const kSkins[] = {"Daylight", "Nightfall", "TransSkin01"};

// A shown form with one bar on it under a shipped skin.
struct TBarForm {
  TBarForm(const char* skin, bool vertical) {
    RegisterControlsClasses();
    form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(0, 0, 100, 100);
    form->SetClientSize(340, 340);
    manager = new TqSkinManager(form);
    manager->SetSkinDirectory(String(VELMORA_SOURCE_DIR) + "/skins");
    bar = new TqScrollBar(form);
    bar->SetParent(form);
    if (vertical) bar->SetKind(sbVertical);
    bar->SetBounds(20, 20, vertical ? 17 : 300, vertical ? 300 : 17);
    manager->SetSkinName(skin);
    manager->SetActive(true);
    form->Show();
    session.Flush();
  }
  // False (and the benchmark skipped) unless the bar paints from the
  // skin's track sections: the figures of a bare bar are not the ones asked for.
  bool Skinned(benchmark::State& state) const {
    if (SkinData.Active && FindSectionIndex(TqScrollBarLooks::SectionName(spFirstTrack, false)) >= 0)
      return true;
    state.SkipWithError("the skin did not load from the source tree's skins");
    return false;
  }
  THeadlessSession session;
  TForm* form = nullptr;
  TqSkinManager* manager = nullptr;
  TqScrollBar* bar = nullptr;
};

// Steps the position up through the range and back, a repaint each.
void BM_ScrollBarPositionStep(benchmark::State& state) {
  TBarForm f(kSkins[state.range(0)], state.range(1) != 0);
  if (!f.Skinned(state)) return;
  state.SetLabel(kSkins[state.range(0)]);
  int step = 1;
  for (auto _ : state) {
    const int next = f.bar->Position() + step;
    if (next <= f.bar->Min() || next >= f.bar->Max()) step = -step;
    f.bar->SetPosition(next);
    f.session.Flush();
  }
}

// A uniform mask (the pressed state opaque, the others clear) of cells of
// `cell` pixels, nine-slice over a 134 x 17 track (17 x 134 vertical).
void BM_TrackMaskCells(benchmark::State& state) {
  const int cell = int(state.range(0));
  const bool vertical = state.range(1) != 0;
  TBitmap mask(9 * cell, 6 * cell, pf24bit);
  mask.Canvas().Brush().SetColor(RGB(255, 255, 255));
  mask.Canvas().FillRect({0, 0, mask.Width(), mask.Height()});
  mask.Canvas().Brush().SetColor(RGB(200, 204, 212));
  mask.Canvas().FillRect({6 * cell, 0, 9 * cell, 3 * cell});
  mask.Canvas().Brush().SetColor(RGB(0, 0, 0));
  mask.Canvas().FillRect({6 * cell, 3 * cell, 9 * cell, 6 * cell});
  const TRect track = vertical ? Rect(0, 0, 17, 134) : Rect(0, 0, 134, 17);
  TBitmap dst(track.Right, track.Bottom, pf24bit);
  for (auto _ : state) {
    PaintBordersMask(&dst, &mask, 2, track, true);
    benchmark::ClobberMemory();
  }
  state.counters["parts"] = double(BordersMaskParts(mask.Width(), mask.Height(), 2, track, true).size());
}

}  // namespace

BENCHMARK(BM_ScrollBarPositionStep)
    ->ArgNames({"skin", "vertical"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackMaskCells)
    ->ArgNames({"cell", "vertical"})
    ->ArgsProduct({{1, 4, 9, 16}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace velmora
