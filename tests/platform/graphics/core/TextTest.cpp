// Text: the default font, metrics, extents, and DrawText's layout flags checked
// against where the ink actually lands.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/graphics/Fonts.h"
#include "platform/graphics/TCanvas.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

using test::Px;

// The bounds of every pixel that is not white (empty when none).
TRect Ink(const TBitmap& b) {
  TRect r{b.Width(), b.Height(), 0, 0};
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (Px(b, x, y) != clWhite) {
        r.Left = std::min(r.Left, x);
        r.Top = std::min(r.Top, y);
        r.Right = std::max(r.Right, x + 1);
        r.Bottom = std::max(r.Bottom, y + 1);
      }
  return r.IsEmpty() ? TRect{} : r;
}

bool Inside(const TRect& inner, const TRect& outer) {
  return inner.IsEmpty() || (inner.Left >= outer.Left && inner.Top >= outer.Top &&
                             inner.Right <= outer.Right && inner.Bottom <= outer.Bottom);
}

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    test::White(bmp, 160, 80);
    c = &bmp.Canvas();
    c->Brush().SetStyle(bsClear);
    c->Font().SetColor(clBlack);
    dc = c->Handle();
  }
  int Draw(const std::string& s, TRect r, unsigned flags) {
    c->RequiredState();
    return DrawText(dc, s, &r, flags);
  }
  TRect Calc(const std::string& s, TRect r, unsigned flags) {
    c->RequiredState();
    DrawText(dc, s, &r, flags | DT_CALCRECT);
    return r;
  }
  TBitmap bmp;
  TCanvas* c = nullptr;
  HDC dc = nullptr;
};

TEST_F(Text, DefaultFontIsDejaVuSansEightPoint) {
  TFont f;
  EXPECT_EQ(f.Name(), "DejaVu Sans");
  EXPECT_EQ(f.Size(), 8);
  EXPECT_EQ(f.Height(), -11);
  f.SetSize(10);
  EXPECT_EQ(f.Height(), -13);
  TFontFace* face = FindFontFace(DefaultLogFont());
  EXPECT_NE(face->FileName().find("DejaVuSans"), std::string::npos) << face->FileName();
  TTextMetric tm;
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, tm.tmAscent + tm.tmDescent);
  EXPECT_EQ(tm.tmHeight, 13);  // the default font's text height
  EXPECT_GT(tm.tmAveCharWidth, 0);
  EXPECT_EQ(c->TextHeight("W"), 13);
}

TEST_F(Text, ExtentsAddUpAndIgnorePrefixes) {
  const int a = c->TextWidth("Hello"), b = c->TextWidth(" world");
  EXPECT_EQ(c->TextWidth("Hello world"), a + b);
  EXPECT_GT(c->TextWidth("&File"), c->TextWidth("File"));  // extents never strip '&'
  EXPECT_EQ(c->TextWidth(""), 0);
  EXPECT_EQ(c->TextExtent("x").cy, 13);
  c->Font().SetStyle({fsBold});
  EXPECT_GT(c->TextWidth("Hello"), a);
}

TEST_F(Text, ExtentsPerCharacterForCarets) {
  std::vector<int> dx;
  int fit = 0;
  TSize size;
  ASSERT_TRUE(GetTextExtentExPoint(dc, "abcé", c->TextWidth("ab"), &fit, &dx, &size));
  ASSERT_EQ(dx.size(), 4u);  // characters, not bytes
  EXPECT_EQ(dx[0], c->TextWidth("a"));
  EXPECT_EQ(dx[1], c->TextWidth("ab"));
  EXPECT_EQ(dx[3], c->TextWidth("abcé"));
  EXPECT_EQ(fit, 2);
  EXPECT_EQ(size, c->TextExtent("abcé"));
}

TEST_F(Text, TextOutLandsInItsExtent) {
  c->TextOut(10, 20, "Quick jig");
  const TSize ext = c->TextExtent("Quick jig");
  EXPECT_TRUE(Inside(Ink(bmp), Bounds(10, 20, ext.cx, ext.cy))) << Ink(bmp).Left << "," << Ink(bmp).Right;
  EXPECT_FALSE(Ink(bmp).IsEmpty());
  EXPECT_EQ(c->PenPos(), (TPoint{10 + ext.cx, 20}));
}

