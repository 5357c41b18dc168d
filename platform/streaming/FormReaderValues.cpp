// Property values of the component reader: dotted names through owned
// sub-objects, the conversion of each value kind, string lists, collections
// and events.
#include <strings.h>

#include <limits>

#include "platform/base/TCollection.h"
#include "platform/base/TStrings.h"
#include "platform/streaming/FormReader_p.h"

namespace velmora::formread {

namespace {

// Applies one parsed property to a live object. ReadProperty walks the dotted name to the object
// that holds its last part, then hands a string list to ReadStrings and everything else to
// SetValue, which branches on the declared kind of the property. Events are bound at once,
// collections are refilled item by item through ReadProperty again, component names are queued in
// FFixups, and plain values pass through ConvertValue to the setter. Setters run inside Guarded,
// so what they raise carries the line and the full path just like a mismatch found here.
const char* KindName(TFormValueKind kind) {
  switch (kind) {
    case TFormValueKind::Integer:
      return "an integer";
    case TFormValueKind::Float:
      return "a number";
    case TFormValueKind::String:
      return "a string";
    case TFormValueKind::Ident:
      return "a name";
    case TFormValueKind::Set:
      return "a set";
    case TFormValueKind::List:
      return "a list";
    case TFormValueKind::Collection:
      return "a collection";
    case TFormValueKind::Binary:
      return "binary data";
  }
  return "a value";
}

[[noreturn]] void WrongKind(const TFormValue& v, const String& path, const char* expected) {
  RaiseFormError(v.Line, path, String("expected ") + expected + ", found " + KindName(v.Kind));
}

void Expect(const TFormValue& v, TFormValueKind kind, const String& path, const char* expected) {
  if (v.Kind != kind) WrongKind(v, path, expected);
}

// A $hex literal is a 32-bit pattern ($FFFFFFFF is -1); a decimal one must
// fit as it stands.
int64_t Int32Of(const TFormValue& v, const String& path) {
  // $80000000 is 2147483648 and becomes -2147483648 here, while the same number in decimal fails
  // the range test below.
  if (v.Hex && v.Int >= 0 && v.Int <= 0xFFFFFFFFll) return int32_t(uint32_t(v.Int));
  if (v.Int < std::numeric_limits<int32_t>::min() || v.Int > std::numeric_limits<int32_t>::max())
    RaiseFormError(v.Line, path, "value out of range");
  return v.Int;
}

int EnumOrdinal(const TEnumInfo& info, const String& name, int line, const String& path) {
  int ordinal = info.ValueOf(name);
  if (ordinal < 0) RaiseFormError(line, path, "unknown value " + name + " of " + info.TypeName);
  return ordinal;
}

bool IsStringsName(const String& name) {
  return strcasecmp(name.c_str(), "Strings") == 0;
}

}  // namespace

// Builds the value without touching the target, so a wrong value is refused before the property is
// set. info.Kind decides which forms of v are accepted.
TPropValue TReader::ConvertValue(const TPropInfo& info, const TFormValue& v, const String& path) const {
  switch (info.Kind) {
    case pkInteger: {
      int64_t named = 0;
      // Where the property has no named constants, a name falls through to Expect() and is refused
      // as 'expected an integer, found a name'.
      if (v.Kind == TFormValueKind::Ident && info.IntIdents) {
        if (!info.ValueOfIdent(v.Text, named)) RaiseFormError(v.Line, path, "unknown value " + v.Text);
        return named;
      }
      Expect(v, TFormValueKind::Integer, path, "an integer");
      return v.Int;
    }
    case pkFloat:
      // '3' is taken as 3.0; the reverse does not hold, pkInteger refuses '3.0'.
      if (v.Kind == TFormValueKind::Integer) return double(v.Int);
      Expect(v, TFormValueKind::Float, path, "a number");
      return v.Float;
    case pkBool:
    case pkEnum:
      Expect(v, TFormValueKind::Ident, path, info.Kind == pkBool ? "True or False" : "a value name");
      return int64_t(EnumOrdinal(info.EnumType ? *info.EnumType : BoolEnumInfo(), v.Text, v.Line, path));
    case pkChar:
      if (v.Kind == TFormValueKind::Integer) {
        if (v.Int < 0 || v.Int > 255) RaiseFormError(v.Line, path, "character code out of range");
        return v.Int;
      }
      Expect(v, TFormValueKind::String, path, "a character");
      // size() counts bytes, so a character that UTF-8 writes as two or more is refused.
      if (v.Text.size() != 1) RaiseFormError(v.Line, path, "expected exactly one character");
      return int64_t(static_cast<unsigned char>(v.Text[0]));
    case pkSet: {
      Expect(v, TFormValueKind::Set, path, "a set");
      if (!info.EnumType) RaiseFormError(v.Line, path, "the set property has no value names");
      uint64_t bits = 0;
      for (const String& name : v.Names) {
        int ordinal = EnumOrdinal(*info.EnumType, name, v.Line, path);
        // A shift by 64 or more is undefined, hence the test. Members with ordinals 0 and 3 give 1
        // | 8 = 9; a repeated member changes nothing and an empty set gives 0.
        if (ordinal >= 64) RaiseFormError(v.Line, path, "set member " + name + " out of range");
        bits |= uint64_t{1} << ordinal;
      }
      return int64_t(bits);
    }
    case pkColor: {
      if (v.Kind == TFormValueKind::Integer) return Int32Of(v, path);
      Expect(v, TFormValueKind::Ident, path, "a colour");
      TColor color = 0;
      if (!IdentToColor(v.Text, color)) RaiseFormError(v.Line, path, "unknown colour " + v.Text);
      return int64_t(color);
    }
    case pkString:
      Expect(v, TFormValueKind::String, path, "a string");
      return v.Text;
    case pkBinary:
      Expect(v, TFormValueKind::Binary, path, "binary data");
      return v.Bytes;
    // Kinds without a conversion of their own; SetValue deals with events, collections, string
    // lists, sub-objects and references before it calls here.
    default:
      break;
  }
  RaiseFormError(v.Line, path, "this property cannot be read from form data");
}

void TReader::ReadProperty(TObject* target, const TFormProperty& prop, const String& prefix) {
  const String path = prefix + prop.Name;
  // Walk the dotted name through owned sub-objects: Font.Style, Items.Strings.
  size_t start = 0;
  // For 'Font.Style' the loop runs once, with part 'Font', and leaves start at 5, so that last is
  // 'Style'. A name without dots skips the loop and is looked up on target itself. The prefix
  // serves only the error path.
  for (size_t dot; (dot = prop.Name.find('.', start)) != String::npos; start = dot + 1) {
    String part = prop.Name.substr(start, dot - start);
    const TPropInfo* info = FindProp(target, part);
    if (!info) RaiseFormError(prop.Line, path, target->ClassName() + " has no property " + part);
    if (!info->IsSubObject()) RaiseFormError(prop.Line, path, part + " is not an object property");
    TObject* sub = nullptr;
    Guarded(prop.Line, path, [&] { sub = detail::ObjectOf(info->Get(target)); });
    if (!sub) RaiseFormError(prop.Line, path, part + " holds no object");
    target = sub;
  }
  const String last = prop.Name.substr(start);
  // Strings is a way of writing the lines, handled before FindProp is asked. The cast leaves an
  // ordinary property of that name usable on other classes.
  if (IsStringsName(last) && dynamic_cast<TStrings*>(target)) return ReadStrings(target, prop.Value, path);
  const TPropInfo* info = FindProp(target, last);
  if (!info) RaiseFormError(prop.Line, path, target->ClassName() + " has no property " + last);
  SetValue(target, *info, prop.Value, path);
}

void TReader::SetValue(TObject* target, const TPropInfo& info, const TFormValue& v, const String& path) {
  switch (info.Kind) {
    case pkEvent:
      return BindEvent(target, info, v, path);
    // The collection is fetched and refilled in place, never assigned, so this comes before the
    // read-only test and a read-only property works as well.
    case pkCollection: {
      TObject* collection = nullptr;
      Guarded(v.Line, path, [&] { collection = detail::ObjectOf(info.Get(target)); });
      if (!collection) RaiseFormError(v.Line, path, "the collection does not exist");
      return ReadCollection(collection, v, path);
    }
    case pkStrings:
      RaiseFormError(v.Line, path, "a string list is written as " + info.Name + ".Strings = ( ... )");
    case pkPersistent:
      RaiseFormError(v.Line, path, "an object is written property by property: " + info.Name + ".X = ...");
    case pkComponent:
      Expect(v, TFormValueKind::Ident, path, "a component name");
      if (info.ReadOnly()) RaiseFormError(v.Line, path, "the property is read-only");
      if (strcasecmp(v.Text.c_str(), "nil") == 0) {
        Guarded(v.Line, path, [&] { info.Set(target, TPropValue(static_cast<TObject*>(nullptr))); });
      } else {
        // The named component may stand later in the text, so the reference waits for
        // ResolveReferences(). The read-only test above already reports its error at this point.
        FFixups.push_back({target, &info, v.Text, v.Line, path});
      }
      return;
    default:
      break;
  }
  if (info.ReadOnly()) RaiseFormError(v.Line, path, "the property is read-only");
  TPropValue value = ConvertValue(info, v, path);
  Guarded(v.Line, path, [&] { info.Set(target, value); });
}

void TReader::ReadStrings(TObject* target, const TFormValue& v, const String& path) {
  // ReadProperty has checked the type with dynamic_cast before it calls this.
  auto* strings = static_cast<TStrings*>(target);
  Expect(v, TFormValueKind::List, path, "a list of strings");
  // The whole list is checked before Clear(), so a wrong element leaves the old lines in place. An
  // empty list just clears them.
  for (const TFormValue& e : v.Values) Expect(e, TFormValueKind::String, path, "a string");
  Guarded(v.Line, path, [&] {
    strings->BeginUpdate();
    try {
      strings->Clear();
      for (const TFormValue& e : v.Values) strings->Add(e.Text);
    } catch (...) {
      strings->EndUpdate();
      throw;
    }
    strings->EndUpdate();
  });
}

// The items replace what the collection held; each item is created by the
// collection (of its item class) and filled like a sub-object.
void TReader::ReadCollection(TObject* target, const TFormValue& v, const String& path) {
  auto* collection = dynamic_cast<TCollection*>(target);
  if (!collection) RaiseFormError(v.Line, path, "the property does not hold a collection");
  Expect(v, TFormValueKind::Collection, path, "a collection");
  collection->BeginUpdate();
  try {
    Guarded(v.Line, path, [&] { collection->Clear(); });
    for (size_t i = 0; i < v.Items.size(); ++i) {
      // Zero-based and built like the parser's prefix, so both stages name a property alike, as in
      // 'Panels[0].Text'.
      const String prefix = path + "[" + std::to_string(i) + "].";
      TCollectionItem* item = nullptr;
      Guarded(v.Items[i].Line, path, [&] { item = collection->Add(); });
      for (const TFormProperty& p : v.Items[i].Properties) ReadProperty(item, p, prefix);
    }
  } catch (...) {
    collection->EndUpdate();
    throw;
  }
  // Guarded on this path, where no other error is pending and one raised by the update itself
  // needs a line and a path.
  Guarded(v.Line, path, [&] { collection->EndUpdate(); });
}

// Handlers are the methods the root's class publishes; the root exists from
// the start, so events are bound at once.
void TReader::BindEvent(TObject* target, const TPropInfo& info, const TFormValue& v, const String& path) {
  Expect(v, TFormValueKind::Ident, path, "a handler name");
  if (strcasecmp(v.Text.c_str(), "nil") == 0) {
    Guarded(v.Line, path, [&] { BindEventProp(target, info, FRoot, ""); });
    return;
  }
  // Looked up on the root's class even when target is a nested component or a collection item.
  const TMethodInfo* method = FRoot->ClassType()->FindMethod(v.Text);
  if (!method)
    RaiseFormError(v.Line, path,
                   "unknown handler " + v.Text + ": " + FRoot->ClassName() + " publishes no such method");
  if (method->Signature != info.EventSignature)
    RaiseFormError(v.Line, path, "handler " + v.Text + " does not fit the event's parameters");
  Guarded(v.Line, path, [&] { BindEventProp(target, info, FRoot, method->Name); });
}

}  // namespace velmora::formread
