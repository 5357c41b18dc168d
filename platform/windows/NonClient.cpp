// The non-client area: one layout, used by WM_NCCALCSIZE, hit testing and
// painting alike.
//
//   +-frame-----------------------------------------+
//   | [icon] caption text            [_][#]  [X]    |  caption (SM_CYCAPTION)
//   | menu line (rows x (SM_CYMENU - 1) + 1)         |
//   |  +-client edge--------------------------+-+   |
//   |  | client                               |v|   |  vertical bar
//   |  +--------------------------------------+-+   |
//   |  | horizontal bar                       |#|   |  size box
//   +-----------------------------------------------+
#include <algorithm>

#include "platform/windows/Menus_p.h"

namespace velmora::wnd {

// The empty check lets callers pass layout parts that may have no room.
void FillSolid(HDC dc, const TRect& r, TColor c) {
  if (r.IsEmpty()) return;
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, r, b);
  DeleteObject(b);
}

TNcLayout NcLayout(const TWnd* w, const TRect& size) {
  TNcLayout l;
  const DWORD st = w->Style;
  const int W = size.Width();
  const int H = size.Height();
  const bool caption = (st & WS_CAPTION) == WS_CAPTION;
  if ((st & (WS_THICKFRAME | WS_DLGFRAME)) || (w->ExStyle & WS_EX_DLGMODALFRAME))
    l.Frame = GetSystemMetrics(SM_CXFRAME);
  else if (st & WS_BORDER)
    l.Frame = GetSystemMetrics(SM_CXBORDER);
  l.Sizable = (st & WS_THICKFRAME) && !w->Maximized && !w->Minimized;
  if (w->ExStyle & WS_EX_CLIENTEDGE) l.Edge += GetSystemMetrics(SM_CXEDGE);
  if (w->ExStyle & WS_EX_STATICEDGE) l.Edge += GetSystemMetrics(SM_CXBORDER);
  int y = l.Frame;
  if (caption) {
    const int cap = GetSystemMetrics(SM_CYCAPTION);
    l.Caption = {l.Frame, l.Frame, W - l.Frame, l.Frame + cap};
    y += cap;
    if (st & WS_SYSMENU) {
      const int bh = std::max(1, cap - 5);
      const int bw = std::max(1, cap - 3);
      const int top = l.Frame + (cap - bh) / 2;
      int right = W - l.Frame - 2;
      l.Close = {right - bw, top, right, top + bh};
      right = l.Close.Left - 2;
      const bool tool = w->ExStyle & WS_EX_TOOLWINDOW;
      if (!tool && (st & WS_MAXIMIZEBOX)) {
        l.Max = {right - bw, top, right, top + bh};
        right = l.Max.Left;
      }
      if (!tool && (st & WS_MINIMIZEBOX)) {
        l.Min = {right - bw, top, right, top + bh};
        right = l.Min.Left;
      }
      if ((w->ExStyle & WS_EX_CONTEXTHELP) && !(st & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)))
        l.Help = {right - bw, top, right, top + bh};
      if (!tool && !(w->ExStyle & WS_EX_DLGMODALFRAME)) {
        const int ic = GetSystemMetrics(SM_CXSMICON);
        const int it = l.Frame + (cap - ic) / 2;
        l.Icon = {l.Frame + 2, it, l.Frame + 2 + ic, it + ic};
      }
    }
  }
  const int menuRows = w->Menu ? MenuBarRowsAt(w, W, l.Frame) : w->MenuRows;
  if (menuRows > 0 && !(st & WS_CHILD)) {
    l.Menu = {l.Frame, y, W - l.Frame, y + menuRows * (GetSystemMetrics(SM_CYMENU) - 1) + 1};
    y = l.Menu.Bottom;
  }
  TRect c{l.Frame + l.Edge, y + l.Edge, W - l.Frame - l.Edge, H - l.Frame - l.Edge};
  const int cxv = GetSystemMetrics(SM_CXVSCROLL);
  const int cyh = GetSystemMetrics(SM_CYHSCROLL);
  const bool v = st & WS_VSCROLL;
  const bool h = st & WS_HSCROLL;
  if (v) c.Right -= cxv;
  if (h) c.Bottom -= cyh;
  c.Right = std::max(c.Left, c.Right);
  c.Bottom = std::max(c.Top, c.Bottom);
  l.Client = c;
  // A window that took more room for a frame of its own (its WM_NCCALCSIZE
  // shrank this client further) keeps its bars beside the client it chose:
  // its frame goes around the bars too.
  const TRect& own = w->Client;
  if (size == WindowBoundsInOwnCoords(w) && own != c && own.Left >= c.Left && own.Top >= c.Top &&
      own.Right <= c.Right && own.Bottom <= c.Bottom)
    c = own;
  if (v) l.VScroll = {c.Right, c.Top, c.Right + cxv, c.Bottom};
  if (h) l.HScroll = {c.Left, c.Bottom, c.Right, c.Bottom + cyh};
  if (v && h) l.SizeBox = {c.Right, c.Bottom, c.Right + cxv, c.Bottom + cyh};
  return l;
}

