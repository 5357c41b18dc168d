// The skin manager in form data: its properties stream, reading SkinName
// loads the skin, a failing skin fails the read with the file and the
// reason, and the shipped internal skin loads.
#include <gtest/gtest.h>

#include "SkinTestUtil.h"
#include "platform/base/Exceptions.h"
#include "platform/base/TStrings.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/streaming/FormData.h"
#include "resources/Resources.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

namespace {

// Both folder skins differ only in their image: Good names a real 135 by 48 bitmap, while Broken
// names a file that starts with the letters BM but holds no bitmap, so its options parse and its
// image fails.
class SkinManagerFormDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The form data names its class as text, so the class must be registered before a test reads
    // any.
    RegisterSkinManagerClass();
    skins.Write("Good/Options.dat", "[TqButton]\nPaintingColor=5\nBordersMask=btn.bmp\n");
    skins.Write("Good/btn.bmp", BmpBytes(135, 48));
    skins.Write("Broken/Options.dat", "[TqButton]\nBordersMask=junk.bmp\n");
    skins.Write("Broken/junk.bmp", std::string("BM junk"));
    form = new TForm(Application);
  }
  void TearDown() override {
    // The managers made with this form go first and the shared skin data is shut down after them,
    // so the next test doesn't start with this one's skin.
    delete form;
    SkinData.Shutdown();
  }
  // SkinDirectory stands before SkinName because properties are set in the order of the text, and
  // setting SkinName already looks for the skin in that directory.
  String ManagerText(const String& skinName) const {
    return "object qSkinManager1: TqSkinManager\n  SkinDirectory = '" + skins.PathOf("") +
           "'\n  SkinName = '" + skinName + "'\nend\n";
  }

  THeadlessSession session;
  TScratchFolder skins;
  TForm* form = nullptr;
};

TEST_F(SkinManagerFormDataTest, ReadingSkinNameLoadsTheSkin) {
  auto* manager = dynamic_cast<TqSkinManager*>(ReadComponentFromText(ManagerText("Good"), nullptr, form));
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsRegistered());
  EXPECT_EQ(manager->SkinName(), "Good");
  EXPECT_TRUE(SkinData.Active);
  EXPECT_GE(FindSectionIndex("TqButton"), 0);
  // The count is exact because Good has a single image key, BordersMask.
  EXPECT_EQ(MaskTable.size(), 1u);
}

TEST_F(SkinManagerFormDataTest, AFailingSkinFailsTheReadWithTheFile) {
  try {
    ReadComponentFromText(ManagerText("Broken"), nullptr, form);
    // Reached only when the read doesn't throw. ADD_FAILURE records the failure and lets the test
    // go on to the check after the catch.
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("SkinName"), std::string::npos) << e.Message();
    // The property name and the file name are checked separately: the reader's error has to say
    // which property failed and still carry the reason from the image loader.
    EXPECT_NE(e.Message().find("junk.bmp"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(SkinData.Manager, nullptr) << "nothing half-built stays registered";
}

TEST_F(SkinManagerFormDataTest, PropertiesRoundTrip) {
  auto* manager = new TqSkinManager(form);
  manager->SetName("qSkinManager1");
  manager->SetSkinDirectory(".\\Skins");
  TqStoredSkin& skin = *manager->InternalSkins()->Add();
  skin.SetName("Inside");
  skin.GeneralData()->Add()->SetSectionName("TqButton");
  // The stored skin named Inside has to exist before this call, since the name is looked up among
  // the internal skins.
  manager->SetSkinName("Inside");
  const String text = WriteComponentToText(manager);
  // This searches the whole text, so no name or path used in this test may contain the word
  // Active.
  EXPECT_EQ(text.find("Active"), std::string::npos) << "the default is not written\n" << text;
  EXPECT_NE(text.find("SkinName = 'Inside'"), std::string::npos) << text;
  // Only one manager can be registered at a time, so the first must be gone before the second is
  // read, or the second would have no effect.
  delete manager;

  auto* read = dynamic_cast<TqSkinManager*>(ReadComponentFromText(text, nullptr, form));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->SkinDirectory(), ".\\Skins");
  ASSERT_EQ(read->InternalSkins()->Count(), 1);
  EXPECT_EQ(read->InternalSkins()->Items(0)->Name(), "Inside");
  EXPECT_GE(FindSectionIndex("TqButton"), 0) << "the internal skin was applied while reading";
}

TEST_F(SkinManagerFormDataTest, TheShippedInternalSkinLoads) {
  const auto data = FindResource("Neutral");
  ASSERT_FALSE(data.empty());
  const String text(data.begin(), data.end());
  auto* manager = dynamic_cast<TqSkinManager*>(ReadComponentFromText(text, nullptr, form));
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->InternalSkins()->Count(), 1);
  // The resource is called Neutral, but the skin stored in it has its own longer name, and
  // SetSkinName needs that one.
  EXPECT_EQ(manager->InternalSkins()->Items(0)->Name(), "Neutral (internal)");
  TStringList names;
  EXPECT_EQ(manager->ListSkins(&names), "Neutral (internal)");
  manager->SetSkinName("Neutral (internal)");
  EXPECT_GT(GeneralTable.size(), 40u);
  for (const char* section : {"FORM", "TqButton", "TqEdit", "TqPanel", "SCROLLBTNLEFT", "TqTabControlBOTTOM"})
    EXPECT_GE(FindSectionIndex(section), 0) << section;
  EXPECT_GE(FindMaskIndex(FindSectionIndex("TqBitBtn"), "TqBitBtn", "BORDERSMASK"), 0);
}

}  // namespace

}  // namespace velmora::test
