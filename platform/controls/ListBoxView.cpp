// TCustomListBox's view: item geometry from the top item down (so nothing
// depends on how many items lie above or below the view), painting and owner
// drawing, the scroll bars, keys, type-ahead and the mouse.
#include <algorithm>
#include <cstring>

#include "platform/controls/TCustomListBox.h"

namespace velmora {

namespace {
constexpr uintptr_t kScrollTimer = 0x4C495354;  // a drag beyond the top or bottom edge
constexpr UINT kScrollTimerMs = 50;
}  // namespace

// ---- geometry

int TCustomListBox::VisibleCount() const {
  const int h = ClientRect().Height();
  if (FStyle != lbOwnerDrawVariable) return std::max(1, h / ItemHeightOf(0));
  int n = 0, y = 0;
  for (int i = FTopIndex; i < Count(); ++i) {
    y += ItemHeightOf(i);
    if (y > h) break;
    ++n;
  }
  return std::max(1, n);
}

int TCustomListBox::ItemAtPos(TPoint p, bool Existing) const {
  const TRect client = ClientRect();
  if (Existing && !client.Contains(p)) return -1;
  if (p.Y < 0) return Existing ? -1 : std::max(0, FTopIndex - 1);
  int index;
  if (FStyle != lbOwnerDrawVariable) {
    index = FTopIndex + p.Y / ItemHeightOf(0);
  } else {
    index = FTopIndex;
    for (int y = 0; index < Count(); ++index) {
      y += ItemHeightOf(index);
      if (p.Y < y) break;
    }
  }
  if (index >= Count()) return Existing ? -1 : Count();
  return index;
}

TRect TCustomListBox::ItemRect(int Index) const {
  if (Index != Count()) CheckIndex(Index);
  const int w = std::max(ClientRect().Width(), FScrollWidth);
  int y = 0;
  if (FStyle != lbOwnerDrawVariable) {
    y = (Index - FTopIndex) * ItemHeightOf(0);
  } else if (Index >= FTopIndex) {
    for (int i = FTopIndex; i < Index; ++i) y += ItemHeightOf(i);
  } else {
    for (int i = Index; i < FTopIndex; ++i) y -= ItemHeightOf(i);
  }
  return {-FScrollX, y, w - FScrollX, y + ItemHeightOf(Index)};
}

void TCustomListBox::InvalidateItem(int index) {
  if (index < FTopIndex || index >= Count() || !HandleAllocated()) return;
  const TRect r = ItemRect(index);
  if (r.Top >= ClientRect().Bottom) return;
  InvalidateRect(HandleValue(), &r, false);
}

// ---- scrolling

void TCustomListBox::SetTopIndex(int v) {
  const int maxTop = std::max(0, Count() - VisibleCount());
  v = std::clamp(v, 0, maxTop);
  if (v == FTopIndex) return;
  FTopIndex = v;
  Invalidate();
  UpdateScrollBars();
}

void TCustomListBox::ScrollIntoView(int index) {
  if (index < 0 || index >= Count()) return;
  if (index < FTopIndex) {
    SetTopIndex(index);
    return;
  }
  if (FStyle != lbOwnerDrawVariable) {
    const int vis = VisibleCount();
    if (index >= FTopIndex + vis) SetTopIndex(index - vis + 1);
    return;
  }
  // Variable heights: the item's bottom within the client.
  const int h = ClientRect().Height();
  int top = FTopIndex;
  int y = 0;
  for (int i = top; i <= index; ++i) y += ItemHeightOf(i);
  while (y > h && top < index) y -= ItemHeightOf(top++);
  SetTopIndex(top);
}

void TCustomListBox::SetHorzPos(int x) {
  const int maxX = std::max(0, FScrollWidth - ClientRect().Width());
  x = std::clamp(x, 0, maxX);
  if (x == FScrollX) return;
  FScrollX = x;
  Invalidate();
  UpdateScrollBars();
}

void TCustomListBox::UpdateScrollBars() {
  if (!HandleAllocated()) return;
  const HWND h = HandleValue();
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  si.nMax = std::max(0, Count() - 1);
  si.nPage = static_cast<UINT>(VisibleCount());
  si.nPos = FTopIndex;
  SetScrollInfo(h, SB_VERT, &si, true);
  SCROLLINFO sh;
  sh.fMask = SIF_ALL;
  sh.nMin = 0;
  sh.nMax = FScrollWidth > ClientRect().Width() ? FScrollWidth - 1 : 0;
  sh.nPage = static_cast<UINT>(ClientRect().Width());
  sh.nPos = FScrollX;
  SetScrollInfo(h, SB_HORZ, &sh, true);
}

void TCustomListBox::HandleScroll(int bar, intptr_t wParam) {
  const int code = LoWord(wParam);
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  if (!GetScrollInfo(HandleValue(), bar, &si)) return;
  const int pos = ScrollPosOf(wParam);
  if (bar == SB_VERT) {
    const int page = VisibleCount();
    switch (code) {
      case SB_LINEUP:
        SetTopIndex(FTopIndex - 1);
        break;
      case SB_LINEDOWN:
        SetTopIndex(FTopIndex + 1);
        break;
      case SB_PAGEUP:
        SetTopIndex(FTopIndex - page);
        break;
      case SB_PAGEDOWN:
        SetTopIndex(FTopIndex + page);
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        SetTopIndex(pos);
        break;
      case SB_TOP:
        SetTopIndex(0);
        break;
      case SB_BOTTOM:
        SetTopIndex(Count());
        break;
      default:
        break;
    }
    return;
  }
  const int page = ClientRect().Width();
  switch (code) {
    case SB_LINELEFT:
      SetHorzPos(FScrollX - 8);
      break;
    case SB_LINERIGHT:
      SetHorzPos(FScrollX + 8);
      break;
    case SB_PAGELEFT:
      SetHorzPos(FScrollX - page);
      break;
    case SB_PAGERIGHT:
      SetHorzPos(FScrollX + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetHorzPos(pos);
      break;
    case SB_LEFT:
      SetHorzPos(0);
      break;
    case SB_RIGHT:
      SetHorzPos(FScrollWidth);
      break;
    default:
      break;
  }
}

// ---- painting

void TCustomListBox::PaintWindow(HDC dc) {
  const TRect client = ClientRect();
  Brush().SetColor(FColor);
  TRect clip;
  GetClipBox(dc, &clip);
  int y = 0;
  for (int i = FTopIndex; i < Count() && y < client.Bottom; ++i) {
    const int h = ItemHeightOf(i);
    const TRect r{-FScrollX, y, std::max(client.Width(), FScrollWidth) - FScrollX, y + h};
    y += h;
    if (r.Bottom <= clip.Top || r.Top >= clip.Bottom) continue;
    DrawOne(dc, i, r);
  }
  if (y < client.Bottom) FillRect(dc, {client.Left, y, client.Right, client.Bottom}, Brush().Handle());
}

void TCustomListBox::DrawOne(HDC dc, int index, const TRect& r) {
  UINT state = 0;
  const bool selected = FMultiSelect ? FStore->Item(index).Selected : index == FItemIndex;
  if (selected) state |= ODS_SELECTED;
  if (index == FItemIndex && Focused()) state |= ODS_FOCUS;
  if (!Enabled()) state |= ODS_DISABLED;
  DRAWITEMSTRUCT dis;
  dis.CtlType = OwnerDrawType();
  dis.itemID = static_cast<UINT>(index);
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = state;
  dis.hDC = dc;
  dis.rcItem = r;
  dis.itemData = reinterpret_cast<uintptr_t>(FStore->Item(index).Object);
  TWinControl* target = NotifyControl();
  dis.hwndItem = target->HandleValue();
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, r.Left, r.Top, r.Right, r.Bottom);
  if (IsOwnerDraw()) {
    // The parent hears the request and reflects it back as CN_DRAWITEM.
    HWND parent = dis.hwndItem ? GetParent(dis.hwndItem) : nullptr;
    // A parent that reflects it answers 1 (or the control's handler clears the flag).
    FDrawPending = true;
    LRESULT answered = 0;
    if (parent && (GetWindowLongPtr(dis.hwndItem, GWL_STYLE) & WS_CHILD)) {
      dis.CtlID = static_cast<UINT>(GetDlgCtrlID(dis.hwndItem));
      answered = SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    }
    if (!answered && FDrawPending) target->Perform(CN_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
    FDrawPending = false;
  } else {
    Perform(CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  }
  RestoreDC(dc, saved);
}

void TCustomListBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (IsOwnerDraw() && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  DefaultDrawItem(Index, Rect, State);
}

void TCustomListBox::DefaultDrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  TCanvas& c = *FCanvas;
  c.Brush().SetStyle(bsSolid);
  c.FillRect(Rect);
  if (Index < 0 || Index >= Count()) return;
  if (!Enabled() && !State.Contains(odSelected)) c.Font().SetColor(clGrayText);
  c.Brush().SetStyle(bsClear);
  c.TextOut(Rect.Left + 2, Rect.Top + (Rect.Height() - c.TextHeight("W")) / 2, FStore->Item(Index).Text);
  c.Brush().SetStyle(bsSolid);
}

// ---- keys and type-ahead

void TCustomListBox::HandleKey(int key, TShiftState shift, TMessage& m) {
  const int n = Count();
  const int cur = FItemIndex < 0 ? -1 : FItemIndex;
  if (n > 0 && key == VK_SPACE && FMultiSelect && cur >= 0) {
    FAnchor = cur;
    if (!FExtendedSelect || shift.Contains(ssCtrl)) MoveFocus(cur, false, true, true);
    return;
  }
  const int to = n > 0 ? ListKeyTarget(key, cur, n, VisibleCount() - 1, true, true) : -2;
  if (to == -2) {
    TWinControl::DefaultHandler(m);
    return;
  }
  const bool extend = FMultiSelect && FExtendedSelect && shift.Contains(ssShift);
  // Ctrl moves the focus of an extended list without selecting.
  if (FMultiSelect && FExtendedSelect && shift.Contains(ssCtrl) && !extend) {
    InvalidateItem(FItemIndex);
    FItemIndex = to;
    InvalidateItem(to);
    ScrollIntoView(to);
    return;
  }
  MoveFocus(to, extend, false, true);
}

void TCustomListBox::HandleChar(char32_t cp, TMessage& m) {
  if (cp < 32 || cp == 127 || Count() == 0) {
    TWinControl::DefaultHandler(m);
    return;
  }
  if (cp >= 0x80) return;
  const int found =
      FTypeAhead.Find(*FStore, static_cast<char>(cp), FItemIndex, GetMessageTime(), FAutoComplete);
  if (found >= 0) MoveFocus(found, false, false, true);
}

// ---- mouse

void TCustomListBox::HandleMouse(TMessage& m) {
  const HWND h = HandleValue();
  const TPoint p{GetXLParam(m.LParam), GetYLParam(m.LParam)};
  const bool shift = m.WParam & MK_SHIFT, ctrl = m.WParam & MK_CONTROL;
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (!FHotTrack && CanFocus() && !Focused()) SetFocus();
      const int index = ItemAtPos(p, true);
      if (index >= 0) {
        if (!FMultiSelect)
          MoveFocus(index, false, false, true);
        else if (!FExtendedSelect)
          MoveFocus(index, false, true, true);
        else
          MoveFocus(index, shift, ctrl, true);
      }
      FTracking = true;
      FTrackSelect = !FMultiSelect || FExtendedSelect;
      if (h) SetCapture(h);
      if (m.Msg == WM_LBUTTONDBLCLK && index >= 0) ItemDoubleClicked();
      return;
    }
    case WM_MOUSEMOVE: {
      if (!FTracking && !FHotTrack) return;
      const TRect client = ClientRect();
      const bool beyond = p.Y < 0 || p.Y >= client.Bottom;
      if (FTracking && beyond && !FScrollTimer && h) FScrollTimer = SetTimer(h, kScrollTimer, kScrollTimerMs);
      if (!beyond && FScrollTimer) {
        KillTimer(h, kScrollTimer);
        FScrollTimer = 0;
      }
      if (!FTracking && !client.Contains(p)) return;
      int index = ItemAtPos({std::clamp(p.X, 0, std::max(0, client.Right - 1)),
                             std::clamp(p.Y, 0, std::max(0, client.Bottom - 1))},
                            false);
      index = std::min(index, Count() - 1);
      if (index < 0 || index == FItemIndex) return;
      if (FTracking && FTrackSelect)
        MoveFocus(index, FMultiSelect, ctrl, true);
      else if (FHotTrack)
        MoveFocus(index, false, false, false);
      return;
    }
    case WM_LBUTTONUP:
      if (!FTracking) return;
      FTracking = false;
      if (FScrollTimer) {
        KillTimer(h, kScrollTimer);
        FScrollTimer = 0;
      }
      if (GetCapture() == h) ReleaseCapture();
      return;
    default:
      return;
  }
}

