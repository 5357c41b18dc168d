#pragma once
// The pack's shared vocabulary: percentages, the enumerations that several
// components publish, gradient strings, rectangle lists and the control kind
// codes with the sets the painters decide by.
#include <array>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Colors.h"
#include "platform/base/Properties.h"
#include "platform/base/Sets.h"
#include "platform/base/Types.h"

namespace velmora {

// 0..100. For transparencies 0 = opaque, 100 = fully see-through.
using TPercent = uint8_t;

// A 256-bit set of byte values (characters or kind codes). Values outside
// 0..255 are never members, so looking up any int is safe.
class TqByteSet {
 public:
  struct Range {
    int First;
    int Last;  // inclusive
  };

  constexpr TqByteSet() = default;
  constexpr TqByteSet(std::initializer_list<Range> ranges) {
    for (const Range& r : ranges)
      for (int v = r.First; v <= r.Last; ++v) Include(v);
  }
  // A set of the characters of a text: TqByteSet::Of(" ;,").
  static constexpr TqByteSet Of(std::string_view chars) {
    TqByteSet s;
    for (char c : chars) s.Include(static_cast<unsigned char>(c));
    return s;
  }

  // Any integer type; a char counts as its byte value (0..255).
  template <std::integral T>
  constexpr bool Contains(T v) const noexcept {
    if constexpr (std::is_same_v<T, char>) {
      return Test(static_cast<unsigned char>(v));
    } else {
      if constexpr (std::is_signed_v<T>) {
        if (v < 0) return false;
      }
      if (static_cast<uint64_t>(v) > 255) return false;
      return Test(static_cast<unsigned>(v));
    }
  }
  constexpr void Include(int v) noexcept {
    if (v >= 0 && v <= 255) Bits[static_cast<unsigned>(v) >> 6] |= uint64_t{1} << (v & 63);
  }
  constexpr void Exclude(int v) noexcept {
    if (v >= 0 && v <= 255) Bits[static_cast<unsigned>(v) >> 6] &= ~(uint64_t{1} << (v & 63));
  }
  constexpr bool IsEmpty() const noexcept { return (Bits[0] | Bits[1] | Bits[2] | Bits[3]) == 0; }
  friend constexpr bool operator==(const TqByteSet&, const TqByteSet&) = default;

