#include "platform/base/Properties.h"

#include "platform/base/SysUtils.h"
#include "platform/base/TComponent.h"
#include "platform/base/TPersistent.h"
#include "platform/base/TStrings.h"

namespace velmora {

std::string TEnumInfo::NameOf(int64_t ordinal) const {
  // The negative test comes first, so the cast below cannot wrap into a large index.
  if (ordinal < 0 || ordinal >= static_cast<int64_t>(Names.size())) return {};
  return Names[static_cast<size_t>(ordinal)];
}

int TEnumInfo::ValueOf(std::string_view name) const {
  for (size_t i = 0; i < Names.size(); ++i) {
    if (SameText(Names[i], name)) return static_cast<int>(i);
  }
  return -1;
}

// Splits the names at commas and drops empty parts, so "a, b," gives a = 0 and b = 1.
TEnumInfo MakeEnumInfo(const char* typeName, const char* commaSeparatedNames) {
  TEnumInfo info;
  info.TypeName = typeName;
  for (const std::string& part : SplitString(commaSeparatedNames, ',')) {
    std::string name = Trim(part);
    // "value = 3" forms are not supported: ordinals are the positions.
    if (!name.empty()) info.Names.push_back(name);
  }
  return info;
}

const TEnumInfo& BoolEnumInfo() {
  // False stands first so that the index of each name equals the numeric value of the bool.
  static const TEnumInfo info{"Boolean", {"False", "True"}};
  return info;
}

namespace detail {

// A value of the wrong kind for the property ("a whole number").
[[noreturn]] static void BadValue(const char* wanted) {
  throw EPropertyError(std::string("the property takes ") + wanted + ", not this value");
}

int64_t OrdinalOf(const TPropValue& value) {
  if (const auto* i = std::get_if<int64_t>(&value)) return *i;
  BadValue("a whole number");
}

double FloatOf(const TPropValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  BadValue("a number");
}

const std::string& StringOf(const TPropValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  BadValue("a text");
}

TObject* ObjectOf(const TPropValue& value) {
  if (const auto* o = std::get_if<TObject*>(&value)) return *o;
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  BadValue("an object");
}

void GuardOrdinalRange(TPropInfo& p, int64_t low, int64_t high) {
  if (!p.Set) return;
  p.Set = [inner = std::move(p.Set), low, high, name = p.Name](TObject* o, const TPropValue& v) {
    int64_t x = OrdinalOf(v);
    if (x < low || x > high)
      throw EPropertyError(name + " takes " + IntToStr(low) + " to " + IntToStr(high) + ", not " +
                           IntToStr(x));
    inner(o, v);
  };
}

void GuardSetBits(TPropInfo& p, size_t valueCount) {
  if (!p.Set) return;
  uint64_t allowed = valueCount >= 64 ? ~uint64_t{0} : (uint64_t{1} << valueCount) - 1;
  p.Set = [inner = std::move(p.Set), allowed, name = p.Name](TObject* o, const TPropValue& v) {
    if (static_cast<uint64_t>(OrdinalOf(v)) & ~allowed)
      throw EPropertyError(name + " was given a member its set does not have");
    inner(o, v);
  };
}

const TBytes& BytesOf(const TPropValue& value) {
  if (const auto* b = std::get_if<TBytes>(&value)) return *b;
  BadValue("binary data");
}

}  // namespace detail

// Returns null for a null object or an unknown name; GetPropInfo turns both into an exception.
const TPropInfo* FindProp(const TObject* object, std::string_view name) {
  return object ? object->ClassType()->FindProp(name) : nullptr;
}

const TPropInfo& GetPropInfo(const TObject* object, std::string_view name) {
  const TPropInfo* p = FindProp(object, name);
  if (!p) {
    throw EPropertyError((object ? object->ClassName() : std::string("the object")) + " has no property " +
                         std::string(name));
  }
  return *p;
}

// A null object gives an empty list, so loops over the result simply do nothing.
std::vector<const TPropInfo*> GetPropList(const TObject* object) {
  return object ? object->ClassType()->PropList() : std::vector<const TPropInfo*>{};
}

TPropValue GetPropValue(const TObject* object, const TPropInfo& prop) {
  // An event's value is the name of its bound method, as a string.
  if (prop.Kind == pkEvent) return prop.EventName(object);
  return prop.Get(object);
}

void SetPropValue(TObject* object, const TPropInfo& prop, const TPropValue& value) {
  if (!prop.Set) throw EPropertyError("the property " + prop.Name + " can be read but not set");
  prop.Set(object, value);
}

// In these typed readers the kind is not tested beforehand: a property of another kind raises when
// its value is unpacked. The typed writers leave that check to the setter.
int64_t GetOrdProp(const TObject* object, std::string_view name) {
  return detail::OrdinalOf(GetPropValue(object, GetPropInfo(object, name)));
}
void SetOrdProp(TObject* object, std::string_view name, int64_t value) {
  SetPropValue(object, GetPropInfo(object, name), value);
}
double GetFloatProp(const TObject* object, std::string_view name) {
  return detail::FloatOf(GetPropValue(object, GetPropInfo(object, name)));
}
void SetFloatProp(TObject* object, std::string_view name, double value) {
  SetPropValue(object, GetPropInfo(object, name), value);
}
std::string GetStrProp(const TObject* object, std::string_view name) {
  // The temporary value lives until the returned string has been copied from it.
  return detail::StringOf(GetPropValue(object, GetPropInfo(object, name)));
}
void SetStrProp(TObject* object, std::string_view name, const std::string& value) {
  SetPropValue(object, GetPropInfo(object, name), value);
}
TObject* GetObjectProp(const TObject* object, std::string_view name) {
  return detail::ObjectOf(GetPropValue(object, GetPropInfo(object, name)));
}
void SetObjectProp(TObject* object, std::string_view name, TObject* value) {
  SetPropValue(object, GetPropInfo(object, name), value);
}

std::string GetEnumName(const TEnumInfo& info, int64_t ordinal) {
  return info.NameOf(ordinal);
}

int GetEnumValue(const TEnumInfo& info, std::string_view name) {
  return info.ValueOf(name);
}

std::string SetToString(const TEnumInfo& info, uint64_t bits, bool brackets) {
  std::string text;
  // The limit of 64 keeps the shift defined. With names a, b, c, bits 5 gives "[a,c]"; bits beyond
  // the names are left out.
  for (size_t i = 0; i < info.Names.size() && i < 64; ++i) {
    if (!(bits & (uint64_t{1} << i))) continue;
    if (!text.empty()) text += ',';
    text += info.Names[i];
  }
  return brackets ? "[" + text + "]" : text;
}

uint64_t StringToSet(const TEnumInfo& info, std::string_view text) {
  std::string body = Trim(text);
  if (!body.empty() && body.front() == '[') {
    if (body.back() != ']') throw EPropertyError("a set that opens with '[' must close with ']'");
    body = body.substr(1, body.size() - 2);
  }
  uint64_t bits = 0;
  for (const std::string& part : SplitString(body, ',')) {
    std::string name = Trim(part);
    if (name.empty()) continue;
    int v = info.ValueOf(name);
    if (v < 0 || v >= 64) throw EPropertyError("the set has no member " + name);
    bits |= uint64_t{1} << v;
  }
  return bits;
}

static std::string HexOf(const TBytes& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

static TBytes BytesFromHex(std::string_view text) {
  TBytes bytes;
  int high = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') {
      v = c - '0';
    } else if (c >= 'A' && c <= 'F') {
      v = c - 'A' + 10;
    } else if (c >= 'a' && c <= 'f') {
      v = c - 'a' + 10;
    } else if (static_cast<unsigned char>(c) <= ' ') {
      continue;
    } else {
      throw EPropertyError("binary data holds a character that is no hexadecimal digit");
    }
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<uint8_t>(high * 16 + v));
      high = -1;
    }
  }
  if (high >= 0) throw EPropertyError("binary data has an odd number of hexadecimal digits");
  return bytes;
}

