// The status bar: its panels side by side as their widths say, texts with
// their alignment, owner-drawn panels, the simple text, and the size grip
// that sizes the form when dragged.
#include "ControlsTestUtil.h"
#include "platform/base/Properties.h"
#include "platform/streaming/FormData.h"

namespace velmora::test {
namespace {

class StatusBarTest : public ControlsTest {
 protected:
  TStatusBar* MakeBar(TFormBorderStyle style = bsSizeable) {
    form = MakeForm();
    form->SetBorderStyle(style);
    auto* bar = new TStatusBar(form);
    bar->SetName("Status");
    bar->SetParent(form);
    for (int w : {126, 200, 50}) bar->Panels()->Add()->SetWidth(w);
    form->Show();
    session.Flush();
    return bar;
  }
  TForm* form = nullptr;
};

TEST_F(StatusBarTest, PanelsStandSideBySideAndTheLastReachesTheGrip) {
  TStatusBar* bar = MakeBar();
  EXPECT_EQ(bar->Align(), alBottom);
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
  const int h = bar->ClientHeight(), w = bar->ClientWidth();
  const int grip = std::min(16, h - 2);
  EXPECT_EQ(bar->PanelRect(0), Rect(0, 2, 126, h));
  EXPECT_EQ(bar->PanelRect(1), Rect(128, 2, 326, h));
  EXPECT_EQ(bar->PanelRect(2), Rect(328, 2, w - grip, h));
  // A wider panel moves the ones after it.
  bar->Panels()->Items(0)->SetWidth(100);
  EXPECT_EQ(bar->PanelRect(1).Left, 102);
  // Texts keep their alignment marks; the simple text covers the bar.
  bar->Panels()->Items(1)->SetText("Ready");
  bar->Panels()->Items(1)->SetAlignment(taRightJustify);
  String text;
  SendMessage(bar->Handle(), SB_GETTEXT, 1, reinterpret_cast<LPARAM>(&text));
  EXPECT_EQ(text, "\t\tReady");
  bar->SetSimpleText("Loading");
  bar->SetSimplePanel(true);
  EXPECT_EQ(bar->PanelRect(0), Rect(0, 2, w - grip, h));
  // Right-aligned text lies at the right of its part.
  bar->SetSimplePanel(false);
  session.Flush();
  const TPoint right = ScreenAt(bar, bar->PanelRect(1).Right - 6, h / 2);
  const TPoint left = ScreenAt(bar, bar->PanelRect(1).Left + 6, h / 2);
  int darkRight = 0, darkLeft = 0;
  for (int dx = -4; dx <= 4; ++dx) {
    if ((session.Desktop().DesktopPixel(right.X + dx, right.Y) & 0xFF) < 0x60) ++darkRight;
    if ((session.Desktop().DesktopPixel(left.X + dx, left.Y) & 0xFF) < 0x60) ++darkLeft;
  }
  EXPECT_GT(darkRight, 0);
  EXPECT_EQ(darkLeft, 0);
}

TEST_F(StatusBarTest, TheGripSizesTheForm) {
  TStatusBar* bar = MakeBar();
  const TRect before = form->BoundsRect();
  const TPoint grip = ScreenAt(bar, bar->ClientWidth() - 4, bar->ClientHeight() - 4);
  session.Desktop().Drag(grip.X, grip.Y, grip.X + 60, grip.Y + 40, 4);
  EXPECT_EQ(form->Width(), before.Width() + 60);
  EXPECT_EQ(form->Height(), before.Height() + 40);
  EXPECT_EQ(form->Left(), before.Left);
  // The bar follows the form's new bottom.
  EXPECT_EQ(bar->Top() + bar->Height(), form->ClientHeight());
  // A form that cannot be sized shows no grip.
  delete form;
  TStatusBar* fixed = MakeBar(bsSingle);
  EXPECT_FALSE(GetWindowLongPtr(fixed->Handle(), GWL_STYLE) & SBARS_SIZEGRIP);
  const TRect f = form->BoundsRect();
  const TPoint corner = ScreenAt(fixed, fixed->ClientWidth() - 4, fixed->ClientHeight() - 4);
  session.Desktop().Drag(corner.X, corner.Y, corner.X + 60, corner.Y + 40, 4);
  EXPECT_EQ(form->BoundsRect(), f);
}

TEST_F(StatusBarTest, OwnerDrawnPanelsAndFormData) {
  TStatusBar* bar = MakeBar();
  std::vector<std::pair<int, TRect>> drawn;
  bar->OnDrawPanel = [&](TStatusBar*, TStatusPanel* p, const TRect& r) {
    drawn.emplace_back(p->Index(), r);
    bar->Canvas()->Brush().SetColor(clRed);
    bar->Canvas()->FillRect(r);
  };
  bar->Panels()->Items(2)->SetStyle(psOwnerDraw);
  session.Flush();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().first, 2);
  TRect inner = bar->PanelRect(2);
  InflateRect(inner, -1, -1);
  EXPECT_EQ(drawn.back().second, inner);
  const TPoint p = ScreenAt(bar, inner.Left + 3, inner.Top + 3);
  EXPECT_EQ(session.Desktop().DesktopPixel(p.X, p.Y), 0xFF0000u);
  // Written and read back with its panels.
  bar->Panels()->Items(0)->SetText("Progress");
  const String text = WriteComponentToText(form);
  EXPECT_NE(text.find("Panels = <"), String::npos);
  EXPECT_NE(text.find("Text = 'Progress'"), String::npos);
  EXPECT_NE(text.find("Style = psOwnerDraw"), String::npos);
  auto* again = Construct<TForm>(nullptr);
  again->ReadFormData(text);
  auto* copy = dynamic_cast<TStatusBar*>(again->FindComponent("Status"));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->Panels()->Count(), 3);
  EXPECT_EQ(copy->Panels()->Items(1)->Width(), 200);
  EXPECT_EQ(copy->Panels()->Items(0)->Text(), "Progress");
  delete again;
}

}  // namespace
}  // namespace velmora::test