// Takes p in the window's own coordinates. The specific parts are asked before the frame, and the
// order decides the answer where parts overlap.
int DefaultHitTest(const TWnd* w, TPoint p) {
  const TRect size = WindowBoundsInOwnCoords(w);
  if (!size.Contains(p)) return HTNOWHERE;
  if (w->Client.Contains(p)) return HTCLIENT;  // most points: no layout needed
  const TNcLayout l = NcLayout(w, size);
  if (l.VScroll.Contains(p)) return HTVSCROLL;
  if (l.HScroll.Contains(p)) return HTHSCROLL;
  if (l.SizeBox.Contains(p)) return l.Sizable && !w->Parent ? HTBOTTOMRIGHT : HTGROWBOX;
  if (l.Menu.Contains(p)) return HTMENU;
  if (l.Caption.Contains(p)) {
    // The buttons and icon lie inside the caption, so they must be tested before HTCAPTION is
    // returned.
    if (l.Close.Contains(p)) return HTCLOSE;
    if (l.Max.Contains(p)) return HTMAXBUTTON;
    if (l.Min.Contains(p)) return HTMINBUTTON;
    if (l.Help.Contains(p)) return HTHELP;
    if (l.Icon.Contains(p)) return HTSYSMENU;
    return HTCAPTION;
  }
  if (l.Sizable) {
    const int W = size.Width(), H = size.Height(), f = l.Frame;
    const bool left = p.X < f, right = p.X >= W - f, top = p.Y < f, bottom = p.Y >= H - f;
    if (left || right || top || bottom) {
      // Corners reach a caption height plus the frame along each edge.
      const int c = f + GetSystemMetrics(SM_CYCAPTION);
      // With a frame of 4 and a caption of 19, c is 23: the point (10, 2) is on the top edge and
      // near the left, giving HTTOPLEFT, while (50, 2) in a window 200 wide gives HTTOP.
      const bool nearL = p.X < c, nearR = p.X >= W - c, nearT = p.Y < c, nearB = p.Y >= H - c;
      if ((top && nearL) || (left && nearT)) return HTTOPLEFT;
      if ((top && nearR) || (right && nearT)) return HTTOPRIGHT;
      if ((bottom && nearL) || (left && nearB)) return HTBOTTOMLEFT;
      if ((bottom && nearR) || (right && nearB)) return HTBOTTOMRIGHT;
      if (left) return HTLEFT;
      if (right) return HTRIGHT;
      if (top) return HTTOP;
      return HTBOTTOM;
    }
  }
  // Reached by points on the client edge and on the frame of a window that can't be sized, which
  // includes maximized and minimized ones.
  return HTBORDER;
}

