#pragma once
// Helpers of the form skin provider's tests: small skins written to a
// scratch folder (a frame mask with soft corners, a title whose mask cuts
// the upper corners, title buttons of 18 x 16 in three colours a state, a
// patterned form face), and a shown form that carries a provider.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "forms/qSkinProvider.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

// The colours the test skin paints with (TColor, red in the low byte).
struct TSkinColours {
  static constexpr TColor FrameInactive = RGB(90, 90, 90);
  static constexpr TColor FrameActive = RGB(0, 60, 120);
  static constexpr TColor TitleInactive = RGB(150, 150, 150);
  static constexpr TColor TitleActive = RGB(30, 90, 200);
  static constexpr TColor MenuLine = RGB(250, 250, 210);
  // A title button's picture: its own red, and green 0 / 100 / 200 by state.
  static TColor Button(int code, int state);
  // The form face: a pattern of 64 x 64 pixels, each a colour of its own.
  static TColor Pattern(int x, int y);
};

inline constexpr int kTestButtonWidth = 18, kTestButtonHeight = 16;

// What a test skin holds.
struct TSkinParts {
  bool Form = true;         // the FORM section (without it: no skin for forms)
  bool FrameMask = true;    // FORM's BORDERSMASK, corners of one key pixel
  bool Title = true;        // FORMTITLE with its corner-cutting mask
  bool MenuLine = true;     // MENULINE
  bool CloseImage = true;   // BICONCLOSE
  bool OtherImages = true;  // BICONMAX, BICONNORM, BICONMIN, BICONHELP
  int CloseWidth = 3 * kTestButtonWidth, CloseHeight = 2 * kTestButtonHeight;
};

// A scratch folder of skins, removed with the object.
class TTestSkins {
 public:
  TTestSkins();
  ~TTestSkins();
  TTestSkins(const TTestSkins&) = delete;
  TTestSkins& operator=(const TTestSkins&) = delete;
  const std::string& Folder() const { return FRoot; }
  void Write(const std::string& name, const TSkinParts& parts = {});

 private:
  std::string FRoot;
};

class ProviderTest : public ::testing::Test {
 protected:
  ProviderTest();
  ~ProviderTest() override;

  // A form at (100, 80) of 400 x 300 with a provider and a skin manager,
  // not shown yet. With `menu`, a main menu of three items.
  TForm* MakeForm(TFormBorderStyle style = bsSizeable, bool menu = false);
  // Applies a skin of the scratch folder ("" switches skinning off) and paints.
  void UseSkin(const std::string& name);
  void Show();
  // The screen pixel at a point of the form's window.
  TColor WindowPixel(int x, int y);
  TPoint ScreenOf(TPoint windowPoint) const;
  void MoveTo(TPoint windowPoint);
  void Press(TPoint windowPoint);
  void Release(TPoint windowPoint);
  // The centre of a title button, in window coordinates.
  TPoint ButtonCentre(int code) const;
  // What the cache holds at a window point.
  TColor CachePixel(int x, int y) const;

  THeadlessSession session{TSize{1024, 768}};
  TTestSkins skins;
  TForm* form = nullptr;
  TqSkinProvider* provider = nullptr;
  TqSkinManager* manager = nullptr;
  TMainMenu* mainMenu = nullptr;
};

TColor PixelOf(TBitmap& bmp, int x, int y);

}  // namespace velmora::test

namespace velmora::test {
// Writes what the form's window shows as a PNG (looking at a test's picture).
void DumpWindow(HWND hwnd, const std::string& file);
}  // namespace velmora::test
