#include "controls/qCheckedControl.h"

#include <array>

#include "foundation/qMessages.h"
#include "resources/Resources.h"

namespace velmora {

namespace {

// The eight built-in pictures, indexed by kind (radio 0, check 1), checked, hot.
std::array<std::unique_ptr<TBitmap>, 8>& BuiltIns() {
  // A function-local static is built on the first call, so the array is ready even if another unit
  // asks for a picture during its own static initialisation.
  static std::array<std::unique_ptr<TBitmap>, 8> glyphs;
  return glyphs;
}

}  // namespace

TBitmap* BuiltInCheckGlyph(char kind, bool checked, bool hot) {
  // Kind, mark and hot state add up to a unique slot from 0 to 7. A hot, unchecked check box gives
  // 4 + 1 + 2 = 7 and the resource name "CUH"; a radio button that is checked and not hot gives 0
  // and "RCC".
  const size_t i = (kind == 'R' ? 0 : 4) + (checked ? 0 : 1) + (hot ? 2 : 0);
  auto& slot = BuiltIns()[i];
  if (!slot) {
    const char name[4] = {kind == 'R' ? 'R' : 'C', checked ? 'C' : 'U', hot ? 'H' : 'C', 0};
    auto bytes = FindResource(name);
    // A missing or unreadable picture leaves the slot empty, so the next call tries again instead
    // of remembering the failure.
    if (bytes.empty()) return nullptr;
    auto bmp = std::make_unique<TBitmap>();
    try {
      bmp->LoadFromBytes(bytes, name);
      // The painter reads the key colour as three bytes per pixel, so the picture has to be 24-bit
      // before it is kept.
      bmp->SetPixelFormat(pf24bit);
    } catch (const std::exception&) {
      return nullptr;
    }
    slot = std::move(bmp);
  }
  return slot.get();
}

TqCheckedControl::TqCheckedControl(TComponent* AOwner)
    : TqSkinnedControl(AOwner, kind::CheckedControl),
      FGlyphChecked(std::make_unique<TBitmap>()),
      FGlyphUnChecked(std::make_unique<TBitmap>()) {
  FControlStyle = {csSetCaption, csOpaque, csCaptureMouse};
  FWidth = 100;
  FHeight = 18;
  FTabStop = false;
  SetParentColor(true);
  FLook->Painting()->SetParentColor(true);
}

TqCheckedControl::~TqCheckedControl() = default;

void TqCheckedControl::Notification(TComponent* AComponent, TOperation Operation) {
  TqSkinnedControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) SetImages(nullptr);
}

// ---- properties

void TqCheckedControl::SetAlignment(TAlignment v) {
  if (FAlignment == v) return;
  FAlignment = v;
  FLook->Invalidate();
}

void TqCheckedControl::SetShowFocus(bool v) {
  if (FShowFocus == v) return;
  FShowFocus = v;
  FLook->Invalidate();
}

void TqCheckedControl::SetChecked(bool v) {
  if (FChecked == v) return;
  FChecked = FilterChecked(v);
  // CheckState follows the mark on every path (a grey state ends here).
  FCheckState = FChecked ? 1 : 0;
  FLook->Invalidate();
}

void TqCheckedControl::SetCheckState(int v) {
  // Values outside 0 to 2 are ignored. Grey (2) leaves Checked as it was, while 0 and 1 are passed
  // on to SetChecked.
  if (v < 0 || v > 2 || FCheckState == v) return;
  FCheckState = v;
  if (v != 2) SetChecked(v == 1);
  FLook->Invalidate();
}

void TqCheckedControl::SetGlyphChecked(const TBitmap* v) {
  if (v && !v->Empty())
    FGlyphChecked->Assign(*v);
  else
    FGlyphChecked->SetSize(0, 0);
  FLook->Invalidate();
}

void TqCheckedControl::SetGlyphUnChecked(const TBitmap* v) {
  if (v && !v->Empty())
    FGlyphUnChecked->Assign(*v);
  else
    FGlyphUnChecked->SetSize(0, 0);
  FLook->Invalidate();
}

void TqCheckedControl::SetImgChecked(int v) {
  if (FImgChecked == v) return;
  FImgChecked = v;
  // The index matters only while the box is in the matching state, so a repaint in the other state
  // would change nothing.
  if (FChecked) FLook->Invalidate();
}

