#pragma once
// The headless desktop: native windows are rectangles on a virtual screen,
// composed bottom to top over a desktop colour; the clock is virtual and
// moves only when a test advances it; input is injected by the test. After
// every injected event the window system's pump runs, so a test sees the
// effect of a click as soon as Click() returns.
#include <deque>
#include <map>
#include <memory>

#include "platform/backend/Backend.h"

namespace velmora {

namespace backend {
struct TNativeState;
}

class THeadlessBackend : public IBackend {
 public:
  explicit THeadlessBackend(TSize screen = {1024, 768});
  ~THeadlessBackend() override;
  const char* Name() const override { return "headless"; }

  TNativeWindow CreateNativeWindow(const TRect& bounds, uint32_t flags) override;
  void DestroyNativeWindow(TNativeWindow w) override;
  void SetNativeBounds(TNativeWindow w, const TRect& bounds) override;
  void ShowNativeWindow(TNativeWindow w, bool visible, bool activate) override;
  void RaiseNativeWindow(TNativeWindow w) override;
  void ActivateNativeWindow(TNativeWindow w) override;
  void SetNativeOwner(TNativeWindow w, TNativeWindow owner, bool modal) override;
  void SetNativeSizeLimits(TNativeWindow w, TSize min, TSize max) override;
  void MinimizeNativeWindow(TNativeWindow w) override { ShowNativeWindow(w, false, false); }
  void RestackNativeWindows(const std::vector<TNativeWindow>& bottomToTop) override;
  void SetNativeTitle(TNativeWindow w, const std::string& title) override;
  void SetNativeIcon(TNativeWindow w, const TPixelImage& icon) override;
  void SetNativeShape(TNativeWindow w, const std::vector<TRect>& rects) override;
  void Present(TNativeWindow w, const TSurface32& surface, const TRect& dirty) override;
  void PresentRects(TNativeWindow w, const TSurface32& surface, const std::vector<TRect>& dirty) override;
  void AttachSurface(TNativeWindow w, const TSurface32* surface) override;
  bool PollEvent(TBackendEvent& ev) override;
  bool WaitEvent(TBackendEvent& ev, int64_t deadlineMs) override;
  int64_t Now() const override { return FNow; }
  std::string GetClipboardText() override { return FClipboard; }
  void SetClipboardText(const std::string& text) override { FClipboard = text; }
  TPoint GetMousePos() const override { return FMouse; }
  void SetMousePos(TPoint screen) override { FMouse = screen; }
  void SetMouseCapture(bool captured) override { FCaptured = captured; }
  void SetCursorShape(TCursorShape shape) override { FCursor = shape; }
  void StartTextInput(const TRect& caret) override {
    FTextInput = true;
    FTextInputRect = caret;
  }
  void StopTextInput() override { FTextInput = false; }
  TSize ScreenSize() const override { return FScreen; }
  TRect WorkArea() const override { return FWorkArea; }
  TPixelImage CaptureDesktop(const TRect& screenRect) override;
  void SetHitTestCallback(THitTestCallback cb) override { FHitTest = std::move(cb); }

  // ---- the test's side ----
  // Moves the virtual clock by ms, stopping at every timer deadline on the
  // way (in order) so that each due timer fires at its own time.
  void Advance(int64_t ms);
  // Moves the clock without running anything, as if the program had been
  // busy for ms, then pumps once (late timers fire once).
  void Jump(int64_t ms);
  void MouseMove(int x, int y);
  void MouseDown(int x, int y, TMouseButton button = TMouseButton::Left);
  void MouseUp(int x, int y, TMouseButton button = TMouseButton::Left);
  void Click(int x, int y, TMouseButton button = TMouseButton::Left);
  // Two clicks at the same place without moving the clock.
  void DoubleClick(int x, int y, TMouseButton button = TMouseButton::Left);
  // Drags with the left button from (x1, y1) to (x2, y2) in `steps` moves.
  void Drag(int x1, int y1, int x2, int y2, int steps = 4);
  void Wheel(int x, int y, int delta);  // multiples of 120
  // Modifier keys (VK_SHIFT, VK_CONTROL, VK_MENU) change the shift state
  // carried by later events.
  void KeyDown(int vk);
  void KeyUp(int vk);
  void KeyPress(int vk);  // down and up
  // Each character: its key down (letters and digits get their key code), the
  // text, its key up.
  void TypeText(const std::string& utf8);
  void DropFiles(int x, int y, const std::vector<std::string>& files);
  void RequestClose(TNativeWindow w);
  // Queues an event and pumps.
  void Inject(TBackendEvent ev);

