#pragma once
// TCustomComboBox / TComboBox over the "COMBOBOX" window class:
//   csDropDown          an inner edit, a button and a drop-down list;
//   csSimple            the edit with the list always shown below it;
//   csDropDownList      no edit: the chosen item shows in the text area;
//   csOwnerDrawFixed,
//   csOwnerDrawVariable like csDropDownList, the items and the edit part
//                       drawn by their owner (ODS_COMBOBOXEDIT, index -1
//                       when nothing is chosen), variable ones measured.
// The drop-down list is a top-level popup window of its own (a real native
// window with the SDL backend) that may reach beyond the form; it closes on a
// choice, Enter, Escape, a press anywhere else, or when the focus leaves.
// The inner edit holds the window focus; the combo counts as focused then,
// hears the edit's keys first (KeyDown, OnKeyDown, OnKeyPress) and is the
// form's active control. Notifications go to the parent and come back as
// CN_COMMAND: CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELCHANGE, CBN_EDITCHANGE.
#include <memory>

#include "platform/controls/TCustomEdit.h"
#include "platform/controls/TCustomListBox.h"

namespace velmora {

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
VELMORA_ENUM_NAMES(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
                   csOwnerDrawVariable)

class TComboBoxEdit;
class TComboBoxList;

class TCustomComboBox : public TWinControl {
  VELMORA_CLASS(TCustomComboBox, TWinControl)
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  TStrings* Items() const { return FItems.get(); }
  void SetItems(const TStrings* v) { FItems->Assign(v); }
  // -1: nothing chosen; values outside the items are ignored.
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int v);
  // The edit's text, or the chosen item's (setting it chooses the item of
  // that text in the list styles).
  String Text() const;
  void SetText(const String& v) override;
  TComboBoxStyle Style() const { return FStyle; }
  void SetStyle(TComboBoxStyle v);
  int ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int v);
  int DropDownCount() const { return FDropDownCount; }
  void SetDropDownCount(int v) { FDropDownCount = v < 1 ? 1 : v; }
  bool DroppedDown() const { return FDroppedDown; }
  void SetDroppedDown(bool v);
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int v);
  bool Sorted() const { return FItems->Sorted(); }
  void SetSorted(bool v) { FItems->SetSorted(v); }
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase v);
  bool AutoComplete() const { return FAutoComplete; }
  void SetAutoComplete(bool v) { FAutoComplete = v; }
  int Count() const { return FItems->Count(); }
  void Clear() { FItems->Clear(); }
  // The edit part's selection (csDropDown, csSimple).
  int SelStart() const;
  void SetSelStart(int v);
  int SelLength() const;
  void SetSelLength(int v);
  String SelText() const;
  void SelectAll();
  bool Focused() const override;
  void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
  // The inner edit and the list windows (null while they do not exist).
  TCustomEdit* EditControl() const;
  TCustomListBox* ListControl() const;
  HWND EditHandle() const;
  HWND ListHandle() const;
  // The rectangle of the button and of the text area, in client coordinates.
  TRect ButtonRect() const;
  TRect TextRect() const;
  TControlCanvas* Canvas() const { return FCanvas.get(); }

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TNotifyEvent OnDropDown;
  TNotifyEvent OnCloseUp;
  TDrawItemEvent OnDrawItem;
  TMeasureItemEvent OnMeasureItem;

 protected:
  void CreateParams(TCreateParams& P) override;
  void CreateWnd() override;
  void DefaultHandler(TMessage& m) override;
  void PaintWindow(HDC dc) override;
  void FontChanged() override;
  void Loaded() override;
  virtual void Change();
  virtual void Select();
  virtual void DropDown();
  virtual void CloseUp();
  virtual void DrawItem(int Index, TRect Rect, TOwnerDrawState State);
  virtual void MeasureItem(int Index, int& Height);
  bool IsOwnerDraw() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
  bool HasEdit() const { return FStyle == csDropDown || FStyle == csSimple; }

 private:
  friend class TComboBoxEdit;
  friend class TComboBoxList;
  // A key of the combo (from itself or its edit); answers whether it was used.
  bool ComboKeyDown(int key, TShiftState shift);
  bool ComboChar(char32_t cp);
  void EditChanged();
  void FocusLeft(HWND to);
  void ChooseByUser(int index);
  void CloseDropDown(bool accept);
  void ItemsChanged(TItemChange change, int index);
  void Notify(int code);
  void HandleComboMessage(TMessage& m);
  void LayoutParts();
  void AdjustHeight();
  void ShowChosenText();
  TRect DropDownRect();
  int ListItemHeight() const;

  std::unique_ptr<TListBoxStrings> FItems;
  std::unique_ptr<TControlCanvas> FCanvas;
  TComboBoxEdit* FEdit = nullptr;  // owned through the component tree
  TComboBoxList* FList = nullptr;  // the drop-down (a popup) or the simple list
  int FItemIndex = -1;
  int FSavedIndex = -1;  // the choice when the list opened (Escape goes back to it)
  TComboBoxStyle FStyle = csDropDown;
  int FItemHeight = 13;
  int FDropDownCount = 16;
  int FMaxLength = 0;
  TEditCharCase FCharCase = ecNormal;
  bool FAutoComplete = true;
  bool FDroppedDown = false;
  bool FSettingText = false;
  bool FNotifyPending = false;
  TTypeAhead FTypeAhead;
};

class TComboBox : public TCustomComboBox {
  VELMORA_CLASS(TComboBox, TCustomComboBox)
 public:
  explicit TComboBox(TComponent* AOwner) : TCustomComboBox(AOwner) {}
};

}  // namespace velmora
