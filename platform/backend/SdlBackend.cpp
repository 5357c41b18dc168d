// The SDL2 backend: one borderless native window per top-level window. The
// frame is ours; SDL's hit-test callback asks our WM_NCHITTEST so that the
// desktop's window manager moves and sizes windows from our caption and
// edges where it can (our own loops do it where it cannot). Pixels reach the
// screen through the window surface, dirty rectangle by dirty rectangle.
//
// The windows behave as the desktop's own: focus events are facts the model
// follows, never answered with a request of ours; the program asks for the
// activation only when it activates a window itself; owners, modal state,
// size limits and gravity are told to the window manager (X11Desktop).
#include <SDL.h>
#include <SDL_shape.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "platform/backend/Compose_p.h"
#include "platform/backend/SdlKeys_p.h"
#include "platform/backend/X11Desktop_p.h"

namespace velmora {

namespace {

// Classic hit-test codes, as the window system answers them.
enum {
  kHtCaption = 2,
  // The entries below count on from this value, so their order matters: kHtRight is 11 and
  // kHtBottomRight is 17.
  kHtLeft = 10,
  kHtRight,
  kHtTop,
  kHtTopLeft,
  kHtTopRight,
  kHtBottom,
  kHtBottomLeft,
  kHtBottomRight
};

using backend::TNativeState;

class TSdlBackend : public IBackend {
 public:
  ~TSdlBackend() override {
    for (auto& [id, w] : FSdl)
      if (w) SDL_DestroyWindow(w);
    for (auto& [shape, c] : FCursors) SDL_FreeCursor(c);
    SDL_Quit();
  }
  const char* Name() const override { return "sdl"; }
  std::string Describe() const override {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* accel = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    const bool native = accel && (*accel == '0' || std::strcmp(accel, "false") == 0);
    return std::string("sdl driver=") + (driver ? driver : "none") +
           " present=" + (native ? "framebuffer" : "sdl-default") + " wm=" + (FWm.Ewmh ? "ewmh" : "other") +
           " moves=" + (FWm.MovesWindows ? "desktop" : "ours");
  }

  TNativeWindow CreateNativeWindow(const TRect& b, uint32_t flags) override {
    Uint32 f = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (flags & kNativePopup)
      f |= SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_POPUP_MENU;
    else
      f |=
          SDL_WINDOW_RESIZABLE;  // the size limits are ours (SetNativeSizeLimits), never min = max by default
    if (flags & kNativeTopmost) f |= SDL_WINDOW_ALWAYS_ON_TOP;
    SDL_Window* w = SDL_CreateWindow("", b.Left, b.Top, std::max(1, b.Width()), std::max(1, b.Height()), f);
    if (!w) return 0;
    const TNativeWindow id = FNextId++;
    TNativeState n;
    n.Bounds = b;
    n.Flags = flags;
    FState[id] = std::move(n);
    FOrder.push_back(id);
    FWm = backend::x11::QueryWindowManager(w);
    if (!FConnection) FConnection = backend::x11::ConnectionOf(w);
    Attach(id, w);
    return id;
  }

