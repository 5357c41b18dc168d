#pragma once
// The syntax tree of text form data. The parser builds it from text, the tree
// writer turns it back into text, and the component reader and writer map it
// onto objects. Every node keeps the line it started on, so that errors found
// while the tree is applied to objects can still name the line.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

namespace velmora {

struct TFormProperty;

// One collection item: `item ... end` inside `< >`.
struct TFormItem {
  int Line = 0;
  std::vector<TFormProperty> Properties;
};

enum class TFormValueKind { Integer, Float, String, Ident, Set, List, Collection, Binary };

struct TFormValue {
  TFormValueKind Kind = TFormValueKind::Integer;
  int Line = 0;
  int64_t Int = 0;                 // Integer
  bool Hex = false;                // Integer written as $hex: a bit pattern, not a signed count
  double Float = 0;                // Float
  String Text;                     // String (UTF-8), Ident (the name)
  std::vector<String> Names;       // Set: the member names
  std::vector<TFormValue> Values;  // List: the elements
  std::vector<TFormItem> Items;    // Collection: the items
  std::vector<uint8_t> Bytes;      // Binary

  static TFormValue MakeInt(int64_t v, int line = 0);
  static TFormValue MakeFloat(double v, int line = 0);
  static TFormValue MakeString(String v, int line = 0);
  static TFormValue MakeIdent(String v, int line = 0);
  static TFormValue MakeSet(std::vector<String> names, int line = 0);
  static TFormValue MakeBinary(std::vector<uint8_t> bytes, int line = 0);
  static TFormValue MakeList(int line = 0);
  static TFormValue MakeCollection(int line = 0);
};

// `Name = value`; Name may be dotted (`Font.Name`).
struct TFormProperty {
  int Line = 0;
  String Name;
  TFormValue Value;
};

enum class TFormObjectKind { Object, Inherited, Inline };

// `object Name: TClass ... end`; the name may be empty (`object TClass`).
struct TFormObject {
  int Line = 0;
  TFormObjectKind Kind = TFormObjectKind::Object;
  String Name;
  String ClassName;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};

// Limits that keep hostile input from exhausting the stack or the memory.
constexpr int kFormMaxDepth = 64;                          // objects, lists, collections nested
constexpr size_t kFormMaxBinaryBytes = 64u * 1024 * 1024;  // one {...} block
constexpr size_t kFormMaxNodes = 1000000;                  // objects, properties, items and values together

// Parses one top-level object. Raises EReadError "line N: property P: reason"
// (or "line N: reason" outside a property) on any fault.
TFormObject ParseFormText(std::string_view text);

// Writes the tree in the canonical layout: two spaces per level, binary data
// wrapped at 64 hex digits, long strings split with '+'.
String WriteFormText(const TFormObject& root);

// The quoted form of a string value ('' for a quote, #nn for control codes).
String QuoteFormString(std::string_view text);

}  // namespace velmora
