// The SDL2 backend: one borderless native window per top-level window. The
// frame is ours; SDL's hit-test callback asks our WM_NCHITTEST so that the
// desktop's window manager moves and sizes windows from our caption and
// edges. Pixels reach the screen through the window surface, dirty
// rectangle by dirty rectangle.
#include <SDL.h>
#include <SDL_shape.h>

#include <algorithm>
#include <map>

#include "platform/backend/Compose_p.h"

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

// Maps SDL's key codes, which follow the keyboard layout, to virtual key codes. The answer 0 means
// no counterpart, and Convert then drops the event.
int VirtualKey(SDL_Keycode k) {
  // SDL numbers each of these ranges without gaps, so an offset is enough: SDLK_c gives 'A' + 2,
  // which is 'C', and F5 gives 0x74.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 0x70 + (k - SDLK_F1);
  // SDL places keypad 0 after keypad 9, so it is not part of this range and has its own case
  // below.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 0x61 + (k - SDLK_KP_1);
  switch (k) {
    case SDLK_BACKSPACE:
      return 0x08;
    case SDLK_TAB:
      return 0x09;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 0x0D;
    // Left and right keys share the generic code, so the receiver cannot tell them apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 0x11;
    case SDLK_LALT:
    case SDLK_RALT:
      return 0x12;
    case SDLK_PAUSE:
      return 0x13;
    case SDLK_CAPSLOCK:
      return 0x14;
    case SDLK_ESCAPE:
      return 0x1B;
    case SDLK_SPACE:
      return 0x20;
    case SDLK_PAGEUP:
      return 0x21;
    case SDLK_PAGEDOWN:
      return 0x22;
    case SDLK_END:
      return 0x23;
    case SDLK_HOME:
      return 0x24;
    case SDLK_LEFT:
      return 0x25;
    case SDLK_UP:
      return 0x26;
    case SDLK_RIGHT:
      return 0x27;
    case SDLK_DOWN:
      return 0x28;
    case SDLK_PRINTSCREEN:
      return 0x2C;
    case SDLK_INSERT:
      return 0x2D;
    case SDLK_DELETE:
      return 0x2E;
    case SDLK_LGUI:
      return 0x5B;
    case SDLK_RGUI:
      return 0x5C;
    case SDLK_APPLICATION:
      return 0x5D;
    case SDLK_KP_0:
      return 0x60;
    case SDLK_KP_MULTIPLY:
      return 0x6A;
    case SDLK_KP_PLUS:
      return 0x6B;
    case SDLK_KP_MINUS:
      return 0x6D;
    case SDLK_KP_PERIOD:
      return 0x6E;
    case SDLK_KP_DIVIDE:
      return 0x6F;
    case SDLK_NUMLOCKCLEAR:
      return 0x90;
    case SDLK_SCROLLLOCK:
      return 0x91;
    case SDLK_SEMICOLON:
      return 0xBA;
    case SDLK_EQUALS:
      return 0xBB;
    case SDLK_COMMA:
      return 0xBC;
    case SDLK_MINUS:
      return 0xBD;
    case SDLK_PERIOD:
      return 0xBE;
    case SDLK_SLASH:
      return 0xBF;
    case SDLK_BACKQUOTE:
      return 0xC0;
    case SDLK_LEFTBRACKET:
      return 0xDB;
    case SDLK_BACKSLASH:
      return 0xDC;
    case SDLK_RIGHTBRACKET:
      return 0xDD;
    case SDLK_QUOTE:
      return 0xDE;
    default:
      return 0;
  }
}

// Each KMOD mask covers the left and the right key. Mouse buttons are not reported here, unlike in
// the headless backend, whose modifiers include them.
uint32_t Modifiers(SDL_Keymod m) {
  uint32_t r = 0;
  if (m & KMOD_SHIFT) r |= kModShift;
  if (m & KMOD_CTRL) r |= kModCtrl;
  if (m & KMOD_ALT) r |= kModAlt;
  return r;
}

