// Input: backend events become window messages. Mouse messages go to the
// window under the pointer (asked with WM_NCHITTEST, then WM_SETCURSOR) or
// to the capture window; a press in an inactive window activates it first,
// so its deactivation reaches the old window before the click.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {

bool InShape(const TWnd* w, TPoint ptWindow) {
  if (!WindowBoundsInOwnCoords(w).Contains(ptWindow)) return false;
  return !w->WindowRgn || PtInRegion(w->WindowRgn.Get(), ptWindow.X, ptWindow.Y);
}

bool Skipped(const std::vector<TWnd*>& skip, const TWnd* w) {
  return std::find(skip.begin(), skip.end(), w) != skip.end();
}

// Whether child c takes the point cp of its parent's client; q is then the
// point in c's window coordinates.
bool Takes(const TWnd* c, TPoint cp, const std::vector<TWnd*>& skip, TPoint& q) {
  if (!c->Visible() || !c->Enabled() || Skipped(skip, c)) return false;
  q = {cp.X - c->Rect.Left, cp.Y - c->Rect.Top};
  return InShape(c, q);
}

// Fewer children than this are searched one by one.
constexpr size_t kGridChildren = 32;

// Lays the children of w out on a grid of about one cell per child.
void BuildHitGrid(const TWnd* w, THitGrid& g) {
  g.Epoch = S().GeometryEpoch;
  g.Children = w->Children.size();
  g.Usable = false;
  const int cw = w->Client.Width(), ch = w->Client.Height();
  const size_t n = w->Children.size();
  if (cw <= 0 || ch <= 0) return;
  g.Cols = std::clamp(int(std::lround(std::sqrt(double(n) * cw / ch))), 1, cw);
  g.Rows = std::clamp(int((n + g.Cols - 1) / g.Cols), 1, ch);
  g.CellW = (cw + g.Cols - 1) / g.Cols;
  g.CellH = (ch + g.Rows - 1) / g.Rows;
  // The cells a child's rectangle reaches, within the client: [x0, x1] x [y0, y1].
  auto span = [&](const TWnd* c, int& x0, int& y0, int& x1, int& y1) {
    TRect r;
    if (!IntersectRect(r, c->Rect, {0, 0, cw, ch})) return false;
    x0 = r.Left / g.CellW, x1 = (r.Right - 1) / g.CellW;
    y0 = r.Top / g.CellH, y1 = (r.Bottom - 1) / g.CellH;
    return true;
  };
  const size_t cells = size_t(g.Cols) * g.Rows;
  g.Start.assign(cells + 1, 0);
  size_t total = 0;
  int x0, y0, x1, y1;
  for (const TWnd* c : w->Children)
    if (span(c, x0, y0, x1, y1))
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) ++g.Start[size_t(y) * g.Cols + x + 1], ++total;
  // Children that each cover much of the client make a grid no better than the list.
  if (total > 8 * n + cells) return;
  for (size_t i = 0; i < cells; ++i) g.Start[i + 1] += g.Start[i];
  g.Items.resize(total);
  std::vector<uint32_t> fill(g.Start.begin(), g.Start.end() - 1);
  for (size_t i = 0; i < n; ++i)
    if (span(w->Children[i], x0, y0, x1, y1))
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) g.Items[fill[size_t(y) * g.Cols + x]++] = uint32_t(i);
  g.Usable = true;
}

// The grid of w's children, up to date; null when the list serves as well.
// A grid costs a few searches to build, so it is built on the second search
// within one geometry epoch: while windows keep moving between searches
// (an animation under the pointer), the list serves as it did.
const THitGrid* HitGridOf(const TWnd* w) {
  if (w->Children.size() < kGridChildren) return nullptr;
  if (!w->HitGrid) w->HitGrid = std::make_unique<THitGrid>();
  THitGrid& g = *w->HitGrid;
  const uint64_t epoch = S().GeometryEpoch;
  if (g.Epoch != epoch || g.Children != w->Children.size()) {
    if (g.AskedEpoch != epoch) {
      g.AskedEpoch = epoch;
      return nullptr;
    }
    BuildHitGrid(w, g);
  }
  return g.Usable ? &g : nullptr;
}

