// Passive paint styles: their defaults and form data, the face they paint
// from their own properties, the images of their section, and the skin and
// manager messages they answer for their owner.
#include "CoreTestControls.h"
#include "core/qLookPassivePaint.h"
#include "foundation/qLookSimply.h"
#include "foundation/qVclUtils.h"
#include "platform/base/Properties.h"
#include "platform/streaming/DefaultsCheck.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {

// A component that is not a control and paints through a passive style, the
// way a hint manager or a menu manager does: broadcasts reach it as a
// receiver, and it hands them to its style.
class TqTestPassiveOwner : public TComponent, public TqBroadcastReceiver {
  VELMORA_CLASS(TqTestPassiveOwner, TComponent)
 public:
  explicit TqTestPassiveOwner(TComponent* owner)
      : TComponent(owner), TqBroadcastReceiver(this), FStyle(std::make_unique<TqHotPaintStyle>(this, 221)) {
    FStyle->OnChange = [this](TObject*) { ++Changes; };
  }
  TqHotPaintStyle* qLook() const { return FStyle.get(); }
  void ReceiveBroadcast(TMessage& m) override {
    if (FStyle->HandleMessage(m)) ++Handled;
  }
  int Changes = 0;
  int Handled = 0;

 private:
  std::unique_ptr<TqHotPaintStyle> FStyle;
};

VELMORA_REGISTER_CLASS(TqTestPassiveOwner, Publish::Object("qLook", &TqTestPassiveOwner::qLook))

namespace {

class TFakeControlsManager : public TComponent, public IqControlsManagerSource {
 public:
  using TComponent::TComponent;
  bool ManagerActive() const override { return true; }
  int ManagerGroupIndex() const override { return 0; }
  TqManagerShadowSettings ManagerShadow() const override { return {false, clRed, 33, 3, 2}; }
  bool ManagerSoftControls() const override { return true; }
  const TPersistent* ManagerBackground() const override { return nullptr; }
};

// A control whose look is a passive style tagged as a panel: a container.
class TqPassiveContainer : public TCustomControl {
 public:
  explicit TqPassiveContainer(TComponent* owner)
      : TCustomControl(owner), Style(std::make_unique<TqPassivePaintStyle>(this, kind::Panel)) {
    ControlStyle().Include(csAcceptsControls);
  }
  ~TqPassiveContainer() override { Style.reset(); }
  std::unique_ptr<TqPassivePaintStyle> Style;

 protected:
  void WndProc(TMessage& m) override {
    if (Style && Style->HandleMessage(m)) return;
    TCustomControl::WndProc(m);
  }
};

TMessage Message(uint32_t msg, intptr_t wParam, intptr_t lParam = 0) {
  return TMessage{msg, wParam, lParam, 0};
}

}  // namespace

class PassivePaintStyleTest : public CoreTest {
 protected:
  TqTestPassiveOwner* owner = new TqTestPassiveOwner(form);
  TqHotPaintStyle* style = owner->qLook();
};

TEST_F(PassivePaintStyleTest, NewStylesHoldTheirDeclaredDefaults) {
  TqPassivePaintStyle plain(nullptr, 224);
  EXPECT_EQ(FindDefaultMismatches(&plain), std::vector<String>{});
  EXPECT_EQ(FindDefaultMismatches(style), std::vector<String>{});
  EXPECT_EQ(plain.Shadow()->Transparency(), 50);
  EXPECT_TRUE(plain.Shadow()->Enabled());
  EXPECT_EQ(plain.Shadow()->Offset(), 10);
  EXPECT_EQ(plain.Shadow()->Blur(), 6);
  EXPECT_EQ(plain.Painting()->Color(), clMenu);
  EXPECT_EQ(plain.Painting()->Transparency(), 50);
  EXPECT_EQ(plain.Painting()->ColorBorderBottom(), 0);
  EXPECT_EQ(plain.KindCode, 224);
  EXPECT_EQ(plain.SkinIndex, -1);
  EXPECT_EQ(plain.BorderIndex, -1);
  ASSERT_NE(plain.CacheBmp(), nullptr);
  EXPECT_EQ(plain.CacheBmp()->PixelFormat(), pf24bit);
}

