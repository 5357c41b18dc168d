// The messages of the family each style object handles: the style kinds it
// answers, group filtering (the inherited group, the republished one, the
// wildcard 21), the dirty flags, hot state, and the order of a skin switch.
#include "CoreTestControls.h"
#include "foundation/qLookSimply.h"
#include "foundation/qVclUtils.h"

namespace velmora::test {

class StyleMessagesTest : public CoreTest {
 protected:
  template <class T>
  T* Make(TWinControl* parent, int x, int y) {
    auto* c = new T(form);
    c->SetParent(parent);
    c->SetBounds(x, y, 60, 30);
    return c;
  }
};

TEST_F(StyleMessagesTest, QueryStyleAnswersKindAndObject) {
  auto* panel = Make<TqTestPanel>(form, 0, 0);
  auto* button = Make<TqTestButton>(form, 100, 0);
  auto* edit = Make<TqTestEdit>(form, 200, 0);
  struct Case {
    TControl* control;
    TObject* style;
    int kind;
  } cases[] = {{panel, panel->qLook(), qskPassiveBackground},
               {button, button->qLook(), qskActiveBackground},
               {edit, edit->qLook(), qskFull}};
  for (const Case& c : cases) {
    TMessage m = {QM_QUERYSTYLE, 0, 0, 0};
    c.control->WindowProc(m);
    EXPECT_EQ(m.Result, 1);
    EXPECT_EQ(m.WParam, c.kind);
    EXPECT_EQ(reinterpret_cast<TObject*>(m.LParam), c.style);
    EXPECT_EQ(StyleOf(c.control), c.style);
  }
}

TEST_F(StyleMessagesTest, SkinReactionsFollowTheInheritedGroup) {
  auto* button = Make<TqTestButton>(form, 0, 0);
  TqActiveBGStyle* s = button->qLook();
  session.Flush();
  ASSERT_FALSE(s->BGChanged);
  // The republished group does not filter the skin reactions.
  s->SetGroupIndex(5);
  button->Perform(QM_SETBGCHANGED, 0, -1);
  EXPECT_TRUE(s->BGChanged);
  button->Perform(QM_SETBGCHANGED, 5, 0);
  EXPECT_TRUE(s->BGChanged);  // group 5 is not the inherited value 0
  button->Perform(QM_SETBGCHANGED, 0, 0);
  EXPECT_FALSE(s->BGChanged);
  // The inherited group filters.
  s->TqGenStyle::SetGroupIndex(3);
  button->Perform(QM_SETBGCHANGED, 0, -1);
  EXPECT_FALSE(s->BGChanged);
  button->Perform(QM_SETBGCHANGED, 3, -1);
  EXPECT_TRUE(s->BGChanged);
}

TEST_F(StyleMessagesTest, SetBGChangedIsIgnoredWhileTheSkinUpdates) {
  auto* button = Make<TqTestButton>(form, 0, 0);
  session.Flush();
  SkinUpdating = true;
  button->Perform(QM_SETBGCHANGED, 0, -1);
  EXPECT_FALSE(button->qLook()->BGChanged);
  // The first QM_SKINCHANGED ends the update.
  button->Perform(QM_SKINCHANGED, 0, 0);
  EXPECT_FALSE(SkinUpdating);
  EXPECT_TRUE(button->qLook()->BGChanged);
  EXPECT_TRUE(button->qLook()->RegionChanged);
}

TEST_F(StyleMessagesTest, BackgroundBroadcastTakesTheGroupOrTheWildcard) {
  auto* panel = Make<TqTestPanel>(form, 0, 0);
  TqPassiveBGStyle* s = panel->qLook();
  s->SetGroupIndex(4);
  TPicture picture;
  picture.SetGraphic(SolidBitmap(5, 5, clRed).get());
  const auto lp = reinterpret_cast<intptr_t>(static_cast<TObject*>(&picture));
  panel->Perform(QM_CM_BACKGROUND, 4, lp);
  EXPECT_TRUE(s->Background()->Image()->Image()->Empty());  // not listening
  s->Background()->SetListenMSG(true);
  EXPECT_EQ(panel->Perform(QM_CM_BACKGROUND, 2, lp), 1);
  EXPECT_TRUE(s->Background()->Image()->Image()->Empty());  // another group
  panel->Perform(QM_CM_BACKGROUND, QM_WILDCARD_GROUP, lp);
  EXPECT_EQ(s->Background()->Image()->Image()->Width(), 5);
  s->Background()->Image()->Image()->Assign(nullptr);
  panel->Perform(QM_CM_BACKGROUND, 4, lp);
  EXPECT_EQ(s->Background()->Image()->Image()->Width(), 5);
}

TEST_F(StyleMessagesTest, FaceFollowsTheParentsColour) {
  auto* panel = Make<TqTestPanel>(form, 0, 0);
  auto* button = Make<TqTestButton>(panel, 5, 5);
  TqPainting* p = button->qLook()->Painting();
  ASSERT_TRUE(p->ParentColor());
  panel->SetColor(0x123456);
  EXPECT_EQ(p->Color(), 0x123456);
  EXPECT_TRUE(p->ParentColor());
  p->SetColor(0x00FF00);  // an own colour ends the following
  EXPECT_FALSE(p->ParentColor());
  panel->SetColor(0x654321);
  EXPECT_EQ(p->Color(), 0x00FF00);
}

TEST_F(StyleMessagesTest, GetCacheAnswersUnlessMemoOrListBox) {
  auto* panel = Make<TqTestPanel>(form, 0, 0);
  ParentCache = TqCacheInfo{};
  panel->Perform(QM_GETCACHE, 0, 0);
  EXPECT_TRUE(ParentCache.Ready);
  EXPECT_EQ(ParentCache.Bmp, panel->qLook()->CacheBmp());
  for (int k : {kind::Memo, kind::CustomListBox}) {
    panel->qLook()->KindCode = k;
    panel->Perform(QM_GETCACHE, 0, 0);
    EXPECT_FALSE(ParentCache.Ready) << k;
  }
}

TEST_F(StyleMessagesTest, HoverChangesTheCacheButNotTheRegion) {
  auto* panel = Make<TqTestPanel>(form, 0, 0);
  panel->SetBounds(0, 0, 200, 150);
  auto* button = Make<TqTestButton>(panel, 10, 10);
  button->qLook()->BtnEffects()->Fading()->SetEnabled(false);
  session.Flush();
  TqActiveBGStyle* s = button->qLook();
  HRGN before = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(button->Handle(), before), ERROR);  // soft corners
  EXPECT_FALSE(PtInRegion(before, 0, 0));
  const int rebuilds = button->CacheRebuilds, panelRebuilds = panel->CacheRebuilds;
  const uint8_t* pixels = s->CacheBmp()->ScanLine(0);
  const TPoint p = button->ClientToScreen({20, 10});
  session.Desktop().MouseMove(p.X, p.Y);
  EXPECT_TRUE(s->IsHot());
  EXPECT_FALSE(s->RegionChanged);
  session.Flush();
  EXPECT_EQ(button->CacheRebuilds, rebuilds + 1);
  EXPECT_EQ(panel->CacheRebuilds, panelRebuilds);  // no region change uncovered the parent
  EXPECT_EQ(s->CacheBmp()->ScanLine(0), pixels);   // same size: the cache is not reallocated
  HRGN after = CreateRectRgn(0, 0, 0, 0);
  GetWindowRgn(button->Handle(), after);
  EXPECT_TRUE(EqualRgn(before, after));
  DeleteObject(before);
  DeleteObject(after);
  // An exposure only copies the cache.
  const int exposed = button->CacheRebuilds;
  InvalidateRect(button->Handle(), nullptr, false);
  session.Flush();
  EXPECT_EQ(button->CacheRebuilds, exposed);
  // A size change rebuilds the region.
  button->SetBounds(10, 10, 70, 30);
  session.Flush();
  HRGN sized = CreateRectRgn(0, 0, 0, 0);
  GetWindowRgn(button->Handle(), sized);
  EXPECT_TRUE(PtInRegion(sized, 68, 0));
  EXPECT_FALSE(PtInRegion(sized, 69, 0));
  DeleteObject(sized);
}

