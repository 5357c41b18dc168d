// TCustomComboBox: items, the choice, the text, the inner edit and the list
// (a popup for the drop-down styles, a child for csSimple). Painting, keys,
// the mouse and the messages are in ComboBoxInput.cpp.
#include "platform/controls/TCustomComboBox.h"

#include <algorithm>

#include "platform/base/Properties.h"
#include "platform/controls/ComboBoxParts_p.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TextControls_p.h"
#include "platform/graphics/Fonts.h"

namespace velmora {

// ---- TComboBoxEdit

TComboBoxEdit::TComboBoxEdit(TCustomComboBox* combo) : TCustomEdit(combo), FCombo(combo) {
  FTabStop = false;
  SetAutoSize(false);
  SetBorderStyle(bsNone);
}

void TComboBoxEdit::Change() {
  TCustomEdit::Change();
  FCombo->EditChanged();
}

void TComboBoxEdit::KeyDown(int& Key, TShiftState Shift) {
  // The combo hears its edit's keys first, then takes its own.
  FCombo->KeyDown(Key, Shift);
  if (Key && FCombo->ComboKeyDown(Key, Shift)) Key = 0;
  if (Key) TCustomEdit::KeyDown(Key, Shift);
}

void TComboBoxEdit::KeyPress(char& Key) {
  FCombo->KeyPress(Key);
  if (Key) TCustomEdit::KeyPress(Key);
}

void TComboBoxEdit::KeyUp(int& Key, TShiftState Shift) {
  FCombo->KeyUp(Key, Shift);
  if (Key) TCustomEdit::KeyUp(Key, Shift);
}

void TComboBoxEdit::Dispatch(TMessage& m) {
  if (m.Msg == WM_SETFOCUS) {
    // The form's active control is the combo, not its inner edit.
    if (TCustomForm* form = GetParentForm()) form->SetFocusedControl(FCombo);
    DefaultHandler(m);
    return;
  }
  TCustomEdit::Dispatch(m);
}

void TComboBoxEdit::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_GETDLGCODE:
      TCustomEdit::DefaultHandler(m);
      // While the list is open Enter and Escape are the list's.
      if (FCombo->DroppedDown()) m.Result |= DLGC_WANTALLKEYS;
      return;
    case WM_MOUSEWHEEL:
      m.Result = FCombo->Perform(m.Msg, m.WParam, m.LParam);
      return;
    case WM_KILLFOCUS:
      TCustomEdit::DefaultHandler(m);
      FCombo->FocusLeft(HwndFromInt(m.WParam));
      return;
    default:
      TCustomEdit::DefaultHandler(m);
      return;
  }
}

// ---- TComboBoxList

TComboBoxList::TComboBoxList(TCustomComboBox* combo, bool popup)
    : TCustomListBox(combo), FCombo(combo), FPopup(popup) {
  FHotTrack = popup;
  FTabStop = !popup;
  if (popup) FVisible = false;
  SetBorderStyle(popup ? bsNone : bsSingle);
  ShareItems(combo->FItems.get());
}

void TComboBoxList::CreateParams(TCreateParams& P) {
  TCustomListBox::CreateParams(P);
  if (!FPopup) return;
  // A window of its own over everything, never activated: the focus stays
  // in the combo.
  P.Style = (P.Style & ~(WS_CHILD | WS_TABSTOP)) | WS_POPUP | WS_BORDER | WS_CLIPSIBLINGS;
  P.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  P.WndParent = nullptr;
}

bool TComboBoxList::IsOwnerDraw() const {
  return FCombo->IsOwnerDraw();
}

void TComboBoxList::SelectionChanged() {
  // The simple list chooses as the user moves in it; the drop-down only
  // follows the pointer until a choice closes it.
  if (!FPopup) FCombo->ChooseByUser(ItemIndex());
}

void TComboBoxList::ItemDoubleClicked() {
  if (!FPopup) FCombo->Notify(CBN_DBLCLK);
}

void TComboBoxList::Open(const TRect& screen) {
  SetBounds(screen.Left, screen.Top, screen.Width(), screen.Height());
  FVisible = true;
  HWND h = Handle();
  SetWindowPos(h, HWND_TOPMOST, screen.Left, screen.Top, screen.Width(), screen.Height(),
               SWP_SHOWWINDOW | SWP_NOACTIVATE);
  UpdateScrollBars();
  if (ItemIndex() >= 0) ScrollIntoView(ItemIndex());
  FScrollTracking = false;
  SetCapture(h);
  UpdateWindow(h);
}

