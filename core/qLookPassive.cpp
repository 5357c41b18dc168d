// Paint styles without a hot face and their published sub-objects.
#include "core/qLookPassive.h"

#include <algorithm>

#include "core/qLookFace.h"
#include "core/qVclUtilsStyles.h"
#include "foundation/qVclUtils.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/base/Properties.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora {

// Holds the settings of paint styles that have no hot face and turns them into a look for the
// shared face painter. The sub-objects for painting, image and gradient report their changes to
// the owning style through SubObjectChanged. OwnLook then gathers their values layer by layer,
// each class adding to what its base filled in. PrepareCache paints the result into the style's
// cache bitmap when the background is marked as changed. A controls manager can feed the same
// settings, either all at once through AssignManager or one by one through group messages.
VELMORA_REGISTER_CLASS(
    TqPainting, Publish::Enum("Bevel", &TqPainting::Bevel, &TqPainting::SetBevel, cbRaisedSoft),
    Publish::Integer("Transparency", &TqPainting::Transparency, &TqPainting::SetTransparency, 0),
    Publish::Color("Color", &TqPainting::Color, &TqPainting::SetColor, 13288119),
    Publish::Bool("ParentColor", &TqPainting::ParentColor, &TqPainting::SetParentColor, true))
VELMORA_REGISTER_CLASS(TqBGAddon)
VELMORA_REGISTER_CLASS(TqBGImage, Publish::Object("Image", &TqBGImage::Image, &TqBGImage::SetImage),
                       Publish::String("ImageName", &TqBGImage::ImageName, &TqBGImage::SetImageName),
                       Publish::Integer("Percent", &TqBGImage::Percent, &TqBGImage::SetPercent, 0))
VELMORA_REGISTER_CLASS(TqBGGradient, Publish::String("Data", &TqBGGradient::Data, &TqBGGradient::SetData),
                       Publish::Integer("Percent", &TqBGGradient::Percent, &TqBGGradient::SetPercent, 70))
VELMORA_REGISTER_CLASS(TqHotBackground, Publish::Object("Image", &TqHotBackground::Image),
                       Publish::Object("Gradient", &TqHotBackground::Gradient))
VELMORA_REGISTER_CLASS(TqBackground, Publish::Bool("ListenMSG", &TqBackground::ListenMSG,
                                                   &TqBackground::SetListenMSG, false))
VELMORA_REGISTER_CLASS(TqPaintStyle, Publish::Object("Painting", &TqPaintStyle::Painting),
                       Publish::Integer("GroupIndex", &TqPaintStyle::GroupIndex, &TqPaintStyle::SetGroupIndex,
                                        0))
VELMORA_REGISTER_CLASS(TqPassiveBGStyle, Publish::Object("Background", &TqPassiveBGStyle::Background))

// ---- TqPainting

void TqPainting::SetBevel(TqControlBevel v) {
  if (FBevel == v) return;
  FBevel = v;
  FOwner->SubObjectChanged();
}

void TqPainting::SetTransparency(int v) {
  if (FTransparency == v) return;
  FTransparency = v;
  // The parent shows through and paints the shadow: both change.
  FOwner->SubObjectChanged();
  FOwner->RepaintParent();
}

// A new colour ends the following of the parent. An equal colour returns before that and leaves
// ParentColor as it was.
void TqPainting::SetColor(TColor v) {
  if (FColor == v) return;
  FColor = v;
  FParentColor = false;
  FOwner->SubObjectChanged();
}

// Turning this on copies the parent's colour at once; turning it off keeps the last colour copied,
// so nothing needs repainting.
void TqPainting::SetParentColor(bool v) {
  if (FParentColor == v) return;
  FParentColor = v;
  if (v) FollowParentColor();
}

void TqPainting::FollowParentColor() {
  if (CopyParentColor()) FOwner->SubObjectChanged();
}

bool TqPainting::CopyParentColor() {
  TControl* c = FOwner != nullptr ? FOwner->Control() : nullptr;
  if (c == nullptr || c->Parent() == nullptr) return false;
  FColor = c->Parent()->Color();
  return true;
}