TEST_F(StyleMessagesTest, FocusAndMouseMakeHot) {
  auto* button = Make<TqTestButton>(form, 0, 0);
  button->qLook()->BtnEffects()->Fading()->SetEnabled(false);
  session.Flush();
  TqActiveBGStyle* s = button->qLook();
  EXPECT_FALSE(s->IsHot());
  button->Perform(CM_ENTER, 0, 0);
  EXPECT_TRUE(s->IsHot());
  session.Flush();
  // Entering a focused control does not repaint it.
  EXPECT_EQ(button->Perform(CM_MOUSEENTER, 0, 0), 1);
  EXPECT_FALSE(s->BGChanged);
  button->Perform(CM_EXIT, 0, 0);
  EXPECT_TRUE(s->BGChanged);
  // A group-box kind never becomes hot from the mouse.
  s->KindCode = kind::GroupBox;
  s->MouseAbove = false;
  session.Flush();
  button->Perform(CM_MOUSEENTER, 0, 0);
  EXPECT_FALSE(s->MouseAbove);
  EXPECT_FALSE(s->BGChanged);
}

namespace {

// A push button that is the active default button of its form.
class TqDefaultButton : public TqTestButton {
 public:
  using TqTestButton::TqTestButton;
  bool StyleDefaultActive() const override { return true; }
};

}  // namespace

