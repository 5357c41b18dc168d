// TqGenStyle: section binding, cache, region, hot state and the look lookup.
#include "core/qLookUtil.h"

#include "foundation/qVclUtils.h"
#include "platform/base/Properties.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora {

// Ties a control to its skin section, keeps the cache bitmap and window region in step with it,
// and resolves the values painters read. ResolveSkin and SetSkinSection store SkinIndex and
// BorderIndex, from which ResolveLook reads a table row, falling back to OwnLook without a valid
// section. BGChanged marks the cache stale: Invalidate sets it and CopyToDC clears it.
// RegionChanged does the same for the region until UpdateRegion runs. A parent's cache is fetched
// by a message whose answer arrives in the shared ParentCache.
VELMORA_REGISTER_CLASS(TqGenStyle, Publish::Object("Effects", &TqGenStyle::Effects),
                       Publish::Event("OnMouseEnter", &TqGenStyle::OnMouseEnter),
                       Publish::Bool("SoftControl", &TqGenStyle::SoftControl, &TqGenStyle::SetSoftControl,
                                     true),
                       Publish::Integer("GroupIndex", &TqGenStyle::GroupIndex, &TqGenStyle::SetGroupIndex, 0),
                       Publish::String("SkinSection", &TqGenStyle::SkinSection, &TqGenStyle::SetSkinSection))

TObject* FindActiveManager(const TControl* control, int group, bool editors) {
  TCustomForm* form = control != nullptr ? OwnerForm(control) : nullptr;
  if (form == nullptr) return nullptr;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    TComponent* c = form->Components(i);
    bool active = false;
    int g = -1;
    if (editors) {
      if (const auto* m = dynamic_cast<const IqEditorsManagerSource*>(c))
        active = m->ManagerActive(), g = m->ManagerGroupIndex();
    } else if (const auto* m = dynamic_cast<const IqControlsManagerSource*>(c)) {
      active = m->ManagerActive(), g = m->ManagerGroupIndex();
    }
    if (active && (g == group || g == 0)) return c;
  }
  return nullptr;
}

TqGenStyle::TqGenStyle(TControl* control, int kindCode)
    : FControl(control),
      FHost(dynamic_cast<IqStyleHost*>(control)),
      FWinControl(dynamic_cast<TWinControl*>(control)) {
  KindCode = kindCode;
  BGChanged = !SkinUpdating;
  if (kindCode != kind::TabSheet) {
    MakeCache();
    UpdateCacheSize();
  }
}

TqGenStyle::~TqGenStyle() {
  // A shadow or a see-through area on the parent must go with the style. The
  // parent repaints later: this control is half destroyed now.
  if (FControl != nullptr && FControl->Parent() != nullptr &&
      !FControl->Parent()->ComponentState().Contains(csDestroying)) {
    SetBGChanged(FControl->Parent(), true);
    FControl->Parent()->Invalidate();
  }
  FControl = nullptr;
}

const String& TqGenStyle::SkinSection() const {
  static const String none;
  return FSkinSection ? *FSkinSection : none;
}

String TqGenStyle::SectionName() const {
  if (FSkinSection) return *FSkinSection;
  return FControl != nullptr ? FControl->ClassName() : String();
}

bool TqGenStyle::InDesigner() const {
  return FControl != nullptr && FControl->ComponentState().Contains(csDesigning);
}

void TqGenStyle::SetSoftControl(bool v) {
  if (FSoftControl == v) return;
  FSoftControl = v;
  // The corners are part of the window region, so UpdateRegion has to build it again.
  RegionChanged = true;
  Invalidate();
}

void TqGenStyle::SetSkinSection(const String& v) {
  if (SkinSection() == v) return;
  FSkinSection = v.empty() ? nullptr : std::make_unique<String>(v);
  const String name = SectionName();
  SkinIndex = FindSectionIndex(name);
  BorderIndex = FindMaskIndex(SkinIndex, name, "BORDERSMASK");
  LooksChanged();
  RegionChanged = true;
  Invalidate();
}

