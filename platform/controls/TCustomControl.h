#pragma once
// TCustomControl (a window with a Canvas and a virtual Paint) and
// TGraphicControl (no window: painted by its parent inside the parent's
// WM_PAINT, within its own bounds). TControlCanvas is the canvas of a control:
// during a paint it borrows the paint DC; outside a paint it takes a DC of the
// control's window (or of the parent's, moved and clipped to the control).
#include "platform/controls/TWinControl.h"

namespace velmora {

class TControlCanvas : public TCanvas {
 public:
  explicit TControlCanvas(TControl* control) : FControl(control) {}
  ~TControlCanvas() override;
  TControl* Control() const { return FControl; }
  // Gives back a DC taken outside a paint.
  void FreeHandle();
  // Frees the DCs every control canvas took outside a paint (the loop calls
  // it when idle, so such DCs never outlive a change of the window tree).
  static void FreeDeviceContexts();
  // Lends the canvas a paint DC for `paint`, with the control's font and
  // colour, and takes the DC back after it (also when `paint` raises).
  template <class Fn>
  void PaintOn(HDC dc, Fn&& paint) {
    Lend(dc);
    try {
      paint();
    } catch (...) {
      TakeBack();
      throw;
    }
    TakeBack();
  }

 protected:
  void CreateHandle() override;

 private:
  void Lend(HDC dc);
  void TakeBack();
  void TakeFont(const TFont& source);
  TControl* FControl;
  HWND FWindow = nullptr;
  HDC FDC = nullptr;
  // The control's font as the canvas's font last took it, and the canvas
  // font's own stamp then: while neither moved the two are equal already.
  const TFont* FFontSource = nullptr;
  uint64_t FSourceStamp = 0;
  uint64_t FTakenStamp = 0;
};

class TCustomControl : public TWinControl {
  VELMORA_CLASS(TCustomControl, TWinControl)
 public:
  explicit TCustomControl(TComponent* AOwner);
  ~TCustomControl() override;
  // Made on first use: a control that paints from a picture of its own
  // never needs one, and a canvas weighs more than most controls.
  TControlCanvas* Canvas() const;
  TNotifyEvent OnPaint;

 protected:
  virtual void Paint();
  void PaintWindow(HDC dc) override;

 private:
  mutable std::unique_ptr<TControlCanvas> FCanvas;
};

class TGraphicControl : public TControl {
  VELMORA_CLASS(TGraphicControl, TControl)
 public:
  explicit TGraphicControl(TComponent* AOwner);
  ~TGraphicControl() override;
  // Made on first use, as a custom control's.
  TControlCanvas* Canvas() const;
  TNotifyEvent OnPaint;

 protected:
  virtual void Paint();
  void Dispatch(TMessage& m) override;

 private:
  mutable std::unique_ptr<TControlCanvas> FCanvas;
};

}  // namespace velmora
