#pragma once
// TCustomListBox / TListBox over the "LISTBOX" window class: items with
// objects, single, multiple (click toggles) and extended (Shift and Ctrl)
// selection, sorting, owner drawing with fixed or measured heights
// (WM_MEASUREITEM and WM_DRAWITEM to the parent, reflected back as
// CN_MEASUREITEM and CN_DRAWITEM), keys, type-ahead search, the wheel, and the
// window's own vertical bar (in items) when the items do not fit. Painting,
// scrolling and hit testing touch only the items in view, so they cost the
// same for a thousand items as for a million.
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/TStrings.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TScrollingWinControl.h"
#include "platform/windows/ControlMessages.h"

namespace velmora {

enum TListBoxStyle { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };
VELMORA_ENUM_NAMES(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

// Answers an owner-draw request (CN_DRAWITEM) as the class library does: the
// canvas takes the item's DC with the control's font and colour (highlighted
// when selected), `draw` paints the item (index -1: the empty edit part is
// filled), and a focused item gets the focus rectangle.
void AnswerDrawItem(TControlCanvas& canvas, const DRAWITEMSTRUCT& dis,
                    const std::function<void(int Index, TRect Rect, TOwnerDrawState State)>& draw);

using TDrawItemEvent = TEvent<void(TWinControl* Control, int Index, TRect Rect, TOwnerDrawState State)>;
using TMeasureItemEvent = TEvent<void(TWinControl* Control, int Index, int& Height)>;

// What happened to the items (TListBoxStrings::OnItemChange).
enum class TItemChange { Inserted, Deleted, Cleared, Changed, Reordered };

// The items of a list box or a combo box: texts with objects, and what the
// list keeps per item (its measured height, whether it is selected).
class TListBoxStrings : public TStrings {
  VELMORA_CLASS(TListBoxStrings, TStrings)
 public:
  TListBoxStrings() = default;
  struct TItem {
    String Text;
    TObject* Object = nullptr;
    int Height = 0;
    bool Selected = false;
  };
  int Count() const override { return static_cast<int>(FItems.size()); }
  std::string Strings(int Index) const override;
  void SetStrings(int Index, const std::string& S) override;
  TObject* Objects(int Index) const override;
  void SetObjects(int Index, TObject* AObject) override;
  // Sorted lists add in order (Insert then ignores the index's order).
  int Add(const std::string& S) override;
  int AddObject(const std::string& S, TObject* AObject) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  void Exchange(int Index1, int Index2) override;
  bool Sorted() const { return FSorted; }
  void SetSorted(bool v);
  // Items as the list reads them (no index check: callers stay in range).
  const TItem& Item(int i) const { return FItems[static_cast<size_t>(i)]; }
  TItem& MutableItem(int i) { return FItems[static_cast<size_t>(i)]; }
  // The first item at or after `start` (wrapping) whose text begins with
  // prefix (ASCII case ignored), or -1.
  int FindPrefix(std::string_view prefix, int start) const;

  std::function<void(TItemChange, int)> OnItemChange;

 private:
  void Notify(TItemChange change, int index);
  int InsertSorted(const std::string& S);
  std::vector<TItem> FItems;
  bool FSorted = false;
};

// The item a navigation key leads to from `current` (-1: none) among `count`
// items: Up and Down (Left and Right too when `sideways`), Page Up and Down
// by `page`, Home and End when `homeEnd`; -2 for any other key.
int ListKeyTarget(int key, int current, int count, int page, bool homeEnd, bool sideways);

// Type-ahead over items: characters typed within a second of each other
// search by the whole prefix (with `incremental`), the same letter again
// cycles through the items it begins.
class TTypeAhead {
 public:
  // The item a typed character leads to from `current`, or -1.
  int Find(const TListBoxStrings& items, char c, int current, int64_t timeMs, bool incremental);

 private:
  String FText;
  int64_t FTime = 0;
};

class TCustomListBox : public TWinControl {
  VELMORA_CLASS(TCustomListBox, TWinControl)
 public:
  explicit TCustomListBox(TComponent* AOwner);
  ~TCustomListBox() override;

  TStrings* Items() const { return FItems; }
  void SetItems(const TStrings* v) { FItems->Assign(v); }
  int Count() const { return FItems->Count(); }
  void Clear() { FItems->Clear(); }
  // -1 for none; a value outside the items is ignored. With MultiSelect it
  // is the focused item.
  int ItemIndex() const;
  void SetItemIndex(int v);
  int TopIndex() const { return FTopIndex; }
  void SetTopIndex(int v);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int v);
  bool Sorted() const { return FStore->Sorted(); }
  void SetSorted(bool v);
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool v);
  bool ExtendedSelect() const { return FExtendedSelect; }
  void SetExtendedSelect(bool v) { FExtendedSelect = v; }
  TListBoxStyle Style() const { return FStyle; }
  void SetStyle(TListBoxStyle v);
  int Columns() const { return FColumns; }
  void SetColumns(int v) { FColumns = v < 0 ? 0 : v; }
  bool IntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool v) { FIntegralHeight = v; }
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);
  bool AutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool v) { FAutoComplete = v; }
  // The horizontal extent; wider than the client, a horizontal bar appears.
  int ScrollWidth() const { return FScrollWidth; }
  void SetScrollWidth(int v);
  // Index checks raise EListError naming the index ("item 7 asked of a list box of 3").
  bool Selected(int Index) const;
  void SetSelected(int Index, bool v);
  int SelCount() const;
  void SelectAll();
  void ClearSelection();
  // The item under a client point (-1 outside any, unless Existing is false:
  // then the index after the last item below them).
  int ItemAtPos(TPoint p, bool Existing) const;
  TRect ItemRect(int Index) const;
  TControlCanvas* Canvas() const { return FCanvas.get(); }
  // The items in view (whole ones), and the height an item is drawn with.
  int VisibleCount() const;
  int ItemHeightOf(int index) const;

  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void CreateParams(TCreateParams& P) override;
  void CreateWnd() override;
  void DefaultHandler(TMessage& m) override;
  void PaintWindow(HDC dc) override;
  // Draws an item: OnDrawItem when owner drawn, else its text.
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);
  // The control whose parent hears the notifications and owner-draw
  // requests (a combo box for its drop-down list) and their kind.
  virtual TWinControl* NotifyControl() { return this; }
  virtual UINT OwnerDrawType() const { return ODT_LISTBOX; }
  virtual bool IsOwnerDraw() const { return FStyle != lbStandard; }
  // A user's choice: selection changed (LBN_SELCHANGE, OnClick) or an item
  // was double-clicked.
  virtual void SelectionChanged();
  virtual void ItemDoubleClicked();
  // Items kept elsewhere (a combo box's) are shown instead of its own.
  void ShareItems(TListBoxStrings* items);
  TListBoxStrings* Store() const { return FStore; }
  void ItemsChanged(TItemChange change, int index);
  // Moves the focused item (and the selection as the keys or mouse ask).
  void MoveFocus(int index, bool extend, bool toggle, bool userAction);
  void UpdateScrollBars();
  void ScrollIntoView(int index);
  // Hot tracking: the selection follows the pointer (drop-down lists).
  bool FHotTrack = false;

 private:
  void HandleKey(int key, TShiftState shift, TMessage& m);
  void HandleChar(char32_t cp, TMessage& m);
  void HandleMouse(TMessage& m);
  void HandleScroll(int bar, intptr_t wParam);
  void HandleListMessage(TMessage& m);
  void DrawOne(HDC dc, int index, const TRect& r);
  void DefaultDrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  void InvalidateItem(int index);
  void Notify(int code);
  void MeasureAll();
  void Measure(int index);
  void CheckIndex(int index) const;
  void SetHorzPos(int x);
  void SelectRange(int from, int to, bool select);
  void AutoScrollTick();

  std::unique_ptr<TListBoxStrings> FOwnItems;
  TListBoxStrings* FStore = nullptr;  // the items shown (own or shared)
  TStrings* FItems = nullptr;
  std::unique_ptr<TControlCanvas> FCanvas;
  int FItemIndex = -1;  // the selected item (single) or the focused one (multi)
  int FAnchor = -1;     // where a Shift range starts
  int FTopIndex = 0;
  int FItemHeight = 13;
  int FScrollWidth = 0;
  int FScrollX = 0;
  int FColumns = 0;
  bool FMultiSelect = false;
  bool FExtendedSelect = true;
  bool FIntegralHeight = false;
  bool FAutoComplete = true;
  TFormBorderStyle FBorderStyle = bsSingle;
  TListBoxStyle FStyle = lbStandard;
  bool FTracking = false;     // the left button is down in the list
  bool FTrackSelect = true;   // the drag selects (extended) rather than toggles
  bool FDrawPending = false;  // an owner-draw request on its way to the parent
  bool FMeasurePending = false;
  int FMeasureHeight = 0;
  uintptr_t FScrollTimer = 0;
  TTypeAhead FTypeAhead;
};

class TListBox : public TCustomListBox {
  VELMORA_CLASS(TListBox, TCustomListBox)
 public:
  explicit TListBox(TComponent* AOwner) : TCustomListBox(AOwner) {}
};

}  // namespace velmora