// The deepest visible, enabled child of w under p (w's window coordinates):
// the topmost child that takes the point, searched in the point's grid cell
// when there is a grid (the same answer, among fewer children).
TWnd* Descend(TWnd* w, TPoint p, const std::vector<TWnd*>& skip) {
  if (!w->Client.Contains(p)) return w;
  const TPoint cp{p.X - w->Client.Left, p.Y - w->Client.Top};
  TPoint q;
  if (const THitGrid* g = HitGridOf(w)) {
    const size_t cell =
        size_t(std::min(cp.Y / g->CellH, g->Rows - 1)) * g->Cols + std::min(cp.X / g->CellW, g->Cols - 1);
    for (size_t k = g->Start[cell + 1]; k-- > g->Start[cell];) {
      TWnd* c = w->Children[g->Items[k]];
      if (Takes(c, cp, skip, q)) return Descend(c, q, skip);
    }
    return w;
  }
  for (auto it = w->Children.rbegin(); it != w->Children.rend(); ++it)
    if (Takes(*it, cp, skip, q)) return Descend(*it, q, skip);
  return w;
}

intptr_t MouseKeyFlags() {
  const TState& s = S();
  intptr_t f = 0;
  if (s.Keys[VK_LBUTTON] & 0x80) f |= MK_LBUTTON;
  if (s.Keys[VK_RBUTTON] & 0x80) f |= MK_RBUTTON;
  if (s.Keys[VK_MBUTTON] & 0x80) f |= MK_MBUTTON;
  if (s.Keys[VK_SHIFT] & 0x80) f |= MK_SHIFT;
  if (s.Keys[VK_CONTROL] & 0x80) f |= MK_CONTROL;
  return f;
}

void Queue(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  TState& s = S();
  MSG m;
  m.hwnd = h;
  m.message = msg;
  m.wParam = wp;
  m.lParam = lp;
  m.time = static_cast<DWORD>(Backend().Now());
  m.pt = s.MousePos;
  s.Input.push_back(m);
}

void PostLeave() {
  TState& s = S();
  if (!s.Track.hwndTrack) return;
  HWND h = s.Track.hwndTrack;
  const bool nc = s.Track.dwFlags & TME_NONCLIENT;
  s.Track = {};
  PostMessage(h, nc ? WM_NCMOUSELEAVE : WM_MOUSELEAVE);
}

// Leave tracking: the tracked window loses the pointer, or the pointer moves
// between its client and non-client areas.
void CancelHover() {
  TState& s = S();
  if (s.HoverTimer) KillTimer(nullptr, s.HoverTimer);
  s.HoverTimer = 0;
  s.HoverHwnd = nullptr;
}

void HoverTick(HWND, UINT, uintptr_t, DWORD) {
  TState& s = S();
  HWND h = s.HoverHwnd;
  const bool nc = s.HoverNonClient;
  CancelHover();
  if (!Find(h) || s.MouseWindow != h || (nc ? s.MouseHit == HTCLIENT : s.MouseHit != HTCLIENT)) return;
  if (nc) {
    PostMessage(h, WM_NCMOUSEHOVER, s.MouseHit, PointToLParam(s.MousePos.X, s.MousePos.Y));
  } else {
    TPoint p = s.MousePos;
    ScreenToClient(h, &p);
    PostMessage(h, WM_MOUSEHOVER, MouseKeyFlags(), PointToLParam(p.X, p.Y));
  }
}

void StartHover(HWND h, bool nonClient, UINT time) {
  TState& s = S();
  CancelHover();
  s.HoverHwnd = h;
  s.HoverNonClient = nonClient;
  s.HoverTime = time;
  s.HoverAnchor = s.MousePos;
  s.HoverTimer = SetTimer(nullptr, 0, time, HoverTick);
}

