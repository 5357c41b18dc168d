// TWinControl's message handling: mouse routing to window-less children,
// the pointer's enter and leave, the keyboard with dialog keys, focus,
// painting and the position messages.
#include "platform/controls/Controls_p.h"
#include "platform/controls/MessageTable.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"
#include "platform/graphics/SavedDC.h"

namespace velmora {

// Routes each message of a window. Mouse messages first update which control the pointer is over
// and may then go to a window-less child; the rest go on to TControl::WndProc. Dispatch reflects
// notifications to the child window they came from, handles the messages it knows, and often ends
// in DefaultHandler, which calls the window procedure kept in FDefWndProc. Painting runs through
// PaintHandler: the window's own content first, then the graphic children in the same DC. The key
// handlers share one convention: a key set to 0 is consumed and goes no further.
void TWinControl::WndProc(TMessage& m) {
  if (detail::IsMouseMessage(m.Msg)) {
    if (m.Msg == WM_MOUSEMOVE) TrackMouse(m);
    if (RouteMouseToChild(m)) return;
  } else if (m.Msg == WM_MOUSELEAVE) {
    TPoint pos;
    GetCursorPos(&pos);
    detail::SetMouseControl(detail::ControlAtScreen(pos));
  }
  TControl::WndProc(m);
}

void TWinControl::TrackMouse(TMessage& m) {
  TRACKMOUSEEVENT tme;
  tme.dwFlags = TME_LEAVE;
  tme.hwndTrack = FHandle;
  TrackMouseEvent(&tme);
  // The message position is relative to this window, while ControlAtScreen takes screen
  // coordinates, as in the WM_MOUSELEAVE branch of WndProc.
  TPoint screen = ClientToScreen(detail::MessagePoint(m));
  detail::SetMouseControl(detail::ControlAtScreen(screen));
}

// Returns true when a window-less child got the message. A capture control is the target even with
// the pointer outside it; if its parent is not this control, the message is left to the normal
// path.
bool TWinControl::RouteMouseToChild(TMessage& m) {
  TControl* target = GetCaptureControl();
  if (target && target->Parent() != this) return false;
  if (!target) {
    if (FHandle && GetCapture() == FHandle) return false;  // the window itself holds the mouse
    target = ControlAtPos(detail::MessagePoint(m));
  }
  if (!target) return false;
  TPoint p = detail::MessagePoint(m);
  // The child gets the position in its own coordinates: with Left 30 and Top 20, a click at (35,
  // 50) arrives as (5, 30).
  m.Result = target->Perform(m.Msg, m.WParam, PointToLParam(p.X - target->Left(), p.Y - target->Top()));
  // The window's own procedure turns a right click into WM_CONTEXTMENU, which
  // asks the window-less child first.
  if (m.Msg == WM_RBUTTONUP && target->Parent() == this) DefaultHandler(m);
  return true;
}

// ---- keyboard

bool TWinControl::WantsKey(int key, intptr_t dlgCode) const {
  switch (key) {
    case VK_TAB:
      // A memo that wants Enter (DLGC_WANTALLKEYS) still lets Tab move on.
      return dlgCode & DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return dlgCode & (DLGC_WANTARROWS | DLGC_WANTALLKEYS);
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_CANCEL:
      return dlgCode & DLGC_WANTALLKEYS;
    default:
      return true;
  }
}

// Returns true when a handler set the key to 0, and Dispatch then skips DefaultHandler. The form
// != this test keeps a form from getting its own key twice.
bool TWinControl::DoKeyDown(TMessage& m) {
  TCustomForm* form = GetParentForm();
  int key = static_cast<int>(m.WParam);
  TShiftState shift = KeyboardShiftState();
  // With KeyPreview the form sees every key first.
  if (form && form != this && form->KeyPreview()) {
    form->KeyDown(key, shift);
    if (key == 0) {
      m.WParam = 0;
      return true;
    }
  }
  KeyDown(key, shift);
  // Written back so that DefaultHandler sees a key the handlers replaced: VK_RETURN (13) changed
  // to VK_TAB (9) reaches the window procedure as 9.
  m.WParam = key;
  return key == 0;
}

void TWinControl::KeyDown(int& Key, TShiftState Shift) {
  if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(int& Key, TShiftState Shift) {
  if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

// ---- painting

void TWinControl::PaintWindow(HDC dc) {
  // A subclassed system class paints itself into the DC; our own classes
  // have nothing to paint here.
  if (FDefWndProc && FDefWndProc != &DefWindowProc) {
    // Goes straight to DefaultHandler: sent through Perform, a WM_PAINT with a DC in WParam would
    // come back to PaintHandler and recurse.
    TMessage m{WM_PAINT, reinterpret_cast<intptr_t>(dc), 0, 0};
    DefaultHandler(m);
  }
}

void TWinControl::PaintControls(HDC dc, TControl* first) {
  if (FGraphicCount == 0) return;  // windowed children paint themselves
  const std::vector<TControl*>& list = ControlList();
  auto it = list.begin();
  if (first) it = std::find(list.begin(), list.end(), first);
  for (; it != list.end(); ++it) {
    TControl* c = *it;
    if (c->FIsWindowed || !c->Visible()) continue;
    TRect r = c->BoundsRect();
    if (!RectVisible(dc, r)) continue;
    TSavedDC saved(dc);
    OffsetViewportOrgEx(dc, r.Left, r.Top);
    IntersectClipRect(dc, 0, 0, r.Width(), r.Height());
    c->Perform(WM_PAINT, reinterpret_cast<intptr_t>(dc), 0);
  }
}

void TWinControl::PaintHandler(TMessage& m) {
  HDC dc = reinterpret_cast<HDC>(m.WParam);
  PAINTSTRUCT ps;
  bool own = dc == nullptr;
  if (own) {
    PrefetchPaint();
    dc = BeginPaint(FHandle, &ps);
  }
  if (!dc) return;
  // The DC's state is kept for the graphic children only, or for a caller's
  // DC; a paint DC of our own with none to follow goes with EndPaint as is.
  const bool keep = !own || FGraphicCount > 0;
  try {
    TSavedDC saved(keep ? dc : nullptr);
    PaintWindow(dc);
    if (keep) {
      saved.Restore();
      PaintControls(dc);
    }
  } catch (...) {
    if (own) EndPaint(FHandle, &ps);
    throw;
  }
  if (own) EndPaint(FHandle, &ps);
  if (!keep && FGraphicCount > 0) {
    // Graphic children came during the paint, which left the DC as it
    // pleased: the area is painted again at once, with them, in a clean DC.
    InvalidateRect(FHandle, &ps.rcPaint, false);
    UpdateWindow(FHandle);
  }
}

void TWinControl::PaintTo(HDC dc, int x, int y) {
  TSavedDC saved(dc);
  OffsetViewportOrgEx(dc, x, y);
  IntersectClipRect(dc, 0, 0, FWidth, FHeight);
  Perform(WM_ERASEBKGND, reinterpret_cast<intptr_t>(dc), 0);
  Perform(WM_PAINT, reinterpret_cast<intptr_t>(dc), 0);
  for (TControl* c : ControlList())
    if (c->FIsWindowed && c->Visible()) static_cast<TWinControl*>(c)->PaintTo(dc, c->Left(), c->Top());
}

void TWinControl::HandleEraseBackground(TMessage& m) {
  HDC dc = reinterpret_cast<HDC>(m.WParam);
  m.Result = 1;
  if (!dc) return;
  TRect r = ClientRect();
  if (ParentBackground() && FParent) {
    // The parent's colour shows through.
    TBrush b;
    b.SetColor(FParent->Color());
    FillRect(dc, r, b.Handle());
    return;
  }
  if (FColor == clNone) return;
  Brush().SetColor(FColor);
  FillRect(dc, r, Brush().Handle());
}

// ---- focus

void TWinControl::HandleFocusMessage(TMessage& m) {
  // Only gaining the focus is recorded with the form; WM_KILLFOCUS just goes to the default
  // handler.
  if (m.Msg == WM_SETFOCUS) {
    if (TCustomForm* form = GetParentForm()) {
      if (form != this) form->SetFocusedControl(this);
    }
  }
  DefaultHandler(m);
}

// ---- notifications reflected to the child they come from

bool TWinControl::ReflectToChild(TMessage& m) {
  // Passes a notification to the control whose window sent it, as CN_BASE + Msg, and returns that
  // control's result. False means that no other control was found, and Dispatch goes on with the
  // message itself.
  HWND child = nullptr;
  switch (m.Msg) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      child = HwndFromInt(m.LParam);
      break;
    case WM_NOTIFY:
      if (m.LParam) child = reinterpret_cast<const NMHDR*>(m.LParam)->hwndFrom;
      break;
    case WM_DRAWITEM:
      if (m.LParam) {
        auto* di = reinterpret_cast<const DRAWITEMSTRUCT*>(m.LParam);
        // For menu items hwndItem holds a menu handle, not a window.
        if (di->CtlType != ODT_MENU) child = di->hwndItem;
      }
      break;
    case WM_MEASUREITEM:
      if (m.LParam) {
        auto* mi = reinterpret_cast<const MEASUREITEMSTRUCT*>(m.LParam);
        // MEASUREITEMSTRUCT carries no window handle, so the child is looked up by its control ID.
        if (mi->CtlType != ODT_MENU && FHandle) child = GetDlgItem(FHandle, static_cast<int>(mi->CtlID));
      }
      break;
    default:
      return false;
  }
  if (!child || child == FHandle) return false;
  TWinControl* control = FindWinControl(child);
  if (!control) return false;
  m.Result = control->Perform(CN_BASE + m.Msg, m.WParam, m.LParam);
  return true;
}

// ---- the message handlers

void TWinControl::WMPaint(TMessage& m) {
  if (m.WParam || FGraphicCount > 0 || FDefWndProc == &DefWindowProc)
    PaintHandler(m);
  else
    DefaultHandler(m);
}

void TWinControl::WMWindowPosChanged(TMessage& m) {
  if (FHandle) UpdateBounds();
  DefaultHandler(m);
}

void TWinControl::WMSize(TMessage& m) {
  DefaultHandler(m);
  Realign();
  Resize();
}

void TWinControl::WMSetCursor(TMessage& m) {
  if (LoWord(m.LParam) == HTCLIENT && Screen) {
    TCursor cursor = Screen->Cursor();
    if (cursor == crDefault) {
      TPoint pos;
      GetCursorPos(&pos);
      TControl* c = ControlAtPos(ScreenToClient(pos));
      cursor = c ? c->Cursor() : Cursor();
    }
    if (cursor != crDefault) {
      ::velmora::SetCursor(Screen->Cursors(cursor));
      m.Result = 1;
      return;
    }
  }
  DefaultHandler(m);
}

void TWinControl::CNKeyDown(TMessage& m) {
  int key = static_cast<int>(m.WParam);
  m.Result = 1;
  if (!IsDesigning()) {
    if (key == VK_TAB || key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN ||
        key == VK_RETURN || key == VK_ESCAPE || key == VK_CANCEL) {
      intptr_t code = Perform(WM_GETDLGCODE, 0, 0);
      TCustomForm* form = GetParentForm();
      if (!WantsKey(key, code) && form && form->Perform(CM_DIALOGKEY, key, m.LParam) != 0) return;
    }
  }
  m.Result = 0;
}

void TWinControl::CNChar(TMessage& m) {
  TCustomForm* form = GetParentForm();
  intptr_t code = Perform(WM_GETDLGCODE, 0, 0);
  if (!(code & DLGC_WANTCHARS) && form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0) {
    m.Result = 1;
    return;
  }
  m.Result = 0;
}

void TWinControl::CNSysChar(TMessage& m) {
  // Alt plus an accelerator, whatever the focused control takes as text;
  // Alt+Space belongs to the window's system menu.
  TCustomForm* form = GetParentForm();
  m.Result = m.WParam != VK_SPACE && form && form->Perform(CM_DIALOGCHAR, m.WParam, m.LParam) != 0;
}

void TWinControl::WMKeyDown(TMessage& m) {
  if (!DoKeyDown(m)) DefaultHandler(m);
}

void TWinControl::WMKeyUp(TMessage& m) {
  int key = static_cast<int>(m.WParam);
  TShiftState shift = KeyboardShiftState();
  TCustomForm* form = GetParentForm();
  if (form && form != this && form->KeyPreview()) {
    form->KeyUp(key, shift);
    if (key == 0) return;
  }
  KeyUp(key, shift);
  if (key != 0) DefaultHandler(m);
}

void TWinControl::WMChar(TMessage& m) {
  // WParam is a code point; the key events see one byte: the character
  // itself, or the lead byte of its UTF-8 form (never an ASCII letter or
  // digit), so filters refuse what they do not know.
  const auto cp = static_cast<uint32_t>(m.WParam);
  const char typed = static_cast<char>(cp < 0x80      ? cp
                                       : cp < 0x800   ? 0xC0 | (cp >> 6)
                                       : cp < 0x10000 ? 0xE0 | (cp >> 12)
                                                      : 0xF0);
  char ch = typed;
  TCustomForm* form = GetParentForm();
  if (form && form != this && form->KeyPreview()) {
    form->KeyPress(ch);
    if (ch == 0) return;
  }
  KeyPress(ch);
  if (ch != typed) m.WParam = static_cast<unsigned char>(ch);
  if (ch != 0) DefaultHandler(m);
}

void TWinControl::CMDialogKey(TMessage& m) {
  // Offered to every child until one takes it.
  for (size_t i = 0; i < ControlList().size(); ++i) {
    m.Result = ControlList()[i]->Perform(m.Msg, m.WParam, m.LParam);
    if (m.Result != 0) return;
  }
}

void TWinControl::PerformOnChildren(TMessage& m) {
  for (size_t i = 0; i < ControlList().size(); ++i) ControlList()[i]->Perform(m.Msg, m.WParam, m.LParam);
}

void TWinControl::CMEnter(TMessage&) {
  DoEnter();
}

void TWinControl::CMExit(TMessage&) {
  DoExit();
}

void TWinControl::CMEnabledChanged(TMessage&) {
  if (FHandle) EnableWindow(FHandle, FEnabled);
  Invalidate();
}

void TWinControl::CMVisibleChanged(TMessage&) {
  if (FHandle) {
    if (FParent || FParentWindow) ShowWindow(FHandle, FVisible ? SW_SHOWNA : SW_HIDE);
  } else if (FVisible) {
    UpdateShowing();
  }
}

void TWinControl::CMColorChanged(TMessage&) {
  if (FBrush) FBrush->SetColor(FColor);
  Invalidate();
  for (size_t i = 0; i < ControlList().size(); ++i) ControlList()[i]->Perform(CM_PARENTCOLORCHANGED, 0, 0);
}

void TWinControl::CMFontChanged(TMessage&) {
  Invalidate();
  for (size_t i = 0; i < ControlList().size(); ++i) ControlList()[i]->Perform(CM_PARENTFONTCHANGED, 0, 0);
}

void TWinControl::CMShowHintChanged(TMessage&) {
  for (size_t i = 0; i < ControlList().size(); ++i) ControlList()[i]->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TWinControl::CMParentShowHintChanged(TMessage& m) {
  TControl::Dispatch(m);
  for (size_t i = 0; i < ControlList().size(); ++i) ControlList()[i]->Perform(CM_PARENTSHOWHINTCHANGED, 0, 0);
}

void TWinControl::CMSystemChanged(TMessage& m) {
  PerformOnChildren(m);
  Invalidate();
}

void TWinControl::WMSysColorChange(TMessage& m) {
  Perform(CM_SYSCOLORCHANGE, 0, 0);
  DefaultHandler(m);
}

void TWinControl::WMContextMenu(TMessage& m) {
  // A window-less child under the pointer is asked first.
  TPoint p{GetXLParam(m.LParam), GetYLParam(m.LParam)};
  if (!(p.X == -1 && p.Y == -1) && FHandle)
    if (TControl* child = ControlAtPos(ScreenToClient(p))) {
      m.Result = child->Perform(m.Msg, m.WParam, m.LParam);
      if (m.Result) return;
    }
  TControl::Dispatch(m);
}

void TWinControl::WMGetMinMaxInfo(TMessage& m) {
  DefaultHandler(m);
  auto* mmi = reinterpret_cast<MINMAXINFO*>(m.LParam);
  if (mmi && FRare && FRare->Constraints) {
    const TSizeConstraints& c = *FRare->Constraints;
    if (c.MinWidth() > 0) mmi->ptMinTrackSize.X = c.MinWidth();
    if (c.MinHeight() > 0) mmi->ptMinTrackSize.Y = c.MinHeight();
    if (c.MaxWidth() > 0) mmi->ptMaxTrackSize.X = c.MaxWidth();
    if (c.MaxHeight() > 0) mmi->ptMaxTrackSize.Y = c.MaxHeight();
  }
}

void TWinControl::CMRecreateWnd(TMessage&) {
  RecreateWnd();
}

void TWinControl::CMInvalidate(TMessage&) {
  Invalidate();
}

void TWinControl::WMNotification(TMessage& m) {
  if (!ReflectToChild(m)) TControl::Dispatch(m);
}

void TWinControl::Dispatch(TMessage& m) {
  static constexpr auto kHandlers = MakeMessageTable<TWinControl>({
      {WM_PAINT, &TWinControl::WMPaint},
      {WM_ERASEBKGND, &TWinControl::HandleEraseBackground},
      {WM_SETFOCUS, &TWinControl::HandleFocusMessage},
      {WM_KILLFOCUS, &TWinControl::HandleFocusMessage},
      {WM_WINDOWPOSCHANGED, &TWinControl::WMWindowPosChanged},
      {WM_SIZE, &TWinControl::WMSize},
      {WM_SETCURSOR, &TWinControl::WMSetCursor},
      {CN_KEYDOWN, &TWinControl::CNKeyDown},
      {CN_SYSKEYDOWN, &TWinControl::CNKeyDown},
      {CN_CHAR, &TWinControl::CNChar},
      {CN_SYSCHAR, &TWinControl::CNSysChar},
      {WM_KEYDOWN, &TWinControl::WMKeyDown},
      {WM_SYSKEYDOWN, &TWinControl::WMKeyDown},
      {WM_KEYUP, &TWinControl::WMKeyUp},
      {WM_SYSKEYUP, &TWinControl::WMKeyUp},
      {WM_CHAR, &TWinControl::WMChar},
      {CM_DIALOGKEY, &TWinControl::CMDialogKey},
      {CM_DIALOGCHAR, &TWinControl::CMDialogKey},
      {CM_FOCUSCHANGED, &TWinControl::PerformOnChildren},
      {CM_ENTER, &TWinControl::CMEnter},
      {CM_EXIT, &TWinControl::CMExit},
      {CM_ENABLEDCHANGED, &TWinControl::CMEnabledChanged},
      {CM_VISIBLECHANGED, &TWinControl::CMVisibleChanged},
      {CM_COLORCHANGED, &TWinControl::CMColorChanged},
      {CM_FONTCHANGED, &TWinControl::CMFontChanged},
      {CM_SHOWHINTCHANGED, &TWinControl::CMShowHintChanged},
      {CM_PARENTSHOWHINTCHANGED, &TWinControl::CMParentShowHintChanged},
      {CM_SYSCOLORCHANGE, &TWinControl::CMSystemChanged},
      {CM_SYSFONTCHANGED, &TWinControl::CMSystemChanged},
      {WM_SYSCOLORCHANGE, &TWinControl::WMSysColorChange},
      {WM_CONTEXTMENU, &TWinControl::WMContextMenu},
      {WM_GETMINMAXINFO, &TWinControl::WMGetMinMaxInfo},
      {CM_RECREATEWND, &TWinControl::CMRecreateWnd},
      {CM_INVALIDATE, &TWinControl::CMInvalidate},
      // Notifications go back to the child they come from, as CN_ + the message.
      {WM_COMMAND, &TWinControl::WMNotification},
      {WM_HSCROLL, &TWinControl::WMNotification},
      {WM_VSCROLL, &TWinControl::WMNotification},
      {WM_CTLCOLORMSGBOX, &TWinControl::WMNotification},
      {WM_CTLCOLOREDIT, &TWinControl::WMNotification},
      {WM_CTLCOLORLISTBOX, &TWinControl::WMNotification},
      {WM_CTLCOLORBTN, &TWinControl::WMNotification},
      {WM_CTLCOLORDLG, &TWinControl::WMNotification},
      {WM_CTLCOLORSCROLLBAR, &TWinControl::WMNotification},
      {WM_CTLCOLORSTATIC, &TWinControl::WMNotification},
      {WM_NOTIFY, &TWinControl::WMNotification},
      {WM_DRAWITEM, &TWinControl::WMNotification},
      {WM_MEASUREITEM, &TWinControl::WMNotification},
  });
  if (!kHandlers.Dispatch(*this, m)) TControl::Dispatch(m);
}

void TWinControl::DefaultHandler(TMessage& m) {
  // Messages go on with their current WParam, including keys changed by handlers. Without a
  // window, TControl's handler takes over.
  if (FHandle && FDefWndProc) {
    m.Result = CallWindowProc(FDefWndProc, FHandle, m.Msg, m.WParam, m.LParam);
    return;
  }
  TControl::DefaultHandler(m);
}

}  // namespace velmora
