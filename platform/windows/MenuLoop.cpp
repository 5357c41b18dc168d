// The menu loop: one open menu at a time (the menu line of a window, a
// popup, the system menu) with a chain of open popups below it. The window
// system hands it the pointer and the keys before anything else sees them,
// whichever loop reads the input, so the menu works the same from its own
// modal loop, from a nested pump and from the headless desktop's scripts.
//
// Mouse: a press on an item of the line opens its popup, a release on the
// same item leaves it open, a release on a popup item chooses it; resting on
// an item with a sub-menu opens it after kMenuShowDelay (a click opens it at
// once); a press outside every menu closes them all. Keys: arrows move and
// open, Enter chooses, Escape closes one level, letters choose by their
// accelerator, Alt and F10 leave the menu.
#include <algorithm>

#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {

struct TLevel {
  HMENU Menu = nullptr;
  HWND Wnd = nullptr;
  int Hot = -1;
  std::vector<TRect> Items;  // client coordinates of Wnd
};

struct TTracker {
  bool Active = false;
  HWND Owner = nullptr;
  bool Bar = false;
  HMENU BarMenu = nullptr;
  int BarHot = -1;
  bool SysMenu = false;
  UINT Flags = 0;
  std::vector<TLevel> Levels;
  uintptr_t Timer = 0;
  int TimerLevel = -1;
  bool Pressed = false;      // a button went down on the menu and is still down
  bool PressOpened = false;  // that press opened the popup of the hot line item
  int64_t OpenTime = 0;
  bool Chosen = false;
  UINT Command = 0;
};

TTracker& T() {
  static TTracker t;
  return t;
}

// ---- helpers

TRect ScreenRectOf(HWND h) {
  TRect r;
  GetWindowRect(h, &r);
  return r;
}

TPoint ClientOriginOf(HWND h) {
  TPoint p{0, 0};
  ClientToScreen(h, &p);
  return p;
}

const TMenuEntry* Entry(HMENU menu, int pos) {
  TMenuRec* m = FindMenu(menu);
  if (!m || pos < 0 || pos >= static_cast<int>(m->Items.size())) return nullptr;
  return &m->Items[static_cast<size_t>(pos)];
}

bool Selectable(HMENU menu, int pos) {
  const TMenuEntry* e = Entry(menu, pos);
  return e && !e->Separator();
}

bool Choosable(HMENU menu, int pos) {
  const TMenuEntry* e = Entry(menu, pos);
  return e && !e->Separator() && !e->Disabled() && !e->Sub;
}

// The accelerator of a caption: the character after a single '&', lower case.
uint32_t FoldCase(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  return c;
}

uint32_t Accelerator(const String& text) {
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    // One UTF-8 code point.
    const unsigned char c = static_cast<unsigned char>(text[i + 1]);
    uint32_t cp = c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && i + 2 + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + 2 + k]) & 0x3F);
    return FoldCase(cp);
  }
  return 0;
}

std::vector<int> ItemsWithAccelerator(HMENU menu, uint32_t ch) {
  std::vector<int> found;
  TMenuRec* m = FindMenu(menu);
  if (!m || !ch) return found;
  for (size_t i = 0; i < m->Items.size(); ++i)
    if (!m->Items[i].Separator() && Accelerator(m->Items[i].Text) == FoldCase(ch))
      found.push_back(static_cast<int>(i));
  return found;
}

void KillDelay() {
  TTracker& t = T();
  if (t.Timer) KillTimer(nullptr, t.Timer);
  t.Timer = 0;
  t.TimerLevel = -1;
}

void RepaintBar() {
  TTracker& t = T();
  if (!t.Bar) return;
  if (TWnd* w = Find(t.Owner))
    if (IsReallyVisible(w)) SetNcPaint(w, true);
}

void RepaintItem(const TLevel& l, int pos) {
  if (pos < 0 || pos >= static_cast<int>(l.Items.size())) return;
  InvalidateRect(l.Wnd, &l.Items[static_cast<size_t>(pos)], false);
}