void TCustomListBox::AutoScrollTick() {
  if (!FTracking) return;
  TPoint p;
  GetCursorPos(&p);
  p = ScreenToClient(p);
  const int step = p.Y < 0 ? -1 : p.Y >= ClientRect().Bottom ? 1 : 0;
  if (!step) return;
  const int to = std::clamp(FItemIndex + step, 0, Count() - 1);
  if (FTrackSelect)
    MoveFocus(to, FMultiSelect, false, true);
  else
    ScrollIntoView(to);
}

// ---- messages

void TCustomListBox::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
      m.Result = 1;  // the paint fills everything
      return;
    case WM_PAINT:
      PaintHandler(m);
      return;
    case WM_KEYDOWN:
      HandleKey(static_cast<int>(m.WParam), KeyboardShiftState(), m);
      return;
    case WM_CHAR:
      HandleChar(static_cast<char32_t>(m.WParam), m);
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      HandleMouse(m);
      return;
    case WM_CANCELMODE:
      if (FTracking) {
        FTracking = false;
        if (GetCapture() == HandleValue()) ReleaseCapture();
      }
      TWinControl::DefaultHandler(m);
      return;
    case WM_TIMER:
      if (static_cast<uintptr_t>(m.WParam) == kScrollTimer) {
        AutoScrollTick();
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
    case WM_MOUSEWHEEL: {
      const int delta = static_cast<int16_t>(HiWord(m.WParam));
      SetTopIndex(FTopIndex - delta * 3 / WHEEL_DELTA);
      m.Result = 1;
      return;
    }
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (m.LParam == 0) {
        HandleScroll(m.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, m.WParam);
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
    case WM_SIZE:
      TWinControl::DefaultHandler(m);
      SetTopIndex(FTopIndex);
      UpdateScrollBars();
      Invalidate();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TWinControl::DefaultHandler(m);
      InvalidateItem(FItemIndex);
      return;
    case CN_COMMAND:
      if (HiWord(m.WParam) == LBN_SELCHANGE) {
        Changed();
        Click();
      } else if (HiWord(m.WParam) == LBN_DBLCLK) {
        DblClick();
      }
      return;
    case CN_DRAWITEM:
      FDrawPending = false;
      if (auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam))
        AnswerDrawItem(*FCanvas, *dis, [this](int i, TRect r, TOwnerDrawState s) { DrawItem(i, r, s); });
      m.Result = 1;
      return;
    case CN_MEASUREITEM: {
      FMeasurePending = false;
      auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
      if (!mi) return;
      int height = static_cast<int>(mi->itemHeight);
      MeasureItem(static_cast<int>(mi->itemID), height);
      mi->itemHeight = static_cast<UINT>(std::max(1, height));
      m.Result = 1;
      return;
    }
    default:
      if (m.Msg >= LB_ADDSTRING && m.Msg <= LB_ITEMFROMPOINT) {
        HandleListMessage(m);
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
  }
}