TEST_F(Text, OpaqueBackgroundFillsTheCell) {
  c->Brush().SetStyle(bsSolid);
  c->Brush().SetColor(clYellow);
  c->TextOut(0, 0, "ab");
  const TSize ext = c->TextExtent("ab");
  EXPECT_EQ(Px(bmp, 0, 0), clYellow);
  EXPECT_EQ(Px(bmp, ext.cx - 1, ext.cy - 1), clYellow);
  EXPECT_EQ(Px(bmp, ext.cx, 0), clWhite);
}

TEST_F(Text, CalcRectMeasuresWhatDrawTextDraws) {
  const TRect area{5, 5, 150, 75};
  for (unsigned flags : {DT_LEFT | DT_SINGLELINE, DT_WORDBREAK, DT_WORDBREAK | DT_EXPANDTABS}) {
    test::White(bmp, 160, 80);
    const std::string s = "Several words\tthat wrap onto more lines";
    const TRect calc = Calc(s, area, flags);
    EXPECT_EQ(calc.Left, area.Left);
    EXPECT_EQ(calc.Top, area.Top);
    Draw(s, area, flags);
    EXPECT_TRUE(Inside(Ink(bmp), calc))
        << flags << " ink " << Ink(bmp).Left << "," << Ink(bmp).Top << "," << Ink(bmp).Right << ","
        << Ink(bmp).Bottom << " calc " << calc.Right << "," << calc.Bottom;
    EXPECT_FALSE(Ink(bmp).IsEmpty());
  }
  EXPECT_EQ(Calc("", area, 0), Rect(5, 5, 5, 5));
}

TEST_F(Text, WordBreakMakesLinesOfTheFontHeight) {
  const TRect narrow{0, 0, std::max(c->TextWidth("alpha beta"), c->TextWidth("gamma delta")) + 1, 80};
  const TRect calc = Calc("alpha beta gamma delta", narrow, DT_WORDBREAK);
  EXPECT_EQ(calc.Height(), 2 * 13);
  EXPECT_LE(calc.Width(), narrow.Width());
  EXPECT_EQ(Calc("one\ntwo\r\nthree", narrow, 0).Height(), 3 * 13);
  EXPECT_EQ(Calc("one\ntwo", narrow, DT_SINGLELINE).Height(), 13);
  // A word wider than the line stays whole on its own line.
  EXPECT_EQ(Calc("tremendously", {0, 0, 10, 80}, DT_WORDBREAK).Height(), 13);
}

