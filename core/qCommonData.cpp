// TqCommonData: a control's binding to the active skin.
#include "core/qCommonData.h"

#include "foundation/qVclUtils.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/base/Properties.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TqCommonData, Publish::String("SkinSection", &TqCommonData::SkinSection,
                                                     &TqCommonData::SetSkinSection))

TqCommonData::TqCommonData(TObject* owner, bool withCache)
    : OwnerControl(dynamic_cast<TControl*>(owner)), OwnerObject(owner) {
  // OwnerControl is null when the owner is not a TControl; the cache then exists but gets no size.
  if (withCache) UpdateCacheSize();
  RegionChanged = true;
}

TqCommonData::~TqCommonData() {
  OwnerControl = nullptr;
  OwnerObject = nullptr;
}

void TqCommonData::UpdateCacheSize() {
  MakeCache();
  if (OwnerControl != nullptr) SizeCache(OwnerControl->Width(), OwnerControl->Height());
}

// Both indices depend on the section name and the loaded skin, so this must run again whenever
// either changes.
void TqCommonData::Resolve() {
  SkinIndex = FindSectionIndex(FSkinSection);
  BorderIndex = FindMaskIndex(SkinIndex, SkinUpperCase(FSkinSection), "BORDERSMASK");
}

void TqCommonData::ResolveSkin() {
  BGChanged = true;
  // An unnamed section falls back to the owner's class name, which is then stored and returned by
  // SkinSection.
  if (FSkinSection.empty() && OwnerObject != nullptr) FSkinSection = OwnerObject->ClassName();
  Resolve();
}

void TqCommonData::SetSkinSection(const String& v) {
  if (v == FSkinSection) return;
  FSkinSection = v.empty() && OwnerObject != nullptr ? OwnerObject->ClassName() : v;
  Resolve();
  RegionChanged = true;
  Invalidate();
}

// Marks the cache stale even when the control cannot be painted now, so the next PrepareCache
// rebuilds it.
void TqCommonData::Invalidate() {
  if (OwnerControl == nullptr) return;
  BGChanged = true;
  if (CanPaintControl(OwnerControl)) OwnerControl->Invalidate();
}

bool TqCommonData::IsHot() const {
  if (!CanPaintControl(OwnerControl)) return false;
  if (!OwnerControl->Enabled()) return false;
  if (OwnerControl->ComponentState().Contains(csDesigning)) return false;
  if (NoHotKinds.Contains(KindCode)) return false;
  // Focus counts as hot without the mouse. The flag follows focus messages, and the window itself
  // is asked as well in case the flag is not set.
  if (Focused) return true;
  if (auto* w = dynamic_cast<TWinControl*>(OwnerControl);
      w != nullptr && w->HandleAllocated() && w->Focused())
    return true;
  return MouseAbove;
}

TqCacheInfo TqCommonData::GetParentCache() const {
  if (OwnerControl == nullptr || OwnerControl->Parent() == nullptr) return {};
  // Perform returns after the parent has handled the message, so the answer is ready on the next
  // line. If the parent does not answer, Ready stays false.
  ParentCache.Ready = false;
  OwnerControl->Parent()->Perform(QM_GETCACHE, 0, 0);
  return ParentCache;  // copied at once: valid only until the next send
}

void TqCommonData::CopyToDC(HDC dc, int x, int y, int w, int h) {
  BlitCache(dc, x, y, w, h);
}

// Starts from the full rectangle, from which the border mask then cuts. A region left from a pass
// that never reached a window is deleted first.
void TqCommonData::BeginRegion() {
  if (!RegionChanged || OwnerControl == nullptr) return;
  if (Region != nullptr) DeleteObject(Region);
  Region = CreateRectRgn(0, 0, OwnerControl->Width(), OwnerControl->Height());
}

void TqCommonData::ApplyRegion() {
  if (!RegionChanged) return;
  auto* w = dynamic_cast<TWinControl*>(OwnerControl);
  if (w == nullptr || !w->HandleAllocated()) return;  // kept for when the window exists
  SetWindowRgn(w->Handle(), Region, true);            // the window takes it over
  // After SetWindowRgn the system owns the handle, so it must not be used or deleted here again.
  Region = nullptr;
  RegionChanged = false;
}

