// The headless desktop.
#include "platform/backend/HeadlessBackend.h"

#include <algorithm>

#include "platform/backend/Compose_p.h"

namespace velmora {

namespace {
// Virtual key codes of the shift keys, as the window system numbers them.
constexpr int kVkShift = 0x10, kVkControl = 0x11, kVkMenu = 0x12;
// HitTest answers this code when no window lies under the point or no callback is installed.
constexpr int kHtNowhere = 0;

// The generic, left and right codes of a key share one bit. Other keys give 0, so KeyDown and
// KeyUp can set or clear the result without checking it.
uint32_t ModifierOf(int vk) {
  switch (vk) {
    case kVkShift:
    case 0xA0:
    case 0xA1:
      return kModShift;
    case kVkControl:
    case 0xA2:
    case 0xA3:
      return kModCtrl;
    case kVkMenu:
    case 0xA4:
    case 0xA5:
      return kModAlt;
    default:
      return 0;
  }
}

uint32_t ButtonFlag(TMouseButton b) {
  return b == TMouseButton::Left    ? kModLeftButton
         : b == TMouseButton::Right ? kModRightButton
                                    : kModMiddleButton;
}

// The key that types a character, when there is an obvious one.
int KeyOfChar(char32_t c) {
  // A small letter gives the code of its capital, so 'a' becomes 0x41. Punctuation falls through
  // to 0, and TypeText then sends the text without a key.
  if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 'A');
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return static_cast<int>(c);
  return 0;
}
}  // namespace

struct THeadlessBackend::TWindows : std::map<TNativeWindow, Native> {};

THeadlessBackend::THeadlessBackend(TSize screen)
    : FScreen(screen), FWorkArea{0, 0, screen.cx, screen.cy - 40}, FWindows(std::make_unique<TWindows>()) {}

THeadlessBackend::~THeadlessBackend() = default;

THeadlessBackend::Native* THeadlessBackend::Find(TNativeWindow w) {
  auto it = FWindows->find(w);
  return it == FWindows->end() ? nullptr : &it->second;
}

const THeadlessBackend::Native* THeadlessBackend::Find(TNativeWindow w) const {
  auto it = FWindows->find(w);
  return it == FWindows->end() ? nullptr : &it->second;
}

TNativeWindow THeadlessBackend::CreateNativeWindow(const TRect& bounds, uint32_t flags) {
  const TNativeWindow id = FNextId++;
  Native n;
  n.Bounds = bounds;
  n.Flags = flags;
  (*FWindows)[id] = std::move(n);
  FZOrder.push_back(id);
  return id;
}

void THeadlessBackend::DestroyNativeWindow(TNativeWindow w) {
  FWindows->erase(w);
  FZOrder.erase(std::remove(FZOrder.begin(), FZOrder.end(), w), FZOrder.end());
}

void THeadlessBackend::SetNativeBounds(TNativeWindow w, const TRect& bounds) {
  Native* n = Find(w);
  if (!n) return;
  // What was shown at the old size is kept as the picture's overlap.
  backend::SettlePresented(*n);
  n->Bounds = bounds;
}

// Activation here is only a raise; no focus event is queued.
void THeadlessBackend::ShowNativeWindow(TNativeWindow w, bool visible, bool activate) {
  if (Native* n = Find(w)) n->Visible = visible;
  if (visible && activate) RaiseNativeWindow(w);
}

// The check for a known id keeps ids without a window out of FZOrder.
void THeadlessBackend::RaiseNativeWindow(TNativeWindow w) {
  if (!Find(w)) return;
  FZOrder.erase(std::remove(FZOrder.begin(), FZOrder.end(), w), FZOrder.end());
  FZOrder.push_back(w);
}

void THeadlessBackend::ActivateNativeWindow(TNativeWindow w) {
  if (!Find(w)) return;
  ++FActivations;
  FLastActivated = w;
  RaiseNativeWindow(w);
}

void THeadlessBackend::SetNativeOwner(TNativeWindow w, TNativeWindow owner, bool modal) {
  if (Native* n = Find(w)) {
    n->Owner = owner;
    n->Modal = modal && owner;
  }
}

void THeadlessBackend::SetNativeSizeLimits(TNativeWindow w, TSize min, TSize max) {
  if (Native* n = Find(w)) {
    n->MinSize = min;
    n->MaxSize = max;
  }
}

