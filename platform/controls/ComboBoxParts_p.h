#pragma once
// The parts of a combo box: its inner edit and its list (the drop-down popup,
// or the always-shown list of csSimple). Internal to the combo box.
#include "platform/controls/TCustomComboBox.h"

namespace velmora {

class TComboBoxEdit : public TCustomEdit {
 public:
  explicit TComboBoxEdit(TCustomComboBox* combo);

 protected:
  void Change() override;
  void KeyDown(int& Key, TShiftState Shift) override;
  void KeyPress(char& Key) override;
  void KeyUp(int& Key, TShiftState Shift) override;
  void Dispatch(TMessage& m) override;
  void DefaultHandler(TMessage& m) override;

 private:
  TCustomComboBox* FCombo;
};

class TComboBoxList : public TCustomListBox {
 public:
  TComboBoxList(TCustomComboBox* combo, bool popup);
  // Shows the popup at a screen rectangle and takes the mouse; hides it again.
  void Open(const TRect& screen);
  void Close();
  void ForwardItemsChanged(TItemChange change, int index) { ItemsChanged(change, index); }
  using TCustomListBox::MoveFocus;
  using TCustomListBox::UpdateScrollBars;

 protected:
  void CreateParams(TCreateParams& P) override;
  void DefaultHandler(TMessage& m) override;
  TWinControl* NotifyControl() override { return FCombo; }
  UINT OwnerDrawType() const override { return ODT_COMBOBOX; }
  bool IsOwnerDraw() const override;
  void SelectionChanged() override;
  void ItemDoubleClicked() override;

 private:
  friend class TCustomComboBox;
  TCustomComboBox* FCombo;
  bool FPopup;
  bool FScrollTracking = false;  // the list's own scroll bar holds the mouse for a moment
  bool FPressedInside = false;
};

}  // namespace velmora
