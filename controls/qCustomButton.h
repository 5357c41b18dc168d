#pragma once
// The buttons built on TqButtonControl: the tool button (TqSpeedButton), the
// push button with default, cancel and modal result (TqButton), the push
// button with a glyph (TqBitBtn), the colour swatch button (TqColorSelect),
// the small navigation and auto-repeat button (TqTimerSpeedButton) and the
// button inside combo edits (TqEditButton).
#include "controls/qButtonControl.h"
#include "platform/base/ModalResult.h"

namespace velmora {

// The tool button: check, drop-down, separator and divider styles, and a
// glyph bitmap.
class TqSpeedButton : public TqButtonControl {
  VELMORA_CLASS(TqSpeedButton, TqButtonControl)
 public:
  explicit TqSpeedButton(TComponent* AOwner);
  void SetDesignerGradients() override;
};

class TqButton : public TqButtonControl {
  VELMORA_CLASS(TqButton, TqButtonControl)
 public:
  explicit TqButton(TComponent* AOwner);
  ~TqButton() override;

  bool Cancel() const { return FCancel; }
  void SetCancel(bool v) { FCancel = v; }
  bool Default() const { return FDefault; }
  void SetDefault(bool v);
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult v) { FModalResult = v; }
  bool ShowFocus() const { return FShowFocus; }
  void SetShowFocus(bool v);
  int FocusMargin() const { return FFocusMargin; }
  void SetFocusMargin(int v);
  // The button reacts to Enter now.
  bool DefaultActive() const { return FDefaultActive; }

  // Sets the parent form's modal result, then raises OnClick.
  void Click() override;
  void SetDesignerGradients() override;
  bool StyleDefaultActive() const override { return FDefault && FDefaultActive; }

 protected:
  void WndProc(TMessage& Message) override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(int& Key, TShiftState Shift) override;
  void KeyUp(int& Key, TShiftState Shift) override;
  void CreateWnd() override;
  int FocusFrameMargin() const override;

 private:
  void SetDefaultActive(bool v);
  TModalResult FModalResult = mrNone;
  int FFocusMargin = 1;
  bool FCancel = false;
  bool FDefault = false;
  bool FShowFocus = true;
  bool FDefaultActive = false;
  bool FKeyPressed = false;  // Down came from the keyboard
};

// The push button with a glyph bitmap.
class TqBitBtn : public TqButton {
  VELMORA_CLASS(TqBitBtn, TqButton)
 public:
  explicit TqBitBtn(TComponent* AOwner);

 protected:
  // Nothing while the glyph is narrower than one pixel.
  void PaintGlyph(TBitmap* B, TCanvas& C, const TRect& R) override;
};

class TqColorSelect : public TqButtonControl {
  VELMORA_CLASS(TqColorSelect, TqButtonControl)
 public:
  explicit TqColorSelect(TComponent* AOwner);
  TColor ColorValue() const { return FColorValue; }
  void SetColorValue(TColor v);
  int ImgWidth() const { return FImgWidth; }
  void SetImgWidth(int v);
  int ImgHeight() const { return FImgHeight; }
  void SetImgHeight(int v);
  int GlyphWidth() const override { return FImgWidth; }
  int GlyphHeight() const override { return FImgHeight; }
  void SetDesignerGradients() override;
  TNotifyEvent OnChange;

 protected:
  void ReleasedInside() override;
  void PaintGlyph(TBitmap* B, TCanvas& C, const TRect& R) override;

 private:
  TColor FColorValue = clBlack;
  int FImgWidth = 32;
  int FImgHeight = 12;
};

// The small flat button of calendars and spin edits. With Repeat set, a
// held press clicks every 100 ms after a first pause of 400 ms, for as long
// as the button holds the mouse.
class TqTimerSpeedButton : public TqButtonControl {
  VELMORA_CLASS(TqTimerSpeedButton, TqButtonControl)
 public:
  explicit TqTimerSpeedButton(TComponent* AOwner);
  ~TqTimerSpeedButton() override;
  bool AllowTimer() const { return FAllowTimer; }
  void SetAllowTimer(bool v) { FAllowTimer = v; }  // stored only
  // Run-time flags set by the owning editor.
  bool Repeat() const { return FRepeat; }
  void SetRepeat(bool v) { FRepeat = v; }
  bool FocusedFrame() const { return FFocusedFrame; }
  void SetFocusedFrame(bool v);
  TTimer* RepeatTimer() const { return FRepeatTimer.get(); }

 protected:
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void PaintCaption(TBitmap* B, TCanvas& C, TqButtonPlacement& P) override;

 private:
  void RepeatTick(TObject*);
  bool FAllowTimer = true;
  bool FRepeat = false;
  bool FFocusedFrame = false;
  std::unique_ptr<TTimer> FRepeatTimer;
};

class TqEditButton : public TqButtonControl {
  VELMORA_CLASS(TqEditButton, TqButtonControl)
 public:
  explicit TqEditButton(TComponent* AOwner);
};

}  // namespace velmora
