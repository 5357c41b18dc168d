// Painting and layout of the button family: the cache is rebuilt from the
// style's face, the borders, the glyph, the caption and the drop-down arrow.
#include <algorithm>

#include "controls/qButtonControl.h"
#include "controls/qCustomButton.h"
#include "core/qLookFace.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"

namespace velmora {

namespace {

constexpr TColor kListBackground = 0xFF00FF;  // magenta behind image-list glyphs

TColor BottomLeftPixel(TBitmap* b) {
  const uint8_t* p = b->ScanLine(b->Height() - 1);
  return RGB(p[2], p[1], p[0]);
}

// A canvas to measure texts on when no cache is at hand.
TCanvas& MeasureCanvas() {
  static TBitmap bmp(1, 1, pf24bit);
  return bmp.Canvas();
}

}  // namespace

TqButtonPlacement PlaceButtonParts(const TqButtonGeometry& g) {
  const int GW = g.GlyphWidth, GH = g.GlyphHeight, TW = g.TextWidth, TH = g.TextHeight;
  const int M = g.Margin, W = g.Width, H = g.Height;
  const int S = GW > 0 && g.HasCaption ? g.Spacing : 0;
  const int d = g.Down ? 1 : 0;
  const int w = (W - GW - S - TW) / 2 - M;
  const int h = (H - GH - S - TH) / 2 - M;
  TqButtonPlacement p{};
  int x = 0, y = 0;
  switch (g.Layout) {
    case blGlyphLeft:
      x = w + M;
      y = (H - GH) / 2;
      p.Caption = {GW + w + M + S, M, W - M - w, H - M};
      p.CaptionAlign = 0;
      break;
    case blGlyphRight:
      x = (W - GW + S + TW) / 2;
      y = (H - GH) / 2;
      p.Caption = {M + w, M, TW + w + M, H - M};
      p.CaptionAlign = 2;
      break;
    case blGlyphTop:
      x = (W - GW) / 2;
      y = h + M;
      p.Caption = {M, GH + h + M + S, W - M, H - h - M};
      p.CaptionAlign = 1;
      break;
    case blGlyphBottom:
      x = (W - GW) / 2;
      y = H - M - h - GH;
      p.Caption = {M, M, W - M, H - h - M - GH - S};
      p.CaptionAlign = 1;
      break;
  }
  if (GW >= 2) p.Glyph = Bounds(x + d, y + d, GW, GH);
  OffsetRect(p.Caption, d, d);
  return p;
}

TFontStyles TqButtonControl::CaptionStyle() const {
  return Enabled() && IsHot() ? FLook->ReadHotStyle().HotPainting()->FontStyle() : Font().Style();
}

TSize TqButtonControl::MeasureCaption(TCanvas& c) {
  if (!FShowCaption) return {0, 0};
  // In the font the caption is drawn in: a hot caption may be bold.
  AssignFontIfChanged(c.Font(), Font());
  c.Font().SetStyle(CaptionStyle());
  c.RequiredState();
  const int GW = GlyphWidth();
  const int S = GW > 0 && !Caption().empty() ? FSpacing : 0;
  const int maxWidth = std::min(c.TextWidth(Caption()) + S, FWidth - GW - 2 * FMargin - S);
  TRect r{0, 0, maxWidth, 0};
  DrawText(c.Handle(), Caption(), &r, DT_CALCRECT | DT_EXPANDTABS | DT_WORDBREAK);
  return {r.Width(), r.Height()};
}

const TqButtonControl::TCaptionMeasure& TqButtonControl::CaptionMeasure() {
  TCaptionMeasure& m = FCaptionMeasure;
  const TFont& f = Font();
  const int GW = GlyphWidth();
  const TFontStyles style = CaptionStyle();
  if (m.Valid && m.ShowCaption == FShowCaption && m.GlyphWidth == GW && m.Spacing == FSpacing &&
      m.Width == FWidth && m.Margin == FMargin && m.Style == style && m.FontStamp == f.ChangeStamp())
    return m;
  m.Valid = false;
  TCanvas& c = MeasureCanvas();
  m.Block = MeasureCaption(c);
  AssignFontIfChanged(c.Font(), f);
  m.LineHeight = c.TextHeight("T");
  m.ShowCaption = FShowCaption;
  m.HasCaption = !Caption().empty();
  m.FontStamp = f.ChangeStamp();
  m.Style = style;
  m.GlyphWidth = GW;
  m.Spacing = FSpacing;
  m.Width = FWidth;
  m.Margin = FMargin;
  m.Valid = true;
  return m;
}

TqButtonPlacement TqButtonControl::Placement() {
  const TCaptionMeasure& m = CaptionMeasure();
  TqButtonGeometry g;
  g.Width = FWidth;
  g.Height = FHeight;
  g.Margin = FMargin;
  g.Spacing = FSpacing;
  g.GlyphWidth = m.GlyphWidth;
  g.GlyphHeight = GlyphHeight();
  g.TextWidth = m.Block.cx;
  g.TextHeight = m.Block.cy;
  g.HasCaption = m.HasCaption;
  g.Down = FDown;
  g.Layout = FLayout;
  TqButtonPlacement p = PlaceButtonParts(g);
  p.Block = m.Block;
  p.LineHeight = m.LineHeight;
  return p;
}

// ---- painting

bool TqButtonControl::RebuildsOnPaint() const {
  return !FFadeTimer || FFadeTimer->Direction() == fdNone;
}

void TqButtonControl::PaintParts(TBitmap* B, TCanvas& C, HRGN Region) {
  AssignFontIfChanged(C.Font(), Font());
  if (IsSeparatorLike()) {
    // Separators and dividers show the parent's background; without one,
    // the parent's colour, not a stray brush.
    if (!CopyParentBackground(*this, FLook->GetParentCache(), C)) {
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(FParent->Color());
      C.FillRect({0, 0, FWidth, FHeight});
    }
  }
  PaintFaceAndBorders(B, C, Region);
  if (!IsSeparatorLike()) {
    TqButtonPlacement p = Placement();
    FCaptionAlign = p.CaptionAlign;
    if (!p.Glyph.IsEmpty()) PaintGlyph(B, C, p.Glyph);
    PaintCaption(B, C, p);
    PaintDropDown(B, C);
  }
}

void TqButtonControl::PaintFaceAndBorders(TBitmap* B, TCanvas& C, HRGN region) {
  if (FButtonStyle == tbsSeparator) return;
  if (FButtonStyle == tbsDivider) {
    int x = (FWidth - FBevelWidth) / 2;
    FLook->PaintBevel(B, {x, FBevelWidth, x + 3 * FBevelWidth, FHeight - FBevelWidth}, C.BlitHandle());
    return;
  }
  // A pressed button shows its hot face moved by one pixel under the border.
  const int state = FDown ? 2 : IsHot() ? 1 : 0;
  if (!FLook->PaintFaceAndBorder(B, state, FDown, region))
    FLook->PaintBevel(B, {0, 0, ClientWidth() - DropDownWidth(), ClientHeight()}, C.BlitHandle());
}

void TqButtonControl::PaintGlyph(TBitmap* B, TCanvas&, const TRect& R) {
  if (HasGlyph())
    PaintBitmapGlyph(B, R);
  else
    PaintImageListGlyph(B, R);
}

// One picture drawn as an image list's; two are the enabled (left) and the
// disabled (right) halves, both edges included; other counts draw nothing.
void TqButtonControl::PaintBitmapGlyph(TBitmap* B, const TRect& R) {
  if (FNumGlyphs != 1 && FNumGlyphs != 2) return;
  TBitmap copy;
  copy.Assign(*Glyph());
  copy.SetPixelFormat(pf24bit);
  if (FNumGlyphs == 1) {
    if (Enabled() && !IsHot() && FGrayed) MakeGrayExcept(&copy, BottomLeftPixel(&copy));
    DrawGlyphBitmap(B, &copy, R, false);
    return;
  }
  const int w = copy.Width() / 2, h = copy.Height();
  const TRect src = Enabled() ? TRect{0, 0, w - 1, h - 1} : TRect{w, 0, 2 * w - 1, h - 1};
  CopyRectWithKeyColor(B, &copy, R.Left, BottomLeftPixel(&copy), src, R.Top);
}

void TqButtonControl::PaintImageListGlyph(TBitmap* B, const TRect& R) {
  TImageList* list = CurrentImages();
  if (!list || FImageIndex < 0 || FImageIndex >= list->Count()) return;
  TBitmap glyph(list->Width(), list->Height(), pf24bit);
  glyph.Canvas().Brush().SetColor(list->BkColor() != clNone ? list->BkColor() : kListBackground);
  glyph.Canvas().FillRect({0, 0, glyph.Width(), glyph.Height()});
  list->Draw(glyph.Canvas(), 0, 0, FImageIndex, true);
  const bool disabledList = !Enabled() && list == ImagesDisabled();
  const bool normalList = list == Images();
  if (Enabled() || disabledList) {
    if (!IsHot() && FGrayed && normalList) MakeGrayExcept(&glyph, BottomLeftPixel(&glyph));
  }
  DrawGlyphBitmap(B, &glyph, R, disabledList);
}

void TqButtonControl::DrawGlyphBitmap(TBitmap* B, TBitmap* Glyph, const TRect& R, bool disabledList) {
  if (!Glyph || Glyph->Empty()) return;
  const TColor key = BottomLeftPixel(Glyph);
  const TRect all{0, 0, Glyph->Width() - 1, Glyph->Height() - 1};
  if (Enabled() || disabledList) {
    if (IsHot() || FBlend < 1)
      CopyWithKeyColor(B, Glyph, R.Left, key, R.Top);
    else
      DrawGlyphOver(B, R.Left, R.Top, key, FBlend / 100.0, all, Glyph);
    return;
  }
  if (FDisabledGlyphKind.Contains(dgGrayed)) MakeGrayExcept(Glyph, key);
  if (FDisabledGlyphKind.Contains(dgBlended))
    DrawGlyphOver(B, R.Left, R.Top, key, 0.5, all, Glyph);
  else
    CopyWithKeyColor(B, Glyph, R.Left, key, R.Top);
}

void TqButtonControl::PaintCaption(TBitmap* B, TCanvas& c, TqButtonPlacement& P) {
  c.Brush().SetStyle(bsClear);
  AssignFontIfChanged(c.Font(), Font());
  const TSize block = P.Block;
  if (block.cy > P.LineHeight + 6) FCaptionAlign = 1;
  const int d = FDown ? 1 : 0;
  TRect r = P.Caption;
  OffsetRect(r, 0, (r.Height() - block.cy) / 2);
  if (FLayout == blGlyphTop || FLayout == blGlyphBottom) {
    r.Left = (FWidth - block.cx) / 2 + d;
    r.Right = d + FWidth - (FWidth - block.cx) / 2;
  }
  const unsigned align = FCaptionAlign == 0 ? DT_LEFT : FCaptionAlign == 2 ? DT_RIGHT : DT_CENTER;
  const unsigned format = DT_EXPANDTABS | DT_WORDBREAK | align;
  const TqStyleLook& look = FLook->Look();
  if (FShowCaption && !Caption().empty()) {
    if (Enabled()) {
      // A skinned button writes in its section's text colour.
      if (look.Section >= 0) c.Font().SetColor(look.FontColor);
      if (IsHot()) {
        c.Font().SetColor(look.HotFontColor);
        c.Font().SetStyle(FLook->ReadHotStyle().HotPainting()->FontStyle());
      }
      c.RequiredState();
      SetBkMode(c.Handle(), TRANSPARENT);
      TRect t = r;
      DrawText(c.Handle(), Caption(), &t, format);
    } else if (look.Section >= 0) {
      // A skinned caption fades toward its face instead of the system's
      // embossed look, which shines on a dark face.
      c.Font().SetColor(DisabledTextColor(look.FontColor, MeanColor(B, r)));
      c.RequiredState();
      SetBkMode(c.Handle(), TRANSPARENT);
      TRect t = r;
      DrawText(c.Handle(), Caption(), &t, format);
    } else {
      SetBkMode(c.Handle(), TRANSPARENT);
      TRect t = r;
      OffsetRect(t, 1, 1);
      c.Font().SetColor(clBtnHighlight);
      c.RequiredState();
      DrawText(c.Handle(), Caption(), &t, format);
      t = r;
      c.Font().SetColor(clBtnShadow);
      c.RequiredState();
      DrawText(c.Handle(), Caption(), &t, format);
    }
  }
  const int focusMargin = FocusFrameMargin();
  if (focusMargin >= 0) {
    TRect f{r.Left - 2, r.Top, r.Right + 2, r.Top + block.cy};
    InflateRect(f, focusMargin, focusMargin);
    PaintFocusRect(&c, f);
  }
  c.Brush().SetStyle(bsSolid);
}

void TqButtonControl::PaintDropDown(TBitmap* B, TCanvas& c) {
  if (FButtonStyle != tbsDropDown) return;
  const TRect part{FWidth - DropDownWidth(), 0, FWidth, FHeight};
  // Without a section and without masked borders the part has a bevel of its own.
  const TqStyleLook& look = FLook->Look();
  if (look.Section < 0 && look.BorderMask == nullptr) {
    if (FDropDownPressed) {
      const int w = FLook->ReadHotStyle().HotPainting()->BevelWidth() / 4 + 1;
      DrawBevel(c.Handle(), clWhite, clBlack, look.Bevel == cbRaisedSoft, 1, w, part, ColorToRGB(look.Color));
    } else {
      FLook->PaintBevel(B, part, c.BlitHandle());
    }
  }
  const int shift = FDropDownPressed ? FBevelWidth : 0;
  const int x = (part.Left + part.Right) / 2 - 6 + shift;
  const int y = FHeight / 2 - 1 + shift;
  auto triangle = [&](int dx, int dy, TColor color) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(color);
    c.Pen().SetColor(color);
    c.Polygon({{x + 3 + dx, y + dy}, {x + 9 + dx, y + dy}, {x + 6 + dx, y + 3 + dy}});
  };
  if (!Enabled()) {
    triangle(1, 1, clWhite);
    triangle(0, 0, clGray);
  } else {
    triangle(0, 0, IsHot() ? look.HotFontColor : Font().Color());
  }
}

