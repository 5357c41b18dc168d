// TqScrollBar: values, part states, the pointer, the repeat and drag timer,
// the keyboard and the messages. Painting is in qScrollBarPaint.cpp, the
// geometry in qScrollBarLayout.cpp.
#include "controls/qScrollBar.h"

#include <algorithm>
#include <limits>

#include "controls/qScrollBarLooks.h"
#include "foundation/qUtils.h"
#include "foundation/qVclUtils.h"

namespace velmora {

namespace {

int ClampToInt(int64_t v) {
  return int(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// First to at least lo, then to at most hi: with hi below lo, hi wins.
int ClampPosition(int v, int lo, int hi) {
  return std::min(std::max(v, lo), hi);
}

uint16_t ClampChange(int v) {
  return uint16_t(std::clamp(v, 1, 32767));
}

// Reports a range whose Max lies below its Min; equal bounds are an empty
// range, not an error.
void CheckRange(int AMin, int AMax) {
  if (AMax < AMin) ShowError("Scrollbar property out of range\n\rMax = " + std::to_string(AMax));
}

bool LeftButtonHeld() {
  return (GetKeyState(VK_LBUTTON) & 0x8000) != 0;
}

}  // namespace

TqScrollBar::TqScrollBar(TComponent* AOwner) : TqSkinnedControl(AOwner, kind::ScrollBar) {
  FControlStyle = {csOpaque, csDoubleClicks};
  FWidth = 121;
  FHeight = GetSystemMetrics(SM_CYHSCROLL);
  FTabStop = true;
}

TqScrollBar::~TqScrollBar() {
  StopRepeat();
  if (FBackgroundOwner) FBackgroundOwner->RemoveFreeNotification(this);
}

void TqScrollBar::Loaded() {
  TqSkinnedControl::Loaded();
  // Min, Max and Position were stored as they came: the pair is checked
  // now that both are known, whatever order they were read in.
  CheckRange(FMin, FMax);
  FPosition = ClampPosition(FPosition, FMin, FMax);
  WriteScrollRange();
  WriteScrollPage();
  WriteScrollPosition();
  FLook->Invalidate();
}

void TqScrollBar::Notification(TComponent* AComponent, TOperation Operation) {
  TqSkinnedControl::Notification(AComponent, Operation);
  if (Operation != opRemove || AComponent != FBackgroundOwner) return;
  FBackgroundOwner = nullptr;
  FLook->Invalidate();
}

// ---- properties

void TqScrollBar::SetKind(TScrollBarKind v) {
  if (v == FKind) return;
  FKind = v;
  if (!ComponentState().Contains(csLoading)) SetBounds(Left(), Top(), Height(), Width());
  FLook->Invalidate();
  if (HandleAllocated()) RecreateWnd();
}

void TqScrollBar::SetMin(int v) {
  if (ComponentState().Contains(csLoading)) {
    FMin = v;
    return;
  }
  ApplyParams(FPosition, v, FMax);
  FLook->Invalidate();
}

void TqScrollBar::SetMax(int v) {
  if (ComponentState().Contains(csLoading)) {
    FMax = v;
    return;
  }
  ApplyParams(FPosition, FMin, v);
  FLook->Invalidate();
}

void TqScrollBar::SetParams(int APosition, int AMin, int AMax) {
  ApplyParams(APosition, AMin, AMax);
  FLook->Invalidate();
}

void TqScrollBar::SetPageSize(int v) {
  if (v < 0 || v == FPageSize) return;
  FPageSize = v;
  WriteScrollPage();
  FLook->Invalidate();
}

void TqScrollBar::SetPosition(int v) {
  const TComponentState s = ComponentState();
  if (s.Contains(csDestroying)) return;
  if (s.Contains(csLoading)) {
    FPosition = v;  // brought within the range once loaded
    return;
  }
  if (v == FPosition) return;
  if ((FPosition == FMin && v < FMin) || (FPosition == FMax && v >= FMax)) return;
  ApplyParams(v, FMin, FMax);
  // A caller holding the paint lock gets one paint when it releases it.
  if (!FPaintLocked) RefreshIfNeeded();
}

void TqScrollBar::SetSmallChange(int v) {
  FSmallChange = ClampChange(v);
}

void TqScrollBar::SetLargeChange(int v) {
  FLargeChange = ClampChange(v);
}

void TqScrollBar::SetPaintLocked(bool v) {
  FPaintLocked = v;
  if (v || !(FPaintSkipped || FNeedsRepaint)) return;
  FPaintSkipped = false;
  FLook->Invalidate();
}

void TqScrollBar::SetBackgroundOwner(TControl* v) {
  if (v == FBackgroundOwner) return;
  if (FBackgroundOwner) FBackgroundOwner->RemoveFreeNotification(this);
  FBackgroundOwner = v;
  if (v) v->FreeNotification(this);
  FLook->Invalidate();
}

void TqScrollBar::ApplyParams(int APosition, int AMin, int AMax) {
  CheckRange(AMin, AMax);
  APosition = ClampPosition(APosition, AMin, AMax);
  if (AMin != FMin || AMax != FMax) {
    FMin = AMin;
    FMax = AMax;
    WriteScrollRange();
  }
  if (APosition == FPosition) return;
  const int old = FPosition;
  FPosition = APosition;
  WriteScrollPosition();
  // Without a skin the bar keeps its values quietly.
  if (!Skinned()) return;
  FNeedsRepaint = true;
  DoChange(old);
}

void TqScrollBar::StepPosition(int64_t delta) {
  SetPosition(ClampToInt(int64_t(FPosition) + delta));
}

void TqScrollBar::DoChange(int OldValue) {
  Changed();
  if (!FChangeSuppressed && OnChange) OnChange(this, OldValue);
}

void TqScrollBar::DoScroll(TScrollCode ScrollCode, int& ScrollPos) {
  if (OnScroll) OnScroll(this, ScrollCode, ScrollPos);
}

// ---- the window's own scroll information

void TqScrollBar::WriteScrollRange() {
  if (!HandleAllocated()) return;
  SCROLLINFO si;
  si.fMask = SIF_RANGE;
  si.nMin = FMin;
  si.nMax = FMax;
  SetScrollInfo(HandleValue(), SB_CTL, &si, false);
}

void TqScrollBar::WriteScrollPage() {
  if (!HandleAllocated()) return;
  SCROLLINFO si;
  si.fMask = SIF_PAGE;
  si.nPage = UINT(FPageSize);
  SetScrollInfo(HandleValue(), SB_CTL, &si, false);
}

void TqScrollBar::WriteScrollPosition() {
  if (!HandleAllocated()) return;
  SCROLLINFO si;
  si.fMask = SIF_POS | SIF_TRACKPOS;
  si.nPos = si.nTrackPos =
      FStepSign < 0 && FKind == sbHorizontal ? ClampToInt(int64_t(FMax) - FPosition) : FPosition;
  SetScrollInfo(HandleValue(), SB_CTL, &si, false);
}

void TqScrollBar::CreateParams(TCreateParams& Params) {
  TqSkinnedControl::CreateParams(Params);
  FStepSign = UseRightToLeftScrollBar() && FKind == sbHorizontal ? -1 : 1;
}

void TqScrollBar::CreateWnd() {
  TqSkinnedControl::CreateWnd();
  WriteScrollRange();
  WriteScrollPage();
  WriteScrollPosition();
}

// ---- part states

bool TqScrollBar::Skinned() const {
  return SkinIsActive();
}

bool TqScrollBar::Interactive() const {
  return Skinned() && Enabled();
}

int TqScrollBar::TrackRestState() const {
  return FLook->IsHot() ? 1 : 0;
}

void TqScrollBar::SetPartState(TqScrollPart part, int state) {
  auto& s = FPartState;
  if (s[size_t(part)] == state) return;
  FNeedsRepaint = true;
  s[size_t(part)] = uint8_t(state);
  if (state == 0) return;
  // A hot or pressed part makes the whole track hot and the other buttons
  // and the slider normal.
  for (int i = 0; i < kScrollPartCount; ++i) {
    if (i == part) continue;
    const bool track = i == spFirstTrack || i == spSecondTrack;
    s[size_t(i)] = track ? 1 : 0;
  }
}

void TqScrollBar::RefreshIfNeeded() {
  FPaintLocked = false;
  if (!FNeedsRepaint && !FPaintSkipped) return;
  FPaintSkipped = false;
  FLook->Invalidate();
  if (HandleAllocated()) Update();
}

// ---- geometry

TqScrollBarMetrics TqScrollBar::Metrics() const {
  TqScrollBarMetrics m;
  m.Vertical = FKind == sbVertical;
  m.Width = Width();
  m.Height = Height();
  m.Min = FMin;
  m.Max = FMax;
  m.PageSize = FPageSize;
  m.Position = FPosition;
  m.Enabled = Enabled();
  m.ButtonSize = GetSystemMetrics(m.Vertical ? SM_CYVSCROLL : SM_CXHSCROLL);
  if (Skinned()) ButtonPaintLengths(m);
  return m;
}

int TqScrollBar::PositionFromPoint(TPoint p) const {
  const TqScrollBarMetrics m = Metrics();
  return ScrollPositionAt(m, LayOutScrollBar(m), m.Vertical ? p.Y : p.X);
}

int TqScrollBar::DragPosition(TPoint p) const {
  return ClampToInt(int64_t(PositionFromPoint(p)) - FGrabOffset);
}

TPoint TqScrollBar::CursorInClient() const {
  TPoint p;
  GetCursorPos(&p);
  return ScreenToClient(p);
}

// ---- the pointer

void TqScrollBar::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  // A left press is the bar's own; OnMouseDown hears the other buttons.
  if (Button == mbLeft && Interactive()) {
    Press({X, Y});
    return;
  }
  TqSkinnedControl::MouseDown(Button, Shift, X, Y);
}

void TqScrollBar::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (Interactive()) {
      Release({X, Y});
    } else {
      CancelPress();  // the skin went during the press
    }
  }
  TqSkinnedControl::MouseUp(Button, Shift, X, Y);
}

