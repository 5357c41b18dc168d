#include "demo/GalleryForm.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "controls/qCheckedControl.h"
#include "controls/qCustomButton.h"
#include "controls/qCustomLabel.h"
#include "forms/qSkinProvider.h"
#include "foundation/qMessages.h"
#include "platform/base/Properties.h"
#include "platform/controls/Menus.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TScrollingWinControl.h"
#include "platform/streaming/FormData.h"
#include "resources/Resources.h"
#include "skin/qMaskData.h"
#include "skin/qMaskDataStored.h"
#include "skin/qSkinManager.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TGalleryForm)

namespace {

// A 16 x 16 glyph: a green disc on the magenta key colour.
std::unique_ptr<TBitmap> DiscGlyph() {
  auto b = std::make_unique<TBitmap>(16, 16, pf24bit);
  TCanvas& c = b->Canvas();
  c.Brush().SetColor(clFuchsia);
  c.FillRect({0, 0, 16, 16});
  c.Brush().SetColor(RGB(40, 160, 70));
  c.Pen().SetColor(RGB(20, 90, 40));
  c.Ellipse(2, 2, 14, 14);
  return b;
}

// The form colour with no skin.
constexpr TColor kPlainColour = RGB(212, 208, 200);

// A control the form owns, on `parent` (the form unless given).
template <class T>
T* Add(TForm* form, int x, int y, int w, int h, const String& caption, TWinControl* parent = nullptr) {
  auto* c = new T(form);
  c->SetParent(parent ? parent : form);
  c->SetBounds(x, y, w, h);
  c->SetCaption(caption);
  // Built in code, the gallery shows the buttons as a designed form has them.
  if constexpr (std::is_base_of_v<TqButtonControl, T>) c->SetDesignerGradients();
  return c;
}

// The selector's grid: buttons of this size and spacing, in a box this high.
// The selector's grid: buttons of this size and spacing, from this line of
// the form down to its bottom.
constexpr int kSelectorWidth = 120, kSelectorHeight = 24, kSelectorGap = 6, kSelectorTop = 300;

// The box of the skin selectors shows the form's background through it:
// it paints the piece of its parent's published picture under it and
// answers its own children with that picture.
class TSelectorBox : public TScrollBox {
 public:
  using TScrollBox::TScrollBox;