// Gives the text form of a value. Enum and set properties need EnumType to be set, as it is used
// without a test.
std::string GetPropText(const TObject* object, const TPropInfo& prop) {
  if (prop.Kind == pkEvent) return prop.EventName(object);
  TPropValue v = prop.Get(object);
  switch (prop.Kind) {
    case pkInteger: {
      // A listed name wins over the number: with ModalResultIdents, 1 reads as "mrOk" and an
      // unlisted 99 as "99".
      std::string ident = prop.IdentOf(detail::OrdinalOf(v));
      return ident.empty() ? IntToStr(detail::OrdinalOf(v)) : ident;
    }
    case pkFloat:
      return FloatToStr(detail::FloatOf(v), TFormatSettings::Invariant());
    case pkBool:
      return detail::OrdinalOf(v) ? "True" : "False";
    case pkString:
      return detail::StringOf(v);
    case pkChar:
      return std::string(1, static_cast<char>(detail::OrdinalOf(v)));
    case pkEnum:
      return prop.EnumType->NameOf(detail::OrdinalOf(v));
    case pkSet:
      return SetToString(*prop.EnumType, static_cast<uint64_t>(detail::OrdinalOf(v)));
    case pkColor:
      return ColorToString(static_cast<TColor>(detail::OrdinalOf(v)));
    case pkBinary:
      return HexOf(detail::BytesOf(v));
    // References and sub-objects: a component gives its name, another persistent object its name
    // path, anything else its class name, and null an empty text.
    default: {
      TObject* o = detail::ObjectOf(v);
      if (auto* c = dynamic_cast<TComponent*>(o)) return c->Name();
      if (auto* p = dynamic_cast<TPersistent*>(o)) return p->GetNamePath();
      return o ? o->ClassName() : std::string();
    }
  }
}