void TqScrollBar::Press(TPoint p) {
  FGrabOffset = 0;
  // A bar that stands in for another control's own (no tab stop) leaves
  // the focus where it is.
  if (TabStop() && CanFocus() && !Focused()) SetFocus();
  const TqScrollBarLayout l = Layout();
  const auto state = [this](TqScrollPart part) { return FPartState[size_t(part)]; };
  if (l.FirstButton.Contains(p)) {
    if (state(spFirstButton) != 2) {
      SetPartState(spFirstButton, 2);
      if (FPosition != FMin) {
        FPaintLocked = true;
        StepPosition(-int64_t(FSmallChange));
        StartRepeat(TRepeat::Button);
      }
    }
  } else if (l.SecondButton.Contains(p)) {
    if (state(spSecondButton) != 2) {
      SetPartState(spSecondButton, 2);
      if (FPosition != FMax) {
        FPaintLocked = true;
        StepPosition(FSmallChange);
        StartRepeat(TRepeat::Button);
      }
    }
  } else if (l.Slider.Contains(p)) {
    StartSlide();
    if (state(spSlider) != 2) {
      FGrabOffset = int64_t(PositionFromPoint(p)) - FPosition;
      SetPartState(spSlider, 2);
      StartRepeat(TRepeat::Drag);
    }
  } else if (l.FirstTrack.Contains(p)) {
    if (state(spFirstTrack) != 2) {
      SetPartState(spFirstTrack, 2);
      SetPartState(spSecondTrack, TrackRestState());
      FPaintLocked = true;
      StepPosition(-int64_t(FLargeChange));
      StartRepeat(TRepeat::Page);
    }
  } else if (state(spSecondTrack) != 2) {
    SetPartState(spFirstTrack, TrackRestState());
    SetPartState(spSecondTrack, 2);
    FPaintLocked = true;
    StepPosition(FLargeChange);
    StartRepeat(TRepeat::Page);
  }
  RefreshIfNeeded();
}

