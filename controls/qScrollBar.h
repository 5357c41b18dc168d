#pragma once
// TqScrollBar: a scroll bar drawn entirely from skin sections. It is a plain
// windowed control, not the platform's scroll-bar window: while a skin is
// active it paints itself, follows the pointer, repeats and drags on its own;
// while none is, it keeps its values and answers the keyboard but leaves its
// window to the platform, which only erases it.
//
// Five parts, each from its own section (horizontal / vertical):
//
//   0 first button    "SCROLLBTNLEFT"   / "SCROLLBTNTOP"
//   1 second button   "SCROLLBTNRIGHT"  / "SCROLLBTNBOTTOM"
//   2 first track     "SCROLLBAR1H"     / "SCROLLBAR1V"   start .. slider centre
//   3 second track    "SCROLLBAR2H"     / "SCROLLBAR2V"   slider centre .. end
//   4 slider          "SCROLLSLIDERH"   / "SCROLLSLIDERV"
//
// One layout (LayOutScrollBar) serves painting, hit testing and tracking.
// The cache holds the whole picture: the track parts over the background
// behind the bar, the buttons and the slider over the track, so an exposure
// is one block copy and every state or position change one rebuild.
#include <array>
#include <cstdint>
#include <memory>

#include "core/qCommonData.h"
#include "core/qSkinnedControl.h"
#include "graphics/qPaintLooks.h"
#include "platform/base/Properties.h"
#include "platform/controls/TScrollingWinControl.h"
#include "platform/controls/TTimer.h"

namespace velmora {

VELMORA_ENUM_NAMES(TScrollBarKind, sbHorizontal, sbVertical)

// The scroll codes, in the order of the platform's SB_ codes.
enum TScrollCode {
  scLineUp,
  scLineDown,
  scPageUp,
  scPageDown,
  scPosition,
  scTrack,
  scTop,
  scBottom,
  scEndScroll
};

using TOnChangeEvent = TEvent<void(TObject* Sender, int OldValue)>;
using TScrollEvent = TEvent<void(TObject* Sender, TScrollCode ScrollCode, int& ScrollPos)>;

// ---- geometry

enum TqScrollPart { spFirstButton, spSecondButton, spFirstTrack, spSecondTrack, spSlider };
constexpr int kScrollPartCount = 5;
// The shortest slider, in pixels.
constexpr int kMinSliderSize = 14;

// What the geometry of a bar depends on.
struct TqScrollBarMetrics {
  bool Vertical = false;
  int Width = 0, Height = 0;
  int Min = 0, Max = 100, PageSize = 0, Position = 0;
  bool Enabled = true;
  int ButtonSize = 16;  // the platform's arrow length along the axis
  // The length a button is painted with when its section stretches it to
  // its border mask's natural size (ReservedBoolean); 0 = no stretch.
  int FirstButtonPaintLength = 0, SecondButtonPaintLength = 0;
};

// Where the parts lie, in client coordinates. Track parts and buttons may
// be empty; the slider is empty when none is shown (disabled, empty range,
// or a track shorter than the slider), and then nothing hits it.
struct TqScrollBarLayout {
  int ButtonSize = 0;                         // B
  int TrackSize = 0;                          // T: the length between the buttons
  int SliderSize = 0;                         // L
  int SliderCenter = 0;                       // C, along the axis
  TRect FirstButton, SecondButton;            // hit testing
  TRect FirstButtonPaint, SecondButtonPaint;  // painting (may be stretched)
  TRect FirstTrack, SecondTrack;              // split at the slider's centre
  TRect Slider;
};

TqScrollBarLayout LayOutScrollBar(const TqScrollBarMetrics& m) noexcept;
// The position whose slider centre lies at coordinate p along the axis (the
// inverse of the slider's placement), brought within the 32-bit range. A
// disabled bar answers 0; a slider that cannot move (empty range, no room)
// answers the current position.
int ScrollPositionAt(const TqScrollBarMetrics& m, const TqScrollBarLayout& l, int p) noexcept;

// A scroll message's WParam with the position whole: the code in the low
// word, the position in the high 32 bits (as the platform's track bar sends
// it). Owners that forward a bar's position as WM_HSCROLL / WM_VSCROLL use
// these, so positions beyond 16 bits arrive as they are.
intptr_t ScrollMessageWParam(int code, int position) noexcept;
int ScrollMessagePosition(intptr_t wParam) noexcept;

// ---- the control

class TqScrollBarLooks;

class TqScrollBar : public TqSkinnedControl<TWinControl, TqCommonData> {
  VELMORA_CLASS(TqScrollBar, TWinControl)
 public:
  explicit TqScrollBar(TComponent* AOwner);
  ~TqScrollBar() override;

  // ---- published
  TScrollBarKind Kind() const { return FKind; }
  // Outside form loading a new kind exchanges width and height.
  void SetKind(TScrollBarKind v);
  int Min() const { return FMin; }
  void SetMin(int v);
  int Max() const { return FMax; }
  void SetMax(int v);
  int PageSize() const { return FPageSize; }
  // Negative values are ignored.
  void SetPageSize(int v);
  int Position() const { return FPosition; }
  void SetPosition(int v);
  int SmallChange() const { return FSmallChange; }
  void SetSmallChange(int v);  // kept within 1..32767
  int LargeChange() const { return FLargeChange; }
  void SetLargeChange(int v);  // kept within 1..32767
  // False: while the slider is dragged OnChange waits for the release.
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool v) { FSmooth = v; }

