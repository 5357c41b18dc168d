// A button whose face is one colour a row (a skinned gradient face) lays the
// face down with its border in one pass, from the rows and the border
// layouts its shared look keeps. Its cache and window region must be what
// painting the face first and the border over it part by part gives: a
// descendant defined here paints that second way, so each pair of buttons
// below, equal in everything else, compares the two.
#include <cstring>
#include <functional>

#include "ButtonTestUtil.h"
#include "CachePanel.h"
#include "controls/qCustomButton.h"
#include "core/qLookFace.h"
#include "graphics/qGraphUtils.h"
#include "platform/graphics/Region.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {
namespace {

// The face painted first, then the border mask part by part (or the bevel).
class TFacePaintedFirst : public TqButton {
 public:
  using TqButton::TqButton;

 protected:
  void PaintFaceAndBorders(TBitmap* B, TCanvas&, HRGN region) override {
    TqActiveBGStyle* style = qLook();
    const TqStyleLook& look = style->Look();
    PaintStyleBackground(B, look, style->GetParentCache(), BoundsRect());
    if (Down()) ShiftFaceDownRight(B);
    const int state = Down() ? 2 : IsHot() ? 1 : 0;
    if (look.BorderMask != nullptr && !look.BorderMask->Empty())
      PaintBordersMaskRegionPartwise(B, look.BorderMask, state, true, look.BorderTransparentColor, region);
    else
      style->PaintBevel(B, {0, 0, ClientWidth() - DropDownWidth(), ClientHeight()});
  }
};

struct TSetup {
  const char* Name;
  std::function<void(TqButton*)> Apply;
};

bool SameCache(TqButton* a, TqButton* b) {
  TBitmap* x = a->qLook()->CacheBmp();
  TBitmap* y = b->qLook()->CacheBmp();
  if (x->Width() != y->Width() || x->Height() != y->Height()) return false;
  for (int row = 0; row < x->Height(); ++row)
    if (std::memcmp(x->ScanLine(row), y->ScanLine(row), size_t(x->Width()) * 3) != 0) return false;
  return true;
}

bool SameWindowRegion(TqButton* a, TqButton* b) {
  HRGN x = CreateRectRgn(0, 0, 0, 0), y = CreateRectRgn(0, 0, 0, 0);
  const int kx = GetWindowRgn(a->Handle(), x), ky = GetWindowRgn(b->Handle(), y);
  const bool same = kx == ky && (kx == ERROR || EqualRgn(x, y));
  DeleteObject(x);
  DeleteObject(y);
  return same;
}

// Twice: the second rebuild meets the kept result of the first.
void ExpectRebuildsAlike(TqButton* one, TqButton* other) {
  for (int round = 0; round < 2; ++round) {
    one->FadePaintCache();
    other->FadePaintCache();
    EXPECT_TRUE(SameCache(one, other)) << "round " << round;
    EXPECT_TRUE(SameWindowRegion(one, other)) << "round " << round;
  }
}

class qButtonFaceRowsTest : public SkinnedControlsTest {};

TEST_F(qButtonFaceRowsTest, CacheAndRegionEqualTheFacePaintedFirst) {
  const TSetup setups[] = {
      {"plain", [](TqButton*) {}},
      {"no caption", [](TqButton* b) { b->SetShowCaption(false); }},
      {"hot", [](TqButton* b) { b->qLook()->MouseAbove = true; }},
      {"down", [](TqButton* b) { b->SetDown(true); }},
      {"disabled", [](TqButton* b) { b->SetEnabled(false); }},
      {"wide", [](TqButton* b) { b->SetBounds(b->Left(), b->Top(), 120, 25); }},
      {"tiny", [](TqButton* b) { b->SetBounds(b->Left(), b->Top(), 4, 3); }},
      {"one row", [](TqButton* b) { b->SetBounds(b->Left(), b->Top(), 30, 1); }},
      {"large", [](TqButton* b) { b->SetBounds(b->Left(), b->Top(), 150, 120); }},
  };
  for (const char* skin : {"Daylight", "Nightfall"}) {
    for (const TSetup& s : setups) {
      SCOPED_TRACE(testing::Message() << skin << ", " << s.Name);
      TForm* form = MakeForm();
      auto* manager = new TqSkinManager(form);
      manager->SetSkinDirectory(String(VELMORA_SOURCE_DIR) + "/skins");
      auto* one = Make<TqButton>(form, 10, 10, 38, 34, "B");
      TqButton* other = Make<TFacePaintedFirst>(form, 200, 10, 38, 34, "B");
      for (TqButton* b : {one, other}) {
        b->qLook()->BtnEffects()->Fading()->SetEnabled(false);
        b->SetTabStop(false);  // neither takes the focus (which is hot)
      }
      manager->SetSkinName(skin);
      manager->SetActive(true);
      form->Show();
      session.Flush();
      ASSERT_TRUE(SkinData.Active);
      s.Apply(one);
      s.Apply(other);
      ExpectRebuildsAlike(one, other);
      delete form;
    }
  }
}

// Without a skin: the style's own gradient under its colour by the rest of
// the hundred, with masked borders or with a bevel, opaque or over a
// parent's picture.
TEST_F(qButtonFaceRowsTest, OwnGradientFacesEqualTheFacePaintedFirst) {
  const TSetup setups[] = {
      {"bevel", [](TqButton*) {}},
      {"masked borders", [](TqButton* b) { b->qLook()->BtnEffects()->MaskedBorders()->SetEnabled(true); }},
      {"gradient 100", [](TqButton* b) { b->qLook()->Background()->Gradient()->SetPercent(100); }},
      {"gradient 1", [](TqButton* b) { b->qLook()->Background()->Gradient()->SetPercent(1); }},
      {"columns",
       [](TqButton* b) {
         b->qLook()->Background()->Gradient()->SetData("255;16711680;60;1;0;65280;255;40;0;0");
       }},
      {"transparent", [](TqButton* b) { b->qLook()->Painting()->SetTransparency(40); }},
      {"system colour", [](TqButton* b) { b->qLook()->Painting()->SetColor(clBtnFace); }},
  };
  for (const TSetup& s : setups) {
    SCOPED_TRACE(s.Name);
    TForm* form = MakeForm();
    auto* panel = new TCachePanel(form);
    panel->SetParent(form);
    panel->SetBounds(0, 0, 380, 200);
    panel->Fill();
    // 256 pixels apart the panel's pattern repeats: both see the same parent.
    auto* one = Make<TqButton>(panel, 10, 10, 60, 30, "Own");
    TqButton* other = Make<TFacePaintedFirst>(panel, 266, 10, 60, 30, "Own");
    for (TqButton* b : {one, other}) {
      b->qLook()->BtnEffects()->Fading()->SetEnabled(false);
      b->SetTabStop(false);  // neither takes the focus (which is hot)
      b->qLook()->Background()->Gradient()->SetData("8421504;16777215;82;0;0;16777215;8421504;17;0;0");
      s.Apply(b);
    }
    form->Show();
    session.Flush();
    ExpectRebuildsAlike(one, other);
    delete form;
  }
}

}  // namespace
}  // namespace velmora::test