void TComboBoxList::Close() {
  FVisible = false;
  if (!HandleAllocated()) return;
  FScrollTracking = false;
  if (GetCapture() == HandleValue()) ReleaseCapture();
  ShowWindow(HandleValue(), SW_HIDE);
}

void TComboBoxList::DefaultHandler(TMessage& m) {
  if (!FPopup) {
    TCustomListBox::DefaultHandler(m);
    return;
  }
  const HWND h = HandleValue();
  const TPoint p{GetXLParam(m.LParam), GetYLParam(m.LParam)};
  switch (m.Msg) {
    case WM_MOUSEMOVE: {
      const int index = ItemAtPos(p, true);
      if (index >= 0 && index != ItemIndex()) MoveFocus(index, false, false, false);
      return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      TRect window;
      GetWindowRect(h, &window);
      const TPoint screen = ClientToScreen(p);
      if (!window.Contains(screen)) {
        // A press anywhere else closes the list without a choice.
        FCombo->CloseDropDown(false);
        return;
      }
      if (!ClientRect().Contains(p)) {
        // On the list's own scroll bar: its loop runs, then the capture comes back.
        FScrollTracking = true;
        SendMessage(h, WM_NCLBUTTONDOWN, HTVSCROLL, PointToLParam(screen.X, screen.Y));
        return;
      }
      FPressedInside = true;
      return;
    }
    case WM_LBUTTONUP: {
      const int index = ItemAtPos(p, true);
      // The release after the press that opened the list chooses only over an item.
      if (index >= 0) {
        MoveFocus(index, false, false, false);
        FCombo->CloseDropDown(true);
      }
      FPressedInside = false;
      return;
    }
    case WM_CAPTURECHANGED:
      if (HwndFromInt(m.LParam) == h) return;
      if (FScrollTracking && FVisible) {
        FScrollTracking = false;
        SetCapture(h);
        return;
      }
      if (FVisible) FCombo->CloseDropDown(false);
      return;
    case WM_MOUSEACTIVATE:
      m.Result = MA_NOACTIVATE;
      return;
    default:
      TCustomListBox::DefaultHandler(m);
      return;
  }
}

// ---- TCustomComboBox

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TWinControl(AOwner),
      FItems(std::make_unique<TListBoxStrings>()),
      FCanvas(std::make_unique<TControlCanvas>(this)) {
  // No csCaptureMouse: the open drop-down list holds the mouse.
  FControlStyle = {csSetCaption, csDoubleClicks, csFixedHeight, csOpaque};
  SetParentColor(false);
  FColor = clWindow;
  Brush().SetColor(FColor);
  FWidth = 145;
  FHeight = 21;
  FTabStop = true;
  FItems->OnItemChange = [this](TItemChange c, int i) { ItemsChanged(c, i); };
  LayoutParts();
}

TCustomComboBox::~TCustomComboBox() {
  // The parts go first, while the combo and its items they point to are
  // whole; an open list closes without a word.
  FDroppedDown = false;
  if (FList) FList->Close();
  delete FList;
  FList = nullptr;
  delete FEdit;
  FEdit = nullptr;
  FItems->OnItemChange = nullptr;
}

TCustomEdit* TCustomComboBox::EditControl() const {
  return FEdit;
}

TCustomListBox* TCustomComboBox::ListControl() const {
  return FList;
}

HWND TCustomComboBox::EditHandle() const {
  return FEdit ? FEdit->HandleValue() : nullptr;
}

HWND TCustomComboBox::ListHandle() const {
  return FList ? FList->HandleValue() : nullptr;
}

bool TCustomComboBox::Focused() const {
  const HWND f = GetFocus();
  return f && (f == HandleValue() || f == EditHandle() || f == ListHandle());
}

int TCustomComboBox::ListItemHeight() const {
  if (IsOwnerDraw()) return std::max(1, FItemHeight);
  return std::max(1, FindFontFace(Font().Log())->Metrics().Height);
}

// ---- the parts