void NotifySelect(HMENU menu, int pos, bool mouse) {
  TTracker& t = T();
  const TMenuEntry* e = Entry(menu, pos);
  if (!e || (t.Flags & TPM_NONOTIFY)) return;
  UINT flags = MF_HILITE;
  if (e->Sub) flags |= MF_POPUP;
  if (e->Disabled()) flags |= MF_GRAYED;
  if (e->Separator()) flags |= MF_SEPARATOR;
  if (mouse) flags |= MF_MOUSESELECT;
  if (t.SysMenu) flags |= MF_SYSMENU;
  const UINT idOrPos = e->Sub ? static_cast<UINT>(pos) : e->Id;
  SendMessage(t.Owner, WM_MENUSELECT, MakeLong(static_cast<int>(idOrPos), static_cast<int>(flags)),
              HmenuToInt(menu));
}

void SetHot(size_t level, int pos, bool mouse) {
  TTracker& t = T();
  if (level >= t.Levels.size()) return;
  TLevel& l = t.Levels[level];
  if (pos >= 0 && !Selectable(l.Menu, pos)) pos = -1;
  if (l.Hot == pos) return;
  RepaintItem(l, l.Hot);
  l.Hot = pos;
  RepaintItem(l, l.Hot);
  if (pos >= 0) NotifySelect(l.Menu, pos, mouse);
}

void SetBarHot(int pos, bool mouse) {
  TTracker& t = T();
  if (t.BarHot == pos) return;
  t.BarHot = pos;
  RepaintBar();
  if (pos >= 0) NotifySelect(t.BarMenu, pos, mouse);
}

// Closes the popups from `level` down.
void CloseFrom(size_t level) {
  TTracker& t = T();
  if (t.TimerLevel >= static_cast<int>(level)) KillDelay();
  while (t.Levels.size() > level) {
    HWND w = t.Levels.back().Wnd;
    t.Levels.pop_back();
    if (IsWindow(w)) DestroyWindow(w);
  }
}

int FirstSelectable(HMENU menu, bool last) {
  const int n = GetMenuItemCount(menu);
  for (int k = 0; k < n; ++k) {
    const int i = last ? n - 1 - k : k;
    if (Selectable(menu, i)) return i;
  }
  return -1;
}

// Where a popup of this size goes: at `at` (screen), kept on the screen; a
// popup that does not fit to the right (below) of `at` is flipped to end at
// `flipX` (`flipY`).
TPoint PlacePopup(TPoint at, TSize size, int flipX, int flipY) {
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  TPoint p = at;
  if (p.X + size.cx > sw) p.X = flipX - size.cx;
  if (p.Y + size.cy > sh) p.Y = flipY - size.cy;
  p.X = std::clamp(p.X, 0, std::max(0, sw - size.cx));
  p.Y = std::clamp(p.Y, 0, std::max(0, sh - size.cy));
  return p;
}

// Opens `menu` as the next level. parentPos is the item that opens it in
// the level above (or the line), anchor the screen rectangle it opens from
// (a point for TrackPopupMenu). Answers whether it opened.
bool OpenLevel(HMENU menu, int parentPos, const TRect& anchor, bool below, bool selectFirst) {
  TTracker& t = T();
  if (!(t.Flags & TPM_NONOTIFY) || t.Levels.empty())
    SendMessage(t.Owner, WM_INITMENUPOPUP, HmenuToInt(menu),
                MakeLong(std::max(0, parentPos), t.SysMenu ? 1 : 0));
  if (!t.Active) return false;
  TMenuRec* m = FindMenu(menu);
  if (!m || m->Items.empty()) return false;
  TLevel level;
  level.Menu = menu;
  TSize client;
  level.Items = PopupItemRects(m, t.Owner, &client);
  if (!t.Active || !FindMenu(menu)) return false;
  const int f = PopupFrame();
  const TSize size{client.cx + 2 * f, client.cy + 2 * f};
  TPoint p;
  if (below)
    p = PlacePopup({anchor.Left, anchor.Bottom}, size, anchor.Right, anchor.Top);
  else
    p = PlacePopup({anchor.Right - f, anchor.Top - f}, size, anchor.Left + f, anchor.Bottom + f);
  level.Wnd = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPopupMenuClass, "",
                             WS_POPUP, p.X, p.Y, size.cx, size.cy, t.Owner, 0, nullptr);
  if (!level.Wnd) return false;
  t.Levels.push_back(std::move(level));
  ShowWindow(t.Levels.back().Wnd, SW_SHOWNA);
  if (selectFirst) SetHot(t.Levels.size() - 1, FirstSelectable(menu, false), false);
  return true;
}

