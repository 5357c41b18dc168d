// Editor styles: face colour and frame by focus and selection mode, the
// sunken selection frame, the caption label and the focus keys.
#include "CoreTestControls.h"
#include "platform/controls/TLabel.h"
#include "platform/windows/Windows.h"

namespace velmora::test {

namespace {

// An edit with a plain TqEditorStyle (no selection mode of its own).
class TqPlainEdit : public TCustomControl {
 public:
  explicit TqPlainEdit(TComponent* owner)
      : TCustomControl(owner), Style(std::make_unique<TqEditorStyle>(this, kind::Edit)) {}
  // Resetting in the destructor body means this class's WndProc still handles messages sent while
  // the style is destroyed; it then finds Style null.
  ~TqPlainEdit() override { Style.reset(); }
  std::unique_ptr<TqEditorStyle> Style;

 protected:
  void WndProc(TMessage& m) override {
    if (Style && Style->HandleMessage(m)) return;
    TCustomControl::WndProc(m);
  }
};

// A memo-like control with both scroll bars.
class TqScrollingMemo : public TqTestEdit {
 public:
  // The base constructor has already built the style as kind::Edit, so the kind is replaced
  // afterwards.
  explicit TqScrollingMemo(TComponent* owner) : TqTestEdit(owner) { qLook()->KindCode = kind::Memo; }

