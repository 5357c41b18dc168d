#pragma once
// TqCommonData binds a control that carries no full style object to the
// active skin: it remembers the control's skin section, resolves the section
// and its border mask on every skin switch, holds the control's 24-bit cache
// bitmap, tracks focus and mouse-over, and answers the skin messages and the
// parent side of the transparency protocol (QM_GETCACHE) for its control.
//
// What an owning control does:
//   1. creates it (with the cache flag unless it paints into another cache)
//      and writes KindCode;
//   2. calls ResolveSkin in its loaded step (or after run-time creation);
//   3. passes every message through HandleMessage first;
//   4. paints: when BGChanged, rebuilds the cache (PrepareCache does the
//      usual rebuild), then copies it with CopyToDC.
#include <memory>

#include "foundation/qConst.h"
#include "foundation/qMessages.h"
#include "platform/base/TPersistent.h"
#include "platform/graphics/Region.h"
#include "platform/windows/Messages.h"

namespace velmora {

class DC;
using HDC = DC*;
class TBitmap;
class TControl;

class TqCommonData : public TPersistent {
  VELMORA_CLASS(TqCommonData, TPersistent)
 public:
  // owner: the control (or any object, for the class-name default).
  TqCommonData(TObject* owner, bool withCache);
  ~TqCommonData() override;
  TqCommonData(const TqCommonData&) = delete;
  TqCommonData& operator=(const TqCommonData&) = delete;

  // ---- published
  const String& SkinSection() const { return FSkinSection; }
  // Equal: nothing. Otherwise stores it (empty = the owner's class name),
  // resolves the indexes, sets RegionChanged and invalidates.
  void SetSkinSection(const String& v);

  // ---- fields
  int BorderIndex = -1;
  int SkinIndex = -1;
  bool RegionChanged = true;
  bool BGChanged = true;
  TControl* OwnerControl = nullptr;  // not owned
  TObject* OwnerObject = nullptr;    // not owned
  HRGN Region = nullptr;             // the region under construction (owned until applied)
  int KindCode = kind::None;
  bool Focused = false;
  bool MouseAbove = false;

  TBitmap* CacheBmp() const { return FCacheBmp.get(); }

  // ---- operations
  void UpdateCacheSize();
  void ResolveSkin();
  void Invalidate();
  bool IsHot() const;
  TqCacheInfo GetParentCache() const;
  void CopyToDC(HDC dc, int x, int y, int w, int h);
  // True when the message is consumed (the pack's skin range).
  bool HandleMessage(TMessage& m);

  // Starts Region as the full control when RegionChanged is set.
  void BeginRegion();
  // Applies Region to the window when RegionChanged was set and clears it.
  void ApplyRegion();
  // The whole cache rebuild for a control that paints its section as it
  // stands (state 0 normal, 1 hot, 2 pressed): the section background over
  // the parent's, the border mask cutting the region, the region applied.
  // Returns at once when the cache is clean; false when painting failed
  // (BGChanged stays set). Without a valid section nothing is painted: the
  // owner paints from its own properties.
  bool PrepareCache(int state, bool fillCentre = false);

 private:
  void Resolve();
  void HandleSkinMessage(TMessage& m);
  std::unique_ptr<TBitmap> FCacheBmp;
  String FSkinSection;
};

}  // namespace velmora
