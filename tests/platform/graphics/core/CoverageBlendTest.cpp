// The coverage blend of glyphs, checked over its whole input range.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/TextBlend_p.h"

namespace velmora {
namespace {

TEST(CoverageBlend, RoundsToNearestOverEveryInput) {
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned d = 0; d < 256; ++d)
      for (unsigned c = 0; c < 256; ++c) {
        const double exact = (c * a + d * (255.0 - a)) / 255.0;
        const uint8_t got = MixCoverage(uint8_t(d), uint8_t(c), a);
        ASSERT_LE(std::abs(got - exact), 0.5) << d << " " << c << " " << a;
      }
}

TEST(CoverageBlend, EndsAreExact) {
  for (unsigned v = 0; v < 256; ++v) {
    EXPECT_EQ(MixCoverage(uint8_t(v), 200, 0), v);
    EXPECT_EQ(MixCoverage(17, uint8_t(v), 255), v);
    EXPECT_EQ(MixCoverage(uint8_t(v), uint8_t(v), 128), v);  // same colours stay
  }
}

}  // namespace
}  // namespace velmora
