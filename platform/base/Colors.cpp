#include "platform/base/Colors.h"

#include <array>

#include "platform/base/Exceptions.h"
#include "platform/base/SysUtils.h"

namespace velmora {

namespace {

// The light grey 3-D scheme every headless run starts with.
constexpr std::array<TColor, COLOR_ENDCOLORS + 1> kDefaultSysColors = {
    RGB(212, 208, 200),  // scroll bar
    RGB(58, 110, 165),   // desktop background
    RGB(10, 36, 106),    // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(212, 208, 200),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(10, 36, 106),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(212, 208, 200),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(64, 64, 64),     // 3-D dark shadow
    RGB(212, 208, 200),  // 3-D light
    RGB(0, 0, 0),        // info text
    RGB(255, 255, 225),  // info background
    RGB(181, 181, 181),  // (unused index 25)
    RGB(0, 0, 128),      // hot light
    RGB(166, 202, 240),  // gradient active caption
    RGB(192, 192, 192),  // gradient inactive caption
    RGB(10, 36, 106),    // menu highlight
    RGB(212, 208, 200),  // menu bar
};

// A mutable copy of the defaults, made on the first call. The defaults stay constant, so
// ResetSysColors can copy them back.
std::array<TColor, COLOR_ENDCOLORS + 1>& SysColors() {
  static std::array<TColor, COLOR_ENDCOLORS + 1> colors = kDefaultSysColors;
  return colors;
}

struct ColorName {
  TColor Color;
  const char* Name;
};

// The first name of a colour is the one ColorToIdent gives.
constexpr ColorName kNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
};

}  // namespace

// An index outside the table gives black instead of an error. COLOR_ENDCOLORS itself is valid,
// because the array has one element more than that number.
TColor GetSysColor(int index) {
  if (index < 0 || index > COLOR_ENDCOLORS) return clBlack;
  return SysColors()[static_cast<size_t>(index)];
}

void SetSysColor(int index, TColor rgb) {
  if (index < 0 || index > COLOR_ENDCOLORS) return;
  // Stores the low 24 bits only: 0x01FFFFFF is kept as 0xFFFFFF.
  SysColors()[static_cast<size_t>(index)] = rgb & 0xFFFFFF;
}

void ResetSysColors() {
  SysColors() = kDefaultSysColors;
}

TColor ColorToRGB(TColor color) {
  // The low byte of a system colour is its table index. A byte beyond the table ends up black
  // through the range check in GetSysColor.
  if (IsSystemColor(color)) return GetSysColor(color & 0xFF);
  return color;
}

// Searches by exact value, without resolving system colours first, so a system colour does not
// match a plain colour that currently looks the same. On false, ident is left untouched.
bool ColorToIdent(TColor color, std::string& ident) {
  for (const ColorName& n : kNames) {
    if (n.Color == color) {
      ident = n.Name;
      return true;
    }
  }
  return false;
}

bool IdentToColor(const std::string& ident, TColor& color) {
  for (const ColorName& n : kNames) {
    // SameText ignores case, so "CLRED" finds clRed.
    if (SameText(ident, n.Name)) {
      color = n.Color;
      return true;
    }
  }
  return false;
}

std::string ColorToString(TColor color) {
  std::string ident;
  if (ColorToIdent(color, ident)) return ident;
  // A colour without a name becomes a dollar sign and eight hex digits: 0x123456 gives
  // "$00123456".
  return "$" + IntToHex(static_cast<uint32_t>(color), 8);
}

TColor StringToColor(const std::string& text) {
  TColor color;
  std::string t = Trim(text);
  if (IdentToColor(t, color)) return color;
  int value;
  if (!TryStrToInt(t, value)) throw EConvertError("'" + text + "' names no colour and is no number");
  return value;
}

}  // namespace velmora
