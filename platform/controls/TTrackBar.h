#pragma once
// TTrackBar over the window system's track bar ("msctls_trackbar32"): a
// thumb between Min and Max that the mouse drags (following the pointer),
// pages towards on a press of the channel (repeating while held) and the
// keys move; ticks, a selection range and the thumb's length. OnChange
// follows every change the user makes; the position is kept in the object.
#include "platform/controls/TWinControl.h"
#include "platform/windows/CommCtrl.h"

namespace velmora {

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

class TTrackBar : public TWinControl {
  VELMORA_CLASS(TTrackBar, TWinControl)
 public:
  explicit TTrackBar(TComponent* AOwner);

  TTrackBarOrientation Orientation() const { return FOrientation; }
  void SetOrientation(TTrackBarOrientation v);
  int Min() const { return FMin; }
  void SetMin(int v);
  int Max() const { return FMax; }
  void SetMax(int v);
  int Position() const;
  void SetPosition(int v);
  int LineSize() const { return FLineSize; }
  void SetLineSize(int v);
  int PageSize() const { return FPageSize; }
  void SetPageSize(int v);
  int Frequency() const { return FFrequency; }
  void SetFrequency(int v);
  TTickMark TickMarks() const { return FTickMarks; }
  void SetTickMarks(TTickMark v);
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle v);
  int SelStart() const { return FSelStart; }
  void SetSelStart(int v);
  int SelEnd() const { return FSelEnd; }
  void SetSelEnd(int v);
  int ThumbLength() const { return FThumbLength; }
  void SetThumbLength(int v);
  bool SliderVisible() const { return FSliderVisible; }
  void SetSliderVisible(bool v);
  // A manual tick at a position (tsManual).
  void SetTick(int Value);

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& Message) override;
  virtual void Changed();

 private:
  void UpdateSelection();
  TTrackBarOrientation FOrientation = trHorizontal;
  int FMin = 0, FMax = 10, FPosition = 0;
  int FLineSize = 1, FPageSize = 2, FFrequency = 1;
  TTickMark FTickMarks = tmBottomRight;
  TTickStyle FTickStyle = tsAuto;
  int FSelStart = 0, FSelEnd = 0;
  int FThumbLength = 20;
  bool FSliderVisible = true;
  std::vector<int> FTicks;
};

}  // namespace velmora
