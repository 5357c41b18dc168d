// Menus and pages as a user meets them on the headless desktop: a popup of
// 30 items opening until its first frame is on the screen (measured once
// more for a menu whose items changed, so it is measured again), the
// pointer moving from item to item of an open popup (each step painted and
// presented), and switching pages of a page control with 20 pages of 50
// controls each (the new page's controls painted).
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"

using namespace velmora;

namespace {

using Clock = std::chrono::steady_clock;

// A form with a popup menu of 30 items, some with shortcuts, a separator
// every ten.
struct TMenuSetup {
  THeadlessSession Session;
  TForm* Form = nullptr;
  TPopupMenu* Menu = nullptr;
  TMenuSetup() {
    Form = new TForm(Application);
    Form->SetBounds(50, 50, 500, 400);
    Menu = new TPopupMenu(Form);
    for (int i = 0; i < 30; ++i) {
      auto* item = new TMenuItem(Form);
      item->SetCaption(i % 10 == 9 ? String("-") : "Menu item &" + std::to_string(i));
      if (i % 3 == 0) item->SetShortCut(ShortCut('A' + i % 26, {ssCtrl}));
      Menu->Items()->Add(item);
    }
    Form->Show();
    ProcessPendingMessages();
  }
};

void PopupOpen(benchmark::State& state, bool changed) {
  TMenuSetup setup;
  Clock::time_point shown;
  bool first = true;
  setup.Session.Desktop().SetIdleScript([&] {
    if (first) shown = Clock::now();  // the first frame was presented before the wait
    first = false;
    setup.Session.Desktop().KeyPress(VK_ESCAPE);
    return true;
  });
  int k = 0;
  for (auto _ : state) {
    // A changed caption makes the popup measure its items again.
    if (changed) setup.Menu->Items()->Items(0)->SetCaption("Menu item &" + std::to_string(k++ % 2));
    first = true;
    const auto start = Clock::now();
    setup.Menu->Popup(100, 100);
    state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
  }
  setup.Session.Desktop().SetIdleScript(nullptr);
}

void BM_PopupOf30ItemsFirstFrame(benchmark::State& state) {
  PopupOpen(state, false);
}
BENCHMARK(BM_PopupOf30ItemsFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PopupOf30ChangedItemsFirstFrame(benchmark::State& state) {
  PopupOpen(state, true);
}
BENCHMARK(BM_PopupOf30ChangedItemsFirstFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PopupHoverStep(benchmark::State& state) {
  TMenuSetup setup;
  THeadlessBackend& desk = setup.Session.Desktop();
  bool done = false;
  desk.SetIdleScript([&] {
    if (done) return false;
    done = true;
    TMenuTrackState s;
    GetMenuTrackState(&s);
    std::vector<TPoint> centres;
    for (int i = 0; i < 30; ++i) {
      TRect r;
      if (GetMenuItemRect(setup.Form->Handle(), s.Popups[0], static_cast<UINT>(i), &r))
        centres.push_back({r.Left + r.Width() / 2, r.Top + r.Height() / 2});
    }
    size_t i = 0;
    for (auto _ : state) {
      // One step to the next item: the hot item moves, both are painted, the frame is presented.
      const TPoint p = centres[i++ % centres.size()];
      desk.MouseMove(p.X, p.Y);
      ProcessPendingMessages();
    }
    desk.KeyPress(VK_ESCAPE);
    return true;
  });
  setup.Menu->Popup(100, 100);
  desk.SetIdleScript(nullptr);
}
BENCHMARK(BM_PopupHoverStep)->Unit(benchmark::kMicrosecond);

void BM_PageControlSwitch(benchmark::State& state) {
  THeadlessSession session;
  auto* form = new TForm(Application);
  form->SetBounds(0, 0, 800, 600);
  auto* pages = new TPageControl(form);
  pages->SetParent(form);
  pages->SetAlign(alClient);
  for (int p = 0; p < 20; ++p) {
    auto* sheet = new TTabSheet(form);
    sheet->SetPageControl(pages);
    sheet->SetCaption("Page " + std::to_string(p));
    for (int i = 0; i < 50; ++i) {
      auto* b = new TButton(form);
      b->SetParent(sheet);
      b->SetBounds(8 + (i % 5) * 150, 8 + (i / 5) * 40, 140, 30);
      b->SetCaption("Button " + std::to_string(i));
    }
  }
  form->Show();
  ProcessPendingMessages();
  for (auto _ : state) {
    pages->SelectNextPage(true);
    ProcessPendingMessages();
  }
}
BENCHMARK(BM_PageControlSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