// Unknown ids are dropped, and windows the caller left out go beneath the listed ones. With
// FZOrder {1, 2, 3, 4} and the order {3, 1}, 2 and then 4 are put in front, giving {4, 2, 3, 1}.
void THeadlessBackend::RestackNativeWindows(const std::vector<TNativeWindow>& order) {
  std::vector<TNativeWindow> z;
  for (TNativeWindow w : order)
    if (Find(w)) z.push_back(w);
  for (TNativeWindow w : FZOrder)
    if (std::find(z.begin(), z.end(), w) == z.end()) z.insert(z.begin(), w);
  FZOrder = std::move(z);
}

void THeadlessBackend::SetNativeTitle(TNativeWindow w, const std::string& title) {
  if (Native* n = Find(w)) n->Title = title;
}

void THeadlessBackend::SetNativeIcon(TNativeWindow w, const TPixelImage& icon) {
  if (Native* n = Find(w); n && icon.Width > 0 && icon.Height > 0) n->Icon = icon;
}

void THeadlessBackend::SetNativeShape(TNativeWindow w, const std::vector<TRect>& rects) {
  if (Native* n = Find(w)) n->Shape = rects;
}

// Presents from the attached surface only note the area: nobody looks at
// the headless screen until a test asks for a picture.
void THeadlessBackend::Present(TNativeWindow w, const TSurface32& surface, const TRect& dirty) {
  Native* n = Find(w);
  if (!n) return;
  if (&surface == n->Live)
    UnionRect(n->Shown, n->Shown, dirty);
  else
    backend::StorePresented(*n, surface, dirty);
  // Counts calls that reached a known window, whatever the size of the area.
  ++FPresentCount;
}

void THeadlessBackend::PresentRects(TNativeWindow w, const TSurface32& surface,
                                    const std::vector<TRect>& dirty) {
  Native* n = Find(w);
  if (!n) return;
  // Shown is one box around everything noted. Presenting {0, 0, 10, 10} and {90, 90, 100, 100}
  // makes it {0, 0, 100, 100}, so settling also copies the pixels between them.
  if (&surface == n->Live)
    for (const TRect& r : dirty) UnionRect(n->Shown, n->Shown, r);
  else
    backend::StorePresentedRects(*n, surface, dirty);
  ++FPresentCount;
}

void THeadlessBackend::AttachSurface(TNativeWindow w, const TSurface32* surface) {
  Native* n = Find(w);
  if (!n || n->Live == surface) return;
  // Shown still refers to the old surface, so its pixels are copied before the pointer changes.
  // The old surface must therefore still be alive here; a null surface detaches.
  backend::SettlePresented(*n);
  n->Live = surface;
}

void THeadlessBackend::SettleAll() {
  for (auto& [id, n] : *FWindows) backend::SettlePresented(n);
}

bool THeadlessBackend::PollEvent(TBackendEvent& ev) {
  if (FQueue.empty()) return false;
  ev = std::move(FQueue.front());
  FQueue.pop_front();
  return true;
}

// Does not block and ignores the deadline, since the clock is virtual. False means that neither
// the queue nor the script had an event.
bool THeadlessBackend::WaitEvent(TBackendEvent& ev, int64_t) {
  if (PollEvent(ev)) return true;
  // A program waiting for input gets what the scripted user does next.
  if (FIdleScript && FIdleScript() && PollEvent(ev)) return true;
  return false;
}

TPixelImage THeadlessBackend::CaptureDesktop(const TRect& screenRect) {
  SettleAll();
  return backend::Compose(screenRect, FDesktopColor, *FWindows, FZOrder);
}

void THeadlessBackend::Pump() {
  // Events injected from inside a running pump (an idle script) are read by
  // the loop that is already running.
  if (FPumpDepth > 0 || !FPump) return;
  ++FPumpDepth;
  // Without restoring the depth, a pump that throws would leave it above zero and later calls
  // would return at once.
  try {
    FPump();
  } catch (...) {
    --FPumpDepth;
    throw;
  }
  --FPumpDepth;
}

// Overwrites whatever modifiers the caller put in the event with the tracked state.
void THeadlessBackend::Inject(TBackendEvent ev) {
  ev.Modifiers = FModifiers;
  FQueue.push_back(std::move(ev));
  Pump();
}