void SetPropText(TObject* object, const TPropInfo& prop, const std::string& text) {
  auto invalid = [&]() -> EPropertyError {
    return EPropertyError("'" + text + "' is no value for " + prop.Name);
  };
  switch (prop.Kind) {
    case pkInteger: {
      int64_t v;
      if (!prop.ValueOfIdent(text, v) && !TryStrToInt64(text, v)) throw invalid();
      return SetPropValue(object, prop, v);
    }
    case pkFloat: {
      double d;
      if (!TryStrToFloat(text, d, TFormatSettings::Invariant())) throw invalid();
      return SetPropValue(object, prop, d);
    }
    case pkBool: {
      bool b;
      if (!TryStrToBool(text, b)) throw invalid();
      return SetPropValue(object, prop, int64_t{b});
    }
    case pkString:
      return SetPropValue(object, prop, text);
    case pkChar:
      if (text.size() != 1) throw invalid();
      return SetPropValue(object, prop, int64_t{static_cast<unsigned char>(text[0])});
    case pkEnum: {
      int v = prop.EnumType->ValueOf(Trim(text));
      if (v < 0) throw invalid();
      return SetPropValue(object, prop, int64_t{v});
    }
    case pkSet:
      return SetPropValue(object, prop, static_cast<int64_t>(StringToSet(*prop.EnumType, text)));
    case pkColor: {
      TColor c;
      std::string t = Trim(text);
      if (!IdentToColor(t, c)) {
        int64_t v;
        if (!TryStrToInt64(t, v)) throw invalid();
        c = static_cast<TColor>(v);
      }
      return SetPropValue(object, prop, int64_t{c});
    }
    case pkBinary:
      return SetPropValue(object, prop, BytesFromHex(text));
    default:
      throw EPropertyError("the property " + prop.Name + " cannot be set from text");
  }
}