TEST_F(PassivePaintStyleTest, EveryPublishedValueTravelsThroughFormData) {
  owner->SetName("Menus1");
  // A fresh style writes nothing of its own.
  const String fresh = WriteComponentToText(form);
  EXPECT_EQ(fresh.find("qLook"), String::npos) << fresh;

  style->SetGroupIndex(7);
  style->SetSkinSection("MENU");
  style->Painting()->SetBevel(cbLoweredHard);
  style->Painting()->SetTransparency(20);
  style->Painting()->SetColorBorderTop(0x112233);
  style->Painting()->SetColorBorderBottom(0x445566);
  style->Painting()->SetColor(0x778899);
  style->Shadow()->SetTransparency(0);
  style->Shadow()->SetEnabled(false);
  style->Shadow()->SetColor(clNavy);
  style->Shadow()->SetOffset(0);
  style->Shadow()->SetBlur(1);
  style->Background()->SetListenMSG(true);
  style->Background()->Gradient()->SetData("255;65280;100;0;0");
  style->Background()->Gradient()->SetPercent(35);
  style->Background()->Image()->SetPercent(15);
  style->HotStyle()->HotPainting()->SetColor(0x0000FF);
  style->HotStyle()->HotPainting()->SetBevelWidth(2);
  style->HotStyle()->HotPainting()->SetTransparency(40);
  style->HotStyle()->HotBackground()->Gradient()->SetPercent(0);
  const String text = WriteComponentToText(form);

  std::unique_ptr<TComponent> copy(ReadComponentFromText(text, nullptr, Application));
  auto* other = dynamic_cast<TqTestPassiveOwner*>(copy->FindComponent("Menus1"));
  ASSERT_NE(other, nullptr) << text;
  const TqHotPaintStyle* s = other->qLook();
  EXPECT_EQ(s->GroupIndex(), 7);
  EXPECT_EQ(s->SkinSection(), "MENU");
  EXPECT_EQ(s->Painting()->Bevel(), cbLoweredHard);
  EXPECT_EQ(s->Painting()->Transparency(), 20);
  EXPECT_EQ(s->Painting()->ColorBorderTop(), 0x112233);
  EXPECT_EQ(s->Painting()->ColorBorderBottom(), 0x445566);
  EXPECT_EQ(s->Painting()->Color(), 0x778899);
  EXPECT_EQ(s->Shadow()->Transparency(), 0);
  EXPECT_FALSE(s->Shadow()->Enabled());
  EXPECT_EQ(s->Shadow()->Color(), clNavy);
  EXPECT_EQ(s->Shadow()->Offset(), 0);
  EXPECT_EQ(s->Shadow()->Blur(), 1);
  EXPECT_TRUE(s->Background()->ListenMSG());
  EXPECT_EQ(s->Background()->Gradient()->Data(), "255;65280;100;0;0");
  EXPECT_EQ(s->Background()->Gradient()->Percent(), 35);
  EXPECT_EQ(s->Background()->Image()->Percent(), 15);
  EXPECT_EQ(s->HotStyle()->HotPainting()->Color(), 0x0000FF);
  EXPECT_EQ(s->HotStyle()->HotPainting()->BevelWidth(), 2);
  EXPECT_EQ(s->HotStyle()->HotPainting()->Transparency(), 40);
  EXPECT_EQ(s->HotStyle()->HotBackground()->Gradient()->Percent(), 0);
  // And writes the same text again.
  EXPECT_EQ(WriteComponentToText(copy.get()), text);
}