  void DestroyNativeWindow(TNativeWindow id) override {
    if (SDL_Window* w = Win(id)) SDL_DestroyWindow(w);
    FSdl.erase(id);
    FState.erase(id);
    FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), id), FOrder.end());
    if (FPressWindow == id) FPressWindow = 0;
  }

  void SetNativeBounds(TNativeWindow id, const TRect& b) override {
    auto it = FState.find(id);
    SDL_Window* w = Win(id);
    if (it == FState.end() || !w) return;
    TNativeState& n = it->second;
    backend::SettlePresented(n);
    const TRect old = n.Bounds;
    n.Bounds = b;
    const TSize size{std::max(1, b.Width()), std::max(1, b.Height())};
    const bool sized = size != TSize{std::max(1, old.Width()), std::max(1, old.Height())};
    // A window of fixed size first gets its new size as its limits, or the
    // window manager would hold it to the old one.
    if (sized && n.MinSize == n.MaxSize && n.MinSize.cx > 0) {
      n.MinSize = n.MaxSize = size;
      ApplySizeLimits(id);
    }
    // Only what changed is asked for: a position the desktop reported is
    // never sent back to it (under window managers that place the frame
    // where the client was asked to go, that would move the window again).
    if (b.TopLeft() != old.TopLeft()) SDL_SetWindowPosition(w, b.Left, b.Top);
    if (sized) SDL_SetWindowSize(w, size.cx, size.cy);
  }

  void ShowNativeWindow(TNativeWindow id, bool visible, bool activate) override {
    SDL_Window* w = Win(id);
    auto it = FState.find(id);
    if (!w || it == FState.end()) return;
    TNativeState& n = it->second;
    n.Visible = visible;
    if (!visible) {
      SDL_HideWindow(w);
      return;
    }
    const bool popup = n.Flags & kNativePopup;
    if (SDL_GetWindowFlags(w) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(w);
    if (!(SDL_GetWindowFlags(w) & SDL_WINDOW_SHOWN)) {
      if (!activate && !popup) backend::x11::SetShowWithoutFocus(w);
      SDL_Window* before = SDL_GetKeyboardFocus();
      SDL_ShowWindow(w);
      // Where SDL sees no window manager it gives every window it maps the
      // keyboard: a window shown without activation hands it back.
      if (!FWm.Ewmh && (popup || !activate) && before && before != w) SDL_SetWindowInputFocus(before);
    }
    if (activate && !popup) ActivateNativeWindow(id);
  }

  // The recorded Visible is left alone, since minimizing is not hiding.
  void MinimizeNativeWindow(TNativeWindow id) override {
    if (SDL_Window* w = Win(id)) SDL_MinimizeWindow(w);
  }

  void RaiseNativeWindow(TNativeWindow id) override {
    if (SDL_Window* w = Win(id)) backend::x11::Raise(w);
  }

  void ActivateNativeWindow(TNativeWindow id) override {
    SDL_Window* w = Win(id);
    auto it = FState.find(id);
    if (!w || it == FState.end() || (it->second.Flags & kNativePopup)) return;
    if (SDL_GetKeyboardFocus() == w) return;  // the desktop already did
    if (FWm.Ewmh) {
      SDL_RaiseWindow(w);  // a raise and a request to the window manager
      return;
    }
    // Nobody answers the request: raise and give the keyboard ourselves.
    backend::x11::Raise(w);
    SDL_SetWindowInputFocus(w);
  }

  void SetNativeOwner(TNativeWindow id, TNativeWindow owner, bool modal) override {
    auto it = FState.find(id);
    if (it == FState.end()) return;
    TNativeState& n = it->second;
    if (!Win(owner)) owner = 0;
    modal = modal && owner;
    if (n.Owner == owner && n.Modal == modal) return;
    const bool ownerChanged = n.Owner != owner, modalChanged = n.Modal != modal;
    n.Owner = owner;
    n.Modal = modal;
    SDL_Window* w = Win(id);
    if (!w) return;
    if (ownerChanged) backend::x11::SetTransientFor(w, Win(owner));
    if (modalChanged) backend::x11::SetModal(w, modal);
  }

  void SetNativeSizeLimits(TNativeWindow id, TSize min, TSize max) override {
    auto it = FState.find(id);
    if (it == FState.end() || (it->second.MinSize == min && it->second.MaxSize == max)) return;
    it->second.MinSize = min;
    it->second.MaxSize = max;
    ApplySizeLimits(id);
  }

  // With FOrder {1, 2, 3}, the order {2, 1, 3} keeps 3 on top and only the record changes, while
  // {1, 3, 2} raises 2.
  void RestackNativeWindows(const std::vector<TNativeWindow>& order) override {
    // Only the top changes hands here, raised without the keyboard: focus
    // is the activation's business.
    if (!order.empty() && (FOrder.empty() || FOrder.back() != order.back())) RaiseNativeWindow(order.back());
    FOrder = order;
  }

  void SetNativeTitle(TNativeWindow id, const std::string& title) override {
    if (SDL_Window* w = Win(id)) SDL_SetWindowTitle(w, title.c_str());
    FState[id].Title = title;
  }

  // SDL copies the picture into the window's icon property (_NET_WM_ICON
  // under X11), so the surface may go at once.
  void SetNativeIcon(TNativeWindow id, const TPixelImage& icon) override {
    SDL_Window* w = Win(id);
    if (!w || icon.Width <= 0 || icon.Height <= 0) return;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(icon.Pixels.data()), icon.Width, icon.Height,
                                           32, icon.Width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(w, s);
    SDL_FreeSurface(s);
  }

  void SetNativeShape(TNativeWindow id, const std::vector<TRect>& rects) override {
    auto it = FState.find(id);
    if (it == FState.end()) return;
    it->second.Shape = rects;
    SDL_Window* w = Win(id);
    // On X11 the window takes its shape as it is: no window made anew.
    if (w && !SDL_IsShapedWindow(w) && backend::x11::SetShape(w, rects)) return;
    if (!w || rects.empty() || !SDL_IsShapedWindow(w)) {
      if (!w || rects.empty()) return;
      // Shapes need a shaped window: make one in its place where the system can.
      const TRect b = it->second.Bounds;
      SDL_Window* shaped =
          SDL_CreateShapedWindow("", b.Left, b.Top, std::max(1, b.Width()), std::max(1, b.Height()),
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
      if (!shaped) return;  // stays rectangular
      SDL_DestroyWindow(w);
      Attach(id, shaped);
      w = shaped;
      if (it->second.Visible) SDL_ShowWindow(w);
      // The new native window starts empty: give it the last presented picture.
      backend::SettlePresented(it->second);
      TPixelImage& pic = it->second.Picture;
      if (pic.Width > 0 && pic.Height > 0) {
        TPixelImage copy = pic;
        Present(id, copy.Surface(), {0, 0, copy.Width, copy.Height});
      }
    }
    const TRect b = it->second.Bounds;
    SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, b.Width()), std::max(1, b.Height()), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!mask) return;
    SDL_FillRect(mask, nullptr, 0);
    for (const TRect& r : rects) {
      SDL_Rect sr{r.Left, r.Top, r.Width(), r.Height()};
      SDL_FillRect(mask, &sr, 0xFFFFFFFF);
    }
    SDL_WindowShapeMode mode;
    mode.mode = ShapeModeBinarizeAlpha;
    mode.parameters.binarizationCutoff = 128;
    SDL_SetWindowShape(w, mask, &mode);
    SDL_FreeSurface(mask);
  }

  // Does two jobs: notes or stores the pixels for later captures, then puts them on the screen.
  // The first is done even if SDL has no window surface to give.
  void Present(TNativeWindow id, const TSurface32& s, const TRect& dirty) override {
    auto it = FState.find(id);
    SDL_Window* w = Win(id);
    if (it == FState.end() || !w) return;
    // The picture (for captures) is read from an attached surface when asked for.
    if (&s == it->second.Live)
      UnionRect(it->second.Shown, it->second.Shown, dirty);
    else
      backend::StorePresented(it->second, s, dirty);
    // Asked for on each call and not kept, because SDL invalidates the window surface when the
    // window is resized.
    SDL_Surface* ws = SDL_GetWindowSurface(w);
    if (!ws) return;
    TRect r;
    // During a resize the two surfaces can differ in size, so the area is clipped to both. With a
    // surface 200 wide and a window surface 150 wide, {100, 0, 200, 50} becomes {100, 0, 150, 50}.
    if (!IntersectRect(r, dirty, {0, 0, std::min(s.Width, ws->w), std::min(s.Height, ws->h)})) return;
    // Converts to the window's own pixel format while copying. Stride counts bytes: with 800 per
    // row, the source of left 10, top 2 starts at 2 * 800 + 10 * 4 = 1640.
    SDL_ConvertPixels(r.Width(), r.Height(), SDL_PIXELFORMAT_RGB888, s.Pixels + r.Top * s.Stride + r.Left * 4,
                      s.Stride, ws->format->format,
                      static_cast<uint8_t*>(ws->pixels) + r.Top * ws->pitch + r.Left * 4, ws->pitch);
    SDL_Rect sr{r.Left, r.Top, r.Width(), r.Height()};
    SDL_UpdateWindowSurfaceRects(w, &sr, 1);
  }

  bool PollEvent(TBackendEvent& ev) override {
    SDL_Event e;
    // Events that Convert drops do not end the search, so false means that SDL's queue is empty.
    while (SDL_PollEvent(&e))
      if (Convert(e, ev)) return true;
    return false;
  }

  // On X11 the wait is on SDL's connection itself, not in SDL_WaitEvent: in
  // SDL 2.26 that sends itself a wake-up event through a second connection,
  // addressed to the newest window, which can be gone by the time the server
  // reads it (an X error, fatal once SDL has put back Xlib's handler).
  bool WaitEvent(TBackendEvent& ev, int64_t deadline) override {
    for (;;) {
      if (PollEvent(ev)) return true;
      int timeout = -1;
      if (deadline >= 0) {
        const int64_t left = deadline - Now();
        if (left <= 0) return false;
        timeout = static_cast<int>(std::min<int64_t>(left, 1 << 30));
      }
      if (FConnection) {
        // Other sources (input methods, signals) are looked at now and then.
        backend::x11::WaitForEvents(FConnection, timeout < 0 ? 250 : std::min(timeout, 250));
        continue;
      }
      SDL_Event e;
      const int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
      if (!got) return false;
      if (Convert(e, ev)) return true;
    }
  }

  // The 64-bit counter avoids the wrap of the 32-bit one after about 49 days.
  int64_t Now() const override { return static_cast<int64_t>(SDL_GetTicks64()); }

  std::string GetClipboardText() override {
    char* t = SDL_GetClipboardText();
    // The text belongs to SDL's allocator, so it is copied before SDL_free; null becomes an empty
    // string.
    std::string r = t ? t : "";
    SDL_free(t);
    return r;
  }
  void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

  TPoint GetMousePos() const override {
    int x = 0, y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    return {x, y};
  }
  void SetMousePos(TPoint p) override { SDL_WarpMouseGlobal(p.X, p.Y); }

  // SDL captures the pointer for the window with the keyboard. Until the
  // pressed window has it (with no window manager our own request gives it
  // a moment later), the press's own implicit grab serves.
  void SetMouseCapture(bool captured) override {
    FCaptureWanted = captured;
    if (captured) {
      ApplyCapture();
    } else if (FCaptured) {
      FCaptured = false;
      SDL_CaptureMouse(SDL_FALSE);
    }
  }

  void SetCursorShape(TCursorShape shape) override {
    const SDL_SystemCursor id = backend::SystemCursorOf(shape);
    SDL_Cursor*& c = FCursors[id];
    if (!c) c = SDL_CreateSystemCursor(id);
    if (c) SDL_SetCursor(c);
  }

  void StartTextInput(const TRect& caret) override {
    SDL_Rect r{caret.Left, caret.Top, caret.Width(), caret.Height()};
    // Tells the input method where the caret is, so it can place its candidate list there.
    SDL_SetTextInputRect(&r);
    SDL_StartTextInput();
  }
  void StopTextInput() override { SDL_StopTextInput(); }

  TSize ScreenSize() const override {
    // These values stand if SDL cannot answer. Only the first display is asked.
    SDL_Rect r{0, 0, 1024, 768};
    SDL_GetDisplayBounds(0, &r);
    return {r.w, r.h};
  }
  TRect WorkArea() const override {
    SDL_Rect r{0, 0, 1024, 768};
    // The usable area leaves out task bars and the like; without it the whole display is taken.
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) SDL_GetDisplayBounds(0, &r);
    return {r.x, r.y, r.x + r.w, r.y + r.h};
  }

  // Attaching the same surface again changes nothing. Otherwise the old one is read once more
  // before it is replaced, so it must still be alive; null detaches.
  void AttachSurface(TNativeWindow id, const TSurface32* surface) override {
    auto it = FState.find(id);
    if (it == FState.end() || it->second.Live == surface) return;
    backend::SettlePresented(it->second);
    it->second.Live = surface;
  }

  TPixelImage CaptureDesktop(const TRect& rect) override {
    // Compose works from the recorded pictures, not the real screen, so windows of other programs
    // do not appear and the background is a plain colour.
    for (auto& [id, n] : FState) backend::SettlePresented(n);
    return backend::Compose(rect, 0x3A6EA5, FState, FOrder);
  }

  void SetHitTestCallback(THitTestCallback cb) override { FHitTest = std::move(cb); }

 private:
  static SDL_HitTestResult HitTestThunk(SDL_Window* win, const SDL_Point* area, void* data) {
    auto* self = static_cast<TSdlBackend*>(data);
    const TNativeWindow id = self->IdOf(win);
    // Where the window manager cannot move and size windows on request, the
    // press reaches us and our own loops do it.
    if (!id || !self->FHitTest || !self->FWm.MovesWindows) return SDL_HITTEST_NORMAL;
    const TPoint o = self->Origin(id, win);
    switch (self->FHitTest(id, {o.X + area->x, o.Y + area->y})) {
      case kHtCaption:
        return SDL_HITTEST_DRAGGABLE;
      case kHtLeft:
        return SDL_HITTEST_RESIZE_LEFT;
      case kHtRight:
        return SDL_HITTEST_RESIZE_RIGHT;
      case kHtTop:
        return SDL_HITTEST_RESIZE_TOP;
      case kHtTopLeft:
        return SDL_HITTEST_RESIZE_TOPLEFT;
      case kHtTopRight:
        return SDL_HITTEST_RESIZE_TOPRIGHT;
      case kHtBottom:
        return SDL_HITTEST_RESIZE_BOTTOM;
      case kHtBottomLeft:
        return SDL_HITTEST_RESIZE_BOTTOMLEFT;
      case kHtBottomRight:
        return SDL_HITTEST_RESIZE_BOTTOMRIGHT;
      default:
        return SDL_HITTEST_NORMAL;
    }
  }

  // Binds a native window to its id and tells the desktop what we know of
  // it. The first surface is made here, before anything is set on the X
  // window: a texture framebuffer replaces the X window when it is made.
  void Attach(TNativeWindow id, SDL_Window* w) {
    FSdl[id] = w;
    SDL_SetWindowHitTest(w, HitTestThunk, this);
    SDL_GetWindowSurface(w);
    TNativeState& n = FState[id];
    ApplySizeLimits(id);
    if (SDL_Window* o = Win(n.Owner)) backend::x11::SetTransientFor(w, o);
    if (n.Modal) backend::x11::SetModal(w, true);
  }

  void ApplySizeLimits(TNativeWindow id) {
    SDL_Window* w = Win(id);
    auto it = FState.find(id);
    if (!w || it == FState.end() || (it->second.Flags & kNativePopup)) return;
    const TSize min = it->second.MinSize, max = it->second.MaxSize;
    if (backend::x11::IsX11(w)) {
      backend::x11::SetSizeHints(w, min.cx, min.cy, max.cx, max.cy);
      return;
    }
    if (min.cx > 0 && min.cy > 0) SDL_SetWindowMinimumSize(w, min.cx, min.cy);
    if (max.cx > 0 && max.cy > 0) SDL_SetWindowMaximumSize(w, max.cx, max.cy);
  }

  void ApplyCapture() {
    if (!FCaptureWanted || FCaptured) return;
    SDL_Window* focus = SDL_GetKeyboardFocus();
    if (!focus || !IdOf(focus)) return;
    if (FPressWindow && Win(FPressWindow) != focus) return;  // the keyboard is still on its way
    FCaptured = SDL_CaptureMouse(SDL_TRUE) == 0;
  }

  SDL_Window* Win(TNativeWindow id) const {
    auto it = FSdl.find(id);
    return it == FSdl.end() ? nullptr : it->second;
  }

  // Answers 0 for null and for windows that are not in the table.
  TNativeWindow IdOf(SDL_Window* w) const {
    for (auto& [id, sw] : FSdl)
      if (sw == w) return id;
    return 0;
  }

  TNativeWindow IdOfSdl(Uint32 windowId) const { return IdOf(SDL_GetWindowFromID(windowId)); }

  // The screen point of a pointer event. While a button is held the window
  // may move under the pointer (a move loop), so the pointer is asked where
  // it is rather than added to a window position that may be stale.
  // Otherwise the point is taken from the window's position as we know it
  // (checked with the server on every move), not SDL's, which a stale move
  // event can have thrown off.
  TPoint Global(Uint32 windowId, int x, int y) const {
    if (FButtonsHeld > 0) return GetMousePos();
    const TPoint o = Origin(IdOfSdl(windowId), SDL_GetWindowFromID(windowId));
    return {o.X + x, o.Y + y};
  }

  TPoint Origin(TNativeWindow id, SDL_Window* w) const {
    auto it = FState.find(id);
    if (it != FState.end()) return it->second.Bounds.TopLeft();
    int wx = 0, wy = 0;
    if (w) SDL_GetWindowPosition(w, &wx, &wy);
    return {wx, wy};
  }

  bool Convert(const SDL_Event& e, TBackendEvent& ev) {
    ev = TBackendEvent{};
    ev.Modifiers = backend::ModifiersOf(SDL_GetModState());
    switch (e.type) {
      case SDL_MOUSEMOTION:
        if (e.motion.state == 0) FButtonsHeld = 0, FPressWindow = 0;  // a release we never saw
        ev.Kind = TBackendEventKind::MouseMove;
        ev.Window = IdOfSdl(e.motion.windowID);
        ev.ScreenPos = Global(e.motion.windowID, e.motion.x, e.motion.y);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        ev.Kind = down ? TBackendEventKind::MouseDown : TBackendEventKind::MouseUp;
        ev.Window = IdOfSdl(e.button.windowID);
        if (down) {
          ev.ScreenPos = Global(e.button.windowID, e.button.x, e.button.y);
          if (FButtonsHeld++ == 0) FPressWindow = ev.Window;
        } else {
          ev.ScreenPos = Global(e.button.windowID, e.button.x, e.button.y);
          if (FButtonsHeld > 0 && --FButtonsHeld == 0) FPressWindow = 0;
        }
        ev.Button = e.button.button == SDL_BUTTON_RIGHT    ? TMouseButton::Right
                    : e.button.button == SDL_BUTTON_MIDDLE ? TMouseButton::Middle
                                                           : TMouseButton::Left;
        return true;
      }
      case SDL_MOUSEWHEEL: {
        ev.Kind = TBackendEventKind::MouseWheel;
        ev.Window = IdOfSdl(e.wheel.windowID);
        ev.ScreenPos = GetMousePos();
        const int dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        ev.HorizontalWheel = e.wheel.y == 0 && e.wheel.x != 0;
        ev.WheelDelta = (ev.HorizontalWheel ? e.wheel.x : e.wheel.y) * 120 * dir;
        return ev.WheelDelta != 0;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.Kind = e.type == SDL_KEYDOWN ? TBackendEventKind::KeyDown : TBackendEventKind::KeyUp;
        ev.Key = backend::VirtualKey(e.key.keysym.sym);
        ev.Repeat = e.key.repeat != 0;
        ev.Window = IdOfSdl(e.key.windowID);
        return ev.Key != 0;
      case SDL_TEXTINPUT:
        ev.Kind = TBackendEventKind::TextInput;
        ev.Text = e.text.text;
        return true;
      case SDL_DROPBEGIN:
        FDrop.clear();
        return false;
      case SDL_DROPFILE:
        if (e.drop.file) FDrop.emplace_back(e.drop.file), SDL_free(e.drop.file);
        return false;
      case SDL_DROPCOMPLETE:
        if (FDrop.empty()) return false;
        ev.Kind = TBackendEventKind::DropFiles;
        ev.Files = std::move(FDrop);
        FDrop.clear();
        ev.ScreenPos = GetMousePos();
        ev.Window = IdOfSdl(e.drop.windowID);
        return true;
      case SDL_QUIT:
        ev.Kind = TBackendEventKind::Quit;
        return true;
      case SDL_WINDOWEVENT:
        return ConvertWindowEvent(e.window, ev);
      default:
        return false;
    }
  }

  bool ConvertWindowEvent(const SDL_WindowEvent& we, TBackendEvent& ev) {
    ev.Window = IdOfSdl(we.windowID);
    if (!ev.Window) return false;
    TNativeState& n = FState[ev.Window];
    switch (we.event) {
      case SDL_WINDOWEVENT_CLOSE:
        ev.Kind = TBackendEventKind::CloseRequest;
        return true;
      case SDL_WINDOWEVENT_EXPOSED:
        ev.Kind = TBackendEventKind::Expose;
        return true;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        // A focus event read after the focus moved on is stale: answering it
        // would start the exchange again.
        if (SDL_GetKeyboardFocus() != Win(ev.Window)) return false;
        ApplyCapture();
        ev.Kind = TBackendEventKind::FocusGained;
        return true;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // Focus moving between our own windows is not a loss.
        if (SDL_GetKeyboardFocus() && IdOf(SDL_GetKeyboardFocus())) return false;
        FCaptured = false;  // SDL lets a capture go with the keyboard
        ev.Kind = TBackendEventKind::FocusLost;
        return true;
      case SDL_WINDOWEVENT_HIT_TEST:
        // A press on our frame that the window manager took over: the press
        // itself never reaches us, but the window is being activated.
        backend::x11::CancelMoveIfReleased(Win(ev.Window));
        ev.Kind = TBackendEventKind::MoveSizeStarted;
        ev.ScreenPos = GetMousePos();
        return true;
      case SDL_WINDOWEVENT_RESTORED:
        ev.Kind = TBackendEventKind::WindowRestored;
        return true;
      case SDL_WINDOWEVENT_LEAVE:
        ev.Kind = TBackendEventKind::MouseLeftDesktopWindow;
        return true;
      case SDL_WINDOWEVENT_MOVED: {
        TPoint at{we.data1, we.data2};
        if (SDL_Window* w = Win(ev.Window)) backend::x11::ClientOrigin(w, &at.X, &at.Y);
        if (at == n.Bounds.TopLeft()) return false;
        n.Bounds = Bounds(at.X, at.Y, n.Bounds.Width(), n.Bounds.Height());
        ev.Kind = TBackendEventKind::WindowMoved;
        ev.Bounds = n.Bounds;
        return true;
      }
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (we.data1 == n.Bounds.Width() && we.data2 == n.Bounds.Height()) return false;
        backend::SettlePresented(n);
        n.Bounds = Bounds(n.Bounds.Left, n.Bounds.Top, we.data1, we.data2);
        ev.Kind = TBackendEventKind::WindowResized;
        ev.Bounds = n.Bounds;
        return true;
      default:
        return false;
    }
  }

  TNativeWindow FNextId = 1;
  std::map<TNativeWindow, SDL_Window*> FSdl;
  std::map<TNativeWindow, TNativeState> FState;
  std::vector<TNativeWindow> FOrder;
  std::map<SDL_SystemCursor, SDL_Cursor*> FCursors;
  std::vector<std::string> FDrop;
  THitTestCallback FHitTest;
  backend::x11::TWindowManager FWm;
  void* FConnection = nullptr;  // SDL's X connection, once a window showed it
  int FButtonsHeld = 0;
  TNativeWindow FPressWindow = 0;  // where the held buttons went down
  bool FCaptureWanted = false;
  bool FCaptured = false;
};

