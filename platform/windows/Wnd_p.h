#pragma once
// Internal state of the window system, shared by its implementation files.
#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "platform/graphics/OwnedRgn.h"
#include "platform/windows/Windows.h"

namespace velmora {
struct HMENU__;
}

namespace velmora::wnd {

struct TScrollBar {
  SCROLLINFO Info;
  bool Disabled = false;
};

// Per top-level window: the surface its window tree paints on.
struct TTopLevel {
  TNativeWindow Native = 0;
  std::vector<uint32_t> Pixels;
  TSurface32 Surface;
  TRect Dirty;  // window coordinates, waiting to be presented
  // The parts of Dirty that device contexts could touch, so that a present
  // copies only those; unused once WholeBox says to present all of Dirty.
  std::vector<TRect> DirtyRects;
  bool WholeBox = false;
  // A device context was out at the last present: it may have drawn since
  // without marking anything, so the next present takes all of Dirty.
  bool DCKept = false;
  // The backend holds on to Surface (see IBackend::AttachSurface).
  bool SurfaceAttached = false;
};

// The children of a window with many of them, listed per cell of a grid over
// its client (CSR layout), so that hit testing looks only at the few whose
// rectangles reach the cell of the point. Valid for one geometry epoch.
struct THitGrid {
  uint64_t Epoch = 0;
  uint64_t AskedEpoch = 0;  // the epoch of the last search made without the grid
  size_t Children = 0;
  bool Usable = false;  // false: the children spread too widely for a grid
  int Cols = 1, Rows = 1, CellW = 1, CellH = 1;
  std::vector<uint32_t> Start;  // per cell, into Items; one more at the end
  std::vector<uint32_t> Items;  // child indices, bottom to top within a cell
};

struct TClass {
  WNDCLASS wc;
  bool System = false;
  int Refs = 0;  // the references of TClassRef
};

// A counted reference to a window class: the registry and every window of
// the class hold one, so that a class unregistered while windows of it live
// stays until the last of them goes. One pointer, where a shared pointer
// would take two in every window.
class TClassRef {
 public:
  TClassRef() = default;
  explicit TClassRef(TClass* c) noexcept : FClass(c) {
    if (c) ++c->Refs;
  }
  TClassRef(const TClassRef& o) noexcept : TClassRef(o.FClass) {}
  TClassRef(TClassRef&& o) noexcept : FClass(o.FClass) { o.FClass = nullptr; }
  TClassRef& operator=(TClassRef o) noexcept {
    std::swap(FClass, o.FClass);
    return *this;
  }
  ~TClassRef() {
    if (FClass && --FClass->Refs == 0) delete FClass;
  }
  TClass* operator->() const noexcept { return FClass; }
  explicit operator bool() const noexcept { return FClass != nullptr; }

 private:
  TClass* FClass = nullptr;
};

// What a window has left to paint, in window coordinates: nothing, one
// rectangle, kept as it is (most invalidations are one, and a rectangle needs
// no region object), or a region of more than one rectangle.
class TUpdateArea {
 public:
  explicit operator bool() const noexcept { return FRgn || !FBox.IsEmpty(); }
  bool IsEmpty() const noexcept { return !*this; }
  // One rectangle (Box), or nothing.
  bool IsRect() const noexcept { return !FRgn; }
  TRect Box() const;
  // The region when the area is not one rectangle, else null.
  HRGN Region() const noexcept { return FRgn.Get(); }
  void Reset() noexcept {
    FRgn.Reset();
    FBox = {};
  }
  void Union(const TRect& r);
  void Union(HRGN r);
  // Union with a region given over (taken as it is when nothing is there yet).
  void Union(TOwnedRgn r);
  void Subtract(const TRect& r);
  void Subtract(HRGN r);
  void Intersect(const TRect& r);
  // A region of its own holding the area (an empty one for nothing).
  TOwnedRgn Copy() const;

