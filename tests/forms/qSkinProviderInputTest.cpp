// The skinned title as a person uses it: the hit test over the whole window,
// title buttons that turn hot, press, track the pointer and act only when
// released over themselves, maximise and restore from the button and the
// double click, and a maximised form that offers no edges to size or drag.
#include <vector>

#include "ProviderTestUtil.h"
#include "forms/qSystemMenu.h"

namespace velmora::test {

namespace {

int HitAt(TForm* form, TPoint windowPoint) {
  TRect r;
  GetWindowRect(form->Handle(), &r);
  return int(SendMessage(form->Handle(), WM_NCHITTEST, 0,
                         PointToLParam(r.Left + windowPoint.X, r.Top + windowPoint.Y)));
}

}  // namespace

TEST_F(ProviderTest, HitTestAnswersOverTheWholeWindow) {
  MakeForm(bsSizeable, true);
  UseSkin("Test");
  Show();
  const struct {
    TPoint P;
    int Code;
  } cases[] = {
      {ButtonCentre(HTCLOSE), HTCLOSE},
      {ButtonCentre(HTMAXBUTTON), HTMAXBUTTON},
      {ButtonCentre(HTMINBUTTON), HTMINBUTTON},
      // A slot's zone runs from its left to the next slot's, both ends in.
      {{400 - 4 - 19, 10}, HTCLOSE},
      {{400 - 4, 10}, HTCLOSE},
      {{400 - 4 - 2 * 19, 3}, HTMAXBUTTON},
      {{4, 10}, HTSYSMENU},
      {{20, 19}, HTSYSMENU},
      {{200, 10}, HTCAPTION},
      {{200, 20}, HTCAPTION},
      // The frame: sizing edges and corners as the platform answers them.
      {{200, 0}, HTTOP},
      {{200, 299}, HTBOTTOM},
      {{1, 150}, HTLEFT},
      {{398, 150}, HTRIGHT},
      {{1, 1}, HTTOPLEFT},
      {{398, 298}, HTBOTTOMRIGHT},
      {{1, 298}, HTBOTTOMLEFT},
      {{30, 30}, HTMENU},
      {{200, 150}, HTCLIENT},
  };
  for (const auto& c : cases) EXPECT_EQ(HitAt(form, c.P), c.Code) << c.P.X << "," << c.P.Y;
}

TEST_F(ProviderTest, TitleButtonsTurnHotPressAndTrackThePointer) {
  MakeForm();
  UseSkin("Test");
  Show();
  const TPoint close = ButtonCentre(HTCLOSE), min = ButtonCentre(HTMINBUTTON);
  MoveTo(close);
  EXPECT_EQ(provider->HotButton(), HTCLOSE);
  EXPECT_EQ(WindowPixel(close.X, close.Y), TSkinColours::Button(HTCLOSE, 1));
  MoveTo(min);
  EXPECT_EQ(WindowPixel(close.X, close.Y), TSkinColours::Button(HTCLOSE, 0));
  EXPECT_EQ(WindowPixel(min.X, min.Y), TSkinColours::Button(HTMINBUTTON, 1));
  MoveTo({200, 10});
  EXPECT_EQ(provider->HotButton(), 0);
  EXPECT_EQ(WindowPixel(min.X, min.Y), TSkinColours::Button(HTMINBUTTON, 0));
  // Pressed, the button follows the pointer: pressed over itself, normal
  // elsewhere, and no other button turns hot meanwhile.
  MoveTo(close);
  Press(close);
  EXPECT_EQ(provider->PressedButton(), HTCLOSE);
  EXPECT_EQ(WindowPixel(close.X, close.Y), TSkinColours::Button(HTCLOSE, 2));
  MoveTo(min);
  EXPECT_EQ(WindowPixel(close.X, close.Y), TSkinColours::Button(HTCLOSE, 0));
  EXPECT_EQ(WindowPixel(min.X, min.Y), TSkinColours::Button(HTMINBUTTON, 0));
  MoveTo({200, 150});
  MoveTo(close);
  EXPECT_EQ(WindowPixel(close.X, close.Y), TSkinColours::Button(HTCLOSE, 2));
  // Moved off and released: nothing happens.
  MoveTo({200, 150});
  Release({200, 150});
  session.Flush();
  EXPECT_EQ(provider->PressedButton(), 0);
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(WindowPixel(close.X, close.Y), TSkinColours::Button(HTCLOSE, 0));
  // Released over another button: nothing either.
  MoveTo(close);
  Press(close);
  MoveTo(min);
  Release(min);
  session.Flush();
  EXPECT_TRUE(form->Visible());
  EXPECT_EQ(form->WindowState(), wsNormal);
  // Released over itself: the form closes.
  MoveTo(close);
  Press(close);
  Release(close);
  session.Flush();
  EXPECT_FALSE(form->Visible());
}

TEST_F(ProviderTest, LeavingTheWindowTakesTheHotLookAway) {
  MakeForm();
  UseSkin("Test");
  Show();
  const TPoint close = ButtonCentre(HTCLOSE);
  MoveTo(close);
  ASSERT_EQ(provider->HotButton(), HTCLOSE);
  MoveTo({600, -40});
  session.Flush();
  EXPECT_EQ(provider->HotButton(), 0);
  EXPECT_EQ(WindowPixel(close.X, close.Y), TSkinColours::Button(HTCLOSE, 0));
}

TEST_F(ProviderTest, MaximiseShowsRestoreAndTheButtonAndDoubleClickSwitchBack) {
  MakeForm();
  UseSkin("Test");
  Show();
  const TPoint max = ButtonCentre(HTMAXBUTTON);
  MoveTo(max);
  Press(max);
  Release(max);
  session.Flush();
  ASSERT_TRUE(IsZoomed(form->Handle()));
  // The frame lies just outside the work area, the cache is the new size.
  const TRect area = GetWorkArea();
  EXPECT_EQ(form->Width(), area.Width() + 8);
  EXPECT_EQ(provider->CacheBmp()->Width(), form->Width());
  // The maximise slot shows the restore image.
  const TPoint restore = ButtonCentre(HTMAXBUTTON);
  EXPECT_EQ(WindowPixel(restore.X, restore.Y), TSkinColours::Button(12, 0));
  // No sizing edges and no dragging by the caption.
  EXPECT_EQ(HitAt(form, {1, 300}), HTERROR);
  EXPECT_EQ(HitAt(form, {form->Width() - 3, 300}), HTERROR);
  EXPECT_EQ(HitAt(form, {300, 10}), HTCAPTION);
  const TRect before = form->BoundsRect();
  const TPoint from = ScreenOf({300, 10});
  session.Desktop().Drag(from.X, from.Y, from.X + 50, from.Y + 50);
  EXPECT_EQ(form->BoundsRect(), before);
  // The button restores.
  MoveTo(restore);
  Press(restore);
  Release(restore);
  session.Flush();
  EXPECT_FALSE(IsZoomed(form->Handle()));
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 80, 500, 380}));
  EXPECT_EQ(WindowPixel(ButtonCentre(HTMAXBUTTON).X, ButtonCentre(HTMAXBUTTON).Y),
            TSkinColours::Button(HTMAXBUTTON, 0));
  // A double click on the caption maximises, another restores.
  TPoint caption = ScreenOf({200, 10});
  session.Desktop().DoubleClick(caption.X, caption.Y);
  session.Flush();
  EXPECT_TRUE(IsZoomed(form->Handle()));
  caption = ScreenOf({200, 10});
  session.Desktop().DoubleClick(caption.X, caption.Y);
  session.Flush();
  EXPECT_FALSE(IsZoomed(form->Handle()));
}