// Copies the source's colour together with its ParentColor flag, so the copied colour stays until
// the next colour message makes the style follow its own parent.
void TqPainting::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqPainting*>(Source)) {
    FBevel = s->FBevel;
    FTransparency = s->FTransparency;
    FColor = s->FColor;
    FParentColor = s->FParentColor;
    FOwner->SubObjectChanged();
    return;
  }
  TPersistent::Assign(Source);
}

// ---- background sub-objects

void TqBGAddon::Changed() {
  if (FBackground != nullptr && FBackground->Owner() != nullptr) FBackground->Owner()->SubObjectChanged();
}

void TqBGAddon::SetPercent(TPercent v) {
  v = std::min<TPercent>(v, 100);
  FPercent = v;
  if (FBackground != nullptr) {
    const bool image = this == &FBackground->ReadImage();
    const TqBGAddon& read = image ? static_cast<const TqBGAddon&>(FBackground->ReadGradient())
                                  : static_cast<const TqBGAddon&>(FBackground->ReadImage());
    if (&read != this && v + read.FPercent > 100) {
      TqBGAddon* sibling = image ? static_cast<TqBGAddon*>(FBackground->Gradient())
                                 : static_cast<TqBGAddon*>(FBackground->Image());
      sibling->FPercent = TPercent(100 - v);
    }
  }
  Changed();
}

TqBGImage::TqBGImage(TqHotBackground* background) : TqBGAddon(background, 0) {}
TqBGImage::~TqBGImage() = default;

TPicture* TqBGImage::Image() const {
  if (!FImage) {
    FImage = std::make_unique<TPicture>();
    // The looks hold the picture's graphic: any change of it drops them.
    auto* self = const_cast<TqBGImage*>(this);
    FImage->OnChange = [self](TObject*) { self->Changed(); };
  }
  return FImage.get();
}

void TqBGImage::SetImage(const TPicture* v) {
  Image()->Assign(v);
  Changed();
}

void TqBGImage::SetImageName(const String& v) {
  FImageName = v;
  if (!v.empty()) LoadPictureFile(Image(), v, false);
  Changed();
}

void TqBGImage::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqBGImage*>(Source)) {
    if (s->FImage || FImage) Image()->Assign(s->FImage.get());
    FImageName = s->FImageName;
    FPercent = s->FPercent;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TqBGGradient::SetData(const TqGradientData& v) {
  const TqGradientData data = ToGradientData(v);
  if (data == FData) return;  // the same face: nothing to repaint
  FData = data;
  try {
    ParseGradientData(FData, FGradient);
  } catch (...) {
    FGradient.clear();
  }
  Changed();
}

// Takes over the source's parsed list along with its text, so nothing is parsed again.
void TqBGGradient::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqBGGradient*>(Source)) {
    FData = s->FData;
    FGradient = s->FGradient;
    FPercent = s->FPercent;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

TqHotBackground::TqHotBackground(IqLookOwner* owner) : FOwner(owner) {}
TqHotBackground::~TqHotBackground() = default;

void TqHotBackground::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqHotBackground*>(Source)) {
    if (s->FImage.IfMade() || FImage.IfMade()) Image()->Assign(&s->ReadImage());
    if (s->FGradient.IfMade() || FGradient.IfMade()) Gradient()->Assign(&s->ReadGradient());
    return;
  }
  TPersistent::Assign(Source);
}

// ---- TqPaintStyle

TqPaintStyle::TqPaintStyle(TControl* control, int kindCode) : TqGenStyle(control, kindCode) {
  // A control dropped in a designer takes the shadow of its form's manager.
  if (control != nullptr && control->ComponentState().Contains(csDesigning)) {
    TObject* m = FindActiveManager(control, FPaintGroupIndex, false);
    if (const auto* source = dynamic_cast<const IqControlsManagerSource*>(m)) {
      Manager = dynamic_cast<TComponent*>(m);
      Effects()->Shadow()->AssignManager(source->ManagerShadow());
    }
  }
}
TqPaintStyle::~TqPaintStyle() = default;

TqPainting* TqPaintStyle::Painting() const {
  if (TqPainting* made = FPainting.IfMade()) return made;
  TqPainting* p = FPainting.Get(const_cast<TqPaintStyle*>(this));
  p->CopyParentColor();
  return p;
}