// A pointer that leaves the hover window or moves more than the hover
// rectangle starts the wait again (or ends it).
void UpdateHover(HWND target) {
  TState& s = S();
  if (!s.HoverHwnd) return;
  if (target != s.HoverHwnd) {
    CancelHover();
    return;
  }
  if (std::abs(s.MousePos.X - s.HoverAnchor.X) > GetSystemMetrics(SM_CXDOUBLECLK) / 2 ||
      std::abs(s.MousePos.Y - s.HoverAnchor.Y) > GetSystemMetrics(SM_CYDOUBLECLK) / 2)
    StartHover(s.HoverHwnd, s.HoverNonClient, s.HoverTime);
}

void UpdateTracking(HWND target, int hit) {
  TState& s = S();
  UpdateHover(target);
  if (!s.Track.hwndTrack) return;
  const bool nc = s.Track.dwFlags & TME_NONCLIENT;
  if (s.Track.hwndTrack != target || (nc ? hit == HTCLIENT : hit != HTCLIENT)) PostLeave();
}

UINT ButtonMessage(TMouseButton b, bool down) {
  switch (b) {
    case TMouseButton::Left:
      return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case TMouseButton::Right:
      return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default:
      return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
  }
}

int ButtonKey(TMouseButton b) {
  return b == TMouseButton::Left ? VK_LBUTTON : b == TMouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

// Activates the MDI child that holds w when it is not the active one.
void ActivateMdiChildOf(TWnd* w) {
  for (; w && w->Parent; w = w->Parent) {
    if (!(w->ExStyle & WS_EX_MDICHILD)) continue;
    HWND client = w->Parent->Handle();
    if (HwndFromInt(SendMessage(client, WM_MDIGETACTIVE)) != w->Handle())
      SendMessage(client, WM_MDIACTIVATE, HwndToInt(w->Handle()));
    return;
  }
}

// Whether a press is the second of the same button on the same window part,
// soon and near; the first is noted.
bool SecondPress(TWnd* w, int hit, UINT msg, TPoint pt) {
  TState& s = S();
  const HWND target = w->Handle();
  const int64_t now = Backend().Now();
  const bool client = hit == HTCLIENT || s.Capture;
  const bool dblStyle = !client || (w->Class->wc.style & CS_DBLCLKS);
  const bool near = std::abs(pt.X - s.LastClickPos.X) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                    std::abs(pt.Y - s.LastClickPos.Y) <= GetSystemMetrics(SM_CYDOUBLECLK);
  if (dblStyle && s.LastClickWnd == target && s.LastClickMsg == msg && s.LastClickHit == hit &&
      now - s.LastClickTime <= static_cast<int64_t>(GetDoubleClickTime()) && near) {
    s.LastClickWnd = nullptr;
    s.LastClickTime = -100000;
    return true;
  }
  s.LastClickWnd = target;
  s.LastClickMsg = msg;
  s.LastClickTime = now;
  s.LastClickPos = pt;
  s.LastClickHit = hit;
  return false;
}

// A press: activation, double-click detection. Answers the message to queue, 0 to eat it.
UINT PrepareButtonDown(HWND target, int hit, UINT msg, TPoint pt) {
  TState& s = S();
  TWnd* w = Find(target);
  if (!w) return 0;
  TWnd* top = Root(w);
  if (!top->Enabled()) return 0;  // a window disabled by a modal one takes no clicks
  if (s.Active != top->Handle() && !(top->ExStyle & WS_EX_NOACTIVATE)) {
    const LRESULT ma = SendMessage(target, WM_MOUSEACTIVATE, HwndToInt(top->Handle()), MakeLong(hit, msg));
    if (!Find(target)) return 0;
    if (ma == MA_ACTIVATE || ma == MA_ACTIVATEANDEAT || ma == 0) {
      s.ClickActivating = true;
      SetActiveWindow(top->Handle());
      s.ClickActivating = false;
    }
    if (ma == MA_ACTIVATEANDEAT || ma == MA_NOACTIVATEANDEAT) return 0;
    if (!(w = Find(target))) return 0;
  }
  ActivateMdiChildOf(w);
  if (!(w = Find(target))) return 0;
  return SecondPress(w, hit, msg, pt) ? msg + 2 : msg;  // WM_xBUTTONDBLCLK
}

// A press that the desktop took to move or size a window from its frame:
// the second of two soon and near is still a double click on that part.
void DesktopPress(TPoint pt) {
  int hit = HTNOWHERE;
  HWND h = HitWindow(pt, &hit);
  TWnd* w = Find(h);
  if (w && hit != HTCLIENT && SecondPress(w, hit, WM_LBUTTONDOWN, pt))
    Queue(h, WM_NCLBUTTONDBLCLK, hit, PointToLParam(pt.X, pt.Y));
}

void MouseEvent(const TBackendEvent& ev) {
  TState& s = S();
  const TPoint pt = ev.ScreenPos;
  s.MousePos = pt;
  UINT msg = WM_MOUSEMOVE;
  if (ev.Kind == TBackendEventKind::MouseDown || ev.Kind == TBackendEventKind::MouseUp) {
    const bool down = ev.Kind == TBackendEventKind::MouseDown;
    s.Keys[ButtonKey(ev.Button)] = down ? 0x80 : 0;
    msg = ButtonMessage(ev.Button, down);
    if (down) NoteKeyForAlt(0, true);
  }
  // An open menu takes the pointer wherever it is.
  if (MenuMouseInput(msg, pt)) return;
  if (LoopActive()) {
    const TLoopKind k = s.Loop.Kind;
    if (k == TLoopKind::KeyMove || k == TLoopKind::KeySize) {
      if (msg == WM_LBUTTONDOWN) CancelLoop();
      return;
    }
    if (msg == WM_MOUSEMOVE || msg == WM_LBUTTONUP) HandleLoopMouse(msg, pt);
    return;
  }
  int hit = HTCLIENT;
  HWND target = s.Capture;
  if (target) {
    SendMessage(target, WM_NCHITTEST, 0, PointToLParam(pt.X, pt.Y));
    if (!Find(target)) return;
  } else {
    target = HitWindow(pt, &hit);
  }
  if (!target) {
    PostLeave();
    s.MouseWindow = nullptr;
    return;
  }
  if (!s.Capture && !Root(Find(target))->Enabled()) {
    // A window disabled by a modal one takes no mouse input; a press on it
    // brings the modal window forward.
    SetCursor(IDC_ARROW);
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN)
      FollowDesktopActivation(Root(Find(target)));
    return;
  }
  UpdateTracking(target, hit);
  s.MouseWindow = target;
  s.MouseHit = hit;
  if (!s.Capture) {
    SendMessage(target, WM_SETCURSOR, HwndToInt(target), MakeLong(hit, msg));
    if (!Find(target)) return;
  }
  if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN) {
    msg = PrepareButtonDown(target, hit, msg, pt);
    if (!msg || !Find(target)) return;
  }
  if (hit == HTCLIENT || s.Capture == target) {
    TPoint cp = pt;
    ScreenToClient(target, &cp);
    Queue(target, msg, MouseKeyFlags(), PointToLParam(cp.X, cp.Y));
  } else {
    // WM_MOUSEMOVE..WM_MBUTTONDBLCLK map onto WM_NCMOUSEMOVE..WM_NCMBUTTONDBLCLK.
    Queue(target, msg - WM_MOUSEMOVE + WM_NCMOUSEMOVE, hit, PointToLParam(pt.X, pt.Y));
  }
}

