// The passive paint styles of providers, hint managers and menu managers.
#include "core/qLookPassivePaint.h"

#include "core/qVclUtilsStyles.h"
#include "foundation/qUtils.h"
#include "platform/base/Properties.h"
#include "platform/base/TComponent.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TqPassiveShadow,
                       Publish::Integer("Transparency", &TqPassiveShadow::Transparency,
                                        &TqPassiveShadow::SetTransparency, 50),
                       Publish::Bool("Enabled", &TqPassiveShadow::Enabled, &TqPassiveShadow::SetEnabled,
                                     true),
                       Publish::Color("Color", &TqPassiveShadow::Color, &TqPassiveShadow::SetColor, clBlack),
                       Publish::Integer("Offset", &TqPassiveShadow::Offset, &TqPassiveShadow::SetOffset, 10),
                       Publish::Integer("Blur", &TqPassiveShadow::Blur, &TqPassiveShadow::SetBlur, 6))
VELMORA_REGISTER_CLASS(TqPassivePainting,
                       Publish::Enum("Bevel", &TqPassivePainting::Bevel, &TqPassivePainting::SetBevel,
                                     cbRaisedSoft),
                       Publish::Integer("Transparency", &TqPassivePainting::Transparency,
                                        &TqPassivePainting::SetTransparency, 50),
                       Publish::Color("ColorBorderTop", &TqPassivePainting::ColorBorderTop,
                                      &TqPassivePainting::SetColorBorderTop, 16777215),
                       Publish::Color("ColorBorderBottom", &TqPassivePainting::ColorBorderBottom,
                                      &TqPassivePainting::SetColorBorderBottom, 0),
                       Publish::Color("Color", &TqPassivePainting::Color, &TqPassivePainting::SetColor,
                                      clMenu))
VELMORA_REGISTER_CLASS(TqPassivePaintStyle, Publish::Object("Background", &TqPassivePaintStyle::Background),
                       Publish::Object("Shadow", &TqPassivePaintStyle::Shadow),
                       Publish::Object("Painting", &TqPassivePaintStyle::Painting),
                       Publish::Integer("GroupIndex", &TqPassivePaintStyle::GroupIndex,
                                        &TqPassivePaintStyle::SetGroupIndex, 0),
                       Publish::String("SkinSection", &TqPassivePaintStyle::SkinSection,
                                       &TqPassivePaintStyle::SetSkinSection))
VELMORA_REGISTER_CLASS(TqHotPaintStyle, Publish::Object("HotStyle", &TqHotPaintStyle::HotStyle))

// ---- TqPassiveShadow

void TqPassiveShadow::Changed() {
  if (FOwner != nullptr) FOwner->SubObjectChanged();
}

void TqPassiveShadow::SetTransparency(TPercent v) {
  v = TPercent(ClampInt(v, 0, 100));
  if (FTransparency == v) return;
  FTransparency = v;
  Changed();
}

void TqPassiveShadow::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  Changed();
}

void TqPassiveShadow::SetColor(TColor v) {
  if (FColor == v) return;
  FColor = v;
  Changed();
}

void TqPassiveShadow::SetOffset(int v) {
  if (FOffset == v) return;
  FOffset = v;
  Changed();
}

void TqPassiveShadow::SetBlur(int v) {
  if (FBlur == v) return;
  FBlur = v;
  Changed();
}

void TqPassiveShadow::AssignManager(const TqManagerShadowSettings& m) {
  FEnabled = m.Enabled;
  FColor = m.Color;
  FTransparency = TPercent(ClampInt(m.Transparency, 0, 100));
  FOffset = m.Offset;
  FBlur = m.Blur;
  Changed();
}

