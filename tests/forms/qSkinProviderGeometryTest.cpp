// The geometry of a skinned form for every border style, with and without a
// menu line: client offsets, title-button slots, menu rows; and the sizes
// the title buttons fall back to.
#include "ProviderTestUtil.h"

namespace velmora::test {

namespace {

struct TGeometryCase {
  TFormBorderStyle Style;
  bool Menu;
  int ClientX, ClientY, TopBand;  // ClientOffsetX, ClientOffsetY, TopBorderHeight
  int MenuRows;
  int Close, Max, Min, Help, Visible;  // slots and VisibleButtonCount
  TqBorderIcons Icons{biSystemMenu, biMinimize, biMaximize};
};

// Frame 4, caption 19, menu rows of 18 with a closing line, buttons of 18 x 16.
const TGeometryCase kCases[] = {
    {bsSizeable, false, 4, 23, 24, 0, 1, 2, 3, 0, 3},
    {bsSizeable, true, 4, 41, 42, 1, 1, 2, 3, 0, 3},
    {bsSingle, false, 4, 23, 24, 0, 1, 2, 3, 0, 3},
    {bsSingle, true, 4, 41, 42, 1, 1, 2, 3, 0, 3},
    // A dialog has no menu line and no minimise or maximise button; its help
    // button takes the second slot.
    {bsDialog, false, 4, 23, 24, 0, 1, 0, 0, 2, 2, {biSystemMenu, biHelp}},
    {bsDialog, true, 4, 23, 24, 0, 1, 0, 0, 2, 2, {biSystemMenu, biHelp}},
    {bsToolWindow, false, 4, 23, 24, 0, 1, 0, 0, 0, 1},
    {bsToolWindow, true, 4, 41, 42, 1, 1, 0, 0, 0, 1},
    {bsSizeToolWin, false, 4, 23, 24, 0, 1, 0, 0, 0, 1},
    {bsSizeToolWin, true, 4, 41, 42, 1, 1, 0, 0, 0, 1},
    // Without a frame: no title; a menu line still stands at the top.
    {bsNone, false, 0, 0, 1, 0, 1, 0, 0, 0, 1},
    {bsNone, true, 0, 18, 1, 1, 1, 0, 0, 0, 1},
    // Without the system menu no button is laid out.
    {bsSizeable, false, 4, 23, 24, 0, 0, 0, 0, 0, 0, {biMinimize, biMaximize}},
};

}  // namespace

TEST_F(ProviderTest, GeometryOfEveryBorderStyleMatchesThePlatformsFrame) {
  for (const TGeometryCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "style " << int(c.Style) << (c.Menu ? " with" : " without")
                                    << " a menu");
    MakeForm(c.Style, c.Menu);
    provider->SetBorderIcons(c.Icons);
    UseSkin("Test");
    Show();
    const TqFormGeometry g = provider->Geometry();
    EXPECT_EQ(g.ClientOffsetX(), c.ClientX);
    EXPECT_EQ(g.ClientOffsetY(), c.ClientY);
    EXPECT_EQ(g.TopBorderHeight(), c.TopBand);
    EXPECT_EQ(g.MenuRows, c.MenuRows);
    // The client the skin is painted around is the one the platform lays out.
    TRect client;
    GetClientRectInWindow(form->Handle(), &client);
    EXPECT_EQ(g.Client(), client);
    const TqTitleSlots s = provider->TitleSlots();
    EXPECT_EQ(s.Close, c.Close);
    EXPECT_EQ(s.Max, c.Max);
    EXPECT_EQ(s.Min, c.Min);
    EXPECT_EQ(s.Help, c.Help);
    EXPECT_EQ(s.VisibleCount, c.Visible);
    if (c.Style != bsNone && c.Close) {
      // Slot k starts at W - FW - k x (BTW + 1); buttons centred on the caption.
      EXPECT_EQ(provider->Button(HTCLOSE).Rect, (TRect{400 - 4 - 19, 3, 400 - 4 - 19 + 18, 3 + 16}));
      if (c.Help) {
        EXPECT_EQ(provider->Button(HTHELP).Rect.Left, 400 - 4 - 2 * 19);
      }
    }
    delete form;
    form = nullptr;
  }
}

TEST_F(ProviderTest, MenuRowsFollowTheWrappingOfTheMenuLine) {
  MakeForm(bsSizeable, true);
  UseSkin("Test");
  Show();
  ASSERT_EQ(provider->Geometry().MenuRows, 1);
  // Narrow: the items wrap to rows of their own.
  form->SetBounds(100, 80, 112, 300);
  session.Flush();
  const HMENU menu = GetMenu(form->Handle());
  TRect last;
  ASSERT_TRUE(GetMenuItemRect(form->Handle(), menu, 2, &last));
  const int rows = (last.Top - 80 - 23) / 18 + 1;
  ASSERT_GE(rows, 2);
  const TqFormGeometry g = provider->Geometry();
  EXPECT_EQ(g.MenuRows, rows);
  EXPECT_EQ(g.ClientOffsetY(), 23 + rows * 18);
  EXPECT_EQ(g.TopBorderHeight(), 23 + rows * 18 + 1);
  TRect client;
  GetClientRectInWindow(form->Handle(), &client);
  EXPECT_EQ(client.Top, 23 + rows * 18 + 1);
  // The skin paints the menu line down to its last row, over the client's old place.
  EXPECT_EQ(CachePixel(8, 23 + (rows - 1) * 18 + 1), TSkinColours::MenuLine);
}

TEST_F(ProviderTest, ButtonsFallBackToTwentyOnePixelsWithoutAUsableCloseImage) {
  TSkinParts missing;
  missing.CloseImage = false;
  skins.Write("NoClose", missing);
  TSkinParts tiny;
  tiny.CloseWidth = 2;  // narrower than three states of one pixel
  tiny.CloseHeight = 1;
  skins.Write("Tiny", tiny);
  MakeForm();
  Show();
  for (const char* skin : {"NoClose", "Tiny"}) {
    SCOPED_TRACE(skin);
    UseSkin(skin);
    EXPECT_TRUE(provider->Skinned());
    EXPECT_EQ(provider->ButtonWidth(), 21);
    EXPECT_EQ(provider->ButtonHeight(), 21);
    const TqTitleSlots s = provider->TitleSlots();
    // Slot 1 stays empty; the maximise button keeps slot 2.
    EXPECT_EQ(s.Close, 0);
    EXPECT_EQ(s.Max, 2);
    EXPECT_EQ(s.Min, 3);
    EXPECT_EQ(provider->Button(HTMAXBUTTON).Rect, (TRect{400 - 4 - 2 * 22, 1, 400 - 4 - 2 * 22 + 21, 22}));
    EXPECT_TRUE(provider->Button(HTCLOSE).Rect.IsEmpty());
  }
}

}  // namespace velmora::test
