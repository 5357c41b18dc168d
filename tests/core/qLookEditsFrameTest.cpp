// Editor styles on the platform's real edit, memo and list box: the
// three-pixel frame in the non-client area read back from the screen, the
// border-mask path and its region, the ground under a memo's or a list box's
// bars, the selection look by mouse and keyboard, the caption label, the
// focus keys and the style's form data.
#include "CoreTestControls.h"
#include "foundation/qLookSimply.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/TCustomListBox.h"
#include "platform/controls/TCustomMemo.h"
#include "platform/streaming/DefaultsCheck.h"
#include "platform/streaming/FormData.h"
#include "platform/windows/Windows.h"

namespace velmora::test {

// What every editor does with its style: messages to the style first, the
// platform's border off and a three-pixel frame of the style's instead, the
// key-down event to the style's focus keys.
template <class Base>
class TEditorHost : public Base, public IqStyleHost {
 public:
  TEditorHost(TComponent* owner, int kindCode) : Base(owner) {
    FStyle = std::make_unique<TqLook>(this, kindCode);
    Base::SetBorderStyle(bsNone);
    FStyle->ResolveSkin();
  }
  ~TEditorHost() override { FStyle.reset(); }
  TqLook* qLook() const { return FStyle.get(); }
  bool DroppedDown = false;
  int NcPaints = 0;
  bool StyleDroppedDown() const override { return DroppedDown; }

 protected:
  void WndProc(TMessage& m) override {
    if (m.Msg == WM_NCCALCSIZE) {
      Base::WndProc(m);
      TRect* r = m.WParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(m.LParam)->rgrc[0]
                          : reinterpret_cast<TRect*>(m.LParam);
      InflateRect(*r, -3, -3);
      return;
    }
    if (m.Msg == WM_NCPAINT && FStyle) {
      ++NcPaints;
      PaintFrame(m);
      return;
    }
    if (FStyle && FStyle->HandleMessage(m)) return;
    Base::WndProc(m);
  }
  // The edit: the platform's frame painting, then the style's.
  virtual void PaintFrame(TMessage& m) {
    Base::WndProc(m);
    FStyle->PaintBorder();
  }
  void KeyDown(int& Key, TShiftState Shift) override {
    FStyle->KeyDown(Key, Shift);
    if (Key != 0) Base::KeyDown(Key, Shift);
  }

 private:
  std::unique_ptr<TqLook> FStyle;
};

class TqFrameEdit : public TEditorHost<TCustomEdit> {
  VELMORA_CLASS(TqFrameEdit, TCustomEdit)
 public:
  explicit TqFrameEdit(TComponent* owner) : TEditorHost(owner, kind::Edit) {
    SetAutoSize(false);
    SetBounds(0, 0, 100, 21);
  }
};

class TqFrameMemo : public TEditorHost<TCustomMemo> {
  VELMORA_CLASS(TqFrameMemo, TCustomMemo)
 public:
  explicit TqFrameMemo(TComponent* owner) : TEditorHost(owner, kind::Memo) { SetBounds(0, 0, 120, 80); }

 protected:
  // The platform's bars only while no skinned bars cover them.
  void PaintFrame(TMessage& m) override {
    if (!SectionIndexValid(qLook()->SkinIndex)) TCustomMemo::WndProc(m);
    qLook()->PaintBorder();
  }
};

class TqFrameListBox : public TEditorHost<TCustomListBox> {
  VELMORA_CLASS(TqFrameListBox, TCustomListBox)
 public:
  explicit TqFrameListBox(TComponent* owner) : TEditorHost(owner, kind::CustomListBox) {
    SetBounds(0, 0, 120, 80);
  }

