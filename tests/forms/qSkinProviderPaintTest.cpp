// The skinned form's picture: frame, title, buttons and client from the
// skin, the inactive look, the window region, children over the form's
// cache, the title following the caption, and the platform's look coming
// back when the skin or the provider goes.
#include <fstream>
#include <tuple>

#include "../platform/UserScript.h"
#include "ProviderTestUtil.h"
#include "controls/qCustomLabel.h"
#include "foundation/qMessages.h"

namespace velmora::test {

namespace {

// A child that shows its parent's published background, at its own place.
class TCacheProbe : public TCustomControl {
 public:
  using TCustomControl::TCustomControl;
  TqCacheInfo Seen;

 protected:
  void Paint() override {
    ParentCache = {};
    Parent()->Perform(QM_GETCACHE, 0, 0);
    Seen = ParentCache;
    if (Seen.Ready && Seen.Bmp)
      BitBlt(Canvas()->Handle(), 0, 0, Width(), Height(), *Seen.Bmp, Seen.X + Left(), Seen.Y + Top(),
             SRCCOPY);
  }
};

// Counts the frame and client paints the form receives.
struct TPaintCounter {
  explicit TPaintCounter(TForm* form) : Form(form), Old(form->WindowProc) {
    form->WindowProc = [this](TMessage& m) {
      if (m.Msg == WM_NCPAINT) ++Frames;
      if (m.Msg == WM_PAINT) ++Clients;
      Old(m);
    };
  }
  ~TPaintCounter() { Form->WindowProc = Old; }
  TForm* Form;
  std::function<void(TMessage&)> Old;
  int Frames = 0, Clients = 0;
};

TPixelImage Picture(HWND h) {
  FlushWindowSurfaces();
  return CaptureWindow(h);
}

}  // namespace

TEST_F(ProviderTest, FrameTitleButtonsAndClientComeFromTheSkin) {
  MakeForm();
  UseSkin("Test");
  Show();
  ASSERT_TRUE(provider->Skinned());
  // The frame's mask along the edges, in the active state.
  EXPECT_EQ(WindowPixel(1, 150), TSkinColours::FrameActive);
  EXPECT_EQ(WindowPixel(398, 150), TSkinColours::FrameActive);
  EXPECT_EQ(WindowPixel(200, 298), TSkinColours::FrameActive);
  // The title strip's face under its see-through mask.
  EXPECT_EQ(WindowPixel(200, 2), TSkinColours::TitleActive);
  EXPECT_EQ(WindowPixel(200, 21), TSkinColours::TitleActive);
  for (int code : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON})
    EXPECT_EQ(WindowPixel(ButtonCentre(code).X, ButtonCentre(code).Y), TSkinColours::Button(code, 0));
  // The client shows the form's face, tiled from the window's corner.
  for (TPoint p : {TPoint{4, 23}, TPoint{150, 100}, TPoint{395, 295}})
    EXPECT_EQ(WindowPixel(p.X, p.Y), TSkinColours::Pattern(p.X, p.Y)) << p.X << "," << p.Y;
}

TEST_F(ProviderTest, AnInactiveFormLooksInactive) {
  MakeForm();
  UseSkin("Test");
  Show();
  auto* other = new TForm(Application);
  other->SetPosition(poDesigned);
  other->SetBounds(600, 400, 200, 150);
  other->Show();
  session.Flush();
  ASSERT_FALSE(provider->FormActive());
  EXPECT_EQ(WindowPixel(1, 150), TSkinColours::FrameInactive);
  EXPECT_EQ(WindowPixel(200, 2), TSkinColours::TitleInactive);
  // Buttons of an inactive form are faded into the title.
  const TPoint c = ButtonCentre(HTCLOSE);
  EXPECT_NE(WindowPixel(c.X, c.Y), TSkinColours::Button(HTCLOSE, 0));
  EXPECT_EQ(WindowPixel(150, 100), TSkinColours::Pattern(150, 100));
  // Back again.
  form->SetFocus();
  session.Flush();
  EXPECT_TRUE(provider->FormActive());
  EXPECT_EQ(WindowPixel(200, 2), TSkinColours::TitleActive);
  EXPECT_EQ(WindowPixel(c.X, c.Y), TSkinColours::Button(HTCLOSE, 0));
}

