// TListBoxStrings and TCustomListBox's items, selection and properties. The
// view (painting, scrolling, keys and the mouse) is in ListBoxView.cpp.
#include "platform/controls/TCustomListBox.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/TextControls_p.h"
#include "platform/graphics/Fonts.h"

namespace velmora {

TOwnerDrawState OwnerDrawStateOf(UINT itemState) {
  // The ODS_ bits are the set's bits, in the same order.
  return TOwnerDrawState::FromBits(itemState & 0x1FFF);
}

void AnswerDrawItem(TControlCanvas& canvas, const DRAWITEMSTRUCT& dis,
                    const std::function<void(int Index, TRect Rect, TOwnerDrawState State)>& draw) {
  const TOwnerDrawState state = OwnerDrawStateOf(dis.itemState);
  canvas.PaintOn(dis.hDC, [&] {
    if (state.Contains(odSelected)) {
      canvas.Brush().SetColor(clHighlight);
      canvas.Font().SetColor(clHighlightText);
    }
    const int index = static_cast<int>(dis.itemID);
    if (index >= 0)
      draw(index, dis.rcItem, state);
    else
      canvas.FillRect(dis.rcItem);
    if (state.Contains(odFocused)) DrawFocusRect(dis.hDC, dis.rcItem);
  });
}

int ListKeyTarget(int key, int current, int count, int page, bool homeEnd, bool sideways) {
  int to;
  switch (key) {
    case VK_LEFT:
      if (!sideways) return -2;
      [[fallthrough]];
    case VK_UP:
      to = current < 0 ? 0 : current - 1;
      break;
    case VK_RIGHT:
      if (!sideways) return -2;
      [[fallthrough]];
    case VK_DOWN:
      to = current + 1;
      break;
    case VK_PRIOR:
      to = current - std::max(1, page);
      break;
    case VK_NEXT:
      to = current + std::max(1, page);
      break;
    case VK_HOME:
      if (!homeEnd) return -2;
      to = 0;
      break;
    case VK_END:
      if (!homeEnd) return -2;
      to = count - 1;
      break;
    default:
      return -2;
  }
  return std::clamp(to, 0, std::max(0, count - 1));
}

int TTypeAhead::Find(const TListBoxStrings& items, char c, int current, int64_t timeMs, bool incremental) {
  constexpr int64_t kResetMs = 1000;  // a pause this long starts a new search
  if (!incremental || timeMs - FTime > kResetMs) FText.clear();
  FTime = timeMs;
  FText += c;
  const bool repeated = std::all_of(FText.begin(), FText.end(), [&](char x) { return x == FText[0]; });
  const std::string_view prefix = repeated ? std::string_view(FText).substr(0, 1) : std::string_view(FText);
  return items.FindPrefix(prefix, repeated ? current + 1 : std::max(current, 0));
}

// ---- TListBoxStrings

std::string TListBoxStrings::Strings(int Index) const {
  CheckIndex(Index, Count());
  return Item(Index).Text;
}

void TListBoxStrings::SetStrings(int Index, const std::string& S) {
  CheckIndex(Index, Count());
  FItems[static_cast<size_t>(Index)].Text = S;
  Notify(TItemChange::Changed, Index);
}

TObject* TListBoxStrings::Objects(int Index) const {
  CheckIndex(Index, Count());
  return Item(Index).Object;
}

void TListBoxStrings::SetObjects(int Index, TObject* AObject) {
  CheckIndex(Index, Count());
  FItems[static_cast<size_t>(Index)].Object = AObject;
}

int TListBoxStrings::InsertSorted(const std::string& S) {
  auto it = std::upper_bound(
      FItems.begin(), FItems.end(), S,
      [this](const std::string& s, const TItem& item) { return CompareStrings(s, item.Text) < 0; });
  return static_cast<int>(it - FItems.begin());
}

int TListBoxStrings::Add(const std::string& S) {
  return AddObject(S, nullptr);
}

int TListBoxStrings::AddObject(const std::string& S, TObject* AObject) {
  const int at = FSorted ? InsertSorted(S) : Count();
  FItems.insert(FItems.begin() + at, TItem{S, AObject, 0, false});
  Notify(TItemChange::Inserted, at);
  return at;
}

void TListBoxStrings::Insert(int Index, const std::string& S) {
  CheckIndex(Index, Count() + 1);
  if (FSorted) Index = InsertSorted(S);
  FItems.insert(FItems.begin() + Index, TItem{S, nullptr, 0, false});
  Notify(TItemChange::Inserted, Index);
}

void TListBoxStrings::Delete(int Index) {
  CheckIndex(Index, Count());
  FItems.erase(FItems.begin() + Index);
  Notify(TItemChange::Deleted, Index);
}

void TListBoxStrings::Clear() {
  if (FItems.empty()) return;
  FItems.clear();
  Notify(TItemChange::Cleared, -1);
}

void TListBoxStrings::Exchange(int Index1, int Index2) {
  CheckIndex(Index1, Count());
  CheckIndex(Index2, Count());
  std::swap(FItems[static_cast<size_t>(Index1)], FItems[static_cast<size_t>(Index2)]);
  Notify(TItemChange::Reordered, -1);
}

void TListBoxStrings::SetSorted(bool v) {
  if (FSorted == v) return;
  FSorted = v;
  if (!v) return;
  std::stable_sort(FItems.begin(), FItems.end(),
                   [this](const TItem& a, const TItem& b) { return CompareStrings(a.Text, b.Text) < 0; });
  Notify(TItemChange::Reordered, -1);
}

int TListBoxStrings::FindPrefix(std::string_view prefix, int start) const {
  const int n = Count();
  if (n == 0) return -1;
  start = ((start % n) + n) % n;
  for (int k = 0; k < n; ++k) {
    const int i = (start + k) % n;
    const String& t = FItems[static_cast<size_t>(i)].Text;
    if (t.size() >= prefix.size() && SameText(std::string_view(t).substr(0, prefix.size()), prefix)) return i;
  }
  return -1;
}

void TListBoxStrings::Notify(TItemChange change, int index) {
  if (OnItemChange) OnItemChange(change, index);
}

// ---- TCustomListBox

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TWinControl(AOwner),
      FOwnItems(std::make_unique<TListBoxStrings>()),
      FCanvas(std::make_unique<TControlCanvas>(this)) {
  FControlStyle = {csSetCaption, csDoubleClicks, csOpaque};
  SetParentColor(false);
  FColor = clWindow;
  Brush().SetColor(FColor);
  FWidth = 121;
  FHeight = 97;
  FTabStop = true;
  ShareItems(nullptr);
}

TCustomListBox::~TCustomListBox() {
  // Shared items keep their owner's callback.
  if (FStore == FOwnItems.get()) FStore->OnItemChange = nullptr;
  if (FScrollTimer && HandleAllocated()) KillTimer(HandleValue(), FScrollTimer);
}

void TCustomListBox::ShareItems(TListBoxStrings* items) {
  if (FStore == FOwnItems.get() && FStore) FStore->OnItemChange = nullptr;
  FStore = items ? items : FOwnItems.get();
  FItems = FStore;
  if (FStore == FOwnItems.get()) FStore->OnItemChange = [this](TItemChange c, int i) { ItemsChanged(c, i); };
  FItemIndex = -1;
  FAnchor = -1;
  FTopIndex = 0;
  MeasureAll();
  UpdateScrollBars();
  Invalidate();
}

void TCustomListBox::CheckIndex(int index) const {
  if (index < 0 || index >= Count())
    throw EListError("item " + std::to_string(index) + " asked of a list box of " + std::to_string(Count()));
}

int TCustomListBox::ItemIndex() const {
  return FItemIndex;
}

void TCustomListBox::SetItemIndex(int v) {
  if (v < -1 || v >= Count() || v == FItemIndex) return;
  if (FMultiSelect) {
    InvalidateItem(FItemIndex);
    FItemIndex = v;
    InvalidateItem(v);
    if (v >= 0) ScrollIntoView(v);
    return;
  }
  MoveFocus(v, false, false, false);
}

bool TCustomListBox::Selected(int Index) const {
  CheckIndex(Index);
  return FMultiSelect ? FStore->Item(Index).Selected : Index == FItemIndex;
}

void TCustomListBox::SetSelected(int Index, bool v) {
  CheckIndex(Index);
  if (!FMultiSelect) {
    if (v)
      SetItemIndex(Index);
    else if (Index == FItemIndex)
      MoveFocus(-1, false, false, false);
    return;
  }
  if (FStore->Item(Index).Selected == v) return;
  FStore->MutableItem(Index).Selected = v;
  InvalidateItem(Index);
}

int TCustomListBox::SelCount() const {
  if (!FMultiSelect) return -1;
  int n = 0;
  for (int i = 0; i < Count(); ++i) n += FStore->Item(i).Selected;
  return n;
}

void TCustomListBox::SelectRange(int from, int to, bool select) {
  if (from > to) std::swap(from, to);
  from = std::max(from, 0);
  to = std::min(to, Count() - 1);
  for (int i = from; i <= to; ++i)
    if (FStore->Item(i).Selected != select) {
      FStore->MutableItem(i).Selected = select;
      InvalidateItem(i);
    }
}

void TCustomListBox::SelectAll() {
  if (FMultiSelect) SelectRange(0, Count() - 1, true);
}

void TCustomListBox::ClearSelection() {
  if (FMultiSelect)
    SelectRange(0, Count() - 1, false);
  else
    SetItemIndex(-1);
}

void TCustomListBox::MoveFocus(int index, bool extend, bool toggle, bool userAction) {
  index = std::clamp(index, -1, Count() - 1);
  bool changed = false;
  if (!FMultiSelect) {
    if (index != FItemIndex) {
      InvalidateItem(FItemIndex);
      FItemIndex = index;
      InvalidateItem(index);
      changed = true;
    }
  } else {
    InvalidateItem(FItemIndex);
    FItemIndex = index;
    InvalidateItem(index);
    if (index >= 0) {
      if (!FExtendedSelect) {
        if (toggle) {
          FStore->MutableItem(index).Selected = !FStore->Item(index).Selected;
          changed = true;
        }
      } else if (extend) {
        // Shift: the range from the anchor, and nothing else unless Ctrl keeps it.
        if (FAnchor < 0) FAnchor = index;
        if (!toggle) {
          for (int i = 0; i < Count(); ++i) {
            const bool want = i >= std::min(FAnchor, index) && i <= std::max(FAnchor, index);
            if (FStore->Item(i).Selected != want) {
              FStore->MutableItem(i).Selected = want;
              InvalidateItem(i);
              changed = true;
            }
          }
        } else {
          SelectRange(FAnchor, index, true);
          changed = true;
        }
      } else if (toggle) {
        FStore->MutableItem(index).Selected = !FStore->Item(index).Selected;
        FAnchor = index;
        changed = true;
      } else {
        for (int i = 0; i < Count(); ++i)
          if (FStore->Item(i).Selected != (i == index)) {
            FStore->MutableItem(i).Selected = i == index;
            InvalidateItem(i);
            changed = true;
          }
        FAnchor = index;
      }
    }
  }
  if (index >= 0) ScrollIntoView(index);
  if (changed && userAction) SelectionChanged();
}

void TCustomListBox::SelectionChanged() {
  Notify(LBN_SELCHANGE);
}

void TCustomListBox::ItemDoubleClicked() {
  Notify(LBN_DBLCLK);
}

void TCustomListBox::Notify(int code) {
  TWinControl* target = NotifyControl();
  HWND h = target->HandleValue();
  HWND parent = h ? GetParent(h) : nullptr;
  if (parent && (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) {
    SendMessage(parent, WM_COMMAND, MakeLong(GetDlgCtrlID(h), code), HwndToInt(h));
    return;
  }
  // No parent window to reflect it: the control hears it at once.
  target->Perform(CN_COMMAND, MakeLong(0, code), HwndToInt(h));
}

void TCustomListBox::ItemsChanged(TItemChange change, int index) {
  switch (change) {
    case TItemChange::Inserted:
      if (FItemIndex >= index) ++FItemIndex;
      if (FAnchor >= index) ++FAnchor;
      if (FStyle == lbOwnerDrawVariable) Measure(index);
      break;
    case TItemChange::Deleted:
      if (FItemIndex == index && !FMultiSelect)
        FItemIndex = -1;
      else if (FItemIndex > index || FItemIndex >= Count())
        --FItemIndex;
      if (FAnchor >= index) --FAnchor;
      break;
    case TItemChange::Cleared:
      FItemIndex = -1;
      FAnchor = -1;
      FTopIndex = 0;
      FScrollX = 0;
      break;
    case TItemChange::Changed:
      if (FStyle == lbOwnerDrawVariable) Measure(index);
      InvalidateItem(index);
      return;
    case TItemChange::Reordered:
      FItemIndex = -1;
      FAnchor = -1;
      MeasureAll();
      break;
  }
  const int maxTop = std::max(0, Count() - VisibleCount());
  FTopIndex = std::clamp(FTopIndex, 0, maxTop);
  UpdateScrollBars();
  // Items added below the view change nothing that shows.
  if (change == TItemChange::Inserted && index > FTopIndex + VisibleCount()) return;
  Invalidate();
}

// ---- measuring

int TCustomListBox::ItemHeightOf(int index) const {
  if (FStyle == lbOwnerDrawVariable && index >= 0 && index < Count()) {
    const int h = FStore->Item(index).Height;
    return h > 0 ? h : FItemHeight;
  }
  if (FStyle == lbStandard) return std::max(1, FindFontFace(Font().Log())->Metrics().Height);
  return std::max(1, FItemHeight);
}

void TCustomListBox::MeasureItem(int Index, int& Height) {
  if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

void TCustomListBox::Measure(int index) {
  if (FStyle != lbOwnerDrawVariable || index < 0 || index >= Count()) return;
  // The parent is asked (WM_MEASUREITEM, reflected as CN_MEASUREITEM).
  TWinControl* target = NotifyControl();
  MEASUREITEMSTRUCT mi;
  mi.CtlType = OwnerDrawType();
  mi.itemID = static_cast<UINT>(index);
  mi.itemHeight = static_cast<UINT>(FItemHeight);
  mi.itemData = reinterpret_cast<uintptr_t>(FStore->Item(index).Object);
  HWND h = target->HandleValue();
  HWND parent = h ? GetParent(h) : nullptr;
  FMeasurePending = true;
  LRESULT answered = 0;
  if (parent && (GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) {
    mi.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
    answered = SendMessage(parent, WM_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
  }
  if (!answered && FMeasurePending) target->Perform(CN_MEASUREITEM, mi.CtlID, reinterpret_cast<LPARAM>(&mi));
  FMeasurePending = false;
  FStore->MutableItem(index).Height = std::max(1, static_cast<int>(mi.itemHeight));
}

void TCustomListBox::MeasureAll() {
  if (FStyle != lbOwnerDrawVariable) return;
  for (int i = 0; i < Count(); ++i) Measure(i);
}

// ---- properties

void TCustomListBox::SetItemHeight(int v) {
  if (v < 1 || v == FItemHeight) return;
  FItemHeight = v;
  UpdateScrollBars();
  Invalidate();
}

void TCustomListBox::SetSorted(bool v) {
  FStore->SetSorted(v);
}

void TCustomListBox::SetMultiSelect(bool v) {
  if (FMultiSelect == v) return;
  FMultiSelect = v;
  for (int i = 0; i < Count(); ++i) FStore->MutableItem(i).Selected = false;
  FItemIndex = -1;
  FAnchor = -1;
  Invalidate();
}

void TCustomListBox::SetStyle(TListBoxStyle v) {
  if (FStyle == v) return;
  FStyle = v;
  MeasureAll();
  UpdateScrollBars();
  Invalidate();
}

void TCustomListBox::SetBorderStyle(TFormBorderStyle v) {
  v = v == bsNone ? bsNone : bsSingle;
  if (FBorderStyle == v) return;
  FBorderStyle = v;
  RecreateWnd();
}

void TCustomListBox::SetScrollWidth(int v) {
  FScrollWidth = std::max(0, v);
  SetHorzPos(FScrollX);
  UpdateScrollBars();
}

void TCustomListBox::CreateParams(TCreateParams& P) {
  TWinControl::CreateParams(P);
  CreateSubClass(P, kListBoxClass);
  P.Style |= WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS;
  if (FStore->Sorted()) P.Style |= LBS_SORT;
  if (FMultiSelect) P.Style |= FExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
  if (FStyle == lbOwnerDrawFixed) P.Style |= LBS_OWNERDRAWFIXED;
  if (FStyle == lbOwnerDrawVariable) P.Style |= LBS_OWNERDRAWVARIABLE;
  if (!FIntegralHeight) P.Style |= LBS_NOINTEGRALHEIGHT;
  if (FBorderStyle == bsSingle) P.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomListBox::CreateWnd() {
  TWinControl::CreateWnd();
  // Owner-draw requests find the list by its id among its siblings.
  if (GetDlgCtrlID(HandleValue()) == 0)
    SetWindowLongPtr(HandleValue(), GWLP_ID, HwndToInt(HandleValue()) & 0x7FFFFFFF);
  MeasureAll();
  UpdateScrollBars();
}

VELMORA_REGISTER_CLASS(TListBoxStrings)

VELMORA_REGISTER_CLASS(
    TCustomListBox, Publish::Object("Items", &TCustomListBox::Items, &TCustomListBox::SetItems),
    Publish::Integer("ItemIndex", &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex, -1).NotStored(),
    Publish::Integer("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight, 13),
    Publish::Bool("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted, false),
    Publish::Bool("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect, false),
    Publish::Bool("ExtendedSelect", &TCustomListBox::ExtendedSelect, &TCustomListBox::SetExtendedSelect,
                  true),
    Publish::Enum("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle, lbStandard),
    Publish::Integer("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns, 0),
    Publish::Bool("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight,
                  false),
    Publish::Enum("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle, bsSingle),
    Publish::Bool("AutoComplete", &TCustomListBox::AutoComplete, &TCustomListBox::SetAutoComplete, true),
    Publish::Integer("ScrollWidth", &TCustomListBox::ScrollWidth, &TCustomListBox::SetScrollWidth, 0),
    Publish::Color<TCustomListBox>("Color", &TControl::Color, &TControl::SetColor, clWindow)
        .StoredIf(detail::StoredWindowColor),
    Publish::Bool<TCustomListBox>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false),
    Publish::Bool<TCustomListBox>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true),
    Publish::String<TCustomListBox>("Caption", &TControl::Caption, nullptr).NotStored(),
    Publish::Event("OnDrawItem", &TCustomListBox::OnDrawItem),
    Publish::Event("OnMeasureItem", &TCustomListBox::OnMeasureItem))

VELMORA_REGISTER_CLASS(TListBox)

}  // namespace velmora