void TqScrollBar::Track(TPoint p) {
  const TqScrollBarLayout l = Layout();
  const bool dragging = FPartState[spSlider] == 2;
  if (dragging || l.Slider.Contains(p)) {
    if (dragging) {
      const int v = DragPosition(p);
      if (v != FPosition) {
        FPaintLocked = true;
        SetPosition(v);
      }
    } else {
      SetPartState(spSlider, 1);
    }
  } else if (l.FirstButton.Contains(p)) {
    if (FPartState[spFirstButton] != 2) SetPartState(spFirstButton, 1);
  } else if (l.SecondButton.Contains(p)) {
    if (FPartState[spSecondButton] != 2) SetPartState(spSecondButton, 1);
  } else {
    SetPartState(spSlider, 0);
    SetPartState(spFirstButton, 0);
    SetPartState(spSecondButton, 0);
  }
  RefreshIfNeeded();
}

void TqScrollBar::Release(TPoint p) {
  StopRepeat();
  const TqScrollBarLayout l = Layout();
  if (l.Slider.Contains(p) || FPartState[spSlider] == 2) {
    SetPartState(spFirstTrack, TrackRestState());
    SetPartState(spSecondTrack, TrackRestState());
    if (FPartState[spSlider] == 2) {
      FPaintLocked = true;
      SetPosition(DragPosition(p));
      SetPartState(spSlider, Layout().Slider.Contains(p) ? 1 : 0);
      EndSlide();
    }
  } else if (l.FirstButton.Contains(p) && FPartState[spFirstButton] == 2) {
    SetPartState(spFirstButton, 1);
  } else if (l.SecondButton.Contains(p) && FPartState[spSecondButton] == 2) {
    SetPartState(spSecondButton, 1);
  } else if (FPartState[spFirstTrack] == 2) {
    SetPartState(spFirstTrack, TrackRestState());
  } else if (FPartState[spSecondTrack] == 2) {
    SetPartState(spSecondTrack, TrackRestState());
  }
  RefreshIfNeeded();
  if (MouseCapture()) SetMouseCapture(false);
}

