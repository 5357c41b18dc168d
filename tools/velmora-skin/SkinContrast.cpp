// Contrast of a skin's text, edges and glyphs on the faces the painters draw.
#include "tools/velmora-skin/SkinContrast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "tools/velmora-skin/SkinTables.h"

namespace velmora {

namespace {

// Faces are painted at this size at least (larger when a border mask's
// cells need it), over a form face large enough to lie under any of them.
constexpr int kFaceWidth = 64, kFaceHeight = 32, kFormSize = 512;

// The controls that are pressed and write a disabled caption in
// DisabledTextColor (the buttons and the check controls).
constexpr const char* kCaptionControls[] = {
    "TqButton",      "TqBitBtn",     "TqSpeedButton", "TqToolButton", "TqTimerSpeedButton",
    "TqColorSelect", "TqEditButton", "TqSpinButton",  "TqCheckBox",   "TqRadioButton",
};

// The glyph masks drawn over a section's own face.
constexpr const char* kGlyphKeys[] = {"GLYPHUNCHECKED", "GLYPHCHECKED", "GLYPHMASK",
                                      "SLIDERMASK",     "SLIDERVMASK",  "GRIPIMAGE"};

constexpr const char* kStateNames[] = {"normal", "hot", "pressed", "disabled"};

// The parts the painters look up by name besides the controls' classes
// (Tq...); other sections matter through the controls that inherit them.
constexpr const char* kParts[] = {
    "FORM",          "FORMTITLE",      "MENULINE",     "MAINMENU",        "MENUITEM",      "MDIAREA",
    "SCROLLBTNLEFT", "SCROLLBTNRIGHT", "SCROLLBTNTOP", "SCROLLBTNBOTTOM", "SCROLLSLIDERH", "SCROLLSLIDERV",
    "SCROLLBAR1H",   "SCROLLBAR2H",    "SCROLLBAR1V",  "SCROLLBAR2V",     "CalcPanel"};

double Channel(int c) {
  const double v = c / 255.0;
  return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

TColor PixelOf(const TBitmap& b, int x, int y) {
  const uint8_t* p = b.ScanLine(y) + 3 * x;
  return RGB(p[2], p[1], p[0]);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + ptrdiff_t(v.size() / 2), v.end());
  return v[v.size() / 2];
}

bool StartsWithTq(const String& name) {
  return name.size() > 2 && (name[0] == 'T' || name[0] == 't') && (name[1] == 'q' || name[1] == 'Q');
}

// A section's face in one state: the picture and the part of it where
// captions and glyphs lie (inside the border mask's frame).
struct TFace {
  std::unique_ptr<TBitmap> Bmp;
  TRect Inner;
};

class TContrast {
 public:
  explicit TContrast(const TSkinTables& tables) : FTables(tables) {}

  std::vector<TContrastMeasure> Run() {
    PaintForm();
    for (int s = 0; s < FTables.Count(); ++s) {
      if (!Painted(s)) continue;
      MeasureText(s);
      MeasureEdges(s);
      MeasureGlyphs(s);
    }
    MarkReported();
    return std::move(FMeasures);
  }

 private:
  const TqGeneralData& Row(int s) const { return FTables.Row(s); }

  // A section some control or part is painted from.
  bool Painted(int s) const {
    const String name = FTables.NameOf(s);
    return StartsWithTq(name) || std::any_of(std::begin(kParts), std::end(kParts),
                                             [&](const char* p) { return SameSectionName(p, name); });
  }

  TqItemLook LookOf(int s, int state) const {
    const TqGeneralData& row = Row(s);
    const bool normal = state == 0;
    TqItemLook look;
    TqBackgroundLook& b = look.Background;
    b.Color = normal ? row.PaintingColor : row.HotPaintingColor;
    b.Transparency = normal ? row.PaintingTransparency : row.HotPaintingTransparency;
    b.GradientPercent = normal ? row.GradientPercent : row.HotGradientPercent;
    b.Gradient = normal ? &row.GradientArray : &row.HotGradientArray;
    b.ImagePercent = normal ? row.ImagePercent : row.HotImagePercent;
    b.Image = FTables.Image(s, normal ? "IMAGEFILE" : "HOTIMAGEFILE");
    look.BorderMask = FTables.Bitmap(s, "BORDERSMASK");
    const bool hot = state == 1;
    const TqBevelKind kind = BevelKindOf(hot ? row.HotPaintingBevel : row.PaintingBevel);
    look.Bevel = {row.PaintingColorBorderTop,
                  row.PaintingColorBorderBottom,
                  kind.Kind,
                  kind.Soft,
                  hot ? row.HotPaintingBevelWidth : row.PaintingBevelWidth,
                  hot ? row.HotPaintingColor : row.PaintingColor,
                  hot};
    return look;
  }

