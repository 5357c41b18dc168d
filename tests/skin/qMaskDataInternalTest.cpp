// Loading the tables from an internal skin.
#include <gtest/gtest.h>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qMaskData.h"
#include "skin/qMaskDataStored.h"

namespace velmora {
namespace {

constexpr const char* kSkin = "Neutral (internal)";

// The demo skin's row for "TqDirectoryEdit".
void FillDirectoryEdit(TqSkinGeneral& g) {
  g.SetSectionName("TqDirectoryEdit");
  g.SetParentClassName("TqEdit");
  g.SetPaintingColor(clWhite);
  g.SetPaintingBevel(cbLoweredHard);
  g.SetPaintingBevelWidth(1);
  g.SetShadowBlur(6);
  g.SetShadowColor(clBlack);
  g.SetShadowOffset(3);
  g.SetShadowTransparency(60);
  // Five numbers in one text: the font colour, then the contour colours left, top, right and
  // bottom. The loader splits this one into FontColor 0 and four values of -1.
  g.SetFontColor("0 -1 -1 -1 -1");
  // A lone space stands for no gradient: the text is kept and the array stays empty.
  g.SetGradientData(" ");
  g.SetFadingIntervalIn(5);
  g.SetFadingIntervalOut(5);
  g.SetFadingIterations(5);
  g.SetHotPaintingColor(clWhite);
  g.SetHotPaintingBevel(cbNone);
  g.SetHotPaintingBevelWidth(2);
  g.SetPaintingColorBorderTop(clGray);
  g.SetPaintingColorBorderBottom(clGray);
  g.SetSelectionBorderBevel(ebRaised);
  g.SetSelectionBorderWidth(1);
  g.SetSelectionColor(clWhite);
}

// The bitmap is painted as 24 bits, where a pixel is three bytes in the order blue, green, red,
// and converted afterwards. The fill loop therefore needs no case for other formats, and the blue
// byte lets a test recognise its picture.
std::unique_ptr<TBitmap> SolidBitmap(int w, int h, TPixelFormat format, uint8_t blue) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y) {
    uint8_t* row = bmp->ScanLine(y);
    for (int x = 0; x < w; ++x) {
      row[3 * x] = blue;
      row[3 * x + 1] = 0x20;
      row[3 * x + 2] = 0x30;
    }
  }
  if (format != pf24bit) bmp->SetPixelFormat(format);
  return bmp;
}

// The loaders write to global tables, so the fixture empties them before and after a test. A test
// fills the stored skin, calls LoadAll and then inspects the tables.
class InternalSkinLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    SkinData.Shutdown();
    skin = skins.Add();
    skin->SetName(kSkin);
  }
  void TearDown() override { SkinData.Shutdown(); }

  // Active is set by hand because the section lookup answers -1 while it is false, however full
  // the tables are.
  void LoadAll(const String& name) {
    LoadMaskTable(&skins, name);
    LoadPatternTable(&skins, name);
    LoadGeneralTable(&skins, name);
    SkinData.Active = true;
  }

  // Section and property are the keys a control looks up; the file name is the same for all
  // entries and no test here reads it back. The const_cast is needed because SetImage takes a
  // non-const pointer.
  TqSkinImage* AddImage(const char* section, const char* property, const TBitmap& bmp) {
    TqSkinImage* item = skin->Images()->Add();
    item->SetSectionName(section);
    item->SetPropertyName(property);
    item->SetName("CHECKEDRADIO.BMP");
    item->SetImage(const_cast<TBitmap*>(&bmp));
    return item;
  }

  TqStoredSkins skins{nullptr};
  // Points to an entry of the collection above, so it is not deleted here.
  TqStoredSkin* skin = nullptr;
};

