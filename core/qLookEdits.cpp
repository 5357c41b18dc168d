// Editor styles: face colour, bevel and border of edits, memos, list boxes,
// combo boxes and check controls.
#include "core/qLookEdits.h"

#include "foundation/qVclUtils.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/base/Properties.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/TBitmap.h"
#include "platform/windows/ControlMessages.h"
#include "skin/qMaskData.h"

namespace velmora {

// Works out an editor's face colour and bevel and paints the frame around its client area.
// FaceColor and ResolveBevel read the skin section's table row when SkinIndex is valid, and the
// painting and selection settings otherwise. PaintBorder fetches the window DC for PaintBorderTo,
// which draws either a masked border through the cache or plain strips with a bevel. An editors
// manager writes into the same settings, as a whole in AssignManager or one value at a time in
// HandleEditorsManagerMessage.
VELMORA_REGISTER_CLASS(
    TqEditorPainting,
    Publish::Enum("Bevel", &TqEditorPainting::Bevel, &TqEditorPainting::SetBevel, ebAsBottomBorder),
    Publish::Color("ColorBorderTop", &TqEditorPainting::ColorBorderTop, &TqEditorPainting::SetColorBorderTop,
                   16777215),
    Publish::Color("ColorBorderBottom", &TqEditorPainting::ColorBorderBottom,
                   &TqEditorPainting::SetColorBorderBottom, 8287595),
    Publish::Color("Color", &TqEditorPainting::Color, &TqEditorPainting::SetColor, 15532031),
    Publish::Bool("ParentColor", &TqEditorPainting::ParentColor, &TqEditorPainting::SetParentColor, false))
VELMORA_REGISTER_CLASS(TqEditorBorder,
                       Publish::Integer("Width", &TqEditorBorder::Width, &TqEditorBorder::SetWidth, 2),
                       Publish::Enum("Bevel", &TqEditorBorder::Bevel, &TqEditorBorder::SetBevel,
                                     ebAsBottomBorder))
VELMORA_REGISTER_CLASS(TqEditorSelection, Publish::Object("Border", &TqEditorSelection::Border),
                       Publish::Color("Color", &TqEditorSelection::Color, &TqEditorSelection::SetColor,
                                      clWindow),
                       Publish::Set("Mode", &TqEditorSelection::Mode, &TqEditorSelection::SetMode,
                                    TModeSelection{msBorder, msColor}))
VELMORA_REGISTER_CLASS(TqEditorStyle, Publish::Object("Painting", &TqEditorStyle::Painting),
                       Publish::Object("Selection", &TqEditorStyle::Selection))

// ---- TqEditorPainting

void TqEditorPainting::SetBevel(TqEditorBevel v) {
  FBevel = v;
  FOwner->SubObjectChanged();
}
void TqEditorPainting::SetColorBorderTop(TColor v) {
  FColorBorderTop = v;
  FOwner->SubObjectChanged();
}
void TqEditorPainting::SetColorBorderBottom(TColor v) {
  FColorBorderBottom = v;
  FOwner->SubObjectChanged();
}
void TqEditorPainting::SetColor(TColor v) {
  FColor = v;
  FOwner->SubObjectChanged();
}

bool TqEditorPainting::ParentColor() const {
  return CheckKinds.Contains(FOwner->KindCode) || FParentColor;
}

void TqEditorPainting::SetParentColor(bool v) {
  FParentColor = v;
  TControl* c = FOwner->Control();
  // Switching on takes the control's current colour at once; later changes arrive through
  // HandleMessage. Switching off keeps the last colour and does not notify the owner.
  if (v && c != nullptr) {
    FColor = c->Color();
    FOwner->SubObjectChanged();
  }
}

void TqEditorPainting::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqEditorPainting*>(Source)) {
    FBevel = s->FBevel;
    FColorBorderTop = s->FColorBorderTop;
    FColorBorderBottom = s->FColorBorderBottom;
    FColor = s->FColor;
    FParentColor = s->FParentColor;
    FBevelWidth = s->FBevelWidth;
    FOwner->SubObjectChanged();
    return;
  }
  TPersistent::Assign(Source);
}

