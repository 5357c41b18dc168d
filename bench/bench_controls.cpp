// The control layer's hot paths: a message through Perform and the hooks,
// a full repaint of a form with many controls, a realignment.
#include <benchmark/benchmark.h>

#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"

using namespace velmora;

namespace {

// Times three control-layer paths, each in its own headless session with a form built before the
// timed loop. One sends a message through a replaced WindowProc, one forces synchronous repaints
// of a button grid, and one resizes a form of aligned children.
void BM_PerformThroughAHook(benchmark::State& state) {
  THeadlessSession session;
  auto* form = new TForm(Application);
  auto* label = new TLabel(form);
  label->SetParent(form);
  auto old = label->WindowProc;
  label->WindowProc = [old](TMessage& m) { old(m); };
  for (auto _ : state) benchmark::DoNotOptimize(label->Perform(CM_HITTEST, 0, 0));
}
BENCHMARK(BM_PerformThroughAHook);

void BM_RepaintFormWithButtons(benchmark::State& state) {
  THeadlessSession session;
  auto* form = new TForm(Application);
  form->SetBounds(0, 0, 800, 600);
  for (int i = 0; i < state.range(0); ++i) {
    auto* b = new TButton(form);
    b->SetParent(form);
    // Eight columns: button 127 lands at (675, 460) and ends at (765, 485), inside the 800 x 600
    // form.
    b->SetBounds(10 + (i % 8) * 95, 10 + (i / 8) * 30, 90, 25);
    b->SetCaption("Button " + std::to_string(i));
  }
  form->Show();
  // Handles what Show left queued, so the first paint stays out of the timing.
  ProcessPendingMessages();
  for (auto _ : state) {
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}
BENCHMARK(BM_RepaintFormWithButtons)->Arg(16)->Arg(128);

void BM_RealignPanels(benchmark::State& state) {
  THeadlessSession session;
  auto* form = new TForm(Application);
  form->SetBounds(0, 0, 800, 600);
  const TAlign aligns[] = {alTop, alLeft, alBottom, alRight};
  for (int i = 0; i < 50; ++i) {
    auto* p = new TCustomControl(form);
    p->SetBounds(0, 0, 10, 10);
    p->SetAlign(aligns[i % 4]);
    p->SetParent(form);
  }
  int w = 800;
  for (auto _ : state) {
    // Alternates 801 and 800, because repeating the same bounds would give the form no size change
    // to realign for.
    w = w == 800 ? 801 : 800;
    form->SetBounds(0, 0, w, 600);
  }
}
BENCHMARK(BM_RealignPanels);

}  // namespace
