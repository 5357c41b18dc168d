#pragma once
// THintWindow: the small top-level window that shows a control's hint near
// the pointer. The application makes it from HintWindowClass, so a subclass
// (shaped, translucent) can take its place.
#include "platform/controls/TCustomControl.h"

namespace velmora {

class THintWindow : public TCustomControl {
  VELMORA_CLASS(THintWindow, TCustomControl)
 public:
  explicit THintWindow(TComponent* AOwner);

  // Shows the hint in `rect` (screen coordinates) without taking the focus.
  virtual void ActivateHint(TRect rect, const String& hint);
  virtual void ActivateHintData(TRect rect, const String& hint, void* /*data*/) { ActivateHint(rect, hint); }
  // The size the hint needs, at (0, 0); the text wraps at maxWidth.
  virtual TRect CalcHintRect(int maxWidth, const String& hint, void* data);
  // Hides the window and lets its handle go.
  void ReleaseHandle();
  bool IsHintShowing() const;

 protected:
  void CreateParams(TCreateParams& P) override;
  void Paint() override;
  void Dispatch(TMessage& m) override;
};

}  // namespace velmora
