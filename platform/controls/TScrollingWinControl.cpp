#include "platform/controls/TScrollingWinControl.h"

#include <algorithm>

#include "platform/base/Properties.h"

namespace velmora {

VELMORA_ENUM_NAMES(TScrollBarKind, sbHorizontal, sbVertical)

VELMORA_REGISTER_CLASS(
    TControlScrollBar, Publish::Integer("Range", &TControlScrollBar::Range, &TControlScrollBar::SetRange, 0),
    Publish::Integer("Position", &TControlScrollBar::Position, &TControlScrollBar::SetPosition, 0),
    Publish::Integer("Increment", &TControlScrollBar::Increment, &TControlScrollBar::SetIncrement, 8),
    Publish::Bool("Visible", &TControlScrollBar::Visible, &TControlScrollBar::SetVisible, true),
    Publish::Bool("Smooth", &TControlScrollBar::Smooth, &TControlScrollBar::SetSmooth, false),
    Publish::Bool("Tracking", &TControlScrollBar::Tracking, &TControlScrollBar::SetTracking, false))

TControlScrollBar::TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind)
    : FControl(control), FKind(kind) {}

void TControlScrollBar::Assign(const TPersistent* Source) {
  if (auto* s = dynamic_cast<const TControlScrollBar*>(Source)) {
    FRange = s->FRange;
    FIncrement = s->FIncrement;
    FVisible = s->FVisible;
    FSmooth = s->FSmooth;
    FTracking = s->FTracking;
    // The position comes last and through its setter: it is limited by the range copied above, and
    // the children have to move along with it.
    SetPosition(s->FPosition);
    return;
  }
  TPersistent::Assign(Source);
}

int TControlScrollBar::ControlSize() const {
  TRect r = FControl->ClientRect();
  return FKind == sbHorizontal ? r.Width() : r.Height();
}

int TControlScrollBar::MaxPosition() const {
  // The position at which the far end of the range meets the far edge of the client area: a range
  // of 500 in a client width of 200 gives 300. It is 0 when everything fits.
  return std::max(0, FRange - ControlSize());
}

bool TControlScrollBar::IsScrollBarVisible() const {
  return FVisible && FRange > ControlSize();
}

void TControlScrollBar::SetRange(int v) {
  FRange = std::max(0, v);
  FControl->UpdateScrollBars();
}

void TControlScrollBar::SetVisible(bool v) {
  FVisible = v;
  FControl->UpdateScrollBars();
}

void TControlScrollBar::SetPosition(int v) {
  v = std::clamp(v, 0, MaxPosition());
  if (v == FPosition) return;
  // Children move against the position: going from 30 to 50 gives -20 and shifts them left or up.
  int delta = FPosition - v;
  // Stored before the children move, so that a range worked out from their new places adds the
  // matching position.
  FPosition = v;
  if (FKind == sbHorizontal)
    FControl->ScrollBy(delta, 0);
  else
    FControl->ScrollBy(0, delta);
  Update();
}

void TControlScrollBar::Update() {
  // Before the window exists the values are just kept; CreateWnd calls UpdateScrollBars to pass
  // them on.
  if (!FControl->HandleAllocated()) return;
  int bar = FKind == sbHorizontal ? SB_HORZ : SB_VERT;
  bool show = IsScrollBarVisible();
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  si.nMax = show ? FRange - 1 : 0;
  si.nPage = show ? static_cast<UINT>(ControlSize() + 1) : 0;
  si.nPos = FPosition;
  SetScrollInfo(FControl->HandleValue(), bar, &si, true);
  ShowScrollBar(FControl->HandleValue(), bar, show);
}

