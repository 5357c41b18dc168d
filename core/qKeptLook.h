#pragma once
// Looks resolved once and shared. A style object resolves the look of each
// state (normal, hot) from its skin section or its own properties into a
// TqStyleLook, and keeps it as a TqKeptLook that every style resolving to
// the same values shares: the buttons of one section on a form hold one
// normal and one hot look between them, whatever their number. A kept look
// also keeps what painting it again needs (its face's row colours, its
// border mask's layouts, its section's pictures), so equal controls are
// worked out once.
//
// Invalidation: a style drops its looks when one of its properties changes
// or its section is resolved again (TqGenStyle::LooksChanged); a look
// resolved from the skin tables belongs to their generation, and a new one
// (a skin switch, skinning off, an image replaced) makes every kept look
// stale at once (SkinData.Generation).
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/qConst.h"
#include "graphics/qAlphaGraphKernels.h"
#include "graphics/qBorderLayouts.h"
#include "graphics/qPaintLooks.h"

namespace velmora {

class TBitmap;
class TGraphic;

// One state of a control's face, resolved from a skin section or from the
// style's own properties.
struct TqStyleLook {
  bool Hot = false;  // the hot face rules apply (see PaintStyleFace)
  TColor Color = 0;  // may be a system colour; the painter resolves it
  TqControlBevel Bevel = cbNone;
  int BevelWidth = 0;
  int GradientPercent = 0;
  TqGradArray Gradient;
  int ImagePercent = 0;
  TGraphic* Image = nullptr;  // not owned; a skin bitmap or the style's picture
  int Transparency = 0;       // percent over the parent's background
  TColor FontColor = clBlack;
  TColor HotFontColor = clBlack;
  bool FadingEnabled = false;
  int FadingIterations = 0;
  int FadingIntervalIn = 0;
  int FadingIntervalOut = 0;
  // The border mask: a section's "BORDERSMASK", or the style's own masked
  // borders; not owned, null for none.
  TBitmap* BorderMask = nullptr;
  TColor BorderTransparentColor = SkinTransparentColor;
  // The section row the look was resolved from, -1 for the style's own
  // values; with a section, its line bevel for the state and whether its
  // controls show a focus frame.
  int Section = -1;
  TqBevelLook SectionBevel;
  bool ShowFocus = false;
};

// Equal looks paint alike. The bevel is compared as well: it follows from
// the row for a section, but an editor's own bevel is its own.
bool SameLook(const TqStyleLook& a, const TqStyleLook& b) noexcept;
size_t HashOfLook(const TqStyleLook& look) noexcept;

class TqKeptLook;

// A holder's reference to a shared look, counted in the look itself: one
// pointer a holder, where a shared pointer takes two. The last reference to
// go takes the look off the shared list and frees it.
class TqKeptLookRef {
 public:
  TqKeptLookRef() = default;
  explicit TqKeptLookRef(TqKeptLook* look) noexcept;
  TqKeptLookRef(const TqKeptLookRef& o) noexcept : TqKeptLookRef(o.FLook) {}
  TqKeptLookRef(TqKeptLookRef&& o) noexcept : FLook(o.FLook) { o.FLook = nullptr; }
  TqKeptLookRef& operator=(TqKeptLookRef o) noexcept {
    std::swap(FLook, o.FLook);
    return *this;
  }
  ~TqKeptLookRef() { Reset(); }
  void Reset() noexcept;
  TqKeptLook* Get() const noexcept { return FLook; }
  TqKeptLook* operator->() const noexcept { return FLook; }
  TqKeptLook& operator*() const noexcept { return *FLook; }
  explicit operator bool() const noexcept { return FLook != nullptr; }

 private:
  TqKeptLook* FLook = nullptr;
};

class TqKeptLook {
 public:
  TqKeptLook(TqStyleLook look, uint64_t generation, String sectionName);
  TqKeptLook(const TqKeptLook&) = delete;
  TqKeptLook& operator=(const TqKeptLook&) = delete;

  const TqStyleLook& Look() const noexcept { return FLook; }
  // The skin tables' generation the look was resolved in.
  uint64_t Generation() const noexcept { return FGeneration; }

  // The colour of each row of the look's face over Height rows when the
  // face is one colour a row (an opaque top-to-bottom gradient face without
  // image share, see StyleBackgroundRows), else null. Kept for the last
  // height asked.
  const std::vector<TqRGB>* FaceRows(int Height);
  // The layouts of the look's border mask.
  TqBorderLayouts& BorderLayouts() noexcept { return FBorderLayouts; }
  // The section's picture of a key ("GLYPHCHECKED"), inherited along
  // ParentClassName; null without a section or picture. Looked up once.
  TBitmap* SectionPicture(std::string_view key);

 private:
  friend class TqKeptLookRef;
  int FRefs = 0;  // the TqKeptLookRef holding it
  TqStyleLook FLook;
  uint64_t FGeneration;
  String FSectionName;
  int FRowsHeight = -1;  // the height FRows were worked out for
  bool FHasRows = false;
  std::vector<TqRGB> FRows;
  TqBorderLayouts FBorderLayouts;
  std::vector<std::pair<String, TBitmap*>> FPictures;
};

// The looks styles share. A look of the current generation with the same
// values is handed out again while some style holds it; looks of a former
// generation never are. A look leaves the list when its last holder drops it.
class TqSharedLooks {
 public:
  TqKeptLookRef Share(TqStyleLook&& look, const String& sectionName);
  // The looks of the current generation held now (tests).
  size_t Count() const noexcept { return FLooks.size(); }

 private:
  friend class TqKeptLookRef;
  void Forget(const TqKeptLook* look) noexcept;
  uint64_t FGeneration = 0;
  std::unordered_multimap<size_t, TqKeptLook*> FLooks;  // by HashOfLook
};

// The one list, for the program's life (looks may outlive any other global).
TqSharedLooks& SharedLooks();

}  // namespace velmora
