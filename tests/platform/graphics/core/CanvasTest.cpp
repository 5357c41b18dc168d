// TCanvas and its objects, and the edge and frame-control helpers.
#include <gtest/gtest.h>

#include "platform/graphics/TCanvas.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

using test::Grid;
using test::Px;
using test::Rows;

TEST(Canvas, ObjectsNotifyAndCopy) {
  TFont f;
  int changes = 0;
  f.OnChange = [&](TObject*) { ++changes; };
  f.SetName("DejaVu Serif");
  f.SetStyle({fsBold, fsItalic});
  f.SetStyle({fsBold, fsItalic});  // same value: no event
  // One event for the name and one for the first style; the repeated style adds none.
  EXPECT_EQ(changes, 2);
  // The handle shows the values just set: bold becomes a weight, italic a flag of its own.
  EXPECT_EQ(f.Handle()->Log.lfWeight, FW_BOLD);
  EXPECT_TRUE(f.Handle()->Log.lfItalic);
  TFont g;
  g.Assign(f);
  EXPECT_EQ(g.Name(), "DejaVu Serif");
  EXPECT_TRUE(g.Style().Contains(fsItalic));
  TBrush b;
  b.SetStyle(bsClear);
  b.SetColor(clRed);  // a colour makes a clear brush solid
  EXPECT_EQ(b.Style(), bsSolid);
  TPen p;
  // A width of 0 is raised to 1, so a pen reports at least one pixel here.
  p.SetWidth(0);
  EXPECT_EQ(p.Width(), 1);
}

TEST(Canvas, HandleCarriesTheCanvasObjects) {
  TBitmap b(60, 20);
  test::White(b, 60, 20);
  TCanvas& c = b.Canvas();
  c.Font().SetStyle({fsBold});
  c.Font().SetColor(clRed);
  c.Brush().SetColor(clYellow);
  TRect plain = Rect(0, 0, 60, 20), bold = plain;
  // A fresh DC still has its default font, which gives the measure to compare with. DT_CALCRECT
  // writes the size into the rectangle and draws nothing.
  HDC dc = CreateCompatibleDC(nullptr);
  DrawText(dc, "Wide", &plain, DT_CALCRECT | DT_SINGLELINE);
  DeleteDC(dc);
  DrawText(c.Handle(), "Wide", &bold, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_GT(bold.Width(), plain.Width());  // the canvas font is selected
  EXPECT_EQ(GetTextColor(c.Handle()), clRed);
  // A mode set on the handle survives the next Handle() call.
  SetBkMode(c.Handle(), TRANSPARENT);
  TRect r = Rect(0, 0, 60, 20);
  DrawText(c.Handle(), "Wide", &r, DT_SINGLELINE);
  EXPECT_EQ(Px(b, 0, 0), clWhite);  // no yellow cell behind the text
  // Follows two drawings through the handle, so the DC already holds the red font and must be
  // brought up to date.
  c.Font().SetColor(clBlue);          // a colour change reaches the DC
  EXPECT_EQ(GetTextColor(c.Handle()), clBlue);
}

TEST(Canvas, ClipRectTextRectAndCopyRect) {
  TBitmap a(10, 10), b(10, 10);
  test::White(a, 10, 10);
  EXPECT_EQ(a.Canvas().ClipRect(), Rect(0, 0, 10, 10));
  a.Canvas().Brush().SetColor(clYellow);
  a.Canvas().Font().SetColor(clBlack);
  // The text starts at (0, 0), outside the rectangle, so just the part of it within columns and
  // rows 2 to 5 may appear.
  a.Canvas().TextRect(Rect(2, 2, 6, 6), 0, 0, "WWWW");
  EXPECT_EQ(Px(a, 0, 0), clWhite);  // outside the rectangle nothing changes
  EXPECT_EQ(Px(a, 6, 6), clWhite);
  bool inked = false;
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) inked = inked || Px(a, x, y) != clWhite;
  // The yellow ground counts as well as the glyphs, so this shows that something was painted, not
  // that the letters are right.
  EXPECT_TRUE(inked);
  // Both rectangles are 4 by 4, so pixels are copied one to one, (0, 0) from (2, 2).
  b.Canvas().CopyRect(Rect(0, 0, 4, 4), a.Canvas(), Rect(2, 2, 6, 6));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Px(b, x, y), Px(a, x + 2, y + 2));
}

TEST(Canvas, StretchDrawAndDrawOfBitmaps) {
  TBitmap tile(2, 1), target(8, 4);
  tile.Canvas().SetPixels(0, 0, clRed);
  tile.Canvas().SetPixels(1, 0, clBlue);
  // Each of the two pixels becomes a block of 4 by 4: columns 0 to 3 red, 4 to 7 blue.
  target.Canvas().StretchDraw(Rect(0, 0, 8, 4), tile);
  EXPECT_EQ(Px(target, 3, 3), clRed);
  EXPECT_EQ(Px(target, 4, 0), clBlue);
  // Pixel (7, 3) was blue from the stretch, so red there proves the draw. The tile's second pixel
  // would fall on column 8, off the canvas.
  target.Canvas().Draw(7, 3, tile);  // cut by the canvas only
  EXPECT_EQ(Px(target, 7, 3), clRed);
}

