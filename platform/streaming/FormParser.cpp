// The parser of text form data:
//
//   object   := ("object" | "inherited" | "inline") [Name ":"] Class ["[" int "]"]
//               { property | object } "end"
//   property := Name { "." Name } "=" value
//   value    := int | float | string { "+" string } | Name { "." Name }
//             | "[" [Name { "," Name }] "]" | "(" { value } ")"
//             | "<" { ["[" int "]"] "item" { property } "end" } ">" | "{" hex "}"
//
// Keywords ignore letter case. Nesting of objects, lists and collections is
// limited to kFormMaxDepth levels so that hostile text cannot exhaust the stack.
#include <strings.h>

#include "platform/streaming/FormLexer_p.h"

namespace velmora {

namespace {

using formtext::TFormLexer;
using formtext::TToken;

// Turns form text into a TFormObject tree by recursive descent with one token of lookahead. Each
// parse method expects the first token of its construct in L.Current() and returns with the first
// token after it there, so the methods chain without handing tokens back. A value may lead to more
// values or, through a collection, to more properties. Depth, node count and the name used in
// errors are shared by the whole recursion. The Make functions below fill in a kind, a line and at
// most one payload.
class TParser {
 public:
  explicit TParser(std::string_view text) : L(text) { L.Next(); }

  TFormObject ParseRoot() {
    if (!IsObjectKeyword()) Fail("form data must start with 'object'");
    TFormObject root = ParseObject();
    if (Tok().Kind != TToken::End) Fail("unexpected text after the end of the form data");
    return root;
  }

 private:
  const formtext::TTokenValue& Tok() const { return L.Current(); }
  [[noreturn]] void Fail(std::string_view reason) const { L.Fail(Tok().Line, reason); }

  bool IsSymbol(char c) const { return Tok().Kind == TToken::Symbol && Tok().Symbol == c; }
  bool IsKeyword(const char* word) const {
    return Tok().Kind == TToken::Ident && strcasecmp(Tok().Text.c_str(), word) == 0;
  }
  bool IsObjectKeyword() const {
    return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline");
  }
  // Words that end or open a block are never names nor values, so a missing
  // value or name is reported where it is missing.
  bool IsReserved() const { return IsObjectKeyword() || IsKeyword("end"); }

  void Expect(char c, const char* what) {
    if (!IsSymbol(c)) Fail(what);
    L.Next();
  }
  // The name is copied before Next(), which replaces the current token. 'item' is not reserved, so
  // it can still be a property name.
  String ExpectIdent(const char* what) {
    if (Tok().Kind != TToken::Ident || IsReserved()) Fail(what);
    String s = Tok().Text;
    L.Next();
    return s;
  }
  String DottedName(const char* what) {
    String name = ExpectIdent(what);
    while (IsSymbol('.')) {
      L.Next();
      name += '.';
      name += ExpectIdent("expected a name after '.'");
    }
    return name;
  }

  void Enter() {
    // Tested after the increment, so exactly kFormMaxDepth open levels pass. The message spells
    // out the number and has to change together with the constant.
    if (++FDepth > kFormMaxDepth) Fail("nesting deeper than 64 levels");
  }
  void Leave() { --FDepth; }
  // Every node of the tree costs far more memory than its text, so their
  // number is bounded as well as their depth.
  void Count() {
    if (++FNodes > kFormMaxNodes) Fail("more than 1000000 objects, properties and values");
  }

  // An optional "[n]" after an object header or before a collection item:
  // the index it carries has no meaning for us, so it is checked and skipped.
  void SkipIndex() {
    if (!IsSymbol('[')) return;
    L.Next();
    if (Tok().Kind != TToken::Integer) Fail("expected an index number in '[ ]'");
    L.Next();
    Expect(']', "expected ']' after the index");
  }

