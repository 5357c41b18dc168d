#pragma once
// What the border painter keeps for whoever paints one border mask over and
// over (the look of a skin section, shared by its controls): the mask laid
// out for a few states and destination sizes, and for each of them the last
// face it blended with its result, so that equal faces are copied instead of
// blended again. The painter trusts the mask's pixels: the keeper clears the
// layouts when they change (or keeps them with something that is dropped
// then, as a look is on a skin switch).
//
// Passed to PaintBordersMaskRegion and PaintBordersMaskRegionOverRows; a
// paint without one lays the mask out for itself and keeps nothing.
#include <memory>

namespace velmora {

class TqBorderLayouts {
 public:
  TqBorderLayouts();
  ~TqBorderLayouts();
  TqBorderLayouts(const TqBorderLayouts&) = delete;
  TqBorderLayouts& operator=(const TqBorderLayouts&) = delete;

  // Drops every layout (the mask's pixels changed).
  void Clear() noexcept;

  struct TSlots;
  // The layouts, made on first use (the painter's side).
  TSlots& Slots();

 private:
  std::unique_ptr<TSlots> FSlots;
};

}  // namespace velmora