TEST_F(ProviderTest, TheCaptionDragsAndTheEdgesSizeTheWindow) {
  MakeForm();
  UseSkin("Test");
  Show();
  TPoint from = ScreenOf({200, 10});
  session.Desktop().Drag(from.X, from.Y, from.X + 40, from.Y + 30);
  session.Flush();
  EXPECT_EQ(form->BoundsRect(), (TRect{140, 110, 540, 410}));
  from = ScreenOf({399, 299});
  session.Desktop().Drag(from.X - 1, from.Y - 1, from.X + 19, from.Y + 9);
  session.Flush();
  EXPECT_EQ(form->Width(), 420);
  EXPECT_EQ(form->Height(), 310);
  // The picture follows the size.
  EXPECT_EQ(provider->CacheBmp()->Width(), 420);
  EXPECT_EQ(WindowPixel(418, 150), TSkinColours::FrameActive);
}

TEST_F(ProviderTest, UnavailableButtonsLookFadedAndDoNotAnswer) {
  MakeForm();
  provider->SetBorderIcons({biSystemMenu, biMinimize});
  UseSkin("Test");
  Show();
  const TPoint max = ButtonCentre(HTMAXBUTTON);
  ASSERT_FALSE(provider->Button(HTMAXBUTTON).Rect.IsEmpty());
  EXPECT_NE(WindowPixel(max.X, max.Y), TSkinColours::Button(HTMAXBUTTON, 0));
  EXPECT_EQ(HitAt(form, max), HTCAPTION);
  MoveTo(max);
  Press(max);
  Release(max);
  session.Flush();
  EXPECT_FALSE(IsZoomed(form->Handle()));
  // The double click does not maximise such a form either.
  const TPoint caption = ScreenOf({200, 10});
  session.Desktop().DoubleClick(caption.X, caption.Y);
  session.Flush();
  EXPECT_FALSE(IsZoomed(form->Handle()));
}

