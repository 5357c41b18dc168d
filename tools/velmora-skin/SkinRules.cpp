// Rules of the skin format that drop what an author wrote.
#include "tools/velmora-skin/SkinRules.h"

#include "platform/base/IniFiles.h"
#include "platform/base/SysUtils.h"
#include "skin/qSkinKeys.h"
#include "tools/velmora-skin/SkinTables.h"

namespace velmora {

namespace {

String Trimmed(std::string_view v) {
  return Trim(String(v));
}

// The two sets of a face: the colour, the shares and their keys.
struct TFaceSet {
  const char* Color;
  const char* GradientPercent;
  const char* ImagePercent;
  const char* Gradient;
  const char* Image;
};
constexpr TFaceSet kNormalSet{"PaintingColor", "GradientPercent", "ImagePercent", "GradientData",
                              "IMAGEFILE"};
constexpr TFaceSet kHotSet{"HotPaintingColor", "HotGradientPercent", "HotImagePercent", "HotGradientData",
                           "HOTIMAGEFILE"};

class TRules {
 public:
  explicit TRules(const TSkinTables& tables) : FTables(tables), FIni(tables.Index().Ini()) {}

  std::vector<TqSkinProblem> Run() {
    for (int s = 0; s < FTables.Count(); ++s) {
      Shares(s, kNormalSet, false);
      Shares(s, kHotSet, true);
      Shadow(s);
      for (int k = 0; k < FIni.KeyCount(s); ++k) Key(s, k);
    }
    return std::move(FProblems);
  }

 private:
  void Warn(int s, std::string_view key, int line, const String& message) {
    FProblems.push_back({"Options.dat", FTables.NameOf(s), String(key), line, message, false});
  }
  bool Writes(int s, std::string_view key) const { return FTables.Writer(s, key, false) == s; }
  // The later of the lines of the keys the section writes itself.
  int LineOfOwn(int s, std::initializer_list<const char*> keys) const {
    int line = 0;
    for (const char* k : keys)
      if (Writes(s, k)) line = std::max(line, FTables.LineOf(s, k));
    return line > 0 ? line : FIni.SectionLineAt(s);
  }

  // The shares of the gradient and the image: reported at the sections
  // that write one of them, so a family hears of it once.
  void Shares(int s, const TFaceSet& set, bool hot) {
    const TqGeneralData& row = FTables.Row(s);
    const int gp = hot ? row.HotGradientPercent : row.GradientPercent;
    const int ip = hot ? row.HotImagePercent : row.ImagePercent;
    const bool writesGp = Writes(s, set.GradientPercent), writesIp = Writes(s, set.ImagePercent);
    if (!writesGp && !writesIp) return;
    const String g = set.GradientPercent, i = set.ImagePercent, c = set.Color;
    if (gp + ip > 100) {
      const bool ipLast = writesIp && (!writesGp || FTables.LineOf(s, set.ImagePercent) >
                                                        FTables.LineOf(s, set.GradientPercent));
      Warn(s, ipLast ? set.ImagePercent : set.GradientPercent,
           LineOfOwn(s, {set.GradientPercent, set.ImagePercent}),
           g + " " + IntToStr(gp) + " and " + i + " " + IntToStr(ip) + " add up to " + IntToStr(gp + ip) +
               ": above 100 the face is plain " + c + ", without the gradient or the image");
      return;
    }
    if (writesIp && ip > 0 && FTables.Writer(s, set.Image) < 0)
      Warn(s, set.ImagePercent, FTables.LineOf(s, set.ImagePercent),
           i + " " + IntToStr(ip) + ", but the section has no " + set.Image + ": " + c +
               " takes the image's share");
    const String text = Trimmed(hot ? row.HotGradientData : row.GradientData);
    if (writesGp && gp > 0 && text.empty())
      Warn(s, set.GradientPercent, FTables.LineOf(s, set.GradientPercent),
           g + " " + IntToStr(gp) + ", but the section has no " + set.Gradient + ": " + c +
               " takes the gradient's share");
  }

  // ShadowColor is the one colour a section does not inherit.
  void Shadow(int s) {
    if (!FTables.Row(s).ShadowEnabled || Writes(s, "ShadowColor")) return;
    const int parent = FTables.Index().Parent(s);
    const int holder = parent >= 0 ? FTables.Writer(parent, "ShadowColor") : -1;
    if (holder < 0) return;
    Warn(s, "ShadowEnabled", FTables.LineOf(s, "ShadowEnabled"),
         "ShadowColor is not inherited: the shadow is black (0), not the colour [" + FTables.NameOf(holder) +
             "] gives");
  }

