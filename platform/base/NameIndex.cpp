// The name index: SipHash-1-3 over ASCII-folded bytes, keyed once per
// process, and linear probing over a power-of-two table.
#include "platform/base/NameIndex.h"

#include <cstring>
#include <random>

namespace velmora {

namespace {

struct TKey {
  uint64_t K0, K1;
};

const TKey& ProcessKey() {
  static const TKey key = [] {
    std::random_device source;
    auto word = [&] { return (uint64_t(source()) << 32) ^ uint64_t(source()); };
    return TKey{word(), word()};
  }();
  return key;
}

// Eight bytes with their ASCII capitals made small, all at once: a byte
// without its top bit is a capital when adding 0x3F sets that bit and
// adding 0x25 does not.
uint64_t FoldCase(uint64_t x) {
  constexpr uint64_t kHigh = 0x8080808080808080ull;
  const uint64_t low7 = x & ~kHigh;
  const uint64_t atLeastA = low7 + 0x3F3F3F3F3F3F3F3Full;
  const uint64_t aboveZ = low7 + 0x2525252525252525ull;
  return x | (((atLeastA & ~aboveZ & ~x) & kHigh) >> 2);
}

uint64_t Rotate(uint64_t x, int b) {
  return (x << b) | (x >> (64 - b));
}

struct TSip {
  uint64_t V0, V1, V2, V3;
  void Round() {
    V0 += V1;
    V1 = Rotate(V1, 13) ^ V0;
    V0 = Rotate(V0, 32);
    V2 += V3;
    V3 = Rotate(V3, 16) ^ V2;
    V0 += V3;
    V3 = Rotate(V3, 21) ^ V0;
    V2 += V1;
    V1 = Rotate(V1, 17) ^ V2;
    V2 = Rotate(V2, 32);
  }
  void Eat(uint64_t m) {
    V3 ^= m;
    Round();
    V0 ^= m;
  }
};

char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

}  // namespace

uint64_t NameHash(std::string_view name) {
  const TKey& key = ProcessKey();
  TSip s{key.K0 ^ 0x736f6d6570736575ull, key.K1 ^ 0x646f72616e646f6dull, key.K0 ^ 0x6c7967656e657261ull,
         key.K1 ^ 0x7465646279746573ull};
  const char* p = name.data();
  size_t n = name.size();
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t m;
    std::memcpy(&m, p, 8);
    s.Eat(FoldCase(m));
  }
  uint64_t last = uint64_t(name.size()) << 56;
  for (size_t i = 0; i < n; ++i) last |= uint64_t(uint8_t(LowerAscii(p[i]))) << (8 * i);
  s.Eat(last);
  s.V2 ^= 0xFF;
  s.Round();
  s.Round();
  s.Round();
  return s.V0 ^ s.V1 ^ s.V2 ^ s.V3;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i] && LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

void TNameIndex::Add(int position, uint64_t hash) {
  if ((FCount + 1) * 4 > FSlots.size() * 3) Grow();
  const uint32_t h = Fold(hash);
  size_t i = h & FMask;
  while (FSlots[i].Position != 0) i = (i + 1) & FMask;
  FSlots[i] = {uint32_t(position) + 1, h};
  ++FCount;
}

void TNameIndex::Clear() {
  FSlots.clear();
  FMask = 0;
  FCount = 0;
}

void TNameIndex::Grow() {
  std::vector<TSlot> old = std::move(FSlots);
  FSlots.assign(old.empty() ? 16 : old.size() * 2, TSlot{});
  FMask = FSlots.size() - 1;
  for (const TSlot& s : old) {
    if (s.Position == 0) continue;
    size_t i = s.Hash & FMask;
    while (FSlots[i].Position != 0) i = (i + 1) & FMask;
    FSlots[i] = s;
  }
}

}  // namespace velmora
