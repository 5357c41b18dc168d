#pragma once
// Published properties: one table per class, read and written generically by
// the form reader and writer, by ResetToDefaults and by tests.
//
// A class publishes its properties where it registers itself (see TObject.h):
//
//   VELMORA_ENUM(TqCaptionLayout, sclLeft, sclTopLeft, sclTopCenter, sclTopRight)
//
//   VELMORA_REGISTER_CLASS(TqEdit,
//       Publish::Integer("Spacing", &TqEdit::Spacing, &TqEdit::SetSpacing, 3),
//       Publish::Bool("SoftControl", &TqEdit::SoftControl, &TqEdit::SetSoftControl, false),
//       Publish::String("Caption", &TqEdit::Caption, &TqEdit::SetCaption),
//       Publish::Enum("CaptionLayout", &TqEdit::CaptionLayout, &TqEdit::SetCaptionLayout, sclLeft),
//       Publish::Set("Modes", &TqEdit::Modes, &TqEdit::SetModes, TModeSelection{msBorder}),
//       Publish::Color("Color", &TqEdit::Color, &TqEdit::SetColor, clWindow),
//       Publish::Component("PopupMenu", &TqEdit::PopupMenu, &TqEdit::SetPopupMenu),
//       Publish::Object("Font", &TqEdit::Font),           // owned sub-object, filled in place
//       Publish::Object("Lines", &TqEdit::Lines),         // a TStrings: Lines.Strings = (...)
//       Publish::Binary("Data", &TBitmap::SaveData, &TBitmap::LoadData),
//       Publish::Event("OnChange", &TqEdit::OnChange),
//       Publish::Integer("Tag2", &TqEdit::Tag2, &TqEdit::SetTag2, 0).NoDefault(),
//       Publish::Integer("LimitOffset", &TqEdit::Limit, &TqEdit::SetLimit, 0).NotStored(),
//       Publish::Object("Glyph", &TqEdit::Glyph).StoredIf(Publish::StoredBy(&TqEdit::HasGlyph)))
//
// A form class publishes the methods its form data binds events to:
//
//   VELMORA_REGISTER_CLASS(TForm1, Publish::Method("Button1Click", &TForm1::Button1Click))
//
// Getters are `T Name() const` member functions or data members; setters are
// `void SetName(T)` member functions, data members or nullptr (read-only). A
// lambda works too when the class is named: Publish::Integer<TFoo>("X",
// [](const TFoo& f) { return f.x; }, [](TFoo& f, int v) { f.x = v; }, 0).
// The default is the value a new object holds: a property equal to it is not
// written. Enumerations need their value names (VELMORA_ENUM or
// VELMORA_ENUM_NAMES), values numbered from 0 in order.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/Colors.h"
#include "platform/base/Events.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Sets.h"
#include "platform/base/TObject.h"

namespace velmora {

class TStrings;

// Builds the names of an enumeration from its stringified value list.
TEnumInfo MakeEnumInfo(const char* typeName, const char* commaSeparatedNames);
const TEnumInfo& BoolEnumInfo();  // False, True

}  // namespace velmora

// Declares `enum Name { values... }` with its value names.
#define VELMORA_ENUM(Name, ...)    \
  enum Name : int { __VA_ARGS__ }; \
  VELMORA_ENUM_NAMES(Name, __VA_ARGS__)

