/*
 * Keeps the program's list of forms, the active form and the cursor table, and asks the system for
 * the screen's measures at each call. The forms are held as plain pointers, so a form must go
 * through RemoveForm before it is destroyed. SetActiveForm also moves the form to the front of the
 * list, and the change events are raised after the state is updated, so handlers see the new
 * values.
 */
#include "platform/controls/TScreen.h"

#include <algorithm>

#include "platform/base/Properties.h"
#include "platform/controls/TForm.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TScreen)

TScreen* Screen = nullptr;

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
  const std::pair<TCursor, HCURSOR> shapes[] = {
      {crDefault, IDC_ARROW},
      {crArrow, IDC_ARROW},
      {crCross, IDC_CROSS},
      {crIBeam, IDC_IBEAM},
      {crSizeNESW, IDC_SIZENESW},
      {crSizeNS, IDC_SIZENS},
      {crSizeNWSE, IDC_SIZENWSE},
      {crSizeWE, IDC_SIZEWE},
      {crUpArrow, IDC_UPARROW},
      {crHourGlass, IDC_WAIT},
      {crNo, IDC_NO},
      {crAppStart, IDC_APPSTARTING},
      {crHelp, IDC_HELP},
      {crHandPoint, IDC_HAND},
      {crSizeAll, IDC_SIZEALL},
  };
  for (auto& [c, h] : shapes) FCursors[c] = h;
  FHintFont.SetColor(clInfoText);
}

TScreen::~TScreen() = default;

TWinControl* TScreen::ActiveControl() const {
  return FActiveForm ? FActiveForm->ActiveControl() : nullptr;
}

int TScreen::Width() const {
  return GetSystemMetrics(SM_CXSCREEN);
}
int TScreen::Height() const {
  return GetSystemMetrics(SM_CYSCREEN);
}
TRect TScreen::WorkAreaRect() const {
  return GetWorkArea();
}

void TScreen::SetCursor(TCursor v) {
  if (FCursor == v) return;
  // The value is stored as given, but crDefault has no shape of its own to set, so the arrow is
  // shown at once.
  FCursor = v;
  ::velmora::SetCursor(Cursors(v == crDefault ? crArrow : v));
}

HCURSOR TScreen::Cursors(TCursor c) const {
  auto it = FCursors.find(c);
  // A cursor number that was never registered gives the arrow instead of a null handle.
  return it == FCursors.end() ? IDC_ARROW : it->second;
}

TPoint TScreen::CursorPos() const {
  TPoint p;
  GetCursorPos(&p);
  return p;
}

void TScreen::AddForm(TCustomForm* f) {
  // A form can be added again without being listed twice.
  if (std::find(FForms.begin(), FForms.end(), f) == FForms.end()) FForms.push_back(f);
}

void TScreen::RemoveForm(TCustomForm* f) {
  std::erase(FForms, f);
  if (FActiveForm == f) {
    // Cleared before the event, so a handler that asks for the active form does not get the one
    // leaving.
    FActiveForm = nullptr;
    if (OnActiveFormChange) OnActiveFormChange(this);
  }
}

void TScreen::FormToFront(TCustomForm* f) {
  auto it = std::find(FForms.begin(), FForms.end(), f);
  // A form that is not in the list is ignored here, not added.
  if (it == FForms.end()) return;
  FForms.erase(it);
  FForms.insert(FForms.begin(), f);
}

void TScreen::SetActiveForm(TCustomForm* f) {
  if (FActiveForm == f) return;
  FActiveForm = f;
  if (f) FormToFront(f);
  if (OnActiveFormChange) OnActiveFormChange(this);
}

void TScreen::ActiveControlChanged() {
  if (OnActiveControlChange) OnActiveControlChange(this);
}

}  // namespace velmora