TEST_F(ProviderTest, RegionCutsTheFramesSoftCornersAndTheTitlesCorners) {
  MakeForm();
  UseSkin("Test");
  Show();
  TOwnedRgn rgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(form->Handle(), rgn.Get()), ERROR);
  // The key pixels of the frame's four corners and of the title's two.
  for (TPoint p : {TPoint{0, 0}, TPoint{399, 0}, TPoint{0, 299}, TPoint{399, 299}})
    EXPECT_FALSE(PtInRegion(rgn.Get(), p.X, p.Y)) << p.X << "," << p.Y;
  for (TPoint p : {TPoint{1, 0}, TPoint{0, 1}, TPoint{398, 0}, TPoint{1, 299}, TPoint{200, 150}})
    EXPECT_TRUE(PtInRegion(rgn.Get(), p.X, p.Y)) << p.X << "," << p.Y;
  // Outside the region the desktop shows.
  EXPECT_EQ(WindowPixel(0, 0), WindowPixel(-5, -5));
  // A new size cuts the corners where they are now.
  form->SetBounds(100, 80, 300, 200);
  session.Flush();
  ASSERT_NE(GetWindowRgn(form->Handle(), rgn.Get()), ERROR);
  EXPECT_FALSE(PtInRegion(rgn.Get(), 299, 199));
  EXPECT_TRUE(PtInRegion(rgn.Get(), 399 - 100, 150));
}

TEST_F(ProviderTest, ChildrenPaintOverTheFormsCacheAtTheClientOffset) {
  MakeForm(bsSizeable, true);
  auto* probe = new TCacheProbe(form);
  probe->SetParent(form);
  probe->SetBounds(30, 40, 50, 20);
  auto* label = new TqLabel(form);
  label->SetParent(form);
  label->SetBounds(30, 100, 120, 20);
  label->SetCaption("x");
  UseSkin("Test");
  Show();
  ASSERT_TRUE(probe->Seen.Ready);
  EXPECT_EQ(probe->Seen.Bmp, provider->CacheBmp());
  TRect client;
  GetClientRectInWindow(form->Handle(), &client);
  EXPECT_EQ(probe->Seen.X, client.Left);
  EXPECT_EQ(probe->Seen.Y, client.Top);
  // The child's pixels are the form's, right under it.
  for (TPoint p : {TPoint{0, 0}, TPoint{49, 19}, TPoint{17, 5}}) {
    const TPoint w{client.Left + 30 + p.X, client.Top + 40 + p.Y};
    EXPECT_EQ(WindowPixel(w.X, w.Y), TSkinColours::Pattern(w.X, w.Y));
  }
  // So are a transparent label's away from its text.
  const TPoint w{client.Left + 30 + 100, client.Top + 100 + 10};
  EXPECT_EQ(WindowPixel(w.X, w.Y), TSkinColours::Pattern(w.X, w.Y));
}

TEST_F(ProviderTest, TheTitleFollowsTheCaption) {
  MakeForm();
  UseSkin("Test");
  Show();
  auto whiteInTitle = [&] {
    int n = 0;
    for (int y = 4; y < 19; ++y)
      for (int x = 24; x < 300; ++x) n += WindowPixel(x, y) == clWhite;
    return n;
  };
  const int before = whiteInTitle();
  EXPECT_GT(before, 10);
  form->SetCaption("A much longer caption than before");
  EXPECT_GT(whiteInTitle(), before);
  form->SetCaption("");
  EXPECT_EQ(whiteInTitle(), 0);
}

TEST_F(ProviderTest, ASkinSwitchPaintsTheFrameAndTheClientOnce) {
  MakeForm();
  skins.Write("Second");
  UseSkin("Test");
  Show();
  TPaintCounter count(form);
  UseSkin("Second");
  EXPECT_EQ(count.Frames, 1);
  EXPECT_EQ(count.Clients, 1);
  EXPECT_EQ(WindowPixel(1, 150), TSkinColours::FrameActive);
}