void TControlScrollBar::ScrollMessage(int code, int pos) {
  // A page is nine tenths of the visible size, so a strip of the old view remains: 180 of 200
  // pixels. The minimum of 1 keeps paging from standing still in a tiny window.
  int page = std::max(1, ControlSize() * 9 / 10);
  switch (code) {
    case SB_LINEUP:
      // The steps need no limits of their own, because SetPosition clamps to 0 and MaxPosition().
      SetPosition(FPosition - FIncrement);
      break;
    case SB_LINEDOWN:
      SetPosition(FPosition + FIncrement);
      break;
    case SB_PAGEUP:
      SetPosition(FPosition - page);
      break;
    case SB_PAGEDOWN:
      SetPosition(FPosition + page);
      break;
    case SB_THUMBPOSITION:
      SetPosition(pos);
      break;
    case SB_THUMBTRACK:
      // Without Tracking the contents stay put during the drag and follow when SB_THUMBPOSITION
      // arrives at its end.
      if (FTracking) SetPosition(pos);
      break;
    case SB_TOP:
      SetPosition(0);
      break;
    case SB_BOTTOM:
      SetPosition(MaxPosition());
      break;
    default:
      break;
  }
}

VELMORA_REGISTER_CLASS(TScrollingWinControl,
                       Publish::Bool("AutoScroll", &TScrollingWinControl::AutoScroll,
                                     &TScrollingWinControl::SetAutoScroll, false),
                       Publish::Object("HorzScrollBar", &TScrollingWinControl::HorzScrollBar),
                       Publish::Object("VertScrollBar", &TScrollingWinControl::VertScrollBar))

TScrollingWinControl::TScrollingWinControl(TComponent* AOwner)
    : TWinControl(AOwner),
      FHorzScrollBar(std::make_unique<TControlScrollBar>(this, sbHorizontal)),
      FVertScrollBar(std::make_unique<TControlScrollBar>(this, sbVertical)) {}

TScrollingWinControl::~TScrollingWinControl() = default;

void TScrollingWinControl::SetAutoScroll(bool v) {
  if (FAutoScroll == v) return;
  FAutoScroll = v;
  UpdateScrollBars();
}

void TScrollingWinControl::ScrollBy(int dx, int dy) {
  if (!dx && !dy) return;
  // Alignment is held back until the whole set has moved, so it does not run on a half-shifted
  // layout.
  DisableAlign();
  for (int i = 0; i < ControlCount(); ++i) {
    TControl* c = Controls(i);
    c->SetBounds(c->Left() + dx, c->Top() + dy, c->Width(), c->Height());
  }
  EnableAlign();
  Invalidate();
}

void TScrollingWinControl::ScrollInView(TControl* c) {
  // Only direct children qualify, since the test below reads Left and Top as coordinates of this
  // window.
  if (!c || c->Parent() != this) return;
  TRect client = ClientRect();
  // The near edge is tested first, so it wins for a child that sticks out on both sides. For the
  // far edge, a child at 250 that is 50 wide in a client width of 200 moves the position on by
  // 100.
  if (c->Left() < 0)
    FHorzScrollBar->SetPosition(FHorzScrollBar->Position() + c->Left());
  else if (c->Left() + c->Width() > client.Right)
    FHorzScrollBar->SetPosition(FHorzScrollBar->Position() + c->Left() + c->Width() - client.Right);
  if (c->Top() < 0)
    FVertScrollBar->SetPosition(FVertScrollBar->Position() + c->Top());
  else if (c->Top() + c->Height() > client.Bottom)
    FVertScrollBar->SetPosition(FVertScrollBar->Position() + c->Top() + c->Height() - client.Bottom);
}

void TScrollingWinControl::UpdateScrollBars() {
  // Showing or hiding a bar changes the client size, which can lead through AlignControls back to
  // here. The flag ends that loop.
  if (FUpdatingBars) return;
  FUpdatingBars = true;
  if (FAutoScroll) {
    // The range reaches the far edge of the farthest child, in unscrolled coordinates.
    int right = 0, bottom = 0;
    for (int i = 0; i < ControlCount(); ++i) {
      TControl* c = Controls(i);
      // Aligned children take their size from the client area, so counting them would make the
      // range depend on itself. Hidden ones need no room.
      if (!c->Visible() || c->Align() != alNone) continue;
      // At position 20, a child that is 100 wide and now stands at -20 still gives 100, so
      // scrolling does not change the range.
      right = std::max(right, c->Left() + c->Width() + FHorzScrollBar->FPosition);
      bottom = std::max(bottom, c->Top() + c->Height() + FVertScrollBar->FPosition);
    }
    // Written straight to the fields, because SetRange would call this method again.
    FHorzScrollBar->FRange = right;
    FVertScrollBar->FRange = bottom;
  }
  FHorzScrollBar->Update();
  FVertScrollBar->Update();
  FUpdatingBars = false;
}