// Opens the sub-menu of the hot item of `level`, when it has one.
void OpenSubOf(size_t level, bool selectFirst) {
  TTracker& t = T();
  if (level >= t.Levels.size()) return;
  TLevel& l = t.Levels[level];
  const TMenuEntry* e = Entry(l.Menu, l.Hot);
  if (!e || !e->Sub || e->Disabled()) return;
  const HMENU sub = e->Sub;
  if (t.Levels.size() > level + 1 && t.Levels[level + 1].Menu == sub) return;
  CloseFrom(level + 1);
  const TRect item = l.Items[static_cast<size_t>(l.Hot)];
  const TPoint o = ClientOriginOf(l.Wnd);
  const TRect win = ScreenRectOf(l.Wnd);
  const TRect anchor{win.Left, item.Top + o.Y, win.Right, item.Bottom + o.Y};
  OpenLevel(sub, l.Hot, anchor, false, selectFirst);
}

// Opens the popup of the hot item of the menu line.
void OpenBarPopup(bool selectFirst) {
  TTracker& t = T();
  CloseFrom(0);
  const TMenuEntry* e = Entry(t.BarMenu, t.BarHot);
  if (!e || !e->Sub || e->Disabled()) return;
  const HMENU sub = e->Sub;
  TWnd* w = Find(t.Owner);
  const std::vector<TRect> rects = w ? MenuBarItemRects(w) : std::vector<TRect>{};
  if (!(w = Find(t.Owner)) || t.BarHot >= static_cast<int>(rects.size())) return;
  TRect r = rects[static_cast<size_t>(t.BarHot)];
  const TPoint o = ScreenOrigin(w);
  OffsetRect(r, o.X, o.Y);
  OpenLevel(sub, t.BarHot, r, true, selectFirst);
}

void DelayTick(HWND, UINT, uintptr_t, DWORD) {
  TTracker& t = T();
  const int level = t.TimerLevel;
  KillDelay();
  if (!t.Active || level < 0 || level >= static_cast<int>(t.Levels.size())) return;
  const TLevel& l = t.Levels[static_cast<size_t>(level)];
  const TMenuEntry* e = Entry(l.Menu, l.Hot);
  if (t.Levels.size() > static_cast<size_t>(level) + 1 && (!e || t.Levels[level + 1].Menu != e->Sub))
    CloseFrom(static_cast<size_t>(level) + 1);
  OpenSubOf(static_cast<size_t>(level), false);
}

void StartDelay(size_t level) {
  TTracker& t = T();
  KillDelay();
  t.TimerLevel = static_cast<int>(level);
  t.Timer = SetTimer(nullptr, 0, kMenuShowDelay, DelayTick);
}

void Finish(bool chosen, UINT command) {
  TTracker& t = T();
  if (!t.Active) return;
  t.Chosen = chosen;
  t.Command = command;
  t.Active = false;
  KillDelay();
  CloseFrom(0);
  t.BarHot = -1;
  RepaintBar();
  if (IsWindow(t.Owner) && !(t.Flags & TPM_NONOTIFY)) {
    SendMessage(t.Owner, WM_MENUSELECT, MakeLong(0, 0xFFFF), 0);
    SendMessage(t.Owner, WM_EXITMENULOOP, t.Bar ? 0 : 1);
  }
}

void Choose(HMENU menu, int pos) {
  const TMenuEntry* e = Entry(menu, pos);
  if (e) Finish(true, e->Id);
}

// Which menu part a screen point is on.
struct THit {
  int Level = -1;  // the popup under the point, -1 none
  int Item = -1;   // the item there (popup or line), -1 none
  bool OnBar = false;
};

