// A folder skin and the same skin packed as an internal skin (also through
// form data) load into the same tables.
#include <gtest/gtest.h>

#include "platform/base/IniFiles.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/streaming/FormData.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinManager.h"
#include "skin/qSkinPack.h"

namespace velmora::test {

namespace {

struct TTables {
  TqMaskArray Masks;
  TqPatternArray Patterns;
  TqGeneralDataArray Rows;
};

// Moves the shared tables out, so the next load starts from empty ones. The clear calls are needed
// because a container that was moved from is valid but its contents are unspecified.
TTables TakeTables() {
  TTables t{std::move(MaskTable), std::move(PatternTable), std::move(GeneralTable)};
  MaskTable.clear();
  PatternTable.clear();
  GeneralTable.clear();
  return t;
}

void ExpectSameRows(const TqGeneralData& a, const TqGeneralData& b) {
  SCOPED_TRACE(a.SectionName);
  EXPECT_EQ(a.SectionName, b.SectionName);
// The key list expands to one comparison per key, so a key added to VELMORA_SKIN_KEYS is compared
// without a change here. The gradient arrays aren't covered by it and follow by hand.
#define VELMORA_EXPECT_FIELD(Key, Field, Form, Default, Inherited, Meaning) \
  EXPECT_EQ(a.Field, b.Field) << Key;
  VELMORA_SKIN_KEYS(VELMORA_EXPECT_FIELD)
#undef VELMORA_EXPECT_FIELD
  EXPECT_EQ(a.GradientArray, b.GradientArray);
  EXPECT_EQ(a.HotGradientArray, b.HotGradientArray);
}

// The sizes are compared first so that no row is read past its end. Each row compares three bytes
// per pixel, for example 135 bytes at width 45, and leaves out any padding after them.
bool SamePixels(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (!std::equal(a.ScanLine(y), a.ScanLine(y) + 3 * a.Width(), b.ScanLine(y))) return false;
  return true;
}

void ExpectSameTables(const TTables& a, const TTables& b) {
  // Rows are paired by index, so the order has to match as well as the contents. A different size
  // ends only this function; the calling test goes on.
  ASSERT_EQ(a.Rows.size(), b.Rows.size());
  for (size_t i = 0; i < a.Rows.size(); ++i) ExpectSameRows(a.Rows[i], b.Rows[i]);
  ASSERT_EQ(a.Masks.size(), b.Masks.size());
  for (size_t i = 0; i < a.Masks.size(); ++i) {
    EXPECT_EQ(a.Masks[i].SectionName, b.Masks[i].SectionName);
    EXPECT_EQ(a.Masks[i].PropertyName, b.Masks[i].PropertyName);
    EXPECT_EQ(a.Masks[i].TransparentColor, b.Masks[i].TransparentColor);
    EXPECT_TRUE(SamePixels(*a.Masks[i].Bmp, *b.Masks[i].Bmp))
        << a.Masks[i].SectionName << "." << a.Masks[i].PropertyName;
  }
  ASSERT_EQ(a.Patterns.size(), b.Patterns.size());
  for (size_t i = 0; i < a.Patterns.size(); ++i) {
    EXPECT_EQ(a.Patterns[i].SectionName, b.Patterns[i].SectionName);
    EXPECT_EQ(a.Patterns[i].PropertyName, b.Patterns[i].PropertyName);
    // Patterns are compared by names and width only, not by pixels.
    EXPECT_EQ(a.Patterns[i].Img->Width(), b.Patterns[i].Img->Width());
  }
}

class SkinPackTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SkinPackTest, FolderAndPackedSkinGiveTheSameTables) {
  RegisterSkinManagerClass();
  const String folder = String(VELMORA_SOURCE_DIR) + "/skins/" + GetParam() + "/";
  TMemIniFile ini(folder + "Options.dat");
  TTables fromFolder;
  // The folder loaders fill the tables they are given, while the loaders for a stored skin fill
  // the shared ones, which is why the packed side is fetched with TakeTables.
  LoadFolderMasks(ini, folder, fromFolder.Masks);
  LoadFolderPatterns(ini, folder, fromFolder.Patterns);
  LoadFolderGenerals(ini, fromFolder.Rows);
  // Without this, two empty results would pass as equal.
  ASSERT_GT(fromFolder.Rows.size(), 40u);

  TqStoredSkins skins(nullptr);
  TqStoredSkin& packed = *skins.Add();
  PackFolderSkin(ini, folder, GetParam(), packed);
  LoadMaskTableFromSkin(packed);
  LoadPatternTableFromSkin(packed);
  LoadGeneralTableFromSkin(packed);
  ExpectSameTables(fromFolder, TakeTables());

  // And through form data.
  const String text = PackFolderSkinToFormData(folder, GetParam());
  // No form is passed here, so the test owns the component itself.
  std::unique_ptr<TComponent> read(ReadComponentFromText(text));
  auto* manager = dynamic_cast<TqSkinManager*>(read.get());
  ASSERT_NE(manager, nullptr);
  const TqStoredSkin* stored = FindStoredSkin(*manager->InternalSkins(), GetParam());
  ASSERT_NE(stored, nullptr);
  LoadMaskTableFromSkin(*stored);
  LoadPatternTableFromSkin(*stored);
  LoadGeneralTableFromSkin(*stored);
  ExpectSameTables(fromFolder, TakeTables());
  // The manager goes before the shared data is shut down. The stored skin belongs to it and can't
  // be used after this.
  read.reset();
  SkinData.Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Shipped, SkinPackTest, ::testing::Values("Daylight", "Nightfall", "TransSkin01"));

}  // namespace

}  // namespace velmora::test
