// Kept looks and the looks styles share.
#include "core/qKeptLook.h"

#include <algorithm>

#include "core/qLookFace.h"
#include "platform/graphics/TBitmap.h"
#include "skin/qMaskData.h"

namespace velmora {

namespace {

size_t Mix(size_t h, uint64_t v) noexcept {
  return (h ^ size_t(v)) * 1099511628211ull;
}

bool SameBevelLook(const TqBevelLook& a, const TqBevelLook& b) noexcept {
  return a.FirstColor == b.FirstColor && a.SecondColor == b.SecondColor && a.Kind == b.Kind &&
         a.Soft == b.Soft && a.Width == b.Width && a.BaseColor == b.BaseColor && a.Hot == b.Hot;
}

}  // namespace

bool SameLook(const TqStyleLook& a, const TqStyleLook& b) noexcept {
  return SameBevelLook(a.SectionBevel, b.SectionBevel) && a.Hot == b.Hot && a.Color == b.Color &&
         a.Bevel == b.Bevel && a.BevelWidth == b.BevelWidth && a.GradientPercent == b.GradientPercent &&
         a.Gradient == b.Gradient && a.ImagePercent == b.ImagePercent && a.Image == b.Image &&
         a.Transparency == b.Transparency && a.FontColor == b.FontColor && a.HotFontColor == b.HotFontColor &&
         a.FadingEnabled == b.FadingEnabled && a.FadingIterations == b.FadingIterations &&
         a.FadingIntervalIn == b.FadingIntervalIn && a.FadingIntervalOut == b.FadingIntervalOut &&
         a.BorderMask == b.BorderMask && a.BorderTransparentColor == b.BorderTransparentColor &&
         a.Section == b.Section && a.ShowFocus == b.ShowFocus;
}

size_t HashOfLook(const TqStyleLook& l) noexcept {
  size_t h = 14695981039346656037ull;
  for (uint64_t v : {uint64_t(l.Hot),
                     uint64_t(uint32_t(l.Color)),
                     uint64_t(l.Bevel),
                     uint64_t(l.BevelWidth),
                     uint64_t(l.GradientPercent),
                     uint64_t(l.ImagePercent),
                     uint64_t(l.Transparency),
                     uint64_t(uint32_t(l.FontColor)),
                     uint64_t(uint32_t(l.HotFontColor)),
                     uint64_t(l.FadingEnabled),
                     uint64_t(l.FadingIterations),
                     uint64_t(l.FadingIntervalIn),
                     uint64_t(l.FadingIntervalOut),
                     uint64_t(reinterpret_cast<uintptr_t>(l.Image)),
                     uint64_t(reinterpret_cast<uintptr_t>(l.BorderMask)),
                     uint64_t(uint32_t(l.BorderTransparentColor)),
                     uint64_t(uint32_t(l.Section)),
                     uint64_t(uint32_t(l.SectionBevel.FirstColor)),
                     uint64_t(uint32_t(l.SectionBevel.SecondColor)),
                     uint64_t(uint32_t(l.SectionBevel.Kind)),
                     uint64_t(l.SectionBevel.Width)})
    h = Mix(h, v);
  for (const TqGradientStep& s : l.Gradient)
    h = Mix(Mix(Mix(h, uint32_t(s.StartColor)), uint32_t(s.EndColor)),
            uint64_t(s.Percent) << 32 | uint32_t(s.Direction));
  return h;
}

// ---- TqKeptLook

TqKeptLook::TqKeptLook(TqStyleLook look, uint64_t generation, String sectionName)
    : FLook(std::move(look)), FGeneration(generation), FSectionName(std::move(sectionName)) {}

const std::vector<TqRGB>* TqKeptLook::FaceRows(int height) {
  if (height != FRowsHeight) {
    FRowsHeight = -1;
    // The rows of an opaque face: whether the parent shows through is the
    // painter's question, asked at each paint.
    FHasRows = StyleBackgroundRows(FLook, TqCacheInfo{}, 1, height, FRows);
    FRowsHeight = height;
  }
  return FHasRows ? &FRows : nullptr;
}

TBitmap* TqKeptLook::SectionPicture(std::string_view key) {
  for (const auto& [k, picture] : FPictures)
    if (k == key) return picture;
  TBitmap* picture = nullptr;
  if (SectionIndexValid(FLook.Section)) {
    const int i = FindMaskIndex(FLook.Section, FSectionName, key);
    if (MaskIndexValid(i)) {
      TBitmap* b = MaskTable[size_t(i)].Bmp.get();
      if (b != nullptr && !b->Empty()) picture = b;
    }
  }
  FPictures.emplace_back(String(key), picture);
  return picture;
}

// ---- TqSharedLooks

TqSharedLooks& SharedLooks() {
  static TqSharedLooks* looks = new TqSharedLooks;  // never destroyed: held looks forget themselves
  return *looks;
}

TqKeptLookRef::TqKeptLookRef(TqKeptLook* look) noexcept : FLook(look) {
  if (look != nullptr) ++look->FRefs;
}

void TqKeptLookRef::Reset() noexcept {
  if (FLook != nullptr && --FLook->FRefs == 0) {
    SharedLooks().Forget(FLook);
    delete FLook;
  }
  FLook = nullptr;
}

TqKeptLookRef TqSharedLooks::Share(TqStyleLook&& look, const String& sectionName) {
  const uint64_t generation = SkinData.Generation();
  if (generation != FGeneration) {
    // A new generation: no look of the former one is handed out again.
    FLooks.clear();
    FGeneration = generation;
  }
  const size_t hash = HashOfLook(look);
  auto [first, last] = FLooks.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (SameLook(it->second->Look(), look)) return TqKeptLookRef(it->second);
  TqKeptLookRef kept(new TqKeptLook(std::move(look), generation, sectionName));
  FLooks.emplace(hash, kept.Get());
  return kept;
}

void TqSharedLooks::Forget(const TqKeptLook* look) noexcept {
  if (look->Generation() != FGeneration) return;  // gone with its generation
  auto [first, last] = FLooks.equal_range(HashOfLook(look->Look()));
  for (auto it = first; it != last; ++it)
    if (it->second == look) {
      FLooks.erase(it);
      return;
    }
}

}  // namespace velmora