void TqScrollBar::CancelPress() {
  StopRepeat();
  // A drag that held its change back ends with it.
  if (FChangeSuppressed) EndSlide();
  for (uint8_t& state : FPartState)
    if (state != 0) {
      state = 0;
      FNeedsRepaint = true;
    }
  if (MouseCapture()) SetMouseCapture(false);
}

void TqScrollBar::MouseEntered() {
  // A drag that comes back keeps its slider pressed.
  if (FPartState[spSlider] != 2) {
    SetPartState(spFirstTrack, 1);
    SetPartState(spSecondTrack, 1);
  }
  // The pointer was followed before it was said to enter: what lies under
  // it is hot again at once.
  Track(CursorInClient());
}

void TqScrollBar::MouseLeft() {
  SetPartState(spFirstButton, 0);
  SetPartState(spSecondButton, 0);
  if (FPartState[spSlider] != 2) {
    SetPartState(spSlider, 0);
    SetPartState(spFirstTrack, 0);
    SetPartState(spSecondTrack, 0);
  }
  RefreshIfNeeded();
}

void TqScrollBar::StartSlide() {
  if (FSmooth || FChangeSuppressed) return;
  FChangeSuppressed = true;
  FSlideStartPosition = FPosition;
}

void TqScrollBar::EndSlide() {
  if (FSmooth && !FChangeSuppressed) return;
  const bool held = FChangeSuppressed;
  FChangeSuppressed = false;
  const int start = FSlideStartPosition;
  FSlideStartPosition = 0;
  if (held) DoChange(start);
}

// ---- the repeat and drag timer

void TqScrollBar::StartRepeat(TRepeat kind) {
  StopRepeat();
  FRepeatKind = kind;
  FRepeatTimer = std::make_unique<TTimer>(nullptr);
  FRepeatTimer->SetInterval(kRepeatInterval);
  FRepeatTimer->OnTimer = [this](TObject*) { RepeatTick(); };
  if (kind == TRepeat::Drag) SetMouseCapture(true);
}

void TqScrollBar::StopRepeat() {
  FRepeatKind = TRepeat::None;
  FRepeatTimer.reset();  // safe inside its own tick
}