namespace {

class TFakeControlsManager : public TComponent, public IqControlsManagerSource {
 public:
  using TComponent::TComponent;
  TqManagerShadowSettings Shadow{true, clBlue, 25, 3, 2};
  bool Soft = false;
  TPicture Picture;
  bool ManagerActive() const override { return true; }
  int ManagerGroupIndex() const override { return 2; }
  TqManagerShadowSettings ManagerShadow() const override { return Shadow; }
  bool ManagerSoftControls() const override { return Soft; }
  const TPersistent* ManagerBackground() const override { return &Picture; }
};

}  // namespace

TEST_F(StyleMessagesTest, ControlsManagerAssignReachesItsGroupOnly) {
  auto* panel = Make<TqTestPanel>(form, 0, 0);
  panel->SetBounds(0, 0, 200, 150);
  auto* button = Make<TqTestButton>(panel, 10, 10);
  TFakeControlsManager manager(form);
  manager.Picture.SetGraphic(SolidBitmap(4, 4, clRed).get());
  const auto lp = reinterpret_cast<intptr_t>(static_cast<TObject*>(&manager));
  TqActiveBGStyle* s = button->qLook();
  s->SetGroupIndex(2);
  button->Perform(QM_CM_ASSIGN, 1, lp);
  EXPECT_EQ(s->Manager, nullptr);
  button->Perform(QM_CM_ASSIGN, 2, lp);
  EXPECT_EQ(s->Manager, &manager);
  TqShadow* shadow = s->Effects()->Shadow();
  EXPECT_EQ(shadow->Color(), clBlue);
  EXPECT_EQ(shadow->Offset(), 3);
  EXPECT_FALSE(shadow->Enabled());  // never switched on here: DontUse holds
  EXPECT_FALSE(s->SoftControl());
  EXPECT_TRUE(s->Background()->Image()->Image()->Empty());  // not listening
  shadow->SetEnabled(true);
  shadow->SetEnabled(false);
  s->Background()->SetListenMSG(true);
  button->Perform(QM_CM_ASSIGN, 2, lp);
  EXPECT_TRUE(shadow->Enabled());
  EXPECT_EQ(s->Background()->Image()->Image()->Width(), 4);
  session.Flush();
}

TEST_F(StyleMessagesTest, DisabledDefaultButtonIsNotHot) {
  auto* b = new TqDefaultButton(form);
  b->SetParent(form);
  EXPECT_TRUE(b->qLook()->IsHot());
  b->SetEnabled(false);
  EXPECT_FALSE(b->qLook()->IsHot());
}

