#pragma once
// TMadeOnUse<T>: a published sub-object made the first time it is asked for.
// Until then whoever only reads its settings sees one shared instance that
// holds the defaults, so that an object with many settings nobody changed
// costs a pointer. T is made from the arguments of the first Get; the shared
// defaults from a null owner (T(nullptr)) and are never changed.
//
//   TqHotStyle* HotStyle() const { return FHotStyle.Get(this); }   // setters go here
//   const TqHotStyle& ReadHotStyle() const { return FHotStyle.Read(); }
#include <memory>
#include <utility>

namespace velmora {

template <class T>
class TMadeOnUse {
 public:
  TMadeOnUse() = default;
  TMadeOnUse(const TMadeOnUse&) = delete;
  TMadeOnUse& operator=(const TMadeOnUse&) = delete;

  // The object, made now with args when it is not there yet.
  template <class... A>
  T* Get(A&&... args) const {
    if (!FObject) FObject = std::make_unique<T>(std::forward<A>(args)...);
    return FObject.get();
  }
  // The object as it reads now: the shared defaults until it is made.
  const T& Read() const { return FObject ? *FObject : Defaults(); }
  // The object when it was made, else null.
  T* IfMade() const noexcept { return FObject.get(); }

  static const T& Defaults() {
    static const T defaults(nullptr);
    return defaults;
  }

 private:
  mutable std::unique_ptr<T> FObject;
};

}  // namespace velmora
