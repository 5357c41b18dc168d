// Drop shadows of style objects: settings, resolution and painting onto the
// parent, and the container side (PaintChildShadows).
#include <algorithm>

#include "core/qLookUtil.h"
#include "foundation/qUtils.h"
#include "foundation/qVclUtils.h"
#include "graphics/qGraphUtils.h"
#include "platform/base/Properties.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"

namespace velmora {

// Holds a style's drop shadow settings and turns them into a shadow on the parent's canvas. A
// changed setting goes through Changed to the owner's RepaintParent, because the shadow's pixels
// lie outside the control itself. ResolveShadow picks the values, from the skin section's row when
// the index is valid and from TqShadow otherwise, and PaintControlShadow shifts the result and
// draws it. A manager's settings come in through AssignManager, where FDontUse decides whether the
// manager may switch the shadow on.
VELMORA_REGISTER_CLASS(TqShadow,
                       Publish::Integer("Transparency", &TqShadow::Transparency, &TqShadow::SetTransparency,
                                        60),
                       Publish::Bool("DontUse", &TqShadow::DontUse, &TqShadow::SetDontUse, true),
                       Publish::Bool("Enabled", &TqShadow::Enabled, &TqShadow::SetEnabled, false),
                       Publish::Color("Color", &TqShadow::Color, &TqShadow::SetColor, clBlack),
                       Publish::Integer("Offset", &TqShadow::Offset, &TqShadow::SetOffset, 8),
                       Publish::Integer("Blur", &TqShadow::Blur, &TqShadow::SetBlur, 4))
VELMORA_REGISTER_CLASS(TqEffects, Publish::Object("Shadow", &TqEffects::Shadow))

TqShadow::TqShadow(TqGenStyle* owner) : FOwner(owner) {}

TqShadow::~TqShadow() {
  // The parent repaints without the shadow (the style's destructor asks it to).
  FEnabled = false;
}

void TqShadow::Changed() {
  if (FOwner != nullptr) FOwner->RepaintParent();
}

void TqShadow::SetTransparency(int v) {
  // Clamped before the comparison, so 150 on a value of 100 is no change and causes no repaint.
  v = ClampInt(v, 0, 100);
  if (FTransparency == v) return;
  FTransparency = v;
  if (FEnabled) Changed();
}

void TqShadow::SetEnabled(bool v) {
  if (FEnabled == v) return;
  TControl* c = FOwner ? FOwner->Control() : nullptr;
  if (c == nullptr || NoShadowKinds.Contains(FOwner->KindCode)) return;
  // The parent paints the shadow, so it must be a styled container; while
  // form data is read the parent may still be missing.
  const bool loading = c->ComponentState().Contains(csLoading);
  if (!loading && (c->Parent() == nullptr || StyleOf(c->Parent()) == nullptr)) return;
  FEnabled = v;
  // Switching off leaves FDontUse clear, so a manager can later switch the shadow on again.
  if (v) FDontUse = false;
  Changed();
}

void TqShadow::SetColor(TColor v) {
  if (FColor == v) return;
  FColor = v;
  Changed();
}

void TqShadow::SetOffset(int v) {
  if (FOffset == v) return;
  FOffset = v;
  Changed();
}

void TqShadow::SetBlur(int v) {
  if (FBlur == v) return;
  FBlur = v;
  Changed();
}

// Writes the fields directly so that the parent repaints once for the whole set. FDontUse is taken
// from the source as it is, where SetEnabled(true) would clear it.
void TqShadow::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqShadow*>(Source)) {
    FTransparency = s->FTransparency;
    FDontUse = s->FDontUse;
    FColor = s->FColor;
    FOffset = s->FOffset;
    FBlur = s->FBlur;
    FEnabled = s->FEnabled;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// The values are stored before SetEnabled so that a repaint started there already shows them. With
// FDontUse still true and m.Enabled true, colour, offset and blur are taken over but the shadow
// stays off.
void TqShadow::AssignManager(const TqManagerShadowSettings& m) {
  FColor = m.Color;
  FTransparency = ClampInt(m.Transparency, 0, 100);
  FOffset = m.Offset;
  FBlur = m.Blur;
  if (!m.Enabled)
    SetEnabled(false);
  else if (!FDontUse)
    SetEnabled(true);
  // SetEnabled returns early when the state stays the same, so the new colour, offset or blur
  // needs this repaint.
  Changed();
}

TqEffects::TqEffects(TqGenStyle* owner) : FShadow(std::make_unique<TqShadow>(owner)) {}
TqEffects::~TqEffects() = default;

bool TqGenStyle::CastsShadow() const {
  if (SectionIndexValid(SkinIndex)) return GeneralTable[size_t(SkinIndex)].ShadowEnabled;
  return ReadEffects().Shadow()->Enabled();
}

bool TqGenStyle::ResolveShadow(TqShadowLook& s) const {
  if (FControl == nullptr || FControl->Parent() == nullptr) return false;
  TRect r = FControl->BoundsRect();
  const bool seeThrough = SeeThroughKinds.Contains(KindCode);
  if (SectionIndexValid(SkinIndex)) {
    const TqGeneralData& row = GeneralTable[size_t(SkinIndex)];
    if (!row.ShadowEnabled) return false;
    const int t = seeThrough && row.PaintingTransparency > 0 ? row.PaintingTransparency : 0;
    OffsetRect(r, row.ShadowOffset, row.ShadowOffset);
    s.Transparency = SumTransparency(t, row.ShadowTransparency);
    s.Color = ColorToRGB(row.ShadowColor);
    s.Blur = row.ShadowBlur;
    if (IsTabSheet(FControl->Parent())) {
      // Cut at the sheet's right and bottom edges.
      r.Right = std::min(r.Right, FControl->Parent()->Width());
      r.Bottom = std::min(r.Bottom, FControl->Parent()->Height());
      if (r.Width() <= 0 || r.Height() <= 0) return false;
    }
  } else {
    const TqShadow* sh = ReadEffects().Shadow();
    if (!sh->Enabled()) return false;
    const int own = OwnLook(false).Transparency;
    if (own > 100) return false;
    OffsetRect(r, sh->Offset(), sh->Offset());
    if (KindCode == kind::CustomTabControl) {
      if (IqStyleHost* host = Host()) r.Top += host->StyleTabRowHeight();
    }
    s.Transparency = SumTransparency(seeThrough && own > 0 ? own : 0, sh->Transparency());
    s.Color = ColorToRGB(sh->Color());
    s.Blur = sh->Blur();
  }
  s.Rect = r;
  s.CornerSize = FSoftControl ? 6 : 0;
  s.Ellipse = false;
  return r.Width() > 0 && r.Height() > 0;
}

void TqGenStyle::PaintControlShadow(TCanvas* canvas, int dx, int dy) {
  if (canvas == nullptr) return;
  TqShadowLook s;
  if (!ResolveShadow(s)) return;
  // Moves the shadow from the parent's client coordinates to where the parent's origin lies on
  // this canvas.
  TRect r = s.Rect;
  OffsetRect(r, dx, dy);
  PaintShadow(canvas, r, canvas->Handle(), s.CornerSize, s.Ellipse, s.Blur, s.Color, s.Transparency,
              TPoint{r.Left, r.Top});
}

}  // namespace velmora
