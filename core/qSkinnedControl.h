#pragma once
// The skeleton every cached, skinned control stands on. The control owns a
// skin binding (a style object of the qLook family, or a TqCommonData) that
// keeps its cache bitmap and the two dirty flags; the skeleton does, once for
// every family, what follows from them:
//
//   paint          the cache is stale (BGChanged): rebuild it (the family
//                  paints its parts into it, cutting the window region when
//                  RegionChanged); then one block copy of it to the window
//   erase          nothing: the copy covers the whole control
//   (a family that leaves its window to the platform for a while, see
//   PaintsItself, is erased by the platform then and copies nothing)
//   text change    the family's TextChanged (a repaint by default)
//   every other    to the binding first (skin messages, QM_GETCACHE, focus,
//   message        mouse), then to the platform
//   loaded         the section looked up once the control's class is whole
//
// A family derives from TqSkinnedControl<its platform base, its binding> and
// paints its parts in PaintParts; the skeleton calls nothing else of it
// unless it overrides one of the hooks below.
#include <memory>
#include <type_traits>

#include "core/qLookUtil.h"
#include "core/qSkinBinding.h"
#include "graphics/qPaintLooks.h"
#include "platform/controls/TWinControl.h"
#include "platform/graphics/OwnedRgn.h"

namespace velmora {

class TBitmap;
class TCanvas;

// The skeleton's work that does not depend on the control's class.
namespace skeleton {

// True when the control may paint: it has a parent and is neither being
// read from form data nor destroyed.
bool CanPaint(const TControl& control) noexcept;
// The window region of a rebuild: the whole control when the family shapes
// its window and the binding asks for a new region, else null.
HRGN BeginRegion(const TControl& control, const TqSkinBinding& binding, bool shapesWindow);
// Applies a region cut during a rebuild and clears RegionChanged. A region
// equal to the window's own is not applied again: that would repaint the
// parent under the control for nothing.
void ApplyRegion(TWinControl& control, TqSkinBinding& binding, TOwnedRgn region) noexcept;
// The rebuild's end: the cache's pixels changed.
void EndRebuild(TBitmap* cache) noexcept;
bool CacheIsEmpty(const TBitmap* cache) noexcept;

}  // namespace skeleton

// ---- skins, for the families (they read the skin through the core only)

// True while the skin tables hold a complete skin.
bool SkinIsActive() noexcept;
// Counts the changes of the skin tables; what was resolved from them holds
// while the count stays.
uint64_t SkinGeneration() noexcept;

// A part of a control that paints from a skin section of its own (the
// buttons, track and slider of a scroll bar), resolved from the active skin.
// The looks point into the skin tables: resolve again when SkinGeneration
// moves.
struct TqSectionPart {
  int Section = -1;          // -1: no such section or no skin; the part is not painted
  TqItemLook Normal;         // state 0
  TqItemLook Hot;            // states 1 and 2
  TColor Color = 0;          // the face colour of the normal set
  TBitmap* Glyph = nullptr;  // the section's "GLYPHMASK" (inherited), not owned
  TColor GlyphKey = SkinTransparentColor;
  bool ReservedBoolean = false;  // the section's free flag
};
TqSectionPart ResolveSectionPart(const String& section);

// The parent's published background under the control copied through C
// into the cache (the control's size); false, nothing copied, when the
// parent publishes none.
bool CopyParentBackground(const TControl& control, const TqCacheInfo& parent, TCanvas& C);

// The canvas a rebuild draws its texts and lines with: one canvas over a
// memory context into which the cache being rebuilt is selected, so that a
// cache needs no canvas and context of its own (they cost about as much as
// a small cache's pixels), nor a handle between rebuilds. A rebuild inside
// a rebuild draws with the cache's own canvas.
class TqCacheCanvas {
 public:
  explicit TqCacheCanvas(TBitmap* cache);
  ~TqCacheCanvas();
  TqCacheCanvas(const TqCacheCanvas&) = delete;
  TqCacheCanvas& operator=(const TqCacheCanvas&) = delete;
  TCanvas& Canvas() const noexcept { return *FCanvas; }

 private:
  TCanvas* FCanvas;
  TBitmap* FCache;
  bool FLent = false;
};

// The binding a skinned control creates for itself: a style object takes
// the control and its kind; a bare skin binding its owner and a cache.
// (A bare binding's (owner, with-cache flag) would take the kind for the
// flag, so the style objects are told apart by their base.)
template <class TBinding>
std::unique_ptr<TBinding> MakeSkinBinding(TControl* control, int kindCode) {
  if constexpr (std::is_base_of_v<TqGenStyle, TBinding>) {
    return std::make_unique<TBinding>(control, kindCode);
  } else {
    auto binding = std::make_unique<TBinding>(control, true);
    binding->KindCode = kindCode;
    return binding;
  }
}

template <class TBase, class TBinding>
class TqSkinnedControl : public TBase, public IqStyleHost {
  static_assert(std::is_base_of_v<TqSkinBinding, TBinding>, "a skinned control needs a skin binding");

