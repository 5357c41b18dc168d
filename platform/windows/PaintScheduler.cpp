// Which window paints next, and the paint itself (WM_NCPAINT first when the
// frame is dirty, then WM_PAINT). The next window is the first one with
// something to paint in tree order (parents before children), resuming after
// the one painted last while nothing was invalidated since. The plain scan
// walks the tree for it; the candidate list finds the same window among the
// few noted as dirty, and the scan stays as its reference.
#include <algorithm>
#include <vector>

#include "platform/base/Prefetch.h"
#include "platform/windows/Wnd_p.h"

namespace velmora {
namespace wnd {

static bool Locked(const TWnd* w) {
  HWND l = S().LockedUpdate;
  if (!l) return false;
  for (; w; w = w->Parent)
    if (w->Handle() == l) return true;
  return false;
}

// A window whose paints keep asking for repaints, of itself or of another
// window that asks back, would keep one pass of the pump busy forever. Once
// a few of its paints in a pass asked, what it asks further waits for the
// next pass. Repaints asked from elsewhere (a child uncovering its parent)
// never count, however many.
constexpr int kAskingPaintsPerPass = 8;

static bool Held(const TWnd* w) {
  return S().PumpPass && w->HeldPass == S().PumpPass;
}

// w was given something to paint while the painter's paint ran.
static void AskedByPainter(TWnd* w) {
  TState& s = S();
  TWnd* p = Find(reinterpret_cast<HWND>(s.Painter));
  if (!p) return;
  if (p->AskPass != s.PumpPass) {
    p->AskPass = s.PumpPass;
    p->AsksInPass = 0;
  }
  if (!p->PaintAsked) {
    p->PaintAsked = true;
    ++p->AsksInPass;
  }
  if (p->AsksInPass >= kAskingPaintsPerPass) w->HeldPass = s.PumpPass;
}

// The painter of the scheduler's paint, for as long as its message runs.
struct TPainterScope {
  explicit TPainterScope(const TWnd* w) : Outer(S().Painter) { S().Painter = w->Id; }
  ~TPainterScope() { S().Painter = Outer; }
  TPainterScope(const TPainterScope&) = delete;
  TPainterScope& operator=(const TPainterScope&) = delete;
  uintptr_t Outer;
};

// Whether paints may go into w's subtree: a hidden window, a minimised
// top-level one or one told not to redraw keeps all of it waiting.
static bool PaintsReach(const TWnd* w) {
  return w->Visible() && !(w->Minimized && !w->Parent) && !w->NoRedraw;
}

static TWnd* FirstDirty(TWnd* w) {
  if (!PaintsReach(w)) return nullptr;
  if ((w->NcPaintNeeded || !w->Update.IsEmpty()) && !Locked(w) && !Held(w)) return w;
  for (TWnd* c : w->Children)
    if (TWnd* d = FirstDirty(c)) return d;
  return nullptr;
}

// The first dirty window after `from` in tree order: its subtree when
// `descend`, then what follows it and each of its ancestors, within root's
// subtree when root is given.
static TWnd* FirstDirtyAfter(TWnd* from, bool descend, const TWnd* root) {
  if (descend)
    for (TWnd* c : from->Children)
      if (TWnd* d = FirstDirty(c)) return d;
  for (TWnd* cur = from; cur != root; cur = cur->Parent) {
    auto& list = cur->Parent ? cur->Parent->Children : S().TopLevels;
    size_t i = SiblingIndex(cur, list);
    if (i == list.size()) return nullptr;
    for (++i; i < list.size(); ++i)
      if (TWnd* d = FirstDirty(list[i])) return d;
    if (!cur->Parent) break;
  }
  return nullptr;
}

// The tree-order scan over every window, resuming after the last painted one
// while nothing was invalidated since. It walks up from that window once: a
// hidden or minimised window on the way starts the scan over, and one that
// does not redraw keeps its whole subtree waiting, the painted window's part
// of it too, so the scan resumes after it.
static TWnd* ScanForPaint() {
  TState& s = S();
  if (s.PaintCursor && s.CursorEpoch == s.DirtyEpoch)
    if (TWnd* c = Find(reinterpret_cast<HWND>(s.PaintCursor))) {
      TWnd* from = c;
      bool shown = true;
      for (TWnd* a = c; a && shown; a = a->Parent) {
        shown = a->Visible() && !(a->Minimized && !a->Parent);
        if (a->NoRedraw) from = a;
      }
      if (shown)
        if (TWnd* d = FirstDirtyAfter(from, from == c && !c->NoRedraw, nullptr)) return d;
    }
  for (TWnd* t : s.TopLevels)
    if (TWnd* d = FirstDirty(t)) return d;
  return nullptr;
}

static bool HasPaint(const TWnd* w) {
  return w->NcPaintNeeded || !w->Update.IsEmpty();
}

// What the scan asks on its way down to w, and of w itself.
static bool Paintable(const TWnd* w) {
  if (!HasPaint(w) || Locked(w) || Held(w)) return false;
  for (const TWnd* a = w; a; a = a->Parent)
    if (!PaintsReach(a)) return false;
  return true;
}

// Sibling indices from the top-level list down to w: tree order is their
// lexicographic order, an ancestor before its descendants.
static void TreePath(const TWnd* w, std::vector<size_t>& path) {
  path.clear();
  for (; w; w = w->Parent) path.push_back(SiblingIndex(w, w->Parent ? w->Parent->Children : S().TopLevels));
  std::reverse(path.begin(), path.end());
}

// Drops the candidates that were destroyed or have nothing left to paint.
static void PruneCandidates() {
  auto& list = S().PaintCandidates;
  size_t kept = 0;
  for (uintptr_t id : list) {
    TWnd* w = Find(reinterpret_cast<HWND>(id));
    if (!w || !w->PaintListed) continue;
    if (!HasPaint(w)) {
      w->PaintListed = false;
      continue;
    }
    list[kept++] = id;
  }
  list.resize(kept);
}

void NotePaint(TWnd* w) {
  if (S().Painter && S().PumpPass) AskedByPainter(w);
  if (w->PaintListed) return;
  w->PaintListed = true;
  S().PaintCandidates.push_back(w->Id);
}

// Siblings tend to paint one after the other, each from memory the pass
// before left cold. While one paints, what the window system reads of the
// next ones is fetched into the cache in two stages: the window two ahead,
// and the regions of the one next (whose window came in at the paint before).
// A paint of a thousand children takes about a tenth less time with it.
static void PrefetchSiblingsAfter(const TWnd* w) {
  const auto& list = w->Parent ? w->Parent->Children : S().TopLevels;
  const size_t i = SiblingIndex(w, list);
  if (i + 2 < list.size()) {
    const TWnd* a = list[i + 2];
    // The fields the scan and BeginPaint read, from the start of the window to its cached region.
    const void* fields[] = {&a->Id,       &a->Style,  &a->Children,   &a->Update,
                            &a->HeldPass, &a->VisBox, &a->SiblingHint};
    for (const void* field : fields) PrefetchForRead(field);
  }
  if (i + 1 < list.size()) {
    PrefetchRegion(list[i + 1]->Update.Region());
    const TWnd* next = list[i + 1];
    PrefetchRegion(next->VisIsShape ? next->WindowRgn.Get() : next->VisCache.Get());
  }
}

// The same window as the scan, found among the few candidates: the first
// paintable one after the cursor, else the first paintable one.
static TWnd* NextAmongCandidates() {
  TState& s = S();
  PruneCandidates();
  if (s.PaintCandidates.empty()) return nullptr;
  TWnd* cursor = nullptr;
  if (s.PaintCursor && s.CursorEpoch == s.DirtyEpoch)
    if (TWnd* c = Find(reinterpret_cast<HWND>(s.PaintCursor)); c && IsReallyVisible(c)) cursor = c;
  static std::vector<size_t> cursorPath, path, bestPath, afterPath;
  if (cursor) TreePath(cursor, cursorPath);
  TWnd *best = nullptr, *after = nullptr;
  for (uintptr_t id : s.PaintCandidates) {
    TWnd* w = Find(reinterpret_cast<HWND>(id));
    if (!w || !Paintable(w)) continue;
    TreePath(w, path);
    if (!best || path < bestPath) best = w, bestPath = path;
    if (cursor && cursorPath < path && (!after || path < afterPath)) after = w, afterPath = path;
  }
  return after ? after : best;
}

TWnd* NextWindowToPaint() {
  // Past a few candidates, comparing their tree positions at every paint costs more than the scan.
  constexpr size_t kFewCandidates = 32;
  TState& s = S();
  if (s.Scheduler == TPaintScheduler::Candidates && s.PaintCandidates.size() <= kFewCandidates)
    return NextAmongCandidates();
  TWnd* d = ScanForPaint();
  if (d)
    PrefetchSiblingsAfter(d);
  else
    PruneCandidates();  // the list stays bounded while the scan serves
  return d;
}

void CountPaint(TWnd* w) {
  S().PaintCursor = w->Id;
  S().CursorEpoch = S().DirtyEpoch;
  w->PaintAsked = false;
}

TWnd* PaintFrameThenClientUpdate(TWnd* w) {
  if (w->NcPaintNeeded) {
    const HWND h = w->Handle();
    w->NcPaintNeeded = false;
    {
      TPainterScope painter(w);
      SendMessage(h, WM_NCPAINT, 1);
    }
    if (!(w = Find(h))) return nullptr;
  }
  w->Update.Intersect(w->Client);
  return w->Update ? w : nullptr;
}

// The frame first, then WM_PAINT when the client has anything to paint.
void PaintOne(TWnd* w) {
  CountPaint(w);
  if (!(w = PaintFrameThenClientUpdate(w))) return;
  SendPaint(w->Handle(), 0, 0);
}

LRESULT SendPaint(HWND h, WPARAM wParam, LPARAM lParam) {
  TWnd* w = Find(h);
  if (!w) return 0;
  // Also when the procedure fails: what it left untaken is not asked for again.
  struct TUntakenValidated {
    HWND H;
    uint32_t Takes;
    ~TUntakenValidated() {
      TWnd* w = Find(H);
      if (!w || w->UpdateTakes != Takes) return;
      w->Update.Reset();
      w->EraseNeeded = false;
    }
  } untaken{h, w->UpdateTakes};
  TPainterScope painter(w);
  return SendMessage(h, WM_PAINT, wParam, lParam);
}

}  // namespace wnd

using namespace wnd;

static int CountTree(const TWnd* w) {
  int n = 1;
  for (const TWnd* c : w->Children) n += CountTree(c);
  return n;
}

bool UpdateWindow(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  // Parents before children, as the loop would; a bounded number of rounds
  // keeps a window that invalidates itself while painting from spinning.
  const int rounds = 4 * (CountTree(w) + 1);
  for (int round = 0; round < rounds; ++round) {
    TWnd* root = Find(hwnd);
    if (!root) return true;
    TWnd* d = nullptr;
    if (root->Visible()) {
      // Resume after the last painted window while it lies inside this tree.
      TWnd* c = Find(reinterpret_cast<HWND>(S().PaintCursor));
      if (c && S().CursorEpoch == S().DirtyEpoch && (c == root || IsChild(hwnd, c->Handle()))) {
        // A window up to root that paints do not reach keeps its subtree waiting: resume after it.
        TWnd* from = c;
        for (TWnd* a = c; a != root; a = a->Parent)
          if (!PaintsReach(a)) from = a;
        if (PaintsReach(root)) d = FirstDirtyAfter(from, from == c && PaintsReach(c), root);
      }
      if (!d) d = FirstDirty(root);
    }
    if (!d) break;
    PaintOne(d);
  }
  FlushWindowSurfaces();
  return true;
}

}  // namespace velmora
