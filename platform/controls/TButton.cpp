/*
 * Funnels mouse, keyboard and dialog input into Click and draws the button from a few state flags.
 * Mouse clicks are detected by TControl::HandleMouseButton, which calls the overridden Click; the
 * space bar, Enter, Escape and accelerators call it from here. FPressed is only the sunken look,
 * and FActive decides both the black frame and who answers Enter. FActive follows CM_FOCUSCHANGED,
 * so focus changes and SetDefault share one decision.
 */
#include "platform/controls/TButton.h"

#include <cctype>

#include "platform/base/ModalResult.h"
#include "platform/base/Properties.h"
#include "platform/controls/TForm.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TButton, Publish::Bool("Default", &TButton::Default, &TButton::SetDefault, false),
                       Publish::Bool("Cancel", &TButton::Cancel, &TButton::SetCancel, false),
                       Publish::Integer("ModalResult", &TButton::ModalResult, &TButton::SetModalResult, 0)
                           .Idents(&ModalResultIdents()))

bool IsAccel(int key, const String& caption) {
  // The first single ampersand decides, and a doubled one is a literal character skipped as a
  // pair. In "A && &B" the scan passes "&&" and compares with B. Writing the bound as i + 1 keeps
  // an empty caption and a trailing ampersand from reading past the end.
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    return std::toupper(static_cast<unsigned char>(caption[i + 1])) == std::toupper(key & 0xFF);
  }
  return false;
}

TButton::TButton(TComponent* AOwner) : TCustomControl(AOwner) {
  // A quick second press is one more click, not a double click.
  FControlStyle = {csSetCaption, csCaptureMouse, csClickEvents, csOpaque};
  FColor = clBtnFace;
  FTabStop = true;
  FWidth = 75;
  FHeight = 25;
}

void TButton::SetDefault(bool v) {
  if (FDefault == v) return;
  FDefault = v;
  // The form announces its active control again so the buttons re-decide.
  if (TCustomForm* form = GetParentForm())
    form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<intptr_t>(form->ActiveControl()));
  else
    FActive = v;
  Invalidate();
}

void TButton::Click() {
  // The form gets its result before the base raises OnClick, so a handler can still replace it.
  if (FModalResult != mrNone)
    if (TCustomForm* form = GetParentForm()) form->SetModalResult(FModalResult);
  TCustomControl::Click();
}

void TButton::SetPressed(bool v) {
  if (FPressed == v) return;
  FPressed = v;
  Repaint();
}

void TButton::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    SetPressed(true);
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseMove(TShiftState Shift, int X, int Y) {
  // Dragging off a 75 pixel wide button to X = 80 raises it, and dragging back sinks it again.
  // SetPressed ignores an equal value, so only crossing the edge repaints.
  if (FControlState.Contains(csLButtonDown)) SetPressed(ClientRect().Contains({X, Y}));
  TCustomControl::MouseMove(Shift, X, Y);
}

void TButton::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) SetPressed(false);
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TButton::KeyDown(int& Key, TShiftState Shift) {
  // The base runs first and gets Key by reference, so the test below sees any change made to it.
  TCustomControl::KeyDown(Key, Shift);
  if (Key == VK_SPACE) {
    FSpaceDown = true;
    SetPressed(true);
  }
}

void TButton::KeyUp(int& Key, TShiftState Shift) {
  TCustomControl::KeyUp(Key, Shift);
  // Space clicks only if it also went down here. The flag is cleared before Click, which may run
  // handlers that re-enter the button.
  if (Key == VK_SPACE && FSpaceDown) {
    FSpaceDown = false;
    SetPressed(false);
    Click();
  }
}

void TButton::Paint() {
  TCanvas& c = *Canvas();
  HDC dc = c.Handle();
  TRect r = ClientRect();
  bool focused = Focused();
  if (FActive || focused) {
    // The default button wears a black outer frame.
    c.Brush().SetColor(clWindowFrame);
    c.FrameRect(r);
    InflateRect(r, -1, -1);
  }
  unsigned state = DFCS_BUTTONPUSH | (FPressed ? DFCS_PUSHED : 0) | (Enabled() ? 0 : DFCS_INACTIVE);
  DrawFrameControl(dc, &r, DFC_BUTTON, state);
  // The caption gets its own rectangle, so the pressed shift of one pixel leaves the focus
  // rectangle in place.
  TRect text = r;
  if (FPressed) OffsetRect(text, 1, 1);
  c.Font().Assign(Font());
  if (!Enabled()) c.Font().SetColor(clGrayText);
  c.RequiredState();
  SetBkMode(dc, TRANSPARENT);
  DrawText(dc, Caption(), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (focused) {
    TRect f = r;
    InflateRect(f, -3, -3);
    c.DrawFocusRect(f);
  }
}

void TButton::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_DIALOGKEY: {
      int key = static_cast<int>(m.WParam);
      TShiftState shift = KeyboardShiftState();
      bool plain = !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
      if (plain && ((key == VK_RETURN && FActive) || (key == VK_ESCAPE && FCancel)) && CanFocus()) {
        Click();
        m.Result = 1;
      }
      return;
    }
    case CM_DIALOGCHAR:
      if (IsAccel(static_cast<int>(m.WParam), Caption()) && CanFocus()) {
        Click();
        m.Result = 1;
      }
      return;
    case CM_FOCUSCHANGED: {
      auto* sender = reinterpret_cast<TControl*>(m.LParam);
      // A focused button takes Enter from the default one. If OK is the default, focusing Cancel
      // deactivates OK, while focusing an edit box or nothing gives it back.
      bool active = dynamic_cast<TButton*>(sender) ? sender == this : FDefault;
      if (active != FActive) {
        FActive = active;
        Invalidate();
      }
      return;
    }
    case WM_GETDLGCODE:
      m.Result = DLGC_BUTTON | (FActive ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(m);
      Invalidate();
      return;
    case WM_ERASEBKGND:
      m.Result = 1;  // Paint covers everything
      return;
    default:
      TCustomControl::Dispatch(m);
  }
}

}  // namespace velmora