TEST(Canvas, PieRunsCounterClockwise) {
  TBitmap b(9, 9);
  test::White(b, 9, 9);
  TCanvas& c = b.Canvas();
  // Without an outline, just the filled sector can blacken a pixel.
  c.Pen().SetStyle(psClear);
  c.Brush().SetColor(clBlack);
  // From the radial point at the right (3 o'clock) counter-clockwise to the top (12 o'clock).
  c.Pie(0, 0, 9, 9, 9, 4, 4, 0);
  // One probe in each quarter: a clockwise run would fill the other three and leave this one
  // white.
  EXPECT_EQ(Px(b, 6, 2), clBlack);  // upper right quarter
  EXPECT_EQ(Px(b, 2, 2), clWhite);
  EXPECT_EQ(Px(b, 6, 6), clWhite);
  EXPECT_EQ(Px(b, 2, 6), clWhite);
}

TEST(Canvas, DrawEdgeRaisedAndSunken) {
  TBitmap b(6, 6);
  TRect r = Rect(0, 0, 6, 6);
  DrawEdge(b.Canvas().Handle(), &r, EDGE_RAISED, BF_RECT | BF_ADJUST | BF_MIDDLE);
  // Two edges of one pixel each take 2 from every side, so 6 by 6 shrinks to the 2 by 2 middle.
  EXPECT_EQ(r, Rect(2, 2, 4, 4));
  // The outer edge is at 0 and 5, the inner at 1 and 4. ColorToRGB turns a system colour into the
  // actual value that a pixel holds.
  EXPECT_EQ(Px(b, 0, 0), ColorToRGB(cl3DLight));
  EXPECT_EQ(Px(b, 5, 5), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(Px(b, 1, 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(Px(b, 4, 4), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Px(b, 2, 2), ColorToRGB(clBtnFace));
  // The first call has shrunk the rectangle through BF_ADJUST, so it is set again.
  r = Rect(0, 0, 6, 6);
  DrawEdge(b.Canvas().Handle(), &r, EDGE_SUNKEN, BF_RECT);
  // Sunken turns the light round: dark at the top left, bright at the bottom right.
  EXPECT_EQ(Px(b, 0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(Px(b, 5, 5), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(r, Rect(0, 0, 6, 6));  // without BF_ADJUST the rectangle stays
}

TEST(Canvas, FrameControlsStayInsideTheirRectangle) {
  const unsigned kinds[][2] = {{DFC_BUTTON, DFCS_BUTTONPUSH},
                               {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
                               {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
                               {DFC_SCROLL, DFCS_SCROLLDOWN},
                               {DFC_SCROLL, DFCS_SCROLLSIZEGRIP},
                               {DFC_CAPTION, DFCS_CAPTIONCLOSE},
                               {DFC_CAPTION, DFCS_CAPTIONRESTORE},
                               {DFC_MENU, DFCS_MENUCHECK}};
  for (const auto& k : kinds) {
    TBitmap b(24, 24);
    test::White(b, 24, 24);
    // Leaves a margin of 4 pixels all round in which painting outside the rectangle would show.
    TRect r = Rect(4, 4, 20, 20);
    EXPECT_TRUE(DrawFrameControl(b.Canvas().Handle(), &r, k[0], k[1]));
    bool changed = false;
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        const bool in = x >= 4 && x < 20 && y >= 4 && y < 20;
        if (!in) {
          EXPECT_EQ(Px(b, x, y), clWhite) << k[0] << "/" << k[1] << " at " << x << "," << y;
        }
        // A control that draws nothing would pass the margin check, so at least one pixel inside
        // must differ from white.
        changed = changed || (in && Px(b, x, y) != clWhite);
      }
    EXPECT_TRUE(changed);
  }
}

TEST(Canvas, HatchedBrushFollowsTheBrushOrigin) {
  TBitmap b(8, 8);
  test::White(b, 8, 8);
  HBRUSH hatch = CreateHatchBrush(HS_CROSS, clBlack);
  // In this mode the gaps between the hatch lines are left as they are and not filled with the
  // background colour.
  SetBkMode(b.Canvas().Handle(), TRANSPARENT);
  FillRect(b.Canvas().Handle(), Rect(0, 0, 8, 8), hatch);
  DeleteObject(hatch);
  // The pattern repeats after 8 pixels, so the bitmap shows one tile, with its lines in row 0 and
  // column 0, where the unmoved brush origin lies.
  EXPECT_EQ(Grid(b, clBlack), Rows({"########", "#.......", "#.......", "#.......", "#.......", "#.......",
                                    "#.......", "#......."}));
}

}  // namespace
}  // namespace velmora
