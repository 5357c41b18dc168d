// The title icon of a form: its own, else the application's, else the
// platform's default, in the title bar and on the desktop's side; an icon
// stored in form data reads back the same.
#include "ControlsTestUtil.h"
#include "platform/graphics/TIcon.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {
namespace {

// One 16 x 16 picture of one opaque colour (0xRRGGBB).
std::unique_ptr<TIcon> SolidIcon(uint32_t rgb) {
  TIconImage image;
  image.Width = image.Height = 16;
  image.Pixels.assign(256, 0xFF000000 | rgb);
  auto icon = std::make_unique<TIcon>();
  icon->SetImages({image});
  return icon;
}

constexpr uint32_t kRed = 0xE01010, kBlue = 0x1010E0;

class FormIconTest : public ControlsTest {
 protected:
  // Pixels of the caption band of the form on the screen with colour c.
  int CaptionPixels(TForm* form, uint32_t c) {
    session.Flush();
    const TRect r = form->BoundsRect();
    const TPixelImage shot = CaptureScreen({r.Left, r.Top, r.Right, r.Top + 24});
    int n = 0;
    for (int y = 0; y < shot.Height; ++y)
      for (int x = 0; x < shot.Width; ++x) n += shot.Pixel(x, y) == c;
    return n;
  }
  // The icon the headless desktop was given for the form's window.
  TPixelImage DesktopIcon() {
    const auto windows = session.Desktop().WindowsBottomToTop();
    return windows.empty() ? TPixelImage() : session.Desktop().NativeIcon(windows.back());
  }
};

TEST_F(FormIconTest, FormIconElseApplicationIconElseDefault) {
  TForm* form = MakeForm();
  form->Show();
  const int defaultWhite = CaptionPixels(form, 0xFFFFFF);
  EXPECT_GT(defaultWhite, 0) << "the default icon is a little white window";
  EXPECT_EQ(SendMessage(form->Handle(), WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_EQ(DesktopIcon().Width, 0);

  auto red = SolidIcon(kRed), blue = SolidIcon(kBlue);
  Application->SetIcon(red.get());
  EXPECT_EQ(CaptionPixels(form, kRed), 256) << "the application's icon, at 16 x 16";
  EXPECT_LT(CaptionPixels(form, 0xFFFFFF), defaultWhite) << "the default icon's white is gone";
  EXPECT_EQ(SendMessage(form->Handle(), WM_GETICON, ICON_BIG, 0), Application->IconHandle());
  EXPECT_EQ(DesktopIcon().Pixel(3, 3), kRed);
  EXPECT_EQ(DesktopIcon().Pixels[0] >> 24, 255u) << "straight alpha for the desktop";

  form->SetIcon(blue.get());
  EXPECT_EQ(CaptionPixels(form, kBlue), 256) << "the form's own icon wins";
  EXPECT_EQ(CaptionPixels(form, kRed), 0);
  EXPECT_EQ(DesktopIcon().Pixel(3, 3), kBlue);
  Application->SetIcon(SolidIcon(0x10E010).get());
  EXPECT_EQ(CaptionPixels(form, kBlue), 256) << "an application icon changes nothing then";

  form->Icon()->LoadData({});  // emptied in place: the form follows
  EXPECT_EQ(CaptionPixels(form, 0x10E010), 256);
  Application->SetIcon(nullptr);
  EXPECT_EQ(CaptionPixels(form, 0xFFFFFF), defaultWhite) << "back to the default";
  EXPECT_EQ(form->IconHandle(), 0);
}

TEST_F(FormIconTest, AWindowMadeAgainKeepsTheIcon) {
  TForm* form = MakeForm();
  auto red = SolidIcon(kRed);
  form->SetIcon(red.get());
  form->Show();
  EXPECT_EQ(CaptionPixels(form, kRed), 256);
  form->SetBorderIcons({biSystemMenu});  // makes the window again
  EXPECT_EQ(CaptionPixels(form, kRed), 256);
  EXPECT_EQ(SendMessage(form->Handle(), WM_GETICON, ICON_SMALL, 0), form->Icon()->Handle());
}

TEST_F(FormIconTest, IconTravelsInFormData) {
  TForm* form = MakeForm();
  form->SetName("IconForm");
  TIconImage a, b;
  a.Width = a.Height = 16;
  b.Width = b.Height = 32;
  for (int i = 0; i < 256; ++i) a.Pixels.push_back(uint32_t(i) << 24 | uint32_t(i / 2) << 8);
  for (int i = 0; i < 1024; ++i) b.Pixels.push_back(0xFF000000 | uint32_t(i));
  form->Icon()->SetImages({a, b});
  const String text = WriteComponentToText(form);
  EXPECT_NE(text.find("Icon.Data = {"), String::npos) << text.substr(0, 400);
  EXPECT_EQ(WriteComponentToText(MakeForm()).find("Icon"), String::npos) << "no icon, nothing stored";
  delete form;

  auto* back = new TForm(Application);
  ReadComponentFromText(text, back, Application);
  ASSERT_EQ(back->Icon()->Images().size(), 2u);
  EXPECT_EQ(back->Icon()->Images()[0].Pixels, a.Pixels);
  EXPECT_EQ(back->Icon()->Images()[1].Pixels, b.Pixels);

  delete back;
  // Damaged icon data fails the read with the property and the reason.
  String broken = text;
  const size_t at = broken.find_first_of("0123456789ABCDEF", broken.find("Icon.Data = {") + 13);
  broken.replace(at, 8, "00000200");  // a cursor, not an icon
  auto* bad = new TForm(Application);
  try {
    ReadComponentFromText(broken, bad, Application);
    ADD_FAILURE() << "accepted";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("Icon.Data"), String::npos) << e.Message();
    EXPECT_NE(e.Message().find("the file is a cursor, not an icon"), String::npos) << e.Message();
  }
}

}  // namespace
}  // namespace velmora::test