void TqEditorBorder::SetWidth(int v) {
  FWidth = v;
  FOwner->SubObjectChanged();
}
void TqEditorBorder::SetBevel(TqEditorBevel v) {
  FBevel = v;
  FOwner->SubObjectChanged();
}
void TqEditorBorder::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqEditorBorder*>(Source)) {
    FWidth = s->FWidth;
    FBevel = s->FBevel;
    FOwner->SubObjectChanged();
    return;
  }
  TPersistent::Assign(Source);
}

TqEditorSelection::TqEditorSelection(TqGenStyle* owner)
    : FOwner(owner), FBorder(std::make_unique<TqEditorBorder>(owner)) {}
TqEditorSelection::~TqEditorSelection() = default;

void TqEditorSelection::SetColor(TColor v) {
  FColor = v;
  FOwner->SubObjectChanged();
}
void TqEditorSelection::SetMode(TModeSelection v) {
  FMode = v;
  FOwner->SubObjectChanged();
}
void TqEditorSelection::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqEditorSelection*>(Source)) {
    FBorder->Assign(s->FBorder.get());
    FColor = s->FColor;
    FMode = s->FMode;
    FOwner->SubObjectChanged();
    return;
  }
  TPersistent::Assign(Source);
}

// ---- the bevel routine

TqBevelLook EditorBevelLook(TqEditorBevel Bevel, int Width, TColor Top, TColor Bottom, TColor Face,
                            bool Sunken) noexcept {
  // The line bevel's kinds: 0 raised, 1 lowered, 2 flat in the first colour,
  // 3 flat in the second.
  static constexpr int kKind[] = {-1, 0, 1, 2, 3};
  TqBevelLook look;
  look.FirstColor = Top;
  look.SecondColor = Bottom;
  look.Kind = Bevel <= ebAsBottomBorder && Width > 0 ? kKind[Bevel] : -1;
  look.Width = Width;
  look.BaseColor = Face;
  // The line painter frames a hot bevel of width 2 or more like a sunken
  // standard control.
  look.Hot = Sunken;
  return look;
}

// ---- TqEditorStyle

TqEditorStyle::TqEditorStyle(TControl* control, int kindCode)
    : TqGenStyle(control, kindCode),
      FPainting(std::make_unique<TqEditorPainting>(this)),
      FSelection(std::make_unique<TqEditorSelection>(this)) {
  // An active editors manager on the form: the style joins its group.
  TObject* m = FindActiveManager(control, GroupIndex(), true);
  // A null or unsuitable manager fails the cast and changes nothing. AssignManager writes into
  // FPainting and FSelection, so both must be built before this point.
  if (const auto* source = dynamic_cast<const IqEditorsManagerSource*>(m)) {
    SetGroupIndex(source->ManagerGroupIndex());
    AssignManager(m);
  }
}
TqEditorStyle::~TqEditorStyle() = default;

TqStyleLook TqEditorStyle::ResolveLook(bool hot) const {
  hot = hot && HasHotVariant();
  const TModeSelection mode = hot ? EffectiveMode() : TModeSelection{};
  const TqGeneralData* row = SectionIndexValid(SkinIndex) ? &GeneralTable[size_t(SkinIndex)] : nullptr;
  // Text colours, pictures and the section come as for every style; the
  // face and the frame are the editor's own.
  TqStyleLook look = TqGenStyle::ResolveLook(hot);
  if (mode.Contains(msColor))
    look.Color = ColorToRGB(row != nullptr ? row->SelectionColor : FSelection->Color());
  else
    look.Color = ColorToRGB(row != nullptr ? row->PaintingColor : FPainting->Color());
  const TColor top = ColorToRGB(row != nullptr ? row->PaintingColorBorderTop : FPainting->ColorBorderTop());
  const TColor bottom =
      ColorToRGB(row != nullptr ? row->PaintingColorBorderBottom : FPainting->ColorBorderBottom());
  if (mode.Contains(msBorder)) {
    const TqEditorBevel bevel = row != nullptr ? row->SelectionBorderBevel : FSelection->Border()->Bevel();
    const int width = row != nullptr ? row->SelectionBorderWidth : FSelection->Border()->Width();
    look.SectionBevel =
        EditorBevelLook(bevel, width, top, bottom, look.Color, bevel == ebLowered && width > 1);
  } else {
    // A section's bevel ordinal names the same edge kinds.
    const TqEditorBevel bevel = row != nullptr
                                    ? TqEditorBevel(std::min<int>(row->PaintingBevel, ebAsBottomBorder))
                                    : FPainting->Bevel();
    const int width = row != nullptr ? row->PaintingBevelWidth : FPainting->BevelWidth();
    look.SectionBevel = EditorBevelLook(bevel, width, top, bottom, look.Color, false);
  }
  return look;
}

