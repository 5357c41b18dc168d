#include "ProviderTestUtil.h"

#include <unistd.h>

#include <fstream>

#include "platform/controls/Menus.h"
#include "platform/controls/TApplication.h"
#include "skin/qMaskData.h"

namespace velmora::test {

namespace {

constexpr TColor kKey = RGB(255, 0, 255);
constexpr int kCell = 4;  // border masks: 9 x 6 cells of 4 pixels

void SetPixel(TBitmap& b, int x, int y, TColor c) {
  uint8_t* p = b.ScanLine(y) + x * 3;
  p[0] = GetBValue(c);
  p[1] = GetGValue(c);
  p[2] = GetRValue(c);
}

// A border mask of three states: the picture from `colour`, the opacity
// black (opaque) except where `clear` says white; the outer pixels of the
// corners named in `keyCorners` (0 top left, 1 top right, 2 bottom left,
// 3 bottom right) in the key colour.
void WriteBorderMask(const std::string& path, const std::function<TColor(int state)>& colour,
                     const std::function<bool(int col, int row)>& clear,
                     std::initializer_list<int> keyCorners) {
  const int third = 3 * kCell, w = 9 * kCell, half = 3 * kCell;
  TBitmap b(w, 2 * half, pf24bit);
  for (int y = 0; y < half; ++y)
    for (int x = 0; x < w; ++x) {
      const int state = x / third, col = (x % third) / kCell, row = y / kCell;
      SetPixel(b, x, y, colour(state));
      SetPixel(b, x, y + half, clear(col, row) ? clWhite : clBlack);
    }
  for (int state = 0; state < 3; ++state)
    for (int corner : keyCorners) {
      const int x = state * third + (corner % 2 ? third - 1 : 0), y = corner / 2 ? half - 1 : 0;
      SetPixel(b, x, y, kKey);
    }
  b.SaveToFile(path);
}

void WriteButton(const std::string& path, int code, int w, int h) {
  TBitmap b(w, h, pf24bit);
  const int sw = std::max(1, w / 3), half = h / 2;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      SetPixel(b, x, y, y < half ? TSkinColours::Button(code, std::min(2, x / sw)) : clBlack);
  b.SaveToFile(path);
}

std::string Colour(TColor c) {
  return std::to_string(c);
}

}  // namespace

TColor TSkinColours::Button(int code, int state) {
  return RGB(code * 10 % 256, state * 100, 60);
}

TColor TSkinColours::Pattern(int x, int y) {
  return RGB((x % 64) * 4, (y % 64) * 4, 77);
}

TColor PixelOf(TBitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.ScanLine(y) + x * 3;
  return RGB(p[2], p[1], p[0]);
}

TTestSkins::TTestSkins() {
  static int counter = 0;
  FRoot = (std::filesystem::temp_directory_path() /
           ("velmora-provider-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
              .string();
  std::filesystem::remove_all(FRoot);
  std::filesystem::create_directories(FRoot);
}

TTestSkins::~TTestSkins() {
  std::filesystem::remove_all(FRoot);
}

void TTestSkins::Write(const std::string& name, const TSkinParts& parts) {
  const std::string dir = FRoot + "/" + name + "/";
  std::filesystem::create_directories(dir);
  std::string ini;
  if (parts.Form) {
    TBitmap pattern(64, 64, pf24bit);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) SetPixel(pattern, x, y, TSkinColours::Pattern(x, y));
    pattern.SaveToFile(dir + "Pattern.bmp");
    ini += "[FORM]\nPaintingColor=" + Colour(RGB(240, 230, 200)) +
           "\nHotPaintingColor=" + Colour(RGB(240, 230, 200)) +
           "\nImagePercent=100\nHotImagePercent=100\nIMAGEFILE=Pattern.bmp\nHOTIMAGEFILE=Pattern.bmp\n";
    if (parts.FrameMask) {
      WriteBorderMask(
          dir + "Frame.bmp",
          [](int state) { return state == 0 ? TSkinColours::FrameInactive : TSkinColours::FrameActive; },
          [](int col, int row) { return col == 1 && row == 1; }, {0, 1, 2, 3});
      ini += "BORDERSMASK=Frame.bmp\n";
    }
    if (parts.CloseImage) {
      WriteButton(dir + "Close.bmp", HTCLOSE, parts.CloseWidth, parts.CloseHeight);
      ini += "BICONCLOSE=Close.bmp\n";
    }
    if (parts.OtherImages) {
      const int w = 3 * kTestButtonWidth, h = 2 * kTestButtonHeight;
      WriteButton(dir + "Max.bmp", HTMAXBUTTON, w, h);
      WriteButton(dir + "Norm.bmp", 12, w, h);
      WriteButton(dir + "Min.bmp", HTMINBUTTON, w, h);
      WriteButton(dir + "Help.bmp", HTHELP, w, h);
      ini += "BICONMAX=Max.bmp\nBICONNORM=Norm.bmp\nBICONMIN=Min.bmp\nBICONHELP=Help.bmp\n";
    }
  }
  if (parts.Title) {
    WriteBorderMask(
        dir + "Title.bmp",
        [](int state) { return state == 0 ? TSkinColours::TitleInactive : TSkinColours::TitleActive; },
        [](int, int) { return true; }, {0, 1});
    ini += "\n[FORMTITLE]\nPaintingColor=" + Colour(TSkinColours::TitleInactive) +
           "\nHotPaintingColor=" + Colour(TSkinColours::TitleActive) + "\nFONTCOLOR=" + Colour(clBlack) +
           "\nHOTFONTCOLOR=" + Colour(clWhite) + "\nBORDERSMASK=Title.bmp\n";
  }
  if (parts.MenuLine)
    ini += "\n[MENULINE]\nPaintingColor=" + Colour(TSkinColours::MenuLine) +
           "\nHotPaintingColor=" + Colour(TSkinColours::MenuLine) + "\nFONTCOLOR=" + Colour(clBlack) + "\n";
  // Something for the controls, so that a skin without FORM is still a skin.
  ini += "\n[TqButton]\nPaintingColor=" + Colour(RGB(200, 200, 200)) + "\n";
  std::ofstream(dir + "Options.dat") << ini;
}

ProviderTest::ProviderTest() {
  skins.Write("Test");
}

ProviderTest::~ProviderTest() = default;

TForm* ProviderTest::MakeForm(TFormBorderStyle style, bool menu) {
  form = new TForm(Application);
  form->SetPosition(poDesigned);
  form->SetBorderStyle(style);
  form->SetBounds(100, 80, 400, 300);
  form->SetCaption("Provider");
  if (menu) {
    mainMenu = new TMainMenu(form);
    for (const char* caption : {"&File", "&Edit", "&Help"}) {
      auto* item = new TMenuItem(mainMenu);
      item->SetCaption(caption);
      auto* sub = new TMenuItem(mainMenu);
      sub->SetCaption("Item");
      item->Add(sub);
      mainMenu->Items()->Add(item);
    }
    form->SetMenu(mainMenu);
  }
  provider = new TqSkinProvider(form);
  manager = new TqSkinManager(form);
  manager->SetSkinDirectory(skins.Folder());
  return form;
}

void ProviderTest::UseSkin(const std::string& name) {
  if (name.empty()) {
    manager->SetActive(false);
  } else {
    manager->SetSkinName(name);
    manager->SetActive(true);
  }
  session.Flush();
}

void ProviderTest::Show() {
  form->Show();
  session.Flush();
}

TPoint ProviderTest::ScreenOf(TPoint p) const {
  TRect r;
  GetWindowRect(form->Handle(), &r);
  return {r.Left + p.X, r.Top + p.Y};
}

TColor ProviderTest::WindowPixel(int x, int y) {
  session.Flush();
  const TPoint s = ScreenOf({x, y});
  const uint32_t rgb = session.Desktop().DesktopPixel(s.X, s.Y);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void ProviderTest::MoveTo(TPoint p) {
  const TPoint s = ScreenOf(p);
  session.Desktop().MouseMove(s.X, s.Y);
}

void ProviderTest::Press(TPoint p) {
  const TPoint s = ScreenOf(p);
  session.Desktop().MouseDown(s.X, s.Y);
}

void ProviderTest::Release(TPoint p) {
  const TPoint s = ScreenOf(p);
  session.Desktop().MouseUp(s.X, s.Y);
}

TPoint ProviderTest::ButtonCentre(int code) const {
  const TRect r = provider->Button(code).Rect;
  return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
}

TColor ProviderTest::CachePixel(int x, int y) const {
  return PixelOf(*provider->CacheBmp(), x, y);
}

}  // namespace velmora::test

#include "platform/graphics/PngCodec.h"

namespace velmora::test {
void DumpWindow(HWND hwnd, const std::string& file) {
  FlushWindowSurfaces();
  TPixelImage image = CaptureWindow(hwnd);
  auto png = EncodePng(reinterpret_cast<const uint8_t*>(image.Pixels.data()), image.Width, image.Height,
                       static_cast<ptrdiff_t>(image.Width) * 4, 4);
  WriteImageFile(file, png);
}
}  // namespace velmora::test
