#pragma once
// PrefetchForRead asks the processor to bring the cache line holding p in
// ahead of a read, so that the wait for memory overlaps other work. It is a
// hint: it changes nothing but timing, and p may be any address, also one
// that is never read. Used only where a benchmark shows that it pays.
namespace velmora {

inline void PrefetchForRead(const void* p) noexcept {
  __builtin_prefetch(p);
}

}  // namespace velmora
