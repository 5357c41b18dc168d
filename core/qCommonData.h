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
#include "core/qSkinBinding.h"
#include "platform/base/TPersistent.h"

namespace velmora {

class TControl;

class TqCommonData : public TPersistent, public TqSkinBinding {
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

  // ---- fields (the binding's state is TqSkinBinding's)
  TControl* OwnerControl = nullptr;  // not owned
  TObject* OwnerObject = nullptr;    // not owned

  // ---- operations
  // Creates the cache when missing, then sizes it like the control.
  void UpdateCacheSize() override;
  void ResolveSkin() override;
  void Invalidate() override;
  bool IsHot() const override;
  TqCacheInfo GetParentCache() const override;
  void CopyToDC(HDC dc, int x, int y, int w, int h) override;
  // True when the message is consumed (the pack's skin range).
  bool HandleMessage(TMessage& m) override;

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
  // The painting part of it, into the cache as it is sized: the section
  // background over the parent's and the border mask, which cuts its key
  // colour out of Region (null: no region). What a control on the control
  // skeleton paints as its parts.
  void PaintSection(int state, bool fillCentre, HRGN region);

 private:
  void Resolve();
  void HandleSkinMessage(TMessage& m);
  String FSkinSection;
};

}  // namespace velmora
