#pragma once
// The one seam to the outside world. A backend knows native top-level
// windows, their 32-bit surfaces, input events, the clock, the clipboard and
// the screen; it knows nothing of child windows, messages or controls.
// Two implementations: the headless desktop (tests, and runs without a
// display) and SDL2 (real windows).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Types.h"

namespace velmora {

// A native top-level window, 0 = none. Ids are never reused.
using TNativeWindow = uint32_t;

// A 32-bit surface: bytes B, G, R, X per pixel, rows Stride bytes apart.
struct TSurface32 {
  uint8_t* Pixels = nullptr;
  int Width = 0;
  int Height = 0;
  int Stride = 0;
  uint32_t* Row(int y) const {
    return reinterpret_cast<uint32_t*>(Pixels + static_cast<ptrdiff_t>(y) * Stride);
  }
};

// An owned 32-bit picture (window screenshots, the desktop picture).
// Pixel() answers 0x00RRGGBB.
struct TPixelImage {
  int Width = 0;
  int Height = 0;
  std::vector<uint32_t> Pixels;  // Width * Height, rows top-down
  uint32_t Pixel(int x, int y) const {
    return (x < 0 || y < 0 || x >= Width || y >= Height)
               ? 0
               : Pixels[static_cast<size_t>(y) * Width + x] & 0xFFFFFF;
  }
  TSurface32 Surface() { return {reinterpret_cast<uint8_t*>(Pixels.data()), Width, Height, Width * 4}; }
};

class TBitmap;
// A 24-bit bitmap of the picture (screenshots for tests and PNG output).
std::unique_ptr<TBitmap> ToBitmap(const TPixelImage& image);

enum class TMouseButton : uint8_t { Left, Right, Middle };

// Shift state carried by input events.
enum : uint32_t {
  kModShift = 1,
  kModCtrl = 2,
  kModAlt = 4,
  kModLeftButton = 8,
  kModRightButton = 16,
  kModMiddleButton = 32,
};

enum class TBackendEventKind : uint8_t {
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,
  KeyDown,  // Key = virtual key code
  KeyUp,
  TextInput,     // Text = typed UTF-8 text (one character or an IME result)
  DropFiles,     // Files dropped at ScreenPos on Window
  CloseRequest,  // the desktop asks the window to close
  Expose,        // the window's pixels were lost: present again
  FocusGained,   // the desktop activated the window
  FocusLost,
  MoveSizeStarted,  // the desktop began moving or sizing the window from our frame (press at ScreenPos)
  MouseLeftDesktopWindow,  // the pointer left every window of ours
  WindowMoved,             // the desktop moved the window to Bounds
  WindowResized,           // the desktop resized the window to Bounds
  WindowRestored,          // the desktop restored a minimised window (task bar click)
  Quit,
};

struct TBackendEvent {
  TBackendEventKind Kind = TBackendEventKind::MouseMove;
  TNativeWindow Window = 0;
  TPoint ScreenPos;  // pointer position in screen coordinates
  TMouseButton Button = TMouseButton::Left;
  uint32_t Modifiers = 0;  // kMod* flags
  int WheelDelta = 0;      // multiples of 120, positive = away from the user
  bool HorizontalWheel = false;
  int Key = 0;
  bool Repeat = false;
  std::string Text;
  std::vector<std::string> Files;
  TRect Bounds;
};

// How a native window behaves; the frame is always ours.
enum : uint32_t {
  kNativePopup = 1,    // no task bar entry, not activated by clicks (menus, hints, drop-downs)
  kNativeTopmost = 2,  // stays above normal windows
  kNativeToolWindow = 4,
};

// Classic cursor ids.
enum class TCursorShape : uint8_t {
  Arrow,
  IBeam,
  Wait,
  Cross,
  UpArrow,
  SizeNWSE,
  SizeNESW,
  SizeWE,
  SizeNS,
  SizeAll,
  No,
  Hand,
  AppStarting,
  Help
};

// The window system answers WM_NCHITTEST through this: a point in screen
// coordinates over a native window gives a classic hit-test code.
using THitTestCallback = std::function<int(TNativeWindow, TPoint)>;

class IBackend {
 public:
  virtual ~IBackend() = default;
  virtual const char* Name() const = 0;
  // The name and what the backend found out about the desktop it runs on.
  virtual std::string Describe() const { return Name(); }