void TqPassiveShadow::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqPassiveShadow*>(Source)) {
    FTransparency = s->FTransparency;
    FEnabled = s->FEnabled;
    FColor = s->FColor;
    FOffset = s->FOffset;
    FBlur = s->FBlur;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// ---- TqPassivePainting

void TqPassivePainting::Changed() {
  if (FOwner != nullptr) FOwner->SubObjectChanged();
}

void TqPassivePainting::SetBevel(TqControlBevel v) {
  if (FBevel == v) return;
  FBevel = v;
  Changed();
}

void TqPassivePainting::SetTransparency(int v) {
  if (FTransparency == v) return;
  FTransparency = v;
  Changed();
}

void TqPassivePainting::SetColorBorderTop(TColor v) {
  if (FColorBorderTop == v) return;
  FColorBorderTop = v;
  Changed();
}

void TqPassivePainting::SetColorBorderBottom(TColor v) {
  if (FColorBorderBottom == v) return;
  FColorBorderBottom = v;
  Changed();
}

void TqPassivePainting::SetColor(TColor v) {
  if (FColor == v) return;
  FColor = v;
  Changed();
}

void TqPassivePainting::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqPassivePainting*>(Source)) {
    FBevel = s->FBevel;
    FTransparency = s->FTransparency;
    FColorBorderTop = s->FColorBorderTop;
    FColorBorderBottom = s->FColorBorderBottom;
    FColor = s->FColor;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

// ---- TqPassivePaintStyle

TqPassivePaintStyle::TqPassivePaintStyle(TComponent* owner, int ownerKind)
    : KindCode(ownerKind),
      FOwner(owner),
      FBackground(std::make_unique<TqBackground>(this)),
      FShadow(std::make_unique<TqPassiveShadow>(this)),
      FPainting(std::make_unique<TqPassivePainting>(this)),
      FCacheBmp(std::make_unique<TBitmap>()) {
  FCacheBmp->SetPixelFormat(pf24bit);
}

TqPassivePaintStyle::~TqPassivePaintStyle() {
  OnChange = nullptr;  // the sub-objects go first; nobody hears of it
}

TPersistent* TqPassivePaintStyle::GetOwner() const {
  return FOwner;
}

void TqPassivePaintStyle::SubObjectChanged() {
  FKept[0].Reset();
  FKept[1].Reset();
  if (OnChange) OnChange(this);
}

TqKeptLook& TqPassivePaintStyle::KeptLook(bool hot) const {
  TqKeptLookRef& kept = FKept[hot ? 1 : 0];
  if (!kept || kept->Generation() != SkinData.Generation())
    kept = SharedLooks().Share(OwnLook(hot), String());
  return *kept;
}

TqStyleLook TqPassivePaintStyle::OwnLook(bool hot) const {
  TqStyleLook look;
  look.Hot = hot;
  look.Color = FPainting->Color();
  look.Bevel = FPainting->Bevel();
  look.Transparency = FPainting->Transparency();
  look.GradientPercent = FBackground->Gradient()->Percent();
  look.Gradient = FBackground->Gradient()->Gradient();
  look.ImagePercent = FBackground->Image()->Percent();
  look.Image = FBackground->Image()->Graphic();
  // The border colours belong to the look too (a frame or a hint's outline).
  look.SectionBevel.FirstColor = FPainting->ColorBorderTop();
  look.SectionBevel.SecondColor = FPainting->ColorBorderBottom();
  const TqBevelKind kind = BevelKindOf(FPainting->Bevel());
  look.SectionBevel.Kind = kind.Kind;
  look.SectionBevel.Soft = kind.Soft;
  look.SectionBevel.BaseColor = FPainting->Color();
  return look;
}

int TqPassivePaintStyle::FindImage(std::string_view property) const {
  if (!SkinData.Active || FSkinSection.empty()) return -1;
  const String key = SkinUpperCase(property);
  const TqSkinIndex& index = SkinData.Index();
  const int own = index.Mask(FSkinSection, key);
  if (own >= 0 || !SectionIndexValid(SkinIndex)) return own;
  const String& parent = GeneralTable[size_t(SkinIndex)].ParentClassName;
  return parent.empty() ? -1 : index.Mask(parent, key);
}

void TqPassivePaintStyle::PaintBackground(TBitmap* B, const TRect& R) {
  if (B == nullptr || B->Empty()) return;
  PaintStyleFace(B, R, Look());
  if (ContainerKinds.Contains(KindCode)) {
    if (auto* owner = dynamic_cast<TWinControl*>(FOwner)) PaintChildShadows(owner, B);
  }
}

bool TqPassivePaintStyle::HandleMessage(TMessage& m) {
  if (m.Msg == QM_QUERYSTYLE) {
    m.WParam = StyleKind();
    m.LParam = reinterpret_cast<intptr_t>(static_cast<TObject*>(this));
    m.Result = 1;
    return true;
  }
  const bool ours = m.WParam == FGroupIndex || m.WParam == QM_WILDCARD_GROUP;
  if (QM_SKIN_RANGE.Contains(m.Msg)) {
    // The skin manager always speaks to group 0.
    if (!ours && m.WParam != 0) return false;
    HandleSkinMessage(m);
    return true;
  }
  if (QM_CM_RANGE.Contains(m.Msg)) {
    if (!ours) return false;
    HandleManagerMessage(m);
    return true;
  }
  return false;
}

void TqPassivePaintStyle::HandleSkinMessage(const TMessage& m) {
  switch (m.Msg) {
    case QM_SKINCHANGED:
      SkinIndex = FindSectionIndex(FSkinSection);
      BorderIndex = FindImage("BORDERSMASK");
      break;
    case QM_SKINCHANGING:
    case QM_SKINREMOVED:
      // The tables are about to go (or have gone): nothing may point into them.
      SkinIndex = BorderIndex = -1;
      break;
    default:
      break;
  }
}

void TqPassivePaintStyle::HandleManagerMessage(const TMessage& m) {
  switch (m.Msg) {
    case QM_CM_PAINTCOLOR:
      FPainting->SetColor(TColor(m.LParam));
      break;
    case QM_CM_BACKGROUND:
      if (!FBackground->ListenMSG()) break;
      if (auto* p = dynamic_cast<TPersistent*>(reinterpret_cast<TObject*>(m.LParam))) {
        try {
          FBackground->Image()->Image()->Assign(p);
        } catch (...) {
          // A picture that cannot be copied leaves the one there was.
        }
        SubObjectChanged();
      }
      break;
    case QM_CM_SHADOWENABLED:
      FShadow->SetEnabled(m.LParam != 0);
      break;
    case QM_CM_SHADOWCOLOR:
      FShadow->SetColor(TColor(m.LParam));
      break;
    case QM_CM_SHADOWTRANSPARENCY:
      FShadow->SetTransparency(TPercent(ClampInt(int(m.LParam), 0, 100)));
      break;
    case QM_CM_SHADOWOFFSET:
      FShadow->SetOffset(int(m.LParam));
      break;
    case QM_CM_SHADOWBLUR:
      FShadow->SetBlur(int(m.LParam));
      break;
    case QM_CM_ASSIGN:
      if (const auto* source =
              dynamic_cast<const IqControlsManagerSource*>(reinterpret_cast<TObject*>(m.LParam)))
        FShadow->AssignManager(source->ManagerShadow());
      break;
    default:
      break;
  }
}

// ---- TqHotPaintStyle

TqHotPaintStyle::TqHotPaintStyle(TComponent* owner, int ownerKind)
    : TqPassivePaintStyle(owner, ownerKind), FHotStyle(std::make_unique<TqHotStyle>(this)) {}

TqHotPaintStyle::~TqHotPaintStyle() = default;

TqStyleLook TqHotPaintStyle::OwnLook(bool hot) const {
  if (!hot) return TqPassivePaintStyle::OwnLook(false);
  const TqHotPainting* p = FHotStyle->HotPainting();
  const TqHotBackground* b = FHotStyle->HotBackground();
  TqStyleLook look;
  look.Hot = true;
  look.Color = p->Color();
  look.Bevel = p->Bevel();
  look.BevelWidth = p->BevelWidth();
  look.Transparency = p->Transparency();
  look.FontColor = look.HotFontColor = p->FontColor();
  look.GradientPercent = b->Gradient()->Percent();
  look.Gradient = b->Gradient()->Gradient();
  look.ImagePercent = b->Image()->Percent();
  look.Image = b->Image()->Graphic();
  return look;
}

void TqHotPaintStyle::PaintHotBackground(TBitmap* B, const TRect& R) {
  if (B == nullptr || B->Empty()) return;
  PaintStyleFace(B, R, HotLook());
}

}  // namespace velmora