 protected:
  void CreateParams(TCreateParams& p) override {
    TqTestEdit::CreateParams(p);
    // Added after the base class has filled in its own style bits, so those are kept. The window
    // is then created with both bars.
    p.Style |= WS_VSCROLL | WS_HSCROLL;
  }
};

// Stands in for an editors manager with fixed answers. Its colours all differ, as do its two
// bevels, so a value copied into the wrong property fails a check. Tests vary only Active and
// Group.
class TFakeEditorsManager : public TComponent, public IqEditorsManagerSource {
 public:
  using TComponent::TComponent;
  bool Active = false;
  int Group = 0;
  bool ManagerActive() const override { return Active; }
  int ManagerGroupIndex() const override { return Group; }
  TqManagerShadowSettings ManagerShadow() const override { return {false, clRed, 10, 2, 1}; }
  bool ManagerSoftControls() const override { return false; }
  TqEditorBevel ManagerBevel() const override { return ebLowered; }
  TColor ManagerColor() const override { return 0x010203; }
  TColor ManagerColorBorderTop() const override { return 0x040506; }
  TColor ManagerColorBorderBottom() const override { return 0x070809; }
  TColor ManagerSelectionColor() const override { return 0x0A0B0C; }
  int ManagerSelectionBorderWidth() const override { return 3; }
  TqEditorBevel ManagerSelectionBorderBevel() const override { return ebRaised; }
};

}  // namespace

class EditStyleTest : public CoreTest {
 protected:
  TqTestEdit* MakeEdit(int x, int y) {
    auto* e = new TqTestEdit(form);
    e->SetParent(form);
    e->SetBounds(x, y, 100, 21);
    return e;
  }
};

TEST_F(EditStyleTest, FocusedLookShowsTheSelectionColourAndBorder) {
  TqTestEdit* e = MakeEdit(100, 40);
  TqLook* s = e->qLook();
  EXPECT_EQ(s->FaceColor(), ColorToRGB(15532031));
  EXPECT_EQ(s->FrameBevel().Kind, 3);  // all four edges in the dark colour
  s->Selection()->Border()->SetBevel(ebRaised);
  e->Perform(CM_ENTER, 0, 0);
  EXPECT_EQ(s->FaceColor(), ColorToRGB(clWindow));
  TqBevelLook b = s->FrameBevel();
  EXPECT_EQ(b.Kind, 0);  // raised
  EXPECT_EQ(b.Width, 2);
  e->Perform(CM_EXIT, 0, 0);
  EXPECT_EQ(s->FaceColor(), ColorToRGB(15532031));
}

// Entering makes the style hot, yet the face keeps its unfocused colour; with a TqLook the same
// message switches it to clWindow. It also answers QM_QUERYSTYLE with 1, as a full style object
// does, where a bare TqCommonData gives 0.
TEST_F(EditStyleTest, PlainEditorStyleIgnoresTheColourMode) {
  auto* e = new TqPlainEdit(form);
  e->SetParent(form);
  e->Perform(CM_ENTER, 0, 0);
  EXPECT_TRUE(e->Style->IsHot());
  EXPECT_EQ(e->Style->FaceColor(), ColorToRGB(15532031));
  EXPECT_EQ(e->Perform(QM_QUERYSTYLE, 0, 0), 1);
}

TEST_F(EditStyleTest, SunkenFrameOnlyAboveWidthOne) {
  TqTestEdit* e = MakeEdit(0, 0);
  TqLook* s = e->qLook();
  s->Selection()->Border()->SetBevel(ebLowered);
  e->Perform(CM_ENTER, 0, 0);
  struct Case {
    int width;
    bool sunken;
  } cases[] = {{1, false}, {2, true}, {3, true}};
  for (const Case& c : cases) {
    s->Selection()->Border()->SetWidth(c.width);
    EXPECT_EQ(s->FrameBevel().Hot, c.sunken) << c.width;
  }
  // Drawn: the outer ring of a width-2 lowered frame is the button shadow.
  TBitmap bmp(100, 21, pf24bit);
  s->PaintBorderTo(bmp.Canvas().Handle());
  EXPECT_EQ(PixelRGB(bmp, 50, 0), RGBOf(clBtnShadow));
  EXPECT_EQ(PixelRGB(bmp, 50, 20), RGBOf(clWhite));
}

TEST_F(EditStyleTest, MemoGetsAFaceGroundUnderItsBarsOnlyWhileSkinnedBarsCoverThem) {
  auto* memo = new TqScrollingMemo(form);
  memo->SetParent(form);
  memo->SetBounds(0, 0, 120, 80);
  memo->HandleNeeded();
  const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
  // Without a section no skinned bars replace the memo's own: they stay.
  TBitmap bare(120, 80, pf24bit);  // black
  memo->qLook()->PaintBorderTo(bare.Canvas().Handle());
  EXPECT_EQ(PixelRGB(bare, 120 - cx / 2, 20), 0u);
  // With one the bars' places get the face colour, the corner too.
  TSkinTables tables;
  tables.AddSection("Memo", 0x00C0FF);
  tables.SetActive(true);
  memo->qLook()->SetSkinSection("Memo");
  TBitmap bmp(120, 80, pf24bit);
  memo->qLook()->PaintBorderTo(bmp.Canvas().Handle());
  const uint32_t face = RGBOf(0x00C0FF);
  EXPECT_EQ(PixelRGB(bmp, 120 - cx / 2, 20), face);           // along the vertical bar
  EXPECT_EQ(PixelRGB(bmp, 30, 80 - cy / 2), face);            // along the horizontal bar
  EXPECT_EQ(PixelRGB(bmp, 120 - cx / 2, 80 - cy / 2), face);  // the corner square
  EXPECT_EQ(PixelRGB(bmp, 40, 30), 0u);                       // the client is left alone
}

TEST_F(EditStyleTest, CaptionShowsTheControlsNameWhenEmpty) {
  TqTestEdit* e = MakeEdit(120, 60);
  e->SetName("Edit1");
  TqStyleCaption* cap = e->qLook()->Caption();
  // Activating creates the label; deactivating at the end of the test removes it again.
  cap->SetActive(true);
  ASSERT_NE(cap->Label(), nullptr);
  EXPECT_EQ(cap->Label()->Caption(), "Edit1");
  EXPECT_EQ(cap->Label()->Name(), "Edit1Label");
  EXPECT_EQ(cap->Label()->Parent(), form);
  // By default the label sits to the left of the edit, with a gap of 4 pixels before x = 120.
  EXPECT_EQ(cap->Label()->Left(), 120 - cap->Label()->Width() - 4);
  cap->SetText("Name:");
  EXPECT_EQ(cap->Label()->Caption(), "Name:");
  cap->SetLayout(sclTopRight);
  // This layout lines up the right edges: left 120 plus width 100 is 220.
  EXPECT_EQ(cap->Label()->Left() + cap->Label()->Width(), 220);
  e->Hide();
  EXPECT_FALSE(cap->Label()->Visible());
  e->SetBounds(150, 80, 100, 21);
  // The label follows its control even while both are hidden: 150 + 100 = 250.
  EXPECT_EQ(cap->Label()->Left() + cap->Label()->Width(), 250);
  cap->SetActive(false);
  EXPECT_EQ(cap->Label(), nullptr);
}

TEST_F(EditStyleTest, KeysMoveTheFocusUnlessAModifierIsHeld) {
  TqTestEdit* a = MakeEdit(0, 0);
  TqTestEdit* b = MakeEdit(0, 30);
  TqTestEdit* c = MakeEdit(0, 60);
  for (TqTestEdit* e : {a, b, c}) {
    // The lists hold decimal key codes: 13 is Enter and 40 is Down here, and 38 below is Up.
    e->qLook()->SetKeysNextControl("13, 40");
    e->qLook()->SetKeysPrevControl("38");
  }
  session.Flush();
  a->SetFocus();
  ASSERT_TRUE(a->Focused());
  session.Desktop().KeyPress(13);  // Enter
  EXPECT_TRUE(b->Focused());
  session.Desktop().KeyPress(40);  // Down
  EXPECT_TRUE(c->Focused());
  // Focus was on the last edit, so moving on returns to the first; the Up key then makes the same
  // jump backwards.
  session.Desktop().KeyPress(13);  // wraps around
  EXPECT_TRUE(a->Focused());
  session.Desktop().KeyPress(38);  // Up: back, wrapping
  EXPECT_TRUE(c->Focused());
  // With Shift held the key is left alone.
  session.Desktop().KeyDown(0x10);
  session.Desktop().KeyPress(13);
  // Released at once, so the modifier does not stay down in the session's keyboard state.
  session.Desktop().KeyUp(0x10);
  EXPECT_TRUE(c->Focused());
  // The key is swallowed.
  int key = 13;
  // Calls the style directly to see what it does to the key. TqTestEdit::KeyDown depends on the
  // zero to keep a used key from the base class.
  c->qLook()->KeyDown(key, TShiftState{});
  EXPECT_EQ(key, 0);
  // 65 is in neither list, so it must come back unchanged.
  key = 65;
  c->qLook()->KeyDown(key, TShiftState{});
  EXPECT_EQ(key, 65);
}

TEST_F(EditStyleTest, EditorsManagerAssignCopiesEverything) {
  TqTestEdit* e = MakeEdit(0, 0);
  TqLook* s = e->qLook();
  // Turned on first so that the check below proves the assignment turns it off.
  s->Painting()->SetParentColor(true);
  TFakeEditorsManager manager(form);
  // The message carries the pointer as a plain integer, which loses its type. The manager has two
  // bases whose addresses can differ, so it is converted to TObject* first to give the receiver a
  // fixed type to cast back from.
  e->Perform(QM_EM_ASSIGN, 0, reinterpret_cast<intptr_t>(static_cast<TObject*>(&manager)));
  EXPECT_EQ(s->Manager, &manager);
  EXPECT_FALSE(s->Painting()->ParentColor());
  EXPECT_EQ(s->Painting()->Bevel(), ebLowered);
  EXPECT_EQ(s->Painting()->Color(), 0x010203);
  EXPECT_EQ(s->Painting()->ColorBorderTop(), 0x040506);
  EXPECT_EQ(s->Painting()->ColorBorderBottom(), 0x070809);
  EXPECT_EQ(s->Selection()->Color(), 0x0A0B0C);
  EXPECT_EQ(s->Selection()->Border()->Width(), 3);
  EXPECT_EQ(s->Selection()->Border()->Bevel(), ebRaised);
  EXPECT_FALSE(s->SoftControl());
  EXPECT_EQ(s->Effects()->Shadow()->Color(), clRed);
}

TEST_F(EditStyleTest, NewEditorJoinsTheActiveManagerOfItsForm) {
  auto* inactive = new TFakeEditorsManager(form);
  TqTestEdit* before = MakeEdit(0, 0);
  // The manager already belongs to the form but is inactive, so the new edit does not join it.
  EXPECT_EQ(before->qLook()->Manager, nullptr);
  // A new style has group 0, so only a group-6 manager is passed over.
  inactive->Active = true;
  inactive->Group = 6;
  EXPECT_EQ(MakeEdit(0, 30)->qLook()->Manager, nullptr);
  inactive->Group = 0;
  TqTestEdit* e = MakeEdit(0, 60);
  EXPECT_EQ(e->qLook()->Manager, inactive);
  // Joining also copies the manager's settings, not just the pointer.
  EXPECT_EQ(e->qLook()->Painting()->Color(), 0x010203);
}

TEST_F(EditStyleTest, EditorsManagerMessagesByGroup) {
  TqTestEdit* e = MakeEdit(0, 0);
  TqLook* s = e->qLook();
  // The second argument is the group and the third the value. A new style is in group 0, so this
  // one applies.
  e->Perform(QM_EM_PAINTCOLOR, 0, 0x123456);
  EXPECT_EQ(s->Painting()->Color(), 0x123456);
  // Addressed to group 2 while the style is still in group 0, so the colour stays. The same
  // message takes effect below, once the group index matches.
  e->Perform(QM_EM_PAINTCOLOR, 2, 0x654321);
  EXPECT_EQ(s->Painting()->Color(), 0x123456);
  s->SetGroupIndex(2);
  e->Perform(QM_EM_PAINTCOLOR, 2, 0x654321);
  e->Perform(QM_EM_SELBORDERWIDTH, 2, 4);
  e->Perform(QM_EM_PAINTBEVEL, 2, ebRaised);
  EXPECT_EQ(s->Painting()->Color(), 0x654321);
  EXPECT_EQ(s->Selection()->Border()->Width(), 4);
  EXPECT_EQ(s->Painting()->Bevel(), ebRaised);
  e->Perform(QM_EM_PAINTBEVEL, 2, 99);  // out of range: ignored
  EXPECT_EQ(s->Painting()->Bevel(), ebRaised);
}

}  // namespace velmora::test