TEST_F(StyleMessagesTest, SkinSwitchResolvesEveryControlBeforeAnyRepaint) {
  auto* panel = Make<TqTestPanel>(form, 0, 0);
  panel->SetBounds(0, 0, 200, 150);
  auto* a = Make<TqTestButton>(panel, 10, 10);
  auto* b = Make<TqTestButton>(form, 250, 10);
  session.Flush();
  a->PaintOrderLog.clear();
  b->PaintOrderLog.clear();

  TSkinTables skin;
  skin.AddSection("TqTestPanel", clWhite);
  skin.AddSection("TqTestButton", clRed);
  SkinUpdating = true;
  SkinData.Active = false;
  BroadcastToForms(QM_SKINCHANGING);
  SkinData.Active = true;
  BroadcastToForms(QM_SKINCHANGED);
  // Every style holds its new section, and nothing has painted yet.
  EXPECT_EQ(panel->qLook()->SkinIndex, 0);
  EXPECT_EQ(a->qLook()->SkinIndex, 1);
  EXPECT_EQ(b->qLook()->SkinIndex, 1);
  EXPECT_TRUE(a->PaintOrderLog.empty());
  EXPECT_TRUE(b->PaintOrderLog.empty());
  BroadcastToForms(QM_REPAINT);
  session.Flush();
  // Every rebuild saw the resolved section.
  ASSERT_FALSE(a->PaintOrderLog.empty());
  ASSERT_FALSE(b->PaintOrderLog.empty());
  for (int index : a->PaintOrderLog) EXPECT_EQ(index, 1);
  for (int index : b->PaintOrderLog) EXPECT_EQ(index, 1);
  EXPECT_EQ(ScreenPixel(a, 30, 15), RGBOf(clRed));

  // Removing the skin goes back to the own properties.
  BroadcastToForms(QM_SKINREMOVED);
  EXPECT_EQ(a->qLook()->SkinIndex, -1);
  EXPECT_TRUE(a->qLook()->RegionChanged);
}

namespace {

// A component outside the window tree that takes broadcasts itself.
class TCountingReceiver : public TComponent, public TqBroadcastReceiver {
 public:
  explicit TCountingReceiver(TComponent* owner) : TComponent(owner), TqBroadcastReceiver(this) {}
  void ReceiveBroadcast(TMessage& m) override { Seen.push_back(m.Msg); }
  std::vector<uint32_t> Seen;
};

}  // namespace

// Each kind of component the form owns is reached its own way, on every
// broadcast alike: a receiver through ReceiveBroadcast, a windowed control
// through its window, a windowless one through WindowProc, a plain
// component not at all.
TEST_F(StyleMessagesTest, BroadcastReachesEachKindOfComponentItsOwnWay) {
  auto* receiver = new TCountingReceiver(form);
  auto* windowed = Make<TqTestButton>(form, 0, 0);
  auto* windowless = new TGraphicControl(form);
  windowless->SetParent(form);
  new TComponent(form);
  auto* orphan = new TGraphicControl(form);  // no parent: not painted, not reached
  std::vector<uint32_t> windowedSeen, windowlessSeen, orphanSeen;
  auto hook = [](TControl* c, std::vector<uint32_t>& seen) {
    c->WindowProc = [c, &seen, previous = c->WindowProc](TMessage& m) {
      if (m.Msg == QM_SETBGCHANGED) seen.push_back(m.Msg);
      previous(m);
    };
  };
  hook(windowed, windowedSeen);
  hook(windowless, windowlessSeen);
  hook(orphan, orphanSeen);
  for (int round = 0; round < 3; ++round) BroadcastToForms(QM_SETBGCHANGED, 0, 1);
  const std::vector<uint32_t> three(3, QM_SETBGCHANGED);
  EXPECT_EQ(receiver->Seen, three);
  EXPECT_EQ(windowedSeen, three);
  EXPECT_EQ(windowlessSeen, three);
  EXPECT_TRUE(orphanSeen.empty());
}

}  // namespace velmora::test
