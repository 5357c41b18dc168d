#include "platform/controls/TTrackBar.h"

#include <algorithm>

#include "platform/base/Properties.h"

namespace velmora {

TTrackBar::TTrackBar(TComponent* AOwner) : TWinControl(AOwner) {
  FWidth = 150;
  FHeight = 45;
  FTabStop = true;
  FColor = clBtnFace;
}

namespace {
HWND Live(const TWinControl* c) {
  return c->HandleAllocated() ? c->HandleValue() : nullptr;
}
}  // namespace

void TTrackBar::SetOrientation(TTrackBarOrientation v) {
  if (FOrientation == v) return;
  FOrientation = v;
  // The bar turns: width and height swap, as it was laid out.
  SetBounds(FLeft, FTop, FHeight, FWidth);
  RecreateWnd();
}

void TTrackBar::SetMin(int v) {
  if (FMin == v) return;
  FMin = v;
  if (FMax < FMin) FMax = FMin;
  FPosition = std::clamp(Position(), FMin, FMax);
  if (HWND h = Live(this)) {
    SendMessage(h, TBM_SETRANGEMIN, 0, FMin);
    SendMessage(h, TBM_SETRANGEMAX, 0, FMax);
    SendMessage(h, TBM_SETPOS, 1, FPosition);
  }
}

void TTrackBar::SetMax(int v) {
  if (FMax == v) return;
  FMax = v;
  if (FMin > FMax) FMin = FMax;
  FPosition = std::clamp(Position(), FMin, FMax);
  if (HWND h = Live(this)) {
    SendMessage(h, TBM_SETRANGEMIN, 0, FMin);
    SendMessage(h, TBM_SETRANGEMAX, 0, FMax);
    SendMessage(h, TBM_SETPOS, 1, FPosition);
  }
}

int TTrackBar::Position() const {
  if (HWND h = Live(this)) return static_cast<int>(SendMessage(h, TBM_GETPOS));
  return FPosition;
}

void TTrackBar::SetPosition(int v) {
  v = std::clamp(v, FMin, FMax);
  if (v == Position() && v == FPosition) return;
  FPosition = v;
  if (HWND h = Live(this)) SendMessage(h, TBM_SETPOS, 1, v);
  if (!IsLoading()) Changed();
}

void TTrackBar::SetLineSize(int v) {
  FLineSize = v;
  if (HWND h = Live(this)) SendMessage(h, TBM_SETLINESIZE, 0, v);
}

void TTrackBar::SetPageSize(int v) {
  FPageSize = v;
  if (HWND h = Live(this)) SendMessage(h, TBM_SETPAGESIZE, 0, v);
}

void TTrackBar::SetFrequency(int v) {
  FFrequency = std::max(1, v);
  if (HWND h = Live(this)) SendMessage(h, TBM_SETTICFREQ, FFrequency);
}

void TTrackBar::SetTickMarks(TTickMark v) {
  if (FTickMarks == v) return;
  FTickMarks = v;
  RecreateWnd();
}

void TTrackBar::SetTickStyle(TTickStyle v) {
  if (FTickStyle == v) return;
  FTickStyle = v;
  RecreateWnd();
}

void TTrackBar::UpdateSelection() {
  HWND h = Live(this);
  if (!h) return;
  if (FSelEnd > FSelStart)
    SendMessage(h, TBM_SETSEL, 1, PointToLParam(FSelStart, FSelEnd));
  else
    SendMessage(h, TBM_CLEARSEL, 1);
}

void TTrackBar::SetSelStart(int v) {
  FSelStart = v;
  UpdateSelection();
}

void TTrackBar::SetSelEnd(int v) {
  FSelEnd = v;
  UpdateSelection();
}

void TTrackBar::SetThumbLength(int v) {
  FThumbLength = std::max(1, v);
  if (HWND h = Live(this)) SendMessage(h, TBM_SETTHUMBLENGTH, FThumbLength);
}

void TTrackBar::SetSliderVisible(bool v) {
  if (FSliderVisible == v) return;
  FSliderVisible = v;
  RecreateWnd();
}

void TTrackBar::SetTick(int Value) {
  FTicks.push_back(Value);
  if (HWND h = Live(this)) SendMessage(h, TBM_SETTIC, 0, Value);
}

void TTrackBar::CreateParams(TCreateParams& P) {
  TWinControl::CreateParams(P);
  CreateSubClass(P, kTrackBarClass);
  P.Style |= TBS_FIXEDLENGTH | TBS_ENABLESELRANGE;
  if (FOrientation == trVertical) P.Style |= TBS_VERT;
  if (FTickStyle == tsNone) P.Style |= TBS_NOTICKS;
  if (FTickStyle == tsAuto) P.Style |= TBS_AUTOTICKS;
  if (FTickMarks == tmTopLeft) P.Style |= TBS_TOP;
  if (FTickMarks == tmBoth) P.Style |= TBS_BOTH;
  if (!FSliderVisible) P.Style |= TBS_NOTHUMB;
}

void TTrackBar::CreateWnd() {
  TWinControl::CreateWnd();
  HWND h = HandleValue();
  // In this order: the thumb, the steps, the range, the selection, the position, the ticks.
  SendMessage(h, TBM_SETTHUMBLENGTH, FThumbLength);
  SendMessage(h, TBM_SETLINESIZE, 0, FLineSize);
  SendMessage(h, TBM_SETPAGESIZE, 0, FPageSize);
  SendMessage(h, TBM_SETRANGEMIN, 0, FMin);
  SendMessage(h, TBM_SETRANGEMAX, 0, FMax);
  UpdateSelection();
  SendMessage(h, TBM_SETPOS, 1, FPosition);
  SendMessage(h, TBM_SETTICFREQ, FFrequency);
  for (int t : FTicks) SendMessage(h, TBM_SETTIC, 0, t);
}

void TTrackBar::Changed() {
  if (OnChange) OnChange(this);
}

void TTrackBar::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CN_HSCROLL:
    case CN_VSCROLL: {
      const int pos = Position();
      if (pos != FPosition) {
        FPosition = pos;
        Changed();
      }
      m.Result = 0;
      return;
    }
    case WM_DESTROY:
      FPosition = Position();
      TWinControl::Dispatch(m);
      return;
    default:
      TWinControl::Dispatch(m);
  }
}