THit HitAt(TPoint screen) {
  TTracker& t = T();
  THit h;
  for (int k = static_cast<int>(t.Levels.size()) - 1; k >= 0; --k) {
    const TLevel& l = t.Levels[static_cast<size_t>(k)];
    if (!ScreenRectOf(l.Wnd).Contains(screen)) continue;
    h.Level = k;
    const TPoint o = ClientOriginOf(l.Wnd);
    const TPoint c{screen.X - o.X, screen.Y - o.Y};
    for (size_t i = 0; i < l.Items.size(); ++i)
      if (l.Items[i].Contains(c)) h.Item = static_cast<int>(i);
    return h;
  }
  if (t.Bar) {
    if (TWnd* w = Find(t.Owner)) {
      const TPoint o = ScreenOrigin(w);
      const TPoint p{screen.X - o.X, screen.Y - o.Y};
      if (NcLayout(w, WindowBoundsInOwnCoords(w)).Menu.Contains(p)) {
        h.OnBar = true;
        h.Item = MenuBarItemAt(w, p);
      }
    }
  }
  return h;
}

bool OnSystemIcon(TPoint screen) {
  TTracker& t = T();
  TWnd* w = Find(t.Owner);
  if (!w) return false;
  const TPoint o = ScreenOrigin(w);
  return NcLayout(w, WindowBoundsInOwnCoords(w)).Icon.Contains({screen.X - o.X, screen.Y - o.Y});
}

void MouseMoved(TPoint screen) {
  TTracker& t = T();
  const THit h = HitAt(screen);
  if (h.Level >= 0) {
    const size_t level = static_cast<size_t>(h.Level);
    if (h.Item < 0) {
      // Over the frame or a separator: nothing hot unless it leads to an open popup.
      if (t.Levels.size() == level + 1) SetHot(level, -1, true);
      return;
    }
    SetHot(level, h.Item, true);
    const TLevel& l = t.Levels[level];
    const TMenuEntry* e = Entry(l.Menu, l.Hot);
    const bool childOpen = t.Levels.size() > level + 1;
    if (childOpen && e && t.Levels[level + 1].Menu == e->Sub) {
      if (t.TimerLevel == h.Level) KillDelay();
      return;
    }
    if ((e && e->Sub) || childOpen) {
      if (t.TimerLevel != h.Level) StartDelay(level);
    } else if (t.TimerLevel >= h.Level) {
      KillDelay();
    }
    return;
  }
  if (h.OnBar && h.Item >= 0) {
    if (h.Item != t.BarHot) {
      const bool open = !t.Levels.empty();
      SetBarHot(h.Item, true);
      if (open || t.Pressed) OpenBarPopup(false);
    }
    return;
  }
  // Outside: the deepest popup shows nothing hot.
  if (!t.Levels.empty()) SetHot(t.Levels.size() - 1, -1, true);
}

void MousePressed(TPoint screen) {
  TTracker& t = T();
  const THit h = HitAt(screen);
  if (h.Level >= 0) {
    t.Pressed = true;
    t.PressOpened = false;
    if (h.Item < 0) return;
    const size_t level = static_cast<size_t>(h.Level);
    SetHot(level, h.Item, true);
    const TMenuEntry* e = Entry(t.Levels[level].Menu, h.Item);
    if (e && e->Sub) {
      KillDelay();
      OpenSubOf(level, false);
    } else {
      CloseFrom(level + 1);
    }
    return;
  }
  if (h.OnBar && h.Item >= 0) {
    if (h.Item == t.BarHot && !t.Levels.empty()) {
      Finish(false, 0);  // a click on the open item closes the menu
      return;
    }
    t.Pressed = true;
    t.PressOpened = true;
    SetBarHot(h.Item, true);
    OpenBarPopup(false);
    return;
  }
  if (t.SysMenu && OnSystemIcon(screen) &&
      Backend().Now() - t.OpenTime <= static_cast<int64_t>(GetDoubleClickTime())) {
    Finish(true, static_cast<UINT>(SC_CLOSE));  // a double click on the icon closes the window
    return;
  }
  Finish(false, 0);
}

void MouseReleased(TPoint screen) {
  TTracker& t = T();
  const bool pressed = t.Pressed, opened = t.PressOpened;
  t.Pressed = t.PressOpened = false;
  const THit h = HitAt(screen);
  if (h.Level >= 0) {
    const TLevel& l = t.Levels[static_cast<size_t>(h.Level)];
    if (h.Item >= 0 && Choosable(l.Menu, h.Item)) Choose(l.Menu, h.Item);
    return;
  }
  if (h.OnBar && h.Item >= 0) {
    // A command item of the line chooses on release; an item with a popup stays open.
    if (h.Item == t.BarHot && Choosable(t.BarMenu, h.Item)) Choose(t.BarMenu, h.Item);
    (void)opened;
    return;
  }
  if (pressed) Finish(false, 0);  // dragged out of every menu
}

