// Handles, classes, creation and destruction, and the window tree.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <exception>

#include "platform/base/Exceptions.h"
#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

// Owns the windows and links them into a tree, from class registration through creation to
// destruction. S().Windows holds the objects, while Parent, Owner, Children and TopLevels are
// plain pointers that must be cut before an object is erased. Sibling lists run from bottom to
// top, so the last entry is in front. CreateWindowEx registers and links a window before its first
// message, and DestroyTree undoes this after its last. Handlers may destroy windows, so code keeps
// handles across a message and looks them up again.
static String Upper(const String& s) {
  String r = s;
  for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return r;
}

void EnsureInit() {
  TState& s = S();
  if (s.Initialized) return;
  // Set before the steps below, so that a nested call, such as the one in RegisterClass, returns
  // at once.
  s.Initialized = true;
  ResetMetrics();
  RegisterSystemClasses();
  AttachBackend();
}

// Looks in the map and stores a hit in the cache slot chosen by id modulo kFindSlots, replacing
// whatever window was there. Misses are not cached.
TWnd* FindUncached(HWND h) {
  TState& s = S();
  const uintptr_t id = reinterpret_cast<uintptr_t>(h);
  auto it = s.Windows.find(id);
  if (it == s.Windows.end()) return nullptr;
  s.FindCache[id % kFindSlots] = {id, it->second.get()};
  return it->second.get();
}

void ForgetWindow(const TWnd* w) {
  const uintptr_t id = w->Id;  // w goes with the erase
  TFindSlot& e = S().FindCache[id % kFindSlots];
  // The slot may hold another window with the same remainder; that entry is still valid and stays.
  if (e.Id == id) e = {};
  S().Windows.erase(id);
}

// Cache and map are emptied together, since cached pointers would otherwise outlive their windows.
void ForgetAllWindows() {
  std::fill(std::begin(S().FindCache), std::end(S().FindCache), TFindSlot{});
  S().Windows.clear();
}

TWnd* Root(TWnd* w) {
  while (w && w->Parent) w = w->Parent;
  return w;
}

// A child's Rect counts from its parent's client area, so both offsets are added at each level. A
// child at (10, 20) in a parent whose client area starts at (4, 30) gives (14, 50). The top
// window's own position is left out; ScreenOrigin adds it.
TPoint OriginInTop(const TWnd* w) {
  TPoint p{0, 0};
  while (w->Parent) {
    p.X += w->Rect.Left + w->Parent->Client.Left;
    p.Y += w->Rect.Top + w->Parent->Client.Top;
    w = w->Parent;
  }
  return p;
}

TPoint ScreenOrigin(const TWnd* w) {
  TPoint p = OriginInTop(w);
  const TWnd* r = w;
  while (r->Parent) r = r->Parent;
  return {p.X + r->Rect.Left, p.Y + r->Rect.Top};
}

// A hidden ancestor hides the window. Being minimized counts only for the top-level window, not
// for children on the way.
bool IsReallyVisible(const TWnd* w) {
  for (; w; w = w->Parent)
    if (!w->Visible() || (w->Minimized && !w->Parent)) return false;
  return true;
}

TRect WindowBoundsInOwnCoords(const TWnd* w) {
  return {0, 0, w->Rect.Width(), w->Rect.Height()};
}

LRESULT Send(TWnd* w, UINT msg, WPARAM wp, LPARAM lp) {
  return SendMessage(w->Handle(), msg, wp, lp);
}

// Moves topmost windows to the end of TopLevels, which is the front: bottom-to-top A, T, B with T
// topmost becomes A, B, T. The backend gets the same order, without windows that have no native
// one.
void RestackNatives() {
  TState& s = S();
  // Topmost windows stay above the others, each group in its own order.
  std::stable_partition(s.TopLevels.begin(), s.TopLevels.end(),
                        [](TWnd* w) { return (w->ExStyle & WS_EX_TOPMOST) == 0; });
  std::vector<TNativeWindow> order;
  for (TWnd* w : s.TopLevels)
    if (w->Top && w->Top->Native) order.push_back(w->Top->Native);
  Backend().RestackNativeWindows(order);
}

}  // namespace wnd

using namespace wnd;