// From 1000, Advance(100) with a deadline at 1050 sets the clock to 1050 and pumps. If the next
// deadline is 1150, the loop ends, the clock goes to 1100 and a last pump runs. A negative ms
// counts as 0.
void THeadlessBackend::Advance(int64_t ms) {
  const int64_t target = FNow + std::max<int64_t>(0, ms);
  // Stop at every deadline on the way so each timer fires at its own time.
  for (int guard = 0; guard < 1000000; ++guard) {
    const int64_t d = FDeadline ? FDeadline() : -1;
    if (d < 0 || d > target) break;
    // An overdue deadline must not turn the clock back.
    FNow = std::max(FNow, d);
    Pump();
    if (FDeadline && FDeadline() == d && d <= FNow) break;  // a timer nobody serves
  }
  FNow = target;
  Pump();
}

void THeadlessBackend::Jump(int64_t ms) {
  FNow += std::max<int64_t>(0, ms);
  Pump();
}

void THeadlessBackend::MouseMove(int x, int y) {
  // Set before the event goes out, so handlers that ask for the mouse position during the pump see
  // the new one.
  FMouse = {x, y};
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::MouseMove;
  ev.ScreenPos = FMouse;
  ev.Window = NativeWindowAt(FMouse);
  Inject(std::move(ev));
}

// The button bit changes before the event is injected, so a press carries its own button and a
// release no longer does.
void THeadlessBackend::Button(TBackendEventKind kind, int x, int y, TMouseButton button) {
  if (FMouse != TPoint{x, y}) MouseMove(x, y);
  if (kind == TBackendEventKind::MouseDown)
    FModifiers |= ButtonFlag(button);
  else
    FModifiers &= ~ButtonFlag(button);
  TBackendEvent ev;
  ev.Kind = kind;
  ev.ScreenPos = FMouse;
  ev.Button = button;
  // Looked up after the move above, whose pump may have shown, moved or destroyed windows.
  ev.Window = NativeWindowAt(FMouse);
  Inject(std::move(ev));
}

void THeadlessBackend::MouseDown(int x, int y, TMouseButton b) {
  Button(TBackendEventKind::MouseDown, x, y, b);
}
void THeadlessBackend::MouseUp(int x, int y, TMouseButton b) {
  Button(TBackendEventKind::MouseUp, x, y, b);
}

void THeadlessBackend::Click(int x, int y, TMouseButton b) {
  MouseDown(x, y, b);
  MouseUp(x, y, b);
}

void THeadlessBackend::DoubleClick(int x, int y, TMouseButton b) {
  Click(x, y, b);
  Click(x, y, b);
}

void THeadlessBackend::Drag(int x1, int y1, int x2, int y2, int steps) {
  MouseDown(x1, y1);
  steps = std::max(1, steps);
  // Multiplying before dividing makes the last move land exactly on the end: x from 0 to 10 in 4
  // steps gives 2, 5, 7, 10.
  for (int i = 1; i <= steps; ++i) MouseMove(x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
  MouseUp(x2, y2);
}

void THeadlessBackend::Wheel(int x, int y, int delta) {
  if (FMouse != TPoint{x, y}) MouseMove(x, y);
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::MouseWheel;
  ev.ScreenPos = FMouse;
  ev.WheelDelta = delta;
  ev.Window = NativeWindowAt(FMouse);
  Inject(std::move(ev));
}

void THeadlessBackend::KeyDown(int vk) {
  // Changed first, so the event of a Shift press already carries Shift; KeyUp clears it first in
  // the same way.
  FModifiers |= ModifierOf(vk);
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::KeyDown;
  ev.Key = vk;
  Inject(std::move(ev));
}

void THeadlessBackend::KeyUp(int vk) {
  FModifiers &= ~ModifierOf(vk);
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::KeyUp;
  ev.Key = vk;
  Inject(std::move(ev));
}

void THeadlessBackend::KeyPress(int vk) {
  KeyDown(vk);
  KeyUp(vk);
}

void THeadlessBackend::TypeText(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    // One UTF-8 sequence at a time.
    size_t len = 1;
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length: 0xC3 starts two bytes, 0xE2 three.
    if (c >= 0xF0)
      len = 4;
    else if (c >= 0xE0)
      len = 3;
    else if (c >= 0xC0)
      len = 2;
    // A sequence cut off by the end of the string is sent as the bytes that are left.
    len = std::min(len, utf8.size() - i);
    const std::string ch = utf8.substr(i, len);
    i += len;
    // These control characters become key presses alone, with no text event.
    switch (c) {
      case '\t':
        KeyPress(0x09);
        continue;
      case '\r':
      case '\n':
        KeyPress(0x0D);
        continue;
      case '\b':
        KeyPress(0x08);
        continue;
      case 0x1B:
        KeyPress(0x1B);
        continue;
      default:
        break;
    }
    const int vk = len == 1 ? KeyOfChar(c) : 0;
    // A capital is wrapped in Shift unless Shift is already held: "A" gives Shift down, A down,
    // the text, A up, Shift up.
    const bool upper = len == 1 && c >= 'A' && c <= 'Z' && !(FModifiers & kModShift);
    if (upper) KeyDown(kVkShift);
    if (vk) KeyDown(vk);
    TBackendEvent ev;
    ev.Kind = TBackendEventKind::TextInput;
    ev.Text = ch;
    Inject(std::move(ev));
    if (vk) KeyUp(vk);
    if (upper) KeyUp(kVkShift);
  }
}