TEST_F(ProviderTest, ThePlatformsLookComesBackWhenTheSkinOrTheProviderGoes) {
  MakeForm();
  Show();
  const TPixelImage plain = Picture(form->Handle());
  UseSkin("Test");
  const TPixelImage skinned = Picture(form->Handle());
  EXPECT_NE(skinned.Pixels, plain.Pixels);
  // Skinning off.
  UseSkin("");
  EXPECT_FALSE(provider->Skinned());
  TOwnedRgn rgn(0, 0, 0, 0);
  EXPECT_EQ(GetWindowRgn(form->Handle(), rgn.Get()), ERROR);
  EXPECT_EQ(Picture(form->Handle()).Pixels, plain.Pixels);
  // Skinning on, then the provider freed.
  UseSkin("Test");
  EXPECT_EQ(Picture(form->Handle()).Pixels, skinned.Pixels);
  delete provider;
  provider = nullptr;
  session.Flush();
  EXPECT_EQ(GetWindowRgn(form->Handle(), rgn.Get()), ERROR);
  EXPECT_EQ(Picture(form->Handle()).Pixels, plain.Pixels);
}

TEST_F(ProviderTest, ASkinWithoutTheFormSectionLeavesThePlatformsLook) {
  TSkinParts none;
  none.Form = false;
  skins.Write("NoForm", none);
  MakeForm();
  Show();
  const TPixelImage plain = Picture(form->Handle());
  UseSkin("Test");
  ASSERT_TRUE(provider->Skinned());
  UseSkin("NoForm");
  EXPECT_FALSE(provider->Skinned());
  EXPECT_EQ(Picture(form->Handle()).Pixels, plain.Pixels);
  // Messages pass straight on: the platform answers the hit test.
  const TPoint caption = ScreenOf({200, 10});
  EXPECT_EQ(SendMessage(form->Handle(), WM_NCHITTEST, 0, PointToLParam(caption.X, caption.Y)), HTCAPTION);
}

TEST_F(ProviderTest, MasksOfOddSizesPaintWithoutFailing) {
  const std::string dir = skins.Folder() + "/Odd/";
  std::filesystem::create_directories(dir);
  for (auto [name, w, h] :
       {std::tuple{"Frame.bmp", 7, 5}, {"Bar.bmp", 2, 2}, {"Close.bmp", 4, 3}, {"Max.bmp", 1, 1}}) {
    TBitmap b(w, h, pf24bit);
    b.SaveToFile(dir + name);
  }
  std::ofstream(dir + "Options.dat")
      << "[FORM]\nPaintingColor=255\nHotPaintingColor=255\nBORDERSMASK=Frame.bmp\nTITLEBAR=Bar.bmp\n"
         "BICONCLOSE=Close.bmp\nBICONMAX=Max.bmp\n[FORMTITLE]\nBORDERSMASK=Bar.bmp\n";
  MakeForm(bsSizeable, true);
  UseSkin("Odd");
  Show();
  EXPECT_TRUE(provider->Skinned());
  EXPECT_EQ(provider->ButtonWidth(), 1);
  EXPECT_EQ(provider->ButtonHeight(), 1);
  // A maximise image too small for its states is left out; its slot goes on.
  EXPECT_EQ(provider->TitleSlots().Max, 0);
  EXPECT_EQ(WindowPixel(200, 150), RGB(255, 0, 0));
  MoveTo({200, 10});
  form->SetBounds(100, 80, 150, 120);
  session.Flush();
  EXPECT_EQ(WindowPixel(100, 100), RGB(255, 0, 0));
}