void TCustomListBox::HandleListMessage(TMessage& m) {
  const int n = Count();
  const int index = static_cast<int>(m.WParam);
  const bool inRange = index >= 0 && index < n;
  const char* text = reinterpret_cast<const char*>(m.LParam);
  switch (m.Msg) {
    case LB_ADDSTRING:
      m.Result = FItems->Add(text ? text : "");
      return;
    case LB_INSERTSTRING:
      if (index < -1 || index > n) {
        m.Result = LB_ERR;
        return;
      }
      FItems->Insert(index < 0 ? n : index, text ? text : "");
      m.Result = index < 0 ? n : index;
      return;
    case LB_DELETESTRING:
      if (!inRange) {
        m.Result = LB_ERR;
        return;
      }
      FItems->Delete(index);
      m.Result = Count();
      return;
    case LB_RESETCONTENT:
      FItems->Clear();
      return;
    case LB_SETSEL:
      if (!FMultiSelect) {
        m.Result = LB_ERR;
        return;
      }
      if (m.LParam < 0)
        SelectRange(0, n - 1, m.WParam != 0);
      else if (m.LParam < n)
        SetSelected(static_cast<int>(m.LParam), m.WParam != 0);
      return;
    case LB_SETCURSEL:
      if (index < -1 || index >= n) {
        m.Result = LB_ERR;
        return;
      }
      SetItemIndex(index);
      m.Result = index;
      return;
    case LB_GETSEL:
      m.Result = inRange ? Selected(index) : LB_ERR;
      return;
    case LB_GETCURSEL:
      m.Result = FItemIndex;
      return;
    case LB_GETTEXT:
      if (!inRange || !m.LParam) {
        m.Result = LB_ERR;
        return;
      }
      *reinterpret_cast<String*>(m.LParam) = FStore->Item(index).Text;
      m.Result = static_cast<intptr_t>(FStore->Item(index).Text.size());
      return;
    case LB_GETTEXTLEN:
      m.Result = inRange ? static_cast<intptr_t>(FStore->Item(index).Text.size()) : LB_ERR;
      return;
    case LB_GETCOUNT:
      m.Result = n;
      return;
    case LB_SELECTSTRING: {
      const int found = text ? FStore->FindPrefix(text, index < 0 ? 0 : index + 1) : -1;
      if (found >= 0) SetItemIndex(found);
      m.Result = found;
      return;
    }
    case LB_GETTOPINDEX:
      m.Result = FTopIndex;
      return;
    case LB_FINDSTRING:
      m.Result = text ? FStore->FindPrefix(text, index < 0 ? 0 : index + 1) : LB_ERR;
      return;
    case LB_FINDSTRINGEXACT: {
      m.Result = LB_ERR;
      if (!text) return;
      for (int k = 0; k < n; ++k) {
        const int i = ((index < 0 ? 0 : index + 1) + k) % n;
        if (FStore->Item(i).Text.size() == std::strlen(text) && FStore->FindPrefix(text, i) == i) {
          m.Result = i;
          return;
        }
      }
      return;
    }
    case LB_GETSELCOUNT:
      m.Result = FMultiSelect ? SelCount() : LB_ERR;
      return;
    case LB_GETHORIZONTALEXTENT:
      m.Result = FScrollWidth;
      return;
    case LB_SETHORIZONTALEXTENT:
      SetScrollWidth(index);
      return;
    case LB_SETTOPINDEX:
      if (!inRange && !(index == 0 && n == 0)) {
        m.Result = LB_ERR;
        return;
      }
      SetTopIndex(index);
      return;
    case LB_GETITEMRECT:
      if (!inRange || !m.LParam) {
        m.Result = LB_ERR;
        return;
      }
      *reinterpret_cast<TRect*>(m.LParam) = ItemRect(index);
      m.Result = 1;
      return;
    case LB_GETITEMDATA:
      m.Result = inRange ? reinterpret_cast<intptr_t>(FStore->Item(index).Object) : LB_ERR;
      return;
    case LB_SETITEMDATA:
      if (!inRange) {
        m.Result = LB_ERR;
        return;
      }
      FStore->MutableItem(index).Object = reinterpret_cast<TObject*>(m.LParam);
      return;
    case LB_SELITEMRANGE:
      if (FMultiSelect) SelectRange(LoWord(m.LParam), HiWord(m.LParam), m.WParam != 0);
      return;
    case LB_SETANCHORINDEX:
      FAnchor = inRange ? index : FAnchor;
      return;
    case LB_GETANCHORINDEX:
      m.Result = FAnchor;
      return;
    case LB_SETCARETINDEX:
      if (inRange) {
        InvalidateItem(FItemIndex);
        FItemIndex = index;
        InvalidateItem(index);
        ScrollIntoView(index);
      }
      return;
    case LB_GETCARETINDEX:
      m.Result = FItemIndex;
      return;
    case LB_SETITEMHEIGHT:
      if (FStyle == lbOwnerDrawVariable && inRange) {
        FStore->MutableItem(index).Height = std::max(1, static_cast<int>(m.LParam));
        Invalidate();
      } else {
        SetItemHeight(static_cast<int>(m.LParam));
      }
      return;
    case LB_GETITEMHEIGHT:
      m.Result = ItemHeightOf(inRange ? index : 0);
      return;
    case LB_ITEMFROMPOINT: {
      const int i = ItemAtPos({GetXLParam(m.LParam), GetYLParam(m.LParam)}, true);
      m.Result = i;
      return;
    }
    default:
      TWinControl::DefaultHandler(m);
      return;
  }
}

}  // namespace velmora