TqBevelLook TqEditorStyle::FrameBevel() const {
  TqBevelLook b = Look().SectionBevel;
  b.Soft = SoftControl();  // not part of the kept look: read as it is now
  return b;
}

void TqEditorStyle::PaintBevel(HDC dc, const TRect& R) {
  PaintBevelLook(FrameBevel(), R, dc);
}

void TqEditorStyle::PaintBorderTo(HDC dc) {
  if (dc == nullptr || FControl == nullptr) return;
  const int w = FControl->Width(), h = FControl->Height();
  if (w <= 0 || h <= 0) return;
  try {
    TqKeptLook& kept = KeptLook();
    const TqStyleLook& look = kept.Look();
    PaintScrollGround(dc, look.Color);
    if (look.BorderMask != nullptr && !look.BorderMask->Empty() && CacheBmp() != nullptr) {
      UpdateCacheSize();
      TBitmap* cache = CacheBmp();
      TCanvas& c = cache->Canvas();
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(look.Color);
      c.FillRect(Rect(0, 0, w, h));
      TOwnedRgn rgn(0, 0, w, h);
      const int state = Focused ? 2 : IsHot() ? 1 : 0;
      PaintBordersMaskRegion(cache, look.BorderMask, state, false, look.BorderTransparentColor, rgn.Get(),
                             &kept.BorderLayouts());
      // Only the frame strips go to the window; the client paints itself.
      HDC src = cache->Canvas().Handle();
      BitBlt(dc, 0, 0, w, 3, src, 0, 0, SRCCOPY);
      BitBlt(dc, 0, 0, 3, h, src, 0, 0, SRCCOPY);
      BitBlt(dc, 0, h - 3, w, 3, src, 0, h - 3, SRCCOPY);
      BitBlt(dc, w - 3, 0, 3, h, src, w - 3, 0, SRCCOPY);
      ApplyBorderRegion(rgn.Release());
      return;
    }
    HBRUSH brush = CreateSolidBrush(look.Color);
    const TRect strips[] = {Rect(0, 0, w, 3), Rect(0, 0, 3, h), Rect(0, h - 3, w, h), Rect(w - 3, 0, w, h)};
    for (const TRect& r : strips) FillRect(dc, r, brush);
    DeleteObject(brush);
    PaintBevel(dc, Rect(0, 0, w, h));
  } catch (...) {
  }
}

void TqEditorStyle::ApplyBorderRegion(HRGN rgn) {
  auto* wc = dynamic_cast<TWinControl*>(FControl);
  // The same shape again is left alone: applying a region repaints the
  // window, and the frame would be painted over and over.
  if (!RegionChanged && wc != nullptr && wc->HandleAllocated()) {
    TOwnedRgn current(0, 0, 0, 0);
    if (GetWindowRgn(wc->Handle(), current.Get()) != ERROR && EqualRgn(current.Get(), rgn)) {
      DeleteObject(rgn);
      return;
    }
  }
  ApplyRegion(rgn);
  RegionChanged = false;
}

void TqEditorStyle::PaintScrollGround(HDC dc, TColor face) {
  // A memo's skinned bars (drawn while it has a section) lie over its own,
  // and a list box that scrolls sideways gets the same clean ground. Without
  // a section the memo's own bars stay: no skinned bars would replace them.
  auto* wc = dynamic_cast<TWinControl*>(FControl);
  if (wc == nullptr || !wc->HandleAllocated()) return;
  HWND h = wc->Handle();
  if (KindCode == kind::Memo) {
    if (!SectionIndexValid(SkinIndex)) return;
  } else if (KindCode != kind::CustomListBox || SendMessage(h, LB_GETHORIZONTALEXTENT, 0, 0) <= 0) {
    return;
  }
  TRect window;
  GetWindowRect(h, &window);
  auto barRect = [&](int object) {
    SCROLLBARINFO info;
    if (!GetScrollBarInfo(h, object, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE)) return TRect{};
    TRect r = info.rcScrollBar;
    OffsetRect(r, -window.Left, -window.Top);
    return r;
  };
  const TRect v = barRect(OBJID_VSCROLL), hz = barRect(OBJID_HSCROLL);
  HBRUSH brush = CreateSolidBrush(face);
  if (!v.IsEmpty()) FillRect(dc, v, brush);
  if (!hz.IsEmpty()) FillRect(dc, hz, brush);
  if (!v.IsEmpty() && !hz.IsEmpty()) FillRect(dc, Rect(v.Left, hz.Top, v.Right, hz.Bottom), brush);
  DeleteObject(brush);
}