// Whether the GL renderer SDL would present through runs on a graphics
// processor: a software one (llvmpipe and its kin) is slower than the X
// server's own shared-memory images.
bool HardwareGl() {
  std::error_code ec;
  bool dri = false;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = e.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) dri = true;
  }
  if (!dri) return false;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  bool hardware = false;
  if (SDL_GLContext gl = SDL_GL_CreateContext(probe)) {
    using TGetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<TGetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* renderer =
        getString ? reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */)) : nullptr;
    hardware = renderer != nullptr;
    for (const char* soft : {"llvmpipe", "softpipe", "Software", "swrast", "SWR"})
      if (renderer && std::strstr(renderer, soft)) hardware = false;
    SDL_GL_DeleteContext(gl);
  }
  SDL_DestroyWindow(probe);
  return hardware;
}

// SDL presents through its GL renderer whenever that calls itself
// accelerated, software GL included; on X11 without a graphics processor the
// native framebuffer (X shared memory) is chosen instead. A user's own
// SDL_FRAMEBUFFER_ACCELERATION setting stands.
void ChoosePresentPath() {
  if (SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) return;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;  // elsewhere there is no native framebuffer
  if (!HardwareGl()) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

std::unique_ptr<IBackend> CreateSdlBackend() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // A click that activates a window is delivered, not eaten by SDL's focus
  // filter; and SDL captures no pointer of its own accord (it would take the
  // window with the keyboard, not the one pressed).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return nullptr;
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0)
    backend::x11::KeepGoingOnGoneWindows();
  ChoosePresentPath();
  SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  SDL_StartTextInput();
  return std::make_unique<TSdlBackend>();
}

}  // namespace velmora
