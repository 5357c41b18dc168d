#include "platform/controls/TWinControl.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/base/Exceptions.h"
#include "platform/controls/Controls_p.h"
#include "platform/controls/TForm.h"

namespace velmora {

namespace {

// The bindings looked up lately, one slot per low bits of the handle. Window
// handles are never reused, so a slot is exact until its window is unbound.
struct TBindingSlot {
  HWND Hwnd = nullptr;
  TWinControl* Control = nullptr;
};
constexpr size_t kBindingSlots = 4096;
TBindingSlot gBindingCache[kBindingSlots];

// Handles whose values differ by a multiple of 4096 share a slot: 4 and 4100 both land in slot 4,
// and the later lookup or binding takes it over.
TBindingSlot& SlotOf(HWND hwnd) {
  return gBindingCache[reinterpret_cast<uintptr_t>(hwnd) % kBindingSlots];
}

// The control whose window CreateWindowEx is making right now.
TWinControl* gCreationControl = nullptr;

// The procedure each of our window classes stands for (DefWindowProc, or a
// system class's procedure that the class subclasses).
std::map<String, WNDPROC>& ClassDefProcs() {
  static std::map<String, WNDPROC> map;
  return map;
}

}  // namespace

namespace detail {

// The window keeps its control (SetWindowObject): no table of bindings.
void BindWindow(HWND hwnd, TWinControl* control) {
  SetWindowObject(hwnd, control);
  SlotOf(hwnd) = {hwnd, control};
}
void UnbindWindow(HWND hwnd) {
  SetWindowObject(hwnd, nullptr);
  if (SlotOf(hwnd).Hwnd == hwnd) SlotOf(hwnd) = {};
}

}  // namespace detail

TWinControl* FindWinControl(HWND hwnd) {
  if (!hwnd) return nullptr;
  TBindingSlot& slot = SlotOf(hwnd);
  if (slot.Hwnd == hwnd) return slot.Control;
  auto* control = static_cast<TWinControl*>(GetWindowObject(hwnd));
  if (control == nullptr) return nullptr;
  slot = {hwnd, control};
  return control;
}

TControl* FindControl(HWND hwnd) {
  return FindWinControl(hwnd);
}

LRESULT ControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindWinControl(hwnd);
  // An unbound window still gets default handling, as its messages must be answered by someone.
  if (!control) return DefWindowProc(hwnd, msg, wParam, lParam);
  TMessage m{msg, wParam, lParam, 0};
  // An emptied WindowProc still leaves the control its WndProc.
  if (control->WindowProc)
    control->PassToWindowProc(m);
  else
    control->WndProc(m);
  if (msg == WM_NCDESTROY) {
    // The window is gone: the object keeps its state for the next one.
    detail::UnbindWindow(hwnd);
    // Compared first, because FHandle may already be null or name a different window.
    if (control->FHandle == hwnd) control->FHandle = nullptr;
  }
  return m.Result;
}

// The class procedure of our window classes: binds the window being created
// to its control, then hands the window over to ControlWndProc.
LRESULT InitWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindWinControl(hwnd);
  // The first message of a new window arrives inside CreateWindowEx, before the handle has been
  // returned, so the object is taken from gCreationControl. Clearing that at once keeps a window
  // created by a nested handler from being bound to the same control.
  if (!control && gCreationControl) {
    control = gCreationControl;
    gCreationControl = nullptr;
    control->FHandle = hwnd;
    detail::BindWindow(hwnd, control);
    // Later messages go directly to ControlWndProc; this first one is forwarded by the last line
    // below.
    SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<intptr_t>(&ControlWndProc));
  }
  if (!control) {
    // A window of one of these classes that was made without a control acts as the class it stands
    // for, found by class name.
    String cls = GetClassName(hwnd);
    auto it = ClassDefProcs().find(cls);
    WNDPROC proc = it != ClassDefProcs().end() && it->second ? it->second : &DefWindowProc;
    return CallWindowProc(proc, hwnd, msg, wParam, lParam);
  }
  return ControlWndProc(hwnd, msg, wParam, lParam);
}

void CreateSubClass(TCreateParams& Params, const String& systemClass) {
  WNDCLASS wc;
  if (!GetClassInfo(systemClass, &wc))
    throw EOutOfResources("Window class " + systemClass + " is not registered");
  // Copying the system class's procedure here lets CreateWnd register a class under the control's
  // own name and still reach the original behaviour through FDefWndProc.
  Params.DefWndProc = wc.lpfnWndProc;
  Params.ClassStyle = wc.style;
  Params.ClassBackground = wc.hbrBackground;
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner) {
  FIsWindowed = true;
}

