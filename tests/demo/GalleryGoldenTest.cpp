// The demo's gallery under every shipped skin, every internal skin and no
// skin, compared pixel for pixel with the pictures committed in
// tests/data/golden (gallery-<skin>.png, the names the demo gives its
// headless pictures). `./run test --update-images` rebuilds them; a
// mismatch leaves the reference, the actual picture and a diff in
// out/golden/ of the source tree. Everything runs on a fresh headless
// desktop with its virtual clock, and every path is absolute, so neither
// the time nor the working directory reaches the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "controls/qControlsRegistry.h"
#include "demo/DemoIcon.h"
#include "demo/GalleryForm.h"
#include "demo/Screenshot.h"
#include "platform/backend/Backend.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/ImageCompare.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qSkinManager.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

const String kSkinsFolder = VELMORA_SOURCE_DIR "/skins";
const String kGoldenFolder = VELMORA_TEST_DATA "/golden/";
const String kFailureFolder = VELMORA_SOURCE_DIR "/out/golden";

// What a case shows: one skin folder by name, or one of these.
const String kInternalSkins = "internal skins";
const String kNoSkin = "no skin";

// The shipped skin folders by name, as the gallery lists them.
std::vector<String> ShippedSkins() {
  std::vector<String> names;
  for (const auto& entry : fs::directory_iterator(kSkinsFolder.c_str()))
    if (entry.is_directory() && entry.path().filename().string()[0] != '.')
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<String> Cases() {
  std::vector<String> cases = ShippedSkins();
  cases.push_back(kInternalSkins);
  cases.push_back(kNoSkin);
  return cases;
}

// The demo's picture name of a skin: letters, digits, '-' and '_' stay,
// anything else becomes '_'; no skin is "none".
String ReferenceOf(const String& skin) {
  String name;
  for (char c : skin) name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  return kGoldenFolder + "gallery-" + (name.empty() ? String("none") : name) + ".png";
}

class GalleryGolden : public ::testing::Test {
 protected:
  GalleryGolden() {
    RegisterControlsClasses();
    UseDemoIcon();  // as the demo does
  }

  TGalleryForm* ShowGallery(const String& skin) {
    auto* gallery = new TGalleryForm(Application, kSkinsFolder);
    gallery->SelectSkin(skin);
    gallery->Show();
    return gallery;
  }
  // The skins the gallery offers that are no folder.
  static std::vector<String> InternalSkins(const TGalleryForm& gallery) {
    const std::vector<String> folders = ShippedSkins();
    std::vector<String> names;
    for (const String& name : gallery.SkinNames())
      if (std::find(folders.begin(), folders.end(), name) == folders.end()) names.push_back(name);
    return names;
  }
  // The whole window, frame included, as the screen shows it.
  std::unique_ptr<TBitmap> Picture(TGalleryForm* gallery) {
    session.Flush();
    return ToBitmap(WindowPicture(gallery->Handle()));
  }
  ::testing::AssertionResult Matches(TGalleryForm* gallery, const String& skin, TGoldenOptions options = {}) {
    options.FailureFolder = kFailureFolder;
    options.RequireReference = true;
    const TGoldenResult r = MatchGoldenImage(*Picture(gallery), ReferenceOf(skin), options);
    if (r.Ok) return ::testing::AssertionSuccess() << r.Message;
    return ::testing::AssertionFailure()
           << "gallery under " << (skin.empty() ? kNoSkin : skin) << ": " << r.Message;
  }
  THeadlessSession session;
};

class GalleryUnderSkin : public GalleryGolden, public ::testing::WithParamInterface<String> {};

// Each case starts from a gallery made with its skin already chosen.
TEST_P(GalleryUnderSkin, LooksAsCommitted) {
  const String& which = GetParam();
  if (which == kInternalSkins) {
    auto* probe = ShowGallery("");
    const std::vector<String> internal = InternalSkins(*probe);
    delete probe;
    ASSERT_FALSE(internal.empty()) << "the gallery offers no internal skin";
    for (const String& skin : internal) {
      auto* gallery = ShowGallery(skin);
      EXPECT_EQ(gallery->SelectedSkin(), skin);
      EXPECT_TRUE(Matches(gallery, skin));
      delete gallery;
    }
    return;
  }
  const String skin = which == kNoSkin ? String() : which;
  auto* gallery = ShowGallery(skin);
  ASSERT_TRUE(skin.empty() || gallery->Manager()->Active()) << skin << " did not load";
  EXPECT_TRUE(Matches(gallery, skin));
}

String CaseName(const ::testing::TestParamInfo<String>& info) {
  String name;
  for (char c : info.param) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Skins, GalleryUnderSkin, ::testing::ValuesIn(Cases()), CaseName);

// One gallery switched through every skin, off, and back to the first: each
// switch must leave exactly the picture of a fresh start, whatever the
// previous skin left in caches and looks.
TEST_F(GalleryGolden, SwitchingSkinsLeavesThePicturesOfAFreshStart) {
  if (UpdateImagesRequested()) GTEST_SKIP() << "the references are being rebuilt from fresh starts";
  auto* gallery = ShowGallery("");
  std::vector<String> order = gallery->SkinNames();
  ASSERT_FALSE(order.empty());
  order.push_back("");
  order.push_back(order.front());
  for (size_t i = 0; i < order.size(); ++i) {
    gallery->SelectSkin(order[i]);
    TGoldenOptions options;
    options.FailureName = "switch-" + std::to_string(i + 1);
    EXPECT_TRUE(Matches(gallery, order[i], options));
  }
}

// The references are the gallery's choices, no more and no fewer: a skin
// added without its picture, or a picture left behind by a removed skin,
// is named.
TEST_F(GalleryGolden, EveryChoiceHasAReferenceAndEveryReferenceAChoice) {
  auto* gallery = ShowGallery("");
  std::vector<String> folders = gallery->SkinNames();
  const std::vector<String> internal = InternalSkins(*gallery);
  folders.erase(folders.begin(), folders.begin() + ptrdiff_t(internal.size()));
  EXPECT_EQ(folders, ShippedSkins())
      << "the gallery lists its internal skins first, then the folders by name";

  std::vector<String> expected;
  for (const String& skin : gallery->SkinNames()) expected.push_back(ReferenceOf(skin));
  expected.push_back(ReferenceOf(""));
  std::sort(expected.begin(), expected.end());
  std::vector<String> present;
  if (fs::is_directory(kGoldenFolder.c_str()))
    for (const auto& entry : fs::directory_iterator(kGoldenFolder.c_str())) {
      const String name = entry.path().filename().string();
      if (name.rfind("gallery-", 0) == 0 && entry.path().extension() == ".png")
        present.push_back(kGoldenFolder + name);
    }
  std::sort(present.begin(), present.end());
  if (UpdateImagesRequested()) {
    // The other cases are writing theirs meanwhile; what is left over goes.
    for (const String& file : present)
      if (!std::binary_search(expected.begin(), expected.end(), file)) fs::remove(file.c_str());
    return;
  }
  EXPECT_EQ(present, expected);
}

}  // namespace
}  // namespace velmora::test
