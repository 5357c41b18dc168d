#pragma once
// TScrollingWinControl: a windowed control whose children can lie beyond its
// client area; its window scroll bars move them (ScrollBy). With AutoScroll
// the ranges follow the children's extent.
#include <memory>

#include "platform/base/Properties.h"
#include "platform/controls/TWinControl.h"

namespace velmora {

enum TScrollBarKind { sbHorizontal, sbVertical };

// The frames of forms; scroll boxes use the first two.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
VELMORA_ENUM_NAMES(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)

class TScrollingWinControl;

class TControlScrollBar : public TPersistent {
  VELMORA_CLASS(TControlScrollBar, TPersistent)
 public:
  TControlScrollBar(TScrollingWinControl* control, TScrollBarKind kind);

  TScrollBarKind Kind() const { return FKind; }
  int Range() const { return FRange; }
  void SetRange(int v);
  int Position() const { return FPosition; }
  void SetPosition(int v);
  int Increment() const { return FIncrement; }
  void SetIncrement(int v) { FIncrement = v < 1 ? 1 : v; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  bool Smooth() const { return FSmooth; }
  void SetSmooth(bool v) { FSmooth = v; }
  bool Tracking() const { return FTracking; }
  void SetTracking(bool v) { FTracking = v; }
  // Whether the bar shows: visible and the range exceeds the client size.
  bool IsScrollBarVisible() const;
  // The client extent along the bar.
  int ControlSize() const;
  // The largest position.
  int MaxPosition() const;

  void Assign(const TPersistent* Source) override;
  // Applies the state to the window's bar.
  void Update();
  // Handles a WM_HSCROLL/WM_VSCROLL code.
  void ScrollMessage(int code, int pos);

 private:
  friend class TScrollingWinControl;
  TScrollingWinControl* FControl;
  TScrollBarKind FKind;
  int FRange = 0;
  int FPosition = 0;
  int FIncrement = 8;
  bool FVisible = true;
  bool FSmooth = false;
  bool FTracking = false;
};

class TScrollingWinControl : public TWinControl {
  VELMORA_CLASS(TScrollingWinControl, TWinControl)
 public:
  explicit TScrollingWinControl(TComponent* AOwner);
  ~TScrollingWinControl() override;

  TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
  TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool v);
  // Moves every child by (dx, dy) and scrolls the window's pixels with them.
  void ScrollBy(int dx, int dy);
  // Makes the control visible inside the scrolled area.
  void ScrollInView(TControl* c);
  // Re-computes the ranges from the children (AutoScroll) and updates the bars.
  void UpdateScrollBars();

 protected:
  void AlignControls(TControl* AControl, TRect& Rect) override;
  void Dispatch(TMessage& m) override;
  void CreateWnd() override;

 private:
  friend class TControlScrollBar;
  std::unique_ptr<TControlScrollBar> FHorzScrollBar;
  std::unique_ptr<TControlScrollBar> FVertScrollBar;
  bool FAutoScroll = false;
  bool FUpdatingBars = false;
};

// TScrollBox: a scrolling container with a sunken border unless BorderStyle
// is bsNone.

class TScrollBox : public TScrollingWinControl {
  VELMORA_CLASS(TScrollBox, TScrollingWinControl)
 public:
  explicit TScrollBox(TComponent* AOwner);
  // bsNone or bsSingle.
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);

 protected:
  void CreateParams(TCreateParams& P) override;

 private:
  TFormBorderStyle FBorderStyle = bsSingle;
};

}  // namespace velmora