bool IsDefaultPropValue(const TObject* object, const TPropInfo& prop) {
  if (prop.Kind == pkEvent) return !prop.EventAssigned(object);
  // A sub-object never counts as default as a whole; its own properties have to be examined
  // instead.
  if (!prop.HasDefault || prop.IsSubObject()) return false;
  // Variants are equal only when they hold the same alternative, so a Default given as an integer
  // 0 differs from a float 0.0.
  return prop.Get(object) == prop.Default;
}

bool IsStoredProp(const TObject* object, const TPropInfo& prop) {
  // The property's own predicate overrides all the rules below, including the comparison with the
  // default.
  if (prop.Stored) return prop.Stored(object);
  switch (prop.Kind) {
    case pkEvent:
      // A handler without a name cannot be written as text, so only named ones count as stored.
      return !prop.EventName(object).empty();
    case pkPersistent:
    case pkStrings:
    case pkCollection:
      return true;
    case pkComponent:
      return detail::ObjectOf(prop.Get(object)) != nullptr;
    case pkBinary:
      return !detail::BytesOf(prop.Get(object)).empty();
    default:
      return !prop.HasDefault || !IsDefaultPropValue(object, prop);
  }
}

// Applies declared defaults through the setters and descends into pkPersistent sub-objects.
// Events, string lists, collections, read-only properties and those without a default keep their
// values.
void ResetToDefaults(TObject* object) {
  for (const TPropInfo* p : GetPropList(object)) {
    if (p->Kind == pkPersistent) {
      if (TObject* sub = detail::ObjectOf(p->Get(object))) ResetToDefaults(sub);
    } else if (p->HasDefault && p->Set && !p->IsSubObject() && p->Kind != pkEvent) {
      p->Set(object, p->Default);
    }
  }
}

// Matches properties by name, so the two objects may be of different classes. Names that dest
// lacks, or has with another kind, are skipped, and events in dest stay as they are.
void CopyPublishedProperties(const TObject* source, TObject* dest) {
  // A component's name identifies it within its owner: never copied.
  bool component = dynamic_cast<const TComponent*>(source) != nullptr;
  for (const TPropInfo* p : GetPropList(source)) {
    if (p->Kind == pkEvent || (component && p->Name == "Name")) continue;
    const TPropInfo* d = FindProp(dest, p->Name);
    if (!d || d->Kind != p->Kind) continue;
    if (p->Kind == pkPersistent) {
      TObject* from = detail::ObjectOf(p->Get(source));
      TObject* to = detail::ObjectOf(d->Get(dest));
      // The objects keep their own sub-objects and only the contents are copied. When both getters
      // return the same object there is nothing to do.
      if (from && to && from != to) CopyPublishedProperties(from, to);
    } else if (p->Kind == pkStrings || p->Kind == pkCollection) {
      auto* from = dynamic_cast<TPersistent*>(detail::ObjectOf(p->Get(source)));
      auto* to = dynamic_cast<TPersistent*>(detail::ObjectOf(d->Get(dest)));
      // Lists are filled through Assign, because their contents are not described by single
      // property values.
      if (from && to && from != to) to->Assign(from);
    } else if (d->Set) {
      // A component reference is copied as a pointer, so both objects then refer to the same
      // component.
      d->Set(dest, p->Get(source));
    }
  }
}

void BindEventProp(TObject* object, const TPropInfo& prop, TObject* methodOwner,
                   const std::string& methodName) {
  if (prop.Kind != pkEvent) throw EPropertyError("the property " + prop.Name + " is no event");
  if (methodName.empty()) {
    prop.SetEvent(object, std::any(), {}, nullptr);
    return;
  }
  const TMethodInfo* m = methodOwner ? methodOwner->ClassType()->FindMethod(methodName) : nullptr;
  if (!m) {
    throw EPropertyError((methodOwner ? methodOwner->ClassName() : std::string("nothing")) +
                         " publishes no method " + methodName);
  }
  if (m->Signature != prop.EventSignature) {
    throw EPropertyError("the method " + methodName + " does not fit the parameters of " + prop.Name);
  }
  prop.SetEvent(object, m->Bind(methodOwner), m->Name, methodOwner);
}

}  // namespace velmora
