// A button's window takes the shape its border mask cuts, and after one pass
// of the message loop the screen shows that shape whole: its cache wherever
// the window's region reaches, the form's colour where the region leaves the
// corners out. The shape changes at the first paint (the soft corners a
// sized window gets give way to the mask's own shape) and at skin switches.
#include <memory>
#include <vector>

#include "ButtonTestUtil.h"
#include "controls/qCustomButton.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

namespace {

// The first pixel of a button that differs from what its shape and cache
// say, as a message; empty when every pixel is right.
String FirstWrongPixel(const TqButtonControl* b, TColor formColour) {
  const TPixelImage screen = CaptureWindow(b->HandleValue());
  const TBitmap* cache = b->qLook()->CacheBmp();
  TOwnedRgn shape(0, 0, 0, 0);
  const bool shaped = GetWindowRgn(b->HandleValue(), shape.Get()) != ERROR;
  const uint32_t form = ColorToRGB(formColour) & 0xFFFFFF;
  const uint32_t formRGB = (form & 0xFF) << 16 | (form & 0xFF00) | form >> 16;
  for (int y = 0; y < b->Height(); ++y) {
    const uint8_t* row = cache->ScanLine(y);
    for (int x = 0; x < b->Width(); ++x) {
      const bool inside = !shaped || PtInRegion(shape.Get(), x, y);
      const uint32_t want =
          inside ? uint32_t(row[3 * x + 2]) << 16 | row[3 * x + 1] << 8 | row[3 * x] : formRGB;
      if (screen.Pixel(x, y) != want)
        return b->Caption() + " at (" + std::to_string(x) + ", " + std::to_string(y) + ")" +
               (inside ? " inside" : " outside") + " its shape";
    }
  }
  return {};
}

class qButtonShapeTest : public SkinnedControlsTest {
 protected:
  // A dozen push and speed buttons, more than one pass paints a parent for
  // if each of them made it repaint on its own.
  void MakeButtons(TForm* form) {
    for (int i = 0; i < 12; ++i) {
      auto* b = i % 2 == 0 ? static_cast<TqButtonControl*>(Make<TqButton>(
                                 form, 10 + (i % 4) * 90, 10 + (i / 4) * 40, 80, 25, "B" + std::to_string(i)))
                           : Make<TqSpeedButton>(form, 10 + (i % 4) * 90, 10 + (i / 4) * 40, 80, 25,
                                                 "S" + std::to_string(i));
      buttons.push_back(b);
    }
  }
  void ExpectWholeShapes(TForm* form, const String& step) {
    session.Flush();
    FlushWindowSurfaces();
    for (const TqButtonControl* b : buttons) EXPECT_EQ(FirstWrongPixel(b, form->Color()), "") << step;
  }
  std::vector<TqButtonControl*> buttons;
};

}  // namespace

// The first paint of a dozen buttons without a skin: what each window's
// shape holds is its cache, corners included.
TEST_F(qButtonShapeTest, FirstPaintShowsTheShapeItCuts) {
  TForm* form = MakeForm();
  MakeButtons(form);
  form->Show();
  ExpectWholeShapes(form, "first paint");
}

// Switching between a skin whose mask cuts the corners and no skin changes
// every button's shape; the form repaints the corners they free in the same
// pass, and the corners they take back show their border.
TEST_F(qButtonShapeTest, SkinSwitchLeavesEveryNewShapePaintedInOnePass) {
  TForm* form = MakeForm();
  auto* manager = new TqSkinManager(form);
  manager->SetSkinDirectory(String(VELMORA_SOURCE_DIR) + "/skins");
  MakeButtons(form);
  form->Show();
  session.Flush();
  for (const char* skin : {"Daylight", "", "Nightfall", "Daylight", ""}) {
    if (*skin != 0) {
      manager->SetSkinName(skin);
      manager->SetActive(true);
      ASSERT_TRUE(SkinData.Active) << skin;
    } else {
      manager->SetActive(false);
    }
    ExpectWholeShapes(form, *skin != 0 ? skin : "no skin");
  }
  // Daylight's mask leaves the corners out.
  TOwnedRgn shape(0, 0, 0, 0);
  manager->SetSkinName("Daylight");
  manager->SetActive(true);
  session.Flush();
  ASSERT_NE(GetWindowRgn(buttons[0]->HandleValue(), shape.Get()), ERROR);
  EXPECT_FALSE(PtInRegion(shape.Get(), 0, 0));
}

}  // namespace velmora::test