void TqEditorStyle::PaintBorder() {
  auto* wc = dynamic_cast<TWinControl*>(FControl);
  if (wc == nullptr || !wc->HandleAllocated()) return;
  // The frame lies outside the client area, so the window DC is needed; its origin is the window's
  // corner, which matches strips that start at 0, 0.
  HDC dc = GetWindowDC(wc->Handle());
  if (dc == nullptr) return;
  PaintBorderTo(dc);
  ReleaseDC(wc->Handle(), dc);
}

void TqEditorStyle::Invalidate() {
  TqGenStyle::Invalidate();
  // Check controls have no frame of this kind.
  if (!EditKinds.Contains(KindCode)) return;
  if (SkinUpdating || FControl == nullptr || !FControl->Visible()) return;
  if (FControl->ComponentState().Contains(csDestroying)) return;
  auto* wc = dynamic_cast<TWinControl*>(FControl);
  if (wc == nullptr || !wc->HandleAllocated()) return;
  // The frame is painted with the next non-client paint.
  RedrawWindow(wc->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

void TqEditorStyle::UpdateRegion() {
  if (KindCode == kind::Memo || KindCode == kind::CustomListBox) {
    RegionChanged = false;  // memos and list boxes keep their region
    return;
  }
  if (GetBorderMask() != nullptr) return;  // PaintBorder cuts it along the mask
  TqGenStyle::UpdateRegion();
}

bool TqEditorStyle::ResolveShadow(TqShadowLook& s) const {
  if (!TqGenStyle::ResolveShadow(s)) return false;
  if (ComboBoxKinds.Contains(KindCode)) {
    if (IqStyleHost* host = Host(); host != nullptr && host->StyleDroppedDown()) return false;
  }
  s.CornerSize = SoftControl() ? 3 : 0;
  if (CheckKinds.Contains(KindCode)) {
    // Only the check area casts a shadow; a radio button's is round.
    IqStyleHost* host = Host();
    const TRect area = host != nullptr ? host->StyleCheckArea() : TRect{};
    if (area.Width() > 0 && area.Height() > 0) {
      const int dx = s.Rect.Left - FControl->Left(), dy = s.Rect.Top - FControl->Top();
      s.Rect = Bounds(FControl->Left() + area.Left + dx, FControl->Top() + area.Top + dy, area.Width(),
                      area.Height());
    }
    s.Ellipse = KindCode == kind::RadioButton;
  }
  return true;
}

bool TqEditorStyle::HandleMessage(TMessage& m) {
  // The skin manager speaks to group 0: a style that joined a manager's
  // group still follows every skin switch.
  if (QM_SKIN_RANGE.Contains(m.Msg) && m.WParam == 0 && GroupIndex() != 0) {
    HandleSkinMessage(m);
    return true;
  }
  if (FControl != nullptr && FPainting->ParentColor()) {
    // Check controls follow their own colour, other editors their parent's.
    const bool check = CheckKinds.Contains(KindCode);
    if (check && (m.Msg == CM_COLORCHANGED || m.Msg == CM_PARENTCOLORCHANGED || m.Msg == CM_SYSCOLORCHANGE))
      FPainting->SetColor(FControl->Color());
    else if (!check && FControl->Parent() != nullptr &&
             (m.Msg == CM_PARENTCOLORCHANGED || m.Msg == CM_SYSCOLORCHANGE))
      FPainting->SetColor(FControl->Parent()->Color());
  }
  return TqGenStyle::HandleMessage(m);
}

void TqEditorStyle::HandleFocus(bool gained) {
  if (!gained || !EditKinds.Contains(KindCode)) {
    TqGenStyle::HandleFocus(gained);
    return;
  }
  // An editor shows its focus in its frame. Clicked into, it was hot under
  // the mouse already and only the frame changes (a border mask's focused
  // state); reached by the keyboard, its face may change too.
  const bool wasHot = MouseAbove;  // the platform focus is here already
  Focused = true;
  if (wasHot)
    PaintBorder();
  else
    Invalidate();
}

// A null manager, or one that is no settings source, replaces just Manager: values taken from an
// earlier manager stay.
void TqEditorStyle::AssignManager(TObject* manager) {
  Manager = dynamic_cast<TComponent*>(manager);
  const auto* source = dynamic_cast<const IqEditorsManagerSource*>(manager);
  if (source == nullptr) return;
  // Left on, the next parent colour message would overwrite the manager's colour in HandleMessage.
  FPainting->SetParentColor(false);  // the manager's colour wins
  FPainting->SetBevel(source->ManagerBevel());
  FPainting->SetColor(source->ManagerColor());
  FPainting->SetColorBorderTop(source->ManagerColorBorderTop());
  FPainting->SetColorBorderBottom(source->ManagerColorBorderBottom());
  FSelection->SetColor(source->ManagerSelectionColor());
  FSelection->Border()->SetWidth(source->ManagerSelectionBorderWidth());
  FSelection->Border()->SetBevel(source->ManagerSelectionBorderBevel());
  SetSoftControl(source->ManagerSoftControls());
  Effects()->Shadow()->AssignManager(source->ManagerShadow());
}

void TqEditorStyle::HandleEditorsManagerMessage(TMessage& m) {
  // WParam carries the group and LParam the new value; a message for another group changes
  // nothing.
  if (m.WParam != GroupIndex()) return;
  TqShadow* shadow = Effects()->Shadow();
  switch (m.Msg) {
    case QM_EM_SOFTCONTROLS:
      SetSoftControl(m.LParam != 0);
      break;
    case QM_EM_PAINTCOLOR:
      FPainting->SetColor(TColor(m.LParam));
      break;
    case QM_EM_BORDERTOPCOLOR:
      FPainting->SetColorBorderTop(TColor(m.LParam));
      break;
    case QM_EM_BORDERBOTTOMCOLOR:
      FPainting->SetColorBorderBottom(TColor(m.LParam));
      break;
    case QM_EM_PAINTBEVEL:
      // An ordinal outside the enum is dropped and the old bevel stays, since PaintEditorBevel
      // indexes a table with it.
      if (m.LParam >= ebNone && m.LParam <= ebAsBottomBorder) FPainting->SetBevel(TqEditorBevel(m.LParam));
      break;
    case QM_EM_SELCOLOR:
      FSelection->SetColor(TColor(m.LParam));
      break;
    case QM_EM_SELBORDERWIDTH:
      FSelection->Border()->SetWidth(int(m.LParam));
      break;
    case QM_EM_SELBORDERBEVEL:
      if (m.LParam >= ebNone && m.LParam <= ebAsBottomBorder)
        FSelection->Border()->SetBevel(TqEditorBevel(m.LParam));
      break;
    case QM_EM_SHADOWENABLED:
      // Switching off is always accepted; switching on is refused while DontUse is set.
      if (m.LParam == 0 || !shadow->DontUse()) shadow->SetEnabled(m.LParam != 0);
      break;
    case QM_EM_SHADOWCOLOR:
      shadow->SetColor(TColor(m.LParam));
      break;
    case QM_EM_SHADOWTRANSPARENCY:
      shadow->SetTransparency(int(m.LParam));
      break;
    case QM_EM_SHADOWOFFSET:
      shadow->SetOffset(int(m.LParam));
      break;
    case QM_EM_SHADOWBLUR:
      shadow->SetBlur(int(m.LParam));
      break;
    case QM_EM_ASSIGN:
      // LParam is a TObject pointer here, so the manager must be alive during the call; 0 detaches
      // the style but keeps its values.
      AssignManager(reinterpret_cast<TObject*>(m.LParam));
      break;
    default:
      return;
  }
  if (!SkinUpdating) BGChanged = true;
}

}  // namespace velmora
