// TCanvas::RequiredState: its quick answer (nothing moved, nothing to select)
// against the full check, after every kind of change of the canvas's objects
// and of the DC behind its back.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TCanvas_p.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

// What a caller drawing on the handle gets: the objects the DC holds (their
// values, and whether they are the canvas's own), its colours and modes, and
// what text and a rectangle drawn through the handle alone look like.
struct TSeen {
  bool OwnPen, OwnBrush, OwnFont;
  int PenStyle, PenWidth;
  TColor PenColor;
  int BrushStyle;
  TColor BrushColor;
  int FontWeight, FontHeight;
  TColor TextColor, BkColor;
  int BkMode, Rop2;
  std::string Pixels;
  bool operator==(const TSeen&) const = default;
};

TSeen See(TCanvas& c, TBitmap& b) {
  HDC dc = c.Handle();
  auto* pen = static_cast<HPEN>(GetCurrentObject(dc, GdiKind::Pen));
  auto* brush = static_cast<HBRUSH>(GetCurrentObject(dc, GdiKind::Brush));
  auto* font = static_cast<HFONT>(GetCurrentObject(dc, GdiKind::Font));
  TSeen s{pen == c.Pen().Handle(),
          brush == c.Brush().Handle(),
          font == c.Font().Handle(),
          pen->Style,
          pen->Width,
          pen->Color,
          brush->Style,
          brush->Color,
          font->Log.lfWeight,
          font->Log.lfHeight,
          GetTextColor(dc),
          GetBkColor(dc),
          GetBkMode(dc),
          GetROP2(dc),
          {}};
  TRect r = Rect(0, 0, 40, 16);
  DrawText(dc, "Ab", &r, DT_SINGLELINE);
  Rectangle(dc, 20, 2, 36, 14);
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) s.Pixels += std::to_string(test::Px(b, x, y)) + ',';
  return s;
}

struct TStep {
  const char* Name;
  std::function<void(TCanvas&, HDC)> Act;
};
void PrintTo(const TStep& step, std::ostream* os) {
  *os << step.Name;
}

// Each step runs on a canvas whose objects are selected already (one
// Handle() call before it).
class CanvasSelection : public ::testing::TestWithParam<TStep> {
 protected:
  void TearDown() override { detail::gCanvasQuickCheck = true; }
  TSeen Run(bool quick) {
    detail::gCanvasQuickCheck = quick;
    TBitmap b;
    test::White(b, 40, 16);
    TCanvas& c = b.Canvas();
    c.Brush().SetColor(clYellow);
    c.Pen().SetColor(clRed);
    c.Font().SetColor(clBlue);
    c.Handle();
    GetParam().Act(c, c.Handle());
    TSeen seen = See(c, b);
    detail::gCanvasQuickCheck = true;
    return seen;
  }
};

TEST_P(CanvasSelection, QuickCheckSeesWhatTheFullCheckSees) {
  EXPECT_EQ(Run(true), Run(false));
}

// Objects of nobody's canvas, made once for the program.
HPEN GreenPen() {
  static HPEN pen = CreatePen(PS_SOLID, 3, clLime);
  return pen;
}
HFONT BoldFont() {
  static HFONT font = [] {
    LOGFONT log;
    log.lfWeight = FW_BOLD;
    log.lfHeight = -14;
    return CreateFontIndirect(log);
  }();
  return font;
}

