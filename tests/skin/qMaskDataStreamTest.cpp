// Internal skins survive a trip through form data.
#include <gtest/gtest.h>

#include <memory>

#include "platform/base/Properties.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/streaming/FormData.h"
#include "skin/qMaskDataStored.h"

namespace velmora {

// A component that carries internal skins the way the skin manager does.
class TSkinHolder : public TComponent {
  VELMORA_CLASS(TSkinHolder, TComponent)
 public:
  // The collection exists from construction on, owned by the unique_ptr, so a reader finds it in
  // place when it comes to the property.
  explicit TSkinHolder(TComponent* AOwner)
      : TComponent(AOwner), FSkins(std::make_unique<TqStoredSkins>(this)) {
    // The same name under which the property is published below.
    FSkins->SetPropName("InternalSkins");
  }
  TqStoredSkins* InternalSkins() const { return FSkins.get(); }
  // Copies into the existing collection instead of taking over the pointer: the caller keeps
  // Value, and a pointer obtained from InternalSkins() stays valid.
  void SetInternalSkins(TqStoredSkins* Value) { FSkins->Assign(Value); }

 private:
  std::unique_ptr<TqStoredSkins> FSkins;
};

// Registration ties the class name in the form text to this class and publishes the collection
// under its property name. Reading a holder back depends on both.
VELMORA_REGISTER_CLASS(TSkinHolder, Publish::Object("InternalSkins", &TSkinHolder::InternalSkins,
                                                    &TSkinHolder::SetInternalSkins))

namespace {

// x counts bytes, three to a pixel, so neighbouring bytes and rows differ and a swapped channel or
// row is noticed. The largest value used, in the 8 x 8 picture, is 23 * 7 + 7 * 13 = 252, so no
// byte wraps around.
std::unique_ptr<TBitmap> Pattern(int w, int h) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < 3 * w; ++x) bmp->ScanLine(y)[x] = static_cast<uint8_t>(x * 7 + y * 13);
  return bmp;
}

// Fills one skin with two rows, an image and a pattern. The source pictures are local and gone on
// return, so the skin must hold copies of its own for the later checks to work.
void FillSkin(TqStoredSkin& s) {
  s.SetName("Neutral (internal)");
  TqSkinGeneral& g = *s.GeneralData()->Add();
  g.SetSectionName("TqDirectoryEdit");
  g.SetParentClassName("TqEdit");
  g.SetPaintingColor(clWhite);
  g.SetPaintingBevel(cbLoweredHard);
  g.SetShadowColor(clBlack);
  g.SetShadowTransparency(60);
  g.SetShadowDontUse(true);
  g.SetFontColor("0 -1 -1 -1 -1");
  g.SetGradientData(" ");
  g.SetHotPaintingColor(clBtnFace);
  g.SetSelectionBorderBevel(ebRaised);
  g.SetSelectionColor(clWhite);
  g.SetName("row1");
  // A second row with nothing but its section name shows that items stay separate and in order.
  s.GeneralData()->Add()->SetSectionName("FORM");

  auto bmp = Pattern(5, 3);
  TqSkinImage& img = *s.Images()->Add();
  img.SetSectionName("TqRadioButton");
  img.SetPropertyName("GlyphChecked");
  img.SetName("CHECKEDRADIO.BMP");
  img.SetImage(bmp.get());

  TJPEGImage jpeg;
  jpeg.Assign(*Pattern(8, 8));
  TqSkinPattern& pat = *s.Patterns()->Add();
  pat.SetSectionName("FORM");
  pat.SetPropertyName("IMAGEFILE");
  pat.SetName("BACK.JPG");
  pat.SetImage(&jpeg);
}