 protected:
  void WndProc(TMessage& m) override {
    if (m.Msg == QM_GETCACHE && Parent()) {
      ParentCache = {};
      Parent()->Perform(QM_GETCACHE, 0, 0);
      ParentCache.X += Left();
      ParentCache.Y += Top();
      return;
    }
    if (m.Msg == WM_ERASEBKGND && m.WParam && Parent()) {
      ParentCache = {};
      Parent()->Perform(QM_GETCACHE, 0, 0);
      const TqCacheInfo parent = ParentCache;
      if (parent.Ready && parent.Bmp) {
        BitBlt(reinterpret_cast<HDC>(m.WParam), 0, 0, Width(), Height(), *parent.Bmp, parent.X + Left(),
               parent.Y + Top(), SRCCOPY);
        m.Result = 1;
        return;
      }
    }
    TScrollBox::WndProc(m);
  }
};

bool LessIgnoringCase(const String& a, const String& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

TGalleryForm::TGalleryForm(TComponent* AOwner, const String& skinsFolder) : TForm(AOwner) {
  SetCaption("Velmora gallery");
  SetPosition(poDesigned);
  SetBounds(40, 40, 660, 420);
  SetColor(kPlainColour);
  // The internal skin travels as form data of a skin manager.
  auto data = FindResource("Neutral");
  if (!data.empty())
    FManager =
        dynamic_cast<TqSkinManager*>(ReadComponentFromText(String(data.begin(), data.end()), nullptr, this));
  if (!FManager) FManager = new TqSkinManager(this);
  FManager->SetSkinDirectory(skinsFolder);
  TStringList names;
  FManager->ListSkins(&names);
  for (int i = 0; i < names.Count(); ++i) FSkinNames.push_back(names[i]);
  // Folders come in the file system's order, which differs between machines;
  // by name (letter case aside), the selectors stand in the same places
  // everywhere.
  const size_t internal = std::min(FSkinNames.size(), size_t(FManager->InternalSkins()->Count()));
  std::stable_sort(FSkinNames.begin() + ptrdiff_t(internal), FSkinNames.end(), LessIgnoringCase);
  // The frame, title and menu line follow the skin as the controls do.
  FProvider = new TqSkinProvider(this);
  BuildMenu();
  BuildButtons();
  BuildChecks();
  BuildLabels();
  BuildSkinSelectors();
}

TGalleryForm::~TGalleryForm() = default;

void TGalleryForm::BuildButtons() {
  auto* ok = Add<TqButton>(this, 16, 16, 75, 25, "OK");
  ok->SetDefault(true);
  Add<TqButton>(this, 100, 16, 75, 25, "Cancel")->SetCancel(true);
  auto* bit = Add<TqBitBtn>(this, 184, 16, 90, 25, "Glyph");
  bit->SetGlyph(DiscGlyph().get());
  auto* disabled = Add<TqBitBtn>(this, 282, 16, 90, 25, "Disabled");
  disabled->SetGlyph(DiscGlyph().get());
  disabled->SetEnabled(false);
  Add<TqColorSelect>(this, 380, 16, 120, 25, "Colour")->SetColorValue(RGB(200, 60, 40));

  // x is the running left edge of this row: 16 for "Speed", 92 and 152 for the pair, 212 for
  // "Menu", 308 and 320 for the two dividers, and 334 for the first timer button.
  int x = 16;
  auto* plain = Add<TqSpeedButton>(this, x, 56, 70, 24, "Speed");
  plain->SetGlyph(DiscGlyph().get());
  x += 76;
  for (const char* caption : {"Left", "Right"}) {
    auto* b = Add<TqSpeedButton>(this, x, 56, 56, 24, caption);
    b->SetButtonStyle(tbsCheck);
    b->SetGroupIndex(1);
    x += 60;
  }
  auto* drop = Add<TqSpeedButton>(this, x, 56, 90, 24, "Menu");
  drop->SetButtonStyle(tbsDropDown);
  x += 96;
  Add<TqSpeedButton>(this, x, 56, 10, 24, "")->SetButtonStyle(tbsSeparator);
  x += 12;
  Add<TqSpeedButton>(this, x, 56, 10, 24, "")->SetButtonStyle(tbsDivider);
  x += 14;
  Add<TqTimerSpeedButton>(this, x, 58, 20, 20, "<");
  Add<TqTimerSpeedButton>(this, x + 22, 58, 20, 20, ">")->SetRepeat(true);
  Add<TqEditButton>(this, x + 50, 58, 22, 20, "...");
}

void TGalleryForm::BuildChecks() {
  // Check controls are no tab stops of their own accord; here, as on any
  // form a person fills in with the keyboard, each one is.
  auto check = [this](auto* c, TCheckAreaLayout layout, bool checked) {
    c->SetLayout(layout);
    c->SetChecked(checked);
    c->SetTabStop(true);
  };
  for (int i = 0; i < 2; ++i) {
    const TCheckAreaLayout layout = i == 0 ? calLeft : calRight;
    const int x = 16 + i * 170;
    check(Add<TqCheckBox>(this, x, 100, 150, 18, i == 0 ? "Check, left" : "Check, right"), layout, true);
    check(Add<TqCheckBox>(this, x, 122, 150, 18, "Unchecked"), layout, false);
    check(Add<TqRadioButton>(this, x, 148, 150, 18, i == 0 ? "Radio, left" : "Radio, right"), layout, true);
    check(Add<TqRadioButton>(this, x, 170, 150, 18, "Other"), layout, false);
    if (i == 1) break;  // radio buttons of one parent exclude each other
  }
}

void TGalleryForm::BuildLabels() {
  FLabel = Add<TqLabel>(this, 16, 210, 200, 17, "A transparent label");
  FWebLabel = Add<TqWebLabel>(this, 16, 232, 200, 17, "https://example.org");
  FWebLabel->SetURL("https://example.org");
}

void TGalleryForm::BuildSkinSelectors() {
  FSelectorBox = new TSelectorBox(this);
  FSelectorBox->SetParent(this);
  FSelectorBox->SetBorderStyle(bsNone);
  FSelectorBox->SetParentColor(true);
  FSelectorBox->SetBounds(16, kSelectorTop, ClientWidth() - 24, ClientHeight() - kSelectorTop - 4);
  // Down to the form's bottom whatever the client turns out to be once the
  // window (with its menu line) is made.
  FSelectorBox->SetAnchors({akLeft, akTop, akRight, akBottom});
  const size_t count = FSkinNames.size() + 1;  // and "No skin"
  const int pitchX = kSelectorWidth + kSelectorGap, pitchY = kSelectorHeight + kSelectorGap;
  auto columnsIn = [&](int width) { return std::max(1, (width + kSelectorGap) / pitchX); };
  // As many columns as fit; fewer when the rows need the box's scroll bar.
  int columns = columnsIn(FSelectorBox->Width());
  const int rows = int((count + columns - 1) / columns);
  if (rows * pitchY - kSelectorGap > FSelectorBox->Height())
    columns = columnsIn(FSelectorBox->Width() - GetSystemMetrics(SM_CXVSCROLL));
  std::vector<String> choices = FSkinNames;
  choices.push_back("");  // no skin
  for (size_t i = 0; i < choices.size(); ++i) {
    const String name = choices[i];
    const int x = int(i % columns) * pitchX, y = int(i / columns) * pitchY;
    auto* b = Add<TqSpeedButton>(this, x, y, kSelectorWidth, kSelectorHeight, name.empty() ? "No skin" : name,
                                 FSelectorBox);
    b->SetButtonStyle(tbsCheck);
    b->SetGroupIndex(9);
    b->OnClick = [this, name](TObject*) { SelectSkin(name); };
    FSelectors.push_back(b);
  }
}

void TGalleryForm::BuildMenu() {
  FMainMenu = new TMainMenu(this);
  auto add = [this](TMenuItem* parent, const String& caption, TNotifyEvent click) {
    auto* item = new TMenuItem(FMainMenu);
    item->SetCaption(caption);
    item->OnClick = std::move(click);
    (parent ? parent : FMainMenu->Items())->Add(item);
    return item;
  };
  TMenuItem* skin = add(nullptr, "&Skin", nullptr);
  std::vector<String> choices = FSkinNames;
  choices.push_back("");  // no skin
  for (const String& name : choices) {
    TMenuItem* item = add(skin, name.empty() ? String("&No skin") : name, [this, name](TObject*) {
      try {
        SelectSkin(name);
      } catch (...) {
        if (Application) Application->HandleException(this);
      }
    });
    item->SetRadioItem(true);
    item->SetGroupIndex(1);
    FSkinItems.push_back(item);
  }
  TMenuItem* window = add(nullptr, "&Window", nullptr);
  add(window, "&Close", [this](TObject*) { Close(); });
  SetMenu(FMainMenu);
}

void TGalleryForm::SelectSkin(const String& name) {
  try {
    if (name.empty()) {
      FManager->SetActive(false);
    } else {
      FManager->SetSkinName(name);
      FManager->SetActive(true);
    }
  } catch (...) {
    // The manager keeps the skin it had; so does the selection.
    ShowSelection();
    throw;
  }
  FSelectedSkin = name;
  ShowSelection();
  FollowSkinColour();
  if (OnSkinSelected) OnSkinSelected(this);
}

// The selector of the skin in use is down, every other one up.
void TGalleryForm::ShowSelection() {
  const auto& names = FSkinNames;
  const size_t chosen = FSelectedSkin.empty() && !FSelectors.empty()
                            ? FSelectors.size() - 1
                            : size_t(std::find(names.begin(), names.end(), FSelectedSkin) - names.begin());
  for (size_t i = 0; i < FSelectors.size(); ++i) FSelectors[i]->SetDown(i == chosen);
  for (size_t i = 0; i < FSkinItems.size(); ++i) FSkinItems[i]->SetChecked(i == chosen);
  if (chosen < FSelectors.size()) FSelectorBox->ScrollInView(FSelectors[chosen]);
}

// The gallery's own background takes the colour of the skin's form section,
// so that captions a skin colours for its forms stay readable on it.
void TGalleryForm::FollowSkinColour() {
  const int at = SkinData.Active ? FindSectionIndex("FORM") : -1;
  const TColor colour = at >= 0 ? GeneralTable[size_t(at)].PaintingColor : TColor(-1);
  SetColor(colour >= 0 ? colour : kPlainColour);
  // Labels write in their own fonts; the gallery gives them the colours the
  // skin chose for its labels, or readable ones of its own without a skin.
  const TColor rgb = ColorToRGB(Color());
  const int light = GetRValue(rgb) * 3 + GetGValue(rgb) * 6 + GetBValue(rgb);
  auto skinColour = [](const char* section, bool hot, TColor otherwise) {
    const int i = SkinData.Active ? FindSectionIndex(section) : -1;
    if (i < 0) return otherwise;
    return hot ? GeneralTable[size_t(i)].HotFontColor : GeneralTable[size_t(i)].FontColor;
  };
  FLabel->Font().SetColor(skinColour("TqLabel", false, light < 1280 ? clWhite : clBlack));
  FWebLabel->Font().SetColor(skinColour("TqWebLabel", false, clBlue));
  FWebLabel->HoverFont()->SetColor(skinColour("TqWebLabel", true, clRed));
}

}  // namespace velmora
