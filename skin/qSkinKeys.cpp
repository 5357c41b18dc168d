// The key tables of Options.dat.
#include "skin/qSkinKeys.h"

#include <array>

#include "platform/base/NameIndex.h"
#include "skin/qMaskData.h"

namespace velmora {

namespace {

// Expands VELMORA_SKIN_KEYS into a constant table of value keys, keeps a table of image keys
// beside it, and answers lookups over both. The finders scan from the first row and return
// pointers into these static tables, so a result stays valid and must not be freed. ImageLayoutOf
// builds on FindImageKey and falls back to the key's ending. The remaining functions put forms and
// layouts into words or classify a value by the file extension it contains.
#define VELMORA_SKIN_KEY_ROW(Key, Field, Form, Default, Inherited, Meaning) \
  TqSkinKey{Key, Form, Default, Inherited, Meaning},
// The Field argument is dropped because TqSkinKey has no member for it. Row order is that of the
// macro list, and TqOptionIndex::TSection::TableKeys is parallel to it, so the two must stay in
// step.
constexpr TqSkinKey kSkinKeys[] = {VELMORA_SKIN_KEYS(VELMORA_SKIN_KEY_ROW)};
#undef VELMORA_SKIN_KEY_ROW

constexpr TqImageKey kImageKeys[] = {
    {"BORDERSMASK", silBorder, "frame of the control, painted nine-slice"},
    {"ACTIVETABBORDERSMASK", silBorder, "frame of the selected tab"},
    {"INACTIVETABBORDERSMASK", silBorder, "frame of the other tabs"},
    {"STATUSPANELMASK", silBorder, "frame of a status bar panel"},
    {"GAUGEPROGRESSMASK", silBorder, "the filled part of a gauge"},
    {"SLIDERCHANNEL", silBorder, "the channel of a track bar"},
    {"TITLEBAR", silBorder, "the title bar behind the caption buttons"},
    {"GLYPHMASK", silGlyph, "arrow, grip or button glyph"},
    {"GLYPHCHECKED", silGlyph, "check mark of a checked box"},
    {"GLYPHUNCHECKED", silGlyph, "check mark of an unchecked box"},
    {"SLIDERMASK", silGlyph, "thumb of a horizontal track bar"},
    {"SLIDERVMASK", silGlyph, "thumb of a vertical track bar"},
    {"GRIPIMAGE", silGlyph, "size grip of a status bar"},
    {"BICONMIN", silGlyph, "minimise caption button"},
    {"BICONMAX", silGlyph, "maximise caption button"},
    {"BICONNORM", silGlyph, "restore caption button"},
    {"BICONCLOSE", silGlyph, "close caption button (sets the button size)"},
    {"BICONHELP", silGlyph, "help caption button"},
    {"IMAGEFILE", silPicture, "background picture, tiled"},
    {"HOTIMAGEFILE", silPicture, "background picture in the hot state"},
};

bool EndsWith(std::string_view s, std::string_view tail) {
  // The size test comes first because the subtraction is unsigned: for a shorter s it would wrap
  // and substr would throw.
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

std::span<const TqSkinKey> SkinKeyTable() {
  return kSkinKeys;
}

std::span<const TqImageKey> ImageKeyTable() {
  return kImageKeys;
}

const TqSkinKey* FindSkinKey(std::string_view key) {
  // Every key of an option file is looked up here: by hash, not along the table.
  static const TNameIndex index = [] {
    TNameIndex i;
    for (size_t p = 0; p < std::size(kSkinKeys); ++p) i.Add(int(p), NameHash(kSkinKeys[p].Key));
    return i;
  }();
  const int at = index.Find(key, NameHash(key), [](int p) { return kSkinKeys[size_t(p)].Key; });
  return at < 0 ? nullptr : &kSkinKeys[size_t(at)];
}

const TqImageKey* FindImageKey(std::string_view key) {
  for (const TqImageKey& k : kImageKeys)
    if (SameSectionName(k.Key, key)) return &k;
  return nullptr;
}

TqImageLayout ImageLayoutOf(std::string_view key) {
  if (const TqImageKey* k = FindImageKey(key)) return k->Layout;
  // An unlisted "MyBordersMask" becomes "MYBORDERSMASK" and gets silBorder; an unlisted
  // "MyGlyphMask" has no such ending and gets silPicture.
  return EndsWith(SkinUpperCase(key), "BORDERSMASK") ? silBorder : silPicture;
}

std::string_view SkinKeyFormName(TqSkinKeyForm form) {
  switch (form) {
    case skfSection:
      return "section name";
    case skfColor:
      return "decimal colour";
    case skfContour:
      return "decimal colour or -1";
    case skfPixels:
      return "pixels";
    case skfPercent:
      return "percent 0..100";
    case skfMillis:
      return "milliseconds";
    case skfSteps:
      return "steps";
    case skfBevel:
      return "0..4 (control bevel)";
    case skfEditorBevel:
      return "0..4 (editor bevel)";
    case skfBool:
      return "TRUE or FALSE";
    case skfGradient:
      return "gradient data string";
  }
  // Reached only for a value that is none of the enumerators above.
  return "?";
}

std::string_view ImageLayoutName(TqImageLayout layout) {
  switch (layout) {
    case silBorder:
      return "border mask (3 states x 3x3 cells)";
    case silGlyph:
      return "glyph mask (3 states)";
    case silPicture:
      return "picture";
  }
  return "?";
}

bool NamesBitmap(std::string_view value) {
  // The whole value is searched, so text after the extension does not stop a match.
  return SkinUpperCase(value).find(".BMP") != String::npos;
}

bool NamesJpeg(std::string_view value) {
  const String upper = SkinUpperCase(value);
  return upper.find(".JPG") != String::npos || upper.find(".JPEG") != String::npos;
}

}  // namespace velmora
