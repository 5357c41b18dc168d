// The skinned scroll bar driven as a person drives it: the pointer lights
// the part under it, arrows and the track repeat on the virtual clock, the
// slider follows a drag (OnChange held back until the release when not
// smooth), keys move it skinned or not, and the owner hears every change
// with the value before it.
#include <vector>

#include "ScrollBarTestUtil.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {

class qScrollBarTest : public ScrollBarTest {
 protected:
  // The three parts the pointer lights, as (first button, second button, slider).
  std::array<int, 3> Lit(const TqScrollBar* bar) {
    return {bar->PartState(spFirstButton), bar->PartState(spSecondButton), bar->PartState(spSlider)};
  }
  std::vector<std::pair<int, int>> changes;  // (OldValue, Position) of each OnChange
  void Listen(TqScrollBar* bar) {
    bar->OnChange = [this, bar](TObject*, int old) { changes.emplace_back(old, bar->Position()); };
  }
};

TEST_F(qScrollBarTest, NewBarHasItsDefaultsAndKind) {
  TqScrollBar bar(nullptr);
  EXPECT_EQ(bar.Width(), 121);
  EXPECT_EQ(bar.Height(), GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_EQ(bar.Kind(), sbHorizontal);
  EXPECT_EQ(bar.Min(), 0);
  EXPECT_EQ(bar.Max(), 100);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 1);
  EXPECT_TRUE(bar.Smooth());
  EXPECT_TRUE(bar.TabStop());
  EXPECT_EQ(bar.qLook()->KindCode, kind::ScrollBar);
  EXPECT_FALSE(bar.qLook()->IsHot());
  // A new kind turns the bar across.
  bar.SetKind(sbVertical);
  EXPECT_EQ(bar.Width(), GetSystemMetrics(SM_CYHSCROLL));
  EXPECT_EQ(bar.Height(), 121);
  bar.SetSmallChange(0);
  bar.SetLargeChange(100000);
  EXPECT_EQ(bar.SmallChange(), 1);
  EXPECT_EQ(bar.LargeChange(), 32767);
  bar.SetPageSize(-5);
  EXPECT_EQ(bar.PageSize(), 0);
}

TEST_F(qScrollBarTest, ThePointerLightsThePartUnderIt) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetPosition(50);  // slider 93..107
  const TqScrollBarLayout l = bar->Layout();
  ASSERT_EQ(l.Slider, (TRect{93, 0, 107, 16}));
  for (int x = 0; x < 200; ++x) {
    MoveTo(bar, x, 8);
    const TPoint p{x, 8};
    const std::array<int, 3> want{l.FirstButton.Contains(p), l.SecondButton.Contains(p),
                                  l.Slider.Contains(p)};
    ASSERT_EQ(Lit(bar), want) << x;
    ASSERT_EQ(bar->PartState(spFirstTrack), 1) << x;
    ASSERT_EQ(bar->PartState(spSecondTrack), 1) << x;
    // The hit test answers as the window's own.
    const TPoint s = ScreenAt(bar, x, 8);
    ASSERT_EQ(SendMessage(bar->Handle(), WM_NCHITTEST, 0, PointToLParam(s.X, s.Y)), HTCLIENT);
  }
  MoveTo(form, 300, 200);
  for (TqScrollPart part : {spFirstButton, spSecondButton, spFirstTrack, spSecondTrack, spSlider})
    EXPECT_EQ(bar->PartState(part), 0) << part;
  // Entering straight onto a part lights it at once.
  MoveTo(bar, 190, 8);
  EXPECT_EQ(Lit(bar), (std::array<int, 3>{0, 1, 0}));
}