VELMORA_ENUM_NAMES(TTrackBarOrientation, trHorizontal, trVertical)
VELMORA_ENUM_NAMES(TTickMark, tmBottomRight, tmTopLeft, tmBoth)
VELMORA_ENUM_NAMES(TTickStyle, tsNone, tsAuto, tsManual)

VELMORA_REGISTER_CLASS(
    TTrackBar, Publish::Integer("Frequency", &TTrackBar::Frequency, &TTrackBar::SetFrequency, 1),
    Publish::Integer("LineSize", &TTrackBar::LineSize, &TTrackBar::SetLineSize, 1),
    Publish::Integer("Max", &TTrackBar::Max, &TTrackBar::SetMax, 10),
    Publish::Integer("Min", &TTrackBar::Min, &TTrackBar::SetMin, 0),
    Publish::Enum("Orientation", &TTrackBar::Orientation, &TTrackBar::SetOrientation, trHorizontal),
    Publish::Integer("PageSize", &TTrackBar::PageSize, &TTrackBar::SetPageSize, 2),
    Publish::Integer("Position", &TTrackBar::Position, &TTrackBar::SetPosition, 0),
    Publish::Integer("SelEnd", &TTrackBar::SelEnd, &TTrackBar::SetSelEnd, 0),
    Publish::Integer("SelStart", &TTrackBar::SelStart, &TTrackBar::SetSelStart, 0),
    Publish::Bool("SliderVisible", &TTrackBar::SliderVisible, &TTrackBar::SetSliderVisible, true),
    Publish::Integer("ThumbLength", &TTrackBar::ThumbLength, &TTrackBar::SetThumbLength, 20),
    Publish::Enum("TickMarks", &TTrackBar::TickMarks, &TTrackBar::SetTickMarks, tmBottomRight),
    Publish::Enum("TickStyle", &TTrackBar::TickStyle, &TTrackBar::SetTickStyle, tsAuto),
    Publish::Bool<TTrackBar>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true),
    Publish::Event("OnChange", &TTrackBar::OnChange))

}  // namespace velmora
