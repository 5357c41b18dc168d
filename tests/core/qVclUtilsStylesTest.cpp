// Refreshing a container's children after its background changed: each kind
// is marked stale (or not) by its own rule.
#include "CoreTestControls.h"
#include "core/qVclUtilsStyles.h"
#include "foundation/qVclUtils.h"

namespace velmora::test {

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
    const int before = child->CacheRebuilds;
    RefreshChildren(panel, c.changed);
    session.Flush();
    EXPECT_EQ(child->CacheRebuilds, before + (c.rebuilt ? 1 : 0));
  }
}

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
