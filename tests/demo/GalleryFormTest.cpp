// The demo's gallery on the headless desktop: its skin selector holds any
// number of skins in alphabetical order (internal skins first), a skin that
// fails to load leaves the skin in use selected and names its file once, and
// Tab reaches every control that takes input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "controls/qCheckedControl.h"
#include "controls/qControlsRegistry.h"
#include "controls/qCustomButton.h"
#include "demo/GalleryForm.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/controls/TScrollingWinControl.h"
#include "skin/qSkinManager.h"

namespace velmora::test {
namespace fs = std::filesystem;

class GalleryFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterControlClasses();
    RegisterControlsClasses();
    dir = fs::temp_directory_path() / ("velmora-gallery-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // A skin folder whose Options.dat holds `options`.
  void Skin(const std::string& name, const std::string& options = "[FORM]\nPAINTINGCOLOR=12632256\n") {
    fs::create_directories(dir / name);
    std::ofstream(dir / name / "Options.dat") << options;
  }
  TGalleryForm* Gallery() {
    auto* g = new TGalleryForm(Application, dir.string());
    g->Show();
    session.Flush();
    return g;
  }
  void Click(const TControl* c) {
    const TPoint p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
    session.Desktop().Click(p.X, p.Y);
  }
  static TRect ScreenRect(const TControl* c) {
    const TPoint p = c->ClientToScreen({0, 0});
    return Bounds(p.X, p.Y, c->Width(), c->Height());
  }

  THeadlessSession session;
  fs::path dir;
};

TEST_F(GalleryFormTest, SelectorHoldsAnyNumberOfSkinsInOrder) {
  for (const char* name : {"Zeta", "alpha", "Mango", "beta", "Kiwi", "Delta", "omega", "Fig", "Lime",
                           "Cherry", "apple", "Quince", "pear", "Date", "Elder", "Grape", "Hazel", "Ivy"})
    Skin(name);
  TGalleryForm* g = Gallery();
  const std::vector<String> expected{"Neutral (internal)",
                                     "alpha",
                                     "apple",
                                     "beta",
                                     "Cherry",
                                     "Date",
                                     "Delta",
                                     "Elder",
                                     "Fig",
                                     "Grape",
                                     "Hazel",
                                     "Ivy",
                                     "Kiwi",
                                     "Lime",
                                     "Mango",
                                     "omega",
                                     "pear",
                                     "Quince",
                                     "Zeta"};
  EXPECT_EQ(g->SkinNames(), expected);
  ASSERT_EQ(g->Selectors().size(), expected.size() + 1);  // and "No skin"
  EXPECT_EQ(g->Selectors().back()->Caption(), "No skin");
  // The box stays on the form; every selector, scrolled into view, shows in it whole.
  const TRect form = ScreenRect(g);
  const TRect box = ScreenRect(g->SelectorBox());
  TRect inside;
  IntersectRect(inside, box, form);
  EXPECT_EQ(inside, box);
  for (size_t i = 0; i < g->Selectors().size(); ++i) {
    TqSpeedButton* b = g->Selectors()[i];
    EXPECT_EQ(b->Caption(), i < expected.size() ? expected[i] : String("No skin"));
    g->SelectorBox()->ScrollInView(b);
    const TRect r = ScreenRect(b);
    IntersectRect(inside, r, box);
    EXPECT_EQ(inside, r) << b->Caption();
  }
  // A click on one far down selects it.
  g->SelectorBox()->ScrollInView(g->Selectors()[17]);
  session.Flush();
  Click(g->Selectors()[17]);
  EXPECT_EQ(g->SelectedSkin(), "Quince");
  EXPECT_TRUE(g->Selectors()[17]->Down());
}

TEST_F(GalleryFormTest, AFailingSkinLeavesTheSkinInUseSelected) {
  Skin("Good");
  Skin("Broken", "[SCROLLBTNBOTTOM]\nGLYPHMASK=bad.bmp\n");
  std::ofstream(dir / "Broken" / "bad.bmp") << "not a picture";
  TGalleryForm* g = Gallery();
  ASSERT_EQ(g->SkinNames(), (std::vector<String>{"Neutral (internal)", "Broken", "Good"}));
  g->SelectSkin("Good");
  TqSpeedButton* good = g->Selectors()[2];
  TqSpeedButton* broken = g->Selectors()[1];
  Click(broken);
  EXPECT_EQ(g->SelectedSkin(), "Good");
  EXPECT_EQ(g->Manager()->SkinName(), "Good");
  EXPECT_TRUE(good->Down());
  EXPECT_FALSE(broken->Down());
  // The user is told, and the file is named once.
  ASSERT_EQ(session.Dialogs().Messages.size(), 1u);
  const String text = session.Dialogs().Messages[0].Text;
  const String file = (dir / "Broken" / "bad.bmp").string();
  const size_t at = text.find(file);
  ASSERT_NE(at, String::npos) << text;
  EXPECT_EQ(text.find(file, at + 1), String::npos) << text;
  // From no skin, too, the selection stays where it was.
  g->SelectSkin("");
  Click(broken);
  EXPECT_EQ(g->SelectedSkin(), "");
  EXPECT_TRUE(g->Selectors().back()->Down());
  EXPECT_FALSE(broken->Down());
}

TEST_F(GalleryFormTest, TabReachesEveryControlThatTakesInput) {
  TGalleryForm* g = Gallery();
  std::set<TWinControl*> wanted;
  for (int i = 0; i < g->ComponentCount(); ++i) {
    auto* c = dynamic_cast<TWinControl*>(g->Components(i));
    if (!c || !c->Enabled()) continue;
    if (dynamic_cast<TqCheckedControl*>(c) || dynamic_cast<TqButton*>(c)) wanted.insert(c);
  }
  ASSERT_GE(wanted.size(), 10u);  // four buttons, four check boxes, four radio buttons
  std::set<TWinControl*> reached;
  for (int i = 0; i < 40; ++i) {
    session.Desktop().KeyPress(VK_TAB);
    if (auto* c = g->ActiveControl()) reached.insert(c);
  }
  for (TWinControl* c : wanted) EXPECT_TRUE(reached.count(c)) << c->Caption();
}

}  // namespace velmora::test