TEST_F(PassivePaintStyleTest, PaintsItsOwnFaceInsideTheRectangleOnly) {
  style->Painting()->SetColor(0x00FF00);  // pure green (TColor: red low)
  style->Background()->Gradient()->SetPercent(0);
  TBitmap b(40, 20, pf24bit);  // black
  style->PaintBackground(&b, Rect(10, 5, 30, 15));
  EXPECT_EQ(PixelRGB(b, 10, 5), 0x00FF00u);
  EXPECT_EQ(PixelRGB(b, 29, 14), 0x00FF00u);
  EXPECT_EQ(PixelRGB(b, 9, 5), 0u);
  EXPECT_EQ(PixelRGB(b, 30, 14), 0u);
  EXPECT_EQ(PixelRGB(b, 29, 15), 0u);

  // A gradient share of 50 without steps: the colour, laid over itself.
  style->Background()->Gradient()->SetPercent(50);
  style->Painting()->SetColor(0x0000FF);  // red
  TBitmap c(8, 8, pf24bit);
  style->PaintBackground(&c, Rect(0, 0, 8, 8));
  EXPECT_EQ(PixelRGB(c, 3, 3), 0xFF0000u);

  // A top-to-bottom gradient at 100: white at the top, black at the bottom.
  style->Background()->Gradient()->SetData("16777215;0;100;0;0");
  style->Background()->Gradient()->SetPercent(100);
  TBitmap g(4, 50, pf24bit);
  style->PaintBackground(&g, Rect(0, 0, 4, 50));
  EXPECT_EQ(PixelRGB(g, 0, 0), 0xFFFFFFu);
  EXPECT_LT(PixelRGB(g, 0, 49) & 0xFF, 0x10u);
}

TEST_F(PassivePaintStyleTest, TheKeptLookFollowsEveryChangeAndTellsTheOwner) {
  const TqStyleLook* before = &style->Look();
  EXPECT_EQ(&style->Look(), before);  // kept
  const int changes = owner->Changes;
  style->Painting()->SetColor(0x123456);
  EXPECT_EQ(style->Look().Color, 0x123456);
  style->Painting()->SetColorBorderTop(0x010101);
  EXPECT_EQ(style->Look().SectionBevel.FirstColor, 0x010101);
  style->Background()->Gradient()->SetPercent(10);
  EXPECT_EQ(style->Look().GradientPercent, 10);
  style->HotStyle()->HotPainting()->SetColor(0x00ABCD);
  EXPECT_EQ(style->HotLook().Color, 0x00ABCD);
  EXPECT_TRUE(style->HotLook().Hot);
  EXPECT_FALSE(style->Look().Hot);
  EXPECT_EQ(owner->Changes, changes + 4);
  // Setting the value it holds changes nothing.
  style->Painting()->SetColor(0x123456);
  EXPECT_EQ(owner->Changes, changes + 4);
}

TEST_F(PassivePaintStyleTest, AContainerTagPaintsTheShadowsOfTheOwnersChildren) {
  auto* box = new TqPassiveContainer(form);
  box->SetParent(form);
  box->SetBounds(0, 0, 80, 60);
  box->Style->Painting()->SetColor(clWhite);
  box->Style->Background()->Gradient()->SetPercent(0);
  auto* child = new TqTestButton(form);
  child->SetParent(box);
  child->SetBounds(10, 10, 20, 20);
  TqShadow* shadow = child->qLook()->Effects()->Shadow();
  shadow->SetTransparency(0);
  shadow->SetBlur(0);
  shadow->SetOffset(4);
  shadow->SetEnabled(true);
  ASSERT_TRUE(shadow->Enabled());
  TBitmap b(80, 60, pf24bit);
  box->Style->PaintBackground(&b, Rect(0, 0, 80, 60));
  EXPECT_EQ(PixelRGB(b, 5, 5), 0xFFFFFFu);
  EXPECT_EQ(PixelRGB(b, 30, 30), 0u);  // under the shadow, right and below the child
  // Another tag paints the face alone.
  box->Style->KindCode = 224;
  box->Style->PaintBackground(&b, Rect(0, 0, 80, 60));
  EXPECT_EQ(PixelRGB(b, 30, 30), 0xFFFFFFu);
}