void TqCheckedControl::SetImgUnchecked(int v) {
  if (FImgUnchecked == v) return;
  FImgUnchecked = v;
  if (!FChecked) FLook->Invalidate();
}

void TqCheckedControl::SetImages(TImageList* v) {
  if (FImages == v) return;
  // The free notification moves with the pointer: the old list stops reporting to this control
  // before the new one is asked to.
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = v;
  if (v) v->FreeNotification(this);
  FLook->Invalidate();
}

void TqCheckedControl::SetLayout(TCheckAreaLayout v) {
  if (FLayout == v) return;
  FLayout = v;
  FLook->Invalidate();
}

void TqCheckedControl::SetMultiLine(bool v) {
  if (FMultiLine == v) return;
  FMultiLine = v;
  FLook->Invalidate();
}

// ---- behaviour

void TqCheckedControl::Toggle() {
  if (FReadOnly || ComponentState().Contains(csDesigning)) return;
  const bool oldChecked = FChecked;
  const int oldState = FCheckState;
  // A grey box becomes checked; otherwise the mark flips. CheckState always
  // follows Checked afterwards (SetChecked may leave it unchanged).
  SetChecked(FCheckState == 2 ? true : !FChecked);
  // Going from grey to checked counts as a change even if Checked was already true: the state
  // moves from 2 to 1, so OnChange still fires.
  FCheckState = FChecked ? 1 : 0;
  FLook->BGChanged = true;
  // A radio button that stays checked has not changed: no event.
  if ((FChecked != oldChecked || FCheckState != oldState) && OnChange) OnChange(this);
}

void TqCheckedControl::UncheckedBySibling() {
  // Directly: no filter, no event.
  FChecked = false;
  FCheckState = 0;
  FLook->BGChanged = true;
  if (HandleAllocated()) Repaint();
}

void TqCheckedControl::Pressing() {
  FPressed = true;
  // During a skin update the cache is not marked stale here; the repaint is requested in either
  // case.
  if (!SkinUpdating) FLook->BGChanged = true;
  Repaint();
}

void TqCheckedControl::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TqSkinnedControl::MouseDown(Button, Shift, X, Y);
  if (FPressed || !Enabled() || Button != mbLeft) return;
  Pressing();
  if (!ComponentState().Contains(csDesigning) && CanFocus() && !Focused()) SetFocus();
}

void TqCheckedControl::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TqSkinnedControl::MouseUp(Button, Shift, X, Y);
  if (ComponentState().Contains(csDestroying) || Button != mbLeft || !Enabled() || !FPressed) return;
  FPressed = false;
  Toggle();
  FLook->BGChanged = true;
  Invalidate();
}

void TqCheckedControl::KeyDown(int& Key, TShiftState Shift) {
  if (FPressed || !Enabled()) return;
  if (Key == VK_SPACE) {
    Pressing();
    return;
  }
  FLook->KeyDown(Key, Shift);
  if (Key != 0) TqSkinnedControl::KeyDown(Key, Shift);
}

void TqCheckedControl::KeyUp(int& Key, TShiftState Shift) {
  if (Key == VK_SPACE && FPressed) {
    FPressed = false;
    Toggle();
    FLook->BGChanged = true;
    Invalidate();
    return;
  }
  TqSkinnedControl::KeyUp(Key, Shift);
}

void TqCheckedControl::TextChanged() {
  FLook->BGChanged = true;
  FLook->Invalidate();
}

// ---- TqCheckBox, TqRadioButton

TqCheckBox::TqCheckBox(TComponent* AOwner) : TqCheckedControl(AOwner) {
  FLook->KindCode = kind::CheckBox;
}

TqRadioButton::TqRadioButton(TComponent* AOwner) : TqCheckedControl(AOwner) {
  FLook->KindCode = kind::RadioButton;
}

bool TqRadioButton::FilterChecked(bool v) {
  if (!v) return FChecked;  // only a sibling unchecks a radio button
  if (FParent)
    for (TControl* c : FParent->ControlList()) {
      auto* r = dynamic_cast<TqRadioButton*>(c);
      if (!r || r == this || !r->FChecked) continue;
      r->UncheckedBySibling();
    }
  return true;
}

}  // namespace velmora
