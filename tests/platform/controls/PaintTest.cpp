// Painting read back from the desktop: the form's colour erases its client
// area, window-less children paint inside the parent's paint within their own
// bounds, custom controls paint through their canvas, the default button
// wears a black frame.
#include <functional>
#include <vector>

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

// What a paint handler finds on the canvas, and in the DC behind its handle.
struct TCanvasSeen {
  String Name;
  int Height;
  bool Bold;
  TColor FontColor, BrushColor;
  String DCFontName;
  int DCFontHeight;
  bool DCFontBold;
  TColor DCTextColor;  // resolved, as the DC answers
  bool operator==(const TCanvasSeen&) const = default;
};

TCanvasSeen SeeCanvas(TCanvas& c) {
  HDC dc = c.Handle();
  auto* font = static_cast<HFONT>(GetCurrentObject(dc, GdiKind::Font));
  return {c.Font().Name(),
          c.Font().Height(),
          c.Font().Style().Contains(fsBold),
          c.Font().Color(),
          c.Brush().Color(),
          font->Log.lfFaceName,
          font->Log.lfHeight,
          font->Log.lfWeight >= FW_BOLD,
          GetTextColor(dc)};
}

// The seen values a paint should start with: the control's font and colour.
TCanvasSeen Expected(const TControl* c) {
  const TFont& f = c->Font();
  const bool bold = f.Style().Contains(fsBold);
  return {f.Name(), f.Height(),           bold, f.Color(), c->Color(), f.Name(), f.Height(),
          bold,     ColorToRGB(f.Color())};
}

struct TPaintCase {
  const char* Name;
  std::function<void(TCanvas&)> InPaint;   // what the first paint handler does
  std::function<void(TControl&)> Between;  // what changes before the second paint
};

const TPaintCase kPaintCases[] = {
    {"NothingChanges", [](TCanvas&) {}, [](TControl&) {}},
    {"HandlerMakesTheCanvasFontBold", [](TCanvas& c) { c.Font().SetStyle({fsBold}); }, [](TControl&) {}},
    {"HandlerColoursTheCanvasFont", [](TCanvas& c) { c.Font().SetColor(clRed); }, [](TControl&) {}},
    {"HandlerAssignsAnotherFont",
     [](TCanvas& c) {
       TFont f;
       f.SetName("DejaVu Serif");
       f.SetHeight(-20);
       c.SetFont(f);
     },
     [](TControl&) {}},
    {"HandlerChangesTheBrush", [](TCanvas& c) { c.Brush().SetColor(clAqua); }, [](TControl&) {}},
    {"ControlFontGrows", [](TCanvas&) {}, [](TControl& c) { c.Font().SetHeight(-17); }},
    {"ControlFontColoured", [](TCanvas&) {}, [](TControl& c) { c.Font().SetColor(clGreen); }},
    {"ControlFontBoldAndCanvasFontTouched", [](TCanvas& c) { c.Font().SetHeight(-9); },
     [](TControl& c) { c.Font().SetStyle({fsBold}); }},
    {"ControlColourChanges", [](TCanvas&) {}, [](TControl& c) { c.SetColor(clYellow); }},
};

// Every paint starts with the control's font and colour on the canvas and in
// its DC, whatever the last paint handler did to the canvas; a change made in
// the handler reaches the DC at once. Checked for a custom control, a
// window-less control and a form.
TEST_F(PaintTest, EveryPaintStartsWithTheControlsFontAndColour) {
  for (const TPaintCase& pc : kPaintCases) {
    SCOPED_TRACE(pc.Name);
    TForm* form = MakeForm();
    auto* custom = new TCustomControl(form);
    custom->SetParent(form);
    custom->SetBounds(10, 10, 50, 50);
    auto* graphic = new TGraphicControl(form);
    graphic->SetParent(form);
    graphic->SetBounds(80, 10, 50, 50);
    struct TSubject {
      TControl* Control;
      TCanvas* Canvas;
      TNotifyEvent* OnPaint;
    };
    const TSubject subjects[] = {{custom, custom->Canvas(), &custom->OnPaint},
                                 {graphic, graphic->Canvas(), &graphic->OnPaint},
                                 {form, form->Canvas(), &form->OnPaint}};
    std::vector<TCanvasSeen> seen[3], expected[3];
    for (int i = 0; i < 3; ++i) {
      const TSubject s = subjects[i];
      *s.OnPaint = [&, s, i](TObject*) {
        seen[i].push_back(SeeCanvas(*s.Canvas));
        expected[i].push_back(Expected(s.Control));
        if (seen[i].size() > 1) return;
        pc.InPaint(*s.Canvas);
        const TCanvasSeen after = SeeCanvas(*s.Canvas);  // the DC follows the change at once
        EXPECT_EQ(after.DCFontName, after.Name);
        EXPECT_EQ(after.DCFontHeight, after.Height);
        EXPECT_EQ(after.DCFontBold, after.Bold);
        EXPECT_EQ(after.DCTextColor, ColorToRGB(after.FontColor));
      };
    }
    form->Show();
    session.Flush();
    for (const TSubject& s : subjects) pc.Between(*s.Control);
    for (const TSubject& s : subjects) s.Control->Invalidate();
    session.Flush();
    for (int i = 0; i < 3; ++i) {
      *subjects[i].OnPaint = nullptr;
      EXPECT_GE(seen[i].size(), 2u) << i;
      EXPECT_EQ(seen[i], expected[i]) << i;
    }
    delete form;
  }
}

// A custom control's paint handler may leave the DC moved and clipped: its
// window-less children still paint in place, also one it adds while painting.
TEST_F(PaintTest, GraphicChildrenPaintInPlaceWhateverThePaintLeftInTheDC) {
  struct TCase {
    const char* Name;
    bool ChildBefore;
  };
  for (const TCase tc : {TCase{"ChildBefore", true}, TCase{"ChildAddedInThePaint", false}}) {
    SCOPED_TRACE(tc.Name);
    TForm* form = MakeForm();
    auto* custom = new TCustomControl(form);
    custom->SetParent(form);
    custom->SetBounds(10, 10, 60, 40);
    custom->SetColor(clRed);
    TFillControl* child = nullptr;
    auto addChild = [&] {
      child = new TFillControl(form);
      child->SetBounds(20, 10, 10, 10);
      child->SetParent(custom);
    };
    if (tc.ChildBefore) addChild();
    custom->OnPaint = [&](TObject*) {
      HDC dc = custom->Canvas()->Handle();
      OffsetViewportOrgEx(dc, 7, 3);
      IntersectClipRect(dc, 0, 0, 5, 5);
      if (!child) addChild();
    };
    form->Show();
    session.Flush();
    ASSERT_NE(child, nullptr);
    EXPECT_GE(child->Paints, 1);
    EXPECT_EQ(PixelAt(custom, 20, 10), kBlue);
    EXPECT_EQ(PixelAt(custom, 29, 19), kBlue);
    EXPECT_EQ(PixelAt(custom, 30, 20), kRed);
    EXPECT_EQ(PixelAt(custom, 19, 10), kRed);
    custom->OnPaint = nullptr;
    delete form;
  }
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
