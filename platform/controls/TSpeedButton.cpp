#include "platform/controls/TSpeedButton.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/Properties.h"

namespace velmora {

namespace {

constexpr UINT kRepeatFirst = 400, kRepeatNext = 100;

// The buttons whose repeat timer runs, by timer id.
std::unordered_map<uintptr_t, TSpeedButton*>& RepeatingButtons() {
  static std::unordered_map<uintptr_t, TSpeedButton*> buttons;
  return buttons;
}

}  // namespace

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), FGlyph(std::make_unique<TBitmap>()) {
  FWidth = 23;
  FHeight = 22;
  FControlStyle = {csCaptureMouse, csDoubleClicks};
  SetParentColor(true);
  FGlyph->OnChange = [this](TObject*) { Invalidate(); };
}

TSpeedButton::~TSpeedButton() {
  StopRepeat();
}

void TSpeedButton::SetGlyph(TBitmap* v) {
  if (v)
    FGlyph->Assign(*v);
  else
    FGlyph->SetSize(0, 0);
  Invalidate();
}

void TSpeedButton::SetNumGlyphs(int v) {
  v = std::clamp(v, 1, 4);
  if (FNumGlyphs == v) return;
  FNumGlyphs = v;
  Invalidate();
}

void TSpeedButton::UpdateExclusive() {
  // The others of the group come up.
  if (FGroupIndex == 0 || !FDown || !Parent()) return;
  for (TControl* c : Parent()->ControlList())
    if (auto* b = dynamic_cast<TSpeedButton*>(c);
        b && b != this && b->FGroupIndex == FGroupIndex && b->FDown) {
      b->FDown = false;
      b->FState = bsUp;
      b->Invalidate();
    }
}

void TSpeedButton::SetDown(bool v) {
  if (IsLoading()) {
    // Form data may name the group after the state: Loaded sorts it out.
    FDown = v;
    FState = v ? bsExclusive : bsUp;
    return;
  }
  if (FGroupIndex == 0) v = false;
  if (FDown == v) return;
  // The last button of a group stays down unless all may be up.
  if (!v && !FAllowAllUp) return;
  FDown = v;
  FState = v ? bsExclusive : bsUp;
  UpdateExclusive();
  Invalidate();
}

void TSpeedButton::Loaded() {
  TGraphicControl::Loaded();
  if (FDown && FGroupIndex == 0) FDown = false;
  FState = FDown ? bsExclusive : bsUp;
  UpdateExclusive();
}

void TSpeedButton::SetGroupIndex(int v) {
  if (FGroupIndex == v) return;
  FGroupIndex = v;
  if (v == 0 && FDown && !IsLoading()) {
    FDown = false;
    FState = bsUp;
    Invalidate();
  }
  UpdateExclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
  FAllowAllUp = v;
  if (FGroupIndex && Parent())
    for (TControl* c : Parent()->ControlList())
      if (auto* b = dynamic_cast<TSpeedButton*>(c); b && b->FGroupIndex == FGroupIndex) b->FAllowAllUp = v;
}

void TSpeedButton::SetFlat(bool v) {
  if (FFlat == v) return;
  FFlat = v;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool v) {
  if (FTransparent == v) return;
  FTransparent = v;
  if (v)
    FControlStyle.Exclude(csOpaque);
  else
    FControlStyle.Include(csOpaque);
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
  if (FLayout == v) return;
  FLayout = v;
  Invalidate();
}

void TSpeedButton::SetMargin(int v) {
  if (FMargin == v) return;
  FMargin = v;
  Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
  if (FSpacing == v) return;
  FSpacing = v;
  Invalidate();
}

void TSpeedButton::SetState(TButtonState v) {
  if (FState == v) return;
  FState = v;
  Invalidate();
}

void TSpeedButton::Click() {
  TGraphicControl::Click();
}

// ---- the mouse

void TSpeedButton::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !Enabled()) return;
  if (!FDown) SetState(bsDown);
  FDragging = true;
  FRepeated = false;
  if (FRepeating) {
    StopRepeat();
    FTimer = SetTimer(nullptr, 0, kRepeatFirst, &TSpeedButton::RepeatTick);
    RepeatingButtons()[FTimer] = this;
  }
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseMove(Shift, X, Y);
  if (!FDragging) return;
  const bool inside = ClientRect().Contains({X, Y});
  TButtonState now = inside ? bsDown : bsUp;
  if (FDown) now = bsExclusive;
  SetState(now);
}