void TqGenStyle::ResolveSkin() {
  BGChanged = true;
  const String name = SectionName();
  SkinIndex = FindSectionIndex(name);
  BorderIndex = FindMaskIndex(SkinIndex, name, "BORDERSMASK");
  LooksChanged();
}

void TqGenStyle::LooksChanged() noexcept {
  FKept[0].Reset();
  FKept[1].Reset();
}

TqKeptLook& TqGenStyle::KeptLook(bool hot) const {
  hot = hot && HasHotVariant();  // without a hot face one look serves both states
  TqKeptLookRef& kept = FKept[hot ? 1 : 0];
  if (!kept || kept->Generation() != SkinData.Generation())
    kept = SharedLooks().Share(ResolveLook(hot), SectionName());
  return *kept;
}

void TqGenStyle::Invalidate() {
  if (SkinUpdating) return;
  // Set before the visibility tests, so a hidden control rebuilds its cache when it is shown
  // later.
  BGChanged = true;
  if (FControl == nullptr || !FControl->Visible()) return;
  if (FControl->ControlState().Contains(csCreating) || FControl->ComponentState().Contains(csDestroying))
    return;
  FControl->Invalidate();
}

bool TqGenStyle::IsHot() const {
  if (FControl == nullptr || FControl->ComponentState().Contains(csDestroying)) return false;
  // A disabled control is never hot, not even the active default button.
  if (!FControl->Enabled()) return false;
  IqStyleHost* host = Host();
  if (host != nullptr && host->StyleDefaultActive()) return true;
  if (InDesigner()) return false;
  if (host != nullptr && host->StylePressed()) return true;
  if (NoHotKinds.Contains(KindCode)) return false;
  if (Focused) return true;
  if (FWinControl != nullptr && FWinControl->HandleAllocated() && FWinControl->Focused()) return true;
  return MouseAbove;
}

void TqGenStyle::UpdateCacheSize() {
  SizeCache(FControl ? FControl->Width() : 0, FControl ? FControl->Height() : 0);
}

// Without a parent, or when the parent throws, the answer is a default TqCacheInfo. The shared
// ParentCache is copied at once because the next request overwrites it.
TqCacheInfo TqGenStyle::GetParentCache() const {
  TqCacheInfo answer;
  if (FControl == nullptr || FControl->Parent() == nullptr) return answer;
  TWinControl* parent = FControl->Parent();
  try {
    if (IsTabSheet(parent) && parent->Parent() != nullptr) {
      // A tab sheet paints into its page control's cache.
      ParentCache.Ready = false;
      parent->Parent()->Perform(QM_GETCACHE, 0, 0);
      answer = ParentCache;
      // Moves the origin from the page control to the sheet: a cache at 10,5 and a sheet at 4,24
      // give 14,29.
      answer.X += parent->Left();
      answer.Y += parent->Top();
      return answer;
    }
    // Cleared first so that a parent that does not answer the message reads as not ready, not as
    // the parent asked before it.
    ParentCache.Ready = false;
    parent->Perform(QM_GETCACHE, 0, 0);
    answer = ParentCache;
  } catch (...) {
    answer = TqCacheInfo{};
  }
  return answer;
}

void TqGenStyle::CopyToDC(HDC dc, int x, int y, int w, int h) {
  // A copy changes nothing of the context's state, so there is none to save.
  BlitCache(dc, x, y, w, h);
  BGChanged = false;
}

HRGN TqGenStyle::SoftRegion() const {
  if (FControl == nullptr) return nullptr;
  const int w = FControl->Width(), h = FControl->Height();
  HRGN a = CreateRectRgn(1, 0, w - 1, h);
  TOwnedRgn b(0, 1, w, h - 1);
  CombineRgn(a, a, b.Get(), RGN_OR);
  return a;
}