  // Pictures. A window's picture is what was last presented; from an
  // attached surface it is read when asked for, so the presented areas show
  // that surface as it is then.
  TPixelImage ScreenshotWindow(TNativeWindow w);
  TPixelImage ScreenshotDesktop() { return CaptureDesktop({0, 0, FScreen.cx, FScreen.cy}); }
  uint32_t DesktopPixel(int x, int y);  // 0x00RRGGBB
  void SetDesktopColor(uint32_t rgb) { FDesktopColor = rgb; }
  uint32_t DesktopColor() const { return FDesktopColor; }

  // What the desktop knows about its windows.
  std::vector<TNativeWindow> WindowsBottomToTop() const;
  TRect NativeBounds(TNativeWindow w) const;
  bool NativeVisible(TNativeWindow w) const;
  std::string NativeTitle(TNativeWindow w) const;
  TPixelImage NativeIcon(TNativeWindow w) const;      // 0xAARRGGBB; empty when none was given
  TNativeWindow NativeWindowAt(TPoint screen) const;  // honours shapes
  TNativeWindow NativeOwner(TNativeWindow w) const;
  bool NativeModal(TNativeWindow w) const;
  TSize NativeMinSize(TNativeWindow w) const;
  TSize NativeMaxSize(TNativeWindow w) const;
  // How often the program asked to activate a native window, and the last one.
  int ActivationRequests() const { return FActivations; }
  TNativeWindow LastActivationRequest() const { return FLastActivated; }
  int PresentCount() const { return FPresentCount; }
  TCursorShape CursorShape() const { return FCursor; }
  bool MouseCaptured() const { return FCaptured; }
  bool TextInputActive() const { return FTextInput; }
  uint32_t Modifiers() const { return FModifiers; }
  // Answers the code our WM_NCHITTEST gives for a screen point (HTNOWHERE off our windows).
  int HitTest(TPoint screen);

  // The window system installs these: the pump runs pending messages, the
  // deadline answers the next timer deadline (-1 = none).
  void SetPump(std::function<void()> pump) { FPump = std::move(pump); }
  void SetDeadlineQuery(std::function<int64_t()> query) { FDeadline = std::move(query); }
  // Called when the program waits and no event is queued: it may inject input
  // (a scripted user) and answers whether it did.
  void SetIdleScript(std::function<bool()> script) { FIdleScript = std::move(script); }

 private:
  using Native = backend::TNativeState;
  // The native windows by id; their state is the backend's own business.
  struct TWindows;
  Native* Find(TNativeWindow w);
  const Native* Find(TNativeWindow w) const;
  void Pump();
  void SettleAll();
  void Button(TBackendEventKind kind, int x, int y, TMouseButton button);

  TSize FScreen;
  TRect FWorkArea;
  int64_t FNow = 1000;
  TPoint FMouse{-1, -1};
  bool FCaptured = false;
  bool FTextInput = false;
  TRect FTextInputRect;
  TCursorShape FCursor = TCursorShape::Arrow;
  uint32_t FModifiers = 0;
  uint32_t FDesktopColor = 0x3A6EA5;
  std::string FClipboard;
  int FPresentCount = 0;
  int FActivations = 0;
  TNativeWindow FLastActivated = 0;
  TNativeWindow FNextId = 1;
  std::unique_ptr<TWindows> FWindows;
  std::vector<TNativeWindow> FZOrder;  // bottom to top
  std::deque<TBackendEvent> FQueue;
  THitTestCallback FHitTest;
  std::function<void()> FPump;
  std::function<int64_t()> FDeadline;
  std::function<bool()> FIdleScript;
  int FPumpDepth = 0;
};

// The current backend as the headless desktop, or null.
THeadlessBackend* HeadlessBackend();

}  // namespace velmora