TEST_F(ProviderTest, AFormWithoutFrameLeavesTheHitTestToThePlatform) {
  MakeForm(bsNone);
  UseSkin("Test");
  Show();
  EXPECT_EQ(HitAt(form, {5, 5}), HTCLIENT);
  EXPECT_EQ(WindowPixel(5, 5), TSkinColours::Pattern(5, 5));
}

TEST_F(ProviderTest, ADoubleClickTheDesktopTookForAMoveStillMaximises) {
  MakeForm();
  UseSkin("Test");
  Show();
  // Under a window manager the presses on the caption go to its move; the
  // window system hears of each one.
  TBackendEvent press;
  press.Kind = TBackendEventKind::MoveSizeStarted;
  press.ScreenPos = ScreenOf({200, 10});
  session.Desktop().Inject(press);
  session.Desktop().Advance(100);
  session.Desktop().Inject(press);
  session.Flush();
  EXPECT_TRUE(IsZoomed(form->Handle()));
  // Two presses far apart in time are two moves.
  ShowWindow(form->Handle(), SW_RESTORE);
  press.ScreenPos = ScreenOf({200, 10});
  session.Desktop().Inject(press);
  session.Desktop().Advance(800);
  session.Desktop().Inject(press);
  session.Flush();
  EXPECT_FALSE(IsZoomed(form->Handle()));
}

// The cursor follows the provider's answer: a sizing arrow on every edge and
// corner, the plain arrow on the title and its buttons, and no sizing arrow
// anywhere on a maximised form's frame.
TEST_F(ProviderTest, EveryEdgeAndCornerShowsItsSizingCursor) {
  MakeForm();
  UseSkin("Test");
  Show();
  const struct {
    TPoint P;
    HCURSOR Normal, Maximized;
  } cases[] = {
      {{200, 0}, IDC_SIZENS, IDC_ARROW},
      {{200, 299}, IDC_SIZENS, IDC_ARROW},
      {{1, 150}, IDC_SIZEWE, IDC_ARROW},
      {{398, 150}, IDC_SIZEWE, IDC_ARROW},
      {{1, 1}, IDC_SIZENWSE, IDC_ARROW},
      {{398, 298}, IDC_SIZENWSE, IDC_ARROW},
      {{398, 1}, IDC_SIZENESW, IDC_ARROW},
      {{1, 298}, IDC_SIZENESW, IDC_ARROW},
      {{200, 10}, IDC_ARROW, IDC_ARROW},
      {ButtonCentre(HTCLOSE), IDC_ARROW, IDC_ARROW},
      {ButtonCentre(HTMINBUTTON), IDC_ARROW, IDC_ARROW},
  };
  for (bool maximized : {false, true}) {
    if (maximized) {
      ShowWindow(form->Handle(), SW_SHOWMAXIMIZED);
      session.Flush();
    }
    for (const auto& c : cases) {
      // The maximised window's points are taken from its far corner alike.
      const TPoint p{c.P.X > 200 ? form->Width() - (400 - c.P.X) : c.P.X,
                     c.P.Y > 150 ? form->Height() - (300 - c.P.Y) : c.P.Y};
      MoveTo({200, 150});
      MoveTo(p);
      EXPECT_EQ(GetCursor(), maximized ? c.Maximized : c.Normal)
          << p.X << "," << p.Y << (maximized ? " maximised" : "");
    }
  }
}

