#pragma once
// The form skin provider's binding to its skin section: the section's row,
// its border mask and the images it names, and the cache bitmap the whole
// window is painted into.
#include <memory>
#include <string_view>

#include "foundation/qConst.h"
#include "platform/base/Types.h"
#include "platform/windows/Messages.h"

namespace velmora {

class TBitmap;

class TqProviderStyle {
 public:
  explicit TqProviderStyle(String section);
  ~TqProviderStyle();
  TqProviderStyle(const TqProviderStyle&) = delete;
  TqProviderStyle& operator=(const TqProviderStyle&) = delete;

  const String& SkinSection() const { return FSection; }
  int SkinIndex = -1;    // the section's row, -1 = none
  int BorderIndex = -1;  // its "BORDERSMASK", -1 = none
  // The cache (24 bits per pixel), made with the style.
  TBitmap* CacheBmp() const { return FCache.get(); }

  // The mask entry of the section's image `property` (upper case), else of
  // the section its row names as its parent; -1 when the skin is inactive
  // or nothing matches.
  int FindImage(std::string_view property) const;
  // Looks the section and its border mask up again / forgets them.
  void Resolve();
  void Drop() { SkinIndex = BorderIndex = -1; }
  // The skin messages (QM_SKINCHANGED, QM_SKINCHANGING, QM_SKINREMOVED) of
  // the group 0 and of every group (21); true when it was one of them.
  bool HandleSkinMessage(const TMessage& m);

 private:
  String FSection;
  std::unique_ptr<TBitmap> FCache;
};

}  // namespace velmora