TEST_F(PassivePaintStyleTest, AHotImageShareWithoutAPictureLeavesTheFace) {
  style->HotStyle()->HotBackground()->Gradient()->SetPercent(0);
  style->HotStyle()->HotBackground()->Image()->SetPercent(100);
  TBitmap b(6, 6, pf24bit);
  b.Canvas().Brush().SetColor(clBlue);
  b.Canvas().FillRect(Rect(0, 0, 6, 6));
  style->PaintHotBackground(&b, Rect(0, 0, 6, 6));
  EXPECT_EQ(PixelRGB(b, 2, 2), RGBOf(clBlue));
  // The normal face fills it with the colour instead.
  style->Background()->Gradient()->SetPercent(0);
  style->Background()->Image()->SetPercent(100);
  style->PaintBackground(&b, Rect(0, 0, 6, 6));
  EXPECT_EQ(PixelRGB(b, 2, 2), RGBOf(clMenu));
}

TEST_F(PassivePaintStyleTest, FindImageLooksOneParentUpOnly) {
  TSkinTables tables;
  tables.AddSection("MENU", clWhite).ParentClassName = "MenuBase";
  tables.AddSection("MenuBase", clWhite).ParentClassName = "Root";
  tables.AddSection("Root", clWhite);
  auto bmp = SolidBitmap(9, 6, clRed);
  tables.AddMask("MENU", "BORDERSMASK", *bmp);
  tables.AddMask("MenuBase", "GLYPHMASK", *bmp);
  tables.AddMask("Root", "IMAGEFILE", *bmp);
  tables.SetActive(true);

  EXPECT_EQ(style->FindImage("BORDERSMASK"), -1);  // no section name yet
  style->SetSkinSection("menu");
  EXPECT_EQ(style->FindImage("BORDERSMASK"), 0);
  // The parent is asked only once the section's row is known.
  EXPECT_EQ(style->FindImage("GLYPHMASK"), -1);
  BroadcastToComponent(form, QM_SKINCHANGED, 0, 0);
  EXPECT_EQ(style->SkinIndex, 0);
  EXPECT_EQ(style->BorderIndex, 0);
  EXPECT_EQ(style->FindImage("GLYPHMASK"), 1);
  EXPECT_EQ(style->FindImage("glyphmask"), 1);
  EXPECT_EQ(style->FindImage("IMAGEFILE"), -1);  // two levels up
  EXPECT_EQ(style->FindImage("HOTIMAGEFILE"), -1);
  tables.SetActive(false);
  EXPECT_EQ(style->FindImage("BORDERSMASK"), -1);
}

TEST_F(PassivePaintStyleTest, SkinMessagesReachEveryGroupManagerMessagesOnlyItsOwn) {
  TSkinTables tables;
  tables.AddSection("FORM", clWhite);
  tables.SetActive(true);
  style->SetSkinSection("FORM");
  style->SetGroupIndex(-101);
  // The skin manager's group 0 reaches a style of any group.
  TMessage m = Message(QM_SKINCHANGED, 0);
  EXPECT_TRUE(style->HandleMessage(m));
  EXPECT_EQ(style->SkinIndex, 0);
  m = Message(QM_SKINCHANGING, 0);
  EXPECT_TRUE(style->HandleMessage(m));
  EXPECT_EQ(style->SkinIndex, -1);
  m = Message(QM_SKINCHANGED, 5);
  EXPECT_FALSE(style->HandleMessage(m));
  EXPECT_EQ(style->SkinIndex, -1);
  m = Message(QM_SKINCHANGED, QM_WILDCARD_GROUP);
  EXPECT_TRUE(style->HandleMessage(m));
  EXPECT_EQ(style->SkinIndex, 0);
  m = Message(QM_SKINREMOVED, 0);
  style->HandleMessage(m);
  EXPECT_EQ(style->SkinIndex, -1);

  // Manager messages: the own group or 21, never 0 for another group.
  const TColor before = style->Painting()->Color();
  m = Message(QM_CM_PAINTCOLOR, 0, 0x0A0B0C);
  EXPECT_FALSE(style->HandleMessage(m));
  EXPECT_EQ(style->Painting()->Color(), before);
  m = Message(QM_CM_PAINTCOLOR, -101, 0x0A0B0C);
  EXPECT_TRUE(style->HandleMessage(m));
  EXPECT_EQ(style->Painting()->Color(), 0x0A0B0C);
  m = Message(QM_CM_PAINTCOLOR, QM_WILDCARD_GROUP, 0x0D0E0F);
  style->HandleMessage(m);
  EXPECT_EQ(style->Painting()->Color(), 0x0D0E0F);
}

