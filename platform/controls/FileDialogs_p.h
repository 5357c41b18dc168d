#pragma once
// The controls the file dialogs are made of that the class library does not
// offer yet: a one-line text box and a list of folder entries. They stand in
// until the library's edit and list box can take their place.
#include "platform/controls/FileDialogs.h"
#include "platform/controls/TCustomControl.h"
#include "platform/graphics/TPicture.h"

namespace velmora {

// A one-line text box: typing adds at the end, Backspace takes the last
// character back; Enter and Escape are left to the dialog's buttons.
class TDialogTextBox : public TCustomControl {
  VELMORA_CLASS(TDialogTextBox, TCustomControl)
 public:
  explicit TDialogTextBox(TComponent* AOwner);
  void SetText(const String& v) override;
  TNotifyEvent OnChange;

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;
};

// The entries of a folder, one per row, with a vertical scroll bar; a click
// selects (Ctrl and Shift extend when several may be chosen), the arrows,
// Home, End and the page keys move, a double click opens.
class TDialogFileList : public TCustomControl {
  VELMORA_CLASS(TDialogFileList, TCustomControl)
 public:
  explicit TDialogFileList(TComponent* AOwner);

  void SetEntries(std::vector<TFileEntry> Entries, bool Readable);
  const std::vector<TFileEntry>& Entries() const { return FEntries; }
  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int v);
  bool Selected(int i) const {
    return i >= 0 && i < static_cast<int>(FSelected.size()) && FSelected[static_cast<size_t>(i)];
  }
  std::vector<int> SelectedIndexes() const;
  bool MultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool v) { FMultiSelect = v; }
  int TopIndex() const { return FTopIndex; }
  int ItemHeight() const;
  // The row rectangle of an entry in client coordinates.
  TRect ItemRect(int i) const;

  TNotifyEvent OnChange;  // the selection moved
  TNotifyEvent OnOpen;    // a double click or Enter on an entry

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void CreateParams(TCreateParams& P) override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(int& Key, TShiftState Shift) override;
  void DblClick() override;

 private:
  int VisibleRows() const;
  void Select(int i, TShiftState shift);
  void ScrollTo(int top);
  void MakeVisible(int i);
  void UpdateScrollBar();
  std::vector<TFileEntry> FEntries;
  std::vector<bool> FSelected;
  bool FReadable = true;
  int FItemIndex = -1;
  int FAnchor = -1;
  int FTopIndex = 0;
  bool FMultiSelect = false;
};

// The preview of the picture dialog: the picture scaled into the box.
class TDialogPreview : public TGraphicControl {
  VELMORA_CLASS(TDialogPreview, TGraphicControl)
 public:
  explicit TDialogPreview(TComponent* AOwner);
  // Loads the picture of a file; anything it cannot read shows as no preview.
  void ShowFile(const String& FileName);
  bool HasPicture() const { return !FPicture.Empty(); }

 protected:
  void Paint() override;

 private:
  TPicture FPicture;
};

}  // namespace velmora