TBrush& TWinControl::Brush() {
  if (!FBrush) {
    FBrush = std::make_unique<TBrush>();
    FBrush->SetColor(FColor);
  }
  return *FBrush;
}

TWinControl::~TWinControl() {
  // Children being freed with their owner are only let go; the others go
  // with their parent.
  while (!ControlList().empty()) {
    TControl* c = ControlList().back();
    if (c->IsDestroying())
      RemoveControl(c);
    else
      delete c;
  }
  if (FHandle) {
    // No message reaches the half-destroyed object any more.
    HWND h = FHandle;
    detail::UnbindWindow(h);
    if (FDefWndProc) SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<intptr_t>(FDefWndProc));
    FHandle = nullptr;
    DestroyWindow(h);
  }
  // Leaves the parent while still a windowed control.
  if (FParent) FParent->RemoveControl(this);
}

// ---- the window

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

void TWinControl::HandleNeeded() {
  if (FHandle) return;
  if (FParent) FParent->HandleNeeded();
  // Tested again because making the parent's window also makes those of its visible windowed
  // children, possibly this one.
  if (!FHandle) CreateHandle();
}

void TWinControl::CreateHandle() {
  if (FHandle || FCreatingHandle) return;
  FCreatingHandle = true;
  try {
    CreateWnd();
  } catch (...) {
    FCreatingHandle = false;
    throw;
  }
  FCreatingHandle = false;
  // Windowed children that are visible get their windows now, in z-order.
  for (TControl* c : ControlList())
    if (c->FIsWindowed) static_cast<TWinControl*>(c)->UpdateShowing();
  Realign();
}

void TWinControl::CreateParams(TCreateParams& P) {
  P.Caption = FText;
  P.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FControlStyle.Contains(csAcceptsControls)) {
    P.Style |= WS_CLIPCHILDREN;
    P.ExStyle |= WS_EX_CONTROLPARENT;
  }
  if (!FEnabled) P.Style |= WS_DISABLED;
  if (FTabStop) P.Style |= WS_TABSTOP;
  if (FVisible) P.Style |= WS_VISIBLE;
  P.X = FLeft;
  P.Y = FTop;
  P.Width = FWidth;
  P.Height = FHeight;
  // Asking for the parent's Handle creates it if needed. CreateParamsForMetrics clears both parent
  // fields to avoid that.
  P.WndParent = FParent ? FParent->Handle() : FParentWindow;
  P.WinClassName = ClassName();
}

void TWinControl::CreateWnd() {
  TCreateParams P;
  CreateParams(P);
  if (!P.WndParent && (P.Style & WS_CHILD))
    throw EInvalidOperation("control '" + Name() +
                            "' is a child window and needs a parent before its window is made");
  // Our class for this control class: registered once, procedure InitWndProc.
  WNDCLASS existing;
  bool registered = GetClassInfo(P.WinClassName, &existing);
  if (!registered || existing.lpfnWndProc != &InitWndProc) {
    WNDCLASS wc;
    wc.style = P.ClassStyle;
    wc.lpfnWndProc = &InitWndProc;
    wc.hbrBackground = P.ClassBackground;
    wc.lpszClassName = P.WinClassName;
    if (registered) UnregisterClass(P.WinClassName);
    if (!RegisterClass(wc))
      throw EOutOfResources("The window class could not be registered: " + P.WinClassName);
  }
  ClassDefProcs()[P.WinClassName] = P.DefWndProc ? P.DefWndProc : &DefWindowProc;
  FDefWndProc = P.DefWndProc ? P.DefWndProc : &DefWindowProc;
  CreateWindowHandle(P);
  if (!FHandle) throw EOutOfResources("the window of a " + ClassName() + " could not be made");
}

void TWinControl::CreateWindowHandle(const TCreateParams& P) {
  // Creation can nest when a handler makes another control's window, so the previous value is put
  // back on both the normal and the failing path.
  TWinControl* saved = gCreationControl;
  gCreationControl = this;
  HWND h = nullptr;
  try {
    h = CreateWindowEx(P.ExStyle, P.WinClassName, P.Caption, P.Style, P.X, P.Y, P.Width, P.Height,
                       P.WndParent, 0, P.Param);
  } catch (...) {
    gCreationControl = saved;
    throw;
  }
  gCreationControl = saved;
  if (h && !FHandle) {
    // A class that never called its procedure during creation.
    FHandle = h;
    detail::BindWindow(h, this);
    SetWindowLongPtr(h, GWLP_WNDPROC, reinterpret_cast<intptr_t>(&ControlWndProc));
  }
  // The system may have adjusted the requested position or size, so the actual bounds are read
  // back.
  if (FHandle) UpdateBounds();
}

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  FControlState.Include(csDestroyingHandle);
  for (TControl* c : ControlList())
    if (c->FIsWindowed) static_cast<TWinControl*>(c)->DestroyHandle();
  DestroyWnd();
  FControlState.Exclude(csDestroyingHandle);
}