  // After every change of Position (only while a skin is active), with the
  // value before the change.
  TOnChangeEvent OnChange;
  // Scroll notifications from the platform (CN_HSCROLL, CN_VSCROLL); the
  // handler may change the position. The bar's own mouse handling never
  // raises it.
  TScrollEvent OnScroll;

  // ---- for the controls that carry bars
  // Range and position at once; Max below Min is reported and applied.
  void SetParams(int APosition, int AMin, int AMax);
  // While set, the bar paints nothing; a paint asked for meanwhile is made
  // up when the lock is released.
  bool PaintLocked() const { return FPaintLocked; }
  void SetPaintLocked(bool v);
  // When set, the background behind the bar is asked from this control
  // instead of the parent (a form, or the control whose bar this is).
  TControl* BackgroundOwner() const { return FBackgroundOwner; }
  void SetBackgroundOwner(TControl* v);

  // ---- state and geometry
  // 0 normal, 1 hot, 2 pressed.
  int PartState(TqScrollPart part) const { return FPartState[size_t(part)]; }
  TqScrollBarMetrics Metrics() const;
  TqScrollBarLayout Layout() const { return LayOutScrollBar(Metrics()); }
  // The position under a client point.
  int PositionFromPoint(TPoint p) const;
  // The repeat or drag timer, while a press holds one (tests).
  TTimer* RepeatTimer() const { return FRepeatTimer.get(); }
  // The interval of the repeat and drag timers, in milliseconds.
  static constexpr unsigned kRepeatInterval = 100;

  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 protected:
  void PaintParts(TBitmap* B, TCanvas& C, HRGN Region) override;
  bool PaintsItself() const override;
  // While the paint lock holds, nothing is painted, so nothing is rebuilt.
  bool RebuildsOnPaint() const override { return !FPaintLocked; }
  void PaintWindow(HDC dc) override;
  void Dispatch(TMessage& m) override;
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(int& Key, TShiftState Shift) override;
  // CM_CHANGED on the control, then OnChange unless a drag holds it back.
  virtual void DoChange(int OldValue);
  virtual void DoScroll(TScrollCode ScrollCode, int& ScrollPos);

 private:
  enum class TRepeat : uint8_t { None, Button, Page, Drag };

  // The one place where range and position change.
  void ApplyParams(int APosition, int AMin, int AMax);
  // Position moved by a step (clamped to the 32-bit range first).
  void StepPosition(int64_t delta);
  void SetPartState(TqScrollPart part, int state);
  // The state a track part returns to: the binding's.
  int TrackRestState() const;
  void RefreshIfNeeded();
  // Mirrors range, page and position into the window's own scroll
  // information.
  void WriteScrollRange();
  void WriteScrollPage();
  void WriteScrollPosition();
  bool Skinned() const;
  bool Interactive() const;

  // ---- pointer
  void Press(TPoint p);
  void Track(TPoint p);
  void Release(TPoint p);
  // Ends a press without a release: no timer, nothing pressed or hot.
  void CancelPress();
  void MouseEntered();
  void MouseLeft();
  void StartSlide();
  void EndSlide();
  // The position a drag to p gives.
  int DragPosition(TPoint p) const;
  TPoint CursorInClient() const;
  void StartRepeat(TRepeat kind);
  void StopRepeat();
  void RepeatTick();

  // ---- messages
  void HitTest(TMessage& m);
  void ScrollNotification(TMessage& m);

  // ---- painting
  TqScrollBarLooks& Looks() const;
  // The stretched paint lengths of the buttons (their sections' masks).
  void ButtonPaintLengths(TqScrollBarMetrics& m) const;
  TqCacheInfo BackgroundBehind() const;
  void PaintTrack(TBitmap* B, const TqScrollBarLayout& l, const TqCacheInfo& behind);
  void PaintOver(TBitmap* B, TqScrollPart part, const TRect& paint, const TRect& glyphArea, bool shift);

  TScrollBarKind FKind = sbHorizontal;
  int FPosition = 0;
  int FMin = 0;
  int FMax = 100;
  int FPageSize = 0;
  int FStepSign = 1;
  uint16_t FSmallChange = 1;
  uint16_t FLargeChange = 1;
  std::array<uint8_t, kScrollPartCount> FPartState{};
  TRepeat FRepeatKind = TRepeat::None;
  bool FSmooth = true;
  bool FNeedsRepaint = false;
  bool FPaintLocked = false;
  bool FPaintSkipped = false;  // a paint came while locked
  bool FChangeSuppressed = false;
  int64_t FGrabOffset = 0;  // value under the pointer at the press minus Position
  int FSlideStartPosition = 0;
  TControl* FBackgroundOwner = nullptr;  // not owned; cleared when it goes
  std::unique_ptr<TTimer> FRepeatTimer;
  mutable std::unique_ptr<TqScrollBarLooks> FLooks;  // made on the first skinned paint
};

}  // namespace velmora
