// Sending and posting, the queue, timers and the message pump.
// A message is taken in this order: posted messages, input, WM_QUIT, paints
// (parents before children), due timers. Paints and timers are generated
// when asked for, so a paint or a tick is never queued twice.
#include <algorithm>

#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Exceptions.h"
#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {

// A filter window lets its own messages through and those of its descendants. A range of 0 to 0
// means no range at all, otherwise both ends are inclusive.
bool Matches(const MSG& m, HWND filter, UINT lo, UINT hi) {
  if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  if (lo == 0 && hi == 0) return true;
  return m.message >= lo && m.message <= hi;
}

// Scans from the front, so the oldest match wins and messages that do not match keep their place.
// Without remove the message stays queued and the next call finds it again.
bool TakeFrom(std::deque<MSG>& q, MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
  for (auto it = q.begin(); it != q.end(); ++it) {
    if (!Matches(*it, filter, lo, hi)) continue;
    *out = *it;
    if (remove) q.erase(it);
    return true;
  }
  return false;
}

// Stamps the time and mouse position of the moment of asking, since generated messages have no
// earlier moment of posting.
MSG MakeMsg(HWND h, UINT msg, WPARAM wp = 0, LPARAM lp = 0) {
  MSG m;
  m.hwnd = h;
  m.message = msg;
  m.wParam = wp;
  m.lParam = lp;
  m.time = static_cast<DWORD>(Backend().Now());
  m.pt = S().MousePos;
  return m;
}

bool InRange(UINT msg, UINT lo, UINT hi) {
  return (lo == 0 && hi == 0) || (msg >= lo && msg <= hi);
}

bool TakePaint(MSG* out, HWND filter, bool remove) {
  for (int guard = 0; guard < 100000; ++guard) {
    TWnd* w = NextWindowToPaint();
    if (!w) return false;
    if (filter && w->Handle() != filter && !IsChild(filter, w->Handle())) return false;
    if (remove) CountPaint(w);
    // A peek paints no frame: a window whose frame waits has a paint to take.
    if (!remove && w->NcPaintNeeded) return *out = MakeMsg(w->Handle(), WM_PAINT), true;
    if (!(w = PaintFrameThenClientUpdate(w))) continue;
    *out = MakeMsg(w->Handle(), WM_PAINT);
    return true;
  }
  return false;
}

bool TakeTimer(MSG* out, HWND filter, bool remove) {
  TState& s = S();
  const int64_t now = Backend().Now();
  TTimer* due = nullptr;
  for (TTimer& t : s.Timers) {
    if (t.Deadline > now) continue;
    if (filter && t.Hwnd != filter && !IsChild(filter, t.Hwnd)) continue;
    // The earliest deadline wins, and a tie goes to the timer created first: with two timers due
    // at 50 and orders 3 and 1, order 1 fires.
    if (!due || t.Deadline < due->Deadline || (t.Deadline == due->Deadline && t.Order < due->Order)) due = &t;
  }
  if (!due) return false;
  *out = MSG{due->Hwnd,
             WM_TIMER,
             static_cast<WPARAM>(due->Id),
             reinterpret_cast<LPARAM>(due->Proc),
             static_cast<DWORD>(now),
             s.MousePos};
  // A late timer fires once; its next period counts from now.
  if (remove) due->Deadline = now + due->Interval;
  return true;
}

bool Fetch(MSG* out, HWND filter, UINT lo, UINT hi, bool remove) {
  TState& s = S();
  EnsureInit();
  if (TakeFrom(s.Posted, out, filter, lo, hi, remove)) return true;
  for (;;) {
    if (TakeFrom(s.Input, out, filter, lo, hi, remove)) return true;
    TBackendEvent ev;
    // Backend events are pulled one at a time, and only when nothing queued matches, so the rest
    // stay with the backend until needed.
    if (!Backend().PollEvent(ev)) break;
    TranslateBackendEvent(ev);
    // Translating an event may post messages as well as add input, and posted ones go first.
    if (TakeFrom(s.Posted, out, filter, lo, hi, remove)) return true;
  }
  // The quit is a flag, not a queue entry, so matching queued messages are delivered before it.
  // The range applies to it, the window filter does not.
  if (s.QuitPosted && InRange(WM_QUIT, lo, hi)) {
    *out = MakeMsg(nullptr, WM_QUIT, s.QuitCode);
    if (remove) s.QuitPosted = false;
    return true;
  }
  if (InRange(WM_PAINT, lo, hi) && TakePaint(out, filter, remove)) return true;
  if (InRange(WM_TIMER, lo, hi) && TakeTimer(out, filter, remove)) return true;
  return false;
}

void DefaultPump() {
  MSG m;
  while (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      // The quit belongs to whoever runs the real loop.
      PostQuitMessage(static_cast<int>(m.wParam));
      // Without leaving the loop, the next peek would fetch the quit just posted again, without
      // end.
      break;
    }
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
}

}  // namespace

// Gives an absolute time on the backend clock, or -1 when there are no timers.
int64_t NextTimerDeadline() {
  int64_t d = -1;
  for (const TTimer& t : S().Timers)
    if (d < 0 || t.Deadline < d) d = t.Deadline;
  return d;
}