bool RegisterClass(const WNDCLASS& wc) {
  EnsureInit();
  String key = Upper(wc.lpszClassName);
  if (key.empty() || S().Classes.count(key)) return false;
  TClassRef c(new TClass);
  c->wc = wc;
  if (!c->wc.lpfnWndProc) c->wc.lpfnWndProc = DefWindowProc;
  S().Classes[key] = std::move(c);
  return true;
}

bool UnregisterClass(const String& className) {
  EnsureInit();
  auto it = S().Classes.find(Upper(className));
  if (it == S().Classes.end() || it->second->System) return false;
  // Windows of the class keep it until the last of them goes.
  S().Classes.erase(it);
  return true;
}

bool GetClassInfo(const String& className, WNDCLASS* wc) {
  EnsureInit();
  auto it = S().Classes.find(Upper(className));
  if (it == S().Classes.end()) return false;
  // With a null wc the call merely tests whether the class exists.
  if (wc) *wc = it->second->wc;
  return true;
}

String GetClassName(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w ? w->Class->wc.lpszClassName : String();
}

namespace {

// Places a new window and links it into the tree (top of its siblings).
void Link(TWnd* w, TWnd* parent) {
  TState& s = S();
  GeometryChanged();
  if (parent) {
    w->Parent = parent;
    parent->Children.push_back(w);
  } else {
    s.TopLevels.push_back(w);
  }
}

// Leaves w->Parent as it was, so a caller that links the window elsewhere must deal with it.
void Unlink(TWnd* w) {
  TState& s = S();
  auto& list = w->Parent ? w->Parent->Children : s.TopLevels;
  list.erase(std::remove(list.begin(), list.end(), w), list.end());
  GeometryChanged();
}

void CreateNative(TWnd* w) {
  uint32_t flags = 0;
  if (w->ExStyle & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE)) flags |= kNativePopup;
  if (w->ExStyle & WS_EX_TOPMOST) flags |= kNativeTopmost;
  if (w->ExStyle & WS_EX_TOOLWINDOW) flags |= kNativeToolWindow;
  w->Top = std::make_unique<TTopLevel>();
  w->Top->Native = Backend().CreateNativeWindow(w->Rect, flags);
  Backend().SetNativeTitle(w->Top->Native, w->Text);
  SyncNativeIcon(w);
  SyncNativeOwner(w);
  EnsureSurface(w);
  RestackNatives();
}

}  // namespace

