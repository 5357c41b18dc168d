// The routines on controls that need the style objects and skin bindings:
// painting the children's shadows into a container's cache, and refreshing
// the children after the container's background changed.
#include "core/qVclUtilsStyles.h"

#include "core/qLookUtil.h"
#include "foundation/qVclUtils.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"

namespace velmora {

namespace {

// A scroll bar that belongs to another control (a memo's own bar) is
// refreshed by that control.
bool IsForeignScrollBar(const TControl* c) {
  const TComponent* owner = c->Owner();
  return dynamic_cast<const TControl*>(owner) != nullptr &&
         dynamic_cast<const TCustomForm*>(owner) == nullptr;
}

void MarkAndRepaint(TControl* child, bool changed) {
  SetBGChanged(child, changed);
  child->Repaint();
}

// One child by the rule of its family.
void RefreshChild(TControl* child, bool changed) {
  if (IsLabel(child)) {
    child->Repaint();
    return;
  }
  const int k = KindOf(child);
  if (FollowerKinds.Contains(k) || PanelKinds.Contains(k)) {
    MarkAndRepaint(child, changed);
  } else if (k == kind::GroupBox) {
    MarkAndRepaint(child, true);
  } else if (CheckKinds.Contains(k)) {
    if (changed) MarkAndRepaint(child, true);
  } else if (ButtonKinds.Contains(k) || k == kind::CustomTabControl ||
             (k == kind::ScrollBar && !IsForeignScrollBar(child))) {
    if (changed) SetBGChanged(child, true);
    child->Repaint();
  } else if (k == kind::StatusBar) {
    // A status bar shows its container only through its own transparency.
    auto* style = dynamic_cast<TqGenStyle*>(StyleOf(child));
    if (changed && style != nullptr && style->GetTransparency() > 0) MarkAndRepaint(child, true);
  } else if (GaugeKinds.Contains(k)) {
    if (changed) {
      SetBGChanged(child, true);
      child->Invalidate();
    }
  }
}

}  // namespace

void PaintChildShadows(TWinControl* container, TBitmap* bmp) {
  if (container == nullptr || bmp == nullptr || bmp->Empty()) return;
  for (TControl* child : container->ControlList()) {
    if (child->ComponentState().Contains(csDestroying)) break;
    if (!child->Visible()) continue;
    auto* style = dynamic_cast<TqGenStyle*>(StyleOf(child));
    if (style == nullptr) continue;
    const bool section = SectionIndexValid(style->SkinIndex);
    if (section ? !GeneralTable[size_t(style->SkinIndex)].ShadowEnabled
                : (style->KindCode <= 0 || !style->ReadEffects().Shadow()->Enabled()))
      continue;
    style->PaintControlShadow(&bmp->Canvas(), 0, 0);
  }
}

void RefreshChildren(TWinControl* container, bool changed) {
  if (container == nullptr) return;
  // A copy: repainting may change the list (a caption label appears).
  const std::vector<TControl*> children = container->ControlList();
  for (TControl* child : children)
    if (CanPaintControl(child)) RefreshChild(child, changed);
}

}  // namespace velmora