  void Key(int s, int k) {
    const std::string_view name = FIni.KeyNameAt(s, k);
    const TqSkinKey* key = FindSkinKey(name);
    if (!key) return;
    const String value = Trimmed(FIni.ValueAt(s, k));
    const int line = FIni.KeyLineAt(s, k);
    if (key->Form == skfGradient) Gradient(s, name, line, FIni.ValueAt(s, k));
    const bool number = key->Form != skfSection && key->Form != skfBool && key->Form != skfGradient;
    const bool text = key->Form == skfSection || key->Form == skfGradient;
    if ((number && value == "-1") || (text && value == "?")) Missing(s, name, line, value, *key);
  }

  // -1 (numbers) and "?" (texts) count as missing: the parent's value or
  // the default takes their place.
  void Missing(int s, std::string_view name, int line, const String& value, const TqSkinKey& key) {
    const String quoted = "\"" + value + "\"";
    if (key.Form == skfSection) {
      Warn(s, name, line, quoted + " counts as no parent");
      return;
    }
    const int parent = FTables.Index().Parent(s);
    const int holder = key.Inherited && parent >= 0 ? FTables.Writer(parent, name) : -1;
    if (holder >= 0) {
      const String given = String(FIni.ValueAt(holder, FIni.KeyIndex(holder, name)));
      Warn(s, name, line,
           quoted + " counts as missing: the value " + Trimmed(given) + " of [" + FTables.NameOf(holder) +
               "] is used" + (key.Form == skfContour ? ", and that contour is drawn" : ""));
      return;
    }
    // With nothing to inherit, -1 for a contour is the default "no contour".
    if (key.Form == skfContour) return;
    Warn(s, name, line, quoted + " counts as missing: the default \"" + String(key.Default) + "\" is used");
  }

  // What the gradient parser and painter drop without a word.
  void Gradient(int s, std::string_view name, int line, std::string_view value) {
    bool emptyRun = false;
    const std::vector<std::string_view> fields = GradientFields(value, &emptyRun);
    std::vector<int> numbers;
    for (std::string_view f : fields) {
      int v = 0;
      if (!TryStrToInt(String(f), v)) return;  // not a gradient at all: check reports it
      numbers.push_back(v);
    }
    const size_t bands = numbers.size() / 5;
    if (bands == 0) return;
    if (emptyRun)
      Warn(s, name, line, "an empty field between two ';' is skipped, so the fields after it move up");
    auto at = [&](size_t band, int field) { return numbers[band * 5 + size_t(field)]; };
    const int direction = at(0, 3);
    if (direction != 0 && direction != 1)
      Warn(s, name, line,
           "direction " + IntToStr(direction) + " of the first band paints no gradient at all");
    int reached = 0;
    for (size_t b = 0; b < bands; ++b) {
      const String band = "band " + IntToStr(int64_t(b + 1));
      if (b > 0 && at(b, 3) != direction)
        Warn(s, name, line,
             band + ": direction " + IntToStr(at(b, 3)) + " has no effect; the first band's counts");
      if (at(b, 4) != 0)
        Warn(s, name, line, band + ": the fifth field (" + IntToStr(at(b, 4)) + ") is not read");
      const int stored = at(b, 2) & 0xFF;
      if (stored != at(b, 2))
        Warn(s, name, line, band + ": percent " + IntToStr(at(b, 2)) + " is taken as " + IntToStr(stored));
      if (reached >= 100) {
        Warn(s, name, line, band + " paints nothing: the bands before it reach the end already");
        break;
      }
      reached += std::min(stored, 100);
    }
    const int lastPercent = at(bands - 1, 2) & 0xFF;
    const int before = reached - std::min(lastPercent, 100);
    if (reached < 100 && lastPercent > 0 && before < 100)
      Warn(s, name, line,
           "band " + IntToStr(int64_t(bands)) + ": the last band runs to the end, so its " +
               IntToStr(lastPercent) + " % become " + IntToStr(100 - before) + " %");
  }

  const TSkinTables& FTables;
  const TMemIniFile& FIni;
  std::vector<TqSkinProblem> FProblems;
};

}  // namespace

std::vector<std::string_view> GradientFields(std::string_view text, bool* emptyRun) {
  std::vector<std::string_view> fields;
  size_t i = 0;
  bool afterField = false;
  if (emptyRun) *emptyRun = false;
  while (i < text.size()) {
    if (text[i] == ';') {
      size_t j = i;
      while (j < text.size() && text[j] == ';') ++j;
      if (emptyRun && afterField && j - i > 1 && j < text.size()) *emptyRun = true;
      i = j;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && text[i] != ';') ++i;
    fields.push_back(text.substr(start, i - start));
    afterField = true;
  }
  return fields;
}

std::vector<TqSkinProblem> CheckSkinRules(const TSkinTables& tables) {
  return TRules(tables).Run();
}

}  // namespace velmora
