// TqGenStyle message handling: the control passes every message here first.
#include "core/qLookUtil.h"
#include "platform/controls/TControl.h"
#include "platform/controls/TWinControl.h"
#include "skin/qMaskData.h"

namespace velmora {

bool TqGenStyle::HandleMessage(TMessage& m) {
  switch (m.Msg) {
    case WM_MOVE:
      HandleMoved(false);
      return false;
    case WM_SIZE:
      HandleMoved(true);
      return false;
    case WM_SETFOCUS:
    case CM_ENTER:
      HandleFocus(true);
      return false;
    case WM_KILLFOCUS:
    case CM_EXIT:
      HandleFocus(false);
      return false;
    case CM_COLORCHANGED:
      // Looks without a section take the control's colours.
      LooksChanged();
      return false;
    case CM_FONTCHANGED:
      LooksChanged();
      Invalidate();
      return false;
    case CM_ENABLEDCHANGED:
      Invalidate();
      return false;
    case CM_VISIBLECHANGED:
      // The parent paints the shadow: it must lose it, and get it back when
      // the control shows again.
      if (CastsShadow()) RepaintParent();
      return false;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      HandleMouse(m.Msg == CM_MOUSEENTER);
      m.Result = 1;
      return false;
    case QM_QUERYSTYLE:
      m.WParam = StyleKind();
      m.LParam = reinterpret_cast<intptr_t>(static_cast<TObject*>(this));
      m.Result = 1;
      return true;
    default:
      break;
  }
  if (QM_SKIN_RANGE.Contains(m.Msg)) {
    // The skin manager always sends group 0; the test uses the inherited value.
    if (m.WParam == FGroupIndex) HandleSkinMessage(m);
    return true;
  }
  if (QM_EM_RANGE.Contains(m.Msg)) {
    HandleEditorsManagerMessage(m);
    return true;
  }
  if (QM_CM_RANGE.Contains(m.Msg)) {
    HandleControlsManagerMessage(m);
    return true;
  }
  return false;
}

void TqGenStyle::HandleMoved(bool sized) {
  if (sized) {
    RegionChanged = true;
    UpdateRegion();
  }
  if (!SkinUpdating) BGChanged = true;
  if (CastsShadow()) RepaintParent();
  if (FControl == nullptr) return;
  if (RepaintOnMoveKinds.Contains(KindCode) ||
      (InDesigner() && dynamic_cast<TWinControl*>(FControl) != nullptr))
    FControl->Repaint();
}

void TqGenStyle::HandleFocus(bool gained) {
  Focused = gained;
  // Edits, lists and combo boxes show their focus in the frame only.
  if (gained && EditKinds.Contains(KindCode)) return;
  Invalidate();
}

void TqGenStyle::HandleMouse(bool entered) {
  if (NoHotKinds.Contains(KindCode)) return;
  MouseAbove = entered;
  if (entered && OnMouseEnter) OnMouseEnter(FControl);
  if (Focused || InDesigner()) return;
  IqStyleHost* host = Host();
  if (FadingKinds.Contains(KindCode) && host != nullptr && GetFadingEnabled()) {
    host->StyleStartFade(entered);
    return;
  }
  Invalidate();
}

void TqGenStyle::HandleSkinMessage(TMessage& m) {
  switch (m.Msg) {
    case QM_SETBGCHANGED:
      if (!SkinUpdating) BGChanged = m.LParam != 0;
      break;
    case QM_SKINCHANGED:
      ResolveSkin();
      SkinUpdating = false;
      RegionChanged = true;
      break;
    case QM_SKINREMOVED:
      SkinIndex = BorderIndex = -1;
      LooksChanged();
      RegionChanged = true;
      Invalidate();
      break;
    case QM_SKINCHANGING:
      SkinIndex = BorderIndex = -1;
      LooksChanged();
      break;
    case QM_REPAINT:
      BGChanged = true;
      Invalidate();
      break;
    case QM_GETCACHE:
      // Memos and list boxes paint themselves; their cache shows nothing.
      AnswerGetCache(KindCode != kind::Memo && KindCode != kind::CustomListBox);
      break;
    case QM_SECTIONCHANGED:
      if (SkinUpperCase(SectionName()) == ChangedSection) {
        SkinUpdating = false;
        RegionChanged = true;
        Invalidate();
        if (FControl != nullptr) FControl->Update();
      }
      break;
    default:
      break;
  }
}

}  // namespace velmora