TEST_F(InternalSkinLoading, TheDemoRowArrivesWhole) {
  FillDirectoryEdit(*skin->GeneralData()->Add());
  LoadAll(kSkin);
  ASSERT_EQ(GeneralTable.size(), 1u);
  const TqGeneralData& r = GeneralTable[0];
  EXPECT_EQ(r.SectionName, "TqDirectoryEdit");
  EXPECT_EQ(r.ParentClassName, "TqEdit");
  EXPECT_EQ(r.PaintingColor, clWhite);
  EXPECT_EQ(r.PaintingBevel, cbLoweredHard);
  EXPECT_EQ(r.PaintingBevelWidth, 1);
  EXPECT_EQ(r.ShadowBlur, 6);
  EXPECT_EQ(r.ShadowOffset, 3);
  EXPECT_EQ(r.ShadowTransparency, 60);
  EXPECT_EQ(r.FontColor, 0);
  EXPECT_EQ(r.TCLeft, -1);
  EXPECT_EQ(r.TCTop, -1);
  EXPECT_EQ(r.TCRight, -1);
  EXPECT_EQ(r.TCBottom, -1);
  // An empty hot colour text: black text without contours.
  EXPECT_EQ(r.HotFontColor, 0);
  EXPECT_EQ(r.HotTCLeft, -1);
  EXPECT_EQ(r.HotTCBottom, -1);
  EXPECT_EQ(r.GradientData, " ");
  EXPECT_TRUE(r.GradientArray.empty());
  EXPECT_EQ(r.FadingIntervalIn, 5);
  EXPECT_EQ(r.FadingIterations, 5);
  EXPECT_EQ(r.HotPaintingBevelWidth, 2);
  EXPECT_EQ(r.PaintingColorBorderTop, clGray);
  EXPECT_EQ(r.PaintingColorBorderBottom, clGray);
  EXPECT_EQ(r.SelectionBorderBevel, ebRaised);
  EXPECT_EQ(r.SelectionBorderWidth, 1);
  EXPECT_EQ(r.SelectionColor, clWhite);
  // Not set in the stored row, so it must stay false.
  EXPECT_FALSE(r.ShadowEnabled);
  // The table keeps the section name as it was written, yet a lower-case query finds it: the
  // lookup ignores case.
  EXPECT_EQ(FindSectionIndex("tqdirectoryedit"), 0);
}

TEST_F(InternalSkinLoading, GradientTextsAreParsed) {
  TqSkinGeneral& g = *skin->GeneralData()->Add();
  g.SetSectionName("FORM");
  // Ten numbers make two entries of five. The first group gives start colour 255, end colour
  // 16711680 and percent 99.
  g.SetGradientData("255;16711680;99;0;0;16711680;16711680;0;0;0");
  // Four numbers do not fill an entry of five, so the hot array stays empty.
  g.SetHotGradientData("1;2;3;4");
  LoadAll(kSkin);
  const TqGeneralData& r = GeneralTable[0];
  ASSERT_EQ(r.GradientArray.size(), 2u);
  EXPECT_EQ(r.GradientArray[0].StartColor, 255);
  EXPECT_EQ(r.GradientArray[0].EndColor, 16711680);
  EXPECT_EQ(r.GradientArray[0].Percent, 99);
  EXPECT_TRUE(r.HotGradientArray.empty());
}

TEST_F(InternalSkinLoading, ABadColourTokenEndsTheRowAndTheNextRowFollows) {
  TqSkinGeneral& bad = *skin->GeneralData()->Add();
  bad.SetSectionName("Bad");
  bad.SetHotFontColor("7 8 9 10 11");
  bad.SetFontColor("1 2 x 4 5");
  bad.SetPaintingColorBorderTop(clGray);
  bad.SetSelectionColor(clWhite);
  bad.SetHotImagePercent(40);
  TqSkinGeneral& good = *skin->GeneralData()->Add();
  good.SetSectionName("Good");
  good.SetSelectionColor(clRed);
  LoadAll(kSkin);

  ASSERT_EQ(GeneralTable.size(), 2u);
  const TqGeneralData& r = GeneralTable[0];
  // Copied before the bad token.
  EXPECT_EQ(r.HotImagePercent, 40);
  EXPECT_EQ(r.HotFontColor, 7);
  EXPECT_EQ(r.HotTCBottom, 11);
  EXPECT_EQ(r.FontColor, 1);
  EXPECT_EQ(r.TCLeft, 2);
  // From the bad token on, nothing: contours not read are none, not black.
  EXPECT_EQ(r.TCTop, -1);
  EXPECT_EQ(r.TCRight, -1);
  EXPECT_EQ(r.TCBottom, -1);
  EXPECT_EQ(r.PaintingColorBorderTop, 0);
  EXPECT_EQ(r.SelectionColor, 0);
  EXPECT_EQ(GeneralTable[1].SectionName, "Good");
  EXPECT_EQ(GeneralTable[1].SelectionColor, clRed);
}