bool TqCommonData::PrepareCache(int state, bool fillCentre) {
  if (!BGChanged) return true;
  if (OwnerControl == nullptr) return false;
  try {
    UpdateCacheSize();
    BeginRegion();
    PaintSection(state, fillCentre, RegionChanged ? Region : nullptr);
    ApplyRegion();
    BGChanged = false;
    return true;
  } catch (...) {
    return false;
  }
}

void TqCommonData::PaintSection(int state, bool fillCentre, HRGN region) {
  TBitmap* cache = CacheBmp();
  if (OwnerControl == nullptr || cache == nullptr) return;
  const TqCacheInfo parent = GetParentCache();
  const TRect r = Rect(0, 0, cache->Width(), cache->Height());
  const TPoint offset{OwnerControl->Left(), OwnerControl->Top()};
  PaintSkinBackground(SkinIndex, FSkinSection, parent, state, r, offset, cache);
  // The border mask cuts its key colour out of the region as it paints.
  if (MaskIndexValid(BorderIndex))
    PaintBordersMaskRegion(cache, MaskTable[size_t(BorderIndex)].Bmp.get(), state, fillCentre,
                           MaskTable[size_t(BorderIndex)].TransparentColor, region);
}

// Returns true only for messages in the skin range, which are finished here. For all others it
// records what it needs and returns false, so the caller carries on with its own handling.
bool TqCommonData::HandleMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
      // The cache holds a piece of the parent's background, so a move makes it stale just as a new
      // size does.
      BGChanged = true;
      if (OwnerControl != nullptr) OwnerControl->Perform(QM_POSCHANGED, 0, 0);
      return false;
    case WM_SETFOCUS:
    case CM_ENTER:
      Focused = true;
      return false;
    case WM_KILLFOCUS:
    case CM_EXIT:
      Focused = false;
      return false;
    case CM_FONTCHANGED:
    case CM_ENABLEDCHANGED:
      Invalidate();
      return false;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      if (!NoHotKinds.Contains(KindCode)) {
        MouseAbove = m.Msg == CM_MOUSEENTER;
        const bool designing =
            OwnerControl != nullptr && OwnerControl->ComponentState().Contains(csDesigning);
        // A focused control already looks hot, so the mouse coming or going changes nothing to
        // paint.
        if (!Focused && !designing) Invalidate();
      }
      m.Result = 1;
      return false;
    default:
      break;
  }
  if (m.Msg >= 0xA001 && m.Msg <= 0xA414) {
    HandleSkinMessage(m);
    m.Result = 2;
    return true;
  }
  return false;
}

void TqCommonData::HandleSkinMessage(TMessage& m) {
  switch (m.Msg) {
    case QM_SETBGCHANGED:
      // Containers refresh their children through this one (RefreshChildren).
      if (!SkinUpdating) BGChanged = m.LParam != 0;
      break;
    case QM_SKINCHANGED:
      Resolve();
      RegionChanged = true;  // QM_REPAINT follows
      break;
    case QM_SKINREMOVED:
      BorderIndex = SkinIndex = -1;
      RegionChanged = true;
      Invalidate();
      break;
    case QM_REPAINT:
      Invalidate();
      if (auto* w = dynamic_cast<TWinControl*>(OwnerControl)) RepaintChildLabels(w);
      break;
    case QM_GETCACHE:
      AnswerGetCache(true);
      break;
    case QM_SECTIONCHANGED:
      if (SkinUpperCase(FSkinSection) == ChangedSection) {
        RegionChanged = true;
        Invalidate();
        if (OwnerControl != nullptr) OwnerControl->Update();
      }
      break;
    case QM_PARENTBGCHANGED:
      if (OwnerControl != nullptr && SectionIndexValid(SkinIndex) &&
          GeneralTable[size_t(SkinIndex)].PaintingTransparency > 0) {
        BGChanged = true;
        OwnerControl->Repaint();
      }
      break;
    default:
      break;
  }
}

}  // namespace velmora
