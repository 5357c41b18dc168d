// Every form of the demo comes to rest: after it is shown, and after each
// switch of skin, a few passes of the pump leave the queue empty and no
// window asking to be painted again. A control that invalidates itself from
// its own paint, or two that keep invalidating each other, never rest.
#include <gtest/gtest.h>

#include <string>

#include "controls/qControlsRegistry.h"
#include "demo/DemoForm.h"
#include "demo/GalleryForm.h"
#include "demo/PlatformEditsForm.h"
#include "demo/PlatformMenusForm.h"
#include "forms/qSkinMenus.h"
#include "forms/qSkinProvider.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"

namespace velmora::test {
namespace {

const String kSkinsFolder = VELMORA_SOURCE_DIR "/skins";

class DemoSettle : public ::testing::Test {
 protected:
  DemoSettle() {
    RegisterControlsClasses();
    RegisterSkinableMenus();
    RegisterSkinProviderClasses();
  }

  // Whether a few passes of the pump leave nothing to handle, and if not,
  // what is left, by window and message.
  ::testing::AssertionResult Settles(const String& after) {
    constexpr int kPasses = 4;
    MSG m;
    for (int pass = 0; pass < kPasses; ++pass) {
      session.Flush();
      if (!PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE)) return ::testing::AssertionSuccess();
    }
    String who = GetClassName(m.hwnd);
    if (TControl* c = FindControl(m.hwnd)) who = c->ClassName() + " " + c->Name();
    const String what = m.message == WM_PAINT ? String("a paint") : "message " + std::to_string(m.message);
    return ::testing::AssertionFailure() << "after " << after << ", " << who << " still has " << what
                                         << " waiting after " << kPasses << " passes";
  }

  THeadlessSession session;
};

// The demo's forms shown one after the other, then the gallery switched
// through every skin it offers (the shipped folders and the internal ones),
// to no skin and back to the first.
TEST_F(DemoSettle, EveryFormComesToRestAfterShowingAndAfterEverySwitch) {
  auto* form = Application->CreateForm<TDemoForm>();
  form->SetSkinsFolder(kSkinsFolder);
  form->Show();
  EXPECT_TRUE(Settles("showing the demo form"));
  TGalleryForm* gallery = form->Gallery();
  gallery->Show();
  EXPECT_TRUE(Settles("showing the gallery"));
  form->PlatformEdits()->Show();
  EXPECT_TRUE(Settles("showing the platform text page"));
  form->PlatformControls()->Show();
  EXPECT_TRUE(Settles("showing the platform controls page"));
  std::vector<String> order = gallery->SkinNames();
  ASSERT_GT(order.size(), 1u);
  order.push_back("");
  order.push_back(order.front());
  for (const String& skin : order) {
    gallery->SelectSkin(skin);
    EXPECT_TRUE(Settles("switching to " + (skin.empty() ? String("no skin") : skin)));
  }
}

// A gallery made with its skin already chosen, for each skin and for none.
TEST_F(DemoSettle, AGalleryStartedUnderEachSkinComesToRest) {
  std::vector<String> skins;
  {
    TGalleryForm probe(Application, kSkinsFolder);
    skins = probe.SkinNames();
  }
  skins.push_back("");
  for (const String& skin : skins) {
    auto* gallery = new TGalleryForm(Application, kSkinsFolder);
    gallery->SelectSkin(skin);
    gallery->Show();
    EXPECT_TRUE(Settles("showing the gallery under " + (skin.empty() ? String("no skin") : skin)));
    delete gallery;
  }
}

}  // namespace
}  // namespace velmora::test
