#pragma once
// The keys of a skin folder's Options.dat, in one table that the loader, the
// skin checker and the authoring guide all read.
//
// Every section of Options.dat is one skin section. Its value keys fill the
// TqGeneralData row of the same name; a key that is missing (or holds -1,
// "?" or junk) is looked up along ParentClassName when the key is inherited,
// and failing that takes the default below. Any other key whose value names
// a ".BMP" or ".JPG"/".JPEG" file is an image of the section.
#include <span>
#include <string_view>

namespace velmora {

// What a value looks like.
enum TqSkinKeyForm : int {
  skfSection,      // a section name
  skfColor,        // decimal colour, red in the low byte
  skfContour,      // decimal colour, or -1 for "no contour"
  skfPixels,       // a width in pixels
  skfPercent,      // 0..100
  skfMillis,       // milliseconds
  skfSteps,        // a count
  skfBevel,        // 0..4: cbNone, cbRaisedSoft, cbLoweredSoft, cbRaisedHard, cbLoweredHard
  skfEditorBevel,  // 0..4: ebNone, ebRaised, ebLowered, ebAsTopBorder, ebAsBottomBorder
  skfBool,         // TRUE or FALSE
  skfGradient,     // a gradient data string
};

// X(key as written, TqGeneralData field, form, default, inherited, meaning),
// in the order the loader reads them.
#define VELMORA_SKIN_KEYS(X)                                                                             \
  X("ParentClassName", ParentClassName, skfSection, "", false, "section values come from")               \
  X("PaintingColor", PaintingColor, skfColor, "16777215", true, "face colour")                           \
  X("PaintingBevel", PaintingBevel, skfBevel, "0", true, "bevel around the face")                        \
  X("PaintingBevelWidth", PaintingBevelWidth, skfPixels, "2", true, "width of that bevel")               \
  X("ShadowBlur", ShadowBlur, skfPixels, "6", true, "blur radius of the drop shadow")                    \
  X("ShadowOffset", ShadowOffset, skfPixels, "3", true, "displacement of the shadow")                    \
  X("ShadowColor", ShadowColor, skfColor, "0", false, "colour of the shadow")                            \
  X("ShadowTransparency", ShadowTransparency, skfPercent, "60", true, "shadow transparency")             \
  X("ShadowEnabled", ShadowEnabled, skfBool, "FALSE", true, "the control casts a shadow")                \
  X("RESERVEDBOOLEAN", ReservedBoolean, skfBool, "FALSE", true, "free flag of the section")              \
  X("FONTCOLOR", FontColor, skfColor, "0", true, "text colour")                                          \
  X("TCLEFT", TCLeft, skfContour, "-1", true, "text contour one pixel left")                             \
  X("TCTOP", TCTop, skfContour, "-1", true, "text contour one pixel up")                                 \
  X("TCRIGHT", TCRight, skfContour, "-1", true, "text contour one pixel right")                          \
  X("TCBOTTOM", TCBottom, skfContour, "-1", true, "text contour one pixel down")                         \
  X("HOTFONTCOLOR", HotFontColor, skfColor, "0", true, "text colour, hot")                               \
  X("HOTTCLEFT", HotTCLeft, skfContour, "-1", true, "left contour, hot")                                 \
  X("HOTTCTOP", HotTCTop, skfContour, "-1", true, "upper contour, hot")                                  \
  X("HOTTCRIGHT", HotTCRight, skfContour, "-1", true, "right contour, hot")                              \
  X("HOTTCBOTTOM", HotTCBottom, skfContour, "-1", true, "lower contour, hot")                            \
  X("PaintingTransparency", PaintingTransparency, skfPercent, "0", true, "face transparency")            \
  X("GradientPercent", GradientPercent, skfPercent, "0", true, "share of the gradient")                  \
  X("ImagePercent", ImagePercent, skfPercent, "0", true, "share of the background image")                \
  X("GradientData", GradientData, skfGradient, " ", true, "gradient of the face")                        \
  X("ShowFocus", ShowFocus, skfBool, "FALSE", true, "draw a focus rectangle")                            \
  X("FadingEnabled", FadingEnabled, skfBool, "FALSE", true, "animate hot changes")                       \
  X("FadingIntervalIn", FadingIntervalIn, skfMillis, "5", true, "fade-in timer interval")                \
  X("FadingIntervalOut", FadingIntervalOut, skfMillis, "5", true, "fade-out timer interval")             \
  X("FadingIterations", FadingIterations, skfSteps, "5", true, "blend steps of a fade")                  \
  X("HotPaintingColor", HotPaintingColor, skfColor, "16777215", true, "face colour, hot")                \
  X("HotPaintingTransparency", HotPaintingTransparency, skfPercent, "0", true, "face transparency, hot") \
  X("HotPaintingBevel", HotPaintingBevel, skfBevel, "0", true, "bevel, hot")                             \
  X("HotPaintingBevelWidth", HotPaintingBevelWidth, skfPixels, "2", true, "bevel width, hot")            \
  X("HotGradientPercent", HotGradientPercent, skfPercent, "0", true, "gradient share, hot")              \
  X("HotGradientData", HotGradientData, skfGradient, "", true, "gradient, hot")                          \
  X("HotImagePercent", HotImagePercent, skfPercent, "0", true, "image share, hot")                       \
  X("PaintingColorBorderTop", PaintingColorBorderTop, skfColor, "0", true, "light (top, left) edges")    \
  X("PaintingColorBorderBottom", PaintingColorBorderBottom, skfColor, "0", true,                         \
    "dark (bottom, right) edges")                                                                        \
  X("SelectionColor", SelectionColor, skfColor, "16777215", true, "face of a focused editor")            \
  X("SelectionBorderBevel", SelectionBorderBevel, skfEditorBevel, "2", true,                             \
    "border bevel of a focused editor")                                                                  \
  X("SelectionBorderWidth", SelectionBorderWidth, skfPixels, "2", true, "border width of a focused editor")

struct TqSkinKey {
  std::string_view Key;
  TqSkinKeyForm Form;
  std::string_view Default;
  bool Inherited;
  std::string_view Meaning;
};

// How an image is laid out (see docs/skins.md for the pictures).
enum TqImageLayout : int {
  silBorder,   // 3 states x 3x3 cells over the opacity half: W div 9, H div 6
  silGlyph,    // 3 states side by side over the opacity half: W div 3, H div 2
  silPicture,  // a plain picture of any size
};

struct TqImageKey {
  std::string_view Key;  // upper case
  TqImageLayout Layout;
  std::string_view Meaning;
};

std::span<const TqSkinKey> SkinKeyTable();
std::span<const TqImageKey> ImageKeyTable();
// Looked up without regard to ASCII case; nullptr when unknown.
const TqSkinKey* FindSkinKey(std::string_view key);
const TqImageKey* FindImageKey(std::string_view key);
// The layout an image key asks for: the table's, else silBorder for any key
// ending in "BORDERSMASK", else silPicture.
TqImageLayout ImageLayoutOf(std::string_view key);
std::string_view SkinKeyFormName(TqSkinKeyForm form);
std::string_view ImageLayoutName(TqImageLayout layout);

// Classification of a value by substring, as the loader does it.
bool NamesBitmap(std::string_view value);  // contains ".BMP"
bool NamesJpeg(std::string_view value);    // contains ".JPG" or ".JPEG"

}  // namespace velmora