// Id 0 is an ordinary key for a window, so a second call for the same window re-arms this timer
// instead of adding one.
uintptr_t SetSystemTimer(HWND hwnd, UINT ms, TIMERPROC proc) {
  return SetTimer(hwnd, 0, ms, proc);
}

void AttachBackend() {
  if (THeadlessBackend* h = HeadlessBackend()) {
    h->SetPump([] { ProcessPendingMessages(); });
    h->SetDeadlineQuery([] { return NextTimerDeadline(); });
  }
  Backend().SetHitTestCallback([](TNativeWindow n, TPoint screen) {
    for (TWnd* t : S().TopLevels)
      if (t->Top && t->Top->Native == n) {
        int hit = HTNOWHERE;
        HWND h = HitWindow(screen, &hit);
        // A waiting window stays put, and so does a maximised one.
        if (!h || Root(Find(h)) != t || !t->Enabled()) return HTNOWHERE;
        return hit == HTCAPTION && t->Maximized ? HTNOWHERE : hit;
      }
    return HTNOWHERE;
  });
}

}  // namespace wnd

using namespace wnd;

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    for (HWND t : GetTopLevelWindows()) SendMessage(t, msg, wParam, lParam);
    return 0;
  }
  // The procedure runs at once on the caller's stack, bypassing the queue. An unknown handle gives
  // 0, the same as a procedure that returned 0.
  TWnd* w = Find(hwnd);
  if (!w || !w->Proc) return 0;
  return w->Proc(hwnd, msg, wParam, lParam);
}

bool PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  EnsureInit();
  if (hwnd == HWND_BROADCAST) {
    for (HWND t : GetTopLevelWindows()) PostMessage(t, msg, wParam, lParam);
    return true;
  }
  // A null handle is accepted and queued without a window; any other must name an existing window
  // at the time of posting.
  if (hwnd && !Find(hwnd)) return false;
  MSG m{hwnd, msg, wParam, lParam, static_cast<DWORD>(Backend().Now()), S().MousePos};
  S().Posted.push_back(m);
  return true;
}

// A second call before the quit is taken replaces the exit code; it does not queue a second quit.
void PostQuitMessage(int exitCode) {
  S().QuitPosted = true;
  S().QuitCode = exitCode;
}

bool PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  if (!msg) return false;
  if (!Fetch(msg, hwnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0)) return false;
  // Recorded for a peek without removal too.
  S().MessageTime = msg->time;
  S().MessagePos = msg->pt;
  return true;
}

bool GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  if (!msg) return false;
  for (;;) {
    if (PeekMessage(msg, hwnd, filterMin, filterMax, PM_REMOVE)) return msg->message != WM_QUIT;
    // About to block, so finished drawing is flushed first and does not wait for the next message.
    FlushWindowSurfaces();
    TBackendEvent ev;
    if (Backend().WaitEvent(ev, NextTimerDeadline())) {
      TranslateBackendEvent(ev);
      continue;
    }
    if (THeadlessBackend* h = HeadlessBackend()) {
      // Nothing can come: the virtual clock moves only when a test says so.
      const int64_t d = NextTimerDeadline();
      // With the clock at 60 and the next deadline at 100, the loop ends with a quit of code 0,
      // leaving QuitPosted untouched. At 100 it goes round again and the peek takes the timer.
      if (d < 0 || d > h->Now()) {
        *msg = MakeMsg(nullptr, WM_QUIT);
        return false;
      }
    }
  }
}

bool WaitMessage() {
  MSG m;
  if (PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE)) return true;
  FlushWindowSurfaces();
  TBackendEvent ev;
  if (Backend().WaitEvent(ev, NextTimerDeadline())) {
    TranslateBackendEvent(ev);
    return true;
  }
  // The wait ended without an event. With a real backend the caller should look again, as a timer
  // may be due; a headless one reports false.
  return !HeadlessBackend();
}

bool TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return false;
  const int vk = static_cast<int>(msg->wParam);
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool alt = GetKeyState(VK_MENU) < 0;
  int ch = 0;
  // Ctrl+C gives 67 - 65 + 1 = 3. With Alt held as well, letters produce nothing here.
  switch (vk) {
    case VK_BACK:
      ch = 8;
      break;
    case VK_TAB:
      ch = 9;
      break;
    case VK_RETURN:
      ch = 13;
      break;
    case VK_ESCAPE:
      ch = 27;
      break;
    default:
      // Control characters; printable text arrives as text input.
      if (ctrl && !alt && vk >= 'A' && vk <= 'Z') ch = vk - 'A' + 1;
      break;
  }
  if (!ch) return false;
  MSG c = *msg;
  c.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  c.wParam = ch;
  // Goes to the front so the character comes before input already waiting, such as the release of
  // the same key.
  S().Input.push_front(c);
  return true;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    // Only a procedure that a live timer was set with is called: a posted
    // WM_TIMER cannot make the loop jump to an address of its choosing.
    const auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    const auto id = static_cast<uintptr_t>(msg->wParam);
    const auto& timers = S().Timers;
    const bool live = std::any_of(timers.begin(), timers.end(), [&](const TTimer& t) {
      return t.Hwnd == msg->hwnd && t.Id == id && t.Proc == proc;
    });
    if (live) proc(msg->hwnd, WM_TIMER, id, msg->time);
    return 0;
  }
  if (!Find(msg->hwnd)) return 0;
  if (msg->message != WM_PAINT) return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  return SendPaint(msg->hwnd, msg->wParam, msg->lParam);
}

