#pragma once
// The looks of a scroll bar's five parts, resolved from their skin sections
// once per generation of the skin tables and orientation, and kept by the
// bar while it paints skinned.
#include <array>
#include <cstdint>

#include "controls/qScrollBar.h"

namespace velmora {

class TqScrollBarLooks {
 public:
  // Resolves the parts again when the tables or the orientation changed.
  void Refresh(bool vertical);
  const TqSectionPart& Part(TqScrollPart part) const { return FParts[size_t(part)]; }
  // Along the bar's axis: the natural state length of a part's border mask
  // when its section asks for the part to be stretched to it
  // (ReservedBoolean), else 0.
  int StretchLength(TqScrollPart part) const;

  // The section name of a part.
  static const char* SectionName(TqScrollPart part, bool vertical) noexcept;

 private:
  bool FResolved = false;
  bool FVertical = false;
  uint64_t FGeneration = 0;
  std::array<TqSectionPart, kScrollPartCount> FParts;
};

}  // namespace velmora
