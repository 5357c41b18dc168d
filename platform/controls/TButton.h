#pragma once
// TButton: the plain push button of dialogs, painted in the classic 3-D look.
// A click (press and release inside) sets the form's ModalResult to the
// button's, then raises OnClick. Enter clicks the default button (or the
// focused button), Escape the cancel button.
#include "platform/base/ModalResult.h"
#include "platform/controls/TCustomControl.h"

namespace velmora {

// Whether `key` is the accelerator ("&x") of `caption` (ASCII case ignored).
bool IsAccel(int key, const String& caption);

class TButton : public TCustomControl {
  VELMORA_CLASS(TButton, TCustomControl)
 public:
  explicit TButton(TComponent* AOwner);

  bool Default() const { return FDefault; }
  void SetDefault(bool v);
  bool Cancel() const { return FCancel; }
  void SetCancel(bool v) { FCancel = v; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult v) { FModalResult = v; }
  // True while the button takes Enter: it is focused, or it is the default
  // and no other button has the focus.
  bool Active() const { return FActive; }
  bool Pressed() const { return FPressed; }

  void Click() override;

 protected:
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(int& Key, TShiftState Shift) override;
  void KeyUp(int& Key, TShiftState Shift) override;

 private:
  void SetPressed(bool v);
  bool FDefault = false;
  bool FCancel = false;
  bool FActive = false;
  bool FPressed = false;
  bool FSpaceDown = false;
  TModalResult FModalResult = mrNone;
};

}  // namespace velmora