void TSpeedButton::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TGraphicControl::MouseUp(Button, Shift, X, Y);
  if (!FDragging || Button != mbLeft) return;
  FDragging = false;
  const bool repeated = FRepeated;
  StopRepeat();
  const bool inside = ClientRect().Contains({X, Y});
  if (FGroupIndex == 0) {
    SetState(bsUp);
    if (inside && !repeated) Click();
    return;
  }
  if (inside) {
    if (FDown && FAllowAllUp) {
      SetDown(false);
    } else if (!FDown) {
      FDown = true;
      UpdateExclusive();
    }
  }
  SetState(FDown ? bsExclusive : bsUp);
  if (inside) Click();
}

void TSpeedButton::RepeatTick(HWND, UINT, uintptr_t id, DWORD) {
  auto it = RepeatingButtons().find(id);
  if (it == RepeatingButtons().end()) {
    KillTimer(nullptr, id);
    return;
  }
  TSpeedButton* b = it->second;
  // The first tick leaves the long first pause for the short ones.
  if (!b->FRepeated) {
    b->StopRepeat();
    b->FTimer = SetTimer(nullptr, 0, kRepeatNext, &TSpeedButton::RepeatTick);
    RepeatingButtons()[b->FTimer] = b;
  }
  b->FRepeated = true;
  if (b->FState == bsDown) b->Click();
}

void TSpeedButton::StopRepeat() {
  if (!FTimer) return;
  KillTimer(nullptr, FTimer);
  RepeatingButtons().erase(FTimer);
  FTimer = 0;
}

void TSpeedButton::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CM_MOUSEENTER:
      FMouseInControl = true;
      if (FFlat) Invalidate();
      TGraphicControl::Dispatch(m);
      return;
    case CM_MOUSELEAVE:
      FMouseInControl = false;
      if (FFlat) Invalidate();
      TGraphicControl::Dispatch(m);
      return;
    case CM_ENABLEDCHANGED:
      if (!Enabled()) {
        FDragging = false;
        StopRepeat();
      }
      TGraphicControl::Dispatch(m);
      return;
    case WM_CANCELMODE:
      FDragging = false;
      StopRepeat();
      SetState(FDown ? bsExclusive : bsUp);
      TGraphicControl::Dispatch(m);
      return;
    default:
      TGraphicControl::Dispatch(m);
  }
}

// ---- painting

void TSpeedButton::DrawGlyph(TCanvas& c, const TRect& r, TButtonState state) {
  const int w = FGlyph->Width() / FNumGlyphs, h = FGlyph->Height();
  // The picture of the state, else the up picture (greyed when disabled).
  int cell = 0;
  bool grey = false;
  if (state == bsDisabled) {
    if (FNumGlyphs > 1)
      cell = 1;
    else
      grey = true;
  } else if (state == bsDown && FNumGlyphs > 2) {
    cell = 2;
  } else if (state == bsExclusive && FNumGlyphs > 3) {
    cell = 3;
  } else if (state == bsExclusive && FNumGlyphs > 2) {
    cell = 2;
  }
  const TColor key = FGlyph->TransparentColor();
  if (!grey) {
    TransparentBlt(c.BlitHandle(), r.Left, r.Top, w, h, FGlyph->DCHandle(), cell * w, 0, w, h, key);
    return;
  }
  // Greyed: the shape of the picture in the shadow colour, lit below and right.
  const COLORREF keyRgb = ColorToRGB(key) & 0xFFFFFF;
  for (int y = 0; y < h; ++y) {
    const uint8_t* row = FGlyph->ScanLine(y);
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = row + x * FGlyph->BytesPerPixel();
      const COLORREF rgb = RGB(p[2], p[1], p[0]);
      if (rgb == keyRgb) continue;
      SetPixel(c.BlitHandle(), r.Left + x + 1, r.Top + y + 1, clBtnHighlight);
      SetPixel(c.BlitHandle(), r.Left + x, r.Top + y, clBtnShadow);
    }
  }
}