TEST_F(InternalSkinLoading, ContoursOfARowThatEndsEarlyAreNone) {
  // The bad hot gradient ends the row before either colour text is read.
  TqSkinGeneral& g = *skin->GeneralData()->Add();
  g.SetSectionName("Early");
  g.SetHotGradientData("255;0;50;0;0;x;0;50;0;0");
  g.SetHotFontColor("1 2 3 4 5");
  g.SetFontColor("6 7 8 9 10");
  TqSkinGeneral& hot = *skin->GeneralData()->Add();
  hot.SetSectionName("HotCut");
  hot.SetHotFontColor("1 2 bad 4 5");
  hot.SetFontColor("6 7 8 9 10");
  LoadAll(kSkin);
  ASSERT_EQ(GeneralTable.size(), 2u);
  const TqGeneralData& early = GeneralTable[0];
  EXPECT_EQ(early.FontColor, 0);
  EXPECT_EQ(early.HotFontColor, 0);
  for (TColor c : {early.TCLeft, early.TCTop, early.TCRight, early.TCBottom, early.HotTCLeft, early.HotTCTop,
                   early.HotTCRight, early.HotTCBottom})
    EXPECT_EQ(c, -1);
  const TqGeneralData& cut = GeneralTable[1];
  EXPECT_EQ(cut.HotTCLeft, 2);
  for (TColor c :
       {cut.HotTCTop, cut.HotTCRight, cut.HotTCBottom, cut.TCLeft, cut.TCTop, cut.TCRight, cut.TCBottom})
    EXPECT_EQ(c, -1);
}

TEST_F(InternalSkinLoading, ABadGradientEndsTheRowWithoutAHalfParsedArray) {
  TqSkinGeneral& g = *skin->GeneralData()->Add();
  g.SetSectionName("TqButton");
  g.SetImagePercent(30);
  // The first five numbers alone would form a valid entry, but x opens the second. The array must
  // be empty rather than hold that one entry. The raw text is kept, and ShowFocus, copied later,
  // stays false.
  g.SetGradientData("255;0;50;0;0;x;0;50;0;0");
  g.SetShowFocus(true);
  LoadAll(kSkin);
  const TqGeneralData& r = GeneralTable[0];
  EXPECT_EQ(r.ImagePercent, 30);
  EXPECT_EQ(r.GradientData, "255;0;50;0;0;x;0;50;0;0");
  EXPECT_TRUE(r.GradientArray.empty());
  EXPECT_FALSE(r.ShowFocus);
}