TWnd* TopOfNative(TNativeWindow n) {
  for (TWnd* t : S().TopLevels)
    if (t->Top && t->Top->Native == n) return t;
  return nullptr;
}

HWND KeyTarget() {
  TState& s = S();
  if (s.Focus && Find(s.Focus)) return s.Focus;
  return s.Active && Find(s.Active) ? s.Active : nullptr;
}

void KeyEvent(const TBackendEvent& ev) {
  TState& s = S();
  const int vk = ev.Key & 0xFF;
  const bool down = ev.Kind == TBackendEventKind::KeyDown;
  if (down) {
    if (!(s.Keys[vk] & 0x80)) s.Keys[vk] ^= 0x01;  // toggle state (Caps Lock)
    s.Keys[vk] |= 0x80;
  } else {
    s.Keys[vk] &= ~0x80;
  }
  // Left and right modifier keys also count as the generic ones.
  auto mirror = [&](int generic, int l, int r) {
    s.Keys[generic] = (s.Keys[l] | s.Keys[r] | (s.Keys[generic] & 0x80)) & 0x81;
  };
  if (vk == VK_LSHIFT || vk == VK_RSHIFT) mirror(VK_SHIFT, VK_LSHIFT, VK_RSHIFT);
  if (vk == VK_LCONTROL || vk == VK_RCONTROL) mirror(VK_CONTROL, VK_LCONTROL, VK_RCONTROL);
  if (vk == VK_LMENU || vk == VK_RMENU) mirror(VK_MENU, VK_LMENU, VK_RMENU);
  NoteKeyForAlt(vk, down);
  if (MenuKeyInput(vk, down)) return;
  if (down && LoopActive() && HandleLoopKey(vk)) return;
  // Keys go where the desktop sends them: a window that has the keyboard
  // without our knowing it (a focus event lost or stale) is the active one.
  if (TWnd* t = ev.Window ? TopOfNative(ev.Window) : nullptr; t && t->Handle() != s.Active)
    FollowDesktopActivation(t);
  HWND target = KeyTarget();
  if (!target) return;
  const bool alt = s.Keys[VK_MENU] & 0x80;
  const bool sys = (alt && !(s.Keys[VK_CONTROL] & 0x80)) || vk == VK_F10 || vk == VK_MENU;
  LPARAM lp = 1;
  if (alt) lp |= KF_ALTDOWN_BIT;
  if (ev.Repeat) lp |= KF_REPEAT_BIT;
  if (!down) lp |= KF_REPEAT_BIT | KF_UP_BIT;
  Queue(target, down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP), vk, lp);
}