void TSpeedButton::Paint() {
  TCanvas& c = *Canvas();
  const TButtonState state = Enabled() ? FState : bsDisabled;
  TRect r = ClientRect();
  const bool pressed = state == bsDown || state == bsExclusive;
  if (!FTransparent) {
    c.Brush().SetColor(Color());
    c.FillRect(r);
  }
  // A flat button shows its frame only under the pointer or while down.
  if (!FFlat || pressed || (FMouseInControl && Enabled())) {
    TRect frame = r;
    DrawEdge(c.BlitHandle(), &frame,
             pressed ? (FFlat ? BDR_SUNKENOUTER : EDGE_SUNKEN) : (FFlat ? BDR_RAISEDINNER : EDGE_RAISED),
             BF_RECT);
  }
  if (state == bsExclusive && !FFlat) {
    // Held down: a lighter face.
    TRect inner = r;
    InflateRect(inner, -2, -2);
    c.Brush().SetColor(clBtnHighlight);
    c.FillRect(inner);
  }
  // The glyph and the caption, side by side in the layout, centred unless a margin is set.
  const TSize glyph = HasGlyph() ? TSize{FGlyph->Width() / FNumGlyphs, FGlyph->Height()} : TSize{0, 0};
  c.Font().Assign(Font());
  c.RequiredState();
  TRect text{0, 0, 0, 0};
  if (!Caption().empty()) DrawText(c.Handle(), Caption(), &text, DT_CALCRECT | DT_SINGLELINE);
  const bool horizontal = FLayout == blGlyphLeft || FLayout == blGlyphRight;
  const int gap = glyph.cx > 0 && text.Width() > 0 ? FSpacing : 0;
  const int total = horizontal ? glyph.cx + gap + text.Width() : glyph.cy + gap + text.Height();
  const int space = horizontal ? r.Width() : r.Height();
  int start = FMargin >= 0 ? FMargin : (space - total) / 2;
  if (FLayout == blGlyphRight || FLayout == blGlyphBottom)
    start = FMargin >= 0 ? space - FMargin - total : start;
  const int shift = pressed ? 1 : 0;
  TPoint gp, tp;
  if (horizontal) {
    const bool glyphFirst = FLayout == blGlyphLeft;
    const int gx = glyphFirst ? start : start + text.Width() + gap;
    const int tx = glyphFirst ? start + glyph.cx + gap : start;
    gp = {gx, (r.Height() - glyph.cy) / 2};
    tp = {tx, (r.Height() - text.Height()) / 2};
  } else {
    const bool glyphFirst = FLayout == blGlyphTop;
    const int gy = glyphFirst ? start : start + text.Height() + gap;
    const int ty = glyphFirst ? start + glyph.cy + gap : start;
    gp = {(r.Width() - glyph.cx) / 2, gy};
    tp = {(r.Width() - text.Width()) / 2, ty};
  }
  if (HasGlyph())
    DrawGlyph(c, {gp.X + shift, gp.Y + shift, gp.X + shift + glyph.cx, gp.Y + shift + glyph.cy}, state);
  if (!Caption().empty()) {
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    TRect t{tp.X + shift, tp.Y + shift, tp.X + shift + text.Width(), tp.Y + shift + text.Height()};
    if (state == bsDisabled) {
      SetTextColor(c.Handle(), clBtnHighlight);
      TRect lit = t;
      OffsetRect(lit, 1, 1);
      DrawText(c.Handle(), Caption(), &lit, DT_SINGLELINE);
      SetTextColor(c.Handle(), clBtnShadow);
    } else {
      SetTextColor(c.Handle(), Font().Color());
    }
    DrawText(c.Handle(), Caption(), &t, DT_SINGLELINE);
  }
}

VELMORA_REGISTER_CLASS(
    TSpeedButton, Publish::Bool("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp, false),
    Publish::Integer("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex, 0),
    Publish::Bool("Down", &TSpeedButton::Down, &TSpeedButton::SetDown, false),
    Publish::Bool("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat, false),
    Publish::Object("Glyph", &TSpeedButton::Glyph).StoredIf(Publish::StoredBy(&TSpeedButton::HasGlyph)),
    Publish::Enum("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout, blGlyphLeft),
    Publish::Integer("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin, -1),
    Publish::Integer("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs, 1),
    Publish::Bool("Repeating", &TSpeedButton::Repeating, &TSpeedButton::SetRepeating, false),
    Publish::Integer("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing, 4),
    Publish::Bool("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent, false))

}  // namespace velmora