TEST_F(qScrollBarTest, ArrowsStepAndRepeatEveryHundredMilliseconds) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetPosition(50);
  Listen(bar);
  MoveTo(bar, 190, 8);
  const int builds = bar->CacheBuilds();
  PressAt(bar, 190, 8);
  EXPECT_EQ(bar->Position(), 51);
  EXPECT_EQ(bar->PartState(spSecondButton), 2);
  // The press and its step are painted once.
  EXPECT_EQ(bar->CacheBuilds(), builds + 1);
  session.Desktop().Advance(99);
  EXPECT_EQ(bar->Position(), 51);
  session.Desktop().Advance(1);
  EXPECT_EQ(bar->Position(), 52);
  session.Desktop().Advance(500);
  EXPECT_EQ(bar->Position(), 57);
  ReleaseAt(bar, 190, 8);
  EXPECT_EQ(bar->PartState(spSecondButton), 1);
  EXPECT_EQ(bar->RepeatTimer(), nullptr);
  session.Desktop().Advance(1000);
  EXPECT_EQ(bar->Position(), 57);
  ASSERT_EQ(changes.size(), 7u);
  for (size_t i = 0; i < changes.size(); ++i) EXPECT_EQ(changes[i], (std::pair{50 + int(i), 51 + int(i)}));
  // The first arrow with SmallChange 5 down to the bottom of the range.
  bar->SetSmallChange(5);
  PressAt(bar, 4, 8);
  session.Desktop().Advance(2000);
  EXPECT_EQ(bar->Position(), 0);
  ReleaseAt(bar, 4, 8);
}

TEST_F(qScrollBarTest, AnArrowAtTheEndShowsPressedAndChangesNothing) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  Listen(bar);
  PressAt(bar, 4, 8);
  EXPECT_EQ(bar->PartState(spFirstButton), 2);
  EXPECT_EQ(bar->RepeatTimer(), nullptr);
  session.Desktop().Advance(500);
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_TRUE(changes.empty());
  // Moving off the pressed arrow releases it; releasing outside changes nothing.
  MoveTo(bar, 60, 8);
  EXPECT_EQ(bar->PartState(spFirstButton), 0);
  ReleaseAt(bar, 60, 8);
  EXPECT_TRUE(changes.empty());
}

TEST_F(qScrollBarTest, HoldingTheTrackPagesUntilTheSliderReachesThePointer) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetLargeChange(10);
  Listen(bar);
  PressAt(bar, 150, 8);  // the value under it is 82
  ASSERT_EQ(bar->PositionFromPoint({150, 8}), 82);
  EXPECT_EQ(bar->Position(), 10);
  EXPECT_EQ(bar->PartState(spSecondTrack), 2);
  std::vector<int> seen;
  for (int i = 0; i < 12; ++i) {
    session.Desktop().Advance(100);
    seen.push_back(bar->Position());
  }
  EXPECT_EQ(seen, (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 90, 90, 90, 90, 90}));
  EXPECT_EQ(bar->RepeatTimer(), nullptr);  // freed once the slider passed the pointer
  ReleaseAt(bar, 150, 8);
  EXPECT_EQ(bar->PartState(spSecondTrack), 0);
  // Paging back from the far side of the slider.
  PressAt(bar, 40, 8);  // under it: 11
  session.Desktop().Advance(1000);
  EXPECT_EQ(bar->Position(), 10);
  ReleaseAt(bar, 40, 8);
  EXPECT_EQ(changes.size(), 17u);
}

TEST_F(qScrollBarTest, TheSliderFollowsADragWhereverThePointerGoes) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  for (TScrollBarKind kind : {sbHorizontal, sbVertical}) {
    TqScrollBar* bar = kind == sbHorizontal ? Bar(form, 200, 16) : Bar(form, 16, 200, sbVertical);
    auto at = [kind](int along) { return kind == sbHorizontal ? TPoint{along, 8} : TPoint{8, along}; };
    Listen(bar);
    changes.clear();
    // Grab the slider three pixels right of its centre (23).
    TPoint p = at(26);
    PressAt(bar, p.X, p.Y);
    EXPECT_EQ(bar->PartState(spSlider), 2);
    ASSERT_NE(bar->RepeatTimer(), nullptr);
    EXPECT_EQ(GetCapture(), bar->Handle());
    p = at(26 + 77);
    MoveTo(bar, p.X, p.Y);
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(bar->Layout().SliderCenter, 100);
    // Far outside the bar the capture keeps the drag going, to either end.
    p = at(1000);
    MoveTo(bar, p.X, p.Y);
    EXPECT_EQ(bar->Position(), 100);
    p = at(-1000);
    MoveTo(bar, p.X, p.Y);
    EXPECT_EQ(bar->Position(), 0);
    session.Desktop().Advance(300);  // the drag timer holds it there
    EXPECT_EQ(bar->Position(), 0);
    p = at(26 + 154);
    ReleaseAt(bar, p.X, p.Y);
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_EQ(bar->PartState(spSlider), 1);  // released over it
    EXPECT_EQ(bar->RepeatTimer(), nullptr);
    EXPECT_EQ(GetCapture(), nullptr);
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes.front(), (std::pair{0, 50}));
    EXPECT_EQ(changes.back(), (std::pair{0, 100}));
    delete bar;
  }
}