// Decodes one UTF-8 code point; bad bytes become U+FFFD.
uint32_t NextCodePoint(const std::string& s, size_t& i) {
  const unsigned char c = static_cast<unsigned char>(s[i++]);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return cp;
}

void TextEvent(const TBackendEvent& ev) {
  if (MenuTracking()) {
    for (size_t i = 0; i < ev.Text.size();) MenuTextInput(NextCodePoint(ev.Text, i));
    return;
  }
  HWND target = KeyTarget();
  if (!target) return;
  const bool alt = S().Keys[VK_MENU] & 0x80;
  for (size_t i = 0; i < ev.Text.size();) {
    const uint32_t cp = NextCodePoint(ev.Text, i);
    Queue(target, alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(cp), 1 | (alt ? KF_ALTDOWN_BIT : 0));
  }
}

}  // namespace

}  // namespace wnd

struct DropFilesObject {
  std::vector<std::string> Files;
  TPoint Point;
  bool NonClient = false;
};

namespace wnd {

static std::vector<DropFilesObject*>& LiveDrops() {
  static std::vector<DropFilesObject*> drops;
  return drops;
}

void FreeDrops() {
  for (DropFilesObject* d : LiveDrops()) delete d;
  LiveDrops().clear();
}

static void DropEvent(const TBackendEvent& ev) {
  int hit = 0;
  HWND h = HitWindow(ev.ScreenPos, &hit);
  TWnd* w = Find(h);
  while (w && !(w->AcceptFiles || (w->ExStyle & WS_EX_ACCEPTFILES))) w = w->Parent;
  if (!w) return;
  auto* d = new DropFilesObject;
  d->Files = ev.Files;
  d->Point = ev.ScreenPos;
  ScreenToClient(w->Handle(), &d->Point);
  LiveDrops().push_back(d);
  PostMessage(w->Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(d));
}

void TranslateBackendEvent(const TBackendEvent& ev) {
  TState& s = S();
  switch (ev.Kind) {
    case TBackendEventKind::MouseMove:
    case TBackendEventKind::MouseDown:
    case TBackendEventKind::MouseUp:
      MouseEvent(ev);
      break;
    case TBackendEventKind::MouseWheel: {
      s.MousePos = ev.ScreenPos;
      if (MenuTracking()) break;
      int hit = 0;
      HWND h = HitWindow(ev.ScreenPos, &hit);
      if (!h) h = KeyTarget();
      if (h)
        Queue(h, ev.HorizontalWheel ? WM_MOUSEHWHEEL : WM_MOUSEWHEEL,
              MakeLong(int(MouseKeyFlags()), ev.WheelDelta), PointToLParam(ev.ScreenPos.X, ev.ScreenPos.Y));
      break;
    }
    case TBackendEventKind::KeyDown:
    case TBackendEventKind::KeyUp:
      KeyEvent(ev);
      break;
    case TBackendEventKind::TextInput:
      TextEvent(ev);
      break;
    case TBackendEventKind::DropFiles:
      DropEvent(ev);
      break;
    case TBackendEventKind::CloseRequest:
      if (TWnd* t = TopOfNative(ev.Window)) PostMessage(t->Handle(), WM_SYSCOMMAND, SC_CLOSE);
      break;
    case TBackendEventKind::Expose:
      if (TWnd* t = TopOfNative(ev.Window)) MarkDirty(t, WindowBoundsInOwnCoords(t));
      break;
    case TBackendEventKind::FocusGained:
      // Facts about the desktop: the model follows without asking back.
      FollowDesktopActivation(TopOfNative(ev.Window));
      break;
    case TBackendEventKind::MoveSizeStarted:
      FollowDesktopActivation(TopOfNative(ev.Window));
      s.MousePos = ev.ScreenPos;
      DesktopPress(ev.ScreenPos);
      break;
    case TBackendEventKind::FocusLost:
      // Another program became active: an open menu closes, ours all deactivate.
      if (MenuTracking()) MenuFocusLost();
      if (s.Active) SetActiveWindow(nullptr);
      break;
    case TBackendEventKind::MouseLeftDesktopWindow:
      PostLeave();
      s.MouseWindow = nullptr;
      break;
    case TBackendEventKind::WindowMoved:
      if (TWnd* t = TopOfNative(ev.Window))
        if (t->Rect.TopLeft() != ev.Bounds.TopLeft())
          SetWindowPos(t->Handle(), nullptr, ev.Bounds.Left, ev.Bounds.Top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case TBackendEventKind::WindowResized:
      if (TWnd* t = TopOfNative(ev.Window))
        SetWindowPos(t->Handle(), nullptr, 0, 0, ev.Bounds.Width(), ev.Bounds.Height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      break;
    case TBackendEventKind::WindowRestored:
      if (TWnd* t = TopOfNative(ev.Window); t && t->Minimized) ShowWindow(t->Handle(), SW_RESTORE);
      break;
    case TBackendEventKind::Quit:
      PostQuitMessage(0);
      break;
  }
}

static TWnd* DeepestAtUncached(TPoint screen, const std::vector<TWnd*>& skip) {
  auto& tops = S().TopLevels;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    TWnd* t = *it;
    if (!t->Visible() || t->Minimized || Skipped(skip, t)) continue;
    const TPoint p{screen.X - t->Rect.Left, screen.Y - t->Rect.Top};
    if (InShape(t, p)) return Descend(t, p, skip);
  }
  return nullptr;
}

// One mouse event asks for the window under the same point several times;
// the answer holds while no window moved, changed shape, state or stacking.
TWnd* DeepestAt(TPoint screen, const std::vector<TWnd*>& skip) {
  if (!skip.empty()) return DeepestAtUncached(screen, skip);
  auto& last = S().LastHit;
  const uint64_t epoch = S().GeometryEpoch;
  if (last.Epoch == epoch && last.Point == screen) {
    if (!last.Id) return nullptr;
    if (TWnd* w = Find(reinterpret_cast<HWND>(last.Id))) return w;
  }
  TWnd* w = DeepestAtUncached(screen, skip);
  last.Point = screen;
  last.Epoch = epoch;
  last.Id = w ? w->Id : 0;
  return w;
}

HWND HitWindow(TPoint screen, int* hit) {
  std::vector<TWnd*> skip;
  for (int round = 0; round < 32; ++round) {
    TWnd* w = DeepestAt(screen, skip);
    if (!w) return nullptr;
    HWND h = w->Handle();
    const int code = static_cast<int>(SendMessage(h, WM_NCHITTEST, 0, PointToLParam(screen.X, screen.Y)));
    if (!(w = Find(h))) return nullptr;
    if (code == HTTRANSPARENT) {
      skip.push_back(w);
      continue;
    }
    if (hit) *hit = code;
    return h;
  }
  return nullptr;
}

}  // namespace wnd

using namespace wnd;

HWND WindowFromPoint(TPoint screen) {
  return HitWindow(screen, nullptr);
}

HWND ChildWindowFromPoint(HWND parent, TPoint client) {
  TWnd* w = Find(parent);
  if (!w) return nullptr;
  const TRect cr{0, 0, w->Client.Width(), w->Client.Height()};
  if (!cr.Contains(client)) return nullptr;
  for (auto it = w->Children.rbegin(); it != w->Children.rend(); ++it)
    if ((*it)->Rect.Contains(client)) return (*it)->Handle();
  return parent;
}

bool TrackMouseEvent(TRACKMOUSEEVENT* tme) {
  if (!tme) return false;
  TState& s = S();
  if (tme->dwFlags & TME_CANCEL) {
    if ((tme->dwFlags & TME_LEAVE) && s.Track.hwndTrack == tme->hwndTrack) s.Track = {};
    if ((tme->dwFlags & TME_HOVER) && s.HoverHwnd == tme->hwndTrack) CancelHover();
    return true;
  }
  if (!(tme->dwFlags & (TME_LEAVE | TME_HOVER)) || !Find(tme->hwndTrack)) return false;
  if (tme->dwFlags & TME_HOVER) {
    const UINT time = tme->dwHoverTime == HOVER_DEFAULT ? 400 : std::max<UINT>(1, tme->dwHoverTime);
    StartHover(tme->hwndTrack, (tme->dwFlags & TME_NONCLIENT) != 0, time);
  }
  if (tme->dwFlags & TME_LEAVE) {
    s.Track = *tme;
    s.Track.dwFlags &= ~TME_HOVER;
  }
  // Not over the window (or the part) now: the leave comes at once.
  UpdateTracking(s.MouseWindow, s.MouseHit);
  return true;
}

void DragAcceptFiles(HWND hwnd, bool accept) {
  if (TWnd* w = Find(hwnd)) w->AcceptFiles = accept;
}

UINT DragQueryFile(HDROP drop, UINT index, String* file) {
  auto& live = LiveDrops();
  if (std::find(live.begin(), live.end(), drop) == live.end()) return 0;
  if (index == 0xFFFFFFFFu) return static_cast<UINT>(drop->Files.size());
  if (index >= drop->Files.size()) return 0;
  if (file) *file = drop->Files[index];
  return static_cast<UINT>(drop->Files[index].size());
}

bool DragQueryPoint(HDROP drop, TPoint* clientPt) {
  auto& live = LiveDrops();
  if (std::find(live.begin(), live.end(), drop) == live.end() || !clientPt) return false;
  *clientPt = drop->Point;
  return true;
}

void DragFinish(HDROP drop) {
  auto& live = LiveDrops();
  auto it = std::find(live.begin(), live.end(), drop);
  if (it == live.end()) return;
  delete *it;
  live.erase(it);
}

String GetClipboardText() {
  return Backend().GetClipboardText();
}
void SetClipboardText(const String& text) {
  Backend().SetClipboardText(text);
}

}  // namespace velmora
