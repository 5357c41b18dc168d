// The text and list controls of the platform layer under load: a keystroke
// in a memo of 100 KB and of 1 MB (lines of 50 bytes, 2,000 and 20,000 of
// them), at the end and in the middle, with word wrap on and off; a page of
// scrolling and a repaint of a list box of 1,000 and of 1,000,000 items.
// Each keystroke goes in as a person types it (key down, text, key up on the
// headless desktop) and includes the repaint it causes; the "per_key" counter
// is the time of one keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"

using namespace velmora;

namespace {

// Lines of 49 characters and a break: words of several lengths, so that
// wrapping has spaces to break at.
std::string MemoText(size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  const char* words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing", "elit"};
  int line = 0;
  while (text.size() < bytes) {
    std::string l = std::to_string(line++);
    for (int w = 0; l.size() < 49; ++w) l += ' ', l += words[(line + w) % 8];
    l.resize(49);
    text += l;
    text += '\n';
  }
  text.pop_back();
  return text;
}

void BM_MemoKeystroke(benchmark::State& state) {
  const size_t kb = static_cast<size_t>(state.range(0));
  const bool wrap = state.range(1) != 0;
  const bool middle = state.range(2) != 0;
  THeadlessSession session;
  auto* form = new TForm(Application);
  form->SetBounds(0, 0, 640, 480);
  auto* memo = new TMemo(form);
  memo->SetParent(form);
  memo->SetBounds(8, 8, 400, 300);
  memo->SetScrollBars(ssVertical);
  memo->SetWordWrap(wrap);
  memo->SetText(MemoText(kb * 1000));
  form->Show();
  memo->SetFocus();
  const int pos = middle ? memo->GetTextLen() / 2 : memo->GetTextLen();
  memo->SetSelStart(pos);
  ProcessPendingMessages();
  THeadlessBackend& desk = session.Desktop();
  for (auto _ : state) {
    desk.TypeText("x");
    desk.KeyPress(VK_BACK);
  }
  if (memo->GetTextLen() != static_cast<int>(MemoText(kb * 1000).size())) state.SkipWithError("text changed");
  state.counters["per_key"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.SetLabel(std::to_string(memo->Lines()->Count()) + " lines");
}
BENCHMARK(BM_MemoKeystroke)
    ->ArgNames({"KB", "wrap", "middle"})
    ->Args({100, 0, 0})
    ->Args({1000, 0, 0})
    ->Args({100, 0, 1})
    ->Args({1000, 0, 1})
    ->Args({100, 1, 0})
    ->Args({1000, 1, 0})
    ->Args({100, 1, 1})
    ->Args({1000, 1, 1})
    ->Unit(benchmark::kMicrosecond);

// A shown list box of n items in a form, focused.
TListBox* MakeListBox(THeadlessSession&, int n) {
  auto* form = new TForm(Application);
  form->SetBounds(0, 0, 400, 400);
  auto* list = new TListBox(form);
  list->SetParent(form);
  list->SetBounds(8, 8, 200, 300);
  TStrings* items = list->Items();
  items->BeginUpdate();
  for (int i = 0; i < n; ++i) items->Add("Item number " + std::to_string(i));
  items->EndUpdate();
  form->Show();
  ProcessPendingMessages();
  return list;
}

void BM_ListBoxPageScroll(benchmark::State& state) {
  THeadlessSession session;
  TListBox* list = MakeListBox(session, static_cast<int>(state.range(0)));
  const int pages = list->Count() / list->VisibleCount() - 2;
  int page = 0;
  for (auto _ : state) {
    // Down a page and painted, back to the top after the last one.
    list->Perform(WM_VSCROLL, ++page < pages ? SB_PAGEDOWN : SB_TOP);
    if (page >= pages) page = 0;
    ProcessPendingMessages();
  }
  state.SetLabel(std::to_string(list->Count()) + " items");
}
BENCHMARK(BM_ListBoxPageScroll)->ArgName("items")->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

void BM_ListBoxRepaint(benchmark::State& state) {
  THeadlessSession session;
  TListBox* list = MakeListBox(session, static_cast<int>(state.range(0)));
  list->SetTopIndex(list->Count() / 2);
  list->SetItemIndex(list->Count() / 2 + 3);
  ProcessPendingMessages();
  for (auto _ : state) {
    list->Invalidate();
    list->Update();
  }
  state.SetLabel(std::to_string(list->Count()) + " items");
}
BENCHMARK(BM_ListBoxRepaint)->ArgName("items")->Arg(1000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

}  // namespace