 public:
  ~TqSkinnedControl() override = default;

  // The binding, published by the families as qLook.
  TBinding* qLook() const { return FLook.get(); }
  // How often the cache was rebuilt (benchmarks and tests count repaints).
  int CacheBuilds() const { return FCacheBuilds; }

  void AfterConstruction() override {
    TBase::AfterConstruction();
    ResolveSkin();
  }
  void Loaded() override {
    TBase::Loaded();
    ResolveSkin();
  }

  // Rebuilds the cache for the state the control is in now, whatever the
  // flags say (a fade paints its new picture this way).
  void RebuildCache() {
    if (!FSkinResolved) ResolveSkin();
    FLook->UpdateCacheSize();
    TBitmap* cache = FLook->CacheBmp();
    if (skeleton::CacheIsEmpty(cache)) return;
    ++FCacheBuilds;
    TOwnedRgn region(skeleton::BeginRegion(*this, *FLook, ShapesWindow()));
    {
      TqCacheCanvas canvas(cache);
      PaintParts(cache, canvas.Canvas(), region.Get());
    }
    if (region.Get() != nullptr) skeleton::ApplyRegion(*this, *FLook, std::move(region));
    FLook->BGChanged = false;
    skeleton::EndRebuild(cache);
  }

 protected:
  TqSkinnedControl(TComponent* owner, int kindCode)
      : TBase(owner), FLook(MakeSkinBinding<TBinding>(this, kindCode)) {}

  // ---- what a family paints
  // Everything the control shows, into its cache B (the control's size);
  // C draws on B (texts, lines, fills). Region is null, or the window region
  // being cut (see ShapesWindow): the parts cut what the window must not
  // cover from it.
  virtual void PaintParts(TBitmap* B, TCanvas& C, HRGN Region) = 0;
  // True when the parts cut a window region (masked borders).
  virtual bool ShapesWindow() const { return false; }
  // False while a paint must only copy a stale cache (a fade draws then).
  virtual bool RebuildsOnPaint() const { return true; }
  // The caption changed.
  virtual void TextChanged() { FLook->Invalidate(); }
  // False while the control leaves its window to the platform (a scroll
  // bar without a skin): the platform erases it and the cache is neither
  // rebuilt nor copied.
  virtual bool PaintsItself() const { return true; }

  void PaintWindow(HDC dc) override {
    if (!skeleton::CanPaint(*this) || !PaintsItself()) return;
    RebuildStaleCache();
    FLook->CopyToDC(dc, 0, 0, this->Width(), this->Height());
  }

  void WndProc(TMessage& m) override {
    switch (m.Msg) {
      case WM_PAINT:
        // A paint is clipped to the window's shape as it is when the paint
        // begins, so a rebuild that cuts a new shape goes first: this paint
        // then covers the new shape, and the parent repaints what it freed.
        if (m.WParam == 0 && ShapesWindow() && FLook->RegionChanged) RebuildStaleCache();
        break;
      case WM_ERASEBKGND:
        if (!PaintsItself()) break;
        m.Result = 1;
        return;
      case CM_TEXTCHANGED:
        TextChanged();
        return;
      default:
        break;
    }
    const bool consumed = PassToStyle(*this, FLook.get(), m);
    if (m.Msg == QM_REPAINT || m.Msg == QM_SKINREMOVED) CutNewShape();
    if (consumed) return;
    TBase::WndProc(m);
  }

  std::unique_ptr<TBinding> FLook;

 private:
  // The rebuild a paint does when the cache is stale.
  void RebuildStaleCache() {
    if (FLook->BGChanged && RebuildsOnPaint() && skeleton::CanPaint(*this) && PaintsItself()) RebuildCache();
  }
  // A skin switch gives every shown control that shapes its window its new
  // shape at once, inside the switch: the parents then repaint what the new
  // shapes free in one paint each, not once for every child. A control that
  // shows its parent's picture is rebuilt again when it paints, over the
  // parent's new picture.
  void CutNewShape() {
    if (!ShapesWindow() || !FLook->RegionChanged || !this->HandleAllocated() ||
        !IsWindowVisible(this->HandleValue()))
      return;
    RebuildStaleCache();
    if (FLook->GetParentCache().Ready) FLook->BGChanged = true;
  }
  void ResolveSkin() {
    FSkinResolved = true;
    FLook->ResolveSkin();
  }
  bool FSkinResolved = false;  // the section is looked up once the class is whole
  int FCacheBuilds = 0;
};

}  // namespace velmora
