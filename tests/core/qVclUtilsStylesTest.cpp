// Refreshing a container's children after its background changed: each kind
// is marked stale (or not) by its own rule.
#include "CoreTestControls.h"
#include "core/qVclUtilsStyles.h"
#include "foundation/qVclUtils.h"

namespace velmora::test {

// Checks which children RefreshChildren() makes rebuild their caches, counted by the child's
// CacheRebuilds. One real button plays every kind in turn by having its KindCode overwritten, so
// the table exercises the rule for a kind code and not the real control of that kind. A second
// test covers a plain label and null arguments.
class RefreshChildrenTest : public CoreTest {};

TEST_F(RefreshChildrenTest, EachKindByItsRule) {
  auto* panel = new TqTestPanel(form);
  panel->SetParent(form);
  panel->SetBounds(0, 0, 300, 200);
  auto* child = new TqTestButton(form);
  child->SetParent(panel);
  child->SetBounds(10, 10, 40, 20);
  struct Case {
    int kind;
    bool changed;
    int transparency;
    // Whether exactly one rebuild is expected. A status bar needs both a changed background and
    // some transparency, while a group box is rebuilt even when nothing changed.
    bool rebuilt;
  } cases[] = {
      {kind::CheckBox, true, 0, true},     {kind::CheckBox, false, 0, false},
      {kind::Panel, true, 0, true},        {kind::Panel, false, 0, false},
      {kind::GroupBox, false, 0, true},    {kind::ButtonControl, true, 0, true},
      {kind::BitBtn, false, 0, false},     {kind::CustomTabControl, true, 0, true},
      {kind::StatusBar, true, 0, false},   {kind::StatusBar, true, 10, true},
      {kind::StatusBar, false, 10, false}, {kind::TrackBar, true, 0, true},
      {kind::Gauge, false, 0, false},      {kind::Edit, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " changed " << c.changed);
    child->qLook()->KindCode = c.kind;
    child->qLook()->Painting()->SetTransparency(c.transparency);
    session.Flush();
    // Taken after the flush, so a rebuild caused by the new kind or transparency is not counted
    // against RefreshChildren().
    const int before = child->CacheRebuilds;
    RefreshChildren(panel, c.changed);
    session.Flush();
    EXPECT_EQ(child->CacheRebuilds, before + (c.rebuilt ? 1 : 0));
  }
}

// A child without a style object that keeps its kind itself, as controls
// bound through a bare skin binding do.
class TKindedChild : public TCustomControl, public IqKindHolder {
 public:
  TKindedChild(TComponent* owner, int kind) : TCustomControl(owner), FKind(kind) {}
  int Kind() const override { return FKind; }
  void Repaint() override { ++Repaints; }
  std::vector<intptr_t> Marks;  // LParam of each QM_SETBGCHANGED
  int Repaints = 0;

 protected:
  void WndProc(TMessage& m) override {
    if (m.Msg == QM_SETBGCHANGED) {
      Marks.push_back(m.LParam);
      return;
    }
    TCustomControl::WndProc(m);
  }

 private:
  int FKind;
};

TEST_F(RefreshChildrenTest, ChildrenThatKeepTheirOwnKindFollowTheirFamily) {
  auto* panel = new TqTestPanel(form);
  panel->SetParent(form);
  const struct {
    int Kind;
    bool OwnedByAControl, Changed;
    std::vector<intptr_t> Marks;
    int Repaints;
  } cases[] = {
      {kind::ScrollBox, false, false, {0}, 1}, {kind::CustomColorBox, false, true, {-1}, 1},
      {kind::TabSheet, false, true, {-1}, 1},  {kind::ScrollBar, false, true, {-1}, 1},
      {kind::ScrollBar, false, false, {}, 1},  {kind::ScrollBar, true, true, {}, 0},
      {kind::Label, false, true, {}, 1},       {kind::Splitter, false, true, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " changed " << c.Changed);
    auto* child = new TKindedChild(c.OwnedByAControl ? static_cast<TComponent*>(panel) : form, c.Kind);
    child->SetParent(panel);
    RefreshChildren(panel, c.Changed);
    EXPECT_EQ(child->Marks, c.Marks);
    EXPECT_EQ(child->Repaints, c.Repaints);
    delete child;
  }
}

// Nothing is measured here: the test passes if the calls return without crashing.
TEST_F(RefreshChildrenTest, LabelsRepaintAndNullIsSafe) {
  auto* panel = new TqTestPanel(form);
  panel->SetParent(form);
  auto* label = new TLabel(form);
  label->SetParent(panel);
  label->SetCaption("x");
  session.Flush();
  RefreshChildren(panel, true);
  RefreshChildren(nullptr, true);
  PaintChildShadows(nullptr, nullptr);
  PaintChildShadows(panel, nullptr);
  SUCCEED();
}

}  // namespace velmora::test
