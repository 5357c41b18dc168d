// The bare skin binding: section names, the skin messages it answers, the
// parent side of QM_GETCACHE, hot tracking, and window regions cut along a
// border mask's key colour that hit testing follows.
#include "CoreTestControls.h"
#include "platform/windows/Windows.h"

namespace velmora::test {

namespace {

// A border mask of 4-pixel cells (3 states x 3 x 3 over the opacity half):
// grey picture, black (opaque) opacity, the key colour in the outer corner
// pixels of every state.
std::unique_ptr<TBitmap> CornerMask() {
  auto m = SolidBitmap(36, 24, 0x808080);
  TCanvas& c = m->Canvas();
  c.Brush().SetColor(clBlack);
  c.FillRect(Rect(0, 12, 36, 24));
  for (int state = 0; state < 3; ++state) {
    const int x0 = state * 12;
    for (TPoint p : {TPoint{x0, 0}, TPoint{x0 + 1, 0}, TPoint{x0, 1}, TPoint{x0 + 11, 0}}) {
      uint8_t* px = m->ScanLine(p.Y) + p.X * 3;
      px[0] = 0xFF, px[1] = 0x00, px[2] = 0xFF;
    }
  }
  return m;
}

}  // namespace

class CommonDataTest : public CoreTest {
 protected:
  TqTestBound* MakeBound(TWinControl* parent, int x, int y) {
    auto* b = new TqTestBound(form);
    b->SetParent(parent);
    b->SetBounds(x, y, 60, 40);
    return b;
  }
};

TEST_F(CommonDataTest, EmptySectionBindsToTheClassName) {
  TSkinTables skin;
  skin.AddSection("Other", clRed);
  skin.AddSection("tqtestbound", clGreen);  // names compare without case
  TqTestBound* b = MakeBound(form, 0, 0);
  TqCommonData* d = b->CommonData();
  EXPECT_EQ(d->SkinSection(), "TqTestBound");
  EXPECT_EQ(d->SkinIndex, 1);
  d->SetSkinSection("Other");
  EXPECT_EQ(d->SkinIndex, 0);
  EXPECT_TRUE(d->RegionChanged);
  d->SetSkinSection("");
  EXPECT_EQ(d->SkinSection(), "TqTestBound");
  EXPECT_EQ(d->SkinIndex, 1);
}

TEST_F(CommonDataTest, SkinRangeAnswersTwo) {
  TqTestBound* b = MakeBound(form, 0, 0);
  for (uint32_t msg : {0xA001u, QM_SETBGCHANGED, QM_SKINCHANGING, QM_REPAINT, QM_GETCACHE, 0xA414u})
    EXPECT_EQ(b->Perform(msg, 0, 0), 2) << std::hex << msg;
  EXPECT_EQ(b->Perform(QM_QUERYSTYLE, 0, 0), 0);  // a binding is no style object
  EXPECT_EQ(b->Perform(0xA415, 0, 0), 0);
}

TEST_F(CommonDataTest, AnswersQmGetCacheWithItsCache) {
  TqTestBound* b = MakeBound(form, 0, 0);
  ParentCache = TqCacheInfo{};
  ParentCache.X = 7;
  b->Perform(QM_GETCACHE, 0, 0);
  EXPECT_TRUE(ParentCache.Ready);
  EXPECT_EQ(ParentCache.Bmp, b->CommonData()->CacheBmp());
  EXPECT_EQ(ParentCache.X, 0);
  // A child asks its parent; a parent that does not answer leaves it not ready.
  TqTestBound* child = MakeBound(b, 5, 5);
  EXPECT_TRUE(child->CommonData()->GetParentCache().Ready);
  TqTestBound* top = MakeBound(form, 100, 0);
  EXPECT_FALSE(top->CommonData()->GetParentCache().Ready);
}

TEST_F(CommonDataTest, SkinSwitchReResolvesWithoutRepainting) {
  TSkinTables skin;
  skin.AddSection("TqTestBound", clGreen);
  TqTestBound* b = MakeBound(form, 0, 0);
  session.Flush();
  TqCommonData* d = b->CommonData();
  EXPECT_EQ(d->SkinIndex, 0);
  d->RegionChanged = false;
  GeneralTable[0].SectionName = "Gone";
  b->Perform(QM_SKINCHANGED, 0, 0);
  EXPECT_EQ(d->SkinIndex, -1);
  EXPECT_EQ(d->BorderIndex, -1);
  EXPECT_TRUE(d->RegionChanged);
  EXPECT_FALSE(d->BGChanged);  // QM_REPAINT follows
  b->Perform(QM_REPAINT, 0, 0);
  EXPECT_TRUE(d->BGChanged);
}

TEST_F(CommonDataTest, HotTracking) {
  TqTestBound* b = MakeBound(form, 0, 0);
  session.Flush();
  TqCommonData* d = b->CommonData();
  const TPoint over = b->ClientToScreen({10, 10});
  int rebuilds = b->CacheRebuilds;
  session.Desktop().MouseMove(over.X, over.Y);
  session.Flush();
  EXPECT_TRUE(d->MouseAbove);
  EXPECT_TRUE(d->IsHot());
  EXPECT_EQ(b->CacheRebuilds, ++rebuilds);
  session.Desktop().MouseMove(350, 350);
  session.Flush();
  EXPECT_FALSE(d->IsHot());
  EXPECT_EQ(b->CacheRebuilds, ++rebuilds);
  // Focused: entering does not repaint, it is drawn hot already.
  b->Perform(CM_ENTER, 0, 0);
  EXPECT_TRUE(d->Focused);
  session.Flush();
  rebuilds = b->CacheRebuilds;
  session.Desktop().MouseMove(over.X, over.Y);
  session.Flush();
  EXPECT_TRUE(d->MouseAbove);
  EXPECT_EQ(b->CacheRebuilds, rebuilds);
  b->Perform(CM_EXIT, 0, 0);
  session.Desktop().MouseMove(350, 350);
  session.Flush();
  // A bar kind never turns hot by the mouse; the message still answers 1.
  d->KindCode = kind::StatusBar;
  EXPECT_EQ(b->Perform(CM_MOUSEENTER, 0, 0), 1);
  rebuilds = b->CacheRebuilds;
  session.Desktop().MouseMove(over.X, over.Y);
  session.Flush();
  EXPECT_FALSE(d->MouseAbove);
  EXPECT_EQ(b->CacheRebuilds, rebuilds);
  // Disabled controls are not hot.
  d->KindCode = kind::CustomColorBox;
  d->MouseAbove = true;
  b->SetEnabled(false);
  EXPECT_FALSE(d->IsHot());
}

TEST_F(CommonDataTest, ParentBackgroundChangeRepaintsOnlyTransparentSections) {
  TSkinTables skin;
  TqGeneralData& row = skin.AddSection("TqTestBound", clGreen);
  TqTestBound* b = MakeBound(form, 0, 0);
  session.Flush();
  const int before = b->CacheRebuilds;
  b->Perform(QM_PARENTBGCHANGED, 0, 0);
  EXPECT_EQ(b->CacheRebuilds, before);
  row.PaintingTransparency = 30;
  b->Perform(QM_PARENTBGCHANGED, 0, 0);
  EXPECT_EQ(b->CacheRebuilds, before + 1);  // at once, no flush
}

TEST_F(CommonDataTest, SectionChangedRepaintsItsOwnSectionAtOnce) {
  TSkinTables skin;
  skin.AddSection("TqTestBound", clGreen);
  TqTestBound* b = MakeBound(form, 0, 0);
  session.Flush();
  const int before = b->CacheRebuilds;
  ChangedSection = "OTHER";
  b->Perform(QM_SECTIONCHANGED, 0, 0);
  EXPECT_EQ(b->CacheRebuilds, before);
  ChangedSection = "TQTESTBOUND";
  b->Perform(QM_SECTIONCHANGED, 0, 0);
  EXPECT_EQ(b->CacheRebuilds, before + 1);
}

TEST_F(CommonDataTest, RegionFollowsTheMaskKeyColourAndHitTestingFollowsIt) {
  TSkinTables skin;
  skin.AddSection("TqTestBound", clGreen);
  skin.AddMask("TqTestBound", "BORDERSMASK", *CornerMask());
  auto* panel = new TqTestPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 200, 150);
  TqTestBound* b = MakeBound(panel, 30, 20);
  ASSERT_EQ(b->CommonData()->BorderIndex, 0);
  session.Flush();
  EXPECT_FALSE(b->CommonData()->RegionChanged);
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(b->Handle(), rgn), ERROR);
  struct Case {
    int x, y;
    bool inside;
  } cases[] = {{0, 0, false},  {1, 0, false}, {0, 1, false},  {2, 0, true},
               {59, 0, false}, {58, 0, true}, {30, 20, true}, {1, 1, true}};
  for (const Case& c : cases) EXPECT_EQ(PtInRegion(rgn, c.x, c.y), c.inside) << c.x << "," << c.y;
  DeleteObject(rgn);

  // A hover rebuilds the cache but not the region.
  const int before = b->CacheRebuilds;
  const TPoint over = b->ClientToScreen({20, 20});
  session.Desktop().MouseMove(over.X, over.Y);
  EXPECT_TRUE(b->CommonData()->MouseAbove);
  session.Flush();
  EXPECT_EQ(b->CacheRebuilds, before + 1);
  EXPECT_FALSE(b->CommonData()->RegionChanged);
  EXPECT_EQ(b->CommonData()->Region, nullptr);

  int panelDowns = 0, boundDowns = 0;
  panel->OnMouseDown = [&](TObject*, TMouseButtonKind, TShiftState, int, int) { ++panelDowns; };
  b->OnMouseDown = [&](TObject*, TMouseButtonKind, TShiftState, int, int) { ++boundDowns; };
  TPoint cut = b->ClientToScreen({0, 0});
  session.Desktop().Click(cut.X, cut.Y);
  EXPECT_EQ(panelDowns, 1);
  EXPECT_EQ(boundDowns, 0);
  TPoint in = b->ClientToScreen({2, 0});
  session.Desktop().Click(in.X, in.Y);
  EXPECT_EQ(boundDowns, 1);
}

}  // namespace velmora::test
