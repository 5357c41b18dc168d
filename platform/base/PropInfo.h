#pragma once
// The records behind published properties and methods. Classes fill them with
// the Publish:: builders of Properties.h; the form reader and writer and the
// generic helpers read them. Included by TObject.h.
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace velmora {

class TObject;
struct TClassInfo;
using TClass = const TClassInfo*;
using TBytes = std::vector<uint8_t>;

enum TPropKind {
  pkInteger,     // any integral type, read and written in decimal
  pkFloat,       // double
  pkBool,        // False / True
  pkString,      // UTF-8 text
  pkChar,        // one character, its code as the ordinal
  pkEnum,        // enumeration written by its value names
  pkSet,         // TSet<E> written as [a, b]
  pkColor,       // TColor written by its cl name or as a number
  pkComponent,   // reference to another component, resolved by name
  pkPersistent,  // owned sub-object, read and written in place (Font.Name = ...)
  pkStrings,     // owned TStrings (Items.Strings = (...))
  pkCollection,  // owned TCollection (Panels = <item ... end>)
  pkBinary,      // binary data ({hex}): bitmap and picture data
  pkEvent,       // event bound to a published method of the root (OnClick = Button1Click)
};

// The value names of an enumeration, ordinal = index.
struct TEnumInfo {
  std::string TypeName;
  std::vector<std::string> Names;

  // The name of an ordinal, empty when out of range.
  std::string NameOf(int64_t ordinal) const;
  // The ordinal of a name (ASCII case ignored), -1 when unknown.
  int ValueOf(std::string_view name) const;
};

// A property value in transport form: ordinal kinds (integer, bool, char,
// enum, set bits, colour) as int64_t, floats as double, strings, object
// pointers (references and sub-objects), binary data.
using TPropValue = std::variant<std::monostate, int64_t, double, std::string, TObject*, TBytes>;

struct TPropInfo {
  std::string Name;
  TPropKind Kind = pkInteger;
  const TEnumInfo* EnumType = nullptr;  // pkEnum, pkBool: the values; pkSet: the element type
  // pkComponent, pkPersistent...: the declared class, looked up when asked
  // (a class may publish references to its own kind).
  TClass (*ObjectClassOf)() = nullptr;
  TClass ObjectClass() const { return ObjectClassOf ? ObjectClassOf() : nullptr; }
  // pkInteger only: names some values go by in form data (ModalResult =
  // mrOk, Cursor = crHandPoint); numbers are accepted as well.
  const std::vector<std::pair<int64_t, std::string>>* IntIdents = nullptr;
  bool HasDefault = false;  // false: always stored ("nodefault")
  TPropValue Default;

  std::function<TPropValue(const TObject*)> Get;
  std::function<void(TObject*, const TPropValue&)> Set;  // empty when read-only
  std::function<bool(const TObject*)> Stored;            // empty: stored when not default

  // pkEvent only: the bound method's name ("" when none or an anonymous
  // handler), whether any handler is assigned, and binding a handler made by
  // TMethodInfo::Bind (an empty std::any clears the event).
  std::function<std::string(const TObject*)> EventName;
  std::function<bool(const TObject*)> EventAssigned;
  std::function<void(TObject*, const std::any& handler, const std::string& name, TObject* data)> SetEvent;
  std::type_index EventSignature = typeid(void);

  bool ReadOnly() const { return !Set && Kind != pkEvent; }
  bool IsOrdinal() const {
    return Kind == pkInteger || Kind == pkBool || Kind == pkChar || Kind == pkEnum || Kind == pkSet ||
           Kind == pkColor;
  }
  bool IsSubObject() const { return Kind == pkPersistent || Kind == pkStrings || Kind == pkCollection; }

  // Builder modifiers, chained after a Publish:: call.
  TPropInfo& NoDefault() {
    HasDefault = false;
    Default = {};
    return *this;
  }
  TPropInfo& StoredIf(std::function<bool(const TObject*)> stored) {
    Stored = std::move(stored);
    return *this;
  }
  TPropInfo& Idents(const std::vector<std::pair<int64_t, std::string>>* idents) {
    IntIdents = idents;
    return *this;
  }
  // The name of an integer value, or "" when it has none.
  std::string IdentOf(int64_t value) const {
    if (IntIdents)
      for (const auto& [v, name] : *IntIdents)
        if (v == value) return name;
    return {};
  }
  // The value of a name, compared ignoring ASCII case; false when unknown.
  bool ValueOfIdent(const std::string& name, int64_t& value) const {
    if (!IntIdents) return false;
    for (const auto& [v, n] : *IntIdents) {
      if (n.size() != name.size()) continue;
      bool same = true;
      for (size_t i = 0; i < n.size() && same; ++i)
        same = (n[i] | 0x20) == (name[i] | 0x20);
      if (same) {
        value = v;
        return true;
      }
    }
    return false;
  }
  // Accepted when read, never written (a legacy property).
  TPropInfo& NotStored() {
    Stored = [](const TObject*) { return false; };
    return *this;
  }
};

// A method a class publishes by name so that form data can bind events to it.
struct TMethodInfo {
  std::string Name;
  std::type_index Signature = typeid(void);  // typeid(std::function<Sig>)
  // Returns a std::function<Sig> bound to the instance, in a std::any.
  std::function<std::any(TObject* instance)> Bind;
};

using TPublished = std::variant<TPropInfo, TMethodInfo>;

}  // namespace velmora
