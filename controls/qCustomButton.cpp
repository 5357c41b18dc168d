#include "controls/qCustomButton.h"

#include <algorithm>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/controls/ColorDialog.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TButton.h"
#include "platform/controls/TForm.h"

namespace velmora {

namespace {

// A button the visual designer creates now (not one it reads from form
// data: its owner is being read then).
bool CreatedByDesigner(const TComponent& button) {
  const TComponent* owner = button.Owner();
  return button.IsDesigning() && !(owner != nullptr && (owner->ComponentState().Contains(csLoading) ||
                                                        owner->ComponentState().Contains(csReading)));
}

void SetGradientsIfEmpty(TqActiveBGStyle* look, const char* face, const char* hot) {
  if (!look->Background()->Gradient()->Data().empty()) return;
  look->Background()->Gradient()->SetData(face);
  look->HotStyle()->HotBackground()->Gradient()->SetData(hot);
}

}  // namespace

// ---- TqSpeedButton

TqSpeedButton::TqSpeedButton(TComponent* AOwner) : TqButtonControl(AOwner) {
  FLook->KindCode = kind::SpeedButton;
  if (CreatedByDesigner(*this)) TqSpeedButton::SetDesignerGradients();
}

void TqSpeedButton::SetDesignerGradients() {
  SetGradientsIfEmpty(
      FLook.get(),
      "12632256;16777215;49;0;0;16777215;8421504;34;0;0;8421504;16777215;16;0;0;16777215;16777215;0;0;0",
      "8421504;8421504;6;0;0;8421504;16777215;47;0;0;16777215;12632256;28;0;0;12632256;14275020;18;0;0;"
      "14275020;14275020;0;0;0");
}

// ---- TqButton

TqButton::TqButton(TComponent* AOwner) : TqButtonControl(AOwner) {
  FLook->KindCode = kind::Button;
  FWidth = 75;
  FHeight = 25;
  FTabStop = true;
  if (CreatedByDesigner(*this)) TqButton::SetDesignerGradients();
}

void TqButton::SetDesignerGradients() {
  SetGradientsIfEmpty(
      FLook.get(), "8421504;16777215;99;0;0;16777215;16777215;0;0;0",
      "8421504;8421504;10;0;0;8421504;16777215;43;0;0;16777215;10658466;28;0;0;10658466;13816530;18;0;"
      "0;13816530;13816530;0;0;0");
}

TqButton::~TqButton() = default;

void TqButton::SetDefault(bool v) {
  if (FDefault == v) return;
  FDefault = v;
  // FDefault is already stored, because the CM_FOCUSCHANGED handler in WndProc reads it to work
  // out which button is active. Without a form there is no focus to weigh, so the flag is copied
  // directly.
  if (TCustomForm* form = GetParentForm())
    form->Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<intptr_t>(form->ActiveControl()));
  else
    FDefaultActive = v;
  FLook->Invalidate();
}

void TqButton::SetShowFocus(bool v) {
  if (FShowFocus == v) return;
  FShowFocus = v;
  FLook->Invalidate();
}

void TqButton::SetFocusMargin(int v) {
  if (FFocusMargin == v) return;
  FFocusMargin = v;
  FLook->Invalidate();
}

void TqButton::SetDefaultActive(bool v) {
  if (FDefaultActive == v) return;
  FDefaultActive = v;
  FLook->Invalidate();
}

void TqButton::CreateWnd() {
  TqButtonControl::CreateWnd();
  // A new window starts from the property; later focus changes adjust it.
  FDefaultActive = FDefault;
}

void TqButton::Click() {
  // Set before the inherited click, so code run by that click finds the form's result in place and
  // can still replace it. mrNone leaves the form alone.
  if (FModalResult != mrNone)
    if (TCustomForm* form = GetParentForm()) form->SetModalResult(FModalResult);
  TqButtonControl::Click();
}

int TqButton::FocusFrameMargin() const {
  if (!Focused()) return -1;
  const TqStyleLook& look = FLook->Look();
  const bool show = look.Section >= 0 ? look.ShowFocus : FShowFocus;
  return show ? FFocusMargin : -1;
}

