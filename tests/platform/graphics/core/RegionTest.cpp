#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Region.h"
#include "platform/graphics/Region_p.h"

namespace velmora {
namespace {

// Owns a region for the length of a test.
struct Rgn {
  HRGN h;
  explicit Rgn(HRGN r) : h(r) {}
  Rgn(int l, int t, int r, int b) : h(CreateRectRgn(l, t, r, b)) {}
  ~Rgn() { DeleteObject(h); }
  operator HRGN() const { return h; }
};

struct CombineCase {
  const char* name;
  int mode;
  int expectedKind;
  std::vector<TRect> rects;
};

TEST(Region, CombineTable) {
  // a = (0,0,10,10), b = (5,5,15,15)
  const std::vector<CombineCase> cases = {
      {"and", RGN_AND, SIMPLEREGION, {{5, 5, 10, 10}}},
      {"or", RGN_OR, COMPLEXREGION, {{0, 0, 10, 5}, {0, 5, 15, 10}, {5, 10, 15, 15}}},
      {"diff", RGN_DIFF, COMPLEXREGION, {{0, 0, 10, 5}, {0, 5, 5, 10}}},
      {"xor", RGN_XOR, COMPLEXREGION, {{0, 0, 10, 5}, {0, 5, 5, 10}, {10, 5, 15, 10}, {5, 10, 15, 15}}},
      {"copy", RGN_COPY, SIMPLEREGION, {{0, 0, 10, 10}}},
  };
  for (const CombineCase& c : cases) {
    Rgn a(0, 0, 10, 10), b(5, 5, 15, 15), dst(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(dst, a, b, c.mode), c.expectedKind) << c.name;
    EXPECT_EQ(GetRegionRects(dst), c.rects) << c.name;
  }
}

TEST(Region, CombineIntoASourceAndDisjointAnd) {
  Rgn a(0, 0, 10, 10), b(5, 5, 15, 15);
  EXPECT_EQ(CombineRgn(a, a, b, RGN_XOR), COMPLEXREGION);  // dst is a source
  EXPECT_TRUE(PtInRegion(a, 0, 0));
  EXPECT_FALSE(PtInRegion(a, 7, 7));
  EXPECT_TRUE(PtInRegion(a, 14, 14));
  Rgn c(20, 20, 30, 30), d(0, 0, 0, 0);
  EXPECT_EQ(CombineRgn(d, b, c, RGN_AND), NULLREGION);
  TRect box{1, 2, 3, 4};
  EXPECT_EQ(GetRgnBox(d, &box), NULLREGION);
  EXPECT_EQ(box, TRect{});
  EXPECT_EQ(CombineRgn(d, nullptr, c, RGN_OR), ERROR);
  EXPECT_EQ(CombineRgn(d, b, c, 99), ERROR);
}

TEST(Region, OffsetContainsBoundsAndEquality) {
  Rgn a(0, 0, 10, 10);
  EXPECT_EQ(OffsetRgn(a, 5, -2), SIMPLEREGION);
  TRect box;
  EXPECT_EQ(GetRgnBox(a, &box), SIMPLEREGION);
  EXPECT_EQ(box, (TRect{5, -2, 15, 8}));
  // Exclusive right and bottom edges.
  EXPECT_TRUE(PtInRegion(a, 5, -2));
  EXPECT_TRUE(PtInRegion(a, 14, 7));
  EXPECT_FALSE(PtInRegion(a, 15, 7));
  EXPECT_FALSE(PtInRegion(a, 14, 8));
  EXPECT_TRUE(RectInRegion(a, {14, 7, 20, 20}));
  EXPECT_FALSE(RectInRegion(a, {15, 0, 20, 20}));
  EXPECT_FALSE(RectInRegion(a, {6, 0, 6, 5}));  // an empty rectangle meets nothing
  Rgn b(5, -2, 15, 8);
  EXPECT_TRUE(EqualRgn(a, b));
  SetRectRgn(b, 5, -2, 15, 9);
  EXPECT_FALSE(EqualRgn(a, b));
}

TEST(Region, EmptyAndInvertedRectanglesAreEmpty) {
  Rgn a(10, 10, 5, 20);
  EXPECT_EQ(RegionComplexity(a), NULLREGION);
  EXPECT_TRUE(GetRegionRects(a).empty());
}

TEST(Region, ManyOneRowCutsStayBanded) {
  // Cutting single-row runs out of a rectangle, as mask cutting does.
  Rgn r(0, 0, 100, 50);
  for (int y = 0; y < 50; ++y) {
    Rgn cut(0, y, 3 + y % 5, y + 1);
    CombineRgn(r, r, cut, RGN_DIFF);
  }
  EXPECT_FALSE(PtInRegion(r, 0, 0));
  EXPECT_TRUE(PtInRegion(r, 3, 0));
  EXPECT_FALSE(PtInRegion(r, 6, 4));
  EXPECT_TRUE(PtInRegion(r, 7, 4));
  const auto rects = GetRegionRects(r);
  for (size_t i = 1; i < rects.size(); ++i) EXPECT_LE(rects[i - 1].Top, rects[i].Top);
  Rgn copy(CreateRgnFromRects(rects));
  EXPECT_TRUE(EqualRgn(copy, r));
}

TEST(Region, SoftCornersUnion) {
  // The union of (1, 0, w - 1, h) and (0, 1, w, h - 1) cuts one pixel off each corner.
  Rgn a(1, 0, 9, 6), b(0, 1, 10, 5);
  CombineRgn(a, a, b, RGN_OR);
  EXPECT_FALSE(PtInRegion(a, 0, 0));
  EXPECT_FALSE(PtInRegion(a, 9, 5));
  EXPECT_TRUE(PtInRegion(a, 1, 0));
  EXPECT_TRUE(PtInRegion(a, 0, 1));
  EXPECT_EQ(GetRegionRects(a).size(), 3u);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Freed regions are handed out again: each new one holds what it was made
// with and nothing of the region that had its memory before, however many
// come and go at once.
TEST(Region, RegionsMadeAfterOthersWereFreedHoldOnlyTheirOwnPixels) {
  for (int count : {1, 3, 5000}) {
    std::vector<HRGN> old;
    for (int i = 0; i < count; ++i) old.push_back(CreateEllipticRgn(0, 0, 40 + i % 7, 30));
    for (HRGN r : old) DeleteObject(r);
    std::vector<HRGN> made;
    for (int i = 0; i < count; ++i) {
      made.push_back(i % 3 == 0   ? CreateRectRgn(0, 0, 0, 0)
                     : i % 3 == 1 ? CreateRectRgn(5, 6, 7, 8)
                                  : DuplicateRgn(made[size_t(i - 1)]));
    }
    for (size_t i = 0; i < made.size(); ++i) {
      TRect box;
      const int kind = GetRgnBox(made[i], &box);
      if (i % 3 == 0) {
        EXPECT_EQ(kind, NULLREGION) << count << " " << i;
      } else {
        EXPECT_EQ(kind, SIMPLEREGION) << count << " " << i;
        EXPECT_EQ(box, (TRect{5, 6, 7, 8})) << count << " " << i;
      }
    }
    for (HRGN r : made) DeleteObject(r);
  }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

PixRegion PixShape(int kind) {
  switch (kind) {
    case 0:
      return PixRegion();
    case 1:
      return PixRegion(TRect{2, 3, 9, 7});
    default: {
      PixRegion r(TRect{0, 0, 10, 10});
      r.Subtract(TRect{3, 3, 6, 6});
      return r;
    }
  }
}

bool Same(const PixRegion& a, const PixRegion& b) {
  return pixman_region32_equal(const_cast<pixman_region32_t*>(a.Get()),
                               const_cast<pixman_region32_t*>(b.Get()));
}

// Copies and moves of internal regions give what pixman's own copy gives,
// whatever the target held, and leave a moved-from region empty and usable.
TEST(Region, InternalRegionsCopyAndMoveAsPixmanDoes) {
  for (int from = 0; from < 3; ++from) {
    const PixRegion source = PixShape(from);
    pixman_region32_t plain;
    pixman_region32_init(&plain);
    pixman_region32_copy(&plain, const_cast<pixman_region32_t*>(source.Get()));
    ASSERT_TRUE(pixman_region32_equal(&plain, const_cast<pixman_region32_t*>(source.Get())));
    for (int onto = 0; onto < 3; ++onto) {
      const PixRegion constructed(source);
      EXPECT_TRUE(pixman_region32_equal(&plain, const_cast<pixman_region32_t*>(constructed.Get()))) << from;
      PixRegion assigned = PixShape(onto);
      assigned = source;
      EXPECT_TRUE(Same(assigned, source)) << from << " onto " << onto;
      PixRegion moving(source);
      PixRegion moved = PixShape(onto);
      moved = std::move(moving);
      EXPECT_TRUE(Same(moved, source)) << from << " moved onto " << onto;
      EXPECT_TRUE(moving.Empty());
      PixRegion taken(std::move(moved));
      EXPECT_TRUE(Same(taken, source)) << from;
      EXPECT_TRUE(moved.Empty());
      // Both stay usable: the emptied one takes a rectangle, the other a cut.
      moved.Intersect(TRect{0, 0, 4, 4});
      EXPECT_TRUE(moved.Empty());
      moved = PixShape(2);
      EXPECT_TRUE(Same(moved, PixShape(2)));
      taken.Subtract(TRect{0, 0, 1, 100});
      pixman_region32_t cut;
      pixman_region32_init_rect(&cut, 0, 0, 1, 100);
      pixman_region32_t expect;
      pixman_region32_init(&expect);
      pixman_region32_subtract(&expect, &plain, &cut);
      EXPECT_TRUE(pixman_region32_equal(&expect, taken.Get())) << from;
      pixman_region32_fini(&expect);
      pixman_region32_fini(&cut);
    }
    pixman_region32_fini(&plain);
  }
}

}  // namespace
}  // namespace velmora
