// The provider's section binding.
#include "forms/qSkinProviderStyle.h"

#include "foundation/qMessages.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"

namespace velmora {

TqProviderStyle::TqProviderStyle(String section)
    : FSection(std::move(section)), FCache(std::make_unique<TBitmap>(0, 0, pf24bit)) {}

TqProviderStyle::~TqProviderStyle() = default;

int TqProviderStyle::FindImage(std::string_view property) const {
  if (!SkinData.Active) return -1;
  return FindMaskIndex(SkinIndex, FSection, property);
}

void TqProviderStyle::Resolve() {
  SkinIndex = FindSectionIndex(FSection);
  BorderIndex = SkinIndex >= 0 ? FindImage("BORDERSMASK") : -1;
}

bool TqProviderStyle::HandleSkinMessage(const TMessage& m) {
  if (m.WParam != 0 && m.WParam != QM_WILDCARD_GROUP) return false;
  switch (m.Msg) {
    case QM_SKINCHANGED:
      Resolve();
      return true;
    case QM_SKINCHANGING:
    case QM_SKINREMOVED:
      Drop();
      return true;
    default:
      return false;
  }
}

}  // namespace velmora