void TqButton::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  FLook->BGChanged = true;
  // Focus moves before the inherited press handling, so the button already has it when the press
  // is processed.
  if (Button == mbLeft && Enabled() && CanFocus() && !Focused()) SetFocus();
  TqButtonControl::MouseDown(Button, Shift, X, Y);
}

void TqButton::KeyDown(int& Key, TShiftState Shift) {
  TqButtonControl::KeyDown(Key, Shift);
  // Key is tested after the inherited call, which may have changed it. FDown filters out
  // auto-repeat and a press already begun with the mouse, and FKeyPressed records that the space
  // key owns this press.
  if (Key == VK_SPACE && Enabled() && !FDown) {
    FLook->BGChanged = true;
    FDown = true;
    FKeyPressed = true;
    Repaint();
  }
}

void TqButton::KeyUp(int& Key, TShiftState Shift) {
  TqButtonControl::KeyUp(Key, Shift);
  if (Key == VK_SPACE && FDown && FKeyPressed) {
    // Both flags are cleared before Click, so the button is already up if the handler opens a
    // dialog. A press made with the mouse is not ended here, as FKeyPressed is false.
    FKeyPressed = false;
    FDown = false;
    FLook->Invalidate();
    Click();
  }
}

void TqButton::WndProc(TMessage& m) {
  switch (m.Msg) {
    case CM_DIALOGKEY: {
      const int key = static_cast<int>(m.WParam);
      const TShiftState shift = KeyboardShiftState();
      const bool plain = !shift.Contains(ssShift) && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
      if (plain && ((key == VK_RETURN && FDefaultActive) || (key == VK_ESCAPE && FCancel)) && CanFocus()) {
        FDown = true;
        FLook->Invalidate();
        Click();
        FDown = false;
        FLook->Invalidate();
        m.Result = 1;
        return;
      }
      break;
    }
    case CM_DIALOGCHAR:
      if (IsAccel(static_cast<int>(m.WParam), Caption()) && CanFocus()) {
        FLook->BGChanged = true;
        Click();
        m.Result = 1;
        return;
      }
      break;
    case CM_FOCUSCHANGED: {
      auto* focused = reinterpret_cast<TControl*>(m.LParam);
      SetDefaultActive(dynamic_cast<TqButton*>(focused) ? focused == this : FDefault);
      FLook->BGChanged = true;
      break;
    }
    case WM_GETDLGCODE:
      m.Result = DLGC_BUTTON | (FDefaultActive ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
      return;
    case CN_COMMAND:
      // A command notification of code 0 (a click) reflected by the parent.
      if (HiWord(m.WParam) == 0) {
        FLook->BGChanged = true;
        Click();
        m.Result = 1;
        return;
      }
      break;
    default:
      break;
  }
  TqButtonControl::WndProc(m);
}

// ---- TqBitBtn

TqBitBtn::TqBitBtn(TComponent* AOwner) : TqButton(AOwner) {
  FLook->KindCode = kind::BitBtn;
}

void TqBitBtn::PaintGlyph(TBitmap* B, TCanvas& C, const TRect& R) {
  if (GlyphWidth() >= 1) TqButton::PaintGlyph(B, C, R);
}

// ---- TqColorSelect

TqColorSelect::TqColorSelect(TComponent* AOwner) : TqButtonControl(AOwner) {
  FLook->KindCode = kind::ColorSelect;
  FWidth = 120;
  FHeight = 22;
  if (CreatedByDesigner(*this)) TqColorSelect::SetDesignerGradients();
}

void TqColorSelect::SetDesignerGradients() {
  SetGradientsIfEmpty(
      FLook.get(), "8421504;16777215;99;0;0;16777215;16777215;0;0;0",
      "8421504;16777215;53;0;0;16777215;10658466;28;0;0;10658466;13816530;18;0;0;13816530;13816530;0;"
      "0;0");
}

void TqColorSelect::SetColorValue(TColor v) {
  if (FColorValue == v) return;
  FColorValue = v;
  FLook->Invalidate();
}

void TqColorSelect::SetImgWidth(int v) {
  if (FImgWidth == v) return;
  FImgWidth = v;
  // The swatch takes the glyph's place, so a new size is treated like a new glyph and not as a
  // plain repaint.
  StyleChanged();
}

void TqColorSelect::SetImgHeight(int v) {
  if (FImgHeight == v) return;
  FImgHeight = v;
  StyleChanged();
}

void TqColorSelect::ReleasedInside() {
  // The dialog works on a local copy, so cancelling leaves the colour unchanged. After acceptance
  // OnChange is raised even if the same colour was picked, while setting ColorValue from code
  // raises nothing.
  TColor c = FColorValue;
  if (!ExecuteColorDialog(c)) return;
  SetColorValue(c);
  if (OnChange) OnChange(this);
}

void TqColorSelect::PaintGlyph(TBitmap*, TCanvas& C, const TRect& R) {
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(FColorValue);
  C.FillRect(R);
}

// ---- TqTimerSpeedButton

TqTimerSpeedButton::TqTimerSpeedButton(TComponent* AOwner) : TqButtonControl(AOwner) {
  TqActiveBGStyle* look = FLook.get();
  look->Painting()->SetTransparency(100);
  look->Painting()->SetBevel(cbNone);
  look->HotStyle()->HotPainting()->SetBevelWidth(3);
  look->Background()->Gradient()->SetData(
      "13221560;16777215;49;0;0;16777215;9996156;34;0;0;9996156;16777215;16;0;0;16777215;16777215;0;0;0");
  look->HotStyle()->HotBackground()->Gradient()->SetData(
      "16777215;9996156;6;0;0;9996156;16777215;47;0;0;16777215;14076606;28;0;0;14076606;14275020;18;0;0;"
      "14275020;14275020;0;0;0");
  FWidth = FHeight - 4;
  FRepeatTimer = std::make_unique<TTimer>(nullptr);
  FRepeatTimer->SetEnabled(false);
  FRepeatTimer->OnTimer = [this](TObject* s) { RepeatTick(s); };
}

TqTimerSpeedButton::~TqTimerSpeedButton() {
  // Stops the ticks first, since the handler holds a raw pointer to this button.
  FRepeatTimer->SetEnabled(false);
}

void TqTimerSpeedButton::SetFocusedFrame(bool v) {
  if (FFocusedFrame == v) return;
  FFocusedFrame = v;
  FLook->Invalidate();
}

void TqTimerSpeedButton::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TqButtonControl::MouseDown(Button, Shift, X, Y);
  if (Button == mbLeft && Enabled() && FRepeat) {
    FRepeatTimer->SetInterval(400);
    FRepeatTimer->SetEnabled(true);
  }
}