  // The form behind every control: FORM's normal face, painted opaque.
  void PaintForm() {
    FForm = std::make_unique<TBitmap>(kFormSize, kFormSize, pf24bit);
    FFormSection = FTables.Index().SectionIndex("FORM");
    if (FFormSection >= 0) {
      // The client area's background; the border mask is the frame around it.
      PaintBackgroundLook(LookOf(FFormSection, 0).Background, TqCacheInfo{}, Rect(0, 0, kFormSize, kFormSize),
                          {0, 0}, FForm.get());
    } else {
      // No form section: the form's own colour.
      TCanvas& c = FForm->Canvas();
      c.Brush().SetColor(ColorToRGB(clBtnFace));
      c.FillRect(Rect(0, 0, kFormSize, kFormSize));
    }
  }

  // Faces are painted once per look: a family that shares a look, or a
  // skin of many like sections, costs one painting.
  static String KeyOf(const TqItemLook& l, bool overForm) {
    const TqBackgroundLook& b = l.Background;
    String key = std::to_string(b.Color) + "," + std::to_string(b.Transparency) + "," +
                 std::to_string(b.GradientPercent) + "," + std::to_string(b.ImagePercent) + "," +
                 std::to_string(reinterpret_cast<uintptr_t>(b.Image)) + "," +
                 std::to_string(reinterpret_cast<uintptr_t>(l.BorderMask)) + "," +
                 std::to_string(l.Bevel.Kind) + "," + std::to_string(l.Bevel.Width) + "," +
                 std::to_string(l.Bevel.FirstColor) + "," + std::to_string(l.Bevel.SecondColor) + "," +
                 std::to_string(l.Bevel.BaseColor) + "," + (l.Bevel.Soft ? "s" : "h") +
                 (l.Bevel.Hot ? "H" : "N") + (overForm ? "F" : "-");
    if (b.Gradient)
      for (const TqGradientStep& g : *b.Gradient)
        key += ";" + std::to_string(g.StartColor) + "," + std::to_string(g.EndColor) + "," +
               std::to_string(g.Percent) + "," + std::to_string(g.Direction);
    return key;
  }

  const TFace& Face(int s, int state) {
    const TqItemLook look = LookOf(s, state);
    const bool overForm = s != FFormSection;
    const String key = KeyOf(look, overForm) + "@" + std::to_string(state);
    auto at = FFaces.find(key);
    if (at == FFaces.end()) at = FFaces.emplace(key, PaintFace(look, state, overForm)).first;
    return at->second;
  }

  TFace PaintFace(const TqItemLook& look, int state, bool overForm) const {
    int w = kFaceWidth, h = kFaceHeight, cw = 0, ch = 0;
    if (look.BorderMask) {
      cw = look.BorderMask->Width() / 9, ch = look.BorderMask->Height() / 6;
      w = std::max(w, 3 * cw + 2), h = std::max(h, 3 * ch + 2);
    } else if (look.Bevel.Kind >= 0) {
      cw = ch = std::max(look.Bevel.Width, 0);
    }
    TFace face{std::make_unique<TBitmap>(w, h, pf24bit), Rect(cw, ch, w - cw, h - ch)};
    // The form's face is its own background; every other face lies over it.
    TqCacheInfo behind{FForm.get(), 0, 0, overForm};
    PaintItemLook(look, behind, true, state, Rect(0, 0, w, h), {0, 0}, face.Bmp.get());
    if (!look.BorderMask && look.Bevel.Kind >= 0)
      PaintBevelLook(look.Bevel, Rect(0, 0, w, h), face.Bmp->Canvas().Handle());
    if (face.Inner.IsEmpty()) face.Inner = Rect(0, 0, w, h);
    return face;
  }

  void Add(int s, int state, TContrastKind kind, const char* key, double ratio, double needed) {
    FMeasures.push_back({s, kStateNames[state], kind, key, ratio, needed, false});
  }

  // ---- text

  bool DrawsText(int s) const {
    return FTables.Writer(s, "FONTCOLOR") >= 0 || FTables.Writer(s, "HOTFONTCOLOR") >= 0 ||
           IsCaptionControl(s);
  }

  bool IsCaptionControl(int s) const {
    const String name = FTables.NameOf(s);
    return std::any_of(std::begin(kCaptionControls), std::end(kCaptionControls),
                       [&](const char* c) { return SameSectionName(c, name); });
  }

