#pragma once
// Labels for skinned backgrounds. TqLabel is a windowed control, so it can
// lie over windowed siblings; it is transparent by copying the part of its
// parent's cached background under it. TqWebLabel adds a link: a link font,
// a hover font under the mouse, and its URL opened by the shell on a click.
#include <memory>

#include "foundation/qConst.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TLabel.h"

namespace velmora {

class TqCustomLabel : public TCustomControl, public IqKindHolder {
  VELMORA_CLASS(TqCustomLabel, TCustomControl)
 public:
  explicit TqCustomLabel(TComponent* AOwner);
  ~TqCustomLabel() override;
  int Kind() const override { return kind::Label; }

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TTextLayout Layout() const { return FLayout; }
  void SetLayout(TTextLayout v);
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool v);
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  bool MouseInControl() const { return FMouseInControl; }
  int Paints() const { return FPaints; }

  // Fits the size to the text when AutoSize is set (the right edge stays
  // for right-aligned labels). The label keeps its place among its siblings.
  void AdjustBounds();
  void Loaded() override;

 protected:
  void Paint() override;
  void WndProc(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  // The font the text is drawn in now.
  virtual const TFont& TextFont() const { return Font(); }
  virtual void MouseEntered(bool entered);
  // The text flags of both drawing and measuring.
  unsigned TextFormat() const;
  // Draws (or, with DT_CALCRECT, measures) the caption into r on c.
  void DoDrawText(TCanvas& c, TRect& r, unsigned format);

 private:
  TAlignment FAlignment = taLeftJustify;
  TTextLayout FLayout = tlTop;
  bool FAutoSize = true;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;
  bool FTransparent = true;
  bool FMouseInControl = false;
  int FPaints = 0;
};

class TqLabel : public TqCustomLabel {
  VELMORA_CLASS(TqLabel, TqCustomLabel)
 public:
  explicit TqLabel(TComponent* AOwner) : TqCustomLabel(AOwner) {}
};

class TqWebLabel : public TqLabel {
  VELMORA_CLASS(TqWebLabel, TqLabel)
 public:
  explicit TqWebLabel(TComponent* AOwner);
  ~TqWebLabel() override;
  const String& URL() const { return FURL; }
  void SetURL(const String& v) { FURL = v; }
  TqWindowShowMode ShowMode() const { return FShowMode; }
  void SetShowMode(TqWindowShowMode v) { FShowMode = v; }
  TFont* HoverFont() const { return FHoverFont.get(); }
  void SetHoverFont(const TFont* v);

 protected:
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  const TFont& TextFont() const override;

 private:
  String FURL;
  TqWindowShowMode FShowMode = soDefault;
  std::unique_ptr<TFont> FHoverFont;
};

}  // namespace velmora