void TqScrollBar::RepeatTick() {
  if (!Interactive()) {
    CancelPress();
    return;
  }
  switch (FRepeatKind) {
    case TRepeat::Button:
      if (FPartState[spFirstButton] == 2)
        StepPosition(-int64_t(FSmallChange));
      else if (FPartState[spSecondButton] == 2)
        StepPosition(FSmallChange);
      else
        StopRepeat();
      return;
    case TRepeat::Page: {
      // Paging stops when the slider reaches the pointer.
      const int under = PositionFromPoint(CursorInClient());
      if (FPartState[spFirstTrack] == 2 && under < FPosition)
        StepPosition(-int64_t(FLargeChange));
      else if (FPartState[spSecondTrack] == 2 && under > FPosition)
        StepPosition(FLargeChange);
      else
        StopRepeat();
      return;
    }
    case TRepeat::Drag:
      if (!CanPaintControl(this)) return;
      if (FPartState[spSlider] != 2) return;
      // A release that went elsewhere (the capture was taken meanwhile)
      // ends the drag where the pointer is.
      if (!LeftButtonHeld()) {
        Release(CursorInClient());
        return;
      }
      SetPosition(DragPosition(CursorInClient()));
      SetMouseCapture(true);
      return;
    case TRepeat::None:
      StopRepeat();
      return;
  }
}

// ---- the keyboard

void TqScrollBar::KeyDown(int& Key, TShiftState Shift) {
  switch (Key) {
    case VK_PRIOR:
      StepPosition(-int64_t(FLargeChange));
      break;
    case VK_NEXT:
      StepPosition(FLargeChange);
      break;
    case VK_END:
      SetPosition(FMax);
      break;
    case VK_HOME:
      SetPosition(FMin);
      break;
    case VK_LEFT:
    case VK_UP:
      StepPosition(-int64_t(FSmallChange));
      break;
    case VK_RIGHT:
    case VK_DOWN:
      StepPosition(FSmallChange);
      break;
    default:
      break;
  }
  TqSkinnedControl::KeyDown(Key, Shift);
}

// ---- messages

void TqScrollBar::HitTest(TMessage& m) {
  TqSkinnedControl::Dispatch(m);
  if (!Interactive() || ComponentState().Contains(csDesigning)) return;
  const intptr_t answer = m.Result;
  Track(ScreenToClient({GetXLParam(m.LParam), GetYLParam(m.LParam)}));
  m.Result = answer;
}

void TqScrollBar::ScrollNotification(TMessage& m) {
  const int code = LoWord(m.WParam);
  int64_t v = FPosition;
  switch (code) {
    case SB_LINEUP:
      v -= int64_t(FSmallChange) * FStepSign;
      break;
    case SB_LINEDOWN:
      v += int64_t(FSmallChange) * FStepSign;
      break;
    case SB_PAGEUP:
      v -= int64_t(FLargeChange) * FStepSign;
      break;
    case SB_PAGEDOWN:
      v += int64_t(FLargeChange) * FStepSign;
      break;
    case SB_TOP:
      v = FMin;
      break;
    case SB_BOTTOM:
      v = FMax;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
      // The thumb's position travels whole in the window's scroll information.
      SCROLLINFO si;
      si.fMask = SIF_TRACKPOS;
      if (HandleAllocated() && GetScrollInfo(HandleValue(), SB_CTL, &si))
        v = FStepSign < 0 && FKind == sbHorizontal ? int64_t(FMax) - si.nTrackPos : si.nTrackPos;
      break;
    }
    default:
      break;
  }
  int pos = ClampPosition(ClampToInt(v), FMin, FMax);
  DoScroll(TScrollCode(std::clamp(code, int(scLineUp), int(scEndScroll))), pos);
  SetPosition(pos);
}

void TqScrollBar::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_NCHITTEST:
      HitTest(m);
      return;
    case WM_GETDLGCODE:
      TqSkinnedControl::Dispatch(m);
      m.Result = DLGC_WANTARROWS;  // the dialog keys leave the arrows to the bar
      return;
    case WM_NCPAINT:
      TqSkinnedControl::Dispatch(m);
      if (Skinned()) m.Result = 1;
      return;
    case CM_MOUSEENTER:
      if (Interactive()) MouseEntered();
      break;
    case CM_MOUSELEAVE:
      if (Interactive()) MouseLeft();
      break;
    case CM_ENABLEDCHANGED:
      // Nothing of a press outlives the bar's being disabled.
      if (!Enabled()) CancelPress();
      break;
    case CN_HSCROLL:
    case CN_VSCROLL:
      ScrollNotification(m);
      return;
    case CN_CTLCOLORSCROLLBAR:
      DefaultHandler(m);
      return;
    default:
      break;
  }
  TqSkinnedControl::Dispatch(m);
}

}  // namespace velmora