TEST_F(Text, AlignmentPlacesTheInk) {
  const TRect r{0, 0, 160, 40};
  const int w = c->TextWidth("Mid");
  Draw("Mid", r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const TRect centred = Ink(bmp);
  EXPECT_TRUE(Inside(centred, Bounds((160 - w) / 2, (40 - 13) / 2, w, 13)));
  test::White(bmp, 160, 80);
  Draw("Mid", r, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE);
  EXPECT_TRUE(Inside(Ink(bmp), Bounds(160 - w, 40 - 13, w, 13)));
  EXPECT_GT(Ink(bmp).Left, centred.Left);
}

TEST_F(Text, ClippedToTheRectangleUnlessNoClip) {
  const TRect r{10, 10, 30, 20};
  Draw("Much too long for the box", r, DT_SINGLELINE);
  EXPECT_TRUE(Inside(Ink(bmp), r));
  test::White(bmp, 160, 80);
  Draw("Much too long for the box", r, DT_SINGLELINE | DT_NOCLIP);
  EXPECT_GT(Ink(bmp).Right, r.Right);
}

TEST_F(Text, EndEllipsisFitsTheWidth) {
  const TRect r{0, 0, 60, 20};
  const std::string s = "A caption far wider than sixty pixels";
  const TRect calc = Calc(s, r, DT_SINGLELINE | DT_END_ELLIPSIS);
  EXPECT_LE(calc.Width(), 60);
  Draw(s, r, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
  EXPECT_TRUE(Inside(Ink(bmp), r));
  // The dots are there: the ink reaches near the right edge.
  EXPECT_GT(Ink(bmp).Right, 60 - c->TextWidth("..."));
  EXPECT_EQ(Calc("short", r, DT_SINGLELINE | DT_END_ELLIPSIS), Calc("short", r, DT_SINGLELINE));
}

TEST_F(Text, PrefixUnderlinesAndDoubleAmpersandIsLiteral) {
  const TRect r{0, 0, 100, 20};
  EXPECT_EQ(Calc("&File", r, DT_SINGLELINE), Calc("File", r, DT_SINGLELINE | DT_NOPREFIX));
  EXPECT_GT(Calc("&File", r, DT_SINGLELINE | DT_NOPREFIX).Width(), Calc("File", r, DT_SINGLELINE).Width());
  Draw("&File", r, DT_SINGLELINE);
  TBitmap plain(160, 80);
  test::White(plain, 160, 80);
  plain.Canvas().Brush().SetStyle(bsClear);
  plain.Canvas().Font().SetColor(clBlack);
  plain.Canvas().TextOut(0, 0, "File");
  // The same glyphs plus an underline below the F only.
  TTextMetric tm;
  GetTextMetrics(dc, &tm);
  int underlineRow = -1;
  for (int y = tm.tmAscent; y < 13 && underlineRow < 0; ++y)
    if (Px(bmp, 1, y) == clBlack && Px(plain, 1, y) == clWhite) underlineRow = y;
  ASSERT_GE(underlineRow, tm.tmAscent);
  EXPECT_EQ(Px(bmp, c->TextWidth("F") + 2, underlineRow), Px(plain, c->TextWidth("F") + 2, underlineRow));
  // "&&" draws one ampersand and no underline.
  test::White(bmp, 160, 80);
  Draw("a&&b", r, DT_SINGLELINE);
  test::White(plain, 160, 80);
  plain.Canvas().TextOut(0, 0, "a&b");
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(Px(bmp, x, y), Px(plain, x, y)) << x << "," << y;
}

TEST_F(Text, TabsStopEveryEightAverageCharacters) {
  TTextMetric tm;
  GetTextMetrics(dc, &tm);
  const TRect calc = Calc("a\tb", {0, 0, 200, 20}, DT_SINGLELINE | DT_EXPANDTABS);
  EXPECT_EQ(calc.Width(), 8 * tm.tmAveCharWidth + Calc("b", {0, 0, 200, 20}, DT_SINGLELINE).Width());
  EXPECT_EQ(Calc("a\tb", {0, 0, 200, 20}, DT_SINGLELINE), Calc("ab", {0, 0, 200, 20}, DT_SINGLELINE));
}

TEST_F(Text, GlyphsAreTheSameEveryTime) {
  c->TextOut(2, 2, "Deterministic 123");
  TBitmap again(160, 80);
  test::White(again, 160, 80);
  again.Canvas().Brush().SetStyle(bsClear);
  again.Canvas().Font().SetColor(clBlack);
  again.Canvas().Font().SetSize(20);  // another face in between
  again.Canvas().TextOut(0, 40, "x");
  again.Canvas().Font().SetSize(8);
  again.Canvas().TextOut(2, 2, "Deterministic 123");
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 160; ++x) ASSERT_EQ(Px(bmp, x, y), Px(again, x, y)) << x << "," << y;
  // Anti-aliased: some pixels are neither the text colour nor the background.
  bool grey = false;
  for (int y = 0; y < 20 && !grey; ++y)
    for (int x = 0; x < 160 && !grey; ++x) grey = Px(bmp, x, y) != clWhite && Px(bmp, x, y) != clBlack;
  EXPECT_TRUE(grey);
}

TEST_F(Text, UnderlineAndStrikeOutStyles) {
  c->Font().SetStyle({fsUnderline});
  c->TextOut(0, 0, "____");
  const TRect under = Ink(bmp);
  test::White(bmp, 160, 80);
  c->Font().SetStyle({fsStrikeOut});
  c->TextOut(0, 0, "oooo");
  TTextMetric tm;
  GetTextMetrics(dc, &tm);
  // A strike-out line runs through the middle of the lower-case letters, across the gaps too.
  int row = -1;
  for (int y = 0; y < tm.tmAscent; ++y) {
    bool full = true;
    for (int x = 0; x < c->TextWidth("oooo"); ++x) full = full && Px(bmp, x, y) != clWhite;
    if (full) row = y;
  }
  EXPECT_GT(row, 0);
  EXPECT_FALSE(under.IsEmpty());
}

TEST_F(Text, RotatedTextRunsUpAndDown) {
  const TSize ext = c->TextExtent("Tab title");
  c->Font().SetOrientation(900);  // reads upwards from the reference point
  EXPECT_EQ(c->TextExtent("Tab title"), ext);
  c->TextOut(20, 70, "Tab title");
  const TRect up = Ink(bmp);
  EXPECT_FALSE(up.IsEmpty());
  // Within the turned extent; a glyph may overhang its advance by a pixel.
  EXPECT_TRUE(Inside(up, Rect(20, 70 - ext.cx - 1, 20 + ext.cy, 71)))
      << up.Left << "," << up.Top << "," << up.Right << "," << up.Bottom;
  EXPECT_GT(up.Height(), up.Width());
  test::White(bmp, 160, 80);
  c->Font().SetOrientation(-900);  // reads downwards
  c->TextOut(40, 5, "Tab title");
  const TRect down = Ink(bmp);
  EXPECT_TRUE(Inside(down, Rect(40 - ext.cy, 4, 40, 5 + ext.cx + 1)));
  EXPECT_GT(down.Height(), down.Width());
}

TEST_F(Text, UnknownFamilyFallsBackToAFace) {
  c->Font().SetName("No Such Family 42");
  EXPECT_GT(c->TextWidth("abc"), 0);
  c->Font().SetName("DEJAVU SANS");  // family names ignore case
  EXPECT_EQ(c->TextHeight("x"), 13);
  c->Font().SetHeight(std::numeric_limits<int>::min());  // absurd sizes are capped, not trusted
  EXPECT_GT(c->TextHeight("x"), 13);
  c->Font().SetHeight(std::numeric_limits<int>::max());
  EXPECT_GT(c->TextHeight("x"), 13);
}

// On a 32-bit surface, ink makes its pixels opaque and leaves every other
// pixel, X byte included, as it was, also between the strokes of a glyph.
// (Black over 0xF0 changes a pixel for any coverage above 0.)
TEST_F(Text, InkOn32BitSurfacesTouchesOnlyCoveredPixels) {
  const int w = 40, h = 20;
  std::vector<uint8_t> bits(size_t(w) * h * 4, 0xF0);
  HDC win = CreateSurfaceDC({bits.data(), w, h, w * 4, 4});
  SetBkMode(win, TRANSPARENT);
  SetTextColor(win, clBlack);
  TextOut(win, 2, 2, "BOX");
  DeleteDC(win);
  int inked = 0;
  for (size_t i = 0; i < bits.size(); i += 4) {
    const bool changed = bits[i] != 0xF0 || bits[i + 1] != 0xF0 || bits[i + 2] != 0xF0;
    inked += changed;
    ASSERT_EQ(bits[i + 3], changed ? 255 : 0xF0) << i / 4;
  }
  EXPECT_GT(inked, 30);
}

// A face is found by family (any case), weight class, slant, height and
// quarter turns; whatever else differs, and whatever was asked in between,
// the same description gives the same face.
TEST_F(Text, FaceLookupDependsOnWhatPicksTheFaceOnly) {
  struct Case {
    const char* name;
    void (*change)(LOGFONT&);
    bool same;
  };
  const Case cases[] = {
      {"nothing", [](LOGFONT&) {}, true},
      {"name case", [](LOGFONT& f) { f.lfFaceName = "dejavu SANS"; }, true},
      {"underline", [](LOGFONT& f) { f.lfUnderline = true; }, true},
      {"strike-out", [](LOGFONT& f) { f.lfStrikeOut = true; }, true},
      {"charset", [](LOGFONT& f) { f.lfCharSet = 204; }, true},
      {"semibold still regular", [](LOGFONT& f) { f.lfWeight = 599; }, true},
      {"full turn", [](LOGFONT& f) { f.lfEscapement = 3600; }, true},
      {"height", [](LOGFONT& f) { f.lfHeight = -12; }, false},
      {"bold", [](LOGFONT& f) { f.lfWeight = FW_BOLD; }, false},
      {"italic", [](LOGFONT& f) { f.lfItalic = true; }, false},
      {"quarter turn", [](LOGFONT& f) { f.lfEscapement = 900; }, false},
      {"family", [](LOGFONT& f) { f.lfFaceName = "DejaVu Serif"; }, false},
  };
  const LOGFONT base = DefaultLogFont();
  TFontFace* face = FindFontFace(base);
  for (const Case& k : cases) {
    LOGFONT other = base;
    k.change(other);
    TFontFace* found = FindFontFace(other);
    EXPECT_EQ(found == face, k.same) << k.name;
    EXPECT_EQ(FindFontFace(base), face) << k.name;  // asked again after another
    EXPECT_EQ(FindFontFace(other), found) << k.name;
  }
}

// Assigning an equal font, pen or brush keeps the handle (the DCs that have it
// selected keep it) but still notifies; a different one makes a new handle.
TEST_F(Text, AssigningEqualObjectsKeepsTheirHandles) {
  TFont font, same, other;
  other.SetHeight(-15);
  same.SetColor(clRed);  // the colour is not part of the handle
  int changes = 0;
  font.OnChange = [&](TObject*) { ++changes; };
  HFONT handle = font.Handle();
  const uint64_t serial = handle->Serial;
  font.Assign(same);
  EXPECT_EQ(font.Handle()->Serial, serial);
  EXPECT_EQ(font.Color(), clRed);
  font.Assign(other);
  EXPECT_NE(font.Handle()->Serial, serial);
  EXPECT_EQ(font.Height(), -15);
  EXPECT_EQ(changes, 2);

  TPen pen, sameMode, wider;
  sameMode.SetMode(pmXor);  // the mode belongs to the DC
  wider.SetWidth(3);
  const uint64_t penSerial = pen.Handle()->Serial;
  pen.Assign(sameMode);
  EXPECT_EQ(pen.Handle()->Serial, penSerial);
  EXPECT_EQ(pen.Mode(), pmXor);
  pen.Assign(wider);
  EXPECT_NE(pen.Handle()->Serial, penSerial);
  EXPECT_EQ(pen.Handle()->Width, 3);

  TBrush brush, sameBrush, clear;
  clear.SetStyle(bsClear);
  const uint64_t brushSerial = brush.Handle()->Serial;
  brush.Assign(sameBrush);
  EXPECT_EQ(brush.Handle()->Serial, brushSerial);
  brush.Assign(clear);
  EXPECT_NE(brush.Handle()->Serial, brushSerial);
  EXPECT_EQ(brush.Handle()->Style, BS_NULL);

  // The canvas's DC sees each change: the new font's height measures.
  c->Font().Assign(same);
  EXPECT_EQ(c->TextHeight("x"), 13);
  c->Font().Assign(other);
  EXPECT_GT(c->TextHeight("x"), 13);
  c->Font().Assign(same);
  EXPECT_EQ(c->TextHeight("x"), 13);
}

// A kept handle is selected again all the same, as a new one would be: what
// foreign code set on the DC gives way to the canvas's colours and modes
// after an Assign, even of equal values.
TEST_F(Text, CanvasSelectsAKeptHandleAgainWithItsColoursAndModes) {
  TFont font;
  font.SetColor(clBlack);
  TBrush brush;
  brush.SetStyle(bsClear);
  c->Font().Assign(font);
  c->Brush().Assign(brush);
  c->RequiredState();
  SetTextColor(dc, clRed);  // foreign changes on the DC
  SetBkMode(dc, OPAQUE);
  c->RequiredState();
  EXPECT_EQ(GetTextColor(dc), clRed);  // nothing changed on the canvas: they stay
  EXPECT_EQ(GetBkMode(dc), OPAQUE);
  c->Font().Assign(font);  // equal values: same handles, selected again
  c->Brush().Assign(brush);
  c->RequiredState();
  EXPECT_EQ(GetTextColor(dc), clBlack);
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
}

// Flipping a property and back gives the handle of the earlier value again.
TEST_F(Text, ObjectsFlippedBackGetTheirEarlierHandles) {
  TBrush brush;
  const uint64_t solid = brush.Handle()->Serial;
  brush.SetStyle(bsClear);
  const uint64_t clear = brush.Handle()->Serial;
  EXPECT_NE(clear, solid);
  EXPECT_EQ(brush.Handle()->Style, BS_NULL);
  brush.SetStyle(bsSolid);
  EXPECT_EQ(brush.Handle()->Serial, solid);
  EXPECT_EQ(brush.Handle()->Style, BS_SOLID);
  brush.SetStyle(bsClear);
  EXPECT_EQ(brush.Handle()->Serial, clear);
  brush.SetColor(clRed);  // a new value: a new handle
  EXPECT_NE(brush.Handle()->Serial, solid);
  EXPECT_EQ(brush.Handle()->Color, clRed);

  TFont font;
  const uint64_t regular = font.Handle()->Serial;
  font.SetStyle({fsBold});
  EXPECT_EQ(font.Handle()->Log.lfWeight, FW_BOLD);
  font.SetStyle({});
  EXPECT_EQ(font.Handle()->Serial, regular);
  EXPECT_EQ(font.Handle()->Log.lfWeight, FW_NORMAL);

  TPen pen;
  const uint64_t thin = pen.Handle()->Serial;
  pen.SetWidth(3);
  EXPECT_EQ(pen.Handle()->Width, 3);
  pen.SetWidth(1);
  EXPECT_EQ(pen.Handle()->Serial, thin);
}

TEST_F(Text, CyrillicMenuTextRendersWithItsMnemonic) {
  const TRect r{0, 0, 150, 20};
  EXPECT_EQ(Calc("&Копировать", r, DT_SINGLELINE), Calc("Копировать", r, DT_SINGLELINE | DT_NOPREFIX));
  EXPECT_GT(c->TextWidth("Копировать"), 5 * c->TextWidth("."));
  Draw("&Копировать", r, DT_SINGLELINE);
  EXPECT_FALSE(Ink(bmp).IsEmpty());
  // The first letter is underlined: a row below the baseline that the plain text leaves white.
  const int k = c->TextWidth("К");
  int underlined = 0;
  for (int y = 9; y < 13; ++y) {
    bool full = true;
    for (int x = 1; x < k - 1; ++x) full = full && Px(bmp, x, y) != clWhite;
    underlined += full;
  }
  EXPECT_EQ(underlined, 1);
}

TEST_F(Text, LongTextCostsItsLength) {
  // Typed text can be long: breaking and cutting walk it once per line.
  std::string s;
  for (int i = 0; i < 20000; ++i) s += "word ";
  const TRect wide{0, 0, 1 << 28, 80};
  EXPECT_EQ(Calc(s, wide, DT_WORDBREAK).Height(), 13);
  EXPECT_LE(Calc(s, {0, 0, 120, 20}, DT_SINGLELINE | DT_END_ELLIPSIS).Width(), 121);
  EXPECT_EQ(Calc(s, {0, 0, 120, 20}, DT_WORDBREAK).Height() % 13, 0);
}

TEST_F(Text, CharactersNoFaceHasGetTheMissingGlyph) {
  // U+E000 (private use) and U+10FFFD are in no installed face: the face's own
  // missing-character glyph stands in, with its advance.
  const std::string s =
      "a\xEE\x80\x80"
      "b\xF4\x8F\xBF\xBD";
  EXPECT_GT(c->TextWidth(s), c->TextWidth("ab"));
  c->TextOut(0, 0, s);
  EXPECT_FALSE(Ink(bmp).IsEmpty());
  EXPECT_EQ(c->TextWidth(s), c->TextWidth(s));  // cached the same way
}

TEST_F(Text, MalformedUtf8IsDrawnNotCrashed) {
  const std::string bad = "ok\xC3\x28\xF0\x28\x8C\xBC\xFF end";
  EXPECT_GT(c->TextWidth(bad), c->TextWidth("ok end"));
  Draw(bad, {0, 0, 100, 20}, DT_SINGLELINE | DT_END_ELLIPSIS);
}

}  // namespace
}  // namespace velmora
