// Alignment fills the client area edge by edge; anchors keep distances to
// the parent's edges when it is resized.
#include "ControlsTestUtil.h"

namespace velmora::test {

class AlignTest : public ControlsTest {
 protected:
  // The parent is set last, so the panel already has its size and alignment when it joins the
  // layout. The application owns it, while parent merely positions it. An aligned panel keeps one
  // dimension: alTop uses h and takes its width from the parent.
  TCustomControl* Panel(TWinControl* parent, TAlign align, int w, int h) {
    auto* p = new TCustomControl(Application);
    p->ControlStyle().Include(csAcceptsControls);
    p->SetBounds(0, 0, w, h);
    p->SetAlign(align);
    p->SetParent(parent);
    return p;
  }
};

TEST_F(AlignTest, EdgesThenClient) {
  TForm* form = MakeForm();
  // Without a border the client area equals the form's bounds, which keeps the expected numbers
  // simple.
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 400, 300);
  auto* top = Panel(form, alTop, 10, 30);
  auto* bottom = Panel(form, alBottom, 10, 20);
  auto* left = Panel(form, alLeft, 50, 10);
  auto* right = Panel(form, alRight, 60, 10);
  auto* client = Panel(form, alClient, 1, 1);
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 400, 30));
  EXPECT_EQ(bottom->BoundsRect(), Rect(0, 280, 400, 300));
  // Top and bottom take the full width first, so the side panels get what is left between 30 and
  // 300 - 20 = 280.
  EXPECT_EQ(left->BoundsRect(), Rect(0, 30, 50, 280));
  EXPECT_EQ(right->BoundsRect(), Rect(340, 30, 400, 280));
  EXPECT_EQ(client->BoundsRect(), Rect(50, 30, 340, 280));
  // Resizing the parent realigns; hiding a child gives its room away.
  form->SetBounds(0, 0, 500, 400);
  // The right edge is 500 - 60 = 440 and the lower one 400 - 20 = 380.
  EXPECT_EQ(client->BoundsRect(), Rect(50, 30, 440, 380));
  top->SetVisible(false);
  EXPECT_EQ(left->BoundsRect(), Rect(0, 0, 50, 380));
  EXPECT_EQ(client->BoundsRect(), Rect(50, 0, 440, 380));
}

TEST_F(AlignTest, TwoTopsStackInInsertionOrder) {
  TForm* form = MakeForm();
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 200, 200);
  auto* first = Panel(form, alTop, 10, 30);
  auto* second = Panel(form, alTop, 10, 40);
  EXPECT_EQ(first->BoundsRect(), Rect(0, 0, 200, 30));
  // The second panel starts where the first ends, at 30, and reaches 30 + 40 = 70.
  EXPECT_EQ(second->BoundsRect(), Rect(0, 30, 200, 70));
}

TEST_F(AlignTest, AnchorsFollowTheParentsEdges) {
  TForm* form = MakeForm();
  form->SetBorderStyle(bsNone);
  form->SetBounds(0, 0, 200, 100);
  form->HandleNeeded();
  TButton* stretch = MakeButton(form, 10, 10, "S");
  stretch->SetAnchors({akLeft, akTop, akRight});
  TButton* corner = MakeButton(form, 110, 60, "C");
  corner->SetAnchors({akRight, akBottom});
  TButton* fixed = MakeButton(form, 10, 60, "F");
  form->Realign();
  form->SetBounds(0, 0, 260, 130);
  // The form grew by 60 and 30. Anchored on both sides, this button widens from 75 to 135; the
  // corner button moves from (110, 60) to (170, 90) at its old size.
  EXPECT_EQ(stretch->BoundsRect(), Bounds(10, 10, 135, 25));
  EXPECT_EQ(corner->BoundsRect(), Bounds(170, 90, 75, 25));
  EXPECT_EQ(fixed->BoundsRect(), Bounds(10, 60, 75, 25));
}

}  // namespace velmora::test