// Attaches value names to an enumeration declared elsewhere (same namespace).
#define VELMORA_ENUM_NAMES(Name, ...)                                                      \
  inline const ::velmora::TEnumInfo& VelmoraEnumInfo(Name) {                               \
    static const ::velmora::TEnumInfo info = ::velmora::MakeEnumInfo(#Name, #__VA_ARGS__); \
    return info;                                                                           \
  }

namespace velmora {
namespace detail {

template <class T>
struct MemberPointerClass {
  using type = void;
};
template <class T, class C>
struct MemberPointerClass<T C::*> {
  using type = C;
};
template <class C, class G>
using ResolveClass = std::conditional_t<std::is_void_v<C>, typename MemberPointerClass<G>::type, C>;

template <class T>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {
  using Element = E;
};

template <class C>
const C& Cast(const TObject* object) {
  const C* c = dynamic_cast<const C*>(object);
  if (!c) throw EPropertyError("the property belongs to another class than the object's");
  return *c;
}
template <class C>
C& Cast(TObject* object) {
  C* c = dynamic_cast<C*>(object);
  if (!c) throw EPropertyError("the property belongs to another class than the object's");
  return *c;
}

template <class C, class G>
decltype(auto) CallGet(const C& object, const G& get) {
  if constexpr (std::is_member_pointer_v<G>) {
    return std::invoke(get, object);
  } else {
    return get(object);
  }
}

template <class C, class S, class V>
void CallSet(C& object, const S& set, V&& value) {
  if constexpr (std::is_member_function_pointer_v<S>) {
    (object.*set)(std::forward<V>(value));
  } else if constexpr (std::is_member_object_pointer_v<S>) {
    object.*set = std::forward<V>(value);
  } else {
    set(object, std::forward<V>(value));
  }
}

// Converts between a C++ property type and its transport form.
template <class V>
TPropValue ToValue(const V& v) {
  if constexpr (IsSet<V>::value) {
    return static_cast<int64_t>(v.Bits());
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return static_cast<int64_t>(v);
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<double>(v);
  } else if constexpr (std::is_convertible_v<V, std::string>) {
    return std::string(v);
  } else if constexpr (std::is_pointer_v<V>) {
    return static_cast<TObject*>(const_cast<std::remove_const_t<std::remove_pointer_t<V>>*>(v));
  } else if constexpr (std::is_base_of_v<TObject, V>) {
    // A getter returning a sub-object by reference.
    return const_cast<TObject*>(static_cast<const TObject*>(&v));
  } else {
    return TBytes(v.begin(), v.end());
  }
}

int64_t OrdinalOf(const TPropValue& value);
double FloatOf(const TPropValue& value);
const std::string& StringOf(const TPropValue& value);
TObject* ObjectOf(const TPropValue& value);
const TBytes& BytesOf(const TPropValue& value);

template <class V>
V FromValue(const TPropValue& value) {
  if constexpr (IsSet<V>::value) {
    return V::FromBits(static_cast<uint64_t>(OrdinalOf(value)));
  } else if constexpr (std::is_same_v<V, bool>) {
    return OrdinalOf(value) != 0;
  } else if constexpr (std::is_integral_v<V>) {
    // 32-bit values may come as their unsigned pattern ($FFFFFFFF); narrower
    // types take only what fits.
    int64_t x = OrdinalOf(value);
    if constexpr (sizeof(V) == 4) {
      if (x < INT32_MIN || x > int64_t{UINT32_MAX})
        throw EPropertyError(std::to_string(x) + " does not fit a 32-bit property");
      return static_cast<V>(static_cast<uint32_t>(x));
    } else if constexpr (sizeof(V) == 1) {
      // Bytes and characters: signed or unsigned view of one byte.
      if (x < -128 || x > 255) throw EPropertyError(std::to_string(x) + " does not fit a one-byte property");
      if constexpr (std::is_unsigned_v<V>) {
        if (x < 0) throw EPropertyError(std::to_string(x) + " does not fit a one-byte property");
      }
      return static_cast<V>(static_cast<uint8_t>(x));
    } else if constexpr (sizeof(V) == 2) {
      if (x < std::numeric_limits<V>::min() || x > std::numeric_limits<V>::max()) {
        throw EPropertyError(std::to_string(x) + " does not fit a two-byte property");
      }
      return static_cast<V>(x);
    } else {
      return static_cast<V>(x);
    }
  } else if constexpr (std::is_enum_v<V>) {
    return static_cast<V>(OrdinalOf(value));
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(FloatOf(value));
  } else if constexpr (std::is_convertible_v<std::string, V>) {
    return StringOf(value);
  } else if constexpr (std::is_pointer_v<V>) {
    TObject* object = ObjectOf(value);
    if (!object) return nullptr;
    auto* typed = dynamic_cast<V>(object);
    if (!typed) throw EPropertyError("the property cannot hold a " + object->ClassName());
    return typed;
  } else {
    const TBytes& bytes = BytesOf(value);
    return V(bytes.begin(), bytes.end());
  }
}

template <class Cls, class G, class S>
TPropInfo MakeProp(std::string name, TPropKind kind, G get, S set) {
  using V = std::decay_t<decltype(CallGet(std::declval<const Cls&>(), get))>;
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = kind;
  p.Get = [get](const TObject* o) { return ToValue<V>(CallGet(Cast<Cls>(o), get)); };
  if constexpr (!std::is_null_pointer_v<S>) {
    p.Set = [set](TObject* o, const TPropValue& v) { CallSet(Cast<Cls>(o), set, FromValue<V>(v)); };
  }
  return p;
}

// Wrap a property's setter so that values from outside (form data) outside
// the type's range are refused with EPropertyError before the setter sees them.
void GuardOrdinalRange(TPropInfo& p, int64_t low, int64_t high);
void GuardSetBits(TPropInfo& p, size_t valueCount);

template <class V>
void SetDefault(TPropInfo& p, const V& def) {
  p.HasDefault = true;
  p.Default = ToValue<V>(def);
}

// The std::function an event member holds (or is).
template <class R, class... A>
std::function<R(A...)> AsFunction(const std::function<R(A...)>&);
template <class R, class... A>
std::function<R(A...)> AsFunction(const TEvent<R(A...)>&);

template <class C>
TClass StaticClassOf() {
  if constexpr (requires { C::StaticClass(); }) {
    return C::StaticClass();
  } else {
    return nullptr;
  }
}

}  // namespace detail

namespace Publish {

template <class C = void, class G, class S>
TPropInfo Integer(std::string name, G get, S set, int64_t def) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkInteger, get, set);
  detail::SetDefault<int64_t>(p, def);
  return p;
}

template <class C = void, class G, class S>
TPropInfo Float(std::string name, G get, S set, double def) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkFloat, get, set);
  detail::SetDefault<double>(p, def);
  return p;
}