void TScrollingWinControl::AlignControls(TControl* AControl, TRect& Rect) {
  TWinControl::AlignControls(AControl, Rect);
  // Runs after the inherited call, so the ranges are taken from the places the children have just
  // been given.
  UpdateScrollBars();
}

void TScrollingWinControl::CreateWnd() {
  TWinControl::CreateWnd();
  UpdateScrollBars();
}

void TScrollingWinControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_HSCROLL:
    case WM_VSCROLL: {
      if (m.LParam) {  // from a scroll bar control: reflected to it
        TWinControl::Dispatch(m);
        return;
      }
      // The thumb position is read whole from the bar, not from a 16-bit word.
      int bar = m.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT;
      SCROLLINFO si;
      si.fMask = SIF_TRACKPOS | SIF_POS;
      int pos = ScrollPosOf(m.WParam);
      if (HandleAllocated() && GetScrollInfo(HandleValue(), bar, &si)) pos = si.nTrackPos;
      (m.Msg == WM_HSCROLL ? FHorzScrollBar : FVertScrollBar)->ScrollMessage(LoWord(m.WParam), pos);
      return;
    }
    case WM_MOUSEWHEEL: {
      // The events first; then the wheel scrolls when there is a bar to move.
      int delta = static_cast<int16_t>(HiWord(m.WParam));
      TPoint p = ScreenToClient({GetXLParam(m.LParam), GetYLParam(m.LParam)});
      if (DoMouseWheel(ShiftStateFromMouseFlags(LoWord(m.WParam)), delta, p)) {
        m.Result = 1;
        return;
      }
      if (FVertScrollBar->IsScrollBarVisible()) {
        FVertScrollBar->SetPosition(FVertScrollBar->Position() -
                                    delta / WHEEL_DELTA * FVertScrollBar->Increment() * 3);
        m.Result = 1;
        return;
      }
      DefaultHandler(m);
      return;
    }
    default:
      TWinControl::Dispatch(m);
  }
}

// AutoScroll is published again with true as its default, to match the constructor, which turns it
// on.
VELMORA_REGISTER_CLASS(TScrollBox,
                       Publish::Bool<TScrollBox>("AutoScroll", &TScrollingWinControl::AutoScroll,
                                                 &TScrollingWinControl::SetAutoScroll, true),
                       Publish::Enum("BorderStyle", &TScrollBox::BorderStyle, &TScrollBox::SetBorderStyle,
                                     bsSingle))

TScrollBox::TScrollBox(TComponent* AOwner) : TScrollingWinControl(AOwner) {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FWidth = 185;
  FHeight = 41;
  // No window exists yet, so this just sets the flag and the ranges; the bars appear once
  // CreateWnd has run.
  SetAutoScroll(true);
}

void TScrollBox::SetBorderStyle(TFormBorderStyle v) {
  // Any style other than bsNone counts as bsSingle. This is done before the comparison, so
  // bsSizeable on a box that is already bsSingle does not remake the window.
  v = v == bsNone ? bsNone : bsSingle;
  if (FBorderStyle == v) return;
  FBorderStyle = v;
  // The border is an extended style set in CreateParams, so the window is made anew to take it on.
  RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& P) {
  TScrollingWinControl::CreateParams(P);
  if (FBorderStyle != bsNone) P.ExStyle |= WS_EX_CLIENTEDGE;
}

}  // namespace velmora
