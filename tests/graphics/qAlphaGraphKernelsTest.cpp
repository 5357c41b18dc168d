// The fast blend kernels against the scalar reference: bit-identical output
// over every input combination of the per-byte formulas, over every tail
// length and alignment, and over random rectangles, masks and levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "graphics/qAlphaGraphKernels.h"
#include "graphics/qAlphaGraphMath.h"

namespace velmora {
namespace {

const TqBlendKernels& Ref() {
  return ReferenceBlendKernels();
}

// Every vector table of this machine is compared with the reference.
class BlendKernelsVs : public ::testing::TestWithParam<const TqBlendKernels*> {
 protected:
  const TqBlendKernels& Fast() const { return *GetParam(); }
};

// The first entry is the reference itself, and comparing it with itself would prove nothing, so it
// is dropped. When it is the only table it stays, because an empty list would generate no tests at
// all.
std::vector<const TqBlendKernels*> VectorTables() {
  std::vector<const TqBlendKernels*> all = AvailableBlendKernels();
  if (all.size() > 1) all.erase(all.begin());
  return all;
}

// A pixel buffer with a view on it; rows padded like a bitmap's.
struct TBuffer {
  std::vector<uint8_t> Bytes;
  // Points into Bytes, so a copied TBuffer still views the original's memory until its View.Bits
  // is set again.
  TqPixelView24 View;
  TBuffer(int w, int h, std::mt19937& rng) {
    // Rounds the row up to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets 16. The
    // padding is filled with random values too, so comparing Bytes also reveals a write past the
    // end of a row.
    ptrdiff_t stride = (ptrdiff_t(w) * 3 + 3) & ~ptrdiff_t(3);
    Bytes.resize(size_t(stride) * h);
    for (auto& b : Bytes) b = uint8_t(rng());
    View = {Bytes.data(), stride, w, h};
  }
};

TEST(BlendKernels, FastTableIsChosenOnceAndListed) {
  EXPECT_EQ(&ActiveBlendKernels(), &FastBlendKernels());
  std::vector<const TqBlendKernels*> all = AvailableBlendKernels();
  ASSERT_FALSE(all.empty());
  // VectorTables relies on this position when it erases the first entry.
  EXPECT_EQ(all.front(), &ReferenceBlendKernels());
  EXPECT_NE(std::find(all.begin(), all.end(), &FastBlendKernels()), all.end());
}

TEST_P(BlendKernelsVs, BlendRow256AgreesForEveryValuePairAndLevel) {
  std::vector<uint8_t> d(65536), s(65536);
  // The low byte of i is the destination and the high byte the source, so 65536 bytes hold each
  // pair once: i = 0x1234 gives d = 0x34 and s = 0x12.
  for (unsigned i = 0; i < 65536; ++i) d[i] = uint8_t(i), s[i] = uint8_t(i >> 8);
  // 256 is a valid level, not an overflow: it keeps the destination whole, while 0 gives the
  // source.
  for (unsigned level = 0; level <= 256; ++level) {
    // The kernels write in place, so each level starts again from fresh copies of d.
    std::vector<uint8_t> a = d, b = d;
    Ref().BlendRow256(a.data(), s.data(), a.size(), level);
    Fast().BlendRow256(b.data(), s.data(), b.size(), level);
    ASSERT_EQ(a, b) << "level " << level;
  }
}

TEST_P(BlendKernelsVs, BlendRow768AgreesForEveryValuePairAndLevelSum) {
  std::vector<uint8_t> d(65536), s(65536);
  for (unsigned i = 0; i < 65536; ++i) d[i] = uint8_t(i), s[i] = uint8_t(i >> 8);
  // Three level bytes add up to at most 765; the loop goes on to 768, the full weight of the
  // destination.
  for (unsigned sum = 0; sum <= 768; ++sum) {
    std::vector<uint8_t> a = d, b = d;
    Ref().BlendRow768(a.data(), s.data(), a.size(), sum);
    Fast().BlendRow768(b.data(), s.data(), b.size(), sum);
    ASSERT_EQ(a, b) << "sum " << sum;
  }
}

// Rows of 256 pixels whose three channels each run through all 256 values;
// the colour's channels run through all values across the calls.
TEST_P(BlendKernelsVs, FillRowAgreesForEveryValueColourAndPercentage) {
  std::vector<uint8_t> row(256 * 3);
  // 7 is odd, so i * 7 modulo 256 still takes each value once, in a different order from the other
  // two channels.
  for (unsigned i = 0; i < 256; ++i)
    row[3 * i] = uint8_t(i), row[3 * i + 1] = uint8_t(255 - i), row[3 * i + 2] = uint8_t(i * 7);
  for (unsigned p = 0; p <= 100; ++p)
    for (unsigned c = 0; c < 256; ++c) {
      TqRGB color{uint8_t(c), uint8_t(c ^ 0x5A), uint8_t(255 - c)};
      std::vector<uint8_t> a = row, b = row;
      Ref().FillRow(a.data(), 256, p, color);
      Fast().FillRow(b.data(), 256, p, color);
      ASSERT_EQ(a, b) << "percent " << p << " colour " << c;
    }
}

TEST_P(BlendKernelsVs, MaskColorRowAgreesForEveryValueMaskAndColour) {
  const size_t pixels = 65536;
  std::vector<uint8_t> d(pixels * 3), m(pixels * 3);
  for (unsigned i = 0; i < pixels; ++i)
    for (int ch = 0; ch < 3; ++ch) {
      // The offsets give the channels of a pixel different values, so a kernel that mixes up
      // channels is noticed: pixel 0 has d = 0, 85, 170 and m = 0, 31, 62. Adding a constant
      // modulo 256 only reorders the values, so each channel still meets all 65536 pairs.
      d[3 * i + ch] = uint8_t(i + 85 * ch);
      m[3 * i + ch] = uint8_t((i >> 8) + 31 * ch);
    }
  for (unsigned c = 0; c < 256; ++c) {
    TqRGB color{uint8_t(c), uint8_t(c + 100), uint8_t(c * 3)};
    std::vector<uint8_t> a = d, b = d;
    Ref().MaskColorRow(a.data(), m.data(), pixels, color);
    Fast().MaskColorRow(b.data(), m.data(), pixels, color);
    ASSERT_EQ(a, b) << "colour " << c;
  }
}

TEST_P(BlendKernelsVs, OpacityRowAgreesForEveryValuePictureAndOpacity) {
  const size_t bytes = 65536;
  std::vector<uint8_t> d(bytes), s(bytes), a(bytes);
  for (unsigned i = 0; i < bytes; ++i) s[i] = uint8_t(i), a[i] = uint8_t(i >> 8);
  for (unsigned v = 0; v < 256; ++v) {
    // Three inputs do not fit into one pair table, so the destination is constant within a pass
    // and the 256 passes supply its values.
    std::fill(d.begin(), d.end(), uint8_t(v));
    std::vector<uint8_t> x = d, y = d;
    Ref().OpacityRow(x.data(), s.data(), a.data(), bytes);
    Fast().OpacityRow(y.data(), s.data(), a.data(), bytes);
    ASSERT_EQ(x, y) << "destination " << v;
  }
  // 255 * 255 / 256 is 254.004 and is truncated, so even the highest mask value does not keep a
  // white destination exactly.
  EXPECT_EQ(OpacityChannel(255, 0, 255), 254);
}

// Every byte count (the last block may overlap the one before it), with the
// picture apart from the row and with the row as its own picture.
TEST_P(BlendKernelsVs, OpacityRowAgreesForEveryByteCount) {
  std::mt19937 rng(11);
  std::vector<uint8_t> src(260), base(260), mask(260);
  for (auto* v : {&src, &base, &mask})
    for (auto& b : *v) b = uint8_t(rng());
  for (size_t bytes = 0; bytes <= 200; ++bytes) {
    std::vector<uint8_t> a = base, b = base;
    Ref().OpacityRow(a.data() + 5, src.data() + 3, mask.data() + 1, bytes);
    // The different offsets 5, 3 and 1 keep the three pointers from sharing an alignment. The
    // longest run ends at byte 205 of 260, and the whole vectors are compared, so stray writes on
    // either side show up.
    Fast().OpacityRow(b.data() + 5, src.data() + 3, mask.data() + 1, bytes);
    ASSERT_EQ(a, b) << bytes << " bytes";
    Ref().OpacityRow(a.data() + 5, a.data() + 5, mask.data(), bytes);
    // With the row as its own picture, an overlapping last block must not take in bytes that the
    // block before it has already stored, or they would be blended twice.
    Fast().OpacityRow(b.data() + 5, b.data() + 5, mask.data(), bytes);
    ASSERT_EQ(a, b) << bytes << " bytes in place";
  }
}

TEST_P(BlendKernelsVs, EveryTailLengthAndAlignmentAgrees) {
  std::mt19937 rng(7);
  std::vector<uint8_t> src(300), base(300), mask(300);
  for (auto* v : {&src, &base, &mask})
    for (auto& b : *v) b = uint8_t(rng());
  for (size_t offset = 0; offset < 3; ++offset)
    for (size_t pixels = 0; pixels <= 80; ++pixels) {
      const size_t bytes = pixels * 3;
      // Each kernel works on the output of the one before, which the preceding assertion has shown
      // to be equal. FillRow needs a percentage, so level % 101 turns these levels into 1, 77, 27
      // and 53.
      for (unsigned level : {1u, 77u, 128u, 255u}) {
        std::vector<uint8_t> a = base, b = base;
        Ref().BlendRow256(a.data() + offset, src.data() + 1, bytes, level);
        Fast().BlendRow256(b.data() + offset, src.data() + 1, bytes, level);
        ASSERT_EQ(a, b);
        Ref().FillRow(a.data() + offset, pixels, level % 101, {1, 2, 3});
        Fast().FillRow(b.data() + offset, pixels, level % 101, {1, 2, 3});
        ASSERT_EQ(a, b);
        Ref().OpacityRow(a.data() + offset, src.data() + 2, mask.data() + 1, bytes);
        Fast().OpacityRow(b.data() + offset, src.data() + 2, mask.data() + 1, bytes);
        ASSERT_EQ(a, b);
        Ref().MaskColorRow(a.data() + offset, mask.data() + 2, pixels, {9, 200, 45});
        Fast().MaskColorRow(b.data() + offset, mask.data() + 2, pixels, {9, 200, 45});
        ASSERT_EQ(a, b) << "bytes past the row stay untouched in both";
      }
    }
}

TEST(BlendKernels, FillPixelRunWritesExactlyTheRun) {
  for (size_t n : {0u, 1u, 2u, 5u, 16u, 17u, 1000u}) {
    // Leaves three guard bytes on each side of the run; the nearest one on either side is checked
    // below, also for a run of length 0.
    std::vector<uint8_t> row(n * 3 + 6, 0xEE);
    FillPixelRun(row.data() + 3, n, {10, 20, 30});
    for (size_t i = 0; i < n; ++i) {
      // The colour is given as red, green, blue but stored blue first, so 30 comes before 10.
      ASSERT_EQ(row[3 + 3 * i], 30);
      ASSERT_EQ(row[4 + 3 * i], 20);
      ASSERT_EQ(row[5 + 3 * i], 10);
    }
    EXPECT_EQ(row[2], 0xEE);
    EXPECT_EQ(row[n * 3 + 3], 0xEE);
  }
}

TEST(BlendKernels, FillPixelRunEqualsTheByteLoop) {
  const TqRGB colours[] = {{10, 20, 30}, {255, 0, 128}, {0, 0, 0}, {1, 254, 7}};
  for (const TqRGB& c : colours)
    for (size_t offset = 0; offset < 8; ++offset)
      for (size_t n = 0; n <= 90; ++n) {
        // The largest case, offset 7 with 90 pixels, ends at byte 277 of 286, which leaves room to
        // notice an overrun.
        std::vector<uint8_t> a(n * 3 + 16, 0xA5);
        std::vector<uint8_t> b = a;
        FillPixelRun(a.data() + offset, n, c);
        FillPixelRunReference(b.data() + offset, n, c);
        ASSERT_EQ(a, b) << "offset " << offset << ", " << n << " pixels";
      }
}

TEST_P(BlendKernelsVs, RandomRectanglesMasksAndLevelsGiveIdenticalPixels) {
  std::mt19937 rng(2024);
  // Both bounds are inclusive.
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 400; ++round) {
    const int w = pick(1, 70), h = pick(1, 40);
    TBuffer src(pick(1, 70), pick(1, 40), rng), mask(w, h, rng);
    TBuffer a(w, h, rng);
    TBuffer b = a;
    // The copied view still points at a's bytes; without this line both tables would draw into a
    // and b would never change.
    b.View.Bits = b.Bytes.data();
    const uint32_t level = uint32_t(rng()) & 0xFFFFFF;
    const int sl = pick(-10, 60), st = pick(-10, 30);
    // The rectangle may be empty, inverted or partly outside the source, so clipping is exercised
    // along with the blending.
    const int sr = sl + pick(-3, 70), sb = st + pick(-3, 40);
    const int dx = pick(-20, 60), dy = pick(-20, 40);
    BlendViewRect(a.View, src.View, level, sl, st, sr, sb, dx, dy, Ref());
    BlendViewRect(b.View, src.View, level, sl, st, sr, sb, dx, dy, Fast());
    ASSERT_EQ(a.Bytes, b.Bytes) << "BlendViewRect round " << round;
    // Three random level bytes are seldom equal, so that case is built on purpose: 127 becomes
    // 0x7F7F7F, whose sum 381 / 768 is the same fraction as 127 / 256.
    const uint32_t equal = TripleLevel(level & 0xFF);
    BlendViewRect(a.View, src.View, equal, sl, st, sr, sb, dx, dy, Ref());
    BlendViewRect(b.View, src.View, equal, sl, st, sr, sb, dx, dy, Fast());
    ASSERT_EQ(a.Bytes, b.Bytes) << "BlendViewRect, equal level bytes, round " << round;
    BlendViews(a.View, mask.View, level, Ref());
    BlendViews(b.View, mask.View, level, Fast());
    ASSERT_EQ(a.Bytes, b.Bytes) << "BlendViews round " << round;
    const TqRGB color{uint8_t(rng()), uint8_t(rng()), uint8_t(rng())};
    BlendColorByMaskView(a.View, mask.View, color, Ref());
    BlendColorByMaskView(b.View, mask.View, color, Fast());
    ASSERT_EQ(a.Bytes, b.Bytes) << "BlendColorByMaskView round " << round;
    // Goes past 100 on purpose: the tables must also agree on percentages outside the normal
    // range.
    const unsigned percent = unsigned(pick(0, 110));
    const int l = pick(-5, 75), t = pick(-5, 45);
    const int r = l + pick(-2, 80), bt = t + pick(-2, 50);
    FillTransparentView(a.View, l, t, r, bt, percent, color, Ref());
    FillTransparentView(b.View, l, t, r, bt, percent, color, Fast());
    ASSERT_EQ(a.Bytes, b.Bytes) << "FillTransparentView round " << round;
  }
}

// The table's Name becomes part of the test name, so a failure tells which table differs.
// GoogleTest accepts only unique names made of letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(VectorTables, BlendKernelsVs, ::testing::ValuesIn(VectorTables()),
                         [](const auto& info) { return std::string(info.param->Name); });

}  // namespace
}  // namespace velmora
