#pragma once
// How well a skin's text, edges and glyphs stand out, measured with the
// WCAG 2 contrast ratio on the faces the painters draw: each section's face
// is painted with the pack's own painters, per state, over the FORM
// section's face (the form the controls sit on).
//
//   text   FONTCOLOR on the normal face, HOTFONTCOLOR on the hot and the
//          pressed face, the disabled caption (DisabledTextColor) on the
//          normal face; at least 4.5:1 against every pixel of the face
//   edges  the outermost pixels of a control (its border mask, else its
//          face) against the form's face behind them; at least 3:1 (median)
//   glyphs the outline of a glyph mask's picture against the face it is
//          drawn on, and a check mark against the unchecked box; at least
//          3:1 (median)
//
// A finding is reported at the nearest section of a chain that shows it, so
// a family that inherits one look hears of it once.
#include <string>
#include <vector>

#include "platform/base/Colors.h"
#include "tools/velmora-skin/SkinCheck.h"

namespace velmora {

class TSkinTables;

// WCAG 2: relative luminance of an sRGB colour (0 black .. 1 white), and
// the ratio (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker, 1..21.
double RelativeLuminance(TColor color);
double ContrastRatio(TColor a, TColor b);

// The thresholds.
constexpr double kTextContrast = 4.5;
constexpr double kEdgeContrast = 3.0;

enum class TContrastKind { Text, Edge, Glyph, CheckMark };

struct TContrastMeasure {
  int Section = -1;
  std::string State;  // "normal", "hot", "pressed", "disabled"
  TContrastKind Kind = TContrastKind::Text;
  std::string Key;  // FONTCOLOR, HOTFONTCOLOR, BORDERSMASK, GLYPHCHECKED, ...
  double Ratio = 0;
  double Needed = 0;
  bool Reported = false;  // the nearest section of its chain to show it
};

// Every measurement of the skin, sections in file order.
std::vector<TContrastMeasure> MeasureSkinContrast(const TSkinTables& tables);
// The warnings among them: the reported measurements below their threshold.
std::vector<TqSkinProblem> CheckSkinContrast(const TSkinTables& tables);
// "2.94:1" (truncated, so a ratio shown as 3.00:1 is at least 3).
std::string FormatRatio(double ratio);
std::string ContrastKindName(TContrastKind kind);

}  // namespace velmora
