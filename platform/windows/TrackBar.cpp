// The track bar ("msctls_trackbar32"): a thumb on a channel between a
// minimum and a maximum, with ticks and a selection range. The thumb
// follows the pointer while it is dragged; a press on the channel pages
// towards the pointer and repeats while held; the arrows move a line, Page
// Up and Page Down a page, Home and End to the ends. After every change the
// parent hears WM_HSCROLL (WM_VSCROLL for a vertical bar) with the code in
// the low word of WParam, the position in its high 32 bits and the bar in
// LParam. An empty range never moves.
//
// Geometry (horizontal; a vertical bar is the same turned): the channel runs
// from 8 pixels inside each end, 4 pixels thick, centred across the thumb;
// the thumb is 11 pixels along the channel and ThumbLength (20) across,
// 2 pixels from the edge, 6 more when ticks stand before it; it travels
// from the channel's start to its end, so position p puts its left edge at
// channel.Left + (p - min) x (channel length - 11) / (max - min), rounded.
#include <algorithm>
#include <cmath>

#include "platform/windows/CommCtrl_p.h"

namespace velmora::wnd {

namespace {

constexpr int kThumbAlong = 11;
constexpr int kChannelEnd = 8;
constexpr int kChannelThickness = 4;
constexpr int kMargin = 2;
constexpr int kTickSpace = 6;
constexpr int kTickLength = 3;
constexpr UINT kRepeatFirst = 400, kRepeatNext = 100;

struct TTrackState {
  int Min = 0, Max = 100, Pos = 0;
  int Line = 1, Page = 20, Freq = 1;
  int SelStart = 0, SelEnd = 0;
  bool HasSel = false;
  int ThumbLength = 20;
  std::vector<int> Tics;  // manual ticks
  // Mouse.
  bool Dragging = false;
  int GrabOffset = 0;
  bool Paging = false;
  int PageDir = 0;
  uintptr_t Timer = 0;
  HWND TimerOwner = nullptr;
};

TWindowStates<TTrackState>& States() {
  static TWindowStates<TTrackState> states;
  return states;
}

DWORD StyleOf(HWND h) {
  return static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
}

bool Vertical(HWND h) {
  return StyleOf(h) & TBS_VERT;
}

// The client size with the along-axis first.
TSize AxisSize(HWND h) {
  TRect r;
  GetClientRect(h, &r);
  return Vertical(h) ? TSize{r.Height(), r.Width()} : TSize{r.Width(), r.Height()};
}

bool TicksBefore(DWORD st) {
  return !(st & TBS_NOTICKS) && (st & (TBS_TOP | TBS_BOTH));
}

// Rectangles in axis coordinates (x along the channel, y across).
TRect AxisChannel(HWND h, const TTrackState& s) {
  const TSize c = AxisSize(h);
  const int top = kMargin + (TicksBefore(StyleOf(h)) ? kTickSpace : 0);
  const int mid = top + s.ThumbLength / 2;
  return {kChannelEnd, mid - kChannelThickness / 2, std::max(kChannelEnd, c.cx - kChannelEnd),
          mid + kChannelThickness / 2};
}

int PixelOf(HWND h, const TTrackState& s, int pos) {
  const TRect ch = AxisChannel(h, s);
  const int travel = std::max(0, ch.Width() - kThumbAlong);
  const int range = s.Max - s.Min;
  if (range <= 0) return ch.Left;
  return ch.Left + static_cast<int>(std::lround(double(pos - s.Min) * travel / range));
}

// The position whose thumb starts at left edge x (axis coordinates).
int PositionAt(HWND h, const TTrackState& s, int x) {
  const TRect ch = AxisChannel(h, s);
  const int travel = std::max(1, ch.Width() - kThumbAlong);
  const int range = s.Max - s.Min;
  const int p = s.Min + static_cast<int>(std::lround(double(x - ch.Left) * range / travel));
  return std::clamp(p, s.Min, s.Max);
}

TRect AxisThumb(HWND h, const TTrackState& s) {
  const int top = kMargin + (TicksBefore(StyleOf(h)) ? kTickSpace : 0);
  const int x = PixelOf(h, s, s.Pos);
  return {x, top, x + kThumbAlong, top + s.ThumbLength};
}

TRect ToClient(HWND h, const TRect& r) {
  return Vertical(h) ? TRect{r.Top, r.Left, r.Bottom, r.Right} : r;
}

TPoint ToAxis(HWND h, TPoint p) {
  return Vertical(h) ? TPoint{p.Y, p.X} : p;
}

void Notify(HWND h, int code, int pos) {
  HWND parent = GetParent(h);
  if (!parent || !(StyleOf(h) & WS_CHILD)) return;
  SendMessage(parent, Vertical(h) ? WM_VSCROLL : WM_HSCROLL, ScrollWParam(code, pos), HwndToInt(h));
}

void Redraw(HWND h) {
  InvalidateRect(h, nullptr, true);
}

// Moves to pos as the user does: the parent hears of it when it changed.
bool MoveTo(HWND h, TTrackState& s, int pos, int code) {
  if (s.Max <= s.Min) return false;
  pos = std::clamp(pos, s.Min, s.Max);
  if (pos == s.Pos) return false;
  s.Pos = pos;
  Redraw(h);
  Notify(h, code, pos);
  return true;
}

std::vector<int> TickPositions(HWND h, const TTrackState& s) {
  std::vector<int> t;
  const DWORD st = StyleOf(h);
  if (st & TBS_NOTICKS) return t;
  t.push_back(s.Min);
  if (st & TBS_AUTOTICKS) {
    const int f = std::max(1, s.Freq);
    for (int p = s.Min + f; p < s.Max; p += f) t.push_back(p);
  } else {
    for (int p : s.Tics)
      if (p > s.Min && p < s.Max) t.push_back(p);
    std::sort(t.begin() + 1, t.end());
  }
  if (s.Max > s.Min) t.push_back(s.Max);
  return t;
}

void StopRepeat(TTrackState& s) {
  if (s.Timer) KillTimer(s.TimerOwner, s.Timer);
  s.Timer = 0;
}

void PageStep(HWND h, TTrackState& s) {
  TPoint p;
  GetCursorPos(&p);
  ScreenToClient(h, &p);
  const TPoint a = ToAxis(h, p);
  const TRect thumb = AxisThumb(h, s);
  // Paging stops once the thumb reaches the pointer.
  const bool before = a.X < thumb.Left, after = a.X >= thumb.Right;
  if ((s.PageDir < 0 && !before) || (s.PageDir > 0 && !after)) return;
  MoveTo(h, s, s.Pos + s.PageDir * std::max(1, s.Page), s.PageDir < 0 ? TB_PAGEUP : TB_PAGEDOWN);
}

void RepeatTick(HWND h, UINT, uintptr_t, DWORD) {
  TTrackState* s = States().Get(h);
  if (!s || !s->Paging) return;
  StopRepeat(*s);
  PageStep(h, *s);
  if ((s = States().Get(h)) && s->Paging) {
    s->TimerOwner = h;
    s->Timer = SetTimer(h, 1, kRepeatNext, RepeatTick);
  }
}

void MouseDown(HWND h, TTrackState& s, TPoint p) {
  if (GetFocus() != h) SetFocus(h);
  if (s.Max <= s.Min) return;
  const TPoint a = ToAxis(h, p);
  const TRect thumb = AxisThumb(h, s);
  SetCapture(h);
  if (!(StyleOf(h) & TBS_NOTHUMB) && thumb.Contains(a)) {
    s.Dragging = true;
    s.GrabOffset = a.X - thumb.Left;
    return;
  }
  s.Paging = true;
  s.PageDir = a.X < thumb.Left ? -1 : 1;
  PageStep(h, s);
  TTrackState* again = States().Get(h);
  if (again && again->Paging) {
    again->TimerOwner = h;
    again->Timer = SetTimer(h, 1, kRepeatFirst, RepeatTick);
  }
}

void MouseMove(HWND h, TTrackState& s, TPoint p) {
  if (!s.Dragging) return;
  const TPoint a = ToAxis(h, p);
  MoveTo(h, s, PositionAt(h, s, a.X - s.GrabOffset), TB_THUMBTRACK);
}

void MouseUp(HWND h, TTrackState& s) {
  const bool dragged = s.Dragging;
  const bool was = s.Dragging || s.Paging;
  s.Dragging = s.Paging = false;
  StopRepeat(s);
  if (GetCapture() == h) ReleaseCapture();
  if (!was) return;
  if (dragged) Notify(h, TB_THUMBPOSITION, s.Pos);
  Notify(h, TB_ENDTRACK, s.Pos);
}

void KeyDown(HWND h, TTrackState& s, int vk) {
  switch (vk) {
    case VK_LEFT:
    case VK_UP:
      MoveTo(h, s, s.Pos - s.Line, TB_LINEUP);
      return;
    case VK_RIGHT:
    case VK_DOWN:
      MoveTo(h, s, s.Pos + s.Line, TB_LINEDOWN);
      return;
    case VK_PRIOR:
      MoveTo(h, s, s.Pos - s.Page, TB_PAGEUP);
      return;
    case VK_NEXT:
      MoveTo(h, s, s.Pos + s.Page, TB_PAGEDOWN);
      return;
    case VK_HOME:
      MoveTo(h, s, s.Min, TB_TOP);
      return;
    case VK_END:
      MoveTo(h, s, s.Max, TB_BOTTOM);
      return;
    default:
      return;
  }
}

void Paint(HWND h, HDC dc, TTrackState& s) {
  const DWORD st = StyleOf(h);
  TRect ch = ToClient(h, AxisChannel(h, s));
  DrawEdge(dc, &ch, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  FillSolid(dc, ch, clWindow);
  if ((st & TBS_ENABLESELRANGE) && s.HasSel && s.SelEnd > s.SelStart) {
    const TRect a = AxisChannel(h, s);
    TRect sel{PixelOf(h, s, s.SelStart) + kThumbAlong / 2, a.Top + 1,
              PixelOf(h, s, s.SelEnd) + kThumbAlong / 2 + 1, a.Bottom - 1};
    FillSolid(dc, ToClient(h, sel), clHighlight);
  }
  // Ticks beside the thumb: after it (bottom / right) unless TBS_TOP, both with TBS_BOTH.
  const TRect thumb = AxisThumb(h, s);
  const bool before = TicksBefore(st), after = !(st & TBS_NOTICKS) && (!(st & TBS_TOP) || (st & TBS_BOTH));
  for (int p : TickPositions(h, s)) {
    const int x = PixelOf(h, s, p) + kThumbAlong / 2;
    if (before) FillSolid(dc, ToClient(h, {x, thumb.Top - kTickLength - 1, x + 1, thumb.Top - 1}), clBtnText);
    if (after)
      FillSolid(dc, ToClient(h, {x, thumb.Bottom + 1, x + 1, thumb.Bottom + 1 + kTickLength}), clBtnText);
  }
  if (!(st & TBS_NOTHUMB)) {
    TRect t = ToClient(h, thumb);
    FillSolid(dc, t, s.Dragging ? clBtnHighlight : clBtnFace);
    DrawEdge(dc, &t, EDGE_RAISED, BF_RECT);
  }
  if (GetFocus() == h) {
    TRect r;
    GetClientRect(h, &r);
    DrawFocusRect(dc, r);
  }
}

}  // namespace

LRESULT TrackBarProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCDESTROY) {
    if (TTrackState* s = States().Get(h)) StopRepeat(*s);
    States().Drop(h);
    return DefWindowProc(h, msg, wp, lp);
  }
  TTrackState* s = States().Get(h);
  if (!s) return DefWindowProc(h, msg, wp, lp);
  auto redrawIf = [&](bool redraw) {
    if (redraw) Redraw(h);
  };
  switch (msg) {
    case TBM_GETPOS:
      return s->Pos;
    case TBM_GETRANGEMIN:
      return s->Min;
    case TBM_GETRANGEMAX:
      return s->Max;
    case TBM_SETPOS:
      s->Pos = std::clamp(static_cast<int>(lp), s->Min, std::max(s->Min, s->Max));
      redrawIf(wp);
      return 0;
    case TBM_SETRANGE:
      s->Min = static_cast<int16_t>(LoWord(lp));
      s->Max = static_cast<int16_t>(HiWord(lp));
      s->Pos = std::clamp(s->Pos, s->Min, std::max(s->Min, s->Max));
      redrawIf(wp);
      return 0;
    case TBM_SETRANGEMIN:
      s->Min = static_cast<int>(lp);
      s->Pos = std::clamp(s->Pos, s->Min, std::max(s->Min, s->Max));
      redrawIf(wp);
      return 0;
    case TBM_SETRANGEMAX:
      s->Max = static_cast<int>(lp);
      s->Pos = std::clamp(s->Pos, s->Min, std::max(s->Min, s->Max));
      redrawIf(wp);
      return 0;
    case TBM_SETTIC:
      if (lp <= s->Min || lp >= s->Max) return 0;
      s->Tics.push_back(static_cast<int>(lp));
      Redraw(h);
      return 1;
    case TBM_CLEARTICS:
      s->Tics.clear();
      redrawIf(wp);
      return 0;
    case TBM_GETTIC: {
      std::vector<int> tics = TickPositions(h, *s);
      // Without the two ends.
      const size_t i = static_cast<size_t>(wp) + 1;
      return i + 1 < tics.size() ? tics[i] : -1;
    }
    case TBM_GETTICPOS: {
      std::vector<int> tics = TickPositions(h, *s);
      const size_t i = static_cast<size_t>(wp) + 1;
      if (i + 1 >= tics.size()) return -1;
      return PixelOf(h, *s, tics[i]) + kThumbAlong / 2;
    }
    case TBM_GETNUMTICS: {
      if (StyleOf(h) & TBS_NOTICKS) return 0;
      return static_cast<LRESULT>(TickPositions(h, *s).size());
    }
    case TBM_SETTICFREQ:
      s->Freq = std::max(1, static_cast<int>(wp));
      Redraw(h);
      return 0;
    case TBM_SETSEL:
      s->SelStart = GetXLParam(lp);
      s->SelEnd = GetYLParam(lp);
      s->HasSel = true;
      redrawIf(wp);
      return 0;
    case TBM_SETSELSTART:
      s->SelStart = static_cast<int>(lp);
      s->HasSel = true;
      redrawIf(wp);
      return 0;
    case TBM_SETSELEND:
      s->SelEnd = static_cast<int>(lp);
      s->HasSel = true;
      redrawIf(wp);
      return 0;
    case TBM_GETSELSTART:
      return s->HasSel ? s->SelStart : -1;
    case TBM_GETSELEND:
      return s->HasSel ? s->SelEnd : -1;
    case TBM_CLEARSEL:
      s->HasSel = false;
      s->SelStart = s->SelEnd = 0;
      redrawIf(wp);
      return 0;
    case TBM_SETPAGESIZE: {
      const int before = s->Page;
      s->Page = static_cast<int>(lp);
      return before;
    }
    case TBM_GETPAGESIZE:
      return s->Page;
    case TBM_SETLINESIZE: {
      const int before = s->Line;
      s->Line = static_cast<int>(lp);
      return before;
    }
    case TBM_GETLINESIZE:
      return s->Line;
    case TBM_SETTHUMBLENGTH:
      s->ThumbLength = std::max(1, static_cast<int>(wp));
      Redraw(h);
      return 0;
    case TBM_GETTHUMBLENGTH:
      return s->ThumbLength;
    case TBM_GETTHUMBRECT:
      if (lp) *reinterpret_cast<TRect*>(lp) = ToClient(h, AxisThumb(h, *s));
      return 0;
    case TBM_GETCHANNELRECT:
      // Along the channel first, as the horizontal bar's, for both directions.
      if (lp) *reinterpret_cast<TRect*>(lp) = AxisChannel(h, *s);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      MouseDown(h, *s, {GetXLParam(lp), GetYLParam(lp)});
      return 0;
    case WM_MOUSEMOVE:
      MouseMove(h, *s, {GetXLParam(lp), GetYLParam(lp)});
      return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      if (msg != WM_CAPTURECHANGED || HwndFromInt(lp) != h) MouseUp(h, *s);
      return msg == WM_CANCELMODE ? DefWindowProc(h, msg, wp, lp) : 0;
    case WM_KEYDOWN:
      KeyDown(h, *s, static_cast<int>(wp));
      return 0;
    case WM_KEYUP:
      if (wp == VK_LEFT || wp == VK_RIGHT || wp == VK_UP || wp == VK_DOWN || wp == VK_PRIOR ||
          wp == VK_NEXT || wp == VK_HOME || wp == VK_END)
        Notify(h, TB_ENDTRACK, s->Pos);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_SIZE:
    case WM_ENABLE:
      Redraw(h);
      return DefWindowProc(h, msg, wp, lp);
    case WM_PAINT:
      return PaintControl(h, wp, [&](HDC dc) { Paint(h, dc, *s); });
    default:
      return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace velmora::wnd
