// Painting of check boxes and radio buttons: the parent's background, the
// caption, the focus frame and the glyph, into the cache, then one copy.
#include "controls/qCheckedControl.h"
#include "graphics/qGraphUtils.h"

namespace velmora {

namespace {

// Gap around the caption, and also between the glyph and the right edge when the glyph sits on the
// right.
constexpr int kTextMargin = 3;
// Fill behind image list pictures whose list has no background colour. Where the picture leaves
// the bottom left corner uncovered, this becomes the key colour.
constexpr TColor kListBackground = 0xFF00FF;

// Pixels are stored blue, green, red, hence the reversed order. The bitmap must not be empty and
// needs at least three bytes per pixel.
TColor BottomLeft(TBitmap* b) {
  const uint8_t* p = b->ScanLine(b->Height() - 1);
  return RGB(p[2], p[1], p[0]);
}

// The section's glyph mask of that key, kept with the style's look.
TBitmap* SectionMask(const TqLook* look, const char* property) {
  return look->KeptLook().SectionPicture(property);
}

}  // namespace

TSize TqCheckedControl::GlyphSize() const {
  // Masks hold three columns and two rows, so a 42 x 28 mask gives a 14 x 14 glyph. The checked
  // picture is measured for both states, which keeps the caption from moving when the box is
  // toggled.
  if (TBitmap* m = SectionMask(FLook.get(), "GLYPHCHECKED")) return {m->Width() / 3, m->Height() / 2};
  if (HasGlyphChecked()) return {FGlyphChecked->Width() / 3, FGlyphChecked->Height() / 2};
  if (FImages) return {FImages->Width(), FImages->Height()};
  const int k = FLook->KindCode;
  if (k == kind::CheckBox || k == kind::RadioButton) {
    if (TBitmap* b = BuiltInCheckGlyph(BuiltInKind(), true, false)) {
      auto side = [](int v) { return v == 18 ? 14 : v; };
      return {side(b->Width()), side(b->Height())};
    }
  }
  return {14, 14};
}

TRect TqCheckedControl::GlyphRect() const {
  const TSize s = GlyphSize();
  // Centres the glyph: a height of 18 and a 14 pixel glyph give top 2. On the right of a control
  // 100 wide, its left edge is 100 - 14 - 3 = 83.
  const int top = (FHeight - s.cy) / 2;
  return FLayout == calLeft ? Bounds(0, top, s.cx, s.cy)
                            : Bounds(FWidth - s.cx - kTextMargin, top, s.cx, s.cy);
}

TRect TqCheckedControl::TextRect() const {
  // For a 100 x 18 control with a 14 x 14 glyph the caption gets {21, 3, 97, 15} with the glyph on
  // the left, and {3, 3, 79, 15} with it on the right.
  const int a = GlyphRect().Height();
  if (FLayout == calLeft)
    return {kTextMargin + a + 4, kTextMargin, FWidth - kTextMargin, FHeight - kTextMargin};
  return {kTextMargin, kTextMargin, FWidth - a - kTextMargin - 4, FHeight - kTextMargin};
}

void TqCheckedControl::PaintParts(TBitmap* B, TCanvas& c, HRGN) {
  c.Font().Assign(Font());
  if (!CopyParentBackground(*this, FLook->GetParentCache(), c)) {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(ColorToRGB(FLook->FaceColor()));
    c.FillRect({0, 0, FWidth, FHeight});
  }
  if (!Caption().empty()) {
    unsigned format = FMultiLine ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
    format |= FAlignment == taRightJustify ? DT_RIGHT : FAlignment == taCenter ? DT_CENTER : DT_LEFT;
    TRect r = TextRect();
    c.Brush().SetStyle(bsClear);
    const TqStyleLook& look = FLook->Look();
    const bool skinned = look.Section >= 0;
    if (skinned) c.Font().SetColor(look.FontColor);
    // A skinned caption fades toward what lies under it when disabled (as
    // the buttons' do) instead of the system's embossed look.
    if (skinned && !Enabled()) c.Font().SetColor(DisabledTextColor(c.Font().Color(), MeanColor(B, r)));
    DrawPlainText(&c, Caption(), Enabled() || skinned, format, r);
    if (Focused() && FShowFocus) {
      r.Bottom -= 1;
      InflateRect(r, 1, 1);
      PaintFocusRect(&c, r);
    }
    c.Brush().SetStyle(bsSolid);
  }
  PaintGlyph(B);
}

void TqCheckedControl::PaintGlyph(TBitmap* B) {
  const TRect gr = GlyphRect();
  const int state = FPressed ? 2 : IsHot() ? 1 : 0;
  auto drawMask = [&](TBitmap* mask) {
    const int w = mask->Width() / 3, h = mask->Height() / 2;
    DrawMaskPart(gr, Bounds(state * w, 0, w, h), B, mask);
  };
  if (FLook->Look().Section >= 0) {
    if (TBitmap* m = SectionMask(FLook.get(), FChecked ? "GLYPHCHECKED" : "GLYPHUNCHECKED")) drawMask(m);
    return;
  }
  TBitmap* own = FChecked ? FGlyphChecked.get() : FGlyphUnChecked.get();
  if (!own->Empty()) {
    TBitmap copy;
    copy.Assign(*own);
    copy.SetPixelFormat(pf24bit);
    drawMask(&copy);
    return;
  }
  TBitmap glyph;
  const bool hot = IsHot();
  if (FImages) {
    glyph.SetPixelFormat(pf24bit);
    glyph.SetSize(FImages->Width(), FImages->Height());
    glyph.Canvas().Brush().SetColor(FImages->BkColor() != clNone ? FImages->BkColor() : kListBackground);
    glyph.Canvas().FillRect({0, 0, glyph.Width(), glyph.Height()});
    const int index =
        FChecked ? (hot ? FImgCheckedHot : FImgChecked) : (hot ? FImgUncheckedHot : FImgUnchecked);
    FImages->Draw(glyph.Canvas(), 0, 0, index, true);
  } else if (TBitmap* b = BuiltInCheckGlyph(BuiltInKind(), FChecked, hot)) {
    glyph.Assign(*b);
  }
  if (glyph.Empty()) return;
  CopyWithKeyColor(B, &glyph, gr.Left, BottomLeft(&glyph), gr.Top);
}

}  // namespace velmora