void TWinControl::DestroyWnd() {
  DestroyWindowHandle();
}

void TWinControl::DestroyWindowHandle() {
  HWND h = FHandle;
  if (!h) return;
  DestroyWindow(h);
  // ControlWndProc normally clears FHandle on WM_NCDESTROY. This covers a window whose last
  // message did not come through there.
  if (FHandle == h) {
    detail::UnbindWindow(h);
    FHandle = nullptr;
  }
}

void TWinControl::RecreateWnd() {
  if (!FHandle) return;
  // The focus goes back to where it was inside this control.
  TWinControl* focused = FindWinControl(GetFocus());
  // Focus elsewhere is left alone. The object is remembered rather than its handle, since the
  // handle will not survive.
  if (focused && !ContainsControl(focused)) focused = nullptr;
  FControlState.Include(csRecreating);
  DestroyHandle();
  FControlState.Exclude(csRecreating);
  // A hidden form without a parent gets no window now; Handle makes one when it is next asked for.
  // The others get theirs at once.
  if (FParent || FParentWindow || !dynamic_cast<TCustomForm*>(this) || FVisible) HandleNeeded();
  if (focused && focused->CanFocus()) ::velmora::SetFocus(focused->Handle());
}

void TWinControl::SetParentWindow(HWND w) {
  if (FParentWindow == w) return;
  FParentWindow = w;
  // With a Parent control, CreateParams uses that parent's window and ignores FParentWindow, so
  // nothing needs remaking.
  if (FHandle && !FParent) RecreateWnd();
}

void TWinControl::UpdateShowing() {
  // Does nothing while the parent has no window; the parent's CreateHandle calls this again for
  // its children.
  if (FVisible && FParent && FParent->HandleAllocated() && !FHandle) CreateHandle();
}

void TWinControl::UpdateBounds() {
  if (!FHandle) return;
  TRect r;
  GetWindowRect(FHandle, &r);
  HWND parent = GetParent(FHandle);
  if (parent && (GetWindowLongPtr(FHandle, GWL_STYLE) & WS_CHILD)) {
    // GetWindowRect answers in screen coordinates, while a child's Left and Top count from the
    // parent's client area. With that area at (100, 50), a window at screen (110, 70) is stored as
    // (10, 20).
    TPoint pts[2] = {r.TopLeft(), r.BottomRight()};
    MapWindowPoints(nullptr, parent, pts, 2);
    r = {pts[0].X, pts[0].Y, pts[1].X, pts[1].Y};
  }
  FLeft = r.Left;
  FTop = r.Top;
  FWidth = r.Width();
  FHeight = r.Height();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  AWidth = std::max(0, ConstrainWidth(AWidth));
  AHeight = std::max(0, ConstrainHeight(AHeight));
  if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
  if (FHandle) {
    // The window system sends the position messages; WM_WINDOWPOSCHANGED
    // stores the new bounds before WM_SIZE and WM_MOVE arrive.
    SetWindowPos(FHandle, nullptr, ALeft, ATop, AWidth, AHeight, SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    UpdateBoundsAndNotify(ALeft, ATop, AWidth, AHeight);
  }
  RequestAlign();
}

TRect TWinControl::ClientRectFromWindow() const {
  TRect r;
  if (FHandle && GetClientRect(FHandle, &r)) return r;
  return {0, 0, FWidth, FHeight};
}

TRect TWinControl::ClientRect() const {
  if (FHandle) return ClientRectFromWindow();
  // Without a window the frame the window would have is subtracted.
  TCreateParams P;
  const_cast<TWinControl*>(this)->CreateParamsForMetrics(P);
  // An empty rectangle grows by just the frame. If it becomes (-1, -1, 1, 1), its width is 2 and a
  // control 100 wide has a client width of 98.
  TRect frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, P.Style, false, P.ExStyle);
  int w = std::max(0, FWidth - frame.Width());
  int h = std::max(0, FHeight - frame.Height());
  return {0, 0, w, h};
}

