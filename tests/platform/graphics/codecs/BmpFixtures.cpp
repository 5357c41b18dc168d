#include "BmpFixtures.h"

namespace velmora::test {
namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> BuildBmp(const BmpFileFields& s) {
  std::vector<uint8_t> h;  // everything after the 14-byte file header
  Put(h, s.HeaderSize, 4);
  if (s.HeaderSize == 12) {
    Put(h, uint32_t(s.Width), 2);
    Put(h, uint32_t(s.Height), 2);
    Put(h, 1, 2);
    Put(h, s.Bits, 2);
  } else {
    Put(h, uint32_t(s.Width), 4);
    Put(h, uint32_t(s.Height), 4);
    Put(h, 1, 2);
    Put(h, s.Bits, 2);
    Put(h, s.Compression, 4);
    Put(h, uint32_t(s.Pixels.size()), 4);
    Put(h, 2835, 4);
    Put(h, 2835, 4);
    Put(h, s.ColorsUsed, 4);
    Put(h, 0, 4);
    if (s.HeaderSize > 40) {
      for (size_t i = 0; i < s.Masks.size() && 40 + 4 * i < s.HeaderSize; ++i) Put(h, s.Masks[i], 4);
      h.resize(s.HeaderSize, 0);
    }
  }
  if (s.HeaderSize == 40)
    for (uint32_t m : s.Masks) Put(h, m, 4);
  for (uint32_t c : s.Palette) Put(h, c, s.HeaderSize == 12 ? 3 : 4);

  std::vector<uint8_t> out;
  const uint32_t offset = s.DataOffset.value_or(uint32_t(14 + h.size()));
  out.push_back(uint8_t(s.Magic[0]));
  out.push_back(uint8_t(s.Magic[1]));
  Put(out, uint32_t(14 + h.size() + s.Pixels.size()), 4);
  Put(out, 0, 4);
  Put(out, offset, 4);
  out.insert(out.end(), h.begin(), h.end());
  out.insert(out.end(), s.Pixels.begin(), s.Pixels.end());
  return out;
}

std::vector<uint8_t> Rows(const std::vector<std::vector<uint8_t>>& rows) {
  std::vector<uint8_t> out;
  for (const auto& r : rows) {
    out.insert(out.end(), r.begin(), r.end());
    // Rounding the total pads just this row, since the rows before it already end on a multiple of
    // 4: 6 bytes become 8.
    out.resize((out.size() + 3) & ~size_t(3), 0);
  }
  return out;
}

std::vector<uint32_t> Colors(const TRgbImage& image) {
  std::vector<uint32_t> out;
  for (int y = 0; y < image.Height; ++y) {
    const uint8_t* p = image.Row(y);
    for (int x = 0; x < image.Width; ++x, p += 3)
      out.push_back(uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
  }
  return out;
}

}  // namespace velmora::test
