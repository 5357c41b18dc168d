// Panels (bevels, border, the inset of aligned children, the caption) and
// speed buttons (press and release, groups, repeat while held, the flat look).
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {
namespace {

// 0x00RRGGBB of a colour, as the desktop reports pixels.
uint32_t Rgb(TColor c) {
  c = ColorToRGB(c);
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

class PanelSpeedButtonTest : public ControlsTest {
 protected:
  PanelSpeedButtonTest() {
    form = MakeForm();
    form->Show();
  }
  TSpeedButton* MakeSpeed(int x, int group = 0) {
    auto* b = new TSpeedButton(form);
    b->SetParent(form);
    b->SetBounds(x, 200, 30, 26);
    b->SetGroupIndex(group);
    b->OnClick = [this, b](TObject*) { clicks.push_back(b); };
    session.Flush();
    return b;
  }
  uint32_t Pixel(TControl* c, int x, int y) {
    session.Flush();
    const TPoint p = ScreenAt(c, x, y);
    return session.Desktop().DesktopPixel(p.X, p.Y);
  }
  TForm* form = nullptr;
  std::vector<TSpeedButton*> clicks;
};

TEST_F(PanelSpeedButtonTest, PanelBevelsAndBorderInsetItsChildren) {
  auto* panel = new TPanel(form);
  panel->SetName("Panel1");
  panel->SetParent(form);
  panel->SetBounds(10, 10, 200, 100);
  panel->SetBevelInner(bvLowered);
  panel->SetBevelWidth(2);
  panel->SetBorderWidth(3);
  auto* child = new TPanel(form);
  child->SetParent(panel);
  child->SetAlign(alClient);
  child->SetBevelOuter(bvNone);
  child->SetColor(clRed);
  session.Flush();
  // Border 3 plus two bevels of 2.
  EXPECT_EQ(child->BoundsRect(), Rect(7, 7, 193, 93));
  // The raised outer bevel: light at the top left, shadow at the bottom right.
  EXPECT_EQ(Pixel(panel, 0, 50), Rgb(clBtnHighlight));
  EXPECT_EQ(Pixel(panel, 199, 50), Rgb(clBtnShadow));
  // The lowered inner bevel inside the border.
  EXPECT_EQ(Pixel(panel, 5, 50), Rgb(clBtnShadow));
  EXPECT_EQ(Pixel(panel, 194, 50), Rgb(clBtnHighlight));
  EXPECT_EQ(Pixel(panel, 3, 50), Rgb(clBtnFace));  // the border between them
  EXPECT_EQ(Pixel(panel, 100, 50), 0xFF0000u);
  // A caption shows centred without children in the way.
  delete child;
  panel->SetCaption("Panel text");
  int dark = 0;
  for (int x = 80; x < 120; ++x)
    if ((Pixel(panel, x, 50) & 0xFF) < 0x60) ++dark;
  EXPECT_GT(dark, 3);
  const String text = WriteComponentToText(form);
  EXPECT_NE(text.find("BevelInner = bvLowered"), String::npos);
  EXPECT_NE(text.find("BorderWidth = 3"), String::npos);
  EXPECT_EQ(text.find("BevelOuter"), String::npos);
}

TEST_F(PanelSpeedButtonTest, SpeedButtonsClickOnReleaseInsideAndStayDownInGroups) {
  TSpeedButton* plain = MakeSpeed(10);
  const TPoint c = ScreenCenter(plain);
  session.Desktop().MouseDown(c.X, c.Y);
  EXPECT_EQ(plain->State(), bsDown);
  session.Desktop().MouseMove(c.X + 100, c.Y);  // dragged off: up again, no click
  EXPECT_EQ(plain->State(), bsUp);
  session.Desktop().MouseUp(c.X + 100, c.Y);
  EXPECT_TRUE(clicks.empty());
  Click(plain);
  EXPECT_EQ(clicks, std::vector<TSpeedButton*>{plain});
  EXPECT_FALSE(plain->Down());  // a button without a group never stays down
  // A group: one down at a time; without AllowAllUp the last stays down.
  TSpeedButton* a = MakeSpeed(50, 1);
  TSpeedButton* b = MakeSpeed(90, 1);
  Click(a);
  EXPECT_TRUE(a->Down());
  Click(b);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  Click(b);
  EXPECT_TRUE(b->Down());
  a->SetAllowAllUp(true);  // for the whole group
  Click(b);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(b->State(), bsUp);
}

TEST_F(PanelSpeedButtonTest, RepeatingButtonClicksWhileHeld) {
  TSpeedButton* b = MakeSpeed(10);
  b->SetRepeating(true);
  const TPoint c = ScreenCenter(b);
  session.Desktop().MouseDown(c.X, c.Y);
  session.Desktop().Advance(399);
  EXPECT_TRUE(clicks.empty());
  session.Desktop().Advance(1);
  EXPECT_EQ(clicks.size(), 1u);
  session.Desktop().Advance(300);
  EXPECT_EQ(clicks.size(), 4u);
  session.Desktop().MouseUp(c.X, c.Y);  // the release adds none after repeats
  session.Desktop().Advance(500);
  EXPECT_EQ(clicks.size(), 4u);
  // A short press is one click.
  session.Desktop().Click(c.X, c.Y);
  EXPECT_EQ(clicks.size(), 5u);
}

TEST_F(PanelSpeedButtonTest, FlatButtonShowsItsFrameUnderThePointerAndGlyphStates) {
  TSpeedButton* b = MakeSpeed(10);
  b->SetFlat(true);
  EXPECT_EQ(Pixel(b, 0, 10), Rgb(clBtnFace));
  const TPoint c = ScreenCenter(b);
  session.Desktop().MouseMove(c.X, c.Y);
  EXPECT_TRUE(b->MouseInControl());
  EXPECT_EQ(Pixel(b, 0, 10), Rgb(clBtnHighlight));
  session.Desktop().MouseMove(c.X + 200, c.Y + 100);
  EXPECT_EQ(Pixel(b, 0, 10), Rgb(clBtnFace));
  // Two pictures: the second one shows while disabled.
  TBitmap glyph;
  glyph.SetSize(32, 16);
  glyph.Canvas().Brush().SetColor(clWhite);  // the key colour: bottom-left pixel
  glyph.Canvas().FillRect({0, 0, 32, 16});
  glyph.Canvas().Brush().SetColor(clBlue);
  glyph.Canvas().FillRect({4, 4, 12, 12});
  glyph.Canvas().Brush().SetColor(clLime);
  glyph.Canvas().FillRect({20, 4, 28, 12});
  b->SetGlyph(&glyph);
  b->SetNumGlyphs(2);
  const int gx = (b->Width() - 16) / 2, gy = (b->Height() - 16) / 2;
  EXPECT_EQ(Pixel(b, gx + 8, gy + 8), 0x0000FFu);
  EXPECT_EQ(Pixel(b, gx + 1, gy + 1), Rgb(clBtnFace));  // the key colour is not drawn
  b->SetEnabled(false);
  EXPECT_EQ(Pixel(b, gx + 8, gy + 8), 0x00FF00u);
}

}  // namespace
}  // namespace velmora::test