  // Native windows. Bounds are in screen coordinates.
  virtual TNativeWindow CreateNativeWindow(const TRect& bounds, uint32_t flags) = 0;
  virtual void DestroyNativeWindow(TNativeWindow w) = 0;
  virtual void SetNativeBounds(TNativeWindow w, const TRect& bounds) = 0;
  // `activate` false shows the window without taking the activation from
  // the window that has it.
  virtual void ShowNativeWindow(TNativeWindow w, bool visible, bool activate) = 0;
  // Puts w above our other windows without giving it the keyboard.
  virtual void RaiseNativeWindow(TNativeWindow w) = 0;
  // The program activates w: it comes to the top and takes the keyboard,
  // as the desktop allows. The window system never calls this in answer to
  // a FocusGained, so that the desktop and the program do not trade the
  // activation back and forth.
  virtual void ActivateNativeWindow(TNativeWindow w) { RaiseNativeWindow(w); }
  // The window that owns w (0 = none): the desktop keeps w above it. A modal
  // window also keeps the keyboard while its owner waits for it.
  virtual void SetNativeOwner(TNativeWindow /*w*/, TNativeWindow /*owner*/, bool /*modal*/) {}
  // The sizes the desktop may give w; equal limits make it a window of
  // fixed size. A zero maximum is no limit.
  virtual void SetNativeSizeLimits(TNativeWindow /*w*/, TSize /*min*/, TSize /*max*/) {}
  // Minimises to the task bar (the headless desktop hides the window);
  // showing the window again restores it.
  virtual void MinimizeNativeWindow(TNativeWindow w) = 0;
  // The stacking order of all our native windows, bottom to top.
  virtual void RestackNativeWindows(const std::vector<TNativeWindow>& bottomToTop) = 0;
  virtual void SetNativeTitle(TNativeWindow w, const std::string& title) = 0;
  // The picture the desktop shows for the window (task bar, window list):
  // 0xAARRGGBB with straight alpha. An empty picture changes nothing.
  virtual void SetNativeIcon(TNativeWindow /*w*/, const TPixelImage& /*icon*/) {}
  // The window's shape as rectangles in window coordinates; empty = the full rectangle.
  virtual void SetNativeShape(TNativeWindow w, const std::vector<TRect>& rects) = 0;
  // Copies the rectangle `dirty` (window coordinates) of `surface` to the screen.
  virtual void Present(TNativeWindow w, const TSurface32& surface, const TRect& dirty) = 0;
  // Copies several rectangles of `surface` at once; they may overlap. A
  // backend without a better way presents their bounding rectangle.
  virtual void PresentRects(TNativeWindow w, const TSurface32& surface, const std::vector<TRect>& dirty);
  // The window system's own surface for `w`, which stays valid (its pixels
  // and size may change in place) until it is attached again or the native
  // window is destroyed; null takes it back. A backend that reads pictures
  // only on request may then skip the copy when that surface is presented,
  // and read it when the picture is asked for.
  virtual void AttachSurface(TNativeWindow /*w*/, const TSurface32* /*surface*/) {}

  // Events. WaitEvent blocks until an event arrives or the clock reaches
  // `deadlineMs` (-1 = no deadline); it answers false on a timeout and when
  // nothing can ever arrive (the headless desktop without a script).
  virtual bool PollEvent(TBackendEvent& ev) = 0;
  virtual bool WaitEvent(TBackendEvent& ev, int64_t deadlineMs) = 0;
  // Milliseconds of a monotonic clock (virtual on the headless desktop).
  virtual int64_t Now() const = 0;

  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  virtual TPoint GetMousePos() const = 0;
  virtual void SetMousePos(TPoint screen) = 0;
  // While captured, pointer events keep coming when the pointer leaves our windows.
  virtual void SetMouseCapture(bool captured) = 0;
  virtual void SetCursorShape(TCursorShape shape) = 0;

  virtual void StartTextInput(const TRect& caretScreen) = 0;
  virtual void StopTextInput() = 0;

  virtual TSize ScreenSize() const = 0;
  virtual TRect WorkArea() const = 0;

  // The desktop picture: our own top-level windows composed, bottom to top,
  // over the desktop colour.
  virtual TPixelImage CaptureDesktop(const TRect& screenRect) = 0;

  virtual void SetHitTestCallback(THitTestCallback cb) = 0;
};

// The process-wide backend. The first call creates it from VELMORA_BACKEND
// ("headless" or "sdl"); without it SDL is chosen when DISPLAY or
// WAYLAND_DISPLAY is set, else the headless desktop.
IBackend& Backend();
// Replaces the backend (tests: a fresh headless desktop). Windows of the old
// backend must be gone. The clipboard of platform/base follows the backend.
void SetBackend(std::unique_ptr<IBackend> backend);
bool BackendCreated();
// Creates the SDL backend; null when SDL cannot open a display.
std::unique_ptr<IBackend> CreateSdlBackend();

}  // namespace velmora