// ---- keys

void MoveHot(size_t level, int step) {
  TTracker& t = T();
  TLevel& l = t.Levels[level];
  const int n = GetMenuItemCount(l.Menu);
  if (n <= 0) return;
  int pos = l.Hot;
  for (int k = 0; k < n; ++k) {
    pos = pos < 0 ? (step > 0 ? 0 : n - 1) : (pos + step + n) % n;
    if (Selectable(l.Menu, pos)) {
      SetHot(level, pos, false);
      return;
    }
  }
}

void MoveBar(int step) {
  TTracker& t = T();
  const int n = GetMenuItemCount(t.BarMenu);
  if (n <= 0) return;
  const bool open = !t.Levels.empty();
  int pos = t.BarHot;
  for (int k = 0; k < n; ++k) {
    pos = pos < 0 ? 0 : (pos + step + n) % n;
    if (Selectable(t.BarMenu, pos)) break;
  }
  CloseFrom(0);
  SetBarHot(pos, false);
  if (open) OpenBarPopup(true);
}

// Acts on the item at pos of the menu (the deepest popup, or the line).
void ActivateItem(HMENU menu, int pos, int level) {
  TTracker& t = T();
  const TMenuEntry* e = Entry(menu, pos);
  if (!e || e->Disabled()) return;
  const bool sub = e->Sub != nullptr;  // the owner may change the menu while it hears of the item
  if (level < 0) {
    SetBarHot(pos, false);
    if (!t.Active) return;
    if (sub)
      OpenBarPopup(true);
    else
      Choose(menu, pos);
    return;
  }
  SetHot(static_cast<size_t>(level), pos, false);
  if (!t.Active) return;
  if (sub)
    OpenSubOf(static_cast<size_t>(level), true);
  else
    Choose(menu, pos);
}

void Accelerate(uint32_t ch) {
  TTracker& t = T();
  const int level = static_cast<int>(t.Levels.size()) - 1;
  const HMENU menu = level >= 0 ? t.Levels.back().Menu : (t.Bar ? t.BarMenu : nullptr);
  if (!menu) return;
  const std::vector<int> found = ItemsWithAccelerator(menu, ch);
  if (found.size() == 1) {
    ActivateItem(menu, found[0], level);
    return;
  }
  if (found.size() > 1) {
    // Several items share the letter: the next one becomes hot.
    const int current = level >= 0 ? t.Levels.back().Hot : t.BarHot;
    int next = found[0];
    for (int f : found)
      if (f > current) {
        next = f;
        break;
      }
    if (level >= 0)
      SetHot(static_cast<size_t>(level), next, false);
    else
      SetBarHot(next, false);
    return;
  }
  const LRESULT r = SendMessage(t.Owner, WM_MENUCHAR,
                                MakeLong(static_cast<int>(ch), level >= 0 ? MF_POPUP : 0), HmenuToInt(menu));
  if (!t.Active) return;
  const int action = HiWord(r), pos = LoWord(r);
  if (action == MNC_CLOSE) Finish(false, 0);
  if (action == MNC_SELECT && level >= 0) SetHot(static_cast<size_t>(level), pos, false);
  if (action == MNC_EXECUTE) ActivateItem(menu, pos, level);
}