TColor TqPaintStyle::FaceColor() const {
  const TqPainting& p = FPainting.Read();
  if (FPainting.IfMade() == nullptr && p.ParentColor() && FControl != nullptr &&
      FControl->Parent() != nullptr)
    return FControl->Parent()->Color();
  return p.Color();
}

TqStyleLook TqPaintStyle::OwnLook(bool hot) const {
  TqStyleLook look = TqGenStyle::OwnLook(hot);
  const TqPainting& painting = FPainting.Read();
  look.Color = FaceColor();
  look.Bevel = painting.Bevel();
  look.BevelWidth = 2;
  look.Transparency = painting.Transparency();
  return look;
}

void TqPaintStyle::PaintBevel(TBitmap* B, const TRect& R, HDC DC) {
  if (B == nullptr || B->Empty()) return;
  const TqStyleLook& look = Look();
  if (look.Section >= 0) {
    PaintBevelLook(look.SectionBevel, R, DC != nullptr ? DC : B->Canvas().Handle());
    return;
  }
  if (look.Bevel != cbNone) PaintSoftBevel(B, R, look.BevelWidth, false, int(look.Bevel));
}

bool TqPaintStyle::HandleMessage(TMessage& m) {
  if ((m.Msg == CM_PARENTCOLORCHANGED || m.Msg == CM_SYSCOLORCHANGE) && FPainting.Read().ParentColor() &&
      FControl != nullptr && FControl->Parent() != nullptr) {
    // A painting not made reads its parent's colour when the look is made again.
    if (TqPainting* made = FPainting.IfMade())
      made->FollowParentColor();
    else
      SubObjectChanged();
  }
  return TqGenStyle::HandleMessage(m);
}

// Anything that is a component is remembered as the manager, and null clears it. Settings are
// copied only from an object with the controls interface.
void TqPaintStyle::AssignManager(TObject* manager) {
  Manager = dynamic_cast<TComponent*>(manager);
  const auto* source = dynamic_cast<const IqControlsManagerSource*>(manager);
  if (source == nullptr) return;
  Effects()->Shadow()->AssignManager(source->ManagerShadow());
  SetSoftControl(source->ManagerSoftControls());
  // Marks the cached background as out of date, so that PrepareCache paints it again.
  if (!SkinUpdating) BGChanged = true;
}

void TqPaintStyle::HandleControlsManagerMessage(TMessage& m) {
  const bool genGroup = m.WParam == TqGenStyle::GroupIndex();
  TqShadow* shadow = Effects()->Shadow();
  switch (m.Msg) {
    case QM_CM_ASSIGN:
      if (m.WParam == FPaintGroupIndex) AssignManager(reinterpret_cast<TObject*>(m.LParam));
      break;
    case QM_CM_SOFTCONTROLS:
      if (genGroup) SetSoftControl(m.LParam != 0);
      break;
    case QM_CM_PAINTCOLOR:
      if (m.WParam == FPaintGroupIndex) Painting()->SetColor(TColor(m.LParam));
      break;
    case QM_CM_SHADOWENABLED:
      if (genGroup && (m.LParam == 0 || !shadow->DontUse())) shadow->SetEnabled(m.LParam != 0);
      break;
    case QM_CM_SHADOWCOLOR:
      if (genGroup) shadow->SetColor(TColor(m.LParam));
      break;
    case QM_CM_SHADOWTRANSPARENCY:
      if (genGroup) shadow->SetTransparency(int(m.LParam));
      break;
    case QM_CM_SHADOWOFFSET:
      if (genGroup) shadow->SetOffset(int(m.LParam));
      break;
    case QM_CM_SHADOWBLUR:
      if (genGroup) shadow->SetBlur(int(m.LParam));
      break;
    case QM_CM_SHADOWREFRESH:
      if (ContainerKinds.Contains(KindCode)) Invalidate();
      break;
    default:
      break;
  }
}

// ---- TqPassiveBGStyle

