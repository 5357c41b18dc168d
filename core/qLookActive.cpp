// The active-background style: hot face, fading settings, masked borders.
#include "core/qLookActive.h"

#include "graphics/qGraphUtils.h"
#include "platform/base/Properties.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"

namespace velmora {

// Backs the active-background style with its hot face, fading and masked-border settings. Setters
// of the hot painting and the masked borders store a value and tell the owning style, while fading
// values are just stored. TqActiveBGStyle::OwnLook lays the hot values over the passive look, and
// the painting itself is left to the passive style. UpdateRegion applies a soft-corner region when
// it differs from the one on the window. The published defaults repeat the field initialisers in
// the header, so change both together.
VELMORA_REGISTER_CLASS(
    TqHotPainting, Publish::Color("Color", &TqHotPainting::Color, &TqHotPainting::SetColor, 13612943),
    Publish::Color("FontColor", &TqHotPainting::FontColor, &TqHotPainting::SetFontColor, clBlack),
    Publish::Set("FontStyle", &TqHotPainting::FontStyle, &TqHotPainting::SetFontStyle, TFontStyles{}),
    Publish::Integer("Transparency", &TqHotPainting::Transparency, &TqHotPainting::SetTransparency, 0),
    Publish::Enum("Bevel", &TqHotPainting::Bevel, &TqHotPainting::SetBevel, cbRaisedSoft),
    Publish::Integer("BevelWidth", &TqHotPainting::BevelWidth, &TqHotPainting::SetBevelWidth, 5))
VELMORA_REGISTER_CLASS(TqHotStyle, Publish::Object("HotPainting", &TqHotStyle::HotPainting),
                       Publish::Object("HotBackground", &TqHotStyle::HotBackground))
VELMORA_REGISTER_CLASS(TqFading, Publish::Bool("Enabled", &TqFading::Enabled, &TqFading::SetEnabled, true),
                       Publish::Integer("Iterations", &TqFading::Iterations, &TqFading::SetIterations, 5),
                       Publish::Integer("IntervalIn", &TqFading::IntervalIn, &TqFading::SetIntervalIn, 5),
                       Publish::Integer("IntervalOut", &TqFading::IntervalOut, &TqFading::SetIntervalOut, 5))
VELMORA_REGISTER_CLASS(
    TqMaskedBorders, Publish::Object("Mask", &TqMaskedBorders::Mask, &TqMaskedBorders::SetMask),
    Publish::Enum("Predefined", &TqMaskedBorders::Predefined, &TqMaskedBorders::SetPredefined, pdBorder1),
    Publish::Color("TransparentColor", &TqMaskedBorders::TransparentColor,
                   &TqMaskedBorders::SetTransparentColor, 0xFF00FF),
    Publish::Bool("Enabled", &TqMaskedBorders::Enabled, &TqMaskedBorders::SetEnabled, true))
VELMORA_REGISTER_CLASS(TqActiveEffects, Publish::Object("Fading", &TqActiveEffects::Fading),
                       Publish::Object("MaskedBorders", &TqActiveEffects::MaskedBorders))
VELMORA_REGISTER_CLASS(TqActiveBGStyle, Publish::Object("HotStyle", &TqActiveBGStyle::HotStyle),
                       Publish::Object("BtnEffects", &TqActiveBGStyle::BtnEffects))

// ---- TqHotPainting

void TqHotPainting::SetColor(TColor v) {
  // The owner is told even when the value is unchanged, and it must not be null; the other setters
  // of this class do the same.
  FColor = v;
  FOwner->SubObjectChanged();
}
void TqHotPainting::SetFontColor(TColor v) {
  FFontColor = v;
  FOwner->SubObjectChanged();
}
void TqHotPainting::SetFontStyle(TFontStyles v) {
  FFontStyle = v;
  FOwner->SubObjectChanged();
}
void TqHotPainting::SetTransparency(TPercent v) {
  FTransparency = std::min<TPercent>(v, 100);
  FOwner->SubObjectChanged();
}
void TqHotPainting::SetBevel(TqControlBevel v) {
  FBevel = v;
  FOwner->SubObjectChanged();
}
void TqHotPainting::SetBevelWidth(int v) {
  FBevelWidth = v;
  FOwner->SubObjectChanged();
}

// The fields are copied directly, so the owner hears of one change and not six. FOwner is not
// copied: this object keeps reporting to its own style.
void TqHotPainting::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqHotPainting*>(Source)) {
    FColor = s->FColor;
    FFontColor = s->FFontColor;
    FFontStyle = s->FFontStyle;
    FTransparency = s->FTransparency;
    FBevel = s->FBevel;
    FBevelWidth = s->FBevelWidth;
    FOwner->SubObjectChanged();
    return;
  }
  TPersistent::Assign(Source);
}

TqHotStyle::TqHotStyle(IqLookOwner* owner)
    : FHotPainting(std::make_unique<TqHotPainting>(owner)),
      FHotBackground(std::make_unique<TqHotBackground>(owner)) {}
TqHotStyle::~TqHotStyle() = default;