DWORD GetMessageTime() {
  return S().MessageTime;
}
TPoint GetMessagePos() {
  return S().MessagePos;
}

// The same name gives the same number until the end. 0 means failure: an empty name, or no numbers
// left up to 0xFFFF.
UINT RegisterWindowMessage(const String& name) {
  if (name.empty()) return 0;
  TState& s = S();
  auto it = s.RegisteredMessages.find(name);
  if (it != s.RegisteredMessages.end()) return it->second;
  if (s.NextRegistered > 0xFFFF) return 0;
  return s.RegisteredMessages[name] = s.NextRegistered++;
}

void ProcessPendingMessages() {
  EnsureInit();
  TState& s = S();
  const uint64_t outer = s.PumpPass;
  // Calls can nest: if pass 5 starts pass 6, PumpPass returns to 5 afterwards while the counter
  // stays at 6, so the next pass is 7 and no number is reused.
  s.PumpPass = ++s.PumpPasses;
  struct TRestore {
    uint64_t Pass;
    ~TRestore() { S().PumpPass = Pass; }
  } restore{outer};
  if (s.Pump)
    s.Pump();
  else
    DefaultPump();
  FlushWindowSurfaces();
}

// An empty pump brings back DefaultPump.
void SetMessagePump(TMessagePump pump) {
  S().Pump = pump;
}

uintptr_t SetTimer(HWND hwnd, uintptr_t id, UINT elapseMs, TIMERPROC proc) {
  EnsureInit();
  TState& s = S();
  if (hwnd && !Find(hwnd)) return 0;
  // 0 ms runs at 1 ms, so every pass of the clock still moves it forward.
  const UINT interval = std::max<UINT>(1, elapseMs);
  const int64_t now = Backend().Now();
  if (!hwnd && id == 0) id = s.NextTimerId++;
  // A timer with the same window and id is re-armed in place. It keeps its Order, and so its rank
  // among equal deadlines.
  for (TTimer& t : s.Timers)
    if (t.Hwnd == hwnd && t.Id == id) {
      t.Interval = interval;
      t.Proc = proc;
      t.Deadline = now + interval;
      return id;
    }
  TTimer t;
  t.Hwnd = hwnd;
  t.Id = id;
  t.Interval = interval;
  t.Proc = proc;
  t.Deadline = now + interval;
  t.Order = s.TimerOrder++;
  s.Timers.push_back(t);
  // 0 means failure, so a new window timer with id 0 reports 1. It is still stored under 0, and
  // KillTimer needs 0 to find it.
  return id ? id : 1;
}

// Ticks are generated on request from this list, so removing the entry is enough to stop them.
bool KillTimer(HWND hwnd, uintptr_t id) {
  auto& timers = S().Timers;
  const size_t before = timers.size();
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [&](const TTimer& t) { return t.Hwnd == hwnd && t.Id == id; }),
               timers.end());
  return timers.size() != before;
}

// Keeps the low 32 bits, so it wraps to 0 after about 49.7 days. Use GetTickCount64 for long
// spans.
DWORD GetTickCount() {
  return static_cast<DWORD>(Backend().Now());
}
int64_t GetTickCount64() {
  return Backend().Now();
}

void ResetWindowSystem() {
  EnsureInit();
  TState& s = S();
  s.Loop = {};
  // Top-level windows in reverse order; failures of their handlers do not stop the reset.
  for (int guard = 0; guard < 10000 && !s.TopLevels.empty(); ++guard) {
    HWND h = s.TopLevels.back()->Handle();
    try {
      DestroyWindow(h);
    } catch (...) {
    }
    if (TWnd* w = Find(h)) {
      // A window that refused to go is unlinked by force.
      w->Destroying = true;
      s.TopLevels.erase(std::remove(s.TopLevels.begin(), s.TopLevels.end(), w), s.TopLevels.end());
    }
  }
  ForgetAllWindows();
  s.PaintCandidates.clear();
  s.TopLevels.clear();
  s.Posted.clear();
  s.Input.clear();
  s.Timers.clear();
  s.QuitPosted = false;
  s.Focus = s.Active = s.Capture = s.MouseWindow = s.LastClickWnd = s.LockedUpdate = nullptr;
  s.Track = {};
  s.HoverHwnd = nullptr;
  s.HoverTimer = 0;
  s.AppActive = false;
  std::fill(std::begin(s.Keys), std::end(s.Keys), 0);
  s.Pump = nullptr;
  s.Cursor = IDC_ARROW;
  ReleaseAllDCs();
  FreeDrops();
  ResetCaret();
  ResetMenus();
  ResetMetrics();
  ResetSysColors();
  AttachBackend();
}

}  // namespace velmora