bool TqPassiveBGStyle::PrepareCache() {
  // False means that nothing was painted, because the background is unchanged or there is no cache
  // bitmap. The size is updated before painting since the painter fills the bitmap's whole area.
  if (!BGChanged || CacheBmp() == nullptr) return false;
  UpdateCacheSize();
  PaintBackground(CacheBmp());
  UpdateRegion();
  return true;
}

TqPassiveBGStyle::TqPassiveBGStyle(TControl* control, int kindCode) : TqPaintStyle(control, kindCode) {}
TqPassiveBGStyle::~TqPassiveBGStyle() = default;

TqStyleLook TqPassiveBGStyle::OwnLook(bool hot) const {
  TqStyleLook look = TqPaintStyle::OwnLook(hot);
  const TqBackground& background = FBackground.Read();
  look.GradientPercent = background.ReadGradient().Percent();
  look.Gradient = background.ReadGradient().Gradient();
  look.ImagePercent = background.ReadImage().Percent();
  look.Image = background.ReadImage().Graphic();
  return look;
}

void TqPassiveBGStyle::PaintBackground(TBitmap* B) {
  if (B == nullptr || FControl == nullptr) return;
  const TqCacheInfo parent = GetParentCache();
  PaintStyleBackground(B, Look(), parent, FControl->BoundsRect());
  // The children's shadows go on last, since the background would otherwise cover them.
  if (ContainerKinds.Contains(KindCode)) PaintChildShadows(dynamic_cast<TWinControl*>(FControl), B);
}

bool TqPassiveBGStyle::PaintFaceAndBorder(TBitmap* B, int State, bool Shifted, HRGN Region) {
  if (B == nullptr || B->Empty() || FControl == nullptr) return false;
  TqKeptLook& kept = KeptLook();
  const TqStyleLook& look = kept.Look();
  TBitmap* mask = look.BorderMask != nullptr && !look.BorderMask->Empty() ? look.BorderMask : nullptr;
  const TqCacheInfo parent = GetParentCache();
  const bool container = ContainerKinds.Contains(KindCode);
  const bool seeThrough = parent.Ready && parent.Bmp != nullptr && look.Transparency != 0;
  // One colour a row: the rows the look keeps, filled and blended with the
  // mask in one pass.
  if (!Shifted && !container && !seeThrough) {
    if (const std::vector<TqRGB>* rows = kept.FaceRows(B->Height())) {
      if (mask == nullptr) {
        FillFaceRows(B, *rows);
        return false;
      }
      PaintBordersMaskRegionOverRows(B, *rows, mask, State, true, look.BorderTransparentColor, Region,
                                     &kept.BorderLayouts());
      return true;
    }
  }
  PaintStyleBackground(B, look, parent, FControl->BoundsRect());
  if (container) PaintChildShadows(dynamic_cast<TWinControl*>(FControl), B);
  if (Shifted) ShiftFaceDownRight(B);
  if (mask == nullptr) return false;
  PaintBordersMaskRegion(B, mask, State, true, look.BorderTransparentColor, Region, &kept.BorderLayouts());
  return true;
}

void TqPassiveBGStyle::AssignManager(TObject* manager) {
  TqPaintStyle::AssignManager(manager);
  const auto* source = dynamic_cast<const IqControlsManagerSource*>(manager);
  if (source == nullptr || !FBackground.Read().ListenMSG() || source->ManagerBackground() == nullptr) return;
  try {
    Background()->Image()->Image()->Assign(source->ManagerBackground());
  } catch (...) {
  }
  SubObjectChanged();
}

void TqPassiveBGStyle::HandleControlsManagerMessage(TMessage& m) {
  if (m.Msg == QM_CM_BACKGROUND) {
    // A manager's background picture, for the style's group or for all (21).
    if (FBackground.Read().ListenMSG() && (m.WParam == GroupIndex() || m.WParam == QM_WILDCARD_GROUP)) {
      if (auto* p = dynamic_cast<TPersistent*>(reinterpret_cast<TObject*>(m.LParam))) {
        try {
          Background()->Image()->Image()->Assign(p);
        } catch (...) {
        }
        SubObjectChanged();
      }
    }
    m.Result = 1;
    return;
  }
  TqPaintStyle::HandleControlsManagerMessage(m);
}

}  // namespace velmora
