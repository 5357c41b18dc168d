#include "controls/qButtonControl.h"

#include <algorithm>

#include "foundation/qMessages.h"
#include "platform/controls/TForm.h"

namespace velmora {

namespace {

bool gDropDownOpen = false;
// The function-local static is built on first use, so a runner can be installed even during
// another unit's static initialisation.
TqDropDownMenuRunner& DropDownRunner() {
  static TqDropDownMenuRunner runner;
  return runner;
}

}  // namespace

bool ButtonDropDownMenuOpen() {
  return gDropDownOpen;
}

// Hands back the runner it replaces, so a caller can put the old one back later. An empty runner
// is allowed, since MouseDown tests it before calling.
TqDropDownMenuRunner SetDropDownMenuRunner(TqDropDownMenuRunner Runner) {
  TqDropDownMenuRunner previous = std::move(DropDownRunner());
  DropDownRunner() = std::move(Runner);
  return previous;
}

TqButtonControl::TqButtonControl(TComponent* AOwner) : TqSkinnedControl(AOwner, kind::ButtonControl) {
  // The button raises Click itself on a release inside, once.
  FControlStyle = {csCaptureMouse, csSetCaption, csOpaque, csDoubleClicks};
  FWidth = 84;
  FHeight = 22;
}

TqButtonControl::~TqButtonControl() {
  // The timer is stopped and destroyed first, while the bitmap and style it reaches through the
  // host interface still exist.
  if (FFadeTimer) FFadeTimer->SetDirection(fdNone);
  FFadeTimer.reset();
  FFadeBmp.reset();
  FLook.reset();
}

void TqButtonControl::Loaded() {
  TqSkinnedControl::Loaded();
  AdjustSize();
}

void TqButtonControl::Notification(TComponent* AComponent, TOperation Operation) {
  TqSkinnedControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (!FLinks) return;
  if (AComponent == FLinks->DropdownMenu) FLinks->DropdownMenu = nullptr;
  if (AComponent == FLinks->Images) SetImages(nullptr);
  if (AComponent == FLinks->ImagesGrayed) SetImagesGrayed(nullptr);
  if (AComponent == FLinks->ImagesDisabled) SetImagesDisabled(nullptr);
}

// ---- properties

void TqButtonControl::StyleChanged() {
  FLook->Invalidate();
  AdjustSize();
}

void TqButtonControl::SetAutoSize(bool v) {
  if (FAutoSize == v) return;
  FAutoSize = v;
  StyleChanged();
}

void TqButtonControl::SetBevelWidth(int v) {
  if (FBevelWidth == v) return;
  FBevelWidth = v;
  StyleChanged();
}

void TqButtonControl::SetMargin(int v) {
  if (FMargin == v) return;
  FMargin = v;
  if (!SkinUpdating) FLook->BGChanged = true;
  StyleChanged();
}

TBitmap* TqButtonControl::Glyph() const {
  if (!FLinks) FLinks = std::make_unique<TLinks>();
  if (!FLinks->Glyph) FLinks->Glyph = std::make_unique<TBitmap>();
  return FLinks->Glyph.get();
}

void TqButtonControl::SetGlyph(const TBitmap* v) {
  if (v && !v->Empty())
    Glyph()->Assign(*v);
  else if (HasGlyph())
    FLinks->Glyph->SetSize(0, 0);
  StyleChanged();
}

bool TqButtonControl::HasGlyph() const {
  return FLinks && FLinks->Glyph && !FLinks->Glyph->Empty();
}

void TqButtonControl::SetNumGlyphs(int v) {
  v = std::max(v, 1);
  if (FNumGlyphs == v) return;
  FNumGlyphs = v;
  StyleChanged();
}

namespace {
// Moves the removal watch from the old reference to the new one.
void Rewatch(TComponent* self, TComponent* old, TComponent* v) {
  if (old) old->RemoveFreeNotification(self);
  if (v) v->FreeNotification(self);
}
}  // namespace

template <class T>
void TqButtonControl::SetLink(T* TLinks::*field, T* v) {
  T* old = FLinks ? (*FLinks).*field : nullptr;
  if (old == v) return;
  Rewatch(this, old, v);
  if (!FLinks) FLinks = std::make_unique<TLinks>();
  (*FLinks).*field = v;
  StyleChanged();
}

void TqButtonControl::SetImages(TImageList* v) {
  SetLink(&TLinks::Images, v);
}

void TqButtonControl::SetImagesGrayed(TImageList* v) {
  SetLink(&TLinks::ImagesGrayed, v);
}

void TqButtonControl::SetImagesDisabled(TImageList* v) {
  SetLink(&TLinks::ImagesDisabled, v);
}

void TqButtonControl::SetImageIndex(int v) {
  if (FImageIndex == v) return;
  FImageIndex = v;
  StyleChanged();
}

void TqButtonControl::SetDisabledGlyphKind(TqDisabledGlyphKind v) {
  if (FDisabledGlyphKind == v) return;
  FDisabledGlyphKind = v;
  StyleChanged();
}

void TqButtonControl::SetShowCaption(bool v) {
  if (FShowCaption == v) return;
  FShowCaption = v;
  StyleChanged();
}

void TqButtonControl::SetSpacing(int v) {
  if (FSpacing == v) return;
  FSpacing = v;
  StyleChanged();
}

void TqButtonControl::SetDropdownMenu(TComponent* v) {
  SetLink(&TLinks::DropdownMenu, v);
}

void TqButtonControl::SetGrayed(bool v) {
  if (FGrayed == v) return;
  FGrayed = v;
  StyleChanged();
}

void TqButtonControl::SetBlend(int v) {
  // Clamping comes before the comparison, so setting 150 on a button already at 100 changes
  // nothing and causes no repaint.
  v = std::clamp(v, 0, 100);
  if (FBlend == v) return;
  FBlend = v;
  StyleChanged();
}

void TqButtonControl::SetGroupIndex(int v) {
  if (FGroupIndex == v) return;
  FGroupIndex = v;
  StyleChanged();
}

void TqButtonControl::SetButtonStyle(TToolButtonStyle v) {
  if (FButtonStyle == v) return;
  FButtonStyle = v;
  // PaintBorders looks at the window region only while this flag is set.
  FLook->RegionChanged = true;
  StyleChanged();
}

void TqButtonControl::SetDown(bool v) {
  if (FDown == v) return;
  FDown = v;
  StyleChanged();
  // The event follows the state change, so a handler reads the new Down. It also fires for a
  // button let up by ReleaseGroup.
  if (FButtonStyle == tbsCheck && OnStateChange) OnStateChange(this);
}

void TqButtonControl::SetLayout(TButtonLayout v) {
  if (FLayout == v) return;
  FLayout = v;
  StyleChanged();
}

// ---- values

int TqButtonControl::GlyphWidth() const {
  if (HasGlyph()) return FLinks->Glyph->Width() / FNumGlyphs;
  TImageList* list = CurrentImages();
  return list && FImageIndex >= 0 ? list->Width() : 0;
}

int TqButtonControl::GlyphHeight() const {
  if (HasGlyph()) return FLinks->Glyph->Height();
  TImageList* list = CurrentImages();
  return list && FImageIndex >= 0 ? list->Height() : 0;
}

int TqButtonControl::DropDownWidth() const {
  // With the default bevel of 2 the arrow part is 2 * 2 + 16 = 20 pixels, so on an 84 pixel wide
  // button it starts at X = 64.
  return FButtonStyle == tbsDropDown ? 2 * FBevelWidth + 16 : 0;
}

TImageList* TqButtonControl::CurrentImages() const {
  if (Enabled()) return ImagesGrayed() && !IsHot() ? ImagesGrayed() : Images();
  return ImagesDisabled() ? ImagesDisabled() : Images();
}

// ---- clicks, fades and groups

void TqButtonControl::Click() {
  TqSkinnedControl::Click();
}

void TqButtonControl::StyleStartFade(bool fadeIn) {
  if (IsSeparatorLike() || !FLook->GetFadingEnabled()) {
    FLook->Invalidate();
    return;
  }
  if (!FFadeTimer) {
    // Made for the first fade: most buttons never fade.
    FFadeBmp = std::make_unique<TBitmap>();
    FFadeBmp->SetPixelFormat(pf24bit);
    FFadeTimer = std::make_unique<TFadeTimer>(this, this);
  }
  FFadeTimer->StartFade(fadeIn);
}

void TqButtonControl::StopFade() {
  FFadeStep = std::max(FLook->GetFadingIterations() - 1, 0);
  if (FFadeTimer) FFadeTimer->SetDirection(fdNone);
}

void TqButtonControl::ReleaseGroup() {
  // A negative group index opts out of grouping. Zero, the default, is a real group, so new check
  // buttons on one parent release each other.
  if (!FParent || FGroupIndex < 0) return;
  for (TControl* c : FParent->ControlList()) {
    auto* b = dynamic_cast<TqButtonControl*>(c);
    if (!b || b == this || !b->FDown || b->FGroupIndex != FGroupIndex) continue;
    b->StopFade();
    b->SetDown(false);
    b->FLook->Invalidate();
  }
}

// ---- mouse

void TqButtonControl::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TqSkinnedControl::MouseDown(Button, Shift, X, Y);
  if (FLook->GetFadingEnabled()) StopFade();
  if (Button != mbLeft || !Enabled()) return;
  switch (FButtonStyle) {
    case tbsButton:
      if (!FDown) {
        FDown = true;
        FLook->BGChanged = true;
        Repaint();
      }
      break;
    case tbsCheck:
      if (FDown) break;
      FLook->BGChanged = true;
      Repaint();
      ReleaseGroup();
      SetDown(true);
      FJustPressed = true;
      break;
    case tbsDropDown:
      if (X >= FWidth - DropDownWidth() && DropdownMenu()) {
        if (gDropDownOpen) break;
        FDropDownPressed = true;
        FLook->BGChanged = true;
        Repaint();
        gDropDownOpen = true;
        try {
          if (DropDownRunner()) DropDownRunner()(DropdownMenu(), ClientToScreen({0, FHeight + 1}));
        } catch (...) {
          gDropDownOpen = false;
          throw;
        }
        gDropDownOpen = false;
        // The capture ended with the menu: the press is over.
        FControlState.Exclude(csLButtonDown);
        if (MouseCapture()) SetMouseCapture(false);
        TPoint p{};
        GetCursorPos(&p);
        p = ScreenToClient(p);
        if (!ClientRect().Contains(p)) {
          FLook->Focused = false;
          FLook->MouseAbove = false;
        }
        FDropDownPressed = false;
        FLook->BGChanged = true;
        Repaint();
      } else if (!FDropDownPressed && !FDown) {
        FDown = true;
        FLook->BGChanged = true;
        Repaint();
      }
      break;
    default:
      break;
  }
}

void TqButtonControl::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TqSkinnedControl::MouseUp(Button, Shift, X, Y);
  StopFade();
  if (Button != mbLeft || !Enabled()) return;
  FLook->BGChanged = true;
  bool inside = ClientRect().Contains({X, Y});
  if (inside && !IsSeparatorLike()) ReleasedInside();
  switch (FButtonStyle) {
    case tbsButton:
      FDown = false;
      if (inside) Click();
      try {
        Repaint();
      } catch (...) {
      }
      break;
    case tbsCheck:
      if (inside && FDown && FAllowAllUp && !FJustPressed) SetDown(false);
      Repaint();
      FJustPressed = false;
      if (inside) Click();
      break;
    case tbsDropDown:
      if (inside && FDown) Click();
      FDown = false;
      Repaint();
      break;
    default:
      break;
  }
}

}  // namespace velmora
