// The candidate list that finds the next window to paint must agree with the
// plain scan of the whole tree. Over random window trees (nesting, sizes and
// positions, WS_CLIPCHILDREN and WS_CLIPSIBLINGS, frames, window regions,
// hidden windows, paints that invalidate other windows or themselves, before
// or after EndPaint and without end, paints that resize their window) and
// random invalidations, both deliver the same paints in the same order with
// the same update regions, and leave the same pixels on every surface.
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "WindowTestUtil.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/windows/Wnd_p.h"

namespace velmora::test {
namespace {

// What one window received: the message and, for a paint, the update region
// (client coordinates) as GetUpdateRgn and BeginPaint gave it.
struct TPaintEvent {
  TPaintEvent(int window, UINT msg) : Window(window), Msg(msg) {}
  int Window = 0;
  UINT Msg = 0;
  std::vector<TRect> Update;
  TRect PaintBox;
  bool Erase = false;
  bool operator==(const TPaintEvent&) const = default;
};

struct TRun {
  std::vector<TPaintEvent> Events;
  std::vector<std::vector<uint32_t>> Surfaces;  // per round, the surfaces of every top-level window
};

// When a paint invalidates: the update area BeginPaint took is gone by
// then, so what is invalidated is a paint of its own, unless it comes first.
enum class TAskWhen { BeforeBeginPaint, BeforeEndPaint, AfterEndPaint };

// How a window of the scenario paints: its colour, whom its paints
// invalidate and when, and how often its paints change its size (which
// asks its parent to paint what it uncovers).
struct TWindowPlan {
  TColor Color = clBlack;
  int Invalidates = -1;  // the window index its first paints invalidate, or -1
  int InvalidationsLeft = 0;
  TAskWhen When = TAskWhen::AfterEndPaint;
  int ResizesLeft = 0;
};

struct TScenarioState {
  std::vector<HWND> Windows;
  std::vector<TWindowPlan> Plans;
  TRun* Run = nullptr;
};
TScenarioState* gScenario = nullptr;

int IndexOf(HWND h) {
  return static_cast<int>(GetWindowLongPtr(h, GWLP_USERDATA));
}

LRESULT RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (!gScenario) return DefWindowProc(h, m, w, l);  // the desktop going away
  TScenarioState& sc = *gScenario;
  const int i = IndexOf(h);
  switch (m) {
    case WM_NCPAINT:
      sc.Run->Events.emplace_back(i, m);
      return DefWindowProc(h, m, w, l);
    case WM_ERASEBKGND:
      sc.Run->Events.emplace_back(i, m);
      return 0;  // not erased: BeginPaint's caller is told to
    case WM_PAINT: {
      TPaintEvent e(i, m);
      TWindowPlan& plan = sc.Plans[size_t(i)];
      auto ask = [&](TAskWhen when) {
        if (plan.When != when || plan.Invalidates < 0 || plan.InvalidationsLeft <= 0) return;
        --plan.InvalidationsLeft;
        TRect part = Rect(0, 0, 12, 9);
        InvalidateRect(sc.Windows[size_t(plan.Invalidates)], &part, plan.InvalidationsLeft % 2 == 0);
      };
      ask(TAskWhen::BeforeBeginPaint);
      TOwnedRgn upd(0, 0, 0, 0);
      GetUpdateRgn(h, upd.Get(), false);
      e.Update = GetRegionRects(upd.Get());
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      e.PaintBox = ps.rcPaint;
      e.Erase = ps.fErase;
      sc.Run->Events.push_back(e);
      ask(TAskWhen::BeforeEndPaint);
      // A fill that shows the clip, a stripe that shows whether the erase was asked for.
      TRect r;
      GetClientRect(h, &r);
      HBRUSH fill = CreateSolidBrush(sc.Plans[size_t(i)].Color);
      FillRect(dc, r, fill);
      DeleteObject(fill);
      if (ps.fErase) {
        HBRUSH stripe = CreateSolidBrush(clWhite);
        FillRect(dc, Rect(r.Left, r.Top, r.Right, r.Top + 2), stripe);
        DeleteObject(stripe);
      }
      EndPaint(h, &ps);
      ask(TAskWhen::AfterEndPaint);
      if (plan.ResizesLeft > 0 && GetParent(h)) {
        --plan.ResizesLeft;
        TRect wr;
        GetWindowRect(h, &wr);
        const int d = plan.ResizesLeft % 2 ? -2 : 2;
        SetWindowPos(h, nullptr, 0, 0, std::max(1, wr.Width() + d), std::max(1, wr.Height() + d),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      return 0;
    }
    default:
      return DefWindowProc(h, m, w, l);
  }
}

void RegisterRecordingClass() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = RecordingProc;
  wc.hbrBackground = clNone;
  wc.lpszClassName = "TestPaintRecord";
  RegisterClass(wc);
}

// A random shape in window coordinates for a w x h window.
HRGN RandomShape(std::mt19937& rng, int w, int h) {
  switch (rng() % 3) {
    case 0:
      return CreateEllipticRgn(0, 0, w, h);
    case 1:
      return CreateRectRgn(int(rng() % unsigned(w / 2 + 1)), 0, w, h - int(rng() % unsigned(h / 2 + 1)));
    default: {
      HRGN a = CreateRectRgn(0, 0, w / 2 + 1, h);
      HRGN b = CreateRectRgn(0, h / 3, w, h / 3 + h / 4 + 1);
      CombineRgn(a, a, b, RGN_OR);
      DeleteObject(b);
      return a;
    }
  }
}

TRect RandomRect(std::mt19937& rng, int w, int h) {
  const int l = int(rng() % unsigned(w + 20)) - 10, t = int(rng() % unsigned(h + 20)) - 10;
  return Rect(l, t, l + 1 + int(rng() % unsigned(w)), t + 1 + int(rng() % unsigned(h)));
}

// Builds a tree from the seed, then runs rounds of random invalidations and
// changes, each followed by the paints of the pump, under one scheduler.
TRun RunScenario(unsigned seed, wnd::TPaintScheduler scheduler) {
  THeadlessDesktop desk(TSize{900, 700});
  wnd::SetPaintScheduler(scheduler);
  RegisterRecordingClass();
  TRun run;
  TScenarioState sc;
  sc.Run = &run;
  gScenario = &sc;
  std::mt19937 rng(seed);
  auto add = [&](HWND h) {
    SetWindowLongPtr(h, GWLP_USERDATA, intptr_t(sc.Windows.size()));
    sc.Windows.push_back(h);
    TWindowPlan plan;
    plan.Color = TColor(rng() & 0xFFFFFF);
    sc.Plans.push_back(plan);
  };
  const int tops = 1 + int(rng() % 3);
  for (int t = 0; t < tops; ++t) {
    const DWORD style =
        (rng() % 2 ? WS_OVERLAPPEDWINDOW : WS_POPUP) | WS_VISIBLE | (rng() % 3 == 0 ? WS_CLIPCHILDREN : 0);
    HWND h = CreateWindowEx(0, "TestPaintRecord", "top", style, int(rng() % 400), int(rng() % 300),
                            120 + int(rng() % 300), 100 + int(rng() % 250), nullptr, 0, nullptr);
    add(h);
  }
  // A small tree keeps to the candidate list, a large one goes past it to the scan.
  const int children = int(rng() % 4 == 0 ? 30 + rng() % 50 : 2 + rng() % 20);
  for (int c = 0; c < children; ++c) {
    HWND parent = sc.Windows[rng() % sc.Windows.size()];
    TRect pr;
    GetClientRect(parent, &pr);
    const int pw = std::max(8, pr.Width()), ph = std::max(8, pr.Height());
    DWORD style = WS_CHILD | (rng() % 8 ? WS_VISIBLE : 0) | (rng() % 2 ? WS_CLIPSIBLINGS : 0) |
                  (rng() % 3 == 0 ? WS_CLIPCHILDREN : 0) | (rng() % 6 == 0 ? WS_BORDER : 0);
    const int w = 6 + int(rng() % unsigned(pw)), h = 6 + int(rng() % unsigned(ph));
    HWND child = CreateWindowEx(0, "TestPaintRecord", "", style, int(rng() % unsigned(pw)) - w / 3,
                                int(rng() % unsigned(ph)) - h / 3, w, h, parent, 0, nullptr);
    add(child);
    if (rng() % 5 == 0) SetWindowRgn(child, RandomShape(rng, w, h), false);
  }
  for (TWindowPlan& plan : sc.Plans) {
    if (rng() % 8 == 0) {
      plan.Invalidates = int(rng() % sc.Windows.size());
      // More than a pass allows, for a few; without end for fewer still.
      plan.InvalidationsLeft = rng() % 6 == 0 ? 1 << 30 : 1 + int(rng() % 12);
      plan.When = TAskWhen(rng() % 3);
    }
    // Many children changing size at once: their parents repaint often.
    if (rng() % 3 == 0) plan.ResizesLeft = 1 + int(rng() % 3);
  }
  ProcessPendingMessages();
  for (int round = 0; round < 10; ++round) {
    const int ops = 1 + int(rng() % 8);
    for (int op = 0; op < ops; ++op) {
      HWND h = sc.Windows[rng() % sc.Windows.size()];
      TRect cr;
      GetClientRect(h, &cr);
      const int w = std::max(1, cr.Width()), hh = std::max(1, cr.Height());
      const TRect r = RandomRect(rng, w, hh);
      switch (rng() % 10) {
        case 0:
        case 1:
          InvalidateRect(h, rng() % 3 ? &r : nullptr, rng() % 2);
          break;
        case 2: {
          TOwnedRgn e(CreateEllipticRgn(r.Left, r.Top, r.Right, r.Bottom));
          InvalidateRgn(h, e.Get(), rng() % 2);
          break;
        }
        case 3: {
          const UINT kinds[] = {RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN,
                                RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN,
                                RDW_INVALIDATE | RDW_ERASE | RDW_FRAME,
                                RDW_VALIDATE | RDW_NOFRAME | RDW_ALLCHILDREN, RDW_INVALIDATE | RDW_UPDATENOW};
          RedrawWindow(h, rng() % 2 ? &r : nullptr, nullptr, kinds[rng() % 5]);
          break;
        }
        case 4:
          ValidateRect(h, rng() % 2 ? &r : nullptr);
          break;
        case 5:
          ShowWindow(h, rng() % 3 ? SW_SHOWNA : SW_HIDE);
          break;
        case 6: {
          TRect wr;
          GetWindowRect(h, &wr);
          if (GetParent(h)) {
            TPoint p{wr.Left, wr.Top};
            ScreenToClient(GetParent(h), &p);
            MoveWindow(h, p.X + int(rng() % 21) - 10, p.Y + int(rng() % 21) - 10, wr.Width(), wr.Height(),
                       true);
          }
          break;
        }
        case 7:
          if (GetParent(h)) SetWindowRgn(h, rng() % 3 ? RandomShape(rng, w + 2, hh + 2) : nullptr, true);
          break;
        case 8:
          SendMessage(h, WM_SETREDRAW, rng() % 3 != 0, 0);
          break;
        default:
          LockWindowUpdate(rng() % 2 ? h : nullptr);
          break;
      }
    }
    if (rng() % 4 == 0) LockWindowUpdate(nullptr);
    ProcessPendingMessages();
    std::vector<uint32_t> pixels;
    for (int t = 0; t < tops; ++t) {
      const TSurface32* s = GetWindowSurface(sc.Windows[size_t(t)]);
      for (int y = 0; s && y < s->Height; ++y) pixels.insert(pixels.end(), s->Row(y), s->Row(y) + s->Width);
    }
    run.Surfaces.push_back(std::move(pixels));
    run.Events.emplace_back(-1, UINT(round));  // a mark between rounds
  }
  LockWindowUpdate(nullptr);
  gScenario = nullptr;
  wnd::SetPaintScheduler(wnd::TPaintScheduler::Candidates);
  return run;
}

std::string Describe(const TPaintEvent& e) {
  std::ostringstream s;
  if (e.Window < 0) return "end of round " + std::to_string(e.Msg);
  s << "window " << e.Window
    << (e.Msg == WM_PAINT     ? " WM_PAINT"
        : e.Msg == WM_NCPAINT ? " WM_NCPAINT"
                              : " WM_ERASEBKGND");
  if (e.Msg == WM_PAINT) {
    s << " box " << e.PaintBox.Left << "," << e.PaintBox.Top << "," << e.PaintBox.Right << ","
      << e.PaintBox.Bottom << (e.Erase ? " erase" : "") << " update";
    for (const TRect& r : e.Update)
      s << " [" << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom << "]";
  }
  return s.str();
}

// The first difference between the two runs, or an empty string.
std::string FirstDifference(const TRun& fast, const TRun& plain) {
  const size_t n = std::min(fast.Events.size(), plain.Events.size());
  for (size_t i = 0; i < n; ++i)
    if (!(fast.Events[i] == plain.Events[i]))
      return "message " + std::to_string(i) + ": candidates gave " + Describe(fast.Events[i]) +
             ", the scan " + Describe(plain.Events[i]);
  if (fast.Events.size() != plain.Events.size())
    return "candidates gave " + std::to_string(fast.Events.size()) + " messages, the scan " +
           std::to_string(plain.Events.size());
  for (size_t r = 0; r < fast.Surfaces.size(); ++r)
    if (fast.Surfaces[r] != plain.Surfaces[r]) return "the surfaces differ after round " + std::to_string(r);
  return {};
}

TEST(PaintScheduler, CandidateListAgreesWithThePlainScanOverRandomTrees) {
  constexpr unsigned kFirstSeed = 1, kSeeds = 150;
  size_t paints = 0;
  for (unsigned seed = kFirstSeed; seed < kFirstSeed + kSeeds; ++seed) {
    const TRun fast = RunScenario(seed, wnd::TPaintScheduler::Candidates);
    const TRun plain = RunScenario(seed, wnd::TPaintScheduler::TreeScan);
    const std::string diff = FirstDifference(fast, plain);
    ASSERT_TRUE(diff.empty()) << "seed " << seed << ": " << diff;
    paints += fast.Events.size();
  }
  // The scenarios paint for real.
  EXPECT_GT(paints, size_t(kSeeds) * 20);
}

// Logs paints; the first child to paint turns redrawing off on its parent.
LRESULT StopRedrawProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_PAINT && Log().empty()) SendMessage(GetParent(h), WM_SETREDRAW, 0, 0);
  return FillProc(h, m, w, l);
}