TEST_F(ProviderTest, AChildReachingPastTheClientLeavesTheFrameWhole) {
  MakeForm();
  auto* box = new TScrollBox(form);
  box->SetParent(form);
  box->SetBorderStyle(bsNone);
  box->SetParentColor(false);
  box->SetColor(clRed);
  box->SetBounds(10, 200, 300, 150);  // 77 pixels below the client's end
  UseSkin("Test");
  Show();
  EXPECT_EQ(WindowPixel(100, 290), clRed);
  for (int y = 296; y < 300; ++y) EXPECT_EQ(WindowPixel(100, y), TSkinColours::FrameActive) << y;
}

TEST_F(ProviderTest, TheMenuLineShowsItsItemsAndTheOneTheMenuHoldsOpen) {
  MakeForm(bsSizeable, true);
  UseSkin("Test");
  Show();
  const HMENU menu = GetMenu(form->Handle());
  TRect item;
  ASSERT_TRUE(GetMenuItemRect(form->Handle(), menu, 1, &item));
  OffsetRect(item, -100, -80);
  // The line's face around the items, the captions on it.
  EXPECT_EQ(WindowPixel(item.Left + 1, item.Top + 1), TSkinColours::MenuLine);
  int text = 0;
  for (int y = item.Top; y < item.Bottom; ++y)
    for (int x = item.Left; x < item.Right; ++x) text += WindowPixel(x, y) != TSkinColours::MenuLine;
  EXPECT_GT(text, 10);
  TColor held = 0;
  {
    TUserScript user(session.Desktop());
    user.Then([&] {
      held = WindowPixel(item.Left + 1, item.Top + 1);
      session.Desktop().KeyPress(VK_ESCAPE);
      session.Desktop().KeyPress(VK_ESCAPE);
    });
    const TPoint p = ScreenOf({item.Left + 5, item.Top + 5});
    session.Desktop().Click(p.X, p.Y);
    session.Flush();
    EXPECT_EQ(user.StepsRun(), 1u);
  }
  EXPECT_EQ(held, ColorToRGB(clHighlight));
  EXPECT_EQ(WindowPixel(item.Left + 1, item.Top + 1), TSkinColours::MenuLine);
}

TEST_F(ProviderTest, TheFrameFollowsTheBorderStyle) {
  MakeForm();
  UseSkin("Test");
  Show();
  const TPoint max = ButtonCentre(HTMAXBUTTON);
  ASSERT_EQ(WindowPixel(max.X, max.Y), TSkinColours::Button(HTMAXBUTTON, 0));
  // A tool window has only the close button.
  form->SetBorderStyle(bsToolWindow);
  session.Flush();
  EXPECT_TRUE(provider->Skinned());
  EXPECT_TRUE(provider->Button(HTMAXBUTTON).Rect.IsEmpty());
  EXPECT_EQ(WindowPixel(max.X, max.Y), TSkinColours::TitleActive);
  EXPECT_EQ(WindowPixel(1, 150), TSkinColours::FrameActive);
  // Without a frame the client is the whole window.
  form->SetBorderStyle(bsNone);
  session.Flush();
  EXPECT_EQ(WindowPixel(1, 150), TSkinColours::Pattern(1, 150));
  EXPECT_EQ(WindowPixel(200, 5), TSkinColours::Pattern(200, 5));
  EXPECT_EQ(WindowPixel(0, 0), TSkinColours::Pattern(0, 0));
}

// A provider using the manager of another form, which goes first: the
// provider hears of it and lets go, and the form paints on unskinned.
TEST_F(ProviderTest, AManagerOfAnotherFormThatGoesFirstIsLetGo) {
  skins.Write("Plain");
  auto* other = new TForm(Application);
  auto* elsewhere = new TqSkinManager(other);
  elsewhere->SetSkinDirectory(skins.Folder());
  elsewhere->SetSkinName("Plain");
  elsewhere->SetActive(true);
  MakeForm();  // its provider takes the manager in use
  ASSERT_EQ(provider->SkinManager(), elsewhere);
  Show();
  delete other;
  EXPECT_EQ(provider->SkinManager(), nullptr);
  form->Invalidate();
  session.Flush();
  delete form;  // lets go of nothing freed
  form = nullptr;
}

}  // namespace velmora::test
