// Exhaustive tests of the rounding helpers over their whole input ranges.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>

#include "graphics/qAlphaGraphMath.h"

namespace velmora {
namespace {

// Nearest integer to num / den with ties to even, decided by comparing
// 2 * num with the odd multiples of den: independent of the helpers.
int64_t ExactRound(int64_t num, int64_t den) {
  int64_t q = num / den;
  int64_t twice = 2 * num - 2 * q * den;  // 2 * remainder
  if (twice > den || (twice == den && q % 2 != 0)) ++q;
  return q;
}

TEST(RoundingHelpers, RoundHalfEvenDivMatchesExactFractionForEveryDenominatorInUse) {
  for (unsigned den : {100u, 256u, 768u})
    for (unsigned num = 0; num <= 200000; ++num)
      ASSERT_EQ(RoundHalfEvenDiv(num, den), ExactRound(num, den)) << num << "/" << den;
}

TEST(RoundingHelpers, RoundHalfEvenDiv256BranchFreeFormEqualsDivision) {
  for (unsigned x = 0; x <= 65280; ++x) ASSERT_EQ(RoundHalfEvenDiv256(x), RoundHalfEvenDiv(x, 256)) << x;
  EXPECT_EQ(RoundHalfEvenDiv256(128), 0u);  // 0.5 -> 0
  EXPECT_EQ(RoundHalfEvenDiv256(384), 2u);  // 1.5 -> 2
  EXPECT_EQ(RoundHalfEvenDiv256(385), 2u);
}

TEST(RoundingHelpers, Div256TruncatesOverTheWholeProductRange) {
  for (unsigned x = 0; x <= 65535 + 255; ++x) ASSERT_EQ(Div256(x), x / 256) << x;
}

TEST(RoundingHelpers, RoundHalfEvenOnDoublesSendsHalvesToTheEvenSide) {
  for (int twice = -4000; twice <= 4000; ++twice) {
    const double x = twice / 2.0;
    int expected = static_cast<int>(ExactRound(int64_t(twice) + 4000, 2)) - 2000;
    ASSERT_EQ(RoundHalfEven(x), expected) << x;
    // Just beside a half the nearest integer wins whatever the parity.
    ASSERT_EQ(RoundHalfEven(std::nextafter(x, 1e9)), static_cast<int>(std::floor(x + 0.5))) << x;
    ASSERT_EQ(RoundHalfEven(std::nextafter(x, -1e9)), static_cast<int>(std::ceil(x - 0.5))) << x;
  }
  EXPECT_EQ(RoundHalfEven(126.50390625), 127);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
}

TEST(RoundingHelpers, RoundHalfEvenIgnoresTheRoundingModeAndSurvivesJunk) {
  std::fesetround(FE_UPWARD);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(2.4), 2);
  std::fesetround(FE_TONEAREST);
  EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
  EXPECT_EQ(RoundHalfEven(1e300), 2147483647);
  EXPECT_EQ(RoundHalfEven(-1e300), -2147483647 - 1);
}

TEST(RoundingHelpers, LevelsFromPercentages) {
  for (unsigned p = 0; p <= 100; ++p) {
    ASSERT_EQ(LevelFromPercent255(p), p * 255 / 100);
    ASSERT_EQ(LevelFromPercent256(p), p * 256 / 100);
  }
  EXPECT_EQ(LevelFromPercent255(50), 127u);
  EXPECT_EQ(LevelFromPercent255(100), 255u);
  EXPECT_EQ(LevelFromPercent256(60), 153u);
  EXPECT_EQ(LevelFromPercent256(100), 256u);
  EXPECT_EQ(TripleLevel(127), 0x7F7F7Fu);
}

TEST(BlendFormulas, Level256BlendEqualsTheExactDoubleFormulaForEveryInput) {
  // (D - S) * L / 256 + S is exact in double, so the default rounding mode
  // (nearest, ties to even) gives the defined result directly.
  for (unsigned l = 0; l <= 256; ++l)
    for (unsigned d = 0; d < 256; ++d)
      for (unsigned s = 0; s < 256; ++s) {
        double v = (double(d) - double(s)) * (l / 256.0) + s;
        ASSERT_EQ(BlendChannel256(d, s, l), static_cast<unsigned>(std::nearbyint(v)))
            << d << " " << s << " " << l;
      }
  EXPECT_EQ(BlendChannel256(200, 10, 0), 10);
  EXPECT_EQ(BlendChannel256(200, 10, 256), 200);
}

TEST(BlendFormulas, Level768BlendRoundsTheExactFraction) {
  for (unsigned sum = 0; sum <= 765; ++sum)
    for (unsigned d = 0; d < 256; ++d)
      for (unsigned s = 0; s < 256; ++s)
        ASSERT_EQ(BlendChannel768(d, s, sum), ExactRound(d * sum + s * (768 - sum), 768))
            << d << " " << s << " " << sum;
  // A half-transparent background (t = 127, three bytes) of black over white.
  EXPECT_EQ(BlendChannel768(255, 0, 381), 127);
  // Equal level bytes make sum / 768 the same fraction as L / 256.
  for (unsigned l = 0; l <= 255; ++l) ASSERT_EQ(BlendChannel768(77, 201, 3 * l), BlendChannel256(77, 201, l));
}

TEST(BlendFormulas, FillChannelOverAllValuesColoursAndPercentages) {
  for (unsigned p = 0; p <= 100; ++p)
    for (unsigned ch = 0; ch < 256; ++ch)
      for (unsigned c = 0; c < 256; ++c) {
        const unsigned num = p * ch + (100 - p) * c;
        const unsigned got = FillChannel(ch, c, p);
        ASSERT_EQ(got, ExactRound(num, 100)) << ch << " " << c << " " << p;
        if (num % 100 != 50) {
          // Away from ties the double form e * ch + f * C agrees.
          const double e = p / 100.0;
          ASSERT_EQ(got, static_cast<unsigned>(RoundHalfEven(e * ch + (1 - e) * c)));
        } else {
          ASSERT_EQ(got % 2, 0u) << "ties go to the even neighbour";
        }
      }
  EXPECT_EQ(FillChannel(0, 255, 50), 128);  // 127.5 -> 128
  EXPECT_EQ(FillChannel(2, 255, 50), 128);  // 128.5 -> 128
  EXPECT_EQ(FillChannel(17, 99, 0), 99);
  EXPECT_EQ(FillChannel(17, 99, 100), 17);
}

TEST(BlendFormulas, MaskAndOpacityChannelsTruncate) {
  for (unsigned a = 0; a < 256; ++a)
    for (unsigned d = 0; d < 256; ++d)
      for (unsigned s = 0; s < 256; ++s) {
        ASSERT_EQ(MaskChannel(d, a, s), (d * a + s * (255 - a)) / 256);
        ASSERT_EQ(OpacityChannel(d, s, a), (d * a + s * (256 - a)) / 256);
      }
  EXPECT_EQ(MaskChannel(255, 255, 0), 254);  // white mask keeps 255/256 of the pixel
  EXPECT_EQ(MaskChannel(0, 0, 255), 254);    // black mask gives 255/256 of the colour
  EXPECT_EQ(OpacityChannel(255, 0, 255), 254);
  EXPECT_EQ(OpacityChannel(255, 0, 0), 0);
}

TEST(BlendFormulas, GrayIsTheTruncatedMean) {
  EXPECT_EQ(GrayOf(255, 255, 254), 254);
  EXPECT_EQ(GrayOf(0, 0, 2), 0);
  EXPECT_EQ(GrayOf(10, 20, 30), 20);
}

}  // namespace
}  // namespace velmora