template <class C = void, class G, class S>
TPropInfo Bool(std::string name, G get, S set, bool def) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkBool, get, set);
  p.EnumType = &BoolEnumInfo();
  detail::SetDefault<bool>(p, def);
  return p;
}

template <class C = void, class G, class S>
TPropInfo String(std::string name, G get, S set, std::string def = {}) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkString, get, set);
  detail::SetDefault<std::string>(p, def);
  return p;
}

template <class C = void, class G, class S>
TPropInfo Char(std::string name, G get, S set, char def) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkChar, get, set);
  detail::GuardOrdinalRange(p, 0, 255);
  detail::SetDefault<int64_t>(p, static_cast<unsigned char>(def));
  return p;
}

template <class C = void, class G, class S, class E>
TPropInfo Enum(std::string name, G get, S set, E def) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkEnum, get, set);
  p.EnumType = &VelmoraEnumInfo(def);
  detail::GuardOrdinalRange(p, 0, static_cast<int64_t>(p.EnumType->Names.size()) - 1);
  detail::SetDefault<E>(p, def);
  return p;
}

template <class C = void, class G, class S, class E>
TPropInfo Set(std::string name, G get, S set, TSet<E> def) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkSet, get, set);
  p.EnumType = &VelmoraEnumInfo(E{});
  detail::GuardSetBits(p, p.EnumType->Names.size());
  detail::SetDefault<TSet<E>>(p, def);
  return p;
}

template <class C = void, class G, class S>
TPropInfo Color(std::string name, G get, S set, TColor def) {
  auto p = detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkColor, get, set);
  detail::SetDefault<int64_t>(p, def);
  return p;
}

// A reference to another component; the setter receives a pointer of the
// getter's type (a reference to a component of another class is refused).
template <class C = void, class G, class S>
TPropInfo Component(std::string name, G get, S set) {
  using Cls = detail::ResolveClass<C, G>;
  using P = std::decay_t<decltype(detail::CallGet(std::declval<const Cls&>(), get))>;
  auto p = detail::MakeProp<Cls>(std::move(name), pkComponent, get, set);
  p.ObjectClassOf = &detail::StaticClassOf<std::remove_const_t<std::remove_pointer_t<P>>>;
  p.HasDefault = true;
  p.Default = static_cast<TObject*>(nullptr);
  return p;
}

// An owned sub-object (TPersistent, TStrings or TCollection), read and
// written in place. The optional setter (usually Assign) copies a value in.
template <class C = void, class G, class S = std::nullptr_t>
TPropInfo Object(std::string name, G get, S set = nullptr) {
  using Cls = detail::ResolveClass<C, G>;
  using P = std::decay_t<decltype(detail::CallGet(std::declval<const Cls&>(), get))>;
  using T = std::remove_const_t<std::remove_pointer_t<P>>;
  TPropKind kind = pkPersistent;
  if constexpr (std::is_base_of_v<TStrings, T>) {
    kind = pkStrings;
  } else if constexpr (std::is_base_of_v<TCollection, T>) {
    kind = pkCollection;
  }
  auto p = detail::MakeProp<Cls>(std::move(name), kind, get, set);
  p.ObjectClassOf = &detail::StaticClassOf<T>;
  return p;
}

// Binary data: the getter returns the bytes (TBytes), the setter takes them.
template <class C = void, class G, class S>
TPropInfo Binary(std::string name, G get, S set) {
  return detail::MakeProp<detail::ResolveClass<C, G>>(std::move(name), pkBinary, get, set);
}