void KeyPressed(int vk) {
  TTracker& t = T();
  const bool popupOpen = !t.Levels.empty();
  const size_t deepest = popupOpen ? t.Levels.size() - 1 : 0;
  switch (vk) {
    case VK_ESCAPE:
      if (popupOpen && (t.Bar || t.Levels.size() > 1))
        CloseFrom(deepest);
      else
        Finish(false, 0);
      return;
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU:
    case VK_F10:
      Finish(false, 0);
      return;
    case VK_UP:
    case VK_DOWN:
      if (popupOpen)
        MoveHot(deepest, vk == VK_DOWN ? 1 : -1);
      else if (t.Bar)
        OpenBarPopup(true);
      return;
    case VK_HOME:
    case VK_END:
      if (popupOpen) SetHot(deepest, FirstSelectable(t.Levels[deepest].Menu, vk == VK_END), false);
      return;
    case VK_RIGHT: {
      if (popupOpen) {
        const TLevel& l = t.Levels[deepest];
        const TMenuEntry* e = Entry(l.Menu, l.Hot);
        if (e && e->Sub && !e->Disabled()) {
          OpenSubOf(deepest, true);
          return;
        }
      }
      if (t.Bar) MoveBar(1);
      return;
    }
    case VK_LEFT:
      if (t.Levels.size() > 1) {
        CloseFrom(deepest);
        return;
      }
      if (t.Bar) MoveBar(-1);
      return;
    case VK_RETURN:
      if (popupOpen) {
        const TLevel& l = t.Levels[deepest];
        if (l.Hot >= 0) ActivateItem(l.Menu, l.Hot, static_cast<int>(deepest));
      } else if (t.Bar && t.BarHot >= 0) {
        ActivateItem(t.BarMenu, t.BarHot, -1);
      }
      return;
    default:
      if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) Accelerate(static_cast<uint32_t>(vk));
      return;
  }
}

// ---- the loop

void Start(HWND owner, bool bar, bool sysMenu, UINT flags) {
  TTracker& t = T();
  if (LoopActive()) CancelLoop();
  if (HWND cap = GetCapture()) SendMessage(cap, WM_CANCELMODE);
  ReleaseCapture();
  t = TTracker{};
  t.Active = true;
  t.Owner = owner;
  t.Bar = bar;
  t.BarMenu = bar ? GetMenu(owner) : nullptr;
  t.SysMenu = sysMenu;
  t.Flags = flags;
  t.OpenTime = Backend().Now();
  if (!(flags & TPM_NONOTIFY)) {
    SendMessage(owner, WM_ENTERMENULOOP, bar ? 0 : 1);
    if (bar && t.Active) SendMessage(owner, WM_INITMENU, HmenuToInt(t.BarMenu));
  }
}

// Runs until the menu closes; the messages that are not input are handled as
// usual meanwhile. A handler that raises ends the menu before the exception
// travels on.
void RunLoop() {
  TTracker& t = T();
  try {
    while (t.Active) {
      if (!IsWindow(t.Owner) || (t.Bar && GetMenu(t.Owner) != t.BarMenu)) {
        Finish(false, 0);
        break;
      }
      if (!t.Bar && t.Levels.empty()) {
        Finish(false, 0);
        break;
      }
      MSG m;
      if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
          Finish(false, 0);
          PostQuitMessage(static_cast<int>(m.wParam));
          break;
        }
        TranslateMessage(&m);
        DispatchMessage(&m);
        continue;
      }
      // On the headless desktop waiting fails when nothing can come: the
      // menu is dismissed rather than left open. (A scripted user may have
      // acted through a pump of its own meanwhile: that counts as input.)
      const uint64_t passes = S().PumpPasses;
      if (!WaitMessage() && !PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE) && S().PumpPasses == passes)
        Finish(false, 0);
    }
  } catch (...) {
    Finish(false, 0);
    throw;
  }
}

void PostChoice();

// Starts the menu, opens what `open` opens, runs the loop and posts the
// choice; whatever raises on the way ends the menu first.
template <class Fn>
void Track(HWND owner, bool bar, bool sysMenu, UINT flags, Fn&& open) {
  try {
    Start(owner, bar, sysMenu, flags);
    if (T().Active) open();
  } catch (...) {
    Finish(false, 0);
    throw;
  }
  RunLoop();
  PostChoice();
}

// Posts the chosen command to the owner.
void PostChoice() {
  TTracker& t = T();
  if (!t.Chosen || !IsWindow(t.Owner) || (t.Flags & TPM_RETURNCMD)) return;
  if (t.SysMenu)
    PostMessage(t.Owner, WM_SYSCOMMAND, t.Command, 0);
  else
    PostMessage(t.Owner, WM_COMMAND, MakeLong(static_cast<int>(t.Command), 0), 0);
}

