#pragma once
// TLabel: a line (or a wrapped paragraph) of text without a window, painted
// by its parent. With AutoSize it takes the size of its text; '&' marks the
// accelerator that moves the focus to FocusControl.
#include "platform/base/Properties.h"
#include "platform/controls/TCustomControl.h"

namespace velmora {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
VELMORA_ENUM_NAMES(TAlignment, taLeftJustify, taRightJustify, taCenter)
VELMORA_ENUM_NAMES(TTextLayout, tlTop, tlCenter, tlBottom)

class TCustomLabel : public TGraphicControl {
  VELMORA_CLASS(TCustomLabel, TGraphicControl)
 public:
  explicit TCustomLabel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout v);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool v);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* v);

  void Loaded() override;

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  // Fits the bounds to the text when AutoSize is on.
  virtual void AdjustBounds();
  virtual unsigned TextFlags() const;

 private:
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FTransparent = false;
  bool FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;
};

// What every label (this one and the skinned ones above) does with its
// FocusControl: a click or the caption's accelerator moves the focus there
// when the label is enabled and shows accelerators and the control can take
// the focus.
bool LabelCanMoveFocus(const TControl& label, const TWinControl* focusControl, bool showAccelChar);
// CM_DIALOGCHAR for a label: the caption's accelerator gives focusControl
// the focus and answers the message (Result 1, true).
bool LabelDialogChar(const TControl& label, TWinControl* focusControl, bool showAccelChar, TMessage& m);

class TLabel : public TCustomLabel {
  VELMORA_CLASS(TLabel, TCustomLabel)
 public:
  explicit TLabel(TComponent* AOwner) : TCustomLabel(AOwner) {}
};

}  // namespace velmora
