#pragma once
// Check boxes and radio buttons: a check area (the glyph) beside a caption,
// always over the parent's background. The glyph comes from the skin
// section's "GLYPHCHECKED" / "GLYPHUNCHECKED" masks, else from the control's
// own glyph masks, an image list, or the built-in pictures "CCC".."RUH".
#include <memory>

#include "core/qLookEdits.h"
#include "core/qSkinnedControl.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TImageList.h"
#include "platform/controls/TLabel.h"

namespace velmora {

class TqCheckedControl : public TqSkinnedControl<TCustomControl, TqLook> {
  VELMORA_CLASS(TqCheckedControl, TCustomControl)
 public:
  explicit TqCheckedControl(TComponent* AOwner);
  ~TqCheckedControl() override;

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  bool ShowFocus() const { return FShowFocus; }
  void SetShowFocus(bool v);
  bool Checked() const { return FChecked; }
  // Stores what the checked filter answers; raises no OnChange.
  void SetChecked(bool v);
  TBitmap* GlyphChecked() const { return FGlyphChecked.get(); }
  void SetGlyphChecked(const TBitmap* v);
  TBitmap* GlyphUnChecked() const { return FGlyphUnChecked.get(); }
  void SetGlyphUnChecked(const TBitmap* v);
  bool HasGlyphChecked() const { return !FGlyphChecked->Empty(); }
  bool HasGlyphUnChecked() const { return !FGlyphUnChecked->Empty(); }
  int ImgChecked() const { return FImgChecked; }
  void SetImgChecked(int v);
  int ImgUnchecked() const { return FImgUnchecked; }
  void SetImgUnchecked(int v);
  int ImgCheckedHot() const { return FImgCheckedHot; }
  void SetImgCheckedHot(int v) { FImgCheckedHot = v; }
  int ImgUncheckedHot() const { return FImgUncheckedHot; }
  void SetImgUncheckedHot(int v) { FImgUncheckedHot = v; }
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* v);
  TCheckAreaLayout Layout() const { return FLayout; }
  void SetLayout(TCheckAreaLayout v);
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool v);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v) { FReadOnly = v; }

  // 0 unchecked, 1 checked, 2 grey; 0 and 1 also set Checked.
  int CheckState() const { return FCheckState; }
  void SetCheckState(int v);
  bool Pressed() const { return FPressed; }
  bool IsHot() const { return FLook->IsHot(); }

  // Raised after a click or the space key changed Checked.
  TNotifyEvent OnChange;

  // The glyph size and its rectangle for the current state.
  TSize GlyphSize() const;
  TRect GlyphRect() const;
  // The caption's rectangle before the text is fitted.
  TRect TextRect() const;

  void Notification(TComponent* AComponent, TOperation Operation) override;
  TRect StyleCheckArea() const override { return GlyphRect(); }

 protected:
  // What Checked becomes when asked to take v.
  virtual bool FilterChecked(bool v) { return v; }
  // The built-in picture prefix: 'R' radio, 'C' others.
  virtual char BuiltInKind() const { return 'C'; }
  // The parent's background, the caption and its focus frame, the glyph.
  void PaintParts(TBitmap* B, TCanvas& C, HRGN Region) override;
  void TextChanged() override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(int& Key, TShiftState Shift) override;
  void KeyUp(int& Key, TShiftState Shift) override;
  void PaintGlyph(TBitmap* B);
  // The toggle of a click or the space key (not when read-only).
  void Toggle();
  void Pressing();
  // A sibling radio button was checked: the mark goes, at once repainted.
  void UncheckedBySibling();

  bool FChecked = false;

 private:
  TAlignment FAlignment = taLeftJustify;
  bool FShowFocus = false;
  std::unique_ptr<TBitmap> FGlyphChecked;
  std::unique_ptr<TBitmap> FGlyphUnChecked;
  int FImgChecked = 0, FImgUnchecked = 0, FImgCheckedHot = 0, FImgUncheckedHot = 0;
  TImageList* FImages = nullptr;
  TCheckAreaLayout FLayout = calLeft;
  bool FMultiLine = false;
  bool FReadOnly = false;
  int FCheckState = 0;
  bool FPressed = false;
};

class TqCheckBox : public TqCheckedControl {
  VELMORA_CLASS(TqCheckBox, TqCheckedControl)
 public:
  explicit TqCheckBox(TComponent* AOwner);
};

// Checking a radio button unchecks the other radio buttons of its parent;
// only a sibling unchecks it.
class TqRadioButton : public TqCheckedControl {
  VELMORA_CLASS(TqRadioButton, TqCheckedControl)
 public:
  explicit TqRadioButton(TComponent* AOwner);

 protected:
  bool FilterChecked(bool v) override;
  char BuiltInKind() const override { return 'R'; }
};

// The built-in picture "CCC", "RUH", ... (loaded on first use, kept until
// program end); null when the resource is missing.
TBitmap* BuiltInCheckGlyph(char kind, bool checked, bool hot);

}  // namespace velmora
