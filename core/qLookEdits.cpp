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
#include "skin/qMaskData.h"

namespace velmora {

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

void PaintEditorBevel(HDC dc, const TRect& R, const TqEditorBevelLook& look) noexcept {
  if (dc == nullptr || look.Bevel == ebNone || look.Width <= 0) return;
  try {
    // Line bevel kinds: 0 raised, 1 lowered, 2 flat in the first colour, 3 in the second.
    static constexpr int kKind[] = {-1, 0, 1, 2, 3};
    DrawBevel(dc, look.Top, look.Bottom, look.Soft, kKind[look.Bevel], look.Width, R, look.Base);
    if (look.SunkenFrame) {
      TRect r = R;
      int w = 1;
      DrawBevelRect(dc, r, clBtnShadow, w, clWhite);
      w = 1;
      DrawBevelRect(dc, r, cl3DDkShadow, w, cl3DLight);
    }
  } catch (...) {
  }
}

// ---- TqEditorStyle

TqEditorStyle::TqEditorStyle(TControl* control, int kindCode)
    : TqGenStyle(control, kindCode),
      FPainting(std::make_unique<TqEditorPainting>(this)),
      FSelection(std::make_unique<TqEditorSelection>(this)) {
  // An active editors manager on the form: the style joins its group.
  TObject* m = FindActiveManager(control, GroupIndex(), true);
  if (const auto* source = dynamic_cast<const IqEditorsManagerSource*>(m)) {
    SetGroupIndex(source->ManagerGroupIndex());
    AssignManager(m);
  }
}
TqEditorStyle::~TqEditorStyle() = default;

TColor TqEditorStyle::FaceColor() const {
  const bool section = SectionIndexValid(SkinIndex);
  const TqGeneralData* row = section ? &GeneralTable[size_t(SkinIndex)] : nullptr;
  if (IsHot() && EffectiveMode().Contains(msColor))
    return ColorToRGB(row ? row->SelectionColor : FSelection->Color());
  return ColorToRGB(row ? row->PaintingColor : FPainting->Color());
}

TqEditorBevelLook TqEditorStyle::ResolveBevel() const {
  const TqGeneralData* row = SectionIndexValid(SkinIndex) ? &GeneralTable[size_t(SkinIndex)] : nullptr;
  TqEditorBevelLook b;
  b.Top = ColorToRGB(row ? row->PaintingColorBorderTop : FPainting->ColorBorderTop());
  b.Bottom = ColorToRGB(row ? row->PaintingColorBorderBottom : FPainting->ColorBorderBottom());
  b.Soft = SoftControl();
  b.Base = FaceColor();
  if (!IsHot() || !EffectiveMode().Contains(msBorder)) {
    // The section's bevel ordinal names the same edge kinds.
    b.Bevel = row ? TqEditorBevel(std::min<int>(row->PaintingBevel, ebAsBottomBorder)) : FPainting->Bevel();
    b.Width = row ? row->PaintingBevelWidth : FPainting->BevelWidth();
    return b;
  }
  b.Bevel = row ? row->SelectionBorderBevel : FSelection->Border()->Bevel();
  b.Width = row ? row->SelectionBorderWidth : FSelection->Border()->Width();
  b.SunkenFrame = b.Bevel == ebLowered && b.Width > 1;
  return b;
}

void TqEditorStyle::PaintBevel(HDC dc, const TRect& R) {
  PaintEditorBevel(dc, R, ResolveBevel());
}

TqStyleLook TqEditorStyle::OwnLook(bool hot) const {
  TqStyleLook look = TqGenStyle::OwnLook(hot);
  look.Color = FPainting->Color();
  return look;
}

void TqEditorStyle::PaintBorderTo(HDC dc) {
  if (dc == nullptr || FControl == nullptr) return;
  const int w = FControl->Width(), h = FControl->Height();
  if (w <= 0 || h <= 0) return;
  const TColor face = FaceColor();
  try {
    PaintScrollGround(dc, face);
    if (SectionIndexValid(SkinIndex) && MaskIndexValid(BorderIndex) && CacheBmp() != nullptr) {
      const TqMaskData& mask = MaskTable[size_t(BorderIndex)];
      UpdateCacheSize();
      TBitmap* cache = CacheBmp();
      TCanvas& c = cache->Canvas();
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(face);
      c.FillRect(Rect(0, 0, w, h));
      TOwnedRgn rgn(0, 0, w, h);
      const int state = Focused ? 2 : IsHot() ? 1 : 0;
      PaintBordersMaskRegion(cache, mask.Bmp.get(), state, false, mask.TransparentColor, rgn.Get());
      // Only the frame strips go to the window; the client paints itself.
      HDC src = c.Handle();
      BitBlt(dc, 0, 0, w, 3, src, 0, 0, SRCCOPY);
      BitBlt(dc, 0, 0, 3, h, src, 0, 0, SRCCOPY);
      BitBlt(dc, 0, h - 3, w, 3, src, 0, h - 3, SRCCOPY);
      BitBlt(dc, w - 3, 0, 3, h, src, w - 3, 0, SRCCOPY);
      ApplyRegion(rgn.Release());
      RegionChanged = false;
      return;
    }
    HBRUSH brush = CreateSolidBrush(face);
    const TRect strips[] = {Rect(0, 0, w, 3), Rect(0, 0, 3, h), Rect(0, h - 3, w, h), Rect(w - 3, 0, w, h)};
    for (const TRect& r : strips) FillRect(dc, r, brush);
    DeleteObject(brush);
    PaintBevel(dc, Rect(0, 0, w, h));
  } catch (...) {
  }
}

void TqEditorStyle::PaintScrollGround(HDC dc, TColor face) {
  // Memos (and list boxes that scroll sideways) get a clean ground under
  // the skinned bars that are drawn over their scroll bars.
  const bool memo = KindCode == kind::Memo || KindCode == 78;
  if (!memo && KindCode != kind::CustomListBox) return;
  auto* wc = dynamic_cast<TWinControl*>(FControl);
  if (wc == nullptr || !wc->HandleAllocated()) return;
  const auto style = DWORD(GetWindowLongPtr(wc->Handle(), GWL_STYLE));
  const bool vbar = memo && (style & WS_VSCROLL) != 0, hbar = (style & WS_HSCROLL) != 0;
  if (!vbar && !hbar) return;
  const int w = FControl->Width(), h = FControl->Height();
  const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  HBRUSH brush = CreateSolidBrush(face);
  if (vbar) FillRect(dc, Rect(w - 3 - cx, 3, w - 3, h - 3 - (hbar ? cy : 0)), brush);
  if (hbar) FillRect(dc, Rect(3, h - 3 - cy, w - 3 - (vbar ? cx : 0), h - 3), brush);
  if (vbar && hbar) FillRect(dc, Rect(w - 3 - cx, h - 3 - cy, w - 3, h - 3), brush);
  DeleteObject(brush);
}

void TqEditorStyle::PaintBorder() {
  auto* wc = dynamic_cast<TWinControl*>(FControl);
  if (wc == nullptr || !wc->HandleAllocated()) return;
  HDC dc = GetWindowDC(wc->Handle());
  if (dc == nullptr) return;
  PaintBorderTo(dc);
  ReleaseDC(wc->Handle(), dc);
}

void TqEditorStyle::UpdateRegion() {
  if (KindCode == kind::Memo || KindCode == kind::CustomListBox) {
    RegionChanged = false;  // memos and list boxes keep their region
    return;
  }
  if (SectionIndexValid(SkinIndex) && MaskIndexValid(BorderIndex)) return;  // PaintBorder builds it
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
  TqGenStyle::HandleFocus(gained);
}

void TqEditorStyle::AssignManager(TObject* manager) {
  Manager = dynamic_cast<TComponent*>(manager);
  const auto* source = dynamic_cast<const IqEditorsManagerSource*>(manager);
  if (source == nullptr) return;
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
      AssignManager(reinterpret_cast<TObject*>(m.LParam));
      break;
    default:
      return;
  }
  if (!SkinUpdating) BGChanged = true;
}

}  // namespace velmora
