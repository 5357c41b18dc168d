// A disabled skinned button or check box writes its caption in its text
// colour faded a third of the way toward the face, never in the system's
// embossed look (whose highlight shines on a dark face); without a skin the
// caption stays embossed.
#include "../skin/SkinTestUtil.h"
#include "ButtonTestUtil.h"
#include "controls/qCheckedControl.h"
#include "controls/qCustomButton.h"
#include "graphics/qGraphUtils.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

namespace {

constexpr TColor kFace = RGB(50, 54, 62), kText = RGB(230, 232, 236);

class qDisabledCaptionTest : public SkinnedControlsTest {
 protected:
  void SetUp() override {
    // A dark face with light text, and a dark form behind the check box.
    // (The focused button is hot: its hot look is the same.)
    const std::string look =
        "PaintingColor=" + std::to_string(kFace) + "\nHotPaintingColor=" + std::to_string(kFace) +
        "\nFONTCOLOR=" + std::to_string(kText) + "\nHOTFONTCOLOR=" + std::to_string(kText) + "\n";
    skins.Write("Dark/Options.dat", "[TqButton]\n" + look + "[TqCheckBox]\n" + look);
    form = MakeForm();
    form->SetColor(kFace);
    manager = new TqSkinManager(form);
    manager->SetSkinDirectory(skins.Path().substr(0, skins.Path().size() - 1));
  }
  void TearDown() override { SkinData.Shutdown(); }

  // Every colour of the control's pixels.
  std::vector<TColor> Colours(const TControl* c) {
    std::vector<TColor> out;
    for (int y = 0; y < c->Height(); ++y)
      for (int x = 0; x < c->Width(); ++x) out.push_back(ControlPixel(c, x, y));
    return out;
  }
  static int Brightness(TColor c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }
  static int Brightest(const std::vector<TColor>& colours) {
    int most = 0;
    for (TColor c : colours) most = std::max(most, Brightness(c));
    return most;
  }
  static bool Holds(const std::vector<TColor>& colours, TColor c) {
    return std::find(colours.begin(), colours.end(), c) != colours.end();
  }

  TScratchFolder skins;
  TForm* form = nullptr;
  TqSkinManager* manager = nullptr;
};

TEST_F(qDisabledCaptionTest, SkinnedCaptionsFadeTowardTheFace) {
  auto* enabled = Make<TqButton>(form, 20, 20, 90, 25, "Enabled");
  auto* disabled = Make<TqButton>(form, 120, 20, 90, 25, "Enabled");
  disabled->SetEnabled(false);
  auto* box = Make<TqCheckBox>(form, 20, 60, 120, 18, "Disabled box");
  box->SetEnabled(false);
  manager->SetSkinName("Dark");
  manager->SetActive(true);
  form->Show();
  session.Flush();
  ASSERT_GE(disabled->qLook()->SkinIndex, 0);

  const TColor faded = DisabledTextColor(kText, kFace);
  const std::vector<TColor> on = Colours(enabled), off = Colours(disabled), boxed = Colours(box);
  EXPECT_TRUE(Holds(on, kText));
  EXPECT_TRUE(Holds(off, faded)) << "the caption in the faded colour";
  EXPECT_FALSE(Holds(off, kText));
  EXPECT_LT(Brightest(off), Brightest(on)) << "dimmer than the enabled caption, nothing shines";
  EXPECT_FALSE(Holds(off, ColorToRGB(clBtnHighlight)));
  EXPECT_TRUE(Holds(boxed, faded));
  EXPECT_FALSE(Holds(boxed, ColorToRGB(clBtnHighlight)));
}

TEST_F(qDisabledCaptionTest, UnskinnedCaptionsStayEmbossed) {
  auto* disabled = Make<TqButton>(form, 20, 20, 90, 25, "Disabled");
  disabled->SetEnabled(false);
  form->Show();
  session.Flush();
  const std::vector<TColor> off = Colours(disabled);
  EXPECT_TRUE(Holds(off, ColorToRGB(clBtnHighlight)));
  EXPECT_TRUE(Holds(off, ColorToRGB(clBtnShadow)));
}

}  // namespace

}  // namespace velmora::test