void TCustomComboBox::LayoutParts() {
  // The inner edit of the styles that type.
  if (HasEdit() && !FEdit) {
    FEdit = new TComboBoxEdit(this);
    FEdit->SetMaxLength(FMaxLength);
    FEdit->SetCharCase(FCharCase);
    FEdit->SetText(FText);
    FEdit->SetParent(this);
  } else if (!HasEdit() && FEdit) {
    delete FEdit;
    FEdit = nullptr;
  }
  const bool simple = FStyle == csSimple;
  if (FList && FList->FPopup == simple) {
    delete FList;
    FList = nullptr;
  }
  if (!FList) {
    FList = new TComboBoxList(this, !simple);
    if (simple) FList->SetParent(this);
  }
  FList->SetStyle(FStyle == csOwnerDrawVariable ? lbOwnerDrawVariable
                  : IsOwnerDraw()               ? lbOwnerDrawFixed
                                                : lbStandard);
  FList->SetItemHeight(FItemHeight);
  const TRect client{0, 0, FWidth, FHeight};
  if (simple) {
    const int editH = ListItemHeight() + 8;
    if (FEdit) {
      FEdit->SetBorderStyle(bsSingle);
      FEdit->SetBounds(0, 0, client.Width(), editH);
    }
    FList->SetBounds(0, editH, client.Width(), std::max(0, client.Height() - editH));
    return;
  }
  if (FEdit) {
    FEdit->SetBorderStyle(bsNone);
    TRect t = TextRect();
    InflateRect(t, -1, -1);
    FEdit->SetBounds(t.Left, t.Top, t.Width(), t.Height());
  }
}

TRect TCustomComboBox::ButtonRect() const {
  if (FStyle == csSimple) return {};
  const int w = GetSystemMetrics(SM_CXVSCROLL);
  return {std::max(2, FWidth - 2 - w), 2, std::max(2, FWidth - 2), std::max(2, FHeight - 2)};
}

TRect TCustomComboBox::TextRect() const {
  if (FStyle == csSimple) return {0, 0, FWidth, ListItemHeight() + 8};
  return {2, 2, ButtonRect().Left, std::max(2, FHeight - 2)};
}

void TCustomComboBox::AdjustHeight() {
  if (FStyle == csSimple || IsLoading()) return;
  const int h = ListItemHeight() + 8;
  if (h != FHeight) SetHeight(h);
}

void TCustomComboBox::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  LayoutParts();
}

void TCustomComboBox::FontChanged() {
  TWinControl::FontChanged();
  if (FList) FList->Font().Assign(Font());
  AdjustHeight();
  LayoutParts();
}

void TCustomComboBox::Loaded() {
  TWinControl::Loaded();
  AdjustHeight();
  LayoutParts();
}

// ---- properties

void TCustomComboBox::SetStyle(TComboBoxStyle v) {
  if (FStyle == v) return;
  CloseDropDown(false);
  const String text = Text();
  FStyle = v;
  LayoutParts();
  if (HasEdit() && FEdit) {
    FSettingText = true;
    FEdit->SetText(text);
    FSettingText = false;
  }
  ShowChosenText();
  RecreateWnd();
  AdjustHeight();
  Invalidate();
}

void TCustomComboBox::SetItemHeight(int v) {
  if (v < 1 || v == FItemHeight) return;
  FItemHeight = v;
  if (FList) FList->SetItemHeight(v);
  AdjustHeight();
  LayoutParts();
  Invalidate();
}

void TCustomComboBox::SetMaxLength(int v) {
  FMaxLength = std::max(0, v);
  if (FEdit) FEdit->SetMaxLength(FMaxLength);
}

void TCustomComboBox::SetCharCase(TEditCharCase v) {
  FCharCase = v;
  if (FEdit) FEdit->SetCharCase(v);
}

void TCustomComboBox::SetItemIndex(int v) {
  if (v < -1 || v >= Count()) return;
  FItemIndex = v;
  ShowChosenText();
  if (FList && !FDroppedDown) FList->SetItemIndex(v);
  Invalidate();
}

String TCustomComboBox::Text() const {
  if (HasEdit() && FEdit) return FEdit->Text();
  return FItemIndex >= 0 ? FItems->Item(FItemIndex).Text : String();
}