TEST_F(InternalSkinLoading, HostileTextsEndTheirRowOnly) {
  // Among these are a number beyond 32 bits, a hex prefix without digits, too few numbers, empty
  // fields and an empty text.
  const char* texts[] = {"99999999999 0 0 0 0",           "0x 1 2 3 4",    "0 -1", ";;;;;;;;;;",
                         "1;2;3;4;5;99999999999;0;0;0;0", "\xff\xfe;\x01", ""};
  for (const char* t : texts) {
    TqSkinGeneral& g = *skin->GeneralData()->Add();
    g.SetSectionName(t);
    g.SetFontColor(t);
    g.SetHotFontColor(t);
    g.SetGradientData(t);
    g.SetHotGradientData(t);
  }
  skin->GeneralData()->Add()->SetSectionName("Last");
  EXPECT_NO_THROW(LoadAll(kSkin));
  // Seven texts and the closing row give eight rows: a row whose text fails still keeps its place
  // in the table.
  ASSERT_EQ(GeneralTable.size(), std::size(texts) + 1);
  EXPECT_EQ(GeneralTable.back().SectionName, "Last");
  // No text here holds more than ten numbers, which is two entries of five.
  for (const TqGeneralData& row : GeneralTable) EXPECT_LE(row.GradientArray.size(), 2u);
}

TEST_F(InternalSkinLoading, ImagesGetUpperCaseKeysAndTheirOwnCopies) {
  auto bmp = SolidBitmap(6, 2, pf24bit, 0x11);
  AddImage("TqCheckBox", "GlyphChecked", *bmp);
  LoadAll(kSkin);
  ASSERT_EQ(MaskTable.size(), 1u);
  const TqMaskData& m = MaskTable[0];
  EXPECT_EQ(m.SectionName, "TQCHECKBOX");
  EXPECT_EQ(m.PropertyName, "GLYPHCHECKED");
  // The stored image names no transparent colour, so this value comes from the loader.
  EXPECT_EQ(m.TransparentColor, 0xFF00FF);
  ASSERT_NE(m.Bmp, nullptr);
  EXPECT_EQ(m.Bmp->Width(), 6);
  EXPECT_EQ(m.Bmp->ScanLine(1)[0], 0x11);
  // The table holds a copy: changing the stored image leaves it alone.
  skin->Images()->Items(0)->Image()->ScanLine(1)[0] = 0x99;
  EXPECT_EQ(m.Bmp->ScanLine(1)[0], 0x11);
}

TEST_F(InternalSkinLoading, StoredImagesWithoutPixelsAreDropped) {
  const TBitmap tall(0, 5, pf24bit), wide(5, 0, pf32bit), none;
  AddImage("TqButton", "BordersMask", tall);
  AddImage("TqButton", "GlyphMask", wide);
  AddImage("TqButton", "ImageFile", none);
  AddImage("TqButton", "HotImageFile", *SolidBitmap(2, 2, pf24bit, 1));
  ASSERT_NO_THROW(LoadAll(kSkin));
  ASSERT_EQ(MaskTable.size(), 1u);
  EXPECT_EQ(MaskTable[0].PropertyName, "HOTIMAGEFILE");
}

TEST_F(InternalSkinLoading, StoredBitmapsOfOtherFormatsArriveAs24Bits) {
  auto bmp = SolidBitmap(3, 3, pf32bit, 0x40);
  AddImage("FORM", "BORDERSMASK", *bmp);
  LoadAll(kSkin);
  ASSERT_EQ(MaskTable.size(), 1u);
  EXPECT_EQ(MaskTable[0].Bmp->PixelFormat(), pf24bit);
  EXPECT_EQ(MaskTable[0].Bmp->BytesPerPixel(), 3);
  // Byte 6 is the blue of the third pixel, 3 * 2, in a row of three-byte pixels. In the 32-bit
  // source the same offset would be the red of the second pixel, so a missing conversion shows.
  EXPECT_EQ(MaskTable[0].Bmp->ScanLine(2)[6], 0x40);
}

TEST_F(InternalSkinLoading, PatternsArriveWithUpperCaseKeys) {
  auto bmp = SolidBitmap(8, 8, pf24bit, 0x80);
  TJPEGImage jpeg;
  jpeg.Assign(*bmp);
  TqSkinPattern* item = skin->Patterns()->Add();
  item->SetSectionName("Form");
  item->SetPropertyName("ImageFile");
  item->SetImage(&jpeg);
  LoadAll(kSkin);
  ASSERT_EQ(PatternTable.size(), 1u);
  EXPECT_EQ(PatternTable[0].SectionName, "FORM");
  EXPECT_EQ(PatternTable[0].PropertyName, "IMAGEFILE");
  EXPECT_EQ(PatternTable[0].Img->Width(), 8);
  // The compressed data must arrive byte for byte, not merely as a picture of the same size.
  EXPECT_EQ(PatternTable[0].Img->Data(), jpeg.Data());
}