// Keeps each window under its own id in three places: FSdl has the native window, FState the
// record that captures are composed from, and FOrder the stacking. The id stays the same even when
// SetNativeShape replaces the native window, so callers need not notice.
class TSdlBackend : public IBackend {
 public:
  // Windows and cursors are released before SDL_Quit, which shuts down the video system they
  // belong to. This also ends what CreateSdlBackend started with SDL_Init.
  ~TSdlBackend() override {
    for (auto& [id, w] : FSdl)
      if (w) SDL_DestroyWindow(w);
    for (auto& [shape, c] : FCursors) SDL_FreeCursor(c);
    SDL_Quit();
  }
  const char* Name() const override { return "sdl"; }

  TNativeWindow CreateNativeWindow(const TRect& b, uint32_t flags) override {
    // Windows start hidden; ShowNativeWindow brings them up.
    Uint32 f = SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN;
    if (flags & kNativePopup) f |= SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_POPUP_MENU;
    if (flags & kNativeTopmost) f |= SDL_WINDOW_ALWAYS_ON_TOP;
    // The native size is kept at 1 or more, while the record below keeps the bounds as asked for.
    SDL_Window* w = SDL_CreateWindow("", b.Left, b.Top, std::max(1, b.Width()), std::max(1, b.Height()), f);
    // No id is used up and nothing is recorded when SDL fails; 0 means no window.
    if (!w) return 0;
    const TNativeWindow id = FNextId++;
    Attach(id, w);
    backend::TNativeState n;
    n.Bounds = b;
    n.Flags = flags;
    FState[id] = std::move(n);
    FOrder.push_back(id);
    return id;
  }

  // Once the entry is gone from FSdl, SDL events still waiting for this window resolve to id 0.
  void DestroyNativeWindow(TNativeWindow id) override {
    if (SDL_Window* w = Win(id)) SDL_DestroyWindow(w);
    FSdl.erase(id);
    FState.erase(id);
    FOrder.erase(std::remove(FOrder.begin(), FOrder.end(), id), FOrder.end());
  }

  void SetNativeBounds(TNativeWindow id, const TRect& b) override {
    auto it = FState.find(id);
    SDL_Window* w = Win(id);
    if (it == FState.end() || !w) return;
    // Pixels presented at the old size are copied before the bounds change, because the picture is
    // sized from them.
    backend::SettlePresented(it->second);
    // Recorded before SDL is told, so the size event that comes back matches the record and
    // ConvertWindowEvent does not report our own change as a resize.
    it->second.Bounds = b;
    SDL_SetWindowPosition(w, b.Left, b.Top);
    SDL_SetWindowSize(w, std::max(1, b.Width()), std::max(1, b.Height()));
  }

