#pragma once
// TNameIndex: positions of names in a list, found without regard to ASCII
// case in constant time.
//
// The index holds only positions and hashes; the names stay in the list
// that owns them and are read back through a callback when two hashes
// agree. The hash is keyed by a secret chosen once per process, so a file
// written to make many names collide (and reading quadratic) cannot be
// prepared in advance.
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora {

// The case-insensitive keyed hash of a name (ASCII letters folded).
uint64_t NameHash(std::string_view name);
// Equal without regard to ASCII case.
bool SameName(std::string_view a, std::string_view b);

class TNameIndex {
 public:
  // The position of the name, or -1. nameAt(position) gives the name the
  // list holds there.
  template <class NameAt>
  int Find(std::string_view name, uint64_t hash, NameAt&& nameAt) const {
    if (FSlots.empty()) return -1;
    const uint32_t h = Fold(hash);
    for (size_t i = h & FMask;; i = (i + 1) & FMask) {
      const TSlot& s = FSlots[i];
      if (s.Position == 0) return -1;
      if (s.Hash == h && SameName(nameAt(int(s.Position - 1)), name)) return int(s.Position - 1);
    }
  }
  // Adds a position whose name is not in the index yet.
  void Add(int position, uint64_t hash);
  void Clear();
  size_t Count() const { return FCount; }

 private:
  struct TSlot {
    uint32_t Position = 0;  // position + 1; 0 marks an empty slot
    uint32_t Hash = 0;
  };
  static uint32_t Fold(uint64_t hash) { return uint32_t(hash ^ (hash >> 32)); }
  void Grow();

  std::vector<TSlot> FSlots;
  size_t FMask = 0;
  size_t FCount = 0;
};

}  // namespace velmora