TEST_F(qScrollBarTest, WithoutSmoothADragRaisesOneChangeAtTheRelease) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetSmooth(false);
  bar->SetPosition(10);  // centre 23 + 15
  Listen(bar);
  PressAt(bar, 38, 8);
  MoveTo(bar, 60, 8);
  MoveTo(bar, 38 + 62, 8);
  EXPECT_EQ(bar->Position(), 50);  // the position moves ...
  EXPECT_TRUE(changes.empty());    // ... the owner hears of it at the end
  ReleaseAt(bar, 38 + 62, 8);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0], (std::pair{10, 50}));
  // A press and release without a move still ends the slide with a change.
  PressAt(bar, 100, 8);
  ReleaseAt(bar, 100, 8);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[1], (std::pair{50, 50}));
  // Moves after the release are plain changes again.
  bar->SetPosition(20);
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(qScrollBarTest, ADragWhoseReleaseWentElsewhereEndsOnTheNextTick) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetSmooth(false);
  Listen(bar);
  PressAt(bar, 23, 8);
  MoveTo(bar, 100, 8);
  // Something takes the mouse away (a dialog, say); the release lands elsewhere.
  ReleaseCapture();
  ReleaseAt(form, 300, 200);
  EXPECT_EQ(bar->PartState(spSlider), 2);
  session.Desktop().Advance(100);
  EXPECT_EQ(bar->PartState(spSlider), 0);
  EXPECT_EQ(bar->RepeatTimer(), nullptr);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, 0);
  // The drag does not come back with the next move over the bar.
  const int pos = bar->Position();
  MoveTo(bar, 150, 8);
  EXPECT_EQ(bar->Position(), pos);
}

TEST_F(qScrollBarTest, APressEndsWhenTheBarIsDisabledOrTheSkinGoes) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetSmooth(false);
  Listen(bar);
  PressAt(bar, 23, 8);
  MoveTo(bar, 100, 8);
  bar->SetEnabled(false);
  EXPECT_EQ(bar->PartState(spSlider), 0);
  EXPECT_EQ(bar->RepeatTimer(), nullptr);
  EXPECT_EQ(GetCapture(), nullptr);
  ASSERT_EQ(changes.size(), 1u);  // the held change is not lost
  EXPECT_EQ(changes[0], (std::pair{0, 50}));
  ReleaseAt(bar, 100, 8);
  bar->SetEnabled(true);
  // An arrow held while the skin goes stops repeating and shows nothing pressed.
  PressAt(bar, 190, 8);
  EXPECT_EQ(bar->Position(), 51);
  manager->SetActive(false);
  session.Desktop().Advance(500);
  EXPECT_EQ(bar->Position(), 51);
  EXPECT_EQ(bar->PartState(spSecondButton), 0);
  ReleaseAt(bar, 190, 8);
  EXPECT_EQ(bar->Position(), 51);
}

TEST_F(qScrollBarTest, KeysMoveTheBarSkinnedOrNot) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetSmallChange(3);
  bar->SetLargeChange(25);
  Listen(bar);
  int keysSeen = 0;
  bar->OnKeyDown = [&](TObject*, int&, TShiftState) { ++keysSeen; };
  bar->SetFocus();
  ASSERT_TRUE(bar->Focused());
  struct Step {
    int key, position;
  };
  const Step steps[] = {{VK_RIGHT, 3}, {VK_DOWN, 6},  {VK_NEXT, 31},  {VK_LEFT, 28}, {VK_UP, 25},
                        {VK_PRIOR, 0}, {VK_END, 100}, {VK_NEXT, 100}, {VK_HOME, 0}};
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(bar->Position(), s.position) << s.key;
  }
  EXPECT_EQ(keysSeen, 9);  // every key goes on to OnKeyDown
  EXPECT_EQ(changes.size(), 8u);
  // Without a skin the keys still move it, quietly.
  manager->SetActive(false);
  ASSERT_FALSE(SkinData.Active);
  Key(VK_END);
  Key(VK_LEFT);
  EXPECT_EQ(bar->Position(), 97);
  EXPECT_EQ(changes.size(), 8u);
}