void TqTimerSpeedButton::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  FRepeatTimer->SetEnabled(false);
  TqButtonControl::MouseUp(Button, Shift, X, Y);
}

void TqTimerSpeedButton::RepeatTick(TObject*) {
  FRepeatTimer->SetInterval(100);
  // Without mouse capture the release may never arrive here, so the repeat ends itself.
  if (!MouseCapture()) {
    FRepeatTimer->SetEnabled(false);
    return;
  }
  try {
    Click();
  } catch (...) {
    // Stopping before the rethrow keeps a failing handler from raising the same error on each
    // later tick.
    FRepeatTimer->SetEnabled(false);
    throw;
  }
}

void TqTimerSpeedButton::PaintCaption(TBitmap* B, TCanvas& C, TqButtonPlacement& P) {
  TqButtonControl::PaintCaption(B, C, P);
  if (!FFocusedFrame) return;
  TRect r{3, 3, FWidth - 3, FHeight - 3};
  if (FDown) OffsetRect(r, 1, 1);
  C.DrawFocusRect(r);
}

// ---- TqEditButton

TqEditButton::TqEditButton(TComponent* AOwner) : TqButtonControl(AOwner) {
  FLook->Painting()->SetTransparency(100);
  FLook->HotStyle()->HotPainting()->SetTransparency(100);
  FLook->BtnEffects()->Fading()->SetEnabled(false);
  // No kind code is set in this constructor; the skin section is named directly instead.
  FLook->SetSkinSection("TqEditButton");
}

}  // namespace velmora