// The minimise button minimises a form that is not the main one; shown again,
// the form comes back with its skinned frame and no button left hot.
TEST_F(ProviderTest, TheMinimiseButtonMinimisesAndTheFormComesBackSkinned) {
  MakeForm();
  UseSkin("Test");
  Show();
  const TPoint min = ButtonCentre(HTMINBUTTON);
  MoveTo(min);
  Press(min);
  Release(min);
  session.Flush();
  ASSERT_TRUE(IsIconic(form->Handle()));
  EXPECT_EQ(form->WindowState(), wsMinimized);
  EXPECT_EQ(provider->HotButton(), 0);
  // A minimised form comes back from the system menu's Restore.
  provider->SystemMenu()->UpdateItems();
  ASSERT_TRUE(provider->SystemMenu()->ItemRestore->Enabled());
  provider->SystemMenu()->ItemRestore->Click();
  session.Flush();
  EXPECT_FALSE(IsIconic(form->Handle()));
  EXPECT_EQ(form->BoundsRect(), (TRect{100, 80, 500, 380}));
  EXPECT_EQ(WindowPixel(1, 150), TSkinColours::FrameActive);
  EXPECT_EQ(WindowPixel(min.X, min.Y), TSkinColours::Button(HTMINBUTTON, 0));
}

// Points far from the origin keep their whole value: a form beyond 32767
// pixels or above the screen's top answers as one at the origin does.
TEST_F(ProviderTest, TheHitTestTakesPointsFarFromTheOrigin) {
  MakeForm();
  UseSkin("Test");
  Show();
  const TPoint close = ButtonCentre(HTCLOSE);
  for (const TPoint at : {TPoint{40000, 100}, TPoint{-33000, -40000}, TPoint{70000, 70000}}) {
    SetWindowPos(form->Handle(), 0, at.X, at.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    TRect r;
    GetWindowRect(form->Handle(), &r);
    ASSERT_EQ(r.TopLeft(), at);
    EXPECT_EQ(HitAt(form, close), HTCLOSE) << at.X << "," << at.Y;
    EXPECT_EQ(HitAt(form, {200, 10}), HTCAPTION) << at.X << "," << at.Y;
    EXPECT_EQ(HitAt(form, {398, 298}), HTBOTTOMRIGHT) << at.X << "," << at.Y;
  }
}

// A button turned hot and back is repainted over the very background it was
// drawn on: without a title section the form's pattern (a colour for every
// pixel) lies behind the buttons, so a background kept or put back one pixel
// off would show.
TEST_F(ProviderTest, AHoverLeavesTheTitleAsItWasAroundTheButtons) {
  TSkinParts plain;
  plain.Title = false;
  skins.Write("Plain", plain);
  MakeForm();
  UseSkin("Plain");
  Show();
  const int height = provider->Geometry().TopBorderHeight();
  auto band = [&](bool screen) {
    session.Flush();
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
      for (int x = 300; x < 400; ++x) {
        const TPoint s = ScreenOf({x, y});
        pixels.push_back(screen ? session.Desktop().DesktopPixel(s.X, s.Y) : uint32_t(CachePixel(x, y)));
      }
    return pixels;
  };
  const std::vector<uint32_t> cache = band(false), shown = band(true);
  for (int code : {HTCLOSE, HTMAXBUTTON, HTMINBUTTON}) {
    MoveTo(ButtonCentre(code));
    ASSERT_EQ(provider->HotButton(), code);
  }
  MoveTo({200, 150});
  ASSERT_EQ(provider->HotButton(), 0);
  EXPECT_EQ(band(false), cache);
  EXPECT_EQ(band(true), shown);
}

}  // namespace velmora::test
