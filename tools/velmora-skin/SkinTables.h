#pragma once
// A skin folder loaded for the checker as the loader loads it, into tables
// of its own (the skin data store is not touched): the general rows of the
// sections and their images, found along ParentClassName as the painters
// find them. Every question about a section takes constant time once the
// tables are built, so checking a skin stays linear in its size.
#include <map>
#include <string_view>
#include <vector>

#include "skin/qMaskData.h"
#include "skin/qSkinFolders.h"

namespace velmora {

class TGraphic;

class TSkinTables {
 public:
  // Loads every row and every image inside the folder (an absolute path
  // out of it is left out); false when an image does not load (check
  // reports that already), and the tables then stay empty.
  bool Load(const TqOptionIndex& index, const String& folder);

  const TqOptionIndex& Index() const { return *FIndex; }
  int Count() const { return int(FRows.size()); }
  const TqGeneralData& Row(int section) const { return FRows[size_t(section)]; }
  // The section's image of a key (upper case), its own or inherited: a
  // bitmap first, then a JPEG image; null when there is none.
  TGraphic* Image(int section, std::string_view key) const;
  TBitmap* Bitmap(int section, std::string_view key) const;

  // The section along the chain (itself first; only itself when inherit is
  // false) that writes the key with a value that counts (see
  // qSkinFolders.h), or -1. Keys of the key table and image keys only.
  int Writer(int section, std::string_view key, bool inherit = true) const;
  // The line of the key in the section, else of the section's own header.
  int LineOf(int section, std::string_view key) const;
  String NameOf(int section) const;

 private:
  struct TImageKey {
    std::vector<TGraphic*> Own;     // per section: its own image of the key
    std::vector<bool> OwnIsBitmap;  // that image is a bitmap
    // Per section: who gives it (any image, a bitmap), -1 none, -2 not yet known.
    mutable std::vector<int> Holder[2];
  };
  const TImageKey* ImageKey(std::string_view key) const;
  int ImageHolder(const TImageKey& k, int section, bool bitmapsOnly) const;

  const TqOptionIndex* FIndex = nullptr;
  TqGeneralDataArray FRows;
  TqMaskArray FMasks;
  TqPatternArray FPatterns;
  std::vector<int> FHolders;  // FindAllKeys over SkinKeyTable(), every key inherited
  std::map<String, TImageKey, std::less<>> FImages;
};

}  // namespace velmora
