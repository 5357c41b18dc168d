// TCustomComboBox's painting, keys, mouse and messages.
#include <algorithm>
#include <cstring>

#include "platform/controls/ComboBoxParts_p.h"
#include "platform/controls/TCustomComboBox.h"

namespace velmora {

// ---- painting

void TCustomComboBox::PaintWindow(HDC dc) {
  TRect client{0, 0, FWidth, FHeight};
  GetClientRect(HandleValue(), &client);
  if (FStyle == csSimple) {
    TBrush face;
    face.SetColor(clBtnFace);
    FillRect(dc, client, face.Handle());
    return;
  }
  Brush().SetColor(FColor);
  FillRect(dc, client, Brush().Handle());
  TRect edge = client;
  DrawEdge(dc, &edge, EDGE_SUNKEN, BF_RECT);
  TRect button = ButtonRect();
  DrawFrameControl(dc, &button, DFC_SCROLL,
                   DFCS_SCROLLCOMBOBOX | (FDroppedDown ? DFCS_PUSHED : 0) | (Enabled() ? 0 : DFCS_INACTIVE));
  if (HasEdit()) return;  // the inner edit paints the text
  // The chosen item in the text area: highlighted while focused and closed.
  TRect text = TextRect();
  InflateRect(text, -1, -1);
  const bool focused = Focused() && !FDroppedDown;
  DRAWITEMSTRUCT dis;
  dis.CtlType = ODT_COMBOBOX;
  dis.itemID = static_cast<UINT>(FItemIndex);
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState =
      ODS_COMBOBOXEDIT | (focused ? ODS_SELECTED | ODS_FOCUS : 0) | (Enabled() ? 0 : ODS_DISABLED);
  dis.hwndItem = HandleValue();
  dis.hDC = dc;
  dis.rcItem = text;
  dis.itemData = FItemIndex >= 0 ? reinterpret_cast<uintptr_t>(FItems->Item(FItemIndex).Object) : 0;
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, text.Left, text.Top, text.Right, text.Bottom);
  HWND parent = HandleValue() ? GetParent(HandleValue()) : nullptr;
  // An owner-drawn edit part is the parent's to draw (reflected back as CN_DRAWITEM).
  LRESULT answered = 0;
  if (IsOwnerDraw() && parent && (GetWindowLongPtr(HandleValue(), GWL_STYLE) & WS_CHILD)) {
    dis.CtlID = static_cast<UINT>(GetDlgCtrlID(HandleValue()));
    answered = SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  }
  if (!answered) Perform(CN_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  RestoreDC(dc, saved);
}

// ---- keys

bool TCustomComboBox::ComboKeyDown(int key, TShiftState shift) {
  const bool alt = shift.Contains(ssAlt);
  if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
    SetDroppedDown(!FDroppedDown);
    return true;
  }
  const int n = Count();
  if (FDroppedDown) {
    switch (key) {
      case VK_RETURN:
        CloseDropDown(true);
        return true;
      case VK_ESCAPE:
        CloseDropDown(false);
        return true;
      case VK_TAB:
        CloseDropDown(true);
        return false;
      default:
        break;
    }
    // The open list follows the keys; the choice waits for Enter or a click.
    const int to = ListKeyTarget(key, FList->ItemIndex(), n, FList->VisibleCount() - 1, !HasEdit(), false);
    if (to == -2) return false;
    if (n > 0) FList->MoveFocus(to, false, false, false);
    return true;
  }
  const int to = ListKeyTarget(key, FItemIndex, n, FDropDownCount - 1, !HasEdit(), false);
  if (to == -2) return false;
  if (n > 0) ChooseByUser(to);
  return true;
}

bool TCustomComboBox::ComboChar(char32_t cp) {
  // The list styles choose by the typed prefix.
  if (HasEdit() || cp < 32 || cp >= 0x80 || Count() == 0) return false;
  const int cur = FDroppedDown ? FList->ItemIndex() : FItemIndex;
  const int found = FTypeAhead.Find(*FItems, static_cast<char>(cp), cur, GetMessageTime(), FAutoComplete);
  if (found < 0) return true;
  if (FDroppedDown)
    FList->MoveFocus(found, false, false, false);
  else
    ChooseByUser(found);
  return true;
}

