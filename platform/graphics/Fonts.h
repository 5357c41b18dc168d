#pragma once
// The font engine: fontconfig finds a face by family, weight and slant; FreeType
// renders its glyphs as 8-bit coverage, without hinting, so the same text gives
// the same pixels on every run and every machine with the same font file.
// Faces at a size live for the whole program in the engine's cache, together
// with their rendered glyphs. Sizes are pixels; points convert at 96 per inch.
// Italic text is the upright face slanted (and bold is synthesised when a
// family has no bold file), so a machine with only the core DejaVu fonts
// draws what every other machine draws.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"
#include "platform/graphics/GdiObjects.h"

namespace velmora {

inline constexpr const char* kDefaultFontName = "DejaVu Sans";
inline constexpr int kDefaultFontPoints = 8;

// Pixels of a point size at 96 pixels per inch, rounded (8 pt -> 11 px).
int PointsToPixels(int points);
// The LOGFONT of the default font: "DejaVu Sans", 8 pt.
LOGFONT DefaultLogFont();

struct TGlyph {
  int Left = 0;  // from the pen position to the first column
  int Top = 0;   // from the baseline up to the first row
  int Width = 0;
  int Rows = 0;
  int Advance = 0;                // whole pixels
  std::vector<uint8_t> Coverage;  // Rows x Width, 0..255
};

struct TFontMetrics {
  int Ascent = 0;   // rounded
  int Descent = 0;  // rounded
  int Height = 0;   // Ascent + Descent
  int InternalLeading = 0;
  int AveCharWidth = 0;
  int MaxCharWidth = 0;
  int UnderlinePosition = 0;  // rows below the baseline
  int LineThickness = 1;
  int StrikeOutPosition = 0;  // rows above the baseline
};

class TFontFace {
 public:
  virtual ~TFontFace() = default;
  virtual const TFontMetrics& Metrics() const = 0;
  // The glyph of a code point (missing characters give the face's missing glyph);
  // control characters give an empty glyph without advance. ASCII, what
  // captions are made of, is looked up in a table, without hashing.
  const TGlyph& Glyph(char32_t codePoint) {
    if (codePoint < kAsciiGlyphs && FAscii[codePoint]) return *FAscii[codePoint];
    const TGlyph& g = LoadGlyph(codePoint);
    if (codePoint < kAsciiGlyphs) FAscii[codePoint] = &g;
    return g;
  }
  virtual bool Bold() const = 0;
  virtual bool Italic() const = 0;
  virtual const String& FileName() const = 0;
  // Quarter turns counter-clockwise of the text direction (escapement 900 = 1,
  // 1800 = 2, 2700 or -900 = 3). Glyphs come rotated already; the pen advances
  // along the text direction.
  virtual int QuarterTurns() const = 0;
  // The sum of the advances of the UTF-8 text.
  int TextWidth(std::string_view text);

 protected:
  // The glyph as the face keeps it: the reference must stay valid for the
  // face's life (the table above holds on to it).
  virtual const TGlyph& LoadGlyph(char32_t codePoint) = 0;

 private:
  static constexpr char32_t kAsciiGlyphs = 128;
  const TGlyph* FAscii[kAsciiGlyphs] = {};
};

// Quarter turns of an escapement in tenths of a degree, to the nearest quarter.
int QuarterTurnsOf(int escapement);

// The face of a font description; never null: an unknown family gives the default
// face (and when fontconfig finds nothing, the DejaVu files in the usual folders).
TFontFace* FindFontFace(const LOGFONT& log);

// Next code point of UTF-8 text at pos (advanced); malformed bytes give U+FFFD.
char32_t NextCodePoint(std::string_view text, size_t& pos);

}  // namespace velmora