void TCustomComboBox::SetText(const String& v) {
  if (HasEdit() && FEdit) {
    FSettingText = true;
    FEdit->SetText(v);
    FSettingText = false;
    FText = FEdit->Text();
    FItemIndex = FItems->IndexOf(FText);
    if (FList && !FDroppedDown) FList->SetItemIndex(FItemIndex);
  } else {
    FText = v;
    SetItemIndex(FItems->IndexOf(v));
  }
  Invalidate();
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TCustomComboBox::ShowChosenText() {
  const String text = FItemIndex >= 0 ? FItems->Item(FItemIndex).Text : String();
  FText = text;
  if (!FEdit) return;
  FSettingText = true;
  FEdit->SetText(text);
  if (FEdit->Focused()) FEdit->SelectAll();
  FSettingText = false;
}

int TCustomComboBox::SelStart() const {
  return FEdit ? FEdit->SelStart() : 0;
}
void TCustomComboBox::SetSelStart(int v) {
  if (FEdit) FEdit->SetSelStart(v);
}
int TCustomComboBox::SelLength() const {
  return FEdit ? FEdit->SelLength() : 0;
}
void TCustomComboBox::SetSelLength(int v) {
  if (FEdit) FEdit->SetSelLength(v);
}
String TCustomComboBox::SelText() const {
  return FEdit ? FEdit->SelText() : String();
}
void TCustomComboBox::SelectAll() {
  if (FEdit) FEdit->SelectAll();
}

// ---- items and choices

void TCustomComboBox::ItemsChanged(TItemChange change, int index) {
  const int before = FItemIndex;
  switch (change) {
    case TItemChange::Inserted:
      if (FItemIndex >= index) ++FItemIndex;
      break;
    case TItemChange::Deleted:
      if (FItemIndex == index)
        FItemIndex = -1;
      else if (FItemIndex > index)
        --FItemIndex;
      break;
    case TItemChange::Cleared:
    case TItemChange::Reordered:
      FItemIndex = -1;
      break;
    case TItemChange::Changed:
      break;
  }
  if (FList) FList->ForwardItemsChanged(change, index);
  if (FList && !FDroppedDown) FList->SetItemIndex(FItemIndex);
  // The list styles show the chosen item; an edit keeps what was typed.
  if (!HasEdit() && (FItemIndex != before || change == TItemChange::Changed)) ShowChosenText();
  if (FDroppedDown && change != TItemChange::Changed)
    FList->SetBounds(DropDownRect().Left, DropDownRect().Top, DropDownRect().Width(),
                     DropDownRect().Height());
  Invalidate();
}

void TCustomComboBox::ChooseByUser(int index) {
  if (index < -1 || index >= Count() || index == FItemIndex) return;
  FItemIndex = index;
  ShowChosenText();
  if (FList && !FDroppedDown) FList->SetItemIndex(index);
  Invalidate();
  Notify(CBN_SELCHANGE);
}

void TCustomComboBox::EditChanged() {
  if (FSettingText) return;
  FText = FEdit->Text();
  FItemIndex = FItems->IndexOf(FText);
  if (FList && !FDroppedDown) FList->SetItemIndex(FItemIndex);
  Notify(CBN_EDITCHANGE);
}

void TCustomComboBox::Notify(int code) {
  if (IsLoading() || IsDestroying()) return;
  HWND h = HandleValue();
  HWND parent = h ? GetParent(h) : nullptr;
  FNotifyPending = true;
  if (parent && (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD))
    SendMessage(parent, WM_COMMAND, MakeLong(GetDlgCtrlID(h), code), HwndToInt(h));
  // No parent window reflected it: the combo hears it at once.
  if (FNotifyPending) Perform(CN_COMMAND, MakeLong(0, code), HwndToInt(h));
  FNotifyPending = false;
}

void TCustomComboBox::Change() {
  Changed();
  if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
  if (OnSelect)
    OnSelect(this);
  else
    Change();
}

void TCustomComboBox::DropDown() {
  if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::CloseUp() {
  if (OnCloseUp) OnCloseUp(this);
}

void TCustomComboBox::DrawItem(int Index, TRect Rect, TOwnerDrawState State) {
  if (IsOwnerDraw() && OnDrawItem) {
    OnDrawItem(this, Index, Rect, State);
    return;
  }
  TCanvas& c = *FCanvas;
  c.FillRect(Rect);
  if (Index < 0 || Index >= Count()) return;
  c.Brush().SetStyle(bsClear);
  c.TextOut(Rect.Left + 2, Rect.Top + (Rect.Height() - c.TextHeight("W")) / 2, FItems->Item(Index).Text);
  c.Brush().SetStyle(bsSolid);
}

void TCustomComboBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

// ---- the drop-down

TRect TCustomComboBox::DropDownRect() {
  const TPoint origin = ClientToScreen({0, 0});
  const int rows = std::clamp(Count(), 1, FDropDownCount);
  int h = 2;
  if (FStyle == csOwnerDrawVariable)
    for (int i = 0; i < rows; ++i) h += FList->ItemHeightOf(i);
  else
    h += rows * ListItemHeight();
  const TRect work = GetWorkArea();
  int y = origin.Y + FHeight;
  // Above the combo when it would leave the screen below.
  if (y + h > work.Bottom && origin.Y - h >= work.Top) y = origin.Y - h;
  const int x = std::clamp(origin.X, work.Left, std::max(work.Left, work.Right - FWidth));
  return {x, y, x + FWidth, y + h};
}

void TCustomComboBox::SetDroppedDown(bool v) {
  if (v == FDroppedDown || FStyle == csSimple) return;
  if (!v) {
    CloseDropDown(false);
    return;
  }
  if (!HandleAllocated() || !Showing()) return;
  Notify(CBN_DROPDOWN);  // a handler may fill the items now
  FList->Font().Assign(Font());
  FList->SetColor(FColor);
  FSavedIndex = FItemIndex;
  FList->SetItemIndex(FItemIndex);
  FDroppedDown = true;
  FList->Open(DropDownRect());
  Invalidate();
}

void TCustomComboBox::CloseDropDown(bool accept) {
  if (!FDroppedDown) return;
  FDroppedDown = false;
  const int chosen = FList->ItemIndex();
  FList->Close();
  Invalidate();
  if (accept && chosen >= 0) {
    ChooseByUser(chosen);
    Notify(CBN_SELENDOK);
  } else {
    FList->SetItemIndex(FSavedIndex);
    Notify(CBN_SELENDCANCEL);
  }
  if (FEdit && FEdit->Focused()) FEdit->SelectAll();
  Notify(CBN_CLOSEUP);
}

void TCustomComboBox::FocusLeft(HWND to) {
  if (to && (to == HandleValue() || to == EditHandle() || to == ListHandle())) return;
  CloseDropDown(false);
}

// ---- window

void TCustomComboBox::CreateParams(TCreateParams& P) {
  TWinControl::CreateParams(P);
  CreateSubClass(P, kComboBoxClass);
  P.Style |= WS_CLIPCHILDREN;
  switch (FStyle) {
    case csSimple:
      P.Style |= CBS_SIMPLE;
      break;
    case csDropDown:
      P.Style |= CBS_DROPDOWN;
      break;
    case csDropDownList:
      P.Style |= CBS_DROPDOWNLIST;
      break;
    case csOwnerDrawFixed:
      P.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
      break;
    case csOwnerDrawVariable:
      P.Style |= CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE;
      break;
  }
  if (FItems->Sorted()) P.Style |= CBS_SORT;
}

void TCustomComboBox::CreateWnd() {
  TWinControl::CreateWnd();
  // Owner-draw requests find the combo by its id among its siblings.
  if (GetDlgCtrlID(HandleValue()) == 0)
    SetWindowLongPtr(HandleValue(), GWLP_ID, HwndToInt(HandleValue()) & 0x7FFFFFFF);
  AdjustHeight();
  LayoutParts();
}

VELMORA_REGISTER_CLASS(
    TCustomComboBox, Publish::Enum("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle, csDropDown),
    Publish::Object("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems),
    Publish::Integer("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex, -1),
    Publish::String<TCustomComboBox>("Text", &TCustomComboBox::Text, &TCustomComboBox::SetText),
    Publish::String<TCustomComboBox>("Caption", &TControl::Caption, nullptr).NotStored(),
    Publish::Integer("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight, 13),
    Publish::Integer("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount,
                     16),
    Publish::Integer("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength, 0),
    Publish::Bool("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted, false),
    Publish::Enum("CharCase", &TCustomComboBox::CharCase, &TCustomComboBox::SetCharCase, ecNormal),
    Publish::Bool("AutoComplete", &TCustomComboBox::AutoComplete, &TCustomComboBox::SetAutoComplete, true),
    Publish::Color<TCustomComboBox>("Color", &TControl::Color, &TControl::SetColor, clWindow)
        .StoredIf(detail::StoredWindowColor),
    Publish::Bool<TCustomComboBox>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false),
    Publish::Bool<TCustomComboBox>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true),
    Publish::Event("OnChange", &TCustomComboBox::OnChange),
    Publish::Event("OnSelect", &TCustomComboBox::OnSelect),
    Publish::Event("OnDropDown", &TCustomComboBox::OnDropDown),
    Publish::Event("OnCloseUp", &TCustomComboBox::OnCloseUp),
    Publish::Event("OnDrawItem", &TCustomComboBox::OnDrawItem),
    Publish::Event("OnMeasureItem", &TCustomComboBox::OnMeasureItem))

VELMORA_REGISTER_CLASS(TComboBox)

}  // namespace velmora
