// The tab window ("SysTabControl32"): a row (or rows) of tabs on one edge
// of a page. It keeps its items, lays them out on the top, bottom, left or
// right edge, selects on a click and on the arrow keys (asking its parent
// with TCN_SELCHANGING first, telling it with TCN_SELCHANGE after), and
// paints the tabs and the page's frame, or leaves the inside of each tab to
// its parent (TCS_OWNERDRAWFIXED). A single row longer than the edge gets
// a pair of arrows that scroll it (WM_HSCROLL to the window itself).
#include <algorithm>

#include "platform/windows/CommCtrl_p.h"

namespace velmora::wnd {

namespace {

constexpr int kArrow = 16;  // each scroll arrow of an over-long single row

struct TTabItem {
  String Text;
  int Image = -1;
  LPARAM Param = 0;
  DWORD State = 0;
  TRect Rect;  // client coordinates; empty while scrolled out of sight
};

struct TTabState {
  std::vector<TTabItem> Items;
  int Cur = -1;
  int Focus = -1;
  HFONT Font = nullptr;
  HIMAGELIST Images = nullptr;
  TSize Fixed{0, 0};
  TSize Padding{6, 3};
  int MinWidth = 0;
  int Rows = 1;
  int First = 0;  // the first tab shown of a scrolled single row
  bool Scroller = false;
  bool Valid = false;  // the layout holds for the current size, items and style
};

TWindowStates<TTabState>& States() {
  static TWindowStates<TTabState> states;
  return states;
}

HDC MeasureDC() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

HFONT FontOf(const TTabState& s) {
  static HFONT standard = CreateFontIndirect(LOGFONT{});
  return s.Font ? s.Font : standard;
}

// The caption as turned text shows it, without accelerator marks.
String Unmarked(const String& text) {
  String out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

struct TEdge {
  bool Vertical = false;
  bool Far = false;  // bottom or right
  bool Buttons = false;
};

TEdge EdgeOf(HWND h) {
  const DWORD st = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  return {(st & TCS_VERTICAL) != 0, (st & (TCS_VERTICAL ? TCS_RIGHT : TCS_BOTTOM)) != 0,
          (st & TCS_BUTTONS) != 0};
}

TSize ClientSize(HWND h) {
  TRect r;
  GetClientRect(h, &r);
  return {r.Width(), r.Height()};
}

// The thickness of a row and each item's length along the edge.
int RowThickness(const TTabState& s, HDC dc) {
  if (s.Fixed.cy > 0) return s.Fixed.cy;
  TTextMetric tm;
  GetTextMetrics(dc, &tm);
  int h = tm.tmHeight;
  if (s.Images) h = std::max(h, s.Images->ImageSize().cy);
  return h + 2 * s.Padding.cy + 2;
}

int ItemLength(const TTabState& s, const TTabItem& item, HDC dc, bool fixedWidth) {
  if (fixedWidth && s.Fixed.cx > 0) return s.Fixed.cx;
  TRect r{0, 0, 0, 0};
  DrawText(dc, item.Text, &r, DT_CALCRECT | DT_SINGLELINE);
  int w = r.Width() + 2 * s.Padding.cx + 2;
  if (s.Images && item.Image >= 0) w += s.Images->ImageSize().cx + 3;
  return std::max(w, s.MinWidth);
}

void Layout(HWND h, TTabState& s) {
  if (s.Valid) return;
  s.Valid = true;
  const DWORD st = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  const TEdge e = EdgeOf(h);
  const TSize c = ClientSize(h);
  HDC dc = MeasureDC();
  HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(FontOf(s)));
  const int th = RowThickness(s, dc);
  std::vector<int> len;
  for (const TTabItem& item : s.Items) len.push_back(ItemLength(s, item, dc, st & TCS_FIXEDWIDTH));
  SelectObject(dc, old);
  const int avail = (e.Vertical ? c.cy : c.cx) - 2 * kTabEdgeGap;
  // Rows along the edge: one, or as many as the items need when multi-line.
  std::vector<int> rowOf(s.Items.size(), 0);
  std::vector<int> pos(s.Items.size(), 0);
  int rows = 1;
  s.Scroller = false;
  if (st & TCS_MULTILINE) {
    int p = kTabEdgeGap;
    for (size_t i = 0; i < s.Items.size(); ++i) {
      if (p > kTabEdgeGap && p + len[i] > kTabEdgeGap + avail) {
        ++rows;
        p = kTabEdgeGap;
      }
      rowOf[i] = rows - 1;
      pos[i] = p;
      p += len[i];
    }
  } else {
    int total = 0;
    for (int l : len) total += l;
    s.Scroller = total > avail && !s.Items.empty();
    s.First = s.Scroller ? std::clamp(s.First, 0, static_cast<int>(s.Items.size()) - 1) : 0;
    int p = kTabEdgeGap;
    for (int i = 0; i < s.First; ++i) p -= len[static_cast<size_t>(i)];
    for (size_t i = 0; i < s.Items.size(); ++i) {
      pos[i] = p;
      p += len[i];
    }
  }
  s.Rows = rows;
  // The row of the selected tab moves next to the page; the others keep their order.
  const int selRow =
      s.Cur >= 0 && s.Cur < static_cast<int>(s.Items.size()) ? rowOf[static_cast<size_t>(s.Cur)] : 0;
  const int limit = (e.Vertical ? c.cy : c.cx) - (s.Scroller ? 2 * kArrow + kTabEdgeGap : 0);
  for (size_t i = 0; i < s.Items.size(); ++i) {
    const int fromPage = (rowOf[i] - selRow + rows) % rows;
    // The row's distance from the window's edge.
    const int outer = rows - 1 - fromPage;
    int across = kTabEdgeGap + outer * th;
    if (e.Far) across = (e.Vertical ? c.cx : c.cy) - kTabEdgeGap - (outer + 1) * th;
    const int a = pos[i], b = pos[i] + len[i];
    TRect r = e.Vertical ? TRect{across, a, across + th, b} : TRect{a, across, b, across + th};
    // Tabs scrolled out of sight, or under the arrows, are not there.
    if (s.Scroller && (a < kTabEdgeGap || b > limit)) r = {};
    s.Items[i].Rect = r;
  }
}

TTabState* StateOf(HWND h) {
  TTabState* s = States().Get(h);
  if (s) Layout(h, *s);
  return s;
}

void Invalidate(HWND h, TTabState& s) {
  s.Valid = false;
  InvalidateRect(h, nullptr, true);
}

// The band of the edge that the rows take, and the page's frame.
int TabsDepth(const TTabState& s) {
  HDC dc = MeasureDC();
  HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(FontOf(s)));
  const int th = RowThickness(s, dc);
  SelectObject(dc, old);
  return kTabEdgeGap + s.Rows * th;
}

TRect PageFrame(HWND h, const TTabState& s) {
  const TEdge e = EdgeOf(h);
  const TSize c = ClientSize(h);
  const int d = s.Items.empty() ? 0 : TabsDepth(s);
  if (e.Vertical) return e.Far ? TRect{0, 0, c.cx - d, c.cy} : TRect{d, 0, c.cx, c.cy};
  return e.Far ? TRect{0, 0, c.cx, c.cy - d} : TRect{0, d, c.cx, c.cy};
}

TRect DisplayRect(HWND h, const TTabState& s) {
  TRect r = PageFrame(h, s);
  if (EdgeOf(h).Buttons) return r;
  InflateRect(r, -kTabPageInset, -kTabPageInset);
  return r;
}

// The two arrows of a scrolled row, at its far end.
void ArrowRects(HWND h, const TTabState& s, TRect& back, TRect& ahead) {
  const TEdge e = EdgeOf(h);
  const TSize c = ClientSize(h);
  const int d = TabsDepth(s);
  const int across = e.Far ? (e.Vertical ? c.cx : c.cy) - d : kTabEdgeGap;
  if (e.Vertical) {
    back = {across, c.cy - 2 * kArrow, across + kArrow, c.cy - kArrow};
    ahead = {across, c.cy - kArrow, across + kArrow, c.cy};
  } else {
    back = {c.cx - 2 * kArrow, across, c.cx - kArrow, across + kArrow};
    ahead = {c.cx - kArrow, across, c.cx, across + kArrow};
  }
}

LRESULT Notify(HWND h, UINT code) {
  return NotifyParent(h, code);
}

// Selects item i as the user does: the parent may refuse.
void Select(HWND h, int i) {
  TTabState* s = StateOf(h);
  if (!s || i < 0 || i >= static_cast<int>(s->Items.size()) || i == s->Cur) return;
  if (Notify(h, TCN_SELCHANGING)) return;
  if (!(s = StateOf(h)) || i >= static_cast<int>(s->Items.size())) return;
  s->Cur = s->Focus = i;
  Invalidate(h, *s);
  Notify(h, TCN_SELCHANGE);
}

TRect SelectedRect(const TEdge& e, TRect r) {
  // The selected tab stands out by 2 pixels, towards the edge and sideways.
  if (e.Vertical) {
    InflateRect(r, 0, 2);
    if (e.Far)
      r.Right += 2;
    else
      r.Left -= 2;
  } else {
    InflateRect(r, 2, 0);
    if (e.Far)
      r.Bottom += 2;
    else
      r.Top -= 2;
  }
  return r;
}

void DrawTabText(HDC dc, const TTabState& s, const TTabItem& item, const TEdge& e, TRect r, bool enabled) {
  InflateRect(r, -s.Padding.cx / 2, -1);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, enabled ? clBtnText : clGrayText);
  if (!e.Vertical) {
    if (s.Images && item.Image >= 0) {
      const TSize is = s.Images->ImageSize();
      TRect t{0, 0, 0, 0};
      DrawText(dc, item.Text, &t, DT_CALCRECT | DT_SINGLELINE);
      const int w = is.cx + 3 + t.Width();
      const int x = r.Left + std::max(0, (r.Width() - w) / 2);
      s.Images->DrawImage(dc, item.Image, x, r.Top + (r.Height() - is.cy) / 2, enabled);
      r.Left = x + is.cx + 3;
      DrawText(dc, item.Text, &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
      return;
    }
    DrawText(dc, item.Text, &r, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    return;
  }
  // Vertical tabs read upwards on the left edge and downwards on the right.
  LOGFONT lf;
  GetObject(FontOf(s), &lf);
  lf.lfEscapement = lf.lfOrientation = e.Far ? 2700 : 900;
  HFONT turned = CreateFontIndirect(lf);
  HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(turned));
  TSize ext;
  GetTextExtentPoint32(dc, Unmarked(item.Text), &ext);
  const int along = std::max(0, (r.Height() - ext.cx) / 2);
  const int across = std::max(0, (r.Width() - ext.cy) / 2);
  if (e.Far)
    TextOut(dc, r.Right - across, r.Top + along, Unmarked(item.Text));
  else
    TextOut(dc, r.Left + across, r.Bottom - along, Unmarked(item.Text));
  SelectObject(dc, old);
  DeleteObject(static_cast<HGDIOBJ>(turned));
}

unsigned OpenSides(const TEdge& e) {
  if (e.Vertical) return e.Far ? (BF_TOP | BF_RIGHT | BF_BOTTOM) : (BF_TOP | BF_LEFT | BF_BOTTOM);
  return e.Far ? (BF_LEFT | BF_BOTTOM | BF_RIGHT) : (BF_LEFT | BF_TOP | BF_RIGHT);
}

void PaintTab(HWND h, HDC dc, const TTabState& s, int i, const TEdge& e, bool focused) {
  const TTabItem& item = s.Items[static_cast<size_t>(i)];
  if (item.Rect.IsEmpty()) return;
  const bool selected = i == s.Cur;
  const DWORD st = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  TRect r = selected && !e.Buttons ? SelectedRect(e, item.Rect) : item.Rect;
  FillSolid(dc, r, clBtnFace);
  if (e.Buttons) {
    TRect b = r;
    InflateRect(b, -1, -1);
    if (!(st & TCS_FLATBUTTONS) || selected) DrawEdge(dc, &b, selected ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  } else {
    TRect b = r;
    DrawEdge(dc, &b, EDGE_RAISED, OpenSides(e));
  }
  TRect inside = r;
  InflateRect(inside, -2, -2);
  if (st & TCS_OWNERDRAWFIXED) {
    DRAWITEMSTRUCT di;
    di.CtlType = ODT_TAB;
    di.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
    di.itemID = static_cast<UINT>(i);
    di.itemAction = ODA_DRAWENTIRE;
    di.itemState = selected ? ODS_SELECTED : 0;
    di.hwndItem = h;
    di.hDC = dc;
    di.rcItem = inside;
    di.itemData = static_cast<uintptr_t>(item.Param);
    SendDrawItem(GetParent(h), di);
  } else {
    DrawTabText(dc, s, item, e, inside, IsWindowEnabled(h));
  }
  if (selected && focused && !(st & TCS_FOCUSNEVER)) {
    TRect f = inside;
    InflateRect(f, -1, -1);
    DrawFocusRect(dc, f);
  }
}

void Paint(HWND h, HDC dc) {
  TTabState* s = StateOf(h);
  if (!s) return;
  const TEdge e = EdgeOf(h);
  const int saved = SaveDC(dc);
  SelectObject(dc, static_cast<HGDIOBJ>(FontOf(*s)));
  if (!e.Buttons) {
    TRect frame = PageFrame(h, *s);
    DrawEdge(dc, &frame, EDGE_RAISED, BF_RECT);
  }
  const bool focused = GetFocus() == h;
  for (int i = 0; i < static_cast<int>(s->Items.size()); ++i)
    if (i != s->Cur) PaintTab(h, dc, *s, i, e, focused);
  // The selected tab last: it overlaps its neighbours and the frame.
  if (s->Cur >= 0 && s->Cur < static_cast<int>(s->Items.size())) PaintTab(h, dc, *s, s->Cur, e, focused);
  if (s->Scroller) {
    TRect back, ahead;
    ArrowRects(h, *s, back, ahead);
    DrawFrameControl(dc, &back, DFC_SCROLL,
                     (e.Vertical ? DFCS_SCROLLUP : DFCS_SCROLLLEFT) | (s->First == 0 ? DFCS_INACTIVE : 0));
    DrawFrameControl(dc, &ahead, DFC_SCROLL,
                     (e.Vertical ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT) |
                         (s->First + 1 >= static_cast<int>(s->Items.size()) ? DFCS_INACTIVE : 0));
  }
  RestoreDC(dc, saved);
}

int HitTest(HWND h, TPoint p, UINT* flags) {
  TTabState* s = StateOf(h);
  if (flags) *flags = TCHT_NOWHERE;
  if (!s) return -1;
  if (s->Scroller) {
    TRect back, ahead;
    ArrowRects(h, *s, back, ahead);
    if (back.Contains(p) || ahead.Contains(p)) return -1;
  }
  for (int i = 0; i < static_cast<int>(s->Items.size()); ++i)
    if (s->Items[static_cast<size_t>(i)].Rect.Contains(p)) {
      if (flags) *flags = TCHT_ONITEM;
      return i;
    }
  return -1;
}

void MouseDown(HWND h, TPoint p) {
  TTabState* s = StateOf(h);
  if (!s) return;
  const DWORD st = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  if (s->Scroller) {
    TRect back, ahead;
    ArrowRects(h, *s, back, ahead);
    const int step = back.Contains(p) ? -1 : ahead.Contains(p) ? 1 : 0;
    if (step) {
      const int first = std::clamp(s->First + step, 0, static_cast<int>(s->Items.size()) - 1);
      SendMessage(h, WM_HSCROLL, ScrollWParam(SB_THUMBPOSITION, first), 0);
      return;
    }
  }
  const int i = HitTest(h, p, nullptr);
  if (i < 0) return;
  if (!(st & TCS_FOCUSNEVER) && GetFocus() != h) SetFocus(h);
  Select(h, i);
}

void KeyDown(HWND h, int vk) {
  TTabState* s = StateOf(h);
  if (!s || s->Items.empty()) return;
  const int n = static_cast<int>(s->Items.size());
  int i = s->Cur;
  switch (vk) {
    case VK_LEFT:
    case VK_UP:
      i = std::max(0, i - 1);
      break;
    case VK_RIGHT:
    case VK_DOWN:
      i = std::min(n - 1, i + 1);
      break;
    case VK_HOME:
      i = 0;
      break;
    case VK_END:
      i = n - 1;
      break;
    default:
      return;
  }
  Select(h, i);
  // A scrolled row brings the selected tab into sight.
  if ((s = StateOf(h)) && s->Scroller && s->Cur >= 0 &&
      s->Items[static_cast<size_t>(s->Cur)].Rect.IsEmpty()) {
    s->First = s->Cur;
    Invalidate(h, *s);
  }
}

void ReadItem(TTabItem& item, const TCITEM& ti) {
  if (ti.mask & TCIF_TEXT) item.Text = ti.pszText;
  if (ti.mask & TCIF_IMAGE) item.Image = ti.iImage;
  if (ti.mask & TCIF_PARAM) item.Param = ti.lParam;
  if (ti.mask & TCIF_STATE) item.State = (item.State & ~ti.dwStateMask) | (ti.dwState & ti.dwStateMask);
}

}  // namespace

LRESULT TabControlProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCDESTROY) {
    States().Drop(h);
    return DefWindowProc(h, msg, wp, lp);
  }
  TTabState* s = States().Get(h);
  if (!s) return DefWindowProc(h, msg, wp, lp);
  const int n = static_cast<int>(s->Items.size());
  switch (msg) {
    case TCM_GETITEMCOUNT:
      return n;
    case TCM_INSERTITEM: {
      const auto* ti = reinterpret_cast<const TCITEM*>(lp);
      if (!ti || wp < 0) return -1;
      TTabItem item;
      ReadItem(item, *ti);
      const int at = std::min(static_cast<int>(wp), n);
      s->Items.insert(s->Items.begin() + at, item);
      if (s->Cur >= at) ++s->Cur;
      if (s->Cur < 0) s->Cur = 0;
      Invalidate(h, *s);
      return at;
    }
    case TCM_SETITEM:
    case TCM_GETITEM: {
      if (wp < 0 || wp >= n || !lp) return 0;
      TTabItem& item = s->Items[static_cast<size_t>(wp)];
      if (msg == TCM_SETITEM) {
        ReadItem(item, *reinterpret_cast<const TCITEM*>(lp));
        Invalidate(h, *s);
      } else {
        auto* ti = reinterpret_cast<TCITEM*>(lp);
        if (ti->mask & TCIF_TEXT) ti->pszText = item.Text;
        if (ti->mask & TCIF_IMAGE) ti->iImage = item.Image;
        if (ti->mask & TCIF_PARAM) ti->lParam = item.Param;
        if (ti->mask & TCIF_STATE) ti->dwState = item.State & ti->dwStateMask;
      }
      return 1;
    }
    case TCM_DELETEITEM: {
      if (wp < 0 || wp >= n) return 0;
      s->Items.erase(s->Items.begin() + wp);
      if (s->Cur > static_cast<int>(wp) || s->Cur >= n - 1) --s->Cur;
      if (s->Cur < 0 && n > 1) s->Cur = 0;
      Invalidate(h, *s);
      return 1;
    }
    case TCM_DELETEALLITEMS:
      s->Items.clear();
      s->Cur = s->Focus = -1;
      s->First = 0;
      Invalidate(h, *s);
      return 1;
    case TCM_GETCURSEL:
      return s->Cur;
    case TCM_SETCURSEL: {
      const int before = s->Cur;
      if (wp < -1 || wp >= n) return -1;
      s->Cur = s->Focus = static_cast<int>(wp);
      s->Valid = false;
      Layout(h, *s);
      // A scrolled row brings the selected tab into sight.
      if (s->Scroller && s->Cur >= 0 && s->Items[static_cast<size_t>(s->Cur)].Rect.IsEmpty())
        s->First = s->Cur;
      Invalidate(h, *s);
      return before;
    }
    case TCM_GETCURFOCUS:
      return s->Focus;
    case TCM_SETCURFOCUS:
      Select(h, static_cast<int>(wp));
      return 0;
    case TCM_GETITEMRECT: {
      Layout(h, *s);
      if (wp < 0 || wp >= n || !lp) return 0;
      *reinterpret_cast<TRect*>(lp) = s->Items[static_cast<size_t>(wp)].Rect;
      return 1;
    }
    case TCM_HITTEST: {
      auto* info = reinterpret_cast<TCHITTESTINFO*>(lp);
      return info ? HitTest(h, info->pt, &info->flags) : -1;
    }
    case TCM_ADJUSTRECT: {
      auto* r = reinterpret_cast<TRect*>(lp);
      if (!r) return 0;
      Layout(h, *s);
      TRect c;
      GetClientRect(h, &c);
      const TRect d = DisplayRect(h, *s);
      if (wp) {  // display -> window
        *r = {r->Left - d.Left, r->Top - d.Top, r->Right + (c.Right - d.Right),
              r->Bottom + (c.Bottom - d.Bottom)};
      } else {
        *r = {r->Left + d.Left, r->Top + d.Top, r->Right - (c.Right - d.Right),
              r->Bottom - (c.Bottom - d.Bottom)};
      }
      return 0;
    }
    case TCM_SETITEMSIZE: {
      const LRESULT before = MakeLong(s->Fixed.cx, s->Fixed.cy);
      s->Fixed = {LoWord(lp), HiWord(lp)};
      Invalidate(h, *s);
      return before;
    }
    case TCM_SETPADDING:
      s->Padding = {LoWord(lp), HiWord(lp)};
      Invalidate(h, *s);
      return 0;
    case TCM_SETMINTABWIDTH: {
      const int before = s->MinWidth;
      s->MinWidth = std::max(0, static_cast<int>(lp));
      Invalidate(h, *s);
      return before;
    }
    case TCM_GETROWCOUNT:
      Layout(h, *s);
      return s->Rows;
    case TCM_SETIMAGELIST: {
      HIMAGELIST before = s->Images;
      s->Images = reinterpret_cast<HIMAGELIST>(lp);
      Invalidate(h, *s);
      return reinterpret_cast<LRESULT>(before);
    }
    case TCM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(s->Images);
    case WM_SETFONT:
      s->Font = reinterpret_cast<HFONT>(wp);
      Invalidate(h, *s);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->Font);
    case WM_SIZE:
    case WM_STYLECHANGED:
      Invalidate(h, *s);
      return DefWindowProc(h, msg, wp, lp);
    case WM_HSCROLL:
      if (LoWord(wp) == SB_THUMBPOSITION && lp == 0) {
        s->First = ScrollPosOf(wp);
        Invalidate(h, *s);
      }
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Layout(h, *s);
      if (s->Cur >= 0 && s->Cur < n) {
        TRect r = SelectedRect(EdgeOf(h), s->Items[static_cast<size_t>(s->Cur)].Rect);
        InvalidateRect(h, &r, false);
      }
      return DefWindowProc(h, msg, wp, lp);
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      MouseDown(h, {GetXLParam(lp), GetYLParam(lp)});
      return 0;
    case WM_KEYDOWN:
      KeyDown(h, static_cast<int>(wp));
      return 0;
    case WM_PAINT:
      return PaintControl(h, wp, [&](HDC dc) { Paint(h, dc); });
    default:
      return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace velmora::wnd
