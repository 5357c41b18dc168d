// The window system's costs: message dispatch; one full paint of a top-level
// window with 1,000 child windows against one copy of its surface; on a grid
// of 1,000 children as a form of buttons lays them out, an exposure around
// them, a repaint of each, a repaint of two far apart (what the presents
// copy); and the window under the pointer among 100 and 1,000 children,
// also while one of them keeps moving.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/windows/HeadlessDesktop.h"

namespace velmora {
namespace {

LRESULT Trivial(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_USER) return w + l;
  return DefWindowProc(h, m, w, l);
}

WNDPROC gInner = nullptr;
LRESULT Subclass(HWND h, UINT m, WPARAM w, LPARAM l) {
  return CallWindowProc(gInner, h, m, w, l);
}

LRESULT Filler(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    TRect r;
    GetClientRect(h, &r);
    FillRect(dc, r, GetSysColorBrush(static_cast<int>(GetWindowLongPtr(h, GWLP_USERDATA))));
    EndPaint(h, &ps);
    return 0;
  }
  if (m == WM_ERASEBKGND) return 1;
  return DefWindowProc(h, m, w, l);
}

void RegisterBenchClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASS t;
  t.lpfnWndProc = Trivial;
  t.lpszClassName = "BenchTrivial";
  RegisterClass(t);
  WNDCLASS f;
  f.lpfnWndProc = Filler;
  f.lpszClassName = "BenchFill";
  RegisterClass(f);
}

void BM_SendMessage(benchmark::State& state) {
  THeadlessDesktop desk;
  RegisterBenchClasses();
  HWND h = CreateWindowEx(0, "BenchTrivial", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  intptr_t sum = 0;
  for (auto _ : state) sum += SendMessage(h, WM_USER, 1, 2);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SendMessage);

void BM_SendMessageThroughSubclass(benchmark::State& state) {
  THeadlessDesktop desk;
  RegisterBenchClasses();
  HWND h = CreateWindowEx(0, "BenchTrivial", "", WS_POPUP, 0, 0, 10, 10, nullptr, 0, nullptr);
  gInner = reinterpret_cast<WNDPROC>(SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<intptr_t>(Subclass)));
  intptr_t sum = 0;
  for (auto _ : state) sum += SendMessage(h, WM_USER, 1, 2);
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SendMessageThroughSubclass);

constexpr int kWidth = 800, kHeight = 600;

void BM_FullPaint1000Children(benchmark::State& state) {
  THeadlessDesktop desk;
  RegisterBenchClasses();
  HWND top = CreateWindowEx(0, "BenchFill", "", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, kWidth,
                            kHeight, nullptr, 0, nullptr);
  SetWindowLongPtr(top, GWLP_USERDATA, COLOR_WINDOW);
  // 40 x 25 children of 20 x 24 pixels: they tile the surface.
  for (int i = 0; i < 1000; ++i) {
    HWND c = CreateWindowEx(0, "BenchFill", "", WS_CHILD | WS_VISIBLE, (i % 40) * 20, (i / 40) * 24, 20, 24,
                            top, i, nullptr);
    SetWindowLongPtr(c, GWLP_USERDATA, i % 2 ? COLOR_BTNFACE : COLOR_HIGHLIGHT);
  }
  ProcessPendingMessages();
  for (auto _ : state) {
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  state.SetItemsProcessed(state.iterations() * 1001);
}
BENCHMARK(BM_FullPaint1000Children)->Unit(benchmark::kMillisecond);

// A top-level window holding `count` children on a grid of 38 x 34 pixels
// with 3-pixel gaps (40 columns), as a form full of buttons is laid out.
struct TGridWindow {
  explicit TGridWindow(int count, DWORD topStyle = WS_CLIPCHILDREN) {
    RegisterBenchClasses();
    const int cols = 40, rows = (count + cols - 1) / cols;
    top = CreateWindowEx(0, "BenchFill", "", WS_POPUP | WS_VISIBLE | topStyle, 0, 0, 8 + cols * 41,
                         8 + rows * 37, nullptr, 0, nullptr);
    SetWindowLongPtr(top, GWLP_USERDATA, COLOR_BTNFACE);
    for (int i = 0; i < count; ++i) {
      HWND c = CreateWindowEx(0, "BenchFill", "", WS_CHILD | WS_VISIBLE, 4 + (i % cols) * 41,
                              4 + (i / cols) * 37, 38, 34, top, i, nullptr);
      SetWindowLongPtr(c, GWLP_USERDATA, COLOR_WINDOW);
      children.push_back(c);
    }
    ProcessPendingMessages();
  }
  HWND top = nullptr;
  std::vector<HWND> children;
};

// The parent alone repaints the gaps between its 1,000 children, then the
// surface is presented: what an exposure of a form full of buttons costs
// the window system.
void BM_ExposeAround1000Children(benchmark::State& state) {
  THeadlessDesktop desk;
  TGridWindow g(1000);
  for (auto _ : state) {
    InvalidateRect(g.top, nullptr, false);
    ProcessPendingMessages();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExposeAround1000Children)->Unit(benchmark::kMicrosecond);

// Every child invalidated, then painted and presented.
void BM_RepaintEach1000Children(benchmark::State& state) {
  THeadlessDesktop desk;
  TGridWindow g(1000);
  for (auto _ : state) {
    for (HWND c : g.children) InvalidateRect(c, nullptr, false);
    ProcessPendingMessages();
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RepaintEach1000Children)->Unit(benchmark::kMicrosecond);

// Two children far apart repaint: what one present of a sparse change costs.
void BM_RepaintTwoFarChildren(benchmark::State& state) {
  THeadlessDesktop desk;
  TGridWindow g(1000);
  for (auto _ : state) {
    InvalidateRect(g.children.front(), nullptr, false);
    InvalidateRect(g.children.back(), nullptr, false);
    ProcessPendingMessages();
  }
}
BENCHMARK(BM_RepaintTwoFarChildren)->Unit(benchmark::kMicrosecond);

// The window under the pointer among `range` children, the pointer moving
// between two of them so that no answer is remembered.
void BM_WindowFromPoint(benchmark::State& state) {
  THeadlessDesktop desk;
  TGridWindow g(int(state.range(0)));
  const TPoint a{10, 10}, b{10 + 41, 10};
  bool flip = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(WindowFromPoint(flip ? a : b));
    flip = !flip;
  }
}
BENCHMARK(BM_WindowFromPoint)->Arg(100)->Arg(1000);

// The same while a child moves between every two searches (an animation
// under the pointer): no search finds the tree as the one before left it.
void BM_WindowFromPointWhileAChildMoves(benchmark::State& state) {
  THeadlessDesktop desk;
  TGridWindow g(int(state.range(0)));
  HWND moving = g.children.back();
  int step = 0;
  for (auto _ : state) {
    SetWindowPos(moving, nullptr, step % 40, 4, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    benchmark::DoNotOptimize(WindowFromPoint({10 + 41 * (step % 2), 10}));
    ++step;
  }
}
BENCHMARK(BM_WindowFromPointWhileAChildMoves)->Arg(1000);

void BM_SurfaceMemcpy(benchmark::State& state) {
  std::vector<uint32_t> a(size_t(kWidth) * kHeight, 0x123456), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * sizeof(uint32_t));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * int64_t(a.size() * sizeof(uint32_t)));
}
BENCHMARK(BM_SurfaceMemcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