TEST_F(qScrollBarTest, WithoutASkinTheBarKeepsItsValuesAndLeavesThePointerAlone) {
  TForm* form = MakeForm();
  form->SetColor(RGB(10, 120, 30));
  form->Show();
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetPosition(40);
  int downs = 0;
  bar->OnMouseDown = [&](TObject*, TMouseButtonKind, TShiftState, int, int) { ++downs; };
  Listen(bar);
  PressAt(bar, 190, 8);
  session.Desktop().Advance(500);
  ReleaseAt(bar, 190, 8);
  EXPECT_EQ(bar->Position(), 40);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(bar->RepeatTimer(), nullptr);
  bar->SetPosition(70);
  EXPECT_EQ(bar->Position(), 70);
  EXPECT_TRUE(changes.empty());
  // Nothing of its own is drawn: the window is erased in the form's colour.
  bar->Invalidate();
  for (int x : {2, 50, 100, 150, 197}) EXPECT_EQ(ControlPixel(bar, x, 8), RGB(10, 120, 30)) << x;
  EXPECT_EQ(bar->CacheBuilds(), 0);
}

TEST_F(qScrollBarTest, EqualBoundsAreAnEmptyRangeAndReversedOnesAreReported) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetPosition(30);
  bar->SetMax(30);
  bar->SetMin(30);
  EXPECT_TRUE(dialogs.Messages.empty());
  EXPECT_EQ(bar->Position(), 30);
  EXPECT_TRUE(bar->Layout().Slider.IsEmpty());
  // An empty range pages nowhere and has no slider to grab.
  PressAt(bar, 100, 8);
  ReleaseAt(bar, 100, 8);
  EXPECT_EQ(bar->Position(), 30);
  // Max below Min is reported with the Max it was given, and kept.
  bar->SetMax(4);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Type, mtError);
  EXPECT_EQ(dialogs.Messages[0].Text, "Scrollbar property out of range\n\rMax = 4");
  EXPECT_EQ(bar->Min(), 30);
  EXPECT_EQ(bar->Max(), 4);
  EXPECT_EQ(bar->Position(), 4);
  // Both ends at once, in either direction, raise nothing.
  bar->SetParams(250, 200, 300);
  EXPECT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(bar->Position(), 250);
  bar->SetParams(5, 0, 10);
  EXPECT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(bar->Position(), 5);
}

