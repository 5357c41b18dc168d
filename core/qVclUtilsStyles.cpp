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

bool InheritsFromName(const TControl* c, std::initializer_list<std::string_view> names) {
  for (TClass cls = c->ClassType(); cls != nullptr; cls = cls->Parent)
    for (std::string_view n : names)
      if (cls->Name == n) return true;
  return false;
}

bool IsLabelControl(const TControl* c) {
  return InheritsFromName(c, {"TqCustomLabel", "TCustomLabel", "TLabel"});
}

// Controls bound through a TqCommonData rather than a style object.
bool IsCommonDataControl(const TControl* c) {
  return InheritsFromName(
      c, {"TqScrollBox", "TqCustomColorBox", "TqCustomExtComboBox", "TqColorBox", "TqExtComboBox"});
}

// A scroll bar that belongs to another control (a memo's own bar) is
// refreshed by that control.
bool IsForeignScrollBar(const TControl* c) {
  const TComponent* owner = c->Owner();
  return dynamic_cast<const TControl*>(owner) != nullptr &&
         dynamic_cast<const TCustomForm*>(owner) == nullptr;
}

// The kind of a child: its style object's, or by class for the controls
// that keep a bare skin binding.
int KindOfChild(TControl* c, TqGenStyle* style) {
  if (style != nullptr) return style->KindCode;
  if (InheritsFromName(c, {"TqScrollBar"})) return kind::ScrollBar;
  if (InheritsFromName(c, {"TqCustomTabControl", "TqTabControl", "TqPageControl"}))
    return kind::CustomTabControl;
  return kind::None;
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
                : (style->KindCode <= 0 || !style->Effects()->Shadow()->Enabled()))
      continue;
    style->PaintControlShadow(&bmp->Canvas(), 0, 0);
  }
}

void RefreshChildren(TWinControl* container, bool changed) {
  if (container == nullptr) return;
  // A copy: repainting may change the list (a caption label appears).
  const std::vector<TControl*> children = container->ControlList();
  for (TControl* child : children) {
    if (!CanPaintControl(child)) continue;
    if (IsLabelControl(child)) {
      child->Repaint();
      continue;
    }
    if (IsCommonDataControl(child)) {
      SetBGChanged(child, changed);
      child->Repaint();
      continue;
    }
    auto* style = dynamic_cast<TqGenStyle*>(StyleOf(child));
    const int k = KindOfChild(child, style);
    if (k >= kind::CheckedControl && k <= kind::RadioButton) {
      if (changed) {
        SetBGChanged(child, true);
        child->Repaint();
      }
    } else if ((k >= 51 && k <= kind::TabSheet) || k == kind::CustomPanel) {
      SetBGChanged(child, changed);
      child->Repaint();
    } else if (k == kind::GroupBox) {
      SetBGChanged(child, true);
      child->Repaint();
    } else if (k >= kind::ButtonControl && k <= kind::ColorSelect) {
      if (changed) SetBGChanged(child, true);
      child->Repaint();
    } else if (k == kind::CustomTabControl || (k == kind::ScrollBar && !IsForeignScrollBar(child))) {
      if (changed) SetBGChanged(child, true);
      child->Repaint();
    } else if (k == kind::StatusBar) {
      if (changed && style != nullptr && style->GetTransparency() > 0) {
        SetBGChanged(child, true);
        child->Repaint();
      }
    } else if (k == kind::Gauge || k == kind::TrackBar) {
      if (changed) {
        SetBGChanged(child, true);
        child->Invalidate();
      }
    }
  }
}

}  // namespace velmora