namespace {

// Created on first use and shared by every caption, so callers must not delete it.
HFONT CaptionFont() {
  static HFONT font = [] {
    LOGFONT lf;
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirect(lf);
  }();
  return font;
}

// The code is a hit-test result, so the values passed while painting must match those
// DefaultHitTest returns for the same button.
bool ButtonPressed(const TWnd* w, int code) {
  const TLoop& lp = S().Loop;
  return lp.Kind == TLoopKind::CaptionButton && lp.Hwnd == w->Handle() && lp.Code == code && lp.Pressed;
}

void PaintCaption(TWnd* w, HDC dc, const TNcLayout& l) {
  const bool active = w->NcActive;
  FillSolid(dc, l.Caption, active ? clActiveCaption : clInactiveCaption);
  if (!l.Icon.IsEmpty())
    DrawIconEx(dc, l.Icon.Left, l.Icon.Top, TitleIcon(w), l.Icon.Width(), l.Icon.Height());
  TRect text = l.Caption;
  text.Left = (l.Icon.IsEmpty() ? l.Caption.Left + 2 : l.Icon.Right + 3);
  for (const TRect* b : {&l.Help, &l.Min, &l.Max, &l.Close})
    if (!b->IsEmpty()) text.Right = std::min(text.Right, b->Left - 2);
  if (!text.IsEmpty() && !w->Text.empty()) {
    HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(CaptionFont()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, active ? clCaptionText : clInactiveCaptionText);
    DrawText(dc, w->Text, &text, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    SelectObject(dc, old);
  }
  auto button = [&](const TRect& r, int code, unsigned kind) {
    if (r.IsEmpty()) return;
    TRect b = r;
    DrawFrameControl(dc, &b, DFC_CAPTION, kind | (ButtonPressed(w, code) ? DFCS_PUSHED : 0));
  };
  button(l.Close, HTCLOSE, DFCS_CAPTIONCLOSE);
  button(l.Max, HTMAXBUTTON, w->Maximized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMAX);
  button(l.Min, HTMINBUTTON, w->Minimized ? DFCS_CAPTIONRESTORE : DFCS_CAPTIONMIN);
  button(l.Help, HTHELP, DFCS_CAPTIONHELP);
}

}  // namespace

void PaintNonClient(TWnd* w, HRGN /*update*/) {
  const TRect size = WindowBoundsInOwnCoords(w);
  // A window whose client is all of it (no frame, caption or bars) has nothing to paint here.
  if (w->Client == size) return;
  HWND h = w->Handle();
  HDC dc = GetWindowDC(h);
  if (!dc) return;
  const TNcLayout l = NcLayout(w, size);
  // Never paint over the client area.
  ExcludeClipRect(dc, w->Client.Left, w->Client.Top, w->Client.Right, w->Client.Bottom);
  if (l.Frame == 1) {
    HBRUSH b = CreateSolidBrush(clWindowFrame);
    FrameRect(dc, size, b);
    DeleteObject(b);
  } else if (l.Frame > 1) {
    TRect outer = size;
    TRect inner = size;
    InflateRect(inner, -l.Frame, -l.Frame);
    FillSolid(dc, {outer.Left, outer.Top, outer.Right, inner.Top}, clBtnFace);
    FillSolid(dc, {outer.Left, inner.Bottom, outer.Right, outer.Bottom}, clBtnFace);
    FillSolid(dc, {outer.Left, inner.Top, inner.Left, inner.Bottom}, clBtnFace);
    FillSolid(dc, {inner.Right, inner.Top, outer.Right, inner.Bottom}, clBtnFace);
    DrawEdge(dc, &outer, EDGE_RAISED, BF_RECT);
  }
  if (!l.Caption.IsEmpty()) PaintCaption(w, dc, l);
  if (!l.Menu.IsEmpty()) {
    if (w->Menu) {
      try {
        PaintMenuBar(w, dc, l.Menu);
      } catch (...) {
        ReleaseDC(h, dc);
        throw;
      }
      if (!(w = Find(h))) {
        ReleaseDC(h, dc);
        return;
      }
    } else
      FillSolid(dc, l.Menu, clMenu);
  }
  if (l.Edge > 0) {
    TRect e{l.Client.Left - l.Edge, l.Client.Top - l.Edge, l.Client.Right + l.Edge, l.Client.Bottom + l.Edge};
    if (!l.VScroll.IsEmpty()) e.Right = l.VScroll.Right + l.Edge;
    if (!l.HScroll.IsEmpty()) e.Bottom = l.HScroll.Bottom + l.Edge;
    DrawEdge(dc, &e, (w->ExStyle & WS_EX_CLIENTEDGE) ? EDGE_SUNKEN : BDR_SUNKENOUTER, BF_RECT);
  }
  PaintScrollBars(w, dc, l);
  ReleaseDC(h, dc);
}

}  // namespace velmora::wnd
