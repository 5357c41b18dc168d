#pragma once
// What binds a cached control to the active skin, whatever object does it
// (a style object of the qLook family or a bare TqCommonData): the section's
// row and border mask indexes, focus and mouse-over, the control's 24-bit
// cache bitmap and the two dirty flags that drive its repaints.
//
//   BGChanged      the cache is stale: rebuild it before the next copy
//   RegionChanged  cut the window region again with the next rebuild
//
// An ordinary exposure only copies the cache. The control skeleton
// (core/qSkinnedControl.h) works through this interface alone.
#include <memory>

#include "foundation/qConst.h"
#include "foundation/qMessages.h"
#include "platform/graphics/Region.h"
#include "platform/windows/Messages.h"

namespace velmora {

class DC;
using HDC = DC*;
class TBitmap;
class TControl;

class TqSkinBinding : public IqKindHolder {
 public:
  TqSkinBinding() = default;
  ~TqSkinBinding() override;
  TqSkinBinding(const TqSkinBinding&) = delete;
  TqSkinBinding& operator=(const TqSkinBinding&) = delete;

  // ---- state
  // The three numbers and the four flags side by side: no padding between them.
  int BorderIndex = -1;  // mask list index of the section's "BORDERSMASK", -1 = none
  int SkinIndex = -1;    // general data row of the section, -1 = none
  int KindCode = kind::None;
  bool RegionChanged = true;
  bool BGChanged = true;
  bool Focused = false;
  bool MouseAbove = false;
  HRGN Region = nullptr;  // the window region under construction (owned until applied)

  TBitmap* CacheBmp() const { return FCacheBmp.get(); }
  int Kind() const override { return KindCode; }

  // ---- what each binding does in its own way
  // Looks the section and its border mask up again.
  virtual void ResolveSkin() = 0;
  virtual void Invalidate() = 0;
  virtual bool IsHot() const = 0;
  // The cache takes the control's size and 24 bits per pixel.
  virtual void UpdateCacheSize() = 0;
  // The parent's published background (QM_GETCACHE), copied at once.
  virtual TqCacheInfo GetParentCache() const = 0;
  // Copies that rectangle of the cache to the same place of the context.
  virtual void CopyToDC(HDC dc, int x, int y, int w, int h) = 0;
  // The control passes every message here first; true when consumed.
  virtual bool HandleMessage(TMessage& m) = 0;

 protected:
  // Creates the cache (empty, 24 bits per pixel) when there is none.
  void MakeCache();
  // Sizes an existing cache, changing only what differs.
  void SizeCache(int width, int height);
  // One block copy of the cache's pixels (nothing without pixels).
  void BlitCache(HDC dc, int x, int y, int w, int h) const;
  // Answers QM_GETCACHE as a parent: the cache at offsets 0, Ready when
  // `ready` holds and there is a cache.
  void AnswerGetCache(bool ready) const;

 private:
  std::unique_ptr<TBitmap> FCacheBmp;
};

// A skinned control's message goes to its binding first. True when the
// binding consumed it; mouse enter and leave then still reach the control's
// OnMouseEnter and OnMouseLeave.
bool PassToStyle(TControl& control, TqSkinBinding* binding, TMessage& m);

}  // namespace velmora
