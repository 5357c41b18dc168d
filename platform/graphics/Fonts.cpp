// The font engine over fontconfig and FreeType. Faces are cached by family,
// style and pixel size for the life of the program; each keeps its glyphs.
#include "platform/graphics/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace velmora {

int PointsToPixels(int points) {
  return int(std::lround(points * 96.0 / 72.0));
}

LOGFONT DefaultLogFont() {
  LOGFONT log;
  log.lfFaceName = kDefaultFontName;
  log.lfHeight = -PointsToPixels(kDefaultFontPoints);
  return log;
}

char32_t NextCodePoint(std::string_view text, size_t& pos) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned c = byte(pos++);
  if (c < 0x80) return c;
  int extra = c >= 0xF0 && c < 0xF8 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
  if (extra < 0 || c >= 0xF8) return 0xFFFD;
  char32_t cp = c & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (pos >= text.size() || (byte(pos) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (byte(pos++) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not characters.
  if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0xFFFD;
  return cp;
}

int QuarterTurnsOf(int escapement) {
  const int tenths = ((escapement % 3600) + 3600) % 3600;
  return ((tenths + 450) / 900) % 4;
}

int TFontFace::TextWidth(std::string_view text) {
  int w = 0;
  for (size_t i = 0; i < text.size();) w += Glyph(NextCodePoint(text, i)).Advance;
  return w;
}

namespace {

bool FileExists(const String& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

struct FaceFile {
  String Path;
  int Index = 0;
  bool Bold = false;    // the file's own weight
  bool Italic = false;  // the file's own slant
};

// Where fonts-dejavu-core puts its files, for machines where fontconfig finds nothing.
FaceFile FallbackFile(bool bold, bool italic) {
  static const char* const kDirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                      "/usr/share/fonts/TTF/"};
  const char* name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  const char* styled =
      bold ? (italic ? "DejaVuSans-BoldOblique.ttf" : name) : (italic ? "DejaVuSans-Oblique.ttf" : name);
  for (const char* dir : kDirs) {
    if (FileExists(String(dir) + styled)) return {String(dir) + styled, 0, bold, italic && styled != name};
    if (FileExists(String(dir) + name)) return {String(dir) + name, 0, bold, false};
  }
  return {};
}

// The face file fontconfig picks for a family and style; with a code point,
// one that has that character (empty when none has it).
FaceFile MatchFile(const String& family, bool bold, bool italic, char32_t needs = 0) {
  // Fontconfig's caches are released at exit, so leak checkers see a clean end.
  static bool ready = [] {
    const bool ok = FcInit();
    if (ok) std::atexit([] { FcFini(); });
    return ok;
  }();
  FaceFile out;
  if (ready) {
    FcPattern* pat = FcPatternCreate();
    FcPatternAddString(pat, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(family.empty() ? kDefaultFontName : family.c_str()));
    FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
    if (needs) {
      FcCharSet* chars = FcCharSetCreate();
      FcCharSetAddChar(chars, FcChar32(needs));
      FcPatternAddCharSet(pat, FC_CHARSET, chars);
      FcCharSetDestroy(chars);
    }
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
      FcChar8* file = nullptr;
      int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
      FcCharSet* has = nullptr;
      const bool covers = !needs || (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
                                     FcCharSetHasChar(has, FcChar32(needs)));
      if (covers && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        out = {reinterpret_cast<const char*>(file), index, weight >= FC_WEIGHT_DEMIBOLD,
               slant != FC_SLANT_ROMAN};
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  if (needs) return out.Path.empty() || !FileExists(out.Path) ? FaceFile{} : out;
  if (out.Path.empty() || !FileExists(out.Path)) out = FallbackFile(bold, italic);
  return out;
}

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

int Scale(long units, int em, int upem) {
  return int(std::lround(double(units) * em / upem));
}

// Turns a glyph by quarter turns counter-clockwise about its pen position.
// A pixel at (u, v) from the pen (v downwards) goes to (v, -u) per turn.
TGlyph Rotate(TGlyph g, int turns) {
  for (int t = 0; t < turns; ++t) {
    TGlyph r;
    r.Advance = g.Advance;
    r.Width = g.Rows;
    r.Rows = g.Width;
    r.Left = -g.Top;
    r.Top = g.Left + g.Width;
    r.Coverage.resize(g.Coverage.size());
    for (int row = 0; row < r.Rows; ++row)
      for (int col = 0; col < r.Width; ++col)
        r.Coverage[size_t(row) * size_t(r.Width) + size_t(col)] =
            g.Coverage[size_t(col) * size_t(g.Width) + size_t(g.Width - 1 - row)];
    g = std::move(r);
  }
  return g;
}

class FaceImpl final : public TFontFace {
 public:
  FaceImpl(const FaceFile& file, const LOGFONT& log, bool fallback = false)
      : FFile(file), FLog(log), FIsFallback(fallback) {
    FBold = log.lfWeight >= 600;
    FItalic = log.lfItalic;
    FSynthBold = FBold && !file.Bold;
    FSynthItalic = FItalic && !file.Italic;
    FTurns = QuarterTurnsOf(log.lfEscapement);
    if (!Library() || file.Path.empty() ||
        FT_New_Face(Library(), file.Path.c_str(), file.Index, &FFace) != 0) {
      FFace = nullptr;
      FMetrics = {10, 3, 13, 2, 6, 11, 1, 1, 4};
      return;
    }
    const int upem = FFace->units_per_EM ? FFace->units_per_EM : 2048;
    int em = 11;
    if (log.lfHeight < 0)
      em = int(std::min<int64_t>(-int64_t(log.lfHeight), 2048));
    else if (log.lfHeight > 0)  // a cell height: ascent + descent
      em = std::max(1, int(std::lround(double(log.lfHeight) * upem / (FFace->ascender - FFace->descender))));
    em = std::min(em, 2048);
    FEm = em;
    FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(em));
    TFontMetrics& m = FMetrics;
    m.Ascent = Scale(FFace->ascender, em, upem);
    m.Descent = Scale(-FFace->descender, em, upem);
    m.Height = m.Ascent + m.Descent;
    m.InternalLeading = std::max(0, m.Height - em);
    m.MaxCharWidth = Scale(FFace->max_advance_width, em, upem);
    m.UnderlinePosition = std::max(1, Scale(-FFace->underline_position, em, upem));
    m.LineThickness = std::max(1, Scale(FFace->underline_thickness, em, upem));
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
    m.StrikeOutPosition =
        os2 && os2->yStrikeoutPosition > 0 ? Scale(os2->yStrikeoutPosition, em, upem) : m.Ascent / 3;
    m.AveCharWidth = os2 && os2->xAvgCharWidth > 0 ? Scale(os2->xAvgCharWidth, em, upem) : Glyph('x').Advance;
    if (FSynthBold) m.AveCharWidth += 1;
  }
  ~FaceImpl() override {
    if (FFace) FT_Done_Face(FFace);
  }

  const TFontMetrics& Metrics() const override { return FMetrics; }
  bool Bold() const override { return FBold; }
  bool Italic() const override { return FItalic; }
  const String& FileName() const override { return FFile.Path; }
  int QuarterTurns() const override { return FTurns; }

 protected:
  // Elements of an unordered map stay where they are when it grows.
  const TGlyph& LoadGlyph(char32_t cp) override {
    auto it = FGlyphs.find(cp);
    if (it != FGlyphs.end()) return it->second;
    return FGlyphs.emplace(cp, Render(cp)).first->second;
  }

 private:
  TGlyph Render(char32_t cp) {
    TGlyph g;
    if (!FFace || cp < 0x20 || cp == 0x7F) return g;  // control characters take no room
    if (FT_Get_Char_Index(FFace, cp) == 0 && !FIsFallback)
      if (FaceImpl* other = FallbackFor(cp)) return other->Glyph(cp);  // drawn by a face that has it
    // No hinting: outlines are scaled exactly, so pixels never depend on a hinter.
    if (FT_Load_Char(FFace, cp, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return g;
    FT_GlyphSlot slot = FFace->glyph;
    g.Advance = int(std::lround(slot->linearHoriAdvance / 65536.0));
    if (FSynthItalic) FT_GlyphSlot_Oblique(slot);
    if (FSynthBold) {
      FT_Outline_Embolden(&slot->outline, std::max<FT_Pos>(32, FEm * 2));
      g.Advance += 1;
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.Left = slot->bitmap_left;
    g.Top = slot->bitmap_top;
    g.Width = int(bm.width);
    g.Rows = int(bm.rows);
    g.Coverage.resize(size_t(g.Width) * size_t(g.Rows));
    for (int y = 0; y < g.Rows; ++y) {
      const unsigned char* src = bm.buffer + ptrdiff_t(y) * bm.pitch;
      std::copy(src, src + g.Width, g.Coverage.begin() + ptrdiff_t(y) * g.Width);
    }
    return Rotate(std::move(g), FTurns);
  }

  // Another installed face with the character, at this face's size and style.
  FaceImpl* FallbackFor(char32_t cp);

  FaceFile FFile;
  LOGFONT FLog;
  bool FIsFallback = false;
  FT_Face FFace = nullptr;
  int FEm = 11;
  bool FBold = false, FItalic = false, FSynthBold = false, FSynthItalic = false;
  int FTurns = 0;
  TFontMetrics FMetrics;
  std::unordered_map<char32_t, TGlyph> FGlyphs;
};

FaceImpl* FaceImpl::FallbackFor(char32_t cp) {
  // Fallback faces live for the program, like every face; one per file and size.
  static auto* fallbacks = new std::map<String, std::unique_ptr<FaceImpl>>;
  const FaceFile file = MatchFile(FLog.lfFaceName, FBold, false, cp);
  if (file.Path.empty() || file.Path == FFile.Path) return nullptr;
  LOGFONT log = FLog;
  log.lfHeight = -FEm;  // the same em size as the face it stands in for
  const String key = file.Path + '|' + std::to_string(file.Index) + '|' + std::to_string(FEm) + '|' +
                     (FBold ? "b" : "-") + (FItalic ? "i" : "-") + std::to_string(FTurns);
  auto it = fallbacks->find(key);
  if (it == fallbacks->end()) it = fallbacks->emplace(key, std::make_unique<FaceImpl>(file, log, true)).first;
  return it->second.get();
}

String LowerAscii(String s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return s;
}

// What tells faces apart: the family (any case), bold, italic, the height as
// given and the quarter turns.
struct FaceKey {
  String Family;  // lower case
  bool Bold = false;
  bool Italic = false;
  int Height = 0;
  int Turns = 0;
  auto operator<=>(const FaceKey&) const = default;
};

FaceKey KeyOf(const LOGFONT& log) {
  return {LowerAscii(log.lfFaceName.empty() ? String(kDefaultFontName) : log.lfFaceName), log.lfWeight >= 600,
          log.lfItalic, log.lfHeight, QuarterTurnsOf(log.lfEscapement)};
}

// The same description as the last lookup's, in what picks a face.
bool SameRequest(const LOGFONT& a, const LOGFONT& b) {
  return a.lfHeight == b.lfHeight && (a.lfWeight >= 600) == (b.lfWeight >= 600) && a.lfItalic == b.lfItalic &&
         QuarterTurnsOf(a.lfEscapement) == QuarterTurnsOf(b.lfEscapement) && a.lfFaceName == b.lfFaceName;
}

TFontFace* ResolveFace(const LOGFONT& log) {
  // Faces and file matches live for the program: DCs keep plain pointers to them.
  static auto* faces = new std::map<FaceKey, std::unique_ptr<FaceImpl>>;
  static auto* files = new std::map<String, FaceFile>;
  FaceKey key = KeyOf(log);
  auto it = faces->find(key);
  if (it != faces->end()) return it->second.get();
  const String style = String(key.Bold ? "b" : "-") + (key.Italic ? "i" : "-");
  auto fit = files->find(key.Family + '|' + style);
  if (fit == files->end())
    // Italics are always slanted from the upright face: machines with only the
    // core DejaVu files (no oblique ones) then draw the same pixels as others.
    fit = files->emplace(key.Family + '|' + style, MatchFile(log.lfFaceName, key.Bold, false)).first;
  LOGFONT use = log;
  if (use.lfHeight == 0) use.lfHeight = -PointsToPixels(kDefaultFontPoints);
  return faces->emplace(std::move(key), std::make_unique<FaceImpl>(fit->second, use)).first->second.get();
}

}  // namespace

TFontFace* FindFontFace(const LOGFONT& log) {
  // Paint code asks for the same few fonts over and over: the last answer is
  // checked first, without building a key.
  static LOGFONT lastLog;
  static TFontFace* last = nullptr;
  if (last && SameRequest(log, lastLog)) return last;
  last = ResolveFace(log);
  lastLog = log;
  return last;
}

}  // namespace velmora
