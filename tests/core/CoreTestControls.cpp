#include "CoreTestControls.h"

#include "platform/base/Properties.h"
#include "platform/graphics/DC.h"

namespace velmora::test {

VELMORA_REGISTER_CLASS(TqTestPanel)
VELMORA_REGISTER_CLASS(TqTestButton)
VELMORA_REGISTER_CLASS(TqTestBound)
VELMORA_REGISTER_CLASS(TqTestEdit)

namespace {

// Every test control hands its messages to its style first and paints no
// background of its own.
template <class Style>
bool PassToStyle(Style* style, TMessage& m) {
  // Result 1 reports the background as erased. The test comes before the null check, so it holds
  // without a style too.
  if (m.Msg == WM_ERASEBKGND) {
    m.Result = 1;
    return true;
  }
  // unique_ptr::reset nulls the pointer before deleting, so a message that arrives during teardown
  // goes to the base class.
  return style != nullptr && style->HandleMessage(m);
}

}  // namespace

// ---- panel

TqTestPanel::TqTestPanel(TComponent* owner) : TCustomControl(owner) {
  FStyle = std::make_unique<TqPassiveBGStyle>(this, kind::Panel);
  FStyle->Painting()->SetBevel(cbNone);
  SetBounds(0, 0, 200, 150);
  ControlStyle().Include(csAcceptsControls);
}

TqTestPanel::~TqTestPanel() {
  FStyle.reset();
}

void TqTestPanel::WndProc(TMessage& m) {
  if (PassToStyle(FStyle.get(), m)) return;
  TCustomControl::WndProc(m);
}

void TqTestPanel::Paint() {
  if (FStyle->PrepareCache()) ++CacheRebuilds;
  FStyle->CopyToDC(Canvas()->Handle(), 0, 0, Width(), Height());
}

// ---- button

TqTestButton::TqTestButton(TComponent* owner) : TCustomControl(owner) {
  FStyle = std::make_unique<TqActiveBGStyle>(this, kind::ButtonControl);
  FStyle->Painting()->SetBevel(cbNone);
  FStyle->HotStyle()->HotPainting()->SetBevel(cbNone);
  FStyle->BtnEffects()->MaskedBorders()->SetEnabled(false);
  FTimer = std::make_unique<TFadeTimer>(this, this);
  FFadeBmp.SetPixelFormat(pf24bit);
  SetBounds(0, 0, 80, 24);
}

TqTestButton::~TqTestButton() {
  // The timer goes first because it reaches the style and FFadeBmp through this control. By member
  // order alone, FFadeBmp would be destroyed before the timer.
  FTimer.reset();
  FStyle.reset();
}

void TqTestButton::WndProc(TMessage& m) {
  if (PassToStyle(FStyle.get(), m)) return;
  TCustomControl::WndProc(m);
}

// Also runs for the timer through FadePaintCache, and those repaints are not counted in
// CacheRebuilds.
void TqTestButton::PaintCache() {
  FStyle->UpdateCacheSize();
  FStyle->PaintBackground(FStyle->CacheBmp());
}

void TqTestButton::Paint() {
  // While a fade runs the timer draws the frames; paints only copy.
  if (FStyle->BGChanged && FTimer->Direction() == fdNone) {
    ++CacheRebuilds;
    PaintOrderLog.push_back(FStyle->SkinIndex);
    PaintCache();
    FStyle->UpdateRegion();
  }
  FStyle->CopyToDC(Canvas()->Handle(), 0, 0, Width(), Height());
}

// ---- bound control

TqTestBound::TqTestBound(TComponent* owner) : TqSkinnedControl(owner, kind::CustomColorBox) {
  FLook->ResolveSkin();
  SetBounds(0, 0, 60, 40);
}

void TqTestBound::PaintParts(TBitmap*, TCanvas& C, HRGN Region) {
  ++CacheRebuilds;
  if (SectionIndexValid(FLook->SkinIndex)) {
    FLook->PaintSection(FLook->IsHot() ? 1 : 0, false, Region);
    return;
  }
  // Without a section the control paints from its own colour.
  C.Brush().SetColor(Color());
  C.FillRect(Rect(0, 0, Width(), Height()));
}

// ---- edit

TqTestEdit::TqTestEdit(TComponent* owner) : TCustomControl(owner) {
  FStyle = std::make_unique<TqLook>(this, kind::Edit);
  SetBounds(0, 0, 100, 21);
  SetTabStop(true);
}

TqTestEdit::~TqTestEdit() {
  FStyle.reset();
}

void TqTestEdit::WndProc(TMessage& m) {
  if (PassToStyle(FStyle.get(), m)) return;
  TCustomControl::WndProc(m);
}

void TqTestEdit::KeyDown(int& Key, TShiftState Shift) {
  FStyle->KeyDown(Key, Shift);
  // The style zeroes a key it uses, so the base class sees only the others.
  if (Key != 0) TCustomControl::KeyDown(Key, Shift);
}

// ---- skin tables

TSkinTables::TSkinTables() {
  // Starting from empty tables makes the first AddSection row 0, which tests rely on when they
  // check indexes.
  ClearGeneralTable();
  ClearMaskTable();
  SkinData.Active = true;
}

TSkinTables::~TSkinTables() {
  SkinData.Active = false;
  ClearGeneralTable();
  ClearMaskTable();
}

// Both colours start equal, so a hover changes nothing until the caller edits the row. Use the
// returned reference before adding another section, since growth may move the rows.
TqGeneralData& TSkinTables::AddSection(const String& name, TColor color) {
  TqGeneralData row;
  row.SectionName = name;
  row.PaintingColor = color;
  row.HotPaintingColor = color;
  GeneralTable.push_back(std::move(row));
  return GeneralTable.back();
}

void TSkinTables::AddMask(const String& section, const String& property, const TBitmap& bmp,
                          TColor transparent) {
  TqMaskData m;
  m.Bmp = std::make_unique<TBitmap>();
  m.Bmp->Assign(bmp);
  // Only the section is upper-cased; the property is stored exactly as the caller spells it.
  m.SectionName = SkinUpperCase(section);
  m.PropertyName = property;
  m.TransparentColor = transparent;
  MaskTable.push_back(std::move(m));
}

std::unique_ptr<TBitmap> SolidBitmap(int w, int h, TColor color) {
  auto b = std::make_unique<TBitmap>(w, h, pf24bit);
  b->Canvas().Brush().SetColor(color);
  b->Canvas().FillRect(Rect(0, 0, w, h));
  return b;
}

uint32_t PixelRGB(const TBitmap& bmp, int x, int y) {
  // Needs a 24-bit bitmap and a point inside it. The bytes 0x20, 0x40, 0x60 give 0x604020.
  const uint8_t* p = bmp.ScanLine(y) + x * 3;
  return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

uint32_t RGBOf(TColor c) {
  // System colours such as clWindow are resolved first. Then red and blue trade places: 0x204060
  // becomes 0x604020, comparable with PixelRGB.
  const uint32_t v = uint32_t(ColorToRGB(c));
  return (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF);
}

// ---- fixture

CoreTest::CoreTest() {
  SkinUpdating = false;
  ParentCache = TqCacheInfo{};
  form = new TForm(Application);
  form->SetBounds(100, 100, 400, 300);
  form->SetPosition(poDesigned);
  form->Show();
}

CoreTest::~CoreTest() {
  SkinUpdating = false;
}

uint32_t CoreTest::ScreenPixel(const TControl* c, int x, int y) {
  session.Flush();
  const TPoint p = c->ClientToScreen({x, y});
  return session.Desktop().DesktopPixel(p.X, p.Y);
}

}  // namespace velmora::test