// ---- messages

void TCustomComboBox::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
      m.Result = 1;
      return;
    case WM_PAINT:
      PaintHandler(m);
      return;
    case WM_SIZE:
      TWinControl::DefaultHandler(m);
      LayoutParts();
      return;
    case WM_SETFOCUS:
      TWinControl::DefaultHandler(m);
      // The inner edit takes the focus of a combo that types.
      if (FEdit && FEdit->HandleAllocated()) {
        ::velmora::SetFocus(FEdit->HandleValue());
        FEdit->SelectAll();
      }
      Invalidate();
      return;
    case WM_KILLFOCUS:
      TWinControl::DefaultHandler(m);
      FocusLeft(HwndFromInt(m.WParam));
      Invalidate();
      return;
    case WM_GETDLGCODE:
      TWinControl::DefaultHandler(m);
      if (FDroppedDown) m.Result |= DLGC_WANTALLKEYS;
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (!ComboKeyDown(static_cast<int>(m.WParam), KeyboardShiftState())) TWinControl::DefaultHandler(m);
      return;
    case WM_CHAR:
      if (!ComboChar(static_cast<char32_t>(m.WParam))) TWinControl::DefaultHandler(m);
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const TPoint p{GetXLParam(m.LParam), GetYLParam(m.LParam)};
      if (CanFocus() && !Focused()) SetFocus();
      // The button, or anywhere on a combo without an edit, opens and closes the list.
      if (FStyle != csSimple && (!HasEdit() || ButtonRect().Contains(p))) SetDroppedDown(!FDroppedDown);
      return;
    }
    case WM_MOUSEWHEEL: {
      // A focused, closed combo takes the turn as a change of choice.
      const int delta = static_cast<int16_t>(HiWord(m.WParam));
      if (Focused() && !FDroppedDown && delta) {
        ComboKeyDown(delta > 0 ? VK_UP : VK_DOWN, TShiftState());
        m.Result = 1;
        return;
      }
      if (FDroppedDown) {
        m.Result = FList->Perform(m.Msg, m.WParam, m.LParam);
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
    }
    case WM_CANCELMODE:
      CloseDropDown(false);
      TWinControl::DefaultHandler(m);
      return;
    case CN_COMMAND:
      FNotifyPending = false;
      switch (HiWord(m.WParam)) {
        case CBN_DROPDOWN:
          DropDown();
          break;
        case CBN_CLOSEUP:
          CloseUp();
          break;
        case CBN_SELCHANGE:
          Click();
          Select();
          break;
        case CBN_EDITCHANGE:
          Change();
          break;
        case CBN_DBLCLK:
          DblClick();
          break;
        default:
          break;
      }
      return;
    case CN_DRAWITEM:
      if (auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam))
        AnswerDrawItem(*FCanvas, *dis, [this](int i, TRect r, TOwnerDrawState s) { DrawItem(i, r, s); });
      m.Result = 1;
      return;
    case CN_MEASUREITEM:
      if (auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam)) {
        int h = static_cast<int>(mi->itemHeight);
        MeasureItem(static_cast<int>(mi->itemID), h);
        mi->itemHeight = static_cast<UINT>(std::max(1, h));
      }
      m.Result = 1;
      return;
    default:
      if (m.Msg >= CB_GETEDITSEL && m.Msg <= CB_SETDROPPEDWIDTH) {
        HandleComboMessage(m);
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
  }
}

