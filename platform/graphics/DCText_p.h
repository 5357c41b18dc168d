#pragma once
// Text drawing internals shared by TextOut and DrawText.
#include <string_view>
#include <vector>

#include "platform/graphics/DC_p.h"
#include "platform/graphics/TextBlend_p.h"

namespace velmora {

struct TextLayoutOptions {
  bool ExpandTabs = false;
  int TabWidth = 0;  // pixels between tab stops
};

// The pen position after the text when it starts at x (x counts from the line's
// start, so tab stops fall where they fall in the whole line).
int AdvanceText(TFontFace& face, std::string_view text, int x, const TextLayoutOptions& opt);
// Width of the text; tabs jump to the next stop when expanded, else take no room.
int MeasureText(TFontFace& face, std::string_view text, const TextLayoutOptions& opt);
// The advance width, or further when the last glyph's ink overhangs it.
int MeasureInk(TFontFace& face, std::string_view text, const TextLayoutOptions& opt);
// x of the byte offset `at` within the text (from the text start).
int OffsetOfByte(TFontFace& face, std::string_view text, size_t at, const TextLayoutOptions& opt);

// Draws the text with its top-left at (x, y) in surface pixels, clipped by the
// target and by `clip` (surface pixels). Underline and strike-out come from the font.
void DrawTextRun(DC& dc, const Target& t, int x, int y, std::string_view text, const TRect& clip,
                 const TextLayoutOptions& opt);

}  // namespace velmora