  // Captions are centred: the middle half of the face's height inside its
  // frame is where they lie.
  static TRect CaptionBand(const TFace& face) {
    const TRect& r = face.Inner;
    return Rect(r.Left, r.Top + r.Height() / 4, r.Right, r.Bottom - r.Height() / 4);
  }

  // The text colour against the pixel of the caption band it contrasts
  // least with.
  static double TextRatio(TColor text, const TFace& face) {
    const TRect band = CaptionBand(face);
    double worst = 21;
    for (int y = band.Top; y < band.Bottom; ++y)
      for (int x = band.Left; x < band.Right; ++x)
        worst = std::min(worst, ContrastRatio(text, PixelOf(*face.Bmp, x, y)));
    return worst;
  }

  void MeasureText(int s) {
    if (!DrawsText(s)) return;
    const TqGeneralData& row = Row(s);
    const TFace &normal = Face(s, 0), &hot = Face(s, 1);
    Add(s, 0, TContrastKind::Text, "FONTCOLOR", TextRatio(row.FontColor, normal), kTextContrast);
    Add(s, 1, TContrastKind::Text, "HOTFONTCOLOR", TextRatio(row.HotFontColor, hot), kTextContrast);
    if (IsCaptionControl(s)) {
      Add(s, 2, TContrastKind::Text, "HOTFONTCOLOR", TextRatio(row.HotFontColor, Face(s, 2)), kTextContrast);
      const TColor disabled =
          DisabledTextColor(row.FontColor, MeanColor(normal.Bmp.get(), CaptionBand(normal)));
      Add(s, 3, TContrastKind::Text, "FONTCOLOR", TextRatio(disabled, normal), kTextContrast);
    }
  }

  // ---- edges

  void MeasureEdges(int s) {
    if (s == FFormSection || !StartsWithTq(FTables.NameOf(s)) || Row(s).PaintingTransparency >= 100) return;
    const bool masked = FTables.Bitmap(s, "BORDERSMASK") != nullptr;
    for (int state = 0; state < (masked ? 3 : 2); ++state) {
      const TFace& face = Face(s, state);
      const TBitmap& b = *face.Bmp;
      std::vector<double> ratios;
      auto ring = [&](int x, int y) {
        const TColor own = PixelOf(b, x, y), behind = PixelOf(*FForm, x, y);
        if (own != behind) ratios.push_back(ContrastRatio(own, behind));
      };
      for (int x = 0; x < b.Width(); ++x) ring(x, 0), ring(x, b.Height() - 1);
      for (int y = 1; y + 1 < b.Height(); ++y) ring(0, y), ring(b.Width() - 1, y);
      // A control whose every edge pixel is the form's shows no edge at all.
      const double ratio = ratios.empty() ? 1.0 : Median(ratios);
      Add(s, state, TContrastKind::Edge, masked ? "BORDERSMASK" : "PaintingColor", ratio, kEdgeContrast);
    }
  }

  // ---- glyphs

  // The glyph's state picture drawn in the middle of the face, as the
  // painters lay a mask part over it.
  struct TGlyph {
    std::unique_ptr<TBitmap> Bmp;
    TPoint At;
    int W = 0, H = 0;
  };
  static TGlyph Draw(const TFace& face, TBitmap* mask, int state) {
    TGlyph g;
    g.W = mask->Width() / 3, g.H = mask->Height() / 2;
    g.At = {(face.Bmp->Width() - g.W) / 2, (face.Bmp->Height() - g.H) / 2};
    g.Bmp = std::make_unique<TBitmap>();
    g.Bmp->Assign(*face.Bmp);
    DrawMaskPart(Bounds(g.At.X, g.At.Y, g.W, g.H), Bounds(state * g.W, 0, g.W, g.H), g.Bmp.get(), mask);
    return g;
  }
  // Mostly picture, little of what lies below.
  static bool Opaque(TBitmap* mask, int state, int w, int h, int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h) return false;
    return mask->ScanLine(h + y)[3 * (state * w + x)] < 128;
  }