void TqFading::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqFading*>(Source)) {
    FEnabled = s->FEnabled;
    FIterations = s->FIterations;
    FIntervalIn = s->FIntervalIn;
    FIntervalOut = s->FIntervalOut;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// ---- TqMaskedBorders

TqMaskedBorders::TqMaskedBorders(TqGenStyle* owner) : FOwner(owner) {}
TqMaskedBorders::~TqMaskedBorders() = default;

TBitmap* TqMaskedBorders::Mask() const {
  if (!FMask) FMask = std::make_unique<TBitmap>();
  return FMask.get();
}

// RegionChanged is raised before the owner is notified, so whatever the owner does in response
// already sees that the outline must be rebuilt. With a null owner the value is just stored.
void TqMaskedBorders::Changed() {
  if (FOwner == nullptr) return;
  FOwner->RegionChanged = true;
  FOwner->SubObjectChanged();
}

void TqMaskedBorders::SetMask(const TBitmap* v) {
  if (v != nullptr)
    Mask()->Assign(*v);
  else if (FMask)
    FMask->SetSize(0, 0);
  Changed();
}
void TqMaskedBorders::SetPredefined(TqPredefinedBorders v) {
  FPredefined = v;
  Changed();
}
void TqMaskedBorders::SetTransparentColor(TColor v) {
  FTransparentColor = v;
  Changed();
}
void TqMaskedBorders::SetEnabled(bool v) {
  FEnabled = v;
  Changed();
}

TBitmap* TqMaskedBorders::BorderMask() const {
  return PredefinedBorderMask(FPredefined, FMask.get());
}

void TqMaskedBorders::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqMaskedBorders*>(Source)) {
    if (s->FMask)
      Mask()->Assign(*s->FMask);
    else if (FMask)
      FMask->SetSize(0, 0);
    FPredefined = s->FPredefined;
    FTransparentColor = s->FTransparentColor;
    FEnabled = s->FEnabled;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

TqActiveEffects::TqActiveEffects(TqGenStyle* owner)
    : FFading(std::make_unique<TqFading>(owner)), FMaskedBorders(std::make_unique<TqMaskedBorders>(owner)) {}
TqActiveEffects::~TqActiveEffects() = default;

// ---- TqActiveBGStyle

TqActiveBGStyle::TqActiveBGStyle(TControl* control, int kindCode) : TqPassiveBGStyle(control, kindCode) {}
TqActiveBGStyle::~TqActiveBGStyle() = default;

TqStyleLook TqActiveBGStyle::OwnLook(bool hot) const {
  TqStyleLook look = TqPassiveBGStyle::OwnLook(hot);
  const TqHotPainting* hp = ReadHotStyle().HotPainting();
  const TqFading* f = ReadBtnEffects().Fading();
  look.FadingEnabled = f->Enabled();
  look.FadingIterations = f->Iterations();
  look.FadingIntervalIn = f->IntervalIn();
  look.FadingIntervalOut = f->IntervalOut();
  look.HotFontColor = hp->FontColor();
  look.BevelWidth = hp->BevelWidth();
  if (const TqMaskedBorders* mb = ReadBtnEffects().MaskedBorders(); mb->Enabled()) {
    look.BorderMask = mb->BorderMask();
    look.BorderTransparentColor = mb->TransparentColor();
  }
  if (!hot) return look;
  const TqHotBackground* hb = ReadHotStyle().HotBackground();
  look.Color = hp->Color();
  look.Bevel = hp->Bevel();
  look.Transparency = hp->Transparency();
  look.GradientPercent = hb->ReadGradient().Percent();
  look.Gradient = hb->ReadGradient().Gradient();
  look.ImagePercent = hb->ReadImage().Percent();
  look.Image = hb->ReadImage().Graphic();
  return look;
}

void TqActiveBGStyle::PaintBackground(TBitmap* B) {
  // The look already follows the hot state; the painter is the passive one.
  TqPassiveBGStyle::PaintBackground(B);
}

bool TqActiveBGStyle::UsesMaskedBorders() const {
  if (SectionIndexValid(SkinIndex)) return MaskIndexValid(BorderIndex);
  return ReadBtnEffects().MaskedBorders()->Enabled();
}

void TqActiveBGStyle::UpdateRegion() {
  if (SectionIndexValid(SkinIndex) || ReadBtnEffects().MaskedBorders()->Enabled()) {
    TqPassiveBGStyle::UpdateRegion();
    return;
  }
  // The soft corners follow every call; an unchanged region is not applied
  // again, so a hover or a repaint never rebuilds the window's region.
  auto* w = dynamic_cast<TWinControl*>(FControl);
  if (w == nullptr || !w->HandleAllocated()) return;
  TOwnedRgn rgn(SoftControl() && SoftKinds.Contains(KindCode) ? SoftRegion() : nullptr);
  TOwnedRgn current(0, 0, 0, 0);
  const bool hasRegion = GetWindowRgn(w->Handle(), current.Get()) != ERROR;
  const bool same = !rgn ? !hasRegion : hasRegion && EqualRgn(rgn.Get(), current.Get());
  RegionChanged = false;
  if (same) return;
  if (!SkinUpdating) BGChanged = true;
  ApplyRegion(rgn.Release());
}

}  // namespace velmora