// Section names are matched without regard to case, skin names are not: one lower-case n is enough
// to load nothing.
TEST_F(InternalSkinLoading, TheSkinNameIsComparedExactly) {
  FillDirectoryEdit(*skin->GeneralData()->Add());
  auto bmp = SolidBitmap(2, 2, pf24bit, 1);
  AddImage("A", "B", *bmp);
  LoadAll("neutral (internal)");
  EXPECT_TRUE(GeneralTable.empty());
  EXPECT_TRUE(MaskTable.empty());
  EXPECT_TRUE(PatternTable.empty());
}

// A load replaces its table even when it finds no skin. Otherwise rows of the former skin would
// remain and be drawn under the new name.
TEST_F(InternalSkinLoading, AnUnknownSkinEmptiesThePreviousRowsToo) {
  FillDirectoryEdit(*skin->GeneralData()->Add());
  LoadAll(kSkin);
  ASSERT_EQ(GeneralTable.size(), 1u);
  LoadAll("No such skin");
  EXPECT_TRUE(GeneralTable.empty());
  // Filled again first, so that the next check cannot pass on a table that was empty already.
  LoadAll(kSkin);
  LoadGeneralTable(nullptr, kSkin);  // no internal skins at all
  EXPECT_TRUE(GeneralTable.empty());
}

TEST_F(InternalSkinLoading, TheFirstSkinOfTheNameCounts) {
  skin->GeneralData()->Add()->SetSectionName("First");
  // Same name, later place: its rows must be neither used nor appended to those of the first.
  TqStoredSkin* twin = skins.Add();
  twin->SetName(kSkin);
  twin->GeneralData()->Add()->SetSectionName("Second");
  LoadAll(kSkin);
  ASSERT_EQ(GeneralTable.size(), 1u);
  EXPECT_EQ(GeneralTable[0].SectionName, "First");
  EXPECT_EQ(FindStoredSkin(skins, kSkin), skin);
  EXPECT_EQ(FindStoredSkin(skins, "x"), nullptr);
}

TEST(StoredSkinTest, AssignCopiesEveryCollectionDeeply) {
  TqStoredSkins a(nullptr);
  TqStoredSkin* s = a.Add();
  s->SetName("One");
  FillDirectoryEdit(*s->GeneralData()->Add());
  auto bmp = SolidBitmap(2, 2, pf24bit, 5);
  TqSkinImage* img = s->Images()->Add();
  img->SetSectionName("TqButton");
  img->SetImage(bmp.get());

  TqStoredSkins b(nullptr);
  b.Assign(&a);
  ASSERT_EQ(b.Count(), 1);
  TqStoredSkin* c = b.Items(0);
  EXPECT_EQ(c->Name(), "One");
  ASSERT_EQ(c->GeneralData()->Count(), 1);
  EXPECT_EQ(c->GeneralData()->Items(0)->ParentClassName(), "TqEdit");
  EXPECT_EQ(c->GeneralData()->Items(0)->SelectionBorderBevel(), ebRaised);
  ASSERT_EQ(c->Images()->Count(), 1);
  TBitmap* copy = c->Images()->Items(0)->Image();
  // A different pointer rules out a shared bitmap; the write to the source below shows that the
  // pixels are separate too.
  EXPECT_NE(copy, img->Image());
  EXPECT_EQ(copy->ScanLine(0)[0], 5);
  img->Image()->ScanLine(0)[0] = 9;
  EXPECT_EQ(copy->ScanLine(0)[0], 5);
}

}  // namespace
}  // namespace velmora