const TStep kSteps[] = {
    {"Nothing", [](TCanvas&, HDC) {}},
    {"PenColour", [](TCanvas& c, HDC) { c.Pen().SetColor(clGreen); }},
    {"PenWidth", [](TCanvas& c, HDC) { c.Pen().SetWidth(2); }},
    {"PenMode", [](TCanvas& c, HDC) { c.Pen().SetMode(pmNot); }},
    {"BrushColour", [](TCanvas& c, HDC) { c.Brush().SetColor(clAqua); }},
    {"BrushClear", [](TCanvas& c, HDC) { c.Brush().SetStyle(bsClear); }},
    {"BrushHatch", [](TCanvas& c, HDC) { c.Brush().SetStyle(bsCross); }},
    {"FontColour", [](TCanvas& c, HDC) { c.Font().SetColor(clMaroon); }},
    {"FontStyle", [](TCanvas& c, HDC) { c.Font().SetStyle({fsBold}); }},
    {"FontAssignedEqual",
     [](TCanvas& c, HDC dc) {
       SetTextColor(dc, clFuchsia);  // an equal font is selected again, colour and all
       TFont f;
       f.Assign(c.Font());
       c.Font().Assign(f);
     }},
    {"PenAssignedEqual",
     [](TCanvas& c, HDC dc) {
       SetROP2(dc, R2_BLACK);
       TPen p;
       p.Assign(c.Pen());
       c.SetPen(p);
     }},
    {"BrushAssignedEqual",
     [](TCanvas& c, HDC dc) {
       SetBkMode(dc, TRANSPARENT);
       TBrush b;
       b.Assign(c.Brush());
       c.SetBrush(b);
     }},
    {"ForeignPen", [](TCanvas&, HDC dc) { SelectObject(dc, GreenPen()); }},
    {"ForeignBrush",
     [](TCanvas&, HDC dc) { SelectObject(dc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))); }},
    {"ForeignFont", [](TCanvas&, HDC dc) { SelectObject(dc, BoldFont()); }},
    {"ForeignColoursOnly",
     [](TCanvas&, HDC dc) {
       SetTextColor(dc, clLime);  // the same objects stay: neither check sets these again
       SetBkColor(dc, clGray);
     }},
    {"RestoredToOtherObjects",
     [](TCanvas& c, HDC dc) {
       SaveDC(dc);
       c.Brush().SetColor(clPurple);
       c.Font().SetStyle({fsItalic});
       c.Handle();
       RestoreDC(dc, -1);  // the DC holds the yellow brush and plain font again
     }},
    {"RestoredToSameObjects",
     [](TCanvas& c, HDC dc) {
       SaveDC(dc);
       c.Font().SetColor(clOlive);
       c.Handle();
       RestoreDC(dc, -1);  // same font, older colour: the full check leaves it too
     }},
    {"RefreshAfterForeignColours",
     [](TCanvas& c, HDC dc) {
       SetTextColor(dc, clLime);
       c.Refresh();
     }},
    {"HandleSwappedAndBack",
     [](TCanvas& c, HDC dc) {
       HDC other = CreateCompatibleDC(nullptr);
       c.SetHandle(other);
       c.Handle();
       c.SetHandle(dc);
       DeleteDC(other);
     }},
    {"BrushChangedWithAForeignPen",
     [](TCanvas& c, HDC dc) {
       SelectObject(dc, GreenPen());  // each object is checked on its own
       c.Brush().SetColor(clTeal);
     }},
    {"FontChangedWithAForeignBrush",
     [](TCanvas& c, HDC dc) {
       SelectObject(dc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
       c.Font().SetHeight(-16);
     }},
    {"ObjectChangedAndBack",
     [](TCanvas& c, HDC) {
       c.Brush().SetColor(clNavy);
       c.Brush().SetColor(clYellow);  // the spare handle of yellow comes back
     }},
};

INSTANTIATE_TEST_SUITE_P(Steps, CanvasSelection, ::testing::ValuesIn(kSteps),
                         [](const ::testing::TestParamInfo<TStep>& info) { return info.param.Name; });

// A paint handler's change of the canvas's font reaches the very next drawing,
// and a foreign selection between two drawings is undone.
TEST(CanvasSelectionQuick, ChangesBetweenDrawingsTakeEffect) {
  TBitmap b;
  test::White(b, 8, 4);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clRed);
  c.FillRect(Rect(0, 0, 2, 4));
  c.FillRect(Rect(0, 0, 2, 4));  // nothing moved: the quick answer
  c.Brush().SetColor(clLime);
  c.FillRect(Rect(2, 0, 4, 4));
  SelectObject(c.Handle(), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  Rectangle(c.Handle(), 4, 0, 8, 4);  // Handle() put the lime brush back first
  c.Font().SetColor(clBlue);
  EXPECT_EQ(GetTextColor(c.Handle()), clBlue);
  EXPECT_EQ(test::Px(b, 0, 0), clRed);
  EXPECT_EQ(test::Px(b, 2, 0), clLime);
  EXPECT_EQ(test::Px(b, 5, 1), clLime);
}

// BlitHandle hands the DC over as it is; the next drawing selects as usual.
TEST(CanvasSelectionQuick, BlitHandleSelectsNothing) {
  TBitmap b;
  test::White(b, 4, 4);
  TCanvas& c = b.Canvas();
  c.Brush().SetColor(clRed);
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  SelectObject(c.BlitHandle(), black);
  EXPECT_EQ(GetCurrentObject(c.BlitHandle(), GdiKind::Brush), black);
  EXPECT_EQ(GetCurrentObject(c.Handle(), GdiKind::Brush), c.Brush().Handle());
}

}  // namespace
}  // namespace velmora