void UpdateSystemMenu(HWND hwnd, HMENU menu) {
  TWnd* w = Find(hwnd);
  if (!w) return;
  const bool maxed = w->Maximized, mini = w->Minimized;
  const DWORD st = w->Style;
  auto enable = [&](intptr_t cmd, bool on) {
    EnableMenuItem(menu, static_cast<UINT>(cmd), on ? MF_ENABLED : MF_GRAYED);
  };
  enable(SC_RESTORE, maxed || mini);
  enable(SC_MOVE, !maxed);
  enable(SC_SIZE, (st & WS_THICKFRAME) && !maxed && !mini);
  enable(SC_MINIMIZE, (st & WS_MINIMIZEBOX) && !mini);
  enable(SC_MAXIMIZE, (st & WS_MAXIMIZEBOX) && !maxed);
  enable(SC_CLOSE, !(w->Class->wc.style & CS_NOCLOSE));
  SetMenuDefaultItem(menu, static_cast<UINT>(SC_CLOSE), false);
}

bool gAltTapped = false;

}  // namespace

bool AltTapped() {
  return gAltTapped;
}

void NoteKeyForAlt(int vk, bool down) {
  if (!down) return;
  gAltTapped = vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU;
}

void ResetMenuTracking() {
  T() = TTracker{};
  gAltTapped = false;
}

bool MenuTracking() {
  return T().Active;
}

int MenuBarHotItem(const TWnd* w) {
  const TTracker& t = T();
  return t.Active && t.Bar && t.Owner == w->Handle() ? t.BarHot : -1;
}

bool MenuMouseInput(UINT msg, TPoint screen) {
  if (!T().Active) return false;
  switch (msg) {
    case WM_MOUSEMOVE:
      MouseMoved(screen);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      MousePressed(screen);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      MouseReleased(screen);
      break;
    default:
      break;
  }
  return true;
}

bool MenuKeyInput(int vk, bool down) {
  if (!T().Active) return false;
  if (down) KeyPressed(vk);
  return true;
}

bool MenuTextInput(uint32_t codePoint) {
  if (!T().Active) return false;
  if (codePoint >= 0x80) Accelerate(codePoint);
  return true;
}

void MenuFocusLost() {
  Finish(false, 0);
}

void PaintPopupWindow(HWND hwnd, HDC dc) {
  TTracker& t = T();
  for (const TLevel& l : t.Levels)
    if (l.Wnd == hwnd) {
      const std::vector<TRect> items = l.Items;
      PaintPopupItems(dc, l.Menu, t.Owner, items, l.Hot);
      return;
    }
}

void TrackMenuBarMouse(HWND hwnd, TPoint screen) {
  TWnd* w = Find(hwnd);
  if (!w || !w->Menu || T().Active) return;
  const TPoint o = ScreenOrigin(w);
  const int item = MenuBarItemAt(w, {screen.X - o.X, screen.Y - o.Y});
  if (item < 0) return;
  Track(hwnd, true, false, 0, [&] {
    TTracker& t = T();
    t.Pressed = t.PressOpened = true;
    SetBarHot(item, true);
    OpenBarPopup(false);
  });
}

void TrackMenuBarKey(HWND hwnd, uint32_t ch) {
  TWnd* w = Find(hwnd);
  if (!w || !w->Menu || T().Active) return;
  int item = FirstSelectable(w->Menu, false);
  if (ch) {
    const std::vector<int> found = ItemsWithAccelerator(w->Menu, ch);
    if (found.empty()) return;
    item = found[0];
  }
  if (item < 0) return;
  const HMENU bar = w->Menu;
  Track(hwnd, true, false, 0, [&] {
    if (ch)
      ActivateItem(bar, item, -1);
    else
      SetBarHot(item, false);
  });
}

void TrackSystemMenu(HWND hwnd, TPoint screen, bool fromKeyboard) {
  if (T().Active) return;
  HMENU menu = GetSystemMenu(hwnd, false);
  if (!menu) return;
  UpdateSystemMenu(hwnd, menu);
  Track(hwnd, false, true, 0, [&] {
    OpenLevel(menu, 0, {screen.X, screen.Y, screen.X, screen.Y}, true, fromKeyboard);
  });
}

}  // namespace wnd

using namespace wnd;

int TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const TRect*) {
  if (T().Active || !IsMenu(menu) || !IsWindow(owner)) return 0;
  Track(owner, false, false, flags, [&] {
    // Alignment: the popup's size is known once it is measured.
    TRect anchor{x, y, x, y};
    if (TMenuRec* m = FindMenu(menu);
        m && (flags & (TPM_CENTERALIGN | TPM_RIGHTALIGN | TPM_VCENTERALIGN | TPM_BOTTOMALIGN))) {
      TSize client;
      PopupItemRects(m, owner, &client);
      const int w = client.cx + 2 * PopupFrame(), h = client.cy + 2 * PopupFrame();
      if (flags & TPM_RIGHTALIGN) OffsetRect(anchor, -w, 0);
      if (flags & TPM_CENTERALIGN) OffsetRect(anchor, -w / 2, 0);
      if (flags & TPM_BOTTOMALIGN) OffsetRect(anchor, 0, -h);
      if (flags & TPM_VCENTERALIGN) OffsetRect(anchor, 0, -h / 2);
    }
    if (!OpenLevel(menu, 0, anchor, true, false)) Finish(false, 0);
  });
  const TTracker& t = T();
  if (flags & TPM_RETURNCMD) return t.Chosen ? static_cast<int>(t.Command) : 0;
  return t.Chosen ? 1 : 0;
}

bool EndMenu() {
  if (!T().Active) return false;
  Finish(false, 0);
  return true;
}

bool GetMenuTrackState(TMenuTrackState* state) {
  if (!state) return false;
  const TTracker& t = T();
  *state = {};
  state->Active = t.Active;
  if (!t.Active) return true;
  state->Owner = t.Owner;
  state->MenuBar = t.Bar;
  state->SystemMenu = t.SysMenu;
  state->BarItem = t.BarHot;
  for (const TLevel& l : t.Levels) {
    state->Popups.push_back(l.Menu);
    state->Windows.push_back(l.Wnd);
    state->Hot.push_back(l.Hot);
  }
  return true;
}

bool GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, TRect* screen) {
  TWnd* w = Find(hwnd);
  if (!w || !screen) return false;
  if (w->Menu == menu) {
    const std::vector<TRect> rects = MenuBarItemRects(w);
    if (position >= rects.size()) return false;
    *screen = rects[position];
    const TPoint o = ScreenOrigin(w);
    OffsetRect(*screen, o.X, o.Y);
    return true;
  }
  for (const TLevel& l : T().Levels)
    if (l.Menu == menu && position < l.Items.size()) {
      *screen = l.Items[position];
      const TPoint o = ClientOriginOf(l.Wnd);
      OffsetRect(*screen, o.X, o.Y);
      return true;
    }
  return false;
}

int MenuItemFromPoint(HWND hwnd, HMENU menu, TPoint screen) {
  for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
    TRect r;
    if (GetMenuItemRect(hwnd, menu, static_cast<UINT>(i), &r) && r.Contains(screen)) return i;
  }
  return -1;
}

HMENU GetSystemMenu(HWND hwnd, bool revert) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  if (revert && w->SysMenu()) {
    DestroyMenu(w->SysMenu());
    if ((w = Find(hwnd)) && w->Extras) w->Extras->SysMenu = nullptr;
  }
  if (!w || w->SysMenu()) return w ? w->SysMenu() : nullptr;
  HMENU m = CreatePopupMenu();
  AppendMenu(m, MF_STRING, static_cast<uintptr_t>(SC_RESTORE), "&Restore");
  AppendMenu(m, MF_STRING, static_cast<uintptr_t>(SC_MOVE), "&Move");
  AppendMenu(m, MF_STRING, static_cast<uintptr_t>(SC_SIZE), "&Size");
  AppendMenu(m, MF_STRING, static_cast<uintptr_t>(SC_MINIMIZE), "Mi&nimize");
  AppendMenu(m, MF_STRING, static_cast<uintptr_t>(SC_MAXIMIZE), "Ma&ximize");
  AppendMenu(m, MF_SEPARATOR, 0, "");
  AppendMenu(m, MF_STRING, static_cast<uintptr_t>(SC_CLOSE), "&Close\tAlt+F4");
  if (TMenuRec* rec = FindMenu(m)) rec->SystemOf = hwnd;
  w->MakeExtras().SysMenu = m;
  return m;
}

}  // namespace velmora