void TqButtonControl::AdjustSize() {
  if (FAdjusting || !FAutoSize || !FParent || ComponentState().Contains(csLoading) || FDown) return;
  const int GH = GlyphHeight();
  if (GH <= 0 && !FShowCaption) return;
  TCanvas& c = MeasureCanvas();
  AssignFontIfChanged(c.Font(), Font());
  c.RequiredState();
  const int GW2 = GlyphWidth() + 2 * FBevelWidth, GH2 = GH + 2 * FBevelWidth;
  const int S2 = GW2 > 0 && !Caption().empty() ? FSpacing : 0;
  const int textW = c.TextWidth(Caption()), textH = c.TextHeight("W");
  int w = FWidth, h = FHeight;
  if (FButtonStyle == tbsSeparator) {
    w = 2 * FMargin + FHeight + 2 * FBevelWidth;
    h = GH + 2 * FMargin + 2 * FBevelWidth;
  } else if (FButtonStyle == tbsDivider) {
    w = 2 * FBevelWidth + 4;
    h = GH + 2 * FMargin + 2 * FBevelWidth;
  } else if (FShowCaption && (FLayout == blGlyphLeft || FLayout == blGlyphRight)) {
    w = GW2 + S2 + textW + 2 * FMargin + DropDownWidth();
    h = std::max(GH2, textH) + 2 * FMargin;
  } else if (FShowCaption) {
    w = std::max(GW2, textW) + 2 * FMargin + DropDownWidth();
    h = GH2 + S2 + textH + 2 * FMargin;
  } else {
    w = GW2 + 2 * FMargin + DropDownWidth();
    h = GH2 + 2 * FMargin;
  }
  if (w == FWidth && h == FHeight) return;
  FAdjusting = true;
  SetBounds(FLeft, FTop, w, h);
  FAdjusting = false;
}

}  // namespace velmora
