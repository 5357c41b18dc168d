// The coverage blend of glyphs, checked over its whole input range.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// Every kernel equals the plain loop on blocks of every width, with coverage
// runs of 0 and 255 among the greys, and writes nothing outside the block (the
// bytes around and between its rows are guards).
TEST(CoverageBlend, EveryRowKernelEqualsThePlainLoop) {
  std::vector<TCoverageRows> kernels{BlendCoverageRows24Kernel()};
  if (TCoverageRows shuffle = BlendCoverageRows24Shuffle()) kernels.push_back(shuffle);
  uint32_t seed = 99;
  auto next = [&] {
    seed = seed * 1103515245u + 12345u;
    return uint8_t(seed >> 16);
  };
  const uint32_t colors[] = {0x000000, 0xFFFFFF, 0x3366CC};
  const int rows = 3;
  for (TCoverageRows kernel : kernels)
    for (uint32_t color : colors)
      for (int n = 0; n <= 300; n += n < 40 ? 1 : 37) {
        std::vector<uint8_t> cov(size_t(n) * rows);  // exactly the block: nothing past it is read
        for (uint8_t& a : cov) {
          const uint8_t r = next();
          a = r < 64 ? 0 : r < 128 ? 255 : next();
        }
        const int stride = n * 3 + 7;
        std::vector<uint8_t> want(size_t(stride) * rows + 32);
        for (uint8_t& b : want) b = next();
        std::vector<uint8_t> got = want;
        BlendCoverageRows24Plain(want.data() + 16, stride, cov.data(), n, n, rows, color);
        kernel(got.data() + 16, stride, cov.data(), n, n, rows, color);
        ASSERT_EQ(got, want) << "width " << n << " colour " << color;
      }
}

}  // namespace
}  // namespace velmora