void TWinControl::CreateParamsForMetrics(TCreateParams& P) {
  // CreateParams may ask the parent for its window; only the styles matter here.
  TWinControl* parent = FParent;
  HWND parentWindow = FParentWindow;
  FParent = nullptr;
  FParentWindow = nullptr;
  try {
    CreateParams(P);
  } catch (...) {
    // Restored on failure as well, or the control would be left cut off from its parent.
    FParent = parent;
    FParentWindow = parentWindow;
    throw;
  }
  FParent = parent;
  FParentWindow = parentWindow;
}

TPoint TWinControl::ClientOrigin() const {
  if (FHandle) {
    TPoint p{0, 0};
    ::velmora::ClientToScreen(FHandle, &p);
    return p;
  }
  // Without a window the position is added up through the parents until one has a window or the
  // chain ends.
  TPoint p = FParent ? FParent->ClientOrigin() : TPoint{0, 0};
  return {p.X + FLeft, p.Y + FTop};
}

bool TWinControl::Showing() const {
  if (!FVisible) return false;
  // A parent control decides before any window is asked, so one hidden ancestor is enough to
  // answer false.
  if (FParent) return FParent->Showing();
  if (FParentWindow) return IsWindowVisible(FParentWindow);
  return FHandle && IsWindowVisible(FHandle);
}

// ---- children

const std::vector<TControl*>& TWinControl::NoControls() {
  static const std::vector<TControl*> none;
  return none;
}

TWinControl::TChildren& TWinControl::Children() {
  if (!FChildren) FChildren = std::make_unique<TChildren>();
  return *FChildren;
}

void TWinControl::InsertControl(TControl* c) {
  c->FParent = this;
  Children().Controls.push_back(c);
  if (!c->FIsWindowed) ++FGraphicCount;
  if (c->FIsWindowed) Children().TabList.push_back(static_cast<TWinControl*>(c));
  c->Perform(CM_PARENTCOLORCHANGED, 0, 0);
  c->Perform(CM_PARENTFONTCHANGED, 0, 0);
  c->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
  if (c->FIsWindowed && FHandle) static_cast<TWinControl*>(c)->UpdateShowing();
  c->Invalidate();
  Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<intptr_t>(c), 1);
  Realign();
}

void TWinControl::RemoveControl(TControl* c) {
  const std::vector<TControl*>& list = ControlList();
  if (std::find(list.begin(), list.end(), c) == list.end()) return;
  if (TCustomForm* form = GetParentForm()) form->ControlRemoving(c);
  detail::ForgetControl(c);
  c->Invalidate();
  if (c->FIsWindowed) {
    auto* w = static_cast<TWinControl*>(c);
    std::erase(Children().TabList, w);
    if (w->HandleAllocated()) w->DestroyHandle();
  }
  std::erase(Children().Controls, c);
  if (!c->FIsWindowed) --FGraphicCount;
  c->FParent = nullptr;
  if (!IsDestroying()) {
    Perform(CM_CONTROLLISTCHANGE, reinterpret_cast<intptr_t>(c), 0);
    Realign();
  }
}

bool TWinControl::ContainsControl(const TControl* c) const {
  // The walk starts at c itself, so a control contains itself; null gives false.
  for (const TControl* p = c; p; p = p->Parent())
    if (p == this) return true;
  return false;
}

TControl* TWinControl::ControlAtPos(TPoint p, bool allowDisabled, bool allowWindowed) const {
  if (!allowWindowed && FGraphicCount == 0) return nullptr;  // only windows here: they hit-test themselves
  const std::vector<TControl*>& list = ControlList();
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    TControl* c = *it;
    if (c->FIsWindowed && !allowWindowed) continue;
    if (!c->Visible() || (!c->Enabled() && !allowDisabled)) continue;
    if (c->BoundsRect().Contains(p)) {
      TPoint local{p.X - c->Left(), p.Y - c->Top()};
      if (c->Perform(CM_HITTEST, 0, PointToLParam(local.X, local.Y)) != 0) return c;
    }
  }
  return nullptr;
}

std::vector<TWinControl*> TWinControl::TabList() const {
  return FChildren ? FChildren->TabList : std::vector<TWinControl*>();
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  for (TControl* c : ControlList())
    if (c->Owner() == Root) Proc(c);
}

// ---- tab order

int TWinControl::TabOrder() const {
  if (!FParent) return -1;
  auto& list = FParent->Children().TabList;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int v) {
  if (!FParent) return;
  auto& list = FParent->Children().TabList;
  std::erase(list, this);
  if (v < 0) v = 0;
  if (v > static_cast<int>(list.size())) v = static_cast<int>(list.size());
  list.insert(list.begin() + v, this);
}