// An event member (TEvent<Sig> or std::function<Sig>).
template <class Cls, class F>
TPropInfo Event(std::string name, F Cls::*member) {
  using Function = decltype(detail::AsFunction(std::declval<F&>()));
  TPropInfo p;
  p.Name = std::move(name);
  p.Kind = pkEvent;
  p.HasDefault = true;
  p.EventSignature = typeid(Function);
  p.EventName = [member](const TObject* o) -> std::string {
    const F& e = detail::Cast<Cls>(o).*member;
    if constexpr (requires { e.MethodName(); }) {
      return e ? e.MethodName() : std::string();
    } else {
      return {};
    }
  };
  p.EventAssigned = [member](const TObject* o) { return static_cast<bool>(detail::Cast<Cls>(o).*member); };
  p.SetEvent = [member](TObject* o, const std::any& handler, const std::string& methodName, TObject* data) {
    F& e = detail::Cast<Cls>(o).*member;
    if (!handler.has_value()) {
      e = nullptr;
      return;
    }
    const auto* fn = std::any_cast<Function>(&handler);
    if (!fn) throw EPropertyError("the method " + methodName + " does not fit the event's parameters");
    if constexpr (requires { e.BindMethod(*fn, methodName, data); }) {
      e.BindMethod(*fn, methodName, data);
    } else {
      e = *fn;
    }
  };
  return p;
}

// A published method: a member function that events can be bound to by name.
template <class Cls, class R, class... A>
TMethodInfo Method(std::string name, R (Cls::*method)(A...)) {
  TMethodInfo m;
  m.Name = std::move(name);
  m.Signature = typeid(std::function<R(A...)>);
  m.Bind = [method](TObject* instance) -> std::any {
    Cls* object = &detail::Cast<Cls>(instance);
    return std::function<R(A...)>(
        [object, method](A... args) -> R { return (object->*method)(std::forward<A>(args)...); });
  };
  return m;
}

// A stored rule from a member function, for .StoredIf():
//   Publish::Object("Font", &TqLabel::Font).StoredIf(Publish::StoredBy(&TqLabel::IsFontStored))
template <class Cls>
std::function<bool(const TObject*)> StoredBy(bool (Cls::*isStored)() const) {
  return [isStored](const TObject* o) { return (detail::Cast<Cls>(o).*isStored)(); };
}

}  // namespace Publish

// Generic access by property record or by name (names ignore ASCII case).
const TPropInfo* FindProp(const TObject* object, std::string_view name);
const TPropInfo& GetPropInfo(const TObject* object, std::string_view name);  // raises EPropertyError
std::vector<const TPropInfo*> GetPropList(const TObject* object);

TPropValue GetPropValue(const TObject* object, const TPropInfo& prop);
void SetPropValue(TObject* object, const TPropInfo& prop, const TPropValue& value);  // EPropertyError

int64_t GetOrdProp(const TObject* object, std::string_view name);
void SetOrdProp(TObject* object, std::string_view name, int64_t value);
double GetFloatProp(const TObject* object, std::string_view name);
void SetFloatProp(TObject* object, std::string_view name, double value);
std::string GetStrProp(const TObject* object, std::string_view name);
void SetStrProp(TObject* object, std::string_view name, const std::string& value);
TObject* GetObjectProp(const TObject* object, std::string_view name);
void SetObjectProp(TObject* object, std::string_view name, TObject* value);

// Values as text: decimal integers, False/True, enum value names, sets as
// "[a,b]", colours by cl name or number, floats with '.', strings as they are.
std::string GetPropText(const TObject* object, const TPropInfo& prop);
void SetPropText(TObject* object, const TPropInfo& prop, const std::string& text);  // EPropertyError

// Enumerations and sets by value names. Bad names raise EPropertyError.
std::string GetEnumName(const TEnumInfo& info, int64_t ordinal);
int GetEnumValue(const TEnumInfo& info, std::string_view name);  // -1 when unknown
std::string SetToString(const TEnumInfo& info, uint64_t bits, bool brackets = true);
uint64_t StringToSet(const TEnumInfo& info, std::string_view text);

// Whether the writer stores the property: its Stored rule, otherwise "not
// equal to the default" for values, "bound to a named method" for events;
// sub-objects are always visited.
bool IsStoredProp(const TObject* object, const TPropInfo& prop);
// True when the property has a declared default and holds it.
bool IsDefaultPropValue(const TObject* object, const TPropInfo& prop);
// Sets every writable property with a declared default back to it and
// recurses into owned TPersistent sub-objects.
void ResetToDefaults(TObject* object);
// Copies the published properties source and dest share: values, owned
// persistent sub-objects (recursively), string lists and collections
// (Assign). Events and a component's Name are not copied.
void CopyPublishedProperties(const TObject* source, TObject* dest);

// Binds the event property of object to the published method `methodName`
// of methodOwner (usually the form being read); an empty name clears it.
// Raises EPropertyError when the method is unknown or does not fit.
void BindEventProp(TObject* object, const TPropInfo& prop, TObject* methodOwner,
                   const std::string& methodName);

}  // namespace velmora