// A window that stops redrawing keeps its children's paints waiting, also
// when the scheduler would resume right after a child that painted before
// the stop: with a few dirty children (the candidate list) and with many
// (the scan).
TEST(PaintScheduler, ChildrenWaitWhileTheirParentDoesNotRedraw) {
  for (const int children : {3, 40}) {
    THeadlessDesktop desk;
    Log().clear();
    WNDCLASS wc;
    wc.lpfnWndProc = StopRedrawProc;
    wc.lpszClassName = "TestStopRedraw";
    RegisterClass(wc);
    HWND top = MakeTop(0, 0, 400, 300, WS_POPUP | WS_VISIBLE);
    HWND box = MakeChild(top, 0, 0, 400, 300, clGray, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN);
    std::vector<HWND> kids;
    for (int i = 0; i < children; ++i)
      kids.push_back(MakeChild(box, (i % 10) * 40, (i / 10) * 40, 30, 30, clRed, WS_CHILD | WS_VISIBLE,
                               "TestStopRedraw"));
    ProcessPendingMessages();
    Log().clear();
    for (HWND k : kids) InvalidateRect(k, nullptr, false);
    ProcessPendingMessages();
    EXPECT_EQ(Logged({WM_PAINT}).size(), 1u) << children << " children";
    SendMessage(box, WM_SETREDRAW, 1, 0);
    ProcessPendingMessages();
    EXPECT_EQ(Logged({WM_PAINT}).size(), size_t(children)) << children << " children";
    Log().clear();
  }
}

}  // namespace
}  // namespace velmora::test
