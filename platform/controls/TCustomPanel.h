#pragma once
// TCustomPanel / TPanel: a container with an outer and an inner bevel, a
// border between them, a caption, and children aligned inside all of it
// (BorderWidth plus the width of each bevel shown).
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TScrollingWinControl.h"

namespace velmora {

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Draws a frame of `width` lines inside rect, the top and left edges in
// topLeft, the others in bottomRight; rect shrinks by what was drawn.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);

class TCustomPanel : public TCustomControl {
  VELMORA_CLASS(TCustomPanel, TCustomControl)
 public:
  explicit TCustomPanel(TComponent* AOwner);

  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut v);
  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut v);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int v);
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int v);
  // bsSingle: a one-pixel frame around the panel, outside its client area.
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);
  bool FullRepaint() const { return FFullRepaint; }
  void SetFullRepaint(bool v) { FFullRepaint = v; }

  void AdjustClientRect(TRect& Rect) const override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint() override;
  void Dispatch(TMessage& Message) override;

 private:
  void Changed();
  TAlignment FAlignment = taCenter;
  TBevelCut FBevelOuter = bvRaised;
  TBevelCut FBevelInner = bvNone;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  TFormBorderStyle FBorderStyle = bsNone;
  bool FFullRepaint = true;
};

class TPanel : public TCustomPanel {
  VELMORA_CLASS(TPanel, TCustomPanel)
 public:
  explicit TPanel(TComponent* AOwner) : TCustomPanel(AOwner) {}
};

}  // namespace velmora