  TFormObject ParseObject() {
    Enter();
    Count();
    TFormObject obj;
    obj.Line = Tok().Line;
    // Inline is what remains: callers come here only when IsObjectKeyword() holds.
    obj.Kind = IsKeyword("object")      ? TFormObjectKind::Object
               : IsKeyword("inherited") ? TFormObjectKind::Inherited
                                        : TFormObjectKind::Inline;
    L.SetProperty("");
    L.Next();
    String first = ExpectIdent("expected a component name or class name after 'object'");
    // Only the token after the first word tells what that word was: 'object Button1: TButton'
    // gives a name and a class, 'object TButton' a class and an empty name.
    if (IsSymbol(':')) {
      L.Next();
      obj.Name = first;
      obj.ClassName = ExpectIdent("expected a class name after ':'");
    } else {
      obj.ClassName = first;
    }
    SkipIndex();
    // Properties and child objects may be mixed in the text; each goes to the list of its own
    // kind, in text order.
    for (;;) {
      if (Tok().Kind == TToken::End) {
        L.SetProperty("");
        L.Fail(Tok().Line, "unterminated object " + (obj.Name.empty() ? obj.ClassName : obj.Name) +
                               " (started on line " + std::to_string(obj.Line) + ", missing 'end')");
      }
      if (IsKeyword("end")) break;
      if (IsObjectKeyword())
        obj.Children.push_back(ParseObject());
      else
        obj.Properties.push_back(ParseProperty());
    }
    L.Next();  // end
    Leave();
    return obj;
  }

  TFormProperty ParseProperty() {
    Count();
    TFormProperty prop;
    prop.Line = Tok().Line;
    L.SetProperty("");
    prop.Name = DottedName("expected a property name, 'object' or 'end'");
    // Set before '=' is consumed, because Expect() already reads the first token of the value and
    // a lexical error there should name the property. For Width in the second item of Columns the
    // name is 'Columns[1].Width'.
    L.SetProperty(FPrefix + prop.Name);
    Expect('=', "expected '=' after the property name");
    prop.Value = ParseValue();
    L.SetProperty("");
    return prop;
  }

  TFormValue ParseValue() {
    Count();
    int line = Tok().Line;
    switch (Tok().Kind) {
      case TToken::Integer: {
        TFormValue v = TFormValue::MakeInt(Tok().Int, line);
        v.Hex = Tok().Hex;
        L.Next();
        return v;
      }
      case TToken::Float: {
        TFormValue v = TFormValue::MakeFloat(Tok().Float, line);
        L.Next();
        return v;
      }
      case TToken::String:
        return ParseString();
      case TToken::Binary: {
        TFormValue v = TFormValue::MakeBinary(std::move(L.Current().Bytes), line);
        L.Next();
        return v;
      }
      case TToken::Ident:
        // Leads to the error below: in 'Caption = end' the value is missing, and 'end' must not be
        // taken for it.
        if (IsReserved()) break;
        // True, a colour, a component and a handler all look alike here; the reader tells them
        // apart by the kind of the property.
        return TFormValue::MakeIdent(DottedName("expected a name"), line);
      case TToken::Symbol:
        if (IsSymbol('[')) return ParseSet();
        if (IsSymbol('(')) return ParseList();
        if (IsSymbol('<')) return ParseCollection();
        break;
      case TToken::End:
        Fail("unexpected end of the form data, expected a value");
    }
    Fail("expected a value");
  }

  TFormValue ParseString() {
    TFormValue v = TFormValue::MakeString(std::move(L.Current().Text), Tok().Line);
    L.Next();
    // 'Hello, ' + 'world' becomes one value 'Hello, world' that keeps the line of its first piece.
    while (IsSymbol('+')) {
      L.Next();
      if (Tok().Kind != TToken::String) Fail("expected a string after '+'");
      v.Text += Tok().Text;
      L.Next();
    }
    return v;
  }

  TFormValue ParseSet() {
    TFormValue v = TFormValue::MakeSet({}, Tok().Line);
    L.Next();
    // The empty set is handled apart because the loop demands a name first; for the same reason
    // '[a,]' fails.
    if (IsSymbol(']')) {
      L.Next();
      return v;
    }
    for (;;) {
      v.Names.push_back(ExpectIdent("expected a set member name"));
      if (IsSymbol(']')) break;
      Expect(',', "expected ',' or ']' in a set");
    }
    L.Next();
    return v;
  }

