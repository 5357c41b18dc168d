#pragma once
// The region object behind an HRGN, shared by the region and DC code.
#include <pixman.h>

#include "platform/graphics/DCGeometry_p.h"
#include "platform/graphics/Region.h"

namespace velmora {

struct RegionObject : GdiObject {
  RegionObject() : GdiObject(GdiKind::Region) { pixman_region32_init(&Rgn); }
  ~RegionObject() override { pixman_region32_fini(&Rgn); }
  // Regions come and go at every invalidation and paint of every window: the
  // memory of freed ones is kept and handed out again.
  static void* operator new(size_t size);
  static void operator delete(void* p, size_t size);
  pixman_region32_t Rgn;
};

// A value wrapper of a pixman region for internal state (DC clips). Regions
// without rectangles of their own (empty, or one rectangle in the extents)
// are copied, moved and dropped here as pixman would, without calling it:
// device context states carry one at every SaveDC, RestoreDC and reset.
class PixRegion {
 public:
  PixRegion() : FRgn(EmptyRgn()) {}
  explicit PixRegion(const TRect& given) {
    const TRect r = ClampRect(given);
    if (r.IsEmpty())
      pixman_region32_init(&FRgn);
    else
      pixman_region32_init_rect(&FRgn, r.Left, r.Top, unsigned(r.Width()), unsigned(r.Height()));
  }
  PixRegion(const PixRegion& o) : FRgn(EmptyRgn()) {
    if (!Owns(o.FRgn))
      FRgn = o.FRgn;
    else
      pixman_region32_copy(&FRgn, const_cast<pixman_region32_t*>(&o.FRgn));
  }
  PixRegion& operator=(const PixRegion& o) {
    if (this == &o) return *this;
    if (Owns(o.FRgn)) {
      pixman_region32_copy(&FRgn, const_cast<pixman_region32_t*>(&o.FRgn));
    } else {
      Free();
      FRgn = o.FRgn;
    }
    return *this;
  }
  // Moves hand over the rectangles (a pixman region is its extents and a
  // pointer to them) and leave the source empty.
  PixRegion(PixRegion&& o) noexcept : FRgn(o.FRgn) { o.FRgn = EmptyRgn(); }
  PixRegion& operator=(PixRegion&& o) noexcept {
    if (this != &o) {
      Free();
      FRgn = o.FRgn;
      o.FRgn = EmptyRgn();
    }
    return *this;
  }
  ~PixRegion() { Free(); }

  pixman_region32_t* Get() { return &FRgn; }
  const pixman_region32_t* Get() const { return &FRgn; }
  bool Empty() const { return !pixman_region32_not_empty(const_cast<pixman_region32_t*>(&FRgn)); }
  TRect Bounds() const;
  void Intersect(const TRect& r);
  void Intersect(const PixRegion& o);
  void Subtract(const TRect& r);
  void Translate(int dx, int dy) { pixman_region32_translate(&FRgn, dx, dy); }
  const pixman_box32_t* Rects(int* count) const {
    return pixman_region32_rectangles(const_cast<pixman_region32_t*>(&FRgn), count);
  }
  // How many rectangles the region has room for in memory of its own.
  long Room() const { return Owns(FRgn) ? FRgn.data->size : 0; }

 private:
  // Whether a region has rectangles in memory of its own (pixman's test before freeing).
  static bool Owns(const pixman_region32_t& r) { return r.data && r.data->size; }
  // An empty region as pixman_region32_init makes it (pointing to pixman's shared empty data).
  static const pixman_region32_t& EmptyRgn() {
    static const pixman_region32_t empty = [] {
      pixman_region32_t r;
      pixman_region32_init(&r);
      return r;
    }();
    return empty;
  }
  void Free() {
    if (Owns(FRgn)) pixman_region32_fini(&FRgn);
  }
  pixman_region32_t FRgn;
};

inline TRect BoxToRect(const pixman_box32_t& b) {
  return {b.x1, b.y1, b.x2, b.y2};
}

}  // namespace velmora
