#pragma once
// TCustomMaskEdit / TMaskEdit: an edit whose text follows an edit mask
// (EditMask.h). Typing overwrites the position at the caret and steps over
// literals; characters the position does not take are refused; Backspace,
// Delete, Cut and Clear blank positions; pasting types through the mask.
// EditText is what shows (literals and blanks), Text what the mask makes of
// it. Leaving a changed edit that misses a required character raises
// EConvertError naming the edit, with the focus kept and the text as it is;
// Escape puts back the text the edit had when it was entered.
#include "platform/controls/EditMask.h"
#include "platform/controls/TCustomEdit.h"

namespace velmora {

class TCustomMaskEdit : public TCustomEdit {
  VELMORA_CLASS(TCustomMaskEdit, TCustomEdit)
 public:
  explicit TCustomMaskEdit(TComponent* AOwner);

  const String& EditMask() const { return FEditMask; }
  // The text is kept through a change of mask (formatted anew).
  void SetEditMask(const String& v);
  bool IsMasked() const { return !FMask.Empty(); }
  const TEditMask& Mask() const { return FMask; }
  String Text() const;
  void SetText(const String& v) override;
  String EditText() const { return TCustomEdit::Text(); }
  void SetEditText(const String& v);
  // Raises EConvertError when a required position is blank (the caret goes there).
  virtual void ValidateEdit();
  // Back to the text the edit had when it was entered.
  void Reset();

 protected:
  void Dispatch(TMessage& m) override;
  bool InsertChar(char32_t cp) override;
  void DeleteText(size_t from, size_t to, bool backward, int undoKind) override;
  void InsertText(std::string_view text) override;
  bool EditKeyDown(int key, TShiftState shift) override;

 private:
  // Mask positions and byte offsets of the edit text.
  int PosOfByte(size_t b) const;
  size_t ByteOfPos(int pos) const;
  String FEditMask;
  TEditMask FMask;
  String FEnterText;
};

class TMaskEdit : public TCustomMaskEdit {
  VELMORA_CLASS(TMaskEdit, TCustomMaskEdit)
 public:
  explicit TMaskEdit(TComponent* AOwner) : TCustomMaskEdit(AOwner) {}
};

}  // namespace velmora
