#include <gtest/gtest.h>

#include "foundation/qMessages.h"
#include "foundation/qVclUtils.h"
#include "platform/controls/TCustomControl.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/DC.h"

namespace velmora {
namespace {

// A stand-in style object and a control that answers for it, as the pack's
// style objects do.
class FakeStyle : public TPersistent {};

class StyledControl : public TWinControl {
 public:
  explicit StyledControl(TComponent* owner) : TWinControl(owner) {}
  FakeStyle* Style = nullptr;
  int Kind = qskPlain;
  std::vector<intptr_t> BGChangedParams;

 protected:
  void WndProc(TMessage& m) override {
    // With Style null the query falls through to the inherited handler, so the control then
    // answers like a plain TWinControl.
    if (m.Msg == QM_QUERYSTYLE && Style) {
      m.WParam = Kind;
      // The integer carries no type, so the cast to TObject* fixes which base address travels; it
      // must be cast back to that same type.
      m.LParam = reinterpret_cast<intptr_t>(static_cast<TObject*>(Style));
      m.Result = 1;
      return;
    }
    if (m.Msg == QM_SETBGCHANGED) {
      BGChangedParams.push_back(m.LParam);
      return;
    }
    TWinControl::WndProc(m);
  }
};

class VclUtilsTest : public ::testing::Test {
 protected:
  // Children leave their parent before they go.
  void TearDown() override { control.SetParent(nullptr); }
  // Members are destroyed in reverse order, so control goes before parent, and TearDown has
  // already unlinked them by then.
  TWinControl parent{nullptr};
  StyledControl control{nullptr};
  FakeStyle style;
};

TEST_F(VclUtilsTest, StyleOfAsksThroughTheWindowProcedureWithoutAHandle) {
  control.Style = &style;
  control.Kind = qskFull;
  control.SetParent(&parent);
  EXPECT_EQ(StyleOf(&control), &style);
  EXPECT_EQ(StyleKindOf(&control), qskFull);
  EXPECT_FALSE(control.HandleAllocated());
  EXPECT_FALSE(parent.HandleAllocated());
}

TEST_F(VclUtilsTest, StyleOfAControlWithoutStyleIsNone) {
  EXPECT_EQ(StyleOf(&control), nullptr);
  EXPECT_EQ(StyleKindOf(&control), 0);
  EXPECT_EQ(StyleOf(&parent), nullptr);
}

TEST_F(VclUtilsTest, StyleOfANonControlIsNone) {
  TComponent component(nullptr);
  EXPECT_EQ(StyleOf(&component), nullptr);
  EXPECT_EQ(StyleKindOf(&component), 0);
  EXPECT_EQ(StyleOf(&style), nullptr);
  EXPECT_EQ(StyleOf(nullptr), nullptr);
}

TEST_F(VclUtilsTest, StyleOfFollowsAReplacedWindowProcedure) {
  // A hook in front of the control (as the skin provider does) sees the query.
  auto saved = control.WindowProc;
  // Only WParam is filled in and Result is not set, so the kind must come from WParam alone. Other
  // messages go to the saved procedure; calling control.WindowProc here would enter the hook
  // again.
  control.WindowProc = [&](TMessage& m) {
    if (m.Msg == QM_QUERYSTYLE)
      m.WParam = qskHotPaint;
    else
      saved(m);
  };
  EXPECT_EQ(StyleKindOf(&control), qskHotPaint);
}

TEST_F(VclUtilsTest, SetBGChangedPerformsWithMinusOneOrZero) {
  SetBGChanged(&control, true);
  SetBGChanged(&control, false);
  SetBGChanged(nullptr, true);
  // Exactly two entries: true arrives as -1, false as 0, and the call on null adds nothing.
  EXPECT_EQ(control.BGChangedParams, (std::vector<intptr_t>{-1, 0}));
}

TEST_F(VclUtilsTest, CanPaintControlNeedsAParentAndAQuietState) {
  EXPECT_FALSE(CanPaintControl(nullptr));
  EXPECT_FALSE(CanPaintControl(&control));  // no parent yet
  control.SetParent(&parent);
  EXPECT_TRUE(CanPaintControl(&control));

  struct Case {
    const char* what;
    std::function<void()> set, clear;
  };
  const Case cases[] = {
      {"loading", [&] { control.IncludeState(csLoading); }, [&] { control.ExcludeState(csLoading); }},
      {"destroying", [&] { control.IncludeState(csDestroying); },
       [&] { control.ExcludeState(csDestroying); }},
      {"creating", [&] { control.ControlState().Include(csCreating); },
       [&] { control.ControlState().Exclude(csCreating); }},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_FALSE(CanPaintControl(&control)) << c.what;
    // Clearing the flag and checking for true again shows that this flag alone caused the refusal,
    // and leaves the control quiet for the next case.
    c.clear();
    EXPECT_TRUE(CanPaintControl(&control)) << c.what;
  }
  TComponent component(nullptr);
  EXPECT_FALSE(CanPaintControl(&component));  // not a control: no parent
  control.SetParent(nullptr);
}

TEST(OwnerFormTest, WalksTheOwnerChainToTheFirstForm) {
  TCustomForm* form = new TForm(nullptr);
  auto* panel = new TComponent(form);
  auto* inner = new TComponent(panel);
  EXPECT_EQ(OwnerForm(inner), form);
  EXPECT_EQ(OwnerForm(panel), form);
  EXPECT_EQ(OwnerForm(form), form);
  TComponent lonely(nullptr);
  EXPECT_EQ(OwnerForm(&lonely), nullptr);
  EXPECT_EQ(OwnerForm(nullptr), nullptr);
  // The inner components are owned through the form, so this is the only delete.
  delete form;
}

// Counts repaints instead of painting, since the base Repaint is not called.
template <class Base>
class Counting : public Base {
 public:
  explicit Counting(TComponent* owner) : Base(owner) {}
  void Repaint() override { ++Repaints; }
  int Repaints = 0;
};

TEST_F(VclUtilsTest, RepaintChildLabelsRepaintsPaintableLabelsOnly) {
  Counting<TLabel> label(nullptr), loading(nullptr);
  Counting<TWinControl> other(nullptr);
  label.SetParent(&parent);
  loading.SetParent(&parent);
  other.SetParent(&parent);
  loading.IncludeState(csLoading);
  RepaintChildLabels(&parent);
  RepaintChildLabels(nullptr);
  EXPECT_EQ(label.Repaints, 1);
  EXPECT_EQ(loading.Repaints, 0);
  EXPECT_EQ(other.Repaints, 0);
  // These locals die before TearDown runs, and TearDown unlinks only the fixture's control, so
  // they must leave the parent here.
  for (TControl* c : std::initializer_list<TControl*>{&label, &loading, &other}) c->SetParent(nullptr);
}

// A control or a style object that keeps a kind code.
template <class Base>
class Kinded : public Base, public IqKindHolder {
 public:
  template <class... A>
  explicit Kinded(int kind, A... args) : Base(args...), FKind(kind) {}
  int Kind() const override { return FKind; }