HWND CreateWindowEx(DWORD exStyle, const String& className, const String& windowName, DWORD style, int x,
                    int y, int width, int height, HWND parent, intptr_t menuOrId, void* createParams) {
  EnsureInit();
  TState& s = S();
  String cname = className.empty() ? String(kDefaultWindowClass) : className;
  auto cit = s.Classes.find(Upper(cname));
  if (cit == s.Classes.end()) return nullptr;
  TWnd* parentWnd = nullptr;
  if (parent) {
    parentWnd = Find(parent);
    if (!parentWnd || parentWnd->Destroying) return nullptr;
  }
  auto owned = std::make_unique<TWnd>();
  TWnd* w = owned.get();
  w->Id = s.NextId++;
  w->Class = cit->second;
  w->Proc = cit->second->wc.lpfnWndProc;
  w->ExStyle = exStyle;
  w->Text = windowName;
  const bool child = (style & WS_CHILD) && parentWnd;
  // The visible bit is set by showing the window after creation.
  w->Style = style & ~WS_VISIBLE;
  if (!child) {
    w->Style &= ~WS_CHILD;
    w->Owner = parentWnd ? Root(parentWnd) : nullptr;
    parentWnd = nullptr;
  }
  if (child && menuOrId != 0) w->MakeExtras().CtrlId = menuOrId;
  // Default placement of top-level windows: a cascade from (40, 40).
  const TSize screen = Backend().ScreenSize();
  if (x == CW_USEDEFAULT) x = child ? 0 : 40 + int(s.TopLevels.size() % 8) * 24;
  if (y == CW_USEDEFAULT) y = child ? 0 : 40 + int(s.TopLevels.size() % 8) * 24;
  if (width == CW_USEDEFAULT) width = child ? 100 : screen.cx / 2;
  if (height == CW_USEDEFAULT) height = child ? 100 : screen.cy / 2;
  w->Rect = Bounds(x, y, std::max(0, width), std::max(0, height));
  s.Windows.emplace(w->Id, std::move(owned));
  Link(w, parentWnd);
  if (!w->Parent) CreateNative(w);
  HWND h = w->Handle();

  CREATESTRUCT cs;
  cs.lpCreateParams = createParams;
  cs.hMenu = menuOrId;
  cs.hwndParent = parent;
  cs.x = x;
  cs.y = y;
  cs.cx = width;
  cs.cy = height;
  cs.style = style;
  cs.lpszName = windowName;
  cs.lpszClass = cname;
  cs.dwExStyle = exStyle;
  try {
    if (!SendMessage(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
      DestroyWindow(h);
      return nullptr;
    }
    if (!Find(h)) return nullptr;
    RecalcClient(w);
    if (SendMessage(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
      DestroyWindow(h);
      return nullptr;
    }
    w = Find(h);
    if (!w) return nullptr;
    w->Created = true;
    TRect cr;
    GetClientRect(h, &cr);
    SendMessage(h, WM_SIZE, SIZE_RESTORED, PointToLParam(cr.Width(), cr.Height()));
    if ((w = Find(h)) == nullptr) return nullptr;
    SendMessage(h, WM_MOVE, 0, PointToLParam(w->Rect.Left + w->Client.Left, w->Rect.Top + w->Client.Top));
    if (!Find(h)) return nullptr;
    if (style & WS_MAXIMIZE)
      ShowWindow(h, SW_SHOWMAXIMIZED);
    else if (style & WS_VISIBLE)
      ShowWindow(h, (exStyle & WS_EX_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  } catch (...) {
    // A failing creation handler leaves nothing behind.
    if (Find(h)) DestroyWindow(h);
    throw;
  }
  return Find(h) ? h : nullptr;
}

namespace {

// Sends a destruction message; a handler that raises does not stop the
// destruction, its exception is kept for the caller.
void SendDuringDestroy(HWND h, UINT msg, std::exception_ptr& failure) {
  try {
    SendMessage(h, msg);
  } catch (...) {
    // The first exception is kept; later ones are dropped.
    if (!failure) failure = std::current_exception();
  }
}

void DestroyTree(TWnd* w, std::exception_ptr& failure) {
  TState& s = S();
  HWND h = w->Handle();
  w->Destroying = true;
  SendDuringDestroy(h, WM_DESTROY, failure);
  if (!(w = Find(h))) return;
  // Children go after their parent's WM_DESTROY, top to bottom.
  std::vector<HWND> kids;
  for (TWnd* c : w->Children) kids.push_back(c->Handle());
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (TWnd* c = Find(*it)) DestroyTree(c, failure);
  if (!(w = Find(h))) return;
  SendDuringDestroy(h, WM_NCDESTROY, failure);
  if (!(w = Find(h))) return;
  s.Timers.erase(
      std::remove_if(s.Timers.begin(), s.Timers.end(), [h](const TTimer& t) { return t.Hwnd == h; }),
      s.Timers.end());
  if (s.Focus == h) s.Focus = nullptr;
  if (s.Capture == h) {
    s.Capture = nullptr;
    Backend().SetMouseCapture(false);
  }
  if (s.MouseWindow == h) s.MouseWindow = nullptr;
  if (s.Track.hwndTrack == h) s.Track = {};
  if (s.Loop.Hwnd == h) s.Loop = {};
  if (s.LastClickWnd == h) s.LastClickWnd = nullptr;
  if (s.LockedUpdate == h) s.LockedUpdate = nullptr;
  Unlink(w);
  for (auto& [id, other] : s.Windows)
    if (other->Owner == w) other->Owner = nullptr;
  if (w->Top) DetachDCs(w);
  if (w->Top && w->Top->Native) Backend().DestroyNativeWindow(w->Top->Native);
  ForgetMenusOf(h);
  ForgetWindow(w);
}

}  // namespace

bool DestroyWindow(HWND hwnd) {
  TState& s = S();
  TWnd* w = Find(hwnd);
  // A handler that destroys its own window again during destruction gets false, which stops the
  // recursion.
  if (!w || w->Destroying) return false;
  // Owned top-level windows go first.
  std::vector<HWND> owned;
  // Collected first, because destroying a window erases it from the map being walked.
  for (auto& [id, other] : s.Windows)
    if (other->Owner == w && !other->Destroying) owned.push_back(other->Handle());
  for (HWND o : owned) DestroyWindow(o);
  if (!(w = Find(hwnd))) return true;
  w->Destroying = true;
  // Remembered now, as handlers can change the active window before the end.
  const bool wasActive = s.Active == hwnd;
  if (w->Visible()) {
    // The parent's area is marked while the window still counts as visible and is still linked.
    if (w->Parent) InvalidateParentArea(w, w->Rect);
    w->Style &= ~WS_VISIBLE;
    GeometryChanged();
    if (w->Top && w->Top->Native) Backend().ShowNativeWindow(w->Top->Native, false, false);
  }
  // Focus inside the window leaves it first.
  if (s.Focus && (s.Focus == hwnd || IsChild(hwnd, s.Focus))) {
    HWND f = s.Focus;
    // Cleared before the message, so the handler already sees that nothing has the focus.
    s.Focus = nullptr;
    if (Find(f)) SendMessage(f, WM_KILLFOCUS, 0);
  }
  if (s.Capture && (s.Capture == hwnd || IsChild(hwnd, s.Capture))) ReleaseCapture();
  if (!(w = Find(hwnd))) return true;
  std::exception_ptr failure;
  DestroyTree(w, failure);
  if (wasActive) {
    s.Active = nullptr;
    ActivateAfterLoss(hwnd);
  }
  // Raised at the very end, when the tree is gone and activation has been settled.
  if (failure) std::rethrow_exception(failure);
  return true;
}

bool IsWindow(HWND hwnd) {
  return Find(hwnd) != nullptr;
}

bool IsWindowVisible(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w && IsReallyVisible(w);
}

bool IsWindowEnabled(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w && w->Enabled();
}

bool EnableWindow(HWND hwnd, bool enable) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  const bool wasDisabled = !w->Enabled();
  if (wasDisabled == !enable) return wasDisabled;
  GeometryChanged();  // hit testing passes over disabled windows
  if (!enable) {
    w->Style |= WS_DISABLED;
    TState& s = S();
    if (s.Focus && (s.Focus == hwnd || IsChild(hwnd, s.Focus))) SetFocus(nullptr);
    if (s.Capture == hwnd) ReleaseCapture();
  } else {
    w->Style &= ~WS_DISABLED;
  }
  if (Find(hwnd)) SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0);
  if ((w = Find(hwnd)) && !w->Parent) {
    InvalidateWindowRgn(w, nullptr, false, true), SetNcPaint(w, true);
    // The windows it owns are modal while it waits for them.
    SyncNativeOwner(w);
    for (TWnd* t : S().TopLevels)
      if (t->Owner == w) SyncNativeOwner(t);
  }
  return wasDisabled;
}

bool IsIconic(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w && w->Minimized;
}

bool IsZoomed(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w && w->Maximized;
}

// True at any depth below parent, but not for the window itself. Owners do not count.
bool IsChild(HWND parent, HWND hwnd) {
  TWnd* p = Find(parent);
  TWnd* w = Find(hwnd);
  if (!p || !w) return false;
  for (w = w->Parent; w; w = w->Parent)
    if (w == p) return true;
  return false;
}

HWND GetParent(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  if (w->Parent) return w->Parent->Handle();
  return w->Owner ? w->Owner->Handle() : nullptr;
}

// Returns the previous parent. Null can mean failure, but also that the window was top-level
// before.
HWND SetParent(HWND hwnd, HWND newParent) {
  TState& s = S();
  TWnd* w = Find(hwnd);
  TWnd* p = newParent ? Find(newParent) : nullptr;
  if (!w || w->Destroying || (newParent && (!p || p->Destroying))) return nullptr;
  for (TWnd* a = p; a; a = a->Parent)
    if (a == w) return nullptr;  // would make a cycle
  TWnd* old = w->Parent;
  if (old == p) return old ? old->Handle() : nullptr;
  // Must come before Unlink, while the window's place in the old parent is still known.
  if (w->Visible() && old) InvalidateParentArea(w, w->Rect);
  Unlink(w);
  if (!old) {
    // A top-level window becomes a child: its native window and surface go.
    if (s.Active == hwnd) s.Active = nullptr;
    DetachDCs(w);
    if (w->Top->Native) Backend().DestroyNativeWindow(w->Top->Native);
    w->Top.reset();
    w->Owner = nullptr;
    w->Style |= WS_CHILD;
    GeometryChanged();
  } else {
    // Link sets Parent only for a new parent, so the old one is cleared here for a window becoming
    // top-level.
    w->Parent = nullptr;
  }
  Link(w, p);
  if (!p) {
    // A child becomes a top-level window; its coordinates now count on the screen.
    w->Style &= ~WS_CHILD;
    GeometryChanged();
    // Follows Link, because the native stacking order is built from TopLevels.
    CreateNative(w);
    if (w->Visible()) Backend().ShowNativeWindow(w->Top->Native, true, false);
  }
  if (w->Visible()) InvalidateWhole(w, true);
  if (s.Active == nullptr && !old) ActivateAfterLoss(hwnd);
  return old ? old->Handle() : nullptr;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  if (flags == GA_PARENT) return w->Parent ? w->Parent->Handle() : nullptr;
  TWnd* r = Root(w);
  // Climbs from owner to owner, taking the root each time, until a top-level window has none.
  if (flags == GA_ROOTOWNER)
    while (r->Owner) r = Root(r->Owner);
  return r->Handle();
}

// The lists have the front window last, so the directions are reversed: in A, B, C the first is C,
// the next after C is B, and C has no previous one.
HWND GetWindow(HWND hwnd, UINT relation) {
  TWnd* w = Find(hwnd);
  if (!w) return nullptr;
  if (relation == GW_OWNER) return w->Owner ? w->Owner->Handle() : nullptr;
  if (relation == GW_CHILD) return w->Children.empty() ? nullptr : w->Children.back()->Handle();
  auto& list = w->Parent ? w->Parent->Children : S().TopLevels;
  auto it = std::find(list.begin(), list.end(), w);
  if (it == list.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST:
      return list.back()->Handle();
    case GW_HWNDLAST:
      return list.front()->Handle();
    case GW_HWNDNEXT:
      return it == list.begin() ? nullptr : (*(it - 1))->Handle();
    case GW_HWNDPREV:
      return it + 1 == list.end() ? nullptr : (*(it + 1))->Handle();
    default:
      return nullptr;
  }
}

HWND GetTopWindow(HWND parent) {
  if (!parent) return S().TopLevels.empty() ? nullptr : S().TopLevels.back()->Handle();
  return GetWindow(parent, GW_CHILD);
}

// There is no desktop window; null stands for the top level, as it does in SetParent and
// GetTopWindow.
HWND GetDesktopWindow() {
  return nullptr;
}

// Direct children from bottom to top. The result is a snapshot of handles, so the caller may
// destroy windows while walking it.
std::vector<HWND> GetChildWindows(HWND parent) {
  std::vector<HWND> r;
  if (TWnd* w = Find(parent))
    for (TWnd* c : w->Children) r.push_back(c->Handle());
  return r;
}

std::vector<HWND> GetTopLevelWindows() {
  std::vector<HWND> r;
  for (TWnd* w : S().TopLevels) r.push_back(w->Handle());
  return r;
}

intptr_t GetWindowLongPtr(HWND hwnd, int index) {
  TWnd* w = Find(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<intptr_t>(w->Proc);
    case GWL_STYLE:
      return static_cast<intptr_t>(w->Style);
    case GWL_EXSTYLE:
      return static_cast<intptr_t>(w->ExStyle);
    case GWLP_USERDATA:
      return w->UserData();
    case GWLP_ID:
      return w->CtrlId();
    case GWLP_HWNDPARENT:
      return HwndToInt(w->Owner ? w->Owner->Handle() : nullptr);
    default:
      return 0;
  }
}

intptr_t SetWindowLongPtr(HWND hwnd, int index, intptr_t value) {
  TWnd* w = Find(hwnd);
  if (!w) return 0;
  intptr_t old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC:
      if (value) w->Proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_STYLE:
    case GWL_EXSTYLE: {
      STYLESTRUCT ss{index == GWL_STYLE ? w->Style : w->ExStyle, static_cast<DWORD>(value)};
      SendMessage(hwnd, WM_STYLECHANGING, index, reinterpret_cast<LPARAM>(&ss));
      if (!(w = Find(hwnd))) return old;
      if (index == GWL_STYLE) {
        // The visible bit is ShowWindow's, the child bit is the tree's.
        const DWORD keep = WS_VISIBLE | WS_CHILD;
        w->Style = (ss.styleNew & ~keep) | (w->Style & keep);
      } else {
        w->ExStyle = ss.styleNew;
      }
      GeometryChanged();
      ss.styleNew = index == GWL_STYLE ? w->Style : w->ExStyle;
      SendMessage(hwnd, WM_STYLECHANGED, index, reinterpret_cast<LPARAM>(&ss));
      break;
    }
    case GWLP_USERDATA:
      if (value != 0 || w->Extras) w->MakeExtras().UserData = value;
      break;
    case GWLP_ID:
      if (value != 0 || w->Extras) w->MakeExtras().CtrlId = value;
      break;
    case GWLP_HWNDPARENT: {
      TWnd* o = Find(value);
      for (TWnd* a = o ? Root(o) : nullptr; a; a = a->Owner)
        if (a == w) return old;  // would make a cycle of owners
      if (!w->Parent) {
        w->Owner = o ? Root(o) : nullptr;
        SyncNativeOwner(w);
      }
      break;
    }
    default:
      return 0;
  }
  return old;
}

// Calls the given procedure directly, so a replacement procedure can pass messages on to the one
// SetWindowLongPtr returned.
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!proc) return 0;
  return proc(hwnd, msg, wParam, lParam);
}

