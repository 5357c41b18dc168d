#pragma once
// TOwnedRgn: a region created and freed by the same code. It deletes its
// region when it goes (also when the code between raises), moves but never
// copies, and combines with regions and rectangles in place.
#include "platform/graphics/Region.h"

namespace velmora {

class TOwnedRgn {
 public:
  TOwnedRgn() = default;
  // Takes over a region made elsewhere (null: none).
  explicit TOwnedRgn(HRGN r) : FRgn(r) {}
  explicit TOwnedRgn(const TRect& r) : FRgn(CreateRectRgnIndirect(r)) {}
  TOwnedRgn(int left, int top, int right, int bottom) : FRgn(CreateRectRgn(left, top, right, bottom)) {}
  TOwnedRgn(TOwnedRgn&& o) noexcept : FRgn(o.FRgn) { o.FRgn = nullptr; }
  TOwnedRgn& operator=(TOwnedRgn&& o) noexcept {
    if (this != &o) {
      Reset();
      FRgn = o.FRgn;
      o.FRgn = nullptr;
    }
    return *this;
  }
  TOwnedRgn(const TOwnedRgn&) = delete;
  TOwnedRgn& operator=(const TOwnedRgn&) = delete;
  ~TOwnedRgn() { Reset(); }

  HRGN Get() const { return FRgn; }
  // Hands the region over to the caller, who frees it from then on.
  HRGN Release() {
    HRGN r = FRgn;
    FRgn = nullptr;
    return r;
  }
  // Frees the region held and takes r (null: none).
  void Reset(HRGN r = nullptr) {
    if (FRgn) DeleteObject(FRgn);
    FRgn = r;
  }
  explicit operator bool() const { return FRgn != nullptr; }
  // No region, or one without pixels.
  bool IsEmpty() const;
  // The bounds; empty for no region.
  TRect Box() const;
  // In place: the region itself with other, or with a rectangle. The
  // rectangle forms spare a region combination where the result is plain
  // from the region's box. Nothing happens without a region.
  void Union(HRGN other) { CombineRgn(FRgn, FRgn, other, RGN_OR); }
  void Union(const TRect& r);
  void Intersect(HRGN other) { CombineRgn(FRgn, FRgn, other, RGN_AND); }
  void Intersect(const TRect& r);
  void Subtract(HRGN other) { CombineRgn(FRgn, FRgn, other, RGN_DIFF); }
  void Subtract(const TRect& r);
  void Offset(int dx, int dy) { OffsetRgn(FRgn, dx, dy); }
  // A region of its own with the same pixels.
  TOwnedRgn Copy() const { return TOwnedRgn(DuplicateRgn(FRgn)); }

 private:
  HRGN FRgn = nullptr;
};

}  // namespace velmora