  TFormValue ParseList() {
    Enter();
    TFormValue v = TFormValue::MakeList(Tok().Line);
    L.Next();
    while (!IsSymbol(')')) {
      // A block keyword here means that ')' was forgotten; the error points at the line of '('
      // rather than at the keyword.
      if (Tok().Kind == TToken::End || IsReserved()) L.Fail(v.Line, "unterminated list (missing ')')");
      v.Values.push_back(ParseValue());
    }
    L.Next();
    Leave();
    return v;
  }

  TFormValue ParseCollection() {
    Enter();
    // Copied, because ParseProperty overwrites the lexer's property name. It already carries any
    // outer prefix, so nested collections build up names such as 'Items[0].Columns[1].Width'.
    const String owner = L.Property();
    const String savedPrefix = FPrefix;
    TFormValue v = TFormValue::MakeCollection(Tok().Line);
    L.Next();
    while (!IsSymbol('>')) {
      if (Tok().Kind == TToken::End || IsReserved()) L.Fail(v.Line, "unterminated collection (missing '>')");
      SkipIndex();
      if (!IsKeyword("item")) Fail("expected 'item' or '>' in a collection");
      // An item is a level of its own, so a collection nested in an item takes two of the allowed
      // levels.
      Enter();
      Count();
      TFormItem item;
      item.Line = Tok().Line;
      // Properties of an item are named after the collection in errors:
      // "InternalSkins[2].Name".
      FPrefix = owner + "[" + std::to_string(v.Items.size()) + "].";
      L.Next();
      while (!IsKeyword("end")) {
        if (Tok().Kind == TToken::End) L.Fail(item.Line, "unterminated collection item (missing 'end')");
        item.Properties.push_back(ParseProperty());
        // ParseProperty leaves the name empty; with the collection's name back, a missing 'end' or
        // a bad token after the item is reported under it.
        L.SetProperty(owner);
      }
      FPrefix = savedPrefix;
      L.Next();
      Leave();
      v.Items.push_back(std::move(item));
    }
    L.Next();
    Leave();
    return v;
  }

  TFormLexer L;
  int FDepth = 0;
  size_t FNodes = 0;
  String FPrefix;  // the collection item a property belongs to, "Items[0]."
};

}  // namespace

TFormValue TFormValue::MakeInt(int64_t v, int line) {
  TFormValue r;
  r.Kind = TFormValueKind::Integer;
  r.Int = v;
  r.Line = line;
  return r;
}
TFormValue TFormValue::MakeFloat(double v, int line) {
  TFormValue r;
  r.Kind = TFormValueKind::Float;
  r.Float = v;
  r.Line = line;
  return r;
}
TFormValue TFormValue::MakeString(String v, int line) {
  TFormValue r;
  r.Kind = TFormValueKind::String;
  r.Text = std::move(v);
  r.Line = line;
  return r;
}
// A name is stored in Text just like a string; only Kind tells them apart, so it is overwritten
// after MakeString.
TFormValue TFormValue::MakeIdent(String v, int line) {
  TFormValue r = MakeString(std::move(v), line);
  r.Kind = TFormValueKind::Ident;
  return r;
}
TFormValue TFormValue::MakeSet(std::vector<String> names, int line) {
  TFormValue r;
  r.Kind = TFormValueKind::Set;
  r.Names = std::move(names);
  r.Line = line;
  return r;
}
TFormValue TFormValue::MakeBinary(std::vector<uint8_t> bytes, int line) {
  TFormValue r;
  r.Kind = TFormValueKind::Binary;
  r.Bytes = std::move(bytes);
  r.Line = line;
  return r;
}
TFormValue TFormValue::MakeList(int line) {
  TFormValue r;
  r.Kind = TFormValueKind::List;
  r.Line = line;
  return r;
}
TFormValue TFormValue::MakeCollection(int line) {
  TFormValue r;
  r.Kind = TFormValueKind::Collection;
  r.Line = line;
  return r;
}

// A new parser for each call, so the depth and node counts start at zero and a failed parse leaves
// no state behind.
TFormObject ParseFormText(std::string_view text) {
  return TParser(text).ParseRoot();
}

}  // namespace velmora
