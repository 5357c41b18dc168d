// Painting read back from the desktop: the form's colour erases its client
// area, window-less children paint inside the parent's paint within their own
// bounds, custom controls paint through their canvas, the default button
// wears a black frame.
#include "ControlsTestUtil.h"

namespace velmora::test {

namespace {

// Fills more than its bounds: the parent's clip must keep it inside.
class TFillControl : public TGraphicControl {
 public:
  explicit TFillControl(TComponent* owner) : TGraphicControl(owner) {}
  TColor Fill = clBlue;
  int Paints = 0;

 protected:
  void Paint() override {
    ++Paints;
    Canvas()->Brush().SetColor(Fill);
    Canvas()->FillRect({-50, -50, Width() + 50, Height() + 50});
  }
};

uint32_t PixelAt(const TControl* c, int x, int y) {
  TPoint p = ScreenAt(c, x, y);
  return CaptureScreen({p.X, p.Y, p.X + 1, p.Y + 1}).Pixel(0, 0);
}

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBlack = 0x000000;

}  // namespace

class PaintTest : public ControlsTest {};

TEST_F(PaintTest, FormColorAndWindowlessChildren) {
  TForm* form = MakeForm();
  form->SetColor(RGB(255, 0, 0));
  auto* child = new TFillControl(form);
  child->SetParent(form);
  child->SetBounds(20, 30, 40, 20);
  form->Show();
  session.Flush();
  EXPECT_EQ(PixelAt(form, 5, 5), kRed);
  EXPECT_EQ(PixelAt(form, 20, 30), kBlue);
  EXPECT_EQ(PixelAt(form, 59, 49), kBlue);
  EXPECT_EQ(PixelAt(form, 60, 49), kRed);  // clipped to its bounds
  EXPECT_EQ(PixelAt(form, 19, 30), kRed);
  // A change repaints only after invalidation, at once with Repaint.
  child->Fill = clLime;
  child->Repaint();
  session.Flush();
  EXPECT_EQ(PixelAt(form, 30, 35), kGreen);
  // Hidden, the parent shows through.
  child->SetVisible(false);
  session.Flush();
  EXPECT_EQ(PixelAt(form, 30, 35), kRed);
}

TEST_F(PaintTest, CustomControlPaintsThroughItsCanvas) {
  TForm* form = MakeForm();
  auto* custom = new TCustomControl(form);
  custom->SetParent(form);
  custom->SetBounds(10, 10, 50, 50);
  int paints = 0;
  custom->OnPaint = [&](TObject*) {
    ++paints;
    custom->Canvas()->Brush().SetColor(clBlue);
    custom->Canvas()->FillRect({0, 0, 25, 50});
  };
  custom->SetColor(clRed);
  form->Show();
  session.Flush();
  EXPECT_GE(paints, 1);
  EXPECT_EQ(PixelAt(custom, 5, 5), kBlue);
  EXPECT_EQ(PixelAt(custom, 30, 5), kRed);  // erased with its colour
}

TEST_F(PaintTest, DefaultButtonHasABlackFrame) {
  TForm* form = MakeForm();
  TButton* plain = MakeButton(form, 10, 10, "Plain");
  TButton* def = MakeButton(form, 100, 10, "Default");
  def->SetDefault(true);
  auto* other = new TCustomControl(form);  // takes the focus, so no button is focused
  other->SetParent(form);
  other->SetTabStop(true);
  other->SetBounds(10, 100, 20, 20);
  form->SetActiveControl(other);
  form->Show();
  session.Flush();
  ASSERT_TRUE(other->Focused());
  EXPECT_TRUE(def->Active());
  EXPECT_FALSE(plain->Active());
  EXPECT_EQ(PixelAt(def, 0, 0), kBlack);
  EXPECT_NE(PixelAt(plain, 0, 0), kBlack);
  EXPECT_NE(PixelAt(plain, 74, 24), PixelAt(plain, 37, 3));  // a 3-D edge around the face
  EXPECT_NE(PixelAt(plain, 1, 1), PixelAt(plain, 74, 24));
}

}  // namespace velmora::test