// Takes over rgn on every path: it is either deleted here or handed to the window, so the caller
// must not use it afterwards. Null gives the window its full rectangle back.
void TqGenStyle::ApplyRegion(HRGN rgn) {
  auto* w = dynamic_cast<TWinControl*>(FControl);
  if (w == nullptr || !w->HandleAllocated()) {
    // Window-less controls have no region; a window made later gets it then.
    if (rgn != nullptr) DeleteObject(rgn);
    if (w != nullptr) RegionChanged = true;
    return;
  }
  SetWindowRgn(w->Handle(), rgn, true);  // the window takes the region over
}

void TqGenStyle::UpdateRegion() {
  if (!RegionChanged) return;
  // Cleared before ApplyRegion, which sets it again when the window has no handle yet. Clearing it
  // afterwards would lose that request, and the window would never get its soft corners.
  RegionChanged = false;
  HRGN rgn = FSoftControl && SoftKinds.Contains(KindCode) ? SoftRegion() : nullptr;
  if (!SkinUpdating) BGChanged = true;
  ApplyRegion(rgn);
}

void TqGenStyle::RepaintParent() {
  if (FControl == nullptr || FControl->Parent() == nullptr) return;
  TWinControl* parent = FControl->Parent();
  if (parent->ComponentState().Contains(csDestroying)) return;
  SetBGChanged(parent, true);
  if (IsTabSheet(parent) && parent->Parent() != nullptr) {
    // The sheet's pixels live in the page control's cache, so both are marked and the page control
    // is the one repainted.
    SetBGChanged(parent->Parent(), true);
    parent->Parent()->Repaint();
    return;
  }
  parent->Repaint();
}

TBitmap* TqGenStyle::GetBorderMask() const {
  return Look().BorderMask;
}

// The fallback without a section: the control's own colours, with no bevel, image, gradient or
// transparency. Derived styles override it to add their properties.
TqStyleLook TqGenStyle::OwnLook(bool hot) const {
  TqStyleLook look;
  look.Hot = hot;
  look.Color = FControl ? FControl->Color() : clBtnFace;
  look.FontColor = FControl ? FControl->Font().Color() : clBlack;
  look.HotFontColor = look.FontColor;
  return look;
}

TqStyleLook TqGenStyle::ResolveLook(bool hot) const {
  hot = hot && HasHotVariant();
  if (!SectionIndexValid(SkinIndex)) return OwnLook(hot);
  // The section answers every value; images are looked up along its parents.
  const TqGeneralData& row = GeneralTable[size_t(SkinIndex)];
  const String section = SectionName();
  TqStyleLook look;
  look.Hot = hot;
  look.Section = SkinIndex;
  look.SectionBevel = SectionBevelLook(SkinIndex, hot ? 1 : 0);
  look.ShowFocus = row.ShowFocus;
  look.Color = hot ? row.HotPaintingColor : row.PaintingColor;
  look.Bevel = hot ? row.HotPaintingBevel : row.PaintingBevel;
  look.BevelWidth = hot ? row.HotPaintingBevelWidth : row.PaintingBevelWidth;
  look.GradientPercent = hot ? row.HotGradientPercent : row.GradientPercent;
  look.Gradient = hot ? row.HotGradientArray : row.GradientArray;
  look.ImagePercent = hot ? row.HotImagePercent : row.ImagePercent;
  const int image = FindMaskIndex(SkinIndex, section, hot ? "HOTIMAGEFILE" : "IMAGEFILE");
  if (MaskIndexValid(image)) look.Image = MaskTable[size_t(image)].Bmp.get();
  look.Transparency = hot ? row.HotPaintingTransparency : row.PaintingTransparency;
  look.FontColor = row.FontColor;
  look.HotFontColor = row.HotFontColor;
  look.FadingEnabled = row.FadingEnabled;
  look.FadingIterations = row.FadingIterations;
  look.FadingIntervalIn = row.FadingIntervalIn;
  look.FadingIntervalOut = row.FadingIntervalOut;
  if (MaskIndexValid(BorderIndex)) {
    look.BorderMask = MaskTable[size_t(BorderIndex)].Bmp.get();
    look.BorderTransparentColor = MaskTable[size_t(BorderIndex)].TransparentColor;
  }
  return look;
}

}  // namespace velmora