void TWinControl::SetTabStop(bool v) {
  if (FTabStop == v) return;
  FTabStop = v;
  if (FHandle) {
    // The live window's style is patched in place; a window made later takes the flag from
    // FTabStop in CreateParams.
    intptr_t style = GetWindowLongPtr(FHandle, GWL_STYLE);
    SetWindowLongPtr(FHandle, GWL_STYLE, v ? (style | WS_TABSTOP) : (style & ~intptr_t(WS_TABSTOP)));
  }
  Perform(CM_TABSTOPCHANGED, 0, 0);
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = GetParentForm();
  if (!form) return FVisible && FEnabled;
  // Every level below the form must be visible and enabled. The form's own visibility is not
  // asked, so SelectFirst can choose a control before the form shows.
  for (const TControl* c = this; c && c != form; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return form->Enabled();
}

bool TWinControl::Focused() const {
  return FHandle && GetFocus() == FHandle;
}

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm();
  if (form && form != this) {
    form->FocusControl(this);
    return;
  }
  if (!CanFocus())
    throw EInvalidOperation("control '" + Name() + "' cannot take the focus while it is disabled or hidden");
  ::velmora::SetFocus(Handle());
}

namespace {
void CollectTabOrder(const TWinControl* parent, std::vector<TWinControl*>& out) {
  for (TWinControl* c : parent->TabList()) {
    // A container comes before its descendants, and they come before its next sibling.
    out.push_back(c);
    CollectTabOrder(c, out);
  }
}
}  // namespace

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  CollectTabOrder(this, list);
  if (list.empty()) return nullptr;
  int n = static_cast<int>(list.size());
  auto it = std::find(list.begin(), list.end(), current);
  // An unknown or null current starts one step outside the list: with three controls, going
  // forward starts at 2 so that 0 is tried first, and going backward starts at 0 so that 2 is.
  int start = it == list.end() ? (goForward ? n - 1 : 0) : static_cast<int>(it - list.begin());
  int i = start;
  for (int step = 0; step < n; ++step) {
    i = goForward ? (i + 1) % n : (i - 1 + n) % n;
    TWinControl* c = list[static_cast<size_t>(i)];
    // Back at the start after a full round, so nothing else qualifies and the answer is null.
    if (c == current) break;
    if ((!checkTabStop || c->TabStop()) && (!checkParent || c->Parent() == this) && c->CanFocus()) return c;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, false)) next->SetFocus();
}

void TWinControl::SelectFirst() {
  TCustomForm* form = GetParentForm();
  TWinControl* c = FindNextControl(nullptr, true, true, false);
  // The second search accepts controls without a tab stop, so a form that has none still gets a
  // focused control.
  if (!c) c = FindNextControl(nullptr, true, false, false);
  if (!c) return;
  // A form that is not showing only has its active control set; the focus itself is not moved.
  if (form && !form->Showing())
    form->SetActiveControl(c);
  else
    c->SetFocus();
}

// ---- looks

void TWinControl::SetParentBackground(bool v) {
  if (ParentBackground() == v) return;
  if (v)
    FControlStyle.Include(csParentBackground);
  else
    FControlStyle.Exclude(csParentBackground);
  Invalidate();
}

void TWinControl::Invalidate() {
  // Opaque controls are invalidated without asking for the background to be erased, as they cover
  // it themselves.
  if (FHandle) InvalidateRect(FHandle, nullptr, !FControlStyle.Contains(csOpaque));
}

void TWinControl::Update() {
  if (FHandle) UpdateWindow(FHandle);
}

void TWinControl::Repaint() {
  // Update paints only what is marked invalid, so Invalidate has to come first.
  Invalidate();
  Update();
}

void TWinControl::SetVisible(bool v) {
  if (FVisible == v) return;
  // Stored before the notification, so handlers read the new value.
  FVisible = v;
  Perform(CM_VISIBLECHANGED, v ? 1 : 0, 0);
  RequestAlign();
}

void TWinControl::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  Perform(CM_ENABLEDCHANGED, 0, 0);
}

void TWinControl::SetText(const String& v) {
  if (FText == v) return;
  FText = v;
  // Through this control's own procedure, not the window's: a hook on the
  // window does not see caption changes made by the class library.
  if (FHandle) Perform(WM_SETTEXT, 0, reinterpret_cast<intptr_t>(FText.c_str()));
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TWinControl::ParentColorChanged() {
  TControl::ParentColorChanged();
  if (FBrush) FBrush->SetColor(FColor);
}

}  // namespace velmora