  void MeasureGlyphs(int s) {
    bool any = false;
    for (const char* key : kGlyphKeys) any = any || FTables.Bitmap(s, key);
    if (!any) return;
    for (int state = 0; state < 3; ++state) {
      const TFace& face = Face(s, state);
      std::map<String, TGlyph> drawn;
      for (const char* key : kGlyphKeys) {
        TBitmap* mask = FTables.Bitmap(s, key);
        if (!mask || mask->Width() < 3 || mask->Height() < 2) continue;
        TGlyph g = Draw(face, mask, state);
        std::vector<double> ratios;
        for (int y = 0; y < g.H; ++y)
          for (int x = 0; x < g.W; ++x) {
            if (!Opaque(mask, state, g.W, g.H, x, y)) continue;
            const bool outline =
                !Opaque(mask, state, g.W, g.H, x - 1, y) || !Opaque(mask, state, g.W, g.H, x + 1, y) ||
                !Opaque(mask, state, g.W, g.H, x, y - 1) || !Opaque(mask, state, g.W, g.H, x, y + 1);
            if (outline)
              ratios.push_back(ContrastRatio(PixelOf(*g.Bmp, g.At.X + x, g.At.Y + y),
                                             PixelOf(*face.Bmp, g.At.X + x, g.At.Y + y)));
          }
        if (!ratios.empty()) Add(s, state, TContrastKind::Glyph, key, Median(ratios), kEdgeContrast);
        drawn.emplace(key, std::move(g));
      }
      MeasureCheckMark(s, state, drawn);
    }
  }

  // Where the checked picture differs from the unchecked one: the mark.
  void MeasureCheckMark(int s, int state, const std::map<String, TGlyph>& drawn) {
    const auto on = drawn.find("GLYPHCHECKED"), off = drawn.find("GLYPHUNCHECKED");
    if (on == drawn.end() || off == drawn.end()) return;
    const TGlyph &a = on->second, &b = off->second;
    if (a.W != b.W || a.H != b.H) return;
    std::vector<double> ratios;
    for (int y = 0; y < a.H; ++y)
      for (int x = 0; x < a.W; ++x) {
        const TColor pa = PixelOf(*a.Bmp, a.At.X + x, a.At.Y + y),
                     pb = PixelOf(*b.Bmp, b.At.X + x, b.At.Y + y);
        if (pa != pb) ratios.push_back(ContrastRatio(pa, pb));
      }
    if (!ratios.empty())
      Add(s, state, TContrastKind::CheckMark, "GLYPHCHECKED", Median(ratios), kEdgeContrast);
  }

  // ---- one report per chain

  // A measurement is reported unless the parent section measured the same
  // thing in the same state with the same result (the family inherits it).
  void MarkReported() {
    std::map<std::tuple<int, std::string, TContrastKind, std::string>, double> by;
    for (const TContrastMeasure& m : FMeasures) by[{m.Section, m.State, m.Kind, m.Key}] = m.Ratio;
    for (TContrastMeasure& m : FMeasures) {
      const int parent = FTables.Index().Parent(m.Section);
      const auto at = parent >= 0 ? by.find({parent, m.State, m.Kind, m.Key}) : by.end();
      m.Reported = at == by.end() || std::fabs(at->second - m.Ratio) > 1e-9;
    }
  }

  const TSkinTables& FTables;
  std::unique_ptr<TBitmap> FForm;
  int FFormSection = -1;
  std::map<String, TFace> FFaces;
  std::vector<TContrastMeasure> FMeasures;
};

}  // namespace

double RelativeLuminance(TColor color) {
  const TColor c = ColorToRGB(color);
  return 0.2126 * Channel(GetRValue(c)) + 0.7152 * Channel(GetGValue(c)) + 0.0722 * Channel(GetBValue(c));
}

double ContrastRatio(TColor a, TColor b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string FormatRatio(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f:1", std::floor(ratio * 100) / 100);
  return text;
}

std::string ContrastKindName(TContrastKind kind) {
  switch (kind) {
    case TContrastKind::Text:
      return "text";
    case TContrastKind::Edge:
      return "edge";
    case TContrastKind::Glyph:
      return "glyph";
    case TContrastKind::CheckMark:
      return "check mark";
  }
  return "";
}

std::vector<TContrastMeasure> MeasureSkinContrast(const TSkinTables& tables) {
  return TContrast(tables).Run();
}

std::vector<TqSkinProblem> CheckSkinContrast(const TSkinTables& tables) {
  std::vector<TqSkinProblem> problems;
  for (const TContrastMeasure& m : MeasureSkinContrast(tables)) {
    if (!m.Reported || m.Ratio >= m.Needed) continue;
    const char* against = m.Kind == TContrastKind::Edge        ? "the form's face"
                          : m.Kind == TContrastKind::CheckMark ? "the unchecked box"
                                                               : "its face";
    problems.push_back({"Options.dat", tables.NameOf(m.Section), m.Key, tables.LineOf(m.Section, m.Key),
                        m.State + " " + ContrastKindName(m.Kind) + " contrast " + FormatRatio(m.Ratio) +
                            " against " + against + ", below " + FormatRatio(m.Needed),
                        false});
  }
  return problems;
}

}  // namespace velmora