TEST(StoredSkinFormDataTest, RoundTrip) {
  TSkinHolder holder(nullptr);
  // The component's name opens the object line of the text and has to be there when the text is
  // compared again.
  holder.SetName("qSkinManager1");
  FillSkin(*holder.InternalSkins()->Add());

  const String text = WriteComponentToText(&holder);
  EXPECT_NE(text.find("InternalSkins = <"), String::npos) << text;
  EXPECT_NE(text.find("'Neutral (internal)'"), String::npos) << text;
  EXPECT_NE(text.find("cbLoweredHard"), String::npos) << text;

  std::unique_ptr<TComponent> read(ReadComponentFromText(text));
  // The cast pointer is borrowed; the object is still owned by the unique_ptr above.
  auto* copy = dynamic_cast<TSkinHolder*>(read.get());
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->InternalSkins()->Count(), 1);
  const TqStoredSkin& s = *copy->InternalSkins()->Items(0);
  EXPECT_EQ(s.Name(), "Neutral (internal)");

  ASSERT_EQ(s.GeneralData()->Count(), 2);
  const TqSkinGeneral& g = *s.GeneralData()->Items(0);
  EXPECT_EQ(g.SectionName(), "TqDirectoryEdit");
  EXPECT_EQ(g.ParentClassName(), "TqEdit");
  EXPECT_EQ(g.PaintingColor(), clWhite);
  EXPECT_EQ(g.PaintingBevel(), cbLoweredHard);
  EXPECT_EQ(g.ShadowTransparency(), 60);
  EXPECT_TRUE(g.ShadowDontUse());
  EXPECT_EQ(g.FontColor(), "0 -1 -1 -1 -1");
  EXPECT_EQ(g.GradientData(), " ");
  EXPECT_EQ(g.HotPaintingColor(), clBtnFace);
  EXPECT_EQ(g.SelectionBorderBevel(), ebRaised);
  EXPECT_EQ(g.Name(), "row1");
  EXPECT_EQ(s.GeneralData()->Items(1)->SectionName(), "FORM");

  ASSERT_EQ(s.Images()->Count(), 1);
  const TqSkinImage& img = *s.Images()->Items(0);
  EXPECT_EQ(img.SectionName(), "TqRadioButton");
  EXPECT_EQ(img.PropertyName(), "GlyphChecked");
  EXPECT_EQ(img.Name(), "CHECKEDRADIO.BMP");
  ASSERT_EQ(img.Image()->Width(), 5);
  ASSERT_EQ(img.Image()->Height(), 3);
  auto expected = Pattern(5, 3);
  // A row is 5 pixels of 3 bytes, hence 15. Bytes that pad a row are left out, since they carry no
  // picture.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 15; ++x)
      EXPECT_EQ(img.Image()->ScanLine(y)[x], expected->ScanLine(y)[x]) << x << "," << y;

  ASSERT_EQ(s.Patterns()->Count(), 1);
  EXPECT_EQ(s.Patterns()->Items(0)->Name(), "BACK.JPG");
  EXPECT_EQ(s.Patterns()->Items(0)->PropertyName(), "IMAGEFILE");

  // Written again, the same text.
  EXPECT_EQ(WriteComponentToText(copy), text);
}

TEST(StoredSkinFormDataTest, JpegPatternsKeepTheirData) {
  // Asked at run time through the class information: without a published Data property the
  // compressed bytes do not travel in the text, so the test is skipped rather than failed.
  if (TJPEGImage::StaticClass()->FindProp("Data") == nullptr)
    GTEST_SKIP() << "JPEG images do not publish their data yet";
  TSkinHolder holder(nullptr);
  holder.SetName("qSkinManager1");
  FillSkin(*holder.InternalSkins()->Add());
  std::unique_ptr<TComponent> read(ReadComponentFromText(WriteComponentToText(&holder)));
  auto* copy = dynamic_cast<TSkinHolder*>(read.get());
  ASSERT_NE(copy, nullptr);
  const TqSkinPattern& pat = *copy->InternalSkins()->Items(0)->Patterns()->Items(0);
  const TqSkinPattern& original = *holder.InternalSkins()->Items(0)->Patterns()->Items(0);
  EXPECT_EQ(pat.Image()->Width(), 8);
  EXPECT_EQ(pat.Image()->Data(), original.Image()->Data());
}

TEST(StoredSkinFormDataTest, BadItemPropertyFailsWithTheLine) {
  // PaintingBevel stands on the seventh line of this text and the text holds no other 7, so a 7 in
  // the message points to the line number. The error lies two collections deep, which shows that
  // the count carries through nested items.
  const String text =
      "object qSkinManager1: TSkinHolder\n"
      "  InternalSkins = <\n"
      "    item\n"
      "      Name = 'A'\n"
      "      GeneralData = <\n"
      "        item\n"
      "          PaintingBevel = cbSideways\n"
      "        end>\n"
      "    end>\n"
      "end\n";
  try {
    std::unique_ptr<TComponent> read(ReadComponentFromText(text));
    // Reached only if nothing was thrown. An exception of another type is not caught below and
    // fails the test as well.
    FAIL() << "accepted an unknown bevel";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("7"), String::npos) << e.Message();
  }
}

}  // namespace
}  // namespace velmora
