// The window system's owned regions combine with rectangles through short
// cuts; every result must be the region CombineRgn gives with a rectangular
// region.
#include <gtest/gtest.h>

#include "platform/windows/Wnd_p.h"

namespace velmora::wnd {
namespace {

// Gives an empty region, a rectangle, an L or an ellipse, the last three laid out within the same
// bounds, (10, 10) to (50, 40). The caller owns the result.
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

TEST(RegionForms, RectangleFormsEqualCombiningWithARectangularRegion) {
  // An empty one, one of no width, and others inside, around, equal to, across or clear of the
  // shapes; two match the bars of the L exactly.
  const TRect rects[] = {
      {0, 0, 0, 0},     {20, 20, 30, 30},  {5, 5, 60, 60},   {10, 10, 50, 40},
      {0, 0, 30, 15},   {45, 35, 80, 80},  {60, 60, 70, 70}, {10, 10, 50, 20},
      {15, 0, 16, 100}, {-5, 12, 100, 13}, {30, 25, 30, 35}, {10, 20, 20, 40},
  };
  const struct {
    const char* Name;
    int Mode;
    void (TRgn::*Op)(const TRect&);
  } ops[] = {{"union", RGN_OR, &TRgn::Union},
             {"intersect", RGN_AND, &TRgn::Intersect},
             {"subtract", RGN_DIFF, &TRgn::Subtract}};
  for (int shape = 0; shape < 4; ++shape)
    for (const TRect& r : rects)
      for (const auto& op : ops) {
        // Each operation changes its region in place, so both sides start from a fresh shape for
        // each of the 4 x 12 x 3 = 144 combinations.
        TRgn fast(Shape(shape));
        (fast.*op.Op)(r);
        TRgn plain(Shape(shape));
        TRgn rr(CreateRectRgnIndirect(r));
        CombineRgn(plain.Get(), plain.Get(), rr.Get(), op.Mode);
        EXPECT_TRUE(EqualRgn(fast.Get(), plain.Get())) << op.Name << " shape " << shape << " with " << r.Left
                                                       << "," << r.Top << "," << r.Right << "," << r.Bottom;
        EXPECT_EQ(fast.Box(), plain.Box());
      }
}

}  // namespace
}  // namespace velmora::wnd