 protected:
  // The style's frame first, the platform's bars over it.
  void PaintFrame(TMessage& m) override {
    qLook()->PaintBorder();
    TCustomListBox::WndProc(m);
  }
};

TqLook* EditLook(const TqFrameEdit& e) {
  return e.qLook();
}

VELMORA_REGISTER_CLASS(TqFrameEdit, Publish::Object<TqFrameEdit>("qLook", EditLook))
VELMORA_REGISTER_CLASS(TqFrameMemo)
VELMORA_REGISTER_CLASS(TqFrameListBox)

namespace {

constexpr TColor kFace = 15532031;  // the editor painting's colour
constexpr TColor kDark = 8287595;   // its bottom (dark) border colour

// A border mask of 27 x 18: three states of 3 x 3 cells of 3 pixels, each
// state one colour, all opaque, the outer top-left pixel of every state in
// the key colour.
std::unique_ptr<TBitmap> FrameMask(TColor s0, TColor s1, TColor s2) {
  auto m = SolidBitmap(27, 18, clBlack);
  TCanvas& c = m->Canvas();
  const TColor colours[] = {s0, s1, s2};
  for (int state = 0; state < 3; ++state) {
    c.Brush().SetColor(colours[state]);
    c.FillRect(Rect(state * 9, 0, state * 9 + 9, 9));
    uint8_t* key = m->ScanLine(0) + state * 9 * 3;
    key[0] = 0xFF, key[1] = 0x00, key[2] = 0xFF;
  }
  return m;
}

}  // namespace

class EditorFrameTest : public CoreTest {
 protected:
  template <class T>
  T* Make(int x, int y) {
    auto* c = new T(form);
    c->SetParent(form);
    c->SetLeft(x);
    c->SetTop(y);
    return c;
  }
  // A pixel of the control's whole window, frame included.
  uint32_t WindowPixel(TWinControl* c, int x, int y) {
    session.Flush();
    TRect r;
    GetWindowRect(c->Handle(), &r);
    return session.Desktop().DesktopPixel(r.Left + x, r.Top + y);
  }
  // The bar's rectangle in window coordinates, empty when it is not shown.
  static TRect BarRect(TWinControl* c, int object) {
    SCROLLBARINFO info;
    if (!GetScrollBarInfo(c->Handle(), object, &info) || (info.rgstate[0] & STATE_SYSTEM_INVISIBLE))
      return {};
    TRect w;
    GetWindowRect(c->Handle(), &w);
    TRect r = info.rcScrollBar;
    OffsetRect(r, -w.Left, -w.Top);
    return r;
  }
};

TEST_F(EditorFrameTest, AnEditHasAThreePixelFrameAroundItsClient) {
  auto* e = Make<TqFrameEdit>(20, 20);
  session.Flush();
  EXPECT_EQ(e->Height(), 21);
  EXPECT_EQ(e->ClientWidth(), 94);
  EXPECT_EQ(e->ClientHeight(), 15);
  TRect w;
  GetWindowRect(e->Handle(), &w);
  const TPoint client = e->ClientToScreen({0, 0});
  EXPECT_EQ(client.X - w.Left, 3);
  EXPECT_EQ(client.Y - w.Top, 3);
  // The outer line in the dark colour, two lines of face inside it, on
  // every side.
  struct Case {
    int x, y;
    TColor colour;
  } cases[] = {{50, 0, kDark},  {50, 1, kFace},  {50, 2, kFace},  {0, 10, kDark},  {1, 10, kFace},
               {99, 10, kDark}, {98, 10, kFace}, {50, 20, kDark}, {50, 19, kFace}, {97, 18, kFace}};
  for (const Case& c : cases) EXPECT_EQ(WindowPixel(e, c.x, c.y), RGBOf(c.colour)) << c.x << "," << c.y;
}

TEST_F(EditorFrameTest, TheFocusedFrameShowsTheSelectionBorderByMouseAndByKeyboard) {
  auto* a = Make<TqFrameEdit>(20, 20);
  auto* b = Make<TqFrameEdit>(20, 60);
  session.Flush();
  a->SetFocus();
  EXPECT_EQ(WindowPixel(a, 50, 1), RGBOf(kDark));  // the selection border is two lines wide
  EXPECT_EQ(WindowPixel(a, 50, 2), RGBOf(clWindow));
  EXPECT_EQ(WindowPixel(b, 50, 1), RGBOf(kFace));
  // Tab: the frames change without a mouse anywhere near.
  session.Desktop().KeyPress(VK_TAB);
  ASSERT_TRUE(b->Focused());
  EXPECT_EQ(WindowPixel(b, 50, 1), RGBOf(kDark));
  EXPECT_EQ(WindowPixel(a, 50, 1), RGBOf(kFace));
  // The mouse over an unfocused editor makes it hot as well.
  const TPoint over = a->ClientToScreen({10, 5});
  session.Desktop().MouseMove(over.X, over.Y);
  EXPECT_EQ(WindowPixel(a, 50, 1), RGBOf(kDark));
  // A click gives it the focus: the frame stays the selection frame.
  session.Desktop().Click(over.X, over.Y);
  ASSERT_TRUE(a->Focused());
  EXPECT_EQ(WindowPixel(a, 50, 1), RGBOf(kDark));
}

TEST_F(EditorFrameTest, ALoweredWideSelectionBorderGetsTheSunkenFrame) {
  auto* e = Make<TqFrameEdit>(20, 20);
  TqLook* s = e->qLook();
  s->Selection()->Border()->SetBevel(ebLowered);
  s->SetSoftControl(false);
  session.Flush();
  e->SetFocus();
  struct Case {
    int width;
    TColor top0, top1, bottom0, bottom1;
  } cases[] = {
      // Width 1: one lowered line, dark on top, light below.
      {1, kDark, clWindow, clWhite, clWindow},
      // Width 2 and more: the classic sunken frame over the bevel.
      {2, clBtnShadow, cl3DDkShadow, clWhite, cl3DLight},
      {3, clBtnShadow, cl3DDkShadow, clWhite, cl3DLight},
  };
  for (const Case& c : cases) {
    s->Selection()->Border()->SetWidth(c.width);
    EXPECT_EQ(WindowPixel(e, 50, 0), RGBOf(c.top0)) << c.width;
    EXPECT_EQ(WindowPixel(e, 50, 1), RGBOf(c.top1)) << c.width;
    EXPECT_EQ(WindowPixel(e, 50, 20), RGBOf(c.bottom0)) << c.width;
    EXPECT_EQ(WindowPixel(e, 50, 19), RGBOf(c.bottom1)) << c.width;
  }
  // ebNone: the selection frame is the face alone.
  s->Selection()->Border()->SetBevel(ebNone);
  EXPECT_EQ(WindowPixel(e, 50, 0), RGBOf(clWindow));
}

TEST_F(EditorFrameTest, ASectionsBorderMaskPaintsTheFrameByStateAndCutsTheRegion) {
  TSkinTables tables;
  tables.AddSection("FrameEdit", clYellow);
  tables.AddMask("FrameEdit", "BORDERSMASK", *FrameMask(clRed, clLime, clBlue));
  tables.SetActive(true);
  auto* e = Make<TqFrameEdit>(20, 20);
  e->qLook()->SetSkinSection("FrameEdit");
  ASSERT_EQ(e->qLook()->BorderIndex, 0);
  EXPECT_EQ(WindowPixel(e, 50, 1), RGBOf(clRed));
  EXPECT_EQ(WindowPixel(e, 1, 10), RGBOf(clRed));
  EXPECT_EQ(WindowPixel(e, 98, 20), RGBOf(clRed));
  HRGN rgn = CreateRectRgn(0, 0, 0, 0);
  ASSERT_NE(GetWindowRgn(e->Handle(), rgn), ERROR);
  EXPECT_FALSE(PtInRegion(rgn, 0, 0));
  EXPECT_TRUE(PtInRegion(rgn, 1, 0));
  EXPECT_TRUE(PtInRegion(rgn, 99, 20));
  DeleteObject(rgn);
  // The same shape is not applied again: the frame is painted once.
  const int paints = e->NcPaints;
  session.Flush();
  e->qLook()->PaintBorder();
  session.Flush();
  EXPECT_EQ(e->NcPaints, paints);
  // Hot under the mouse, then focused.
  const TPoint over = e->ClientToScreen({10, 5});
  session.Desktop().MouseMove(over.X, over.Y);
  EXPECT_EQ(WindowPixel(e, 50, 1), RGBOf(clLime));
  e->SetFocus();
  EXPECT_EQ(WindowPixel(e, 50, 1), RGBOf(clBlue));
  session.Desktop().MouseMove(0, 0);
  EXPECT_EQ(WindowPixel(e, 50, 1), RGBOf(clBlue));
}

TEST_F(EditorFrameTest, AMemosOwnBarsLieInsideTheFrameUntilSkinnedBarsCoverThem) {
  auto* memo = Make<TqFrameMemo>(20, 20);
  memo->SetScrollBars(ssBoth);
  session.Flush();
  const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  const TRect v = BarRect(memo, OBJID_VSCROLL), h = BarRect(memo, OBJID_HSCROLL);
  EXPECT_EQ(v, Rect(120 - 3 - cx, 3, 117, 80 - 3 - cy));
  EXPECT_EQ(h, Rect(3, 80 - 3 - cy, 120 - 3 - cx, 77));
  // Unskinned: the platform's bars show, the frame goes around them.
  EXPECT_EQ(WindowPixel(memo, 119, 30), RGBOf(kDark));
  EXPECT_EQ(WindowPixel(memo, 118, 30), RGBOf(kFace));
  EXPECT_NE(WindowPixel(memo, v.Left + cx / 2, 40), RGBOf(kFace));
  // With a section the bars' places and the corner become the face.
  TSkinTables tables;
  tables.AddSection("Notes", clAqua);
  tables.SetActive(true);
  memo->qLook()->SetSkinSection("Notes");
  const TColor face = clAqua;
  EXPECT_EQ(WindowPixel(memo, v.Left + cx / 2, 40), RGBOf(face));
  EXPECT_EQ(WindowPixel(memo, 40, h.Top + cy / 2), RGBOf(face));
  EXPECT_EQ(WindowPixel(memo, v.Left + cx / 2, h.Top + cy / 2), RGBOf(face));
  // A style of kind 78 names no control: it gets no ground.
  memo->qLook()->KindCode = 78;
  TBitmap off(120, 80, pf24bit);  // black
  memo->qLook()->PaintBorderTo(off.Canvas().Handle());
  EXPECT_EQ(PixelRGB(off, v.Left + cx / 2, 40), 0u);
  EXPECT_EQ(PixelRGB(off, 50, 1), RGBOf(face));  // the frame itself is there
}

TEST_F(EditorFrameTest, AListBoxGetsTheGroundOnlyWithASidewaysExtent) {
  auto* list = Make<TqFrameListBox>(20, 20);
  for (int i = 0; i < 30; ++i) list->Items()->Add("item " + IntToStr(i));
  session.Flush();
  const TRect v = BarRect(list, OBJID_VSCROLL);
  ASSERT_FALSE(v.IsEmpty());
  EXPECT_EQ(v.Right, 117);  // inside the frame
  EXPECT_EQ(WindowPixel(list, 119, 30), RGBOf(kDark));
  TBitmap plain(120, 80, pf24bit);
  list->qLook()->PaintBorderTo(plain.Canvas().Handle());
  EXPECT_EQ(PixelRGB(plain, v.Left + 4, 40), 0u);
  list->SetScrollWidth(400);
  session.Flush();
  const TRect h = BarRect(list, OBJID_HSCROLL);
  ASSERT_FALSE(h.IsEmpty());
  TBitmap wide(120, 80, pf24bit);
  list->qLook()->PaintBorderTo(wide.Canvas().Handle());
  EXPECT_EQ(PixelRGB(wide, v.Left + 4, 40), RGBOf(kFace));
  EXPECT_EQ(PixelRGB(wide, 40, h.Top + 4), RGBOf(kFace));
  EXPECT_EQ(PixelRGB(wide, v.Left + 4, h.Top + 4), RGBOf(kFace));
  // On the screen the platform's bars are drawn over it.
  EXPECT_NE(WindowPixel(list, 40, h.Top + 4), RGBOf(kFace));
}

TEST_F(EditorFrameTest, AStyleInAManagersGroupStillFollowsSkinSwitches) {
  TSkinTables tables;
  tables.AddSection("TqFrameEdit", clYellow);
  tables.SetActive(true);
  auto* e = Make<TqFrameEdit>(20, 20);
  e->qLook()->SetGroupIndex(5);
  e->qLook()->SkinIndex = -1;
  BroadcastToForms(QM_SKINCHANGED);
  EXPECT_EQ(e->qLook()->SkinIndex, 0);
  BroadcastToForms(QM_REPAINT);
  EXPECT_EQ(WindowPixel(e, 50, 1), RGBOf(clYellow));
  BroadcastToForms(QM_SKINCHANGING);
  EXPECT_EQ(e->qLook()->SkinIndex, -1);
  // Manager messages still take the manager's group.
  e->Perform(QM_EM_PAINTCOLOR, 0, 0x010203);
  EXPECT_NE(e->qLook()->Painting()->Color(), 0x010203);
  e->Perform(QM_EM_PAINTCOLOR, 5, 0x010203);
  EXPECT_EQ(e->qLook()->Painting()->Color(), 0x010203);
}

TEST_F(EditorFrameTest, CaptionPlacementByLayout) {
  auto* e = Make<TqFrameEdit>(150, 100);
  e->SetName("City");
  TqStyleCaption* cap = e->qLook()->Caption();
  cap->SetActive(true);
  ASSERT_NE(cap->Label(), nullptr);
  TLabel* label = cap->Label();
  TBitmap probe(1, 1, pf24bit);
  probe.Canvas().Font().Assign(*cap->Font());
  const int H = probe.Canvas().TextHeight("Wg");
  struct Case {
    TqCaptionLayout layout;
    TAlignment alignment;
    int left, top;  // with lw the label's width
  };
  const int lw = label->Width();
  const Case cases[] = {
      {sclLeft, taRightJustify, 150 - lw - 4, 100 - ((H - (21 - 6)) / 2) + 6},
      {sclTopLeft, taLeftJustify, 150, 100 - H + 5},
      {sclTopCenter, taCenter, 150 + (100 - lw) / 2, 100 - H + 5},
      {sclTopRight, taRightJustify, 250 - lw, 100 - H + 5},
  };
  for (const Case& c : cases) {
    cap->SetLayout(c.layout);
    EXPECT_EQ(label->Alignment(), c.alignment) << int(c.layout);
    EXPECT_EQ(label->Left(), c.left) << int(c.layout);
    EXPECT_EQ(label->Top(), c.top) << int(c.layout);
    EXPECT_EQ(label->Caption(), "City");
  }
  // A larger font: measured again, placed again.
  cap->SetLayout(sclLeft);
  cap->Font()->SetSize(16);
  EXPECT_GT(label->Width(), lw);
  EXPECT_EQ(label->Left() + label->Width(), 150 - 4);
  // The label moves with the control.
  e->SetLeft(200);
  EXPECT_EQ(label->Left() + label->Width(), 200 - 4);
}

TEST_F(EditorFrameTest, AMaxWidthWrapsTheCaptionAtThatWidth) {
  auto* e = Make<TqFrameEdit>(150, 100);
  TqStyleCaption* cap = e->qLook()->Caption();
  cap->SetText("A caption long enough to need three lines");
  cap->SetActive(true);
  TLabel* label = cap->Label();
  const int oneLine = label->Height();
  cap->SetMaxWidth(70);
  EXPECT_EQ(label->Width(), 70);
  EXPECT_TRUE(label->WordWrap());
  EXPECT_GE(label->Height(), 2 * oneLine);  // every line shows
  EXPECT_EQ(label->Left(), 150 - 70 - 4);
  cap->SetMaxWidth(0);
  EXPECT_FALSE(label->WordWrap());
  EXPECT_EQ(label->Height(), oneLine);
  EXPECT_GT(label->Width(), 70);
}

TEST_F(EditorFrameTest, TheCaptionLabelGoesWithActiveFalseAndSurvivesItsParentGoingFirst) {
  auto* panel = new TqTestPanel(form);
  panel->SetParent(form);
  auto* e = new TqFrameEdit(form);
  e->SetParent(panel);
  e->SetBounds(80, 20, 100, 21);
  e->SetName("Edit1");
  TqStyleCaption* cap = e->qLook()->Caption();
  cap->SetActive(true);
  ASSERT_NE(cap->Label(), nullptr);
  EXPECT_EQ(cap->Label()->Parent(), panel);
  EXPECT_EQ(cap->Label()->Owner(), e);
  cap->SetActive(false);
  EXPECT_EQ(cap->Label(), nullptr);
  EXPECT_EQ(e->ComponentCount(), 0);
  cap->SetActive(true);
  // The panel frees its children, the label among them, before the edit.
  delete panel;
  EXPECT_EQ(form->FindComponent("Edit1"), nullptr);
}

TEST_F(EditorFrameTest, FocusKeysSkipWhatCannotTakeTheFocusAndStandAsideWhenTheyMust) {
  TqFrameEdit* edits[5];
  for (int i = 0; i < 5; ++i) {
    edits[i] = Make<TqFrameEdit>(20, 10 + 30 * i);
    edits[i]->qLook()->SetKeysNextControl("13");
    edits[i]->qLook()->SetKeysPrevControl("38,40");
  }
  edits[1]->SetEnabled(false);
  edits[2]->SetVisible(false);
  edits[3]->SetTabStop(false);
  session.Flush();
  edits[0]->SetFocus();
  session.Desktop().KeyPress(VK_RETURN);
  EXPECT_TRUE(edits[4]->Focused());
  session.Desktop().KeyPress(VK_DOWN);  // "38,40": down goes back
  EXPECT_TRUE(edits[0]->Focused());
  // Ctrl or Alt held: the key is the edit's.
  for (int modifier : {VK_CONTROL, VK_MENU}) {
    session.Desktop().KeyDown(modifier);
    session.Desktop().KeyPress(VK_RETURN);
    session.Desktop().KeyUp(modifier);
    EXPECT_TRUE(edits[0]->Focused()) << modifier;
  }
  // A dropped-down control keeps the key.
  edits[0]->DroppedDown = true;
  int key = VK_RETURN;
  edits[0]->qLook()->KeyDown(key, TShiftState{});
  EXPECT_EQ(key, VK_RETURN);
  EXPECT_TRUE(edits[0]->Focused());
}

TEST_F(EditorFrameTest, EveryPublishedValueOfTheStyleTravelsThroughFormData) {
  auto* e = Make<TqFrameEdit>(150, 100);
  e->SetName("Edit1");
  EXPECT_EQ(FindDefaultMismatches(e->qLook()), std::vector<String>{});
  const String fresh = WriteComponentToText(form);
  EXPECT_EQ(fresh.find("qLook"), String::npos) << fresh;

  TqLook* s = e->qLook();
  s->Painting()->SetBevel(ebRaised);
  s->Painting()->SetColorBorderTop(0x010101);
  s->Painting()->SetColorBorderBottom(0x020202);
  s->Painting()->SetColor(0x030303);
  s->Selection()->SetColor(0x040404);
  s->Selection()->SetMode(TModeSelection{msColor});
  s->Selection()->Border()->SetWidth(4);
  s->Selection()->Border()->SetBevel(ebLowered);
  s->Caption()->SetLayout(sclTopRight);
  s->Caption()->SetMaxWidth(90);
  s->Caption()->Font()->SetSize(11);
  s->Caption()->SetText("Town");
  s->Caption()->SetActive(true);
  s->SetKeysNextControl("13 40");
  s->SetKeysPrevControl("38");
  s->SetSoftControl(false);
  s->SetSkinSection("Fields");
  const String text = WriteComponentToText(form);
  EXPECT_EQ(text.find("Edit1Label"), String::npos) << "the label is the style's, not the form's";

  std::unique_ptr<TComponent> copy(ReadComponentFromText(text, nullptr, Application));
  auto* other = dynamic_cast<TqFrameEdit*>(copy->FindComponent("Edit1"));
  ASSERT_NE(other, nullptr) << text;
  const TqLook* t = other->qLook();
  EXPECT_EQ(t->Painting()->Bevel(), ebRaised);
  EXPECT_EQ(t->Painting()->ColorBorderTop(), 0x010101);
  EXPECT_EQ(t->Painting()->ColorBorderBottom(), 0x020202);
  EXPECT_EQ(t->Painting()->Color(), 0x030303);
  EXPECT_EQ(t->Selection()->Color(), 0x040404);
  EXPECT_EQ(t->Selection()->Mode(), TModeSelection{msColor});
  EXPECT_EQ(t->Selection()->Border()->Width(), 4);
  EXPECT_EQ(t->Selection()->Border()->Bevel(), ebLowered);
  EXPECT_EQ(t->Caption()->Layout(), sclTopRight);
  EXPECT_EQ(t->Caption()->MaxWidth(), 90);
  EXPECT_EQ(t->Caption()->Font()->Size(), 11);
  EXPECT_EQ(t->Caption()->Text(), "Town");
  EXPECT_TRUE(t->Caption()->Active());
  EXPECT_EQ(t->KeysNextControl(), "13 40");
  EXPECT_EQ(t->KeysPrevControl(), "38");
  EXPECT_FALSE(t->SoftControl());
  EXPECT_EQ(t->SkinSection(), "Fields");
  // The caption label is there again, named and placed after the control.
  ASSERT_NE(t->Caption()->Label(), nullptr);
  EXPECT_EQ(t->Caption()->Label()->Name(), "Edit1Label");
  EXPECT_EQ(t->Caption()->Label()->Caption(), "Town");
  EXPECT_EQ(t->Caption()->Label()->Width(), 90);
  EXPECT_EQ(t->Caption()->Label()->Left() + 90, 250);
  const String again = WriteComponentToText(copy.get());
  EXPECT_EQ(again.substr(again.find("object Edit1")), text.substr(text.find("object Edit1")));
}

}  // namespace velmora::test