TEST_F(qScrollBarTest, FormDataInAnyOrderEndsConsistent) {
  TForm* form = MakeForm();
  form->SetName("BarForm");
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetName("qScrollBar1");
  bar->SetParams(250, 200, 300);
  bar->SetPageSize(20);
  bar->SetSmallChange(4);
  bar->SetLargeChange(40);
  bar->SetSmooth(false);
  const String text = WriteComponentToText(form);
  EXPECT_EQ(text.find("TabStop"), std::string::npos) << text;
  EXPECT_NE(text.find("Min = 200"), std::string::npos) << text;
  delete form;
  // The same text with Max read before Min, and before Position.
  String reordered = text;
  const auto line = [&](const String& key) {
    const size_t at = reordered.find(key);
    const size_t start = reordered.rfind('\n', at) + 1;
    const size_t end = reordered.find('\n', at) + 1;
    String l = reordered.substr(start, end - start);
    reordered.erase(start, end - start);
    return std::pair{start, l};
  };
  auto [minAt, minLine] = line("Min = ");
  auto [maxAt, maxLine] = line("Max = ");
  reordered.insert(minAt, maxLine + minLine);
  ASSERT_LT(reordered.find("Max = "), reordered.find("Min = "));
  for (const String& t : {text, reordered}) {
    auto* read = dynamic_cast<TForm*>(ReadComponentFromText(t, nullptr, Application));
    ASSERT_NE(read, nullptr);
    auto* b = dynamic_cast<TqScrollBar*>(read->FindComponent("qScrollBar1"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Min(), 200);
    EXPECT_EQ(b->Max(), 300);
    EXPECT_EQ(b->Position(), 250);
    EXPECT_EQ(b->PageSize(), 20);
    EXPECT_EQ(b->SmallChange(), 4);
    EXPECT_EQ(b->LargeChange(), 40);
    EXPECT_FALSE(b->Smooth());
    delete read;
  }
  EXPECT_TRUE(dialogs.Messages.empty());
  // A pair that is reversed whatever the order is reported once, after loading.
  String reversed = text;
  reversed.replace(reversed.find("Min = 200"), 9, "Min = 400");
  auto* read = dynamic_cast<TForm*>(ReadComponentFromText(reversed, nullptr, Application));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(dialogs.Messages.size(), 1u);
  delete read;
}

TEST_F(qScrollBarTest, ScrollNotificationsGoThroughOnScroll) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  bar->SetParams(100000, 0, 200000);
  bar->SetSmallChange(7);
  bar->SetLargeChange(1000);
  std::vector<TScrollCode> codes;
  bar->OnScroll = [&](TObject*, TScrollCode code, int& pos) {
    codes.push_back(code);
    if (code == scEndScroll) pos = 5;  // the handler may change the value
  };
  auto notify = [&](int code) {
    SendMessage(form->Handle(), WM_HSCROLL, MakeLong(code, 0), HwndToInt(bar->Handle()));
  };
  notify(SB_LINEDOWN);
  EXPECT_EQ(bar->Position(), 100007);
  notify(SB_PAGEUP);
  EXPECT_EQ(bar->Position(), 99007);
  notify(SB_BOTTOM);
  EXPECT_EQ(bar->Position(), 200000);
  notify(SB_TOP);
  EXPECT_EQ(bar->Position(), 0);
  // The thumb's position is read whole from the window's scroll information.
  SCROLLINFO si;
  si.fMask = SIF_TRACKPOS;
  si.nTrackPos = 123456;
  SetScrollInfo(bar->Handle(), SB_CTL, &si, false);
  notify(SB_THUMBTRACK);
  EXPECT_EQ(bar->Position(), 123456);
  notify(SB_ENDSCROLL);
  EXPECT_EQ(bar->Position(), 5);
  EXPECT_EQ(codes, (std::vector<TScrollCode>{scLineDown, scPageUp, scBottom, scTop, scTrack, scEndScroll}));
  // The window's own scroll information follows the bar, whole.
  bar->SetPosition(150000);
  si.fMask = SIF_POS | SIF_RANGE;
  ASSERT_TRUE(GetScrollInfo(bar->Handle(), SB_CTL, &si));
  EXPECT_EQ(si.nMax, 200000);
  EXPECT_EQ(si.nPos, 150000);
  // The mouse never raises OnScroll.
  codes.clear();
  PressAt(bar, 190, 8);
  ReleaseAt(bar, 190, 8);
  EXPECT_TRUE(codes.empty());
}

TEST_F(qScrollBarTest, PaintLockHoldsPaintsUntilItGoes) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  TqScrollBar* bar = Bar(form, 200, 16);
  const int builds = bar->CacheBuilds();
  bar->SetPaintLocked(true);
  bar->SetMax(1000);
  bar->SetPageSize(100);
  bar->SetPosition(500);
  session.Flush();
  EXPECT_EQ(bar->CacheBuilds(), builds);
  EXPECT_TRUE(bar->PaintLocked());
  bar->SetPaintLocked(false);
  session.Flush();
  EXPECT_EQ(bar->CacheBuilds(), builds + 1);
  // Unlocked, a position change paints at once, before any message is handled.
  bar->SetPosition(600);
  EXPECT_EQ(bar->CacheBuilds(), builds + 2);
  // An exposure copies the picture without painting it again.
  form->Invalidate();
  session.Flush();
  EXPECT_EQ(bar->CacheBuilds(), builds + 2);
}

TEST_F(qScrollBarTest, ABarThatIsNoTabStopLeavesTheFocusAlone) {
  TScrollSkin skin;
  TForm* form = SkinnedForm(skin);
  auto* other = Make<TqScrollBar>(form, 20, 100, 200, 16);
  TqScrollBar* bar = Bar(form, 200, 16);
  other->SetFocus();
  bar->SetTabStop(false);
  PressAt(bar, 190, 8);
  ReleaseAt(bar, 190, 8);
  EXPECT_TRUE(other->Focused());
  EXPECT_EQ(bar->Position(), 1);
  bar->SetTabStop(true);
  PressAt(bar, 190, 8);
  ReleaseAt(bar, 190, 8);
  EXPECT_TRUE(bar->Focused());
}

}  // namespace velmora::test