void THeadlessBackend::DropFiles(int x, int y, const std::vector<std::string>& files) {
  // The pointer jumps here without a MouseMove event.
  FMouse = {x, y};
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::DropFiles;
  ev.ScreenPos = FMouse;
  ev.Files = files;
  ev.Window = NativeWindowAt(FMouse);
  Inject(std::move(ev));
}

// Only asks: the window stays until the program destroys it.
void THeadlessBackend::RequestClose(TNativeWindow w) {
  TBackendEvent ev;
  ev.Kind = TBackendEventKind::CloseRequest;
  ev.Window = w;
  Inject(std::move(ev));
}

TPixelImage THeadlessBackend::ScreenshotWindow(TNativeWindow w) {
  // Visibility and stacking play no part, so hidden or covered windows can be pictured too. An
  // unknown id gives an empty image.
  Native* n = Find(w);
  if (!n) return {};
  backend::SettlePresented(*n);
  return n->Picture;
}

uint32_t THeadlessBackend::DesktopPixel(int x, int y) {
  return CaptureDesktop({x, y, x + 1, y + 1}).Pixel(0, 0);
}

std::vector<TNativeWindow> THeadlessBackend::WindowsBottomToTop() const {
  return FZOrder;
}

TRect THeadlessBackend::NativeBounds(TNativeWindow w) const {
  const Native* n = Find(w);
  return n ? n->Bounds : TRect{};
}

bool THeadlessBackend::NativeVisible(TNativeWindow w) const {
  const Native* n = Find(w);
  return n && n->Visible;
}

std::string THeadlessBackend::NativeTitle(TNativeWindow w) const {
  const Native* n = Find(w);
  return n ? n->Title : std::string();
}

TPixelImage THeadlessBackend::NativeIcon(TNativeWindow w) const {
  const Native* n = Find(w);
  return n ? n->Icon : TPixelImage();
}

TNativeWindow THeadlessBackend::NativeOwner(TNativeWindow w) const {
  const Native* n = Find(w);
  return n ? n->Owner : 0;
}

bool THeadlessBackend::NativeModal(TNativeWindow w) const {
  const Native* n = Find(w);
  return n && n->Modal;
}

TSize THeadlessBackend::NativeMinSize(TNativeWindow w) const {
  const Native* n = Find(w);
  return n ? n->MinSize : TSize{};
}

TSize THeadlessBackend::NativeMaxSize(TNativeWindow w) const {
  const Native* n = Find(w);
  return n ? n->MaxSize : TSize{};
}

TNativeWindow THeadlessBackend::NativeWindowAt(TPoint screen) const {
  // Walks from the top down, so the uppermost window wins. Hidden windows and points outside a
  // window's shape let the search go on beneath.
  for (auto it = FZOrder.rbegin(); it != FZOrder.rend(); ++it) {
    const Native* n = Find(*it);
    if (n && n->Visible && backend::InShape(*n, screen)) return *it;
  }
  return 0;
}

int THeadlessBackend::HitTest(TPoint screen) {
  const TNativeWindow w = NativeWindowAt(screen);
  if (!w || !FHitTest) return kHtNowhere;
  return FHitTest(w, screen);
}

}  // namespace velmora
