// Owned regions: they free what they hold when they go, hand it over on
// Release and in moves; and they combine with rectangles through short cuts,
// whose every result must be the region CombineRgn gives with a rectangular
// region.
#include <gtest/gtest.h>

#include <utility>

#include "platform/graphics/OwnedRgn.h"

namespace velmora {
namespace {

HRGN Shape(int kind) {
  switch (kind) {
    case 0:
      return CreateRectRgn(0, 0, 0, 0);
    case 1:
      return CreateRectRgn(10, 10, 50, 40);
    case 2: {
      HRGN l = CreateRectRgn(10, 10, 50, 20);
      HRGN foot = CreateRectRgn(10, 20, 20, 40);
      CombineRgn(l, l, foot, RGN_OR);
      DeleteObject(foot);
      return l;
    }
    default:
      return CreateEllipticRgn(10, 10, 50, 40);
  }
}

TEST(OwnedRgn, RectangleFormsEqualCombiningWithARectangularRegion) {
  const TRect rects[] = {
      {0, 0, 0, 0},     {20, 20, 30, 30},  {5, 5, 60, 60},   {10, 10, 50, 40},
      {0, 0, 30, 15},   {45, 35, 80, 80},  {60, 60, 70, 70}, {10, 10, 50, 20},
      {15, 0, 16, 100}, {-5, 12, 100, 13}, {30, 25, 30, 35}, {10, 20, 20, 40},
  };
  const struct {
    const char* Name;
    int Mode;
    void (TOwnedRgn::*Op)(const TRect&);
  } ops[] = {{"union", RGN_OR, &TOwnedRgn::Union},
             {"intersect", RGN_AND, &TOwnedRgn::Intersect},
             {"subtract", RGN_DIFF, &TOwnedRgn::Subtract}};
  for (int shape = 0; shape < 4; ++shape)
    for (const TRect& r : rects)
      for (const auto& op : ops) {
        TOwnedRgn fast(Shape(shape));
        (fast.*op.Op)(r);
        TOwnedRgn plain(Shape(shape));
        TOwnedRgn rr(CreateRectRgnIndirect(r));
        CombineRgn(plain.Get(), plain.Get(), rr.Get(), op.Mode);
        EXPECT_TRUE(EqualRgn(fast.Get(), plain.Get())) << op.Name << " shape " << shape << " with " << r.Left
                                                       << "," << r.Top << "," << r.Right << "," << r.Bottom;
        EXPECT_EQ(fast.Box(), plain.Box());
      }
}

// Ownership follows moves and Release; what is left behind is freed once
// (the sanitizers' run catches a leak or a second free).
TEST(OwnedRgn, OwnershipMovesAndIsGivenUp) {
  TOwnedRgn a(0, 0, 10, 10);
  EXPECT_TRUE(a);
  EXPECT_EQ(a.Box(), (TRect{0, 0, 10, 10}));
  TOwnedRgn b(std::move(a));
  EXPECT_FALSE(a);
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.Box(), TRect{});
  a = b.Copy();
  a.Offset(5, 0);
  EXPECT_EQ(a.Box(), (TRect{5, 0, 15, 10}));
  EXPECT_EQ(b.Box(), (TRect{0, 0, 10, 10}));
  b = std::move(a);
  EXPECT_EQ(b.Box(), (TRect{5, 0, 15, 10}));
  HRGN mine = b.Release();
  EXPECT_FALSE(b);
  EXPECT_TRUE(DeleteObject(mine));
  b.Reset(CreateRectRgn(1, 1, 2, 2));
  b.Reset(CreateRectRgn(3, 3, 4, 4));
  EXPECT_EQ(b.Box(), (TRect{3, 3, 4, 4}));
  // Combining with another region, and nothing at all without a region.
  TOwnedRgn other(TRect{3, 0, 4, 10});
  b.Union(other.Get());
  EXPECT_EQ(b.Box(), (TRect{3, 0, 4, 10}));
  b.Subtract(TRect{0, 0, 10, 5});
  EXPECT_EQ(b.Box(), (TRect{3, 5, 4, 10}));
  TOwnedRgn none;
  none.Union(TRect{0, 0, 5, 5});
  none.Intersect(other.Get());
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace velmora