 private:
  int FKind;
};

TEST_F(VclUtilsTest, KindOfAsksTheControlFirstAndThenItsStyle) {
  Kinded<FakeStyle> kindedStyle(kind::Panel);
  EXPECT_EQ(KindOf(&control), kind::None) << "no style, no kind";
  control.Style = &style;
  EXPECT_EQ(KindOf(&control), kind::None) << "a style that keeps no kind";
  control.Style = &kindedStyle;
  EXPECT_EQ(KindOf(&control), kind::Panel);
  Kinded<StyledControl> bound(kind::TabSheet, nullptr);
  EXPECT_EQ(KindOf(&bound), kind::TabSheet);
  bound.Style = &kindedStyle;
  EXPECT_EQ(KindOf(&bound), kind::TabSheet) << "the control's own kind wins";
  EXPECT_EQ(KindOf(nullptr), kind::None);
}

TEST_F(VclUtilsTest, ATabSheetKeepsItsKindAndLiesOnItsPageControl) {
  Kinded<TWinControl> sheet(kind::TabSheet, nullptr), panel(kind::Panel, nullptr);
  EXPECT_FALSE(IsTabSheet(&sheet)) << "not yet on a page control";
  sheet.SetParent(&parent);
  panel.SetParent(&parent);
  EXPECT_TRUE(IsTabSheet(&sheet));
  EXPECT_FALSE(IsTabSheet(&panel));
  EXPECT_FALSE(IsTabSheet(&parent));
  EXPECT_FALSE(IsTabSheet(nullptr));
  sheet.SetParent(nullptr);
  panel.SetParent(nullptr);
}

TEST_F(VclUtilsTest, LabelsOfTheClassLibraryAndOfThePackAreLabels) {
  TLabel plain(nullptr);
  Kinded<TCustomControl> packLabel(kind::Label, nullptr);
  Kinded<TCustomControl> panel(kind::Panel, nullptr);
  EXPECT_TRUE(IsLabel(&plain));
  EXPECT_TRUE(IsLabel(&packLabel));
  EXPECT_FALSE(IsLabel(&panel));
  EXPECT_FALSE(IsLabel(&control));
  EXPECT_FALSE(IsLabel(nullptr));
}

TEST(TextFlagsTest, AlignmentPlusVerticalCentreAndTabs) {
  // DT_LEFT is 0, so left alignment shows only as the absence of the other bits: 0x44 here,
  // against 0x46 for right and 0x45 for centre.
  EXPECT_EQ(TextFlags(nullptr, taLeftJustify), DT_LEFT | DT_VCENTER | DT_EXPANDTABS);
  EXPECT_EQ(TextFlags(nullptr, taRightJustify), DT_RIGHT | DT_VCENTER | DT_EXPANDTABS);
  EXPECT_EQ(TextFlags(nullptr, taCenter), DT_CENTER | DT_VCENTER | DT_EXPANDTABS);
}

}  // namespace
}  // namespace velmora