 private:
  // From one rectangle to a region, to combine with another region.
  void MakeRegion();
  // Back to one rectangle, or nothing, when the region became one.
  void Settle();
  TRect FBox;
  TOwnedRgn FRgn;
};

// What few windows use, made the first time one of its parts is set: the
// scroll information, the bounds kept while maximised or minimised, the
// system menu and the window's properties.
struct TWndExtras {
  TWndExtras() { HScroll.Info.nMax = VScroll.Info.nMax = CtlScroll.Info.nMax = 100; }
  TScrollBar HScroll, VScroll;
  TScrollBar CtlScroll;        // SB_CTL: the scroll information of a scroll-bar window itself
  TRect Restore;               // bounds before maximising or minimising
  HMENU__* SysMenu = nullptr;  // the system menu, made on first use (owned)
  std::map<String, intptr_t> Props;
  intptr_t UserData = 0;  // GWLP_USERDATA
  intptr_t CtrlId = 0;    // GWLP_ID: a child's number among its siblings
  HICON Icons[2] = {};    // WM_SETICON's, by ICON_SMALL and ICON_BIG; 0 = none set
};

struct TWnd {
  uintptr_t Id = 0;
  HWND Handle() const { return reinterpret_cast<HWND>(Id); }
  TClassRef Class;
  WNDPROC Proc = nullptr;
  DWORD Style = 0;
  DWORD ExStyle = 0;
  void* Object = nullptr;  // the class library's object behind the window (not owned)
  String Text;
  TWnd* Parent = nullptr;       // null for top-level windows
  TWnd* Owner = nullptr;        // top-level windows only
  std::vector<TWnd*> Children;  // bottom to top
  TRect Rect;                   // child: parent client coordinates; top-level: screen
  TRect Client;                 // window coordinates
  TOwnedRgn WindowRgn;          // window coordinates; empty handle = the full window
  TUpdateArea Update;           // window coordinates
  bool EraseNeeded = false;
  bool NcPaintNeeded = false;
  bool Maximized = false;
  bool Minimized = false;
  bool Destroying = false;
  bool Created = false;
  bool AcceptFiles = false;
  bool NcActive = false;
  bool NoRedraw = false;     // WM_SETREDRAW(false): paints wait
  bool PaintListed = false;  // in TState::PaintCandidates
  // Paints that ask for repaints: whether the one running now did, how many
  // of this window's paints asked in the pump pass AskPass, and the pass
  // whose paints of this window wait for the next one (HeldPass).
  // UpdateTakes counts BeginPaint and whole validations, which take the
  // update area from the window.
  bool PaintAsked = false;
  int AsksInPass = 0;
  uint32_t UpdateTakes = 0;
  uint64_t AskPass = 0;
  uint64_t HeldPass = 0;
  // The last visible region computed for this window (top-level coordinates),
  // valid while the tree's geometry epoch stays the same; and where it last
  // stood among its siblings. It is kept as its kind and box, and as a region
  // only when it is more than one rectangle and not the window's own region
  // where the window stands (VisIsShape: nothing hides any of the window).
  mutable TOwnedRgn VisCache;
  mutable uint64_t VisEpoch = 0;
  mutable bool VisClientOnly = false, VisClipChildren = false;
  mutable bool VisIsShape = false;
  // Whether a DC clipped to all of it marks its box dirty (else its pieces).
  mutable bool VisMarksBox = true;
  mutable int VisKind = 0;
  mutable TRect VisBox;
  mutable std::unique_ptr<THitGrid> HitGrid;  // made once the window has many children
  mutable uint32_t SiblingHint = 0;
  int MenuRows = 0;
  HMENU__* Menu = nullptr;  // the menu line's menu (not owned)
  std::unique_ptr<TTopLevel> Top;
  std::unique_ptr<TWndExtras> Extras;  // null until one of its parts is set
  TWndExtras& MakeExtras() {
    if (!Extras) Extras = std::make_unique<TWndExtras>();
    return *Extras;
  }
  HMENU__* SysMenu() const { return Extras ? Extras->SysMenu : nullptr; }
  intptr_t UserData() const { return Extras ? Extras->UserData : 0; }
  intptr_t CtrlId() const { return Extras ? Extras->CtrlId : 0; }
  HICON Icon(WPARAM kind) const { return Extras ? Extras->Icons[kind] : 0; }
  bool Visible() const { return (Style & WS_VISIBLE) != 0; }
  bool Enabled() const { return (Style & WS_DISABLED) == 0; }
  bool IsChild() const { return Parent != nullptr; }
};

struct TTimer {
  HWND Hwnd = nullptr;
  uintptr_t Id = 0;
  UINT Interval = 1;
  TIMERPROC Proc = nullptr;
  int64_t Deadline = 0;
  uint64_t Order = 0;
};

// The mouse-driven loops of the default window procedure.
enum class TLoopKind { None, Move, Size, CaptionButton, ScrollBar, KeyMove, KeySize };
struct TLoop {
  TLoopKind Kind = TLoopKind::None;
  HWND Hwnd = nullptr;
  int Code = 0;  // hit-test code (edge for sizing, button for caption buttons, bar for scroll)
  TPoint Start;  // screen point where it began
  TRect StartRect;
  bool Pressed = false;  // caption button shown pressed
  int ScrollPart = 0;    // SB_* code of a scroll bar press
  int ThumbOffset = 0;
};

// One slot of the handle lookup's cache, indexed by the low bits of the id.
struct TFindSlot {
  uintptr_t Id = 0;
  TWnd* Wnd = nullptr;
};
constexpr size_t kFindSlots = 4096;

// How the next window to paint is found: among the windows noted as having
// something to paint (the candidate list, the default), or by the plain scan
// of the whole tree, which is the reference the candidate list must agree with.
enum class TPaintScheduler { Candidates, TreeScan };

struct TState {
  std::unordered_map<uintptr_t, std::unique_ptr<TWnd>> Windows;
  // Live windows found lately. Ids are handed out in sequence and never
  // reused, so a window's slot is cleared only when it goes.
  TFindSlot FindCache[kFindSlots];
  uintptr_t NextId = 0x10000;
  std::map<String, TClassRef> Classes;  // upper-case names
  std::vector<TWnd*> TopLevels;         // bottom to top
  std::deque<MSG> Posted;
  std::deque<MSG> Input;
  std::vector<TTimer> Timers;
  uint64_t TimerOrder = 0;
  uintptr_t NextTimerId = 0x7000;
  bool QuitPosted = false;
  int QuitCode = 0;
  HWND Focus = nullptr;
  HWND Active = nullptr;
  HWND Capture = nullptr;
  HWND MouseWindow = nullptr;  // under the pointer at the last move
  int MouseHit = HTNOWHERE;
  TRACKMOUSEEVENT Track;
  // Hover tracking: WM_MOUSEHOVER once the pointer rests over HoverHwnd.
  HWND HoverHwnd = nullptr;
  bool HoverNonClient = false;
  UINT HoverTime = 400;
  TPoint HoverAnchor;
  uintptr_t HoverTimer = 0;
  bool AppActive = false;
  uint8_t Keys[256] = {};
  TPoint MousePos;
  DWORD MessageTime = 0;
  TPoint MessagePos;
  // Double-click detection.
  HWND LastClickWnd = nullptr;
  UINT LastClickMsg = 0;
  int64_t LastClickTime = -100000;
  TPoint LastClickPos;
  int LastClickHit = 0;
  TLoop Loop;
  HCURSOR Cursor = IDC_ARROW;
  std::map<String, UINT> RegisteredMessages;
  UINT NextRegistered = WM_REGISTERED_FIRST;
  TMessagePump Pump = nullptr;
  int Metrics[SM_COUNT] = {};
  HWND LockedUpdate = nullptr;
  bool Initialized = false;
  bool ClickActivating = false;
  // The window the desktop itself just activated (FocusGained and the like):
  // its activation is not asked of the desktop again.
  HWND DesktopActivated = nullptr;
  // The paint scan resumes after the window painted last while nothing was
  // invalidated since (DirtyEpoch counts invalidations).
  uintptr_t PaintCursor = 0;
  uint64_t DirtyEpoch = 0;
  uint64_t CursorEpoch = 0;
  uint64_t PumpPass = 0;  // nonzero while ProcessPendingMessages runs
  uint64_t PumpPasses = 0;
  // The window whose WM_NCPAINT or WM_PAINT from the scheduler runs now
  // (0: none): what is invalidated meanwhile was asked by its paint.
  uintptr_t Painter = 0;
  // Counts changes of window rectangles, clients, regions, styles, stacking
  // and the tree; cached visible regions older than this are recomputed.
  uint64_t GeometryEpoch = 1;
  // Windows that may have something to paint (a superset, pruned as they are
  // found clean), so that finding the next paint need not visit every window.
  std::vector<uintptr_t> PaintCandidates;
  // The deepest window found under a point (0: none), which holds while the
  // geometry epoch stays: one mouse event asks for it several times.
  struct {
    TPoint Point;
    uint64_t Epoch = 0;
    uintptr_t Id = 0;
  } LastHit;
  TPaintScheduler Scheduler = TPaintScheduler::Candidates;
};

inline TState& S() {
  static TState state;
  return state;
}
void EnsureInit();
// Any change that can move, reshape, hide, show or restack a window calls this.
inline void GeometryChanged() {
  ++S().GeometryEpoch;
}
// Records that w may have something to paint; every window given an update
// region or a frame to paint goes through here.
void NotePaint(TWnd* w);
inline void SetNcPaint(TWnd* w, bool needed) {
  w->NcPaintNeeded = needed;
  if (needed) NotePaint(w);
}
// Position of w in its sibling list (or the top-level list), remembered per window.
size_t SiblingIndex(const TWnd* w, const std::vector<TWnd*>& list);
TWnd* FindUncached(HWND h);
inline TWnd* Find(HWND h) {
  const uintptr_t id = reinterpret_cast<uintptr_t>(h);
  const TFindSlot& e = S().FindCache[id % kFindSlots];
  return e.Id == id ? e.Wnd : FindUncached(h);
}
// Removes w from the lookup (it is being destroyed), or every window.
void ForgetWindow(const TWnd* w);
void ForgetAllWindows();
inline TWnd* Find(intptr_t v) {
  return Find(reinterpret_cast<HWND>(v));
}
TWnd* Root(TWnd* w);
// Window origin of w in its top-level window's coordinates (the surface).
TPoint OriginInTop(const TWnd* w);
// Screen position of the window's top-left corner.
TPoint ScreenOrigin(const TWnd* w);
TRect ClientInWindowToClient(const TWnd* w);
bool IsReallyVisible(const TWnd* w);
TRect WindowBoundsInOwnCoords(const TWnd* w);  // (0, 0, width, height)

// Geometry.
void RecalcClient(TWnd* w);  // sends WM_NCCALCSIZE
void RestackNatives();
void LiftOwned(TWnd* owner);
void Maximize(TWnd* w);
void Minimize(TWnd* w);
void RestoreWindow(TWnd* w);
void ReleaseAllDCs();
void DetachDCs(TWnd* top);
void FillSolid(HDC dc, const TRect& r, TColor c);
// Icons: WM_SETICON and WM_GETICON, the icon of the title bar (small, else
// big, else the class's) and the icon handed to the desktop (big, else
// small, else the class's), sent again whenever one is set.
LRESULT SetWindowIcon(TWnd* w, WPARAM kind, HICON icon);
LRESULT GetWindowIcon(const TWnd* w, WPARAM kind);
HICON TitleIcon(const TWnd* w);
void SyncNativeIcon(TWnd* w);
void ActivateAfterLoss(HWND lost);
// Tells the backend what owns a top-level window and whether the owner waits
// for it (a modal window), and the sizes the desktop may give it.
void SyncNativeOwner(TWnd* w);
void SyncNativeLimits(TWnd* w);
// The enabled window a disabled top-level window waits for, or null.
TWnd* ModalOf(TWnd* top);
// The desktop activated top (or gave it the keyboard): the model follows,
// without asking the desktop back. A window waiting for a modal one passes
// the activation on to it.
void FollowDesktopActivation(TWnd* top);

// Painting.
void InvalidateWindowRgn(TWnd* w, HRGN rgnWindowCoords, bool erase, bool children);
void InvalidateWhole(TWnd* w, bool erase);
void InvalidateParentArea(TWnd* w, const TRect& rectInParentClient);
TOwnedRgn VisibleRegion(const TWnd* w, bool clientOnly, bool clipChildren);  // top-level coords
TWnd* NextWindowToPaint();
// Chooses how NextWindowToPaint finds its window; tests compare the two.
inline void SetPaintScheduler(TPaintScheduler s) {
  S().Scheduler = s;
}
void PaintOne(TWnd* w);
void CountPaint(TWnd* w);
// WM_PAINT to h, as the scheduler's paint of it: what is invalidated while
// it runs counts as asked by h's paint, and when the procedure never took
// its update area (no BeginPaint, no whole validation) that area is
// validated, so that a window ignoring its paints is not asked forever.
LRESULT SendPaint(HWND h, WPARAM wParam, LPARAM lParam);
// A window's paint up to its client: the frame (WM_NCPAINT, at once) when it
// waits, then the update region trimmed to the client. Answers the window
// when its client has anything to paint, null when not (or when the frame's
// paint destroyed it).
TWnd* PaintFrameThenClientUpdate(TWnd* w);
void MarkDirty(TWnd* top, const TRect& rectInTop);
void MarkDirty(TWnd* top, HRGN rgnInTop);
void EnsureSurface(TWnd* top);

// Input.
void TranslateBackendEvent(const TBackendEvent& ev);
void CancelLoop();
bool LoopActive();
void HandleLoopMouse(UINT msg, TPoint screen);
bool HandleLoopKey(int vk);

// Non-client layout, written once for painting, hit testing and NCCALCSIZE.
struct TNcLayout {
  int Frame = 0;  // frame thickness (each side)
  int Edge = 0;   // client edge thickness
  TRect Caption;  // window coordinates, empty when none
  TRect Icon, Close, Max, Min, Help;
  TRect Menu;
  TRect Client;
  TRect VScroll, HScroll, SizeBox;
  bool Sizable = false;
};
TNcLayout NcLayout(const TWnd* w, const TRect& windowRectSize);
int DefaultHitTest(const TWnd* w, TPoint windowPt);
void PaintNonClient(TWnd* w, HRGN updateWindowCoords);
void PaintScrollBars(TWnd* w, HDC dc, const TNcLayout& l);
TRect ScrollThumbRect(const TWnd* w, int bar, const TRect& barRect);
int ScrollPartAt(const TWnd* w, int bar, const TRect& barRect, TPoint windowPt);
void StartScrollTracking(HWND hwnd, int bar, TPoint screen);
void ScrollLoopMouse(UINT msg, TPoint screen);
void StartLoop(HWND hwnd, TLoopKind kind, int code, TPoint screen);
int64_t NextTimerDeadline();
void AttachBackend();
void FreeDrops();
TWnd* DeepestAt(TPoint screen, const std::vector<TWnd*>& skip);
HWND HitWindow(TPoint screen, int* hit);

// Scroll bar state.
TScrollBar& Bar(TWnd* w, int bar);
// The same for reading: the defaults while the window has set none.
const TScrollBar& ReadBar(const TWnd* w, int bar);

// System timers used inside the window system (caption button repeat, caret).
uintptr_t SetSystemTimer(HWND hwnd, UINT ms, TIMERPROC proc);

// Classes registered at start: the default window and "MDICLIENT".
void RegisterSystemClasses();
// "EDIT", "LISTBOX" and "COMBOBOX" (StandardClasses.cpp).
void RegisterStandardControlClasses();
LRESULT MdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void ResetCaret();
void CaretBeforePaint(HWND hwnd);
void ResetMetrics();

LRESULT Send(TWnd* w, UINT msg, WPARAM wp = 0, LPARAM lp = 0);

}  // namespace velmora::wnd