 private:
  constexpr bool Test(unsigned v) const noexcept { return (Bits[v >> 6] >> (v & 63)) & 1u; }
  std::array<uint64_t, 4> Bits{};
};

using TqCharSet = TqByteSet;  // a delimiter set of the word routines
using TqKindSet = TqByteSet;  // a set of control kind codes

// The shared enumerations; ordinals follow the declaration order from 0.
enum TqControlBevel : uint8_t { cbNone, cbRaisedSoft, cbLoweredSoft, cbRaisedHard, cbLoweredHard };
enum TqEditorBevel : uint8_t { ebNone, ebRaised, ebLowered, ebAsTopBorder, ebAsBottomBorder };
enum TqPredefinedBorders : uint8_t {
  pdBorder1,
  pdBorder2,
  pdBorder3,
  pdBorder4,
  pdBorder5,
  pdBorder6,
  pdCustom
};
enum TqHintStyle : uint8_t { hsSimply, hsComics, hsEllipse, hsBalloon, hsStandard, hsNone };
enum TqHintsPredefinitions : uint8_t {
  shSimply,
  shGradient,
  shTransparent,
  shEllipse,
  shBalloon,
  shComicsGradient,
  shComicsTransparent,
  shStandard,
  shNone,
  shCustom
};
// Where an edit's attached caption stands. (The group box has a caption layout
// of its own with the same type name in its own unit.)
enum TqCaptionLayout : uint8_t { sclLeft, sclTopLeft, sclTopCenter, sclTopRight };
enum TCheckAreaLayout : uint8_t { calLeft, calRight };

enum TModeSelectionItem : uint8_t { msBorder, msColor };
using TModeSelection = TSet<TModeSelectionItem>;

// Days of the week as calendars publish them; dowLocaleDefault takes the
// first day of the week from the locale.
enum TCalDayOfWeek : uint8_t {
  dowMonday,
  dowTuesday,
  dowWednesday,
  dowThursday,
  dowFriday,
  dowSaturday,
  dowSunday,
  dowLocaleDefault
};
using TDaysOfWeek = TSet<TCalDayOfWeek>;

// The show commands, with the ordinals of the platform's show-command values.
enum TqWindowShowMode : uint8_t {
  soHide,
  soNormal,
  soShowMinimized,
  soMaximize,
  soShowNoActivate,
  soShow,
  soMinimize,
  soShowMinNoActive,
  soShowNA,
  soRestore,
  soDefault
};
enum TPopupWindowAlign : uint8_t { pwaRight, pwaLeft };

enum TqDisabledGlyphKindItem : uint8_t { dgBlended, dgGrayed };
using TqDisabledGlyphKind = TSet<TqDisabledGlyphKindItem>;

// Value names for published properties and form data.
VELMORA_ENUM_NAMES(TqControlBevel, cbNone, cbRaisedSoft, cbLoweredSoft, cbRaisedHard, cbLoweredHard)
VELMORA_ENUM_NAMES(TqEditorBevel, ebNone, ebRaised, ebLowered, ebAsTopBorder, ebAsBottomBorder)
VELMORA_ENUM_NAMES(TqPredefinedBorders, pdBorder1, pdBorder2, pdBorder3, pdBorder4, pdBorder5, pdBorder6,
                   pdCustom)
VELMORA_ENUM_NAMES(TqHintStyle, hsSimply, hsComics, hsEllipse, hsBalloon, hsStandard, hsNone)
VELMORA_ENUM_NAMES(TqHintsPredefinitions, shSimply, shGradient, shTransparent, shEllipse, shBalloon,
                   shComicsGradient, shComicsTransparent, shStandard, shNone, shCustom)
VELMORA_ENUM_NAMES(TqCaptionLayout, sclLeft, sclTopLeft, sclTopCenter, sclTopRight)
VELMORA_ENUM_NAMES(TCheckAreaLayout, calLeft, calRight)
VELMORA_ENUM_NAMES(TModeSelectionItem, msBorder, msColor)
VELMORA_ENUM_NAMES(TCalDayOfWeek, dowMonday, dowTuesday, dowWednesday, dowThursday, dowFriday, dowSaturday,
                   dowSunday, dowLocaleDefault)
VELMORA_ENUM_NAMES(TqWindowShowMode, soHide, soNormal, soShowMinimized, soMaximize, soShowNoActivate, soShow,
                   soMinimize, soShowMinNoActive, soShowNA, soRestore, soDefault)
VELMORA_ENUM_NAMES(TPopupWindowAlign, pwaRight, pwaLeft)
VELMORA_ENUM_NAMES(TqDisabledGlyphKindItem, dgBlended, dgGrayed)

// A gradient data string; never longer than this.
using TqGradientData = String;
constexpr std::size_t MaxGradientDataLength = 255;
// Cuts a text to what a gradient data string can hold.
inline TqGradientData ToGradientData(std::string_view text) {
  return TqGradientData(text.substr(0, MaxGradientDataLength));
}

// A gradient data string parsed: one step per band (see graphics/qGradient.h
// for the text format and the painter). Colours carry red in bits 0-7, green
// 8-15, blue 16-23; the top byte is ignored (system colours are not
// translated in gradients).
struct TqGradientStep {
  TColor StartColor = 0;
  TColor EndColor = 0;
  uint8_t Percent = 0;  // low 8 bits of the text's value: 300 is 44, -1 is 255
  int32_t Direction = 0;
  friend bool operator==(const TqGradientStep&, const TqGradientStep&) = default;
};
using TqGradArray = std::vector<TqGradientStep>;

// A list of rectangles.
using TAOR = std::vector<TRect>;

// The transparent colour of every skin bitmap unless a property says otherwise.
constexpr TColor SkinTransparentColor = 0xFF00FF;

// Control kind codes: each skinned control class writes its code into its skin
// binding or style object; a derived class overwrites its ancestor's. 0 = no kind.
namespace kind {
constexpr int None = 0;
constexpr int CustomListControl = 1;
constexpr int Edit = 3;
constexpr int CustomMaskEdit = 4;
constexpr int Memo = 7;
constexpr int CustomListBox = 8;
constexpr int CustomColorBox = 9;
constexpr int CustomComboBox = 11;
constexpr int ComboBox = 13;
constexpr int CheckedControl = 31;
constexpr int CheckBox = 32;
constexpr int RadioButton = 33;
constexpr int CurrencyEdit = 41;
constexpr int Panel = 51;
constexpr int Container = 52;
constexpr int ToolBar = 54;
constexpr int DragBar = 56;
constexpr int TabSheet = 57;
constexpr int ScrollBox = 58;
constexpr int CustomPanel = 68;
constexpr int GroupBox = 74;
constexpr int Splitter = 75;
constexpr int ButtonControl = 91;
constexpr int SpeedButton = 92;
constexpr int Button = 93;
constexpr int BitBtn = 94;
constexpr int ColorSelect = 95;
constexpr int CustomComboEdit = 131;
constexpr int FileDirEdit = 132;
constexpr int FilenameEdit = 133;
constexpr int DirectoryEdit = 134;
constexpr int CustomDateEdit = 137;
constexpr int ComboEdit = 138;
constexpr int DateEdit = 140;
constexpr int CustomTabControl = 141;
constexpr int ScrollBar = 142;
constexpr int StatusBar = 151;
constexpr int Gauge = 161;
constexpr int TrackBar = 165;
// Labels carry no skin binding or style object of their own; the code lies
// above 255, so no kind set holds it.
constexpr int Label = 256;
}  // namespace kind

// Containers and bars: mouse enter, mouse leave and focus never make them hot.
inline constexpr TqKindSet NoHotKinds{{51, 74}, {110, 110}, {141, 161}};
// Never receive a drop shadow, whatever the settings.
inline constexpr TqKindSet NoShadowKinds{{57, 57}, {74, 74}, {110, 110}, {141, 141}, {151, 151}};
// Paint the drop shadows of their child controls onto their own cache.
inline constexpr TqKindSet ContainerKinds{{51, 68}, {151, 151}};
// Their painting transparency also lightens their drop shadow.
inline constexpr TqKindSet SeeThroughKinds{{51, 68},   {91, 95},   {141, 141},
                                           {151, 151}, {161, 161}, {165, 165}};
// With SoftControl on, their window region loses one pixel at each corner.
inline constexpr TqKindSet SoftKinds{{1, 140}, {150, 200}};

// Whatever keeps a control's kind code says it here: a style object, or a
// control whose kind no style object keeps (one bound through a bare skin
// binding, a label). Routines that treat a family its own way ask this
// (KindOf in qVclUtils.h) instead of knowing classes.
class IqKindHolder {
 public:
  virtual ~IqKindHolder() = default;
  virtual int Kind() const = 0;
};

// The families, for the routines that treat each one its own way.
// Edits, memos, list boxes and combo boxes: they show focus in their frame only.
inline constexpr TqKindSet EditKinds{{1, 15}};
// Combo boxes: while their list is dropped down they cast no shadow.
inline constexpr TqKindSet ComboBoxKinds{{11, 15}};
// List controls (colour boxes, extended combo boxes) and the scroll box: the
// cache of their bare skin binding follows their container's background.
inline constexpr TqKindSet FollowerKinds{{1, 1}, {9, 9}, {58, 58}};
// The check box, the radio button and their base.
inline constexpr TqKindSet CheckKinds{{31, 33}};
// Panels, their variants and the tab sheet.
inline constexpr TqKindSet PanelKinds{{51, 57}, {68, 68}};
// The button family.
inline constexpr TqKindSet ButtonKinds{{91, 95}};
// The gauge and the track bar.
inline constexpr TqKindSet GaugeKinds{{161, 161}, {165, 165}};
// Fade between their normal and hot pictures: the buttons and the track bar.
inline constexpr TqKindSet FadingKinds{{91, 95}, {165, 165}};
// Repainted at once when they move: check controls, the scroll box, buttons
// and the track bar.
inline constexpr TqKindSet RepaintOnMoveKinds{{31, 33}, {58, 58}, {91, 95}, {165, 165}};

}  // namespace velmora