TEST_F(PassivePaintStyleTest, ManagerMessagesSetTheShadowAndThePicture) {
  struct Case {
    uint32_t msg;
    intptr_t value;
  } cases[] = {{QM_CM_SHADOWENABLED, 0},
               {QM_CM_SHADOWCOLOR, clRed},
               {QM_CM_SHADOWTRANSPARENCY, 150},
               {QM_CM_SHADOWOFFSET, 3},
               {QM_CM_SHADOWBLUR, 9}};
  for (const Case& c : cases) {
    TMessage m = Message(c.msg, 0, c.value);
    EXPECT_TRUE(style->HandleMessage(m)) << c.msg;
  }
  const TqPassiveShadow* sh = style->Shadow();
  EXPECT_FALSE(sh->Enabled());
  EXPECT_EQ(sh->Color(), clRed);
  EXPECT_EQ(sh->Transparency(), 100);  // kept in range
  EXPECT_EQ(sh->Offset(), 3);
  EXPECT_EQ(sh->Blur(), 9);
  TMessage on = Message(QM_CM_SHADOWENABLED, 0, -1);
  style->HandleMessage(on);
  EXPECT_TRUE(sh->Enabled());

  // The manager's assign hands over its shadow.
  TFakeControlsManager manager(nullptr);
  TMessage assign = Message(QM_CM_ASSIGN, 0, reinterpret_cast<intptr_t>(static_cast<TObject*>(&manager)));
  style->HandleMessage(assign);
  EXPECT_FALSE(sh->Enabled());
  EXPECT_EQ(sh->Transparency(), 33);
  EXPECT_EQ(sh->Offset(), 3);
  EXPECT_EQ(sh->Blur(), 2);

  // The picture only while listening.
  TPicture picture;
  picture.SetGraphic(std::unique_ptr<TGraphic>(SolidBitmap(5, 4, clLime)));
  TMessage bg = Message(QM_CM_BACKGROUND, QM_WILDCARD_GROUP,
                        reinterpret_cast<intptr_t>(static_cast<TObject*>(&picture)));
  style->HandleMessage(bg);
  EXPECT_EQ(style->Background()->Image()->Graphic(), nullptr);
  style->Background()->SetListenMSG(true);
  style->HandleMessage(bg);
  ASSERT_NE(style->Background()->Image()->Graphic(), nullptr);
  EXPECT_EQ(style->Background()->Image()->Graphic()->Width(), 5);
  EXPECT_EQ(style->Look().Image, style->Background()->Image()->Graphic());
}

TEST_F(PassivePaintStyleTest, AnswersQueryStyleAndSkinBroadcastsThroughItsOwner) {
  TMessage q = Message(QM_QUERYSTYLE, 0);
  EXPECT_TRUE(style->HandleMessage(q));
  EXPECT_EQ(q.Result, 1);
  EXPECT_EQ(q.WParam, qskHotPaint);
  EXPECT_EQ(reinterpret_cast<TObject*>(q.LParam), style);
  TqPassivePaintStyle plain(nullptr, 211);
  TMessage p = Message(QM_QUERYSTYLE, 0);
  plain.HandleMessage(p);
  EXPECT_EQ(p.WParam, qskPlain);

  TSkinTables tables;
  tables.AddSection("Other", clWhite);
  tables.AddSection("MENU", clWhite);
  tables.AddMask("MENU", "BORDERSMASK", *SolidBitmap(9, 6, clRed));
  tables.SetActive(true);
  style->SetSkinSection("MENU");
  BroadcastToForms(QM_SKINCHANGED);
  EXPECT_EQ(style->SkinIndex, 1);
  EXPECT_EQ(style->BorderIndex, 0);
  BroadcastToForms(QM_SKINCHANGING);
  EXPECT_EQ(style->SkinIndex, -1);
  EXPECT_EQ(style->BorderIndex, -1);
  // Other messages are left to the owner.
  TMessage other = Message(WM_SIZE, 0);
  EXPECT_FALSE(style->HandleMessage(other));
}

}  // namespace velmora::test