bool SetWindowText(HWND hwnd, const String& text) {
  if (!Find(hwnd)) return false;
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) != 0;
}

// Asks the window procedure for the length and then the text, so a window may supply its own.
String GetWindowText(HWND hwnd) {
  if (!Find(hwnd)) return String();
  const LRESULT n = SendMessage(hwnd, WM_GETTEXTLENGTH);
  if (n <= 0) return String();
  std::vector<char> buf(static_cast<size_t>(n) + 1, '\0');
  const LRESULT got =
      SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(buf.size()), reinterpret_cast<LPARAM>(buf.data()));
  // The reported count is limited to the requested length: with n = 5 a handler that returns 9
  // still yields 5 characters from the 6-byte buffer.
  return String(buf.data(), static_cast<size_t>(std::clamp<LRESULT>(got, 0, n)));
}

int GetWindowTextLength(HWND hwnd) {
  return Find(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH)) : 0;
}

int GetDlgCtrlID(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w ? static_cast<int>(w->CtrlId()) : 0;
}

HWND GetDlgItem(HWND parent, int id) {
  TWnd* w = Find(parent);
  if (!w) return nullptr;
  for (TWnd* c : w->Children)
    if (c->CtrlId() == id) return c->Handle();
  return nullptr;
}

void SetWindowObject(HWND hwnd, void* object) {
  if (TWnd* w = Find(hwnd)) w->Object = object;
}

void* GetWindowObject(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w ? w->Object : nullptr;
}

bool SetProp(HWND hwnd, const String& name, intptr_t value) {
  TWnd* w = Find(hwnd);
  if (!w) return false;
  w->MakeExtras().Props[name] = value;
  return true;
}

intptr_t GetProp(HWND hwnd, const String& name) {
  TWnd* w = Find(hwnd);
  if (!w || !w->Extras) return 0;
  auto it = w->Extras->Props.find(name);
  return it == w->Extras->Props.end() ? 0 : it->second;
}

intptr_t RemoveProp(HWND hwnd, const String& name) {
  TWnd* w = Find(hwnd);
  if (!w || !w->Extras) return 0;
  auto it = w->Extras->Props.find(name);
  if (it == w->Extras->Props.end()) return 0;
  intptr_t v = it->second;
  w->Extras->Props.erase(it);
  return v;
}

// Counts children too, and windows still being created or destroyed, since they stay in the map
// until ForgetWindow.
int WindowCount() {
  return static_cast<int>(S().Windows.size());
}

}  // namespace velmora
