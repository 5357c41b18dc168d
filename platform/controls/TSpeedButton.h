#pragma once
// TSpeedButton: a button without a window (drawn on its parent) with a
// glyph of up to four pictures side by side (up, disabled, down, held down),
// a caption beside it, a flat look that shows its frame only under the
// pointer, a transparent face, and groups: buttons of one GroupIndex stay
// down one at a time (AllowAllUp lets the last one come up again). With
// Repeating, holding it clicks after 400 ms and then every 100 ms.
#include <memory>

#include "platform/controls/ButtonLayout.h"
#include "platform/controls/TCustomControl.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };

class TSpeedButton : public TGraphicControl {
  VELMORA_CLASS(TSpeedButton, TGraphicControl)
 public:
  explicit TSpeedButton(TComponent* AOwner);
  ~TSpeedButton() override;

  TBitmap* Glyph() const { return FGlyph.get(); }
  void SetGlyph(TBitmap* v);
  bool HasGlyph() const { return !FGlyph->Empty(); }
  int NumGlyphs() const { return FNumGlyphs; }
  void SetNumGlyphs(int v);
  bool Down() const { return FDown; }
  void SetDown(bool v);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v);
  bool AllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool v);
  bool Flat() const { return FFlat; }
  void SetFlat(bool v);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool v);
  TButtonLayout Layout() const { return FLayout; }
  void SetLayout(TButtonLayout v);
  int Margin() const { return FMargin; }
  void SetMargin(int v);
  int Spacing() const { return FSpacing; }
  void SetSpacing(int v);
  bool Repeating() const { return FRepeating; }
  void SetRepeating(bool v) { FRepeating = v; }
  // What the face shows now, and whether the pointer is over it.
  TButtonState State() const { return FState; }
  bool MouseInControl() const { return FMouseInControl; }

  void Click() override;

 protected:
  void Loaded() override;
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;

 private:
  static void RepeatTick(HWND, UINT, uintptr_t, DWORD);
  void StopRepeat();
  void SetState(TButtonState v);
  void UpdateExclusive();
  void DrawGlyph(TCanvas& c, const TRect& r, TButtonState state);
  std::unique_ptr<TBitmap> FGlyph;
  int FNumGlyphs = 1;
  bool FDown = false;
  int FGroupIndex = 0;
  bool FAllowAllUp = false;
  bool FFlat = false;
  bool FTransparent = false;
  TButtonLayout FLayout = blGlyphLeft;
  int FMargin = -1;
  int FSpacing = 4;
  bool FRepeating = false;
  TButtonState FState = bsUp;
  bool FMouseInControl = false;
  bool FDragging = false;
  uintptr_t FTimer = 0;
  bool FRepeated = false;
};

}  // namespace velmora