void TCustomComboBox::HandleComboMessage(TMessage& m) {
  const int n = Count();
  const int index = static_cast<int>(m.WParam);
  const bool inRange = index >= 0 && index < n;
  const char* text = reinterpret_cast<const char*>(m.LParam);
  switch (m.Msg) {
    case CB_ADDSTRING:
      m.Result = FItems->Add(text ? text : "");
      return;
    case CB_INSERTSTRING:
      if (index < -1 || index > n) {
        m.Result = CB_ERR;
        return;
      }
      FItems->Insert(index < 0 ? n : index, text ? text : "");
      m.Result = index < 0 ? n : index;
      return;
    case CB_DELETESTRING:
      if (!inRange) {
        m.Result = CB_ERR;
        return;
      }
      FItems->Delete(index);
      m.Result = Count();
      return;
    case CB_RESETCONTENT:
      FItems->Clear();
      return;
    case CB_GETCOUNT:
      m.Result = n;
      return;
    case CB_GETCURSEL:
      m.Result = FItemIndex;
      return;
    case CB_SETCURSEL:
      if (index < -1 || index >= n) {
        m.Result = CB_ERR;
        return;
      }
      SetItemIndex(index);
      m.Result = index;
      return;
    case CB_GETLBTEXT:
      if (!inRange || !m.LParam) {
        m.Result = CB_ERR;
        return;
      }
      *reinterpret_cast<String*>(m.LParam) = FItems->Item(index).Text;
      m.Result = static_cast<intptr_t>(FItems->Item(index).Text.size());
      return;
    case CB_GETLBTEXTLEN:
      m.Result = inRange ? static_cast<intptr_t>(FItems->Item(index).Text.size()) : CB_ERR;
      return;
    case CB_FINDSTRING:
      m.Result = text ? FItems->FindPrefix(text, index < 0 ? 0 : index + 1) : CB_ERR;
      return;
    case CB_FINDSTRINGEXACT:
      m.Result = text ? FItems->IndexOf(text) : CB_ERR;
      return;
    case CB_SELECTSTRING: {
      const int found = text ? FItems->FindPrefix(text, index < 0 ? 0 : index + 1) : -1;
      if (found >= 0) SetItemIndex(found);
      m.Result = found;
      return;
    }
    case CB_SHOWDROPDOWN:
      SetDroppedDown(m.WParam != 0);
      m.Result = 1;
      return;
    case CB_GETDROPPEDSTATE:
      m.Result = FDroppedDown;
      return;
    case CB_GETDROPPEDCONTROLRECT:
      if (m.LParam) *reinterpret_cast<TRect*>(m.LParam) = DropDownRect();
      m.Result = 1;
      return;
    case CB_GETITEMDATA:
      m.Result = inRange ? reinterpret_cast<intptr_t>(FItems->Item(index).Object) : CB_ERR;
      return;
    case CB_SETITEMDATA:
      if (!inRange) {
        m.Result = CB_ERR;
        return;
      }
      FItems->MutableItem(index).Object = reinterpret_cast<TObject*>(m.LParam);
      return;
    case CB_SETITEMHEIGHT:
      if (index >= 0) SetItemHeight(static_cast<int>(m.LParam));
      return;
    case CB_GETITEMHEIGHT:
      m.Result = index < 0 ? TextRect().Height() : ListItemHeight();
      return;
    case CB_LIMITTEXT:
      SetMaxLength(index);
      m.Result = 1;
      return;
    case CB_GETEDITSEL:
      m.Result = FEdit ? FEdit->Perform(EM_GETSEL, m.WParam, m.LParam) : CB_ERR;
      return;
    case CB_SETEDITSEL:
      if (!FEdit) {
        m.Result = CB_ERR;
        return;
      }
      FEdit->Perform(EM_SETSEL, static_cast<int16_t>(LoWord(m.LParam)),
                     static_cast<int16_t>(HiWord(m.LParam)));
      m.Result = 1;
      return;
    case CB_GETTOPINDEX:
      m.Result = FList->TopIndex();
      return;
    case CB_SETTOPINDEX:
      FList->SetTopIndex(index);
      return;
    default:
      TWinControl::DefaultHandler(m);
      return;
  }
}

}  // namespace velmora