  void ShowNativeWindow(TNativeWindow id, bool visible, bool activate) override {
    SDL_Window* w = Win(id);
    if (!w) return;
    FState[id].Visible = visible;
    if (visible) {
      // Showing also brings a minimized window back.
      if (SDL_GetWindowFlags(w) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(w);
      SDL_ShowWindow(w);
      if (activate) SDL_RaiseWindow(w);
    } else {
      SDL_HideWindow(w);
    }
  }

  // The recorded Visible is left alone, since minimizing is not hiding.
  void MinimizeNativeWindow(TNativeWindow id) override {
    if (SDL_Window* w = Win(id)) SDL_MinimizeWindow(w);
  }

  void RaiseNativeWindow(TNativeWindow id) override {
    if (SDL_Window* w = Win(id)) SDL_RaiseWindow(w);
  }

  // With FOrder {1, 2, 3}, the order {2, 1, 3} keeps 3 on top and only the record changes, while
  // {1, 3, 2} raises 2.
  void RestackNativeWindows(const std::vector<TNativeWindow>& order) override {
    // Only the top changes hands here: raising every window would steal focus.
    if (!order.empty() && (FOrder.empty() || FOrder.back() != order.back())) RaiseNativeWindow(order.back());
    FOrder = order;
  }

  void SetNativeTitle(TNativeWindow id, const std::string& title) override {
    if (SDL_Window* w = Win(id)) SDL_SetWindowTitle(w, title.c_str());
    FState[id].Title = title;
  }

  void SetNativeShape(TNativeWindow id, const std::vector<TRect>& rects) override {
    auto it = FState.find(id);
    if (it == FState.end()) return;
    // Recorded first, so captures honour the shape even where the system cannot make shaped
    // windows.
    it->second.Shape = rects;
    SDL_Window* w = Win(id);
    if (!w || rects.empty() || !SDL_IsShapedWindow(w)) {
      if (!w || rects.empty()) return;
      // Shapes need a shaped window: make one in its place where the system can.
      const TRect b = it->second.Bounds;
      SDL_Window* shaped =
          SDL_CreateShapedWindow("", b.Left, b.Top, std::max(1, b.Width()), std::max(1, b.Height()),
                                 SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
      if (!shaped) return;  // stays rectangular
      // The old window goes only after its replacement exists, so a failure above leaves it in
      // use.
      SDL_DestroyWindow(w);
      // Puts the new window under the same id and gives it the hit test, which SDL keeps per
      // window.
      Attach(id, shaped);
      w = shaped;
      if (it->second.Visible) SDL_ShowWindow(w);
      // The new native window starts empty: give it the last presented picture.
      backend::SettlePresented(it->second);
      TPixelImage& pic = it->second.Picture;
      if (pic.Width > 0 && pic.Height > 0) {
        // Present stores what it is given into Picture, so passing Picture's own pixels would make
        // it source and target at once. The copy also has a different address from the attached
        // surface, which sends Present down the storing path.
        TPixelImage copy = pic;
        Present(id, copy.Surface(), {0, 0, copy.Width, copy.Height});
      }
    }
    const TRect b = it->second.Bounds;
    SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, b.Width()), std::max(1, b.Height()), 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!mask) return;
    // The mask starts fully transparent and the rectangles are painted opaque. With the cutoff at
    // 128, alpha 0 falls outside the shape and 255 inside.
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

  // The deadline is on the clock of Now(), and a negative one means no limit. The remaining time
  // is worked out again on each round, so events that Convert drops do not lengthen the wait.
  bool WaitEvent(TBackendEvent& ev, int64_t deadline) override {
    for (;;) {
      int timeout = -1;
      if (deadline >= 0) {
        const int64_t left = deadline - Now();
        // Input that is already waiting is still delivered when the deadline has passed.
        if (left <= 0) return PollEvent(ev);
        // The cap, about 12 days in milliseconds, keeps the value within an int.
        timeout = static_cast<int>(std::min<int64_t>(left, 1 << 30));
      }
      SDL_Event e;
      const int got = timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout);
      // Reached on a timeout or an SDL error.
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
  // Capture keeps mouse events coming while the pointer is outside our windows, as in a drag.
  void SetMouseCapture(bool captured) override { SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE); }

  void SetCursorShape(TCursorShape shape) override {
    // Shapes without a case below get the arrow.
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (shape) {
      case TCursorShape::IBeam:
        id = SDL_SYSTEM_CURSOR_IBEAM;
        break;
      case TCursorShape::Wait:
        id = SDL_SYSTEM_CURSOR_WAIT;
        break;
      case TCursorShape::Cross:
        id = SDL_SYSTEM_CURSOR_CROSSHAIR;
        break;
      case TCursorShape::SizeNWSE:
        id = SDL_SYSTEM_CURSOR_SIZENWSE;
        break;
      case TCursorShape::SizeNESW:
        id = SDL_SYSTEM_CURSOR_SIZENESW;
        break;
      case TCursorShape::SizeWE:
        id = SDL_SYSTEM_CURSOR_SIZEWE;
        break;
      case TCursorShape::SizeNS:
        id = SDL_SYSTEM_CURSOR_SIZENS;
        break;
      case TCursorShape::SizeAll:
        id = SDL_SYSTEM_CURSOR_SIZEALL;
        break;
      case TCursorShape::No:
        id = SDL_SYSTEM_CURSOR_NO;
        break;
      case TCursorShape::Hand:
        id = SDL_SYSTEM_CURSOR_HAND;
        break;
      case TCursorShape::AppStarting:
        id = SDL_SYSTEM_CURSOR_WAITARROW;
        break;
      default:
        break;
    }
    // A reference into the map, so the cursor made below is kept for the next call and freed in
    // the destructor. If SDL cannot make one, the entry stays null and the next call tries again.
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
  // SDL calls a plain function, so the backend comes back through the data pointer that Attach
  // gave. SDL_HITTEST_NORMAL leaves the mouse to us as ordinary events; the other answers hand the
  // press to the window manager for moving or sizing.
  static SDL_HitTestResult HitTestThunk(SDL_Window* win, const SDL_Point* area, void* data) {
    auto* self = static_cast<TSdlBackend*>(data);
    const TNativeWindow id = self->IdOf(win);
    if (!id || !self->FHitTest) return SDL_HITTEST_NORMAL;
    int x = 0, y = 0;
    SDL_GetWindowPosition(win, &x, &y);
    // SDL's point is relative to the window and the callback wants screen coordinates: (5, 8) in a
    // window at (300, 200) becomes (305, 208).
    switch (self->FHitTest(id, {x + area->x, y + area->y})) {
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

  void Attach(TNativeWindow id, SDL_Window* w) {
    FSdl[id] = w;
    SDL_SetWindowHitTest(w, HitTestThunk, this);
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

  // SDL reports mouse positions relative to a window. If that window is gone, the position is
  // passed on unshifted.
  TPoint Global(Uint32 windowId, int x, int y) const {
    SDL_Window* w = SDL_GetWindowFromID(windowId);
    int wx = 0, wy = 0;
    if (w) SDL_GetWindowPosition(w, &wx, &wy);
    return {wx + x, wy + y};
  }

  // Fills ev from an SDL event and answers whether there is something to deliver; on false the
  // callers drop the event or go on to the next. ev is reset first, so nothing remains from an
  // earlier attempt.
  bool Convert(const SDL_Event& e, TBackendEvent& ev) {
    ev = TBackendEvent{};
    // The keyboard state when the event is read, not a state stored in the event.
    ev.Modifiers = Modifiers(SDL_GetModState());
    switch (e.type) {
      case SDL_MOUSEMOTION:
        ev.Kind = TBackendEventKind::MouseMove;
        ev.Window = IdOfSdl(e.motion.windowID);
        ev.ScreenPos = Global(e.motion.windowID, e.motion.x, e.motion.y);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ev.Kind = e.type == SDL_MOUSEBUTTONDOWN ? TBackendEventKind::MouseDown : TBackendEventKind::MouseUp;
        ev.Window = IdOfSdl(e.button.windowID);
        ev.ScreenPos = Global(e.button.windowID, e.button.x, e.button.y);
        ev.Button = e.button.button == SDL_BUTTON_RIGHT    ? TMouseButton::Right
                    : e.button.button == SDL_BUTTON_MIDDLE ? TMouseButton::Middle
                                                           : TMouseButton::Left;
        return true;
      case SDL_MOUSEWHEEL: {
        ev.Kind = TBackendEventKind::MouseWheel;
        ev.Window = IdOfSdl(e.wheel.windowID);
        ev.ScreenPos = GetMousePos();
        const int dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        // Sideways motion counts only when there is no vertical motion.
        ev.HorizontalWheel = e.wheel.y == 0 && e.wheel.x != 0;
        // One notch is 120, so y = -2 gives -240, or 240 when the direction is flipped.
        ev.WheelDelta = (ev.HorizontalWheel ? e.wheel.x : e.wheel.y) * 120 * dir;
        // Motion too small to make a whole notch arrives as 0 and is dropped.
        return ev.WheelDelta != 0;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.Kind = e.type == SDL_KEYDOWN ? TBackendEventKind::KeyDown : TBackendEventKind::KeyUp;
        ev.Key = VirtualKey(e.key.keysym.sym);
        ev.Repeat = e.key.repeat != 0;
        ev.Window = IdOfSdl(e.key.windowID);
        // Keys without a virtual code are dropped here; the text they type still arrives as
        // SDL_TEXTINPUT.
        return ev.Key != 0;
      case SDL_TEXTINPUT:
        ev.Kind = TBackendEventKind::TextInput;
        ev.Text = e.text.text;
        return true;
      // SDL reports a drop as a beginning, one event per file and an end. The names gather in
      // FDrop and go out as one event at the end.
      case SDL_DROPBEGIN:
        FDrop.clear();
        return false;
      case SDL_DROPFILE:
        // The name is allocated by SDL and must be freed here. The comma keeps both steps under
        // the null check.
        if (e.drop.file) FDrop.emplace_back(e.drop.file), SDL_free(e.drop.file);
        return false;
      case SDL_DROPCOMPLETE:
        if (FDrop.empty()) return false;
        ev.Kind = TBackendEventKind::DropFiles;
        ev.Files = std::move(FDrop);
        // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
        FDrop.clear();
        // The drop event has no position, so the pointer's is used.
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
    // Also keeps the lookup below from adding a record for a window that is not ours.
    if (!ev.Window) return false;
    backend::TNativeState& n = FState[ev.Window];
    switch (we.event) {
      case SDL_WINDOWEVENT_CLOSE:
        ev.Kind = TBackendEventKind::CloseRequest;
        return true;
      case SDL_WINDOWEVENT_EXPOSED:
        ev.Kind = TBackendEventKind::Expose;
        return true;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        ev.Kind = TBackendEventKind::FocusGained;
        return true;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // Focus moving between our own windows is not a loss.
        if (SDL_GetKeyboardFocus() && IdOf(SDL_GetKeyboardFocus())) return false;
        // Reached when the keyboard focus has gone to no window or to one that is not in our
        // table.
        ev.Kind = TBackendEventKind::FocusLost;
        return true;
      case SDL_WINDOWEVENT_RESTORED:
        ev.Kind = TBackendEventKind::WindowRestored;
        return true;
      case SDL_WINDOWEVENT_LEAVE:
        ev.Kind = TBackendEventKind::MouseLeftDesktopWindow;
        return true;
      case SDL_WINDOWEVENT_MOVED:
        // A move brings only the new position, so the size comes from the record; the resize case
        // does the reverse.
        n.Bounds = Bounds(we.data1, we.data2, n.Bounds.Width(), n.Bounds.Height());
        ev.Kind = TBackendEventKind::WindowMoved;
        ev.Bounds = n.Bounds;
        return true;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // A size that is already recorded, as after SetNativeBounds, is not news to the window
        // system.
        if (we.data1 == n.Bounds.Width() && we.data2 == n.Bounds.Height()) return false;
        // Must come before the bounds change, as in SetNativeBounds.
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
  std::map<TNativeWindow, backend::TNativeState> FState;
  // Bottom to top; the last entry is the top window.
  std::vector<TNativeWindow> FOrder;
  std::map<SDL_SystemCursor, SDL_Cursor*> FCursors;
  // Files of a drop in progress, between its beginning and its end.
  std::vector<std::string> FDrop;
  THitTestCallback FHitTest;
};

}  // namespace

std::unique_ptr<IBackend> CreateSdlBackend() {
  // Asks SDL not to request that the X11 compositor be bypassed. It is set ahead of the windows it
  // applies to.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // On failure the caller gets null and no backend object exists, so its SDL_Quit does not run.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return nullptr;
  SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
  // Text events are wanted from the start, before any StartTextInput call.
  SDL_StartTextInput();
  return std::make_unique<TSdlBackend>();
}

}  // namespace velmora
