// The text layer of form data: tokens, values, the tree writer and the errors
// raised for bad input.
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/streaming/FormTree.h"

namespace velmora {
namespace {

// A text that parses gives a plain string instead of an exception, so a case that should have
// failed shows up as an ordinary mismatch. Exceptions of other kinds pass through.
String ErrorOf(std::string_view text) {
  try {
    ParseFormText(text);
  } catch (const EReadError& e) {
    return e.Message();
  }
  return "no error";
}

// The result refers into the tree, so the tree has to outlive it. A dotted path such as
// Items.Strings is stored as one name and must be given whole, in the exact spelling. The first
// match wins, and a missing name throws because there is no value to refer to.
const TFormValue& ValueOf(const TFormObject& obj, std::string_view name) {
  for (const TFormProperty& p : obj.Properties)
    if (p.Name == name) return p.Value;
  throw std::runtime_error("no property " + String(name));
}

TEST(FormText, ValuesOfEveryKind) {
  TFormObject root = ParseFormText(
      "object Form1: TForm1\n"
      "  Left = 192\n"
      "  Neg = -7\n"
      "  Mask = $FF00FF\n"
      "  NegHex = -$10\n"
      "  F1 = 1.5\n"
      "  F2 = -2.5E-3\n"
      "  F3 = 1e10\n"
      "  Caption = 'Velmora ''demo'''\n"
      "  Codes = 'a'#13#10'b'#$41\n"
      "  Joined = 'ab' +\n"
      "    'cd'\n"
      "  Wide = #1071#1079\n"
      "  Color = clBtnFace\n"
      "  Ref = Form2.Button1\n"
      "  Icons = [biSystemMenu, biMinimize]\n"
      "  Empty = []\n"
      "  Items.Strings = (\n"
      "    'Item1'\n"
      "    2\n"
      "    (3 4))\n"
      "  Glyph.Data = {0A0b\n"
      "    FF}\n"
      "end\n");
  EXPECT_EQ(root.Name, "Form1");
  EXPECT_EQ(root.ClassName, "TForm1");
  EXPECT_EQ(ValueOf(root, "Left").Int, 192);
  EXPECT_EQ(ValueOf(root, "Neg").Int, -7);
  EXPECT_EQ(ValueOf(root, "Mask").Int, 0xFF00FF);
  // The number alone does not show how it was written, so the notation is kept in a separate flag.
  EXPECT_TRUE(ValueOf(root, "Mask").Hex);
  // The sign stands before the dollar mark: $10 is 16, which makes -16.
  EXPECT_EQ(ValueOf(root, "NegHex").Int, -16);
  EXPECT_EQ(ValueOf(root, "F1").Kind, TFormValueKind::Float);
  EXPECT_DOUBLE_EQ(ValueOf(root, "F2").Float, -2.5e-3);
  // An exponent makes a number floating-point even without a decimal point.
  EXPECT_DOUBLE_EQ(ValueOf(root, "F3").Float, 1e10);
  EXPECT_EQ(ValueOf(root, "Caption").Text, "Velmora 'demo'");
  // Quoted parts and character codes that follow each other form one string: a, CR, LF, b, and
  // then code $41, which is the letter A.
  EXPECT_EQ(ValueOf(root, "Codes").Text, "a\r\nbA");
  EXPECT_EQ(ValueOf(root, "Joined").Text, "abcd");
  // Codes above 127 are Unicode code points, not bytes. 1071 is U+042F and becomes D0 AF, and 1079
  // is U+0437 and becomes D0 B7.
  EXPECT_EQ(ValueOf(root, "Wide").Text, "\xD0\xAF\xD0\xB7");  // Cyrillic, as UTF-8
  EXPECT_EQ(ValueOf(root, "Color").Kind, TFormValueKind::Ident);
  EXPECT_EQ(ValueOf(root, "Ref").Text, "Form2.Button1");
  EXPECT_EQ(ValueOf(root, "Icons").Names, (std::vector<String>{"biSystemMenu", "biMinimize"}));
  EXPECT_TRUE(ValueOf(root, "Empty").Names.empty());
  const TFormValue& list = ValueOf(root, "Items.Strings");
  // List values are separated by blanks alone and may be of different kinds. The bracketed pair
  // counts as a single third value, a list of its own.
  ASSERT_EQ(list.Values.size(), 3u);
  EXPECT_EQ(list.Values[0].Text, "Item1");
  EXPECT_EQ(list.Values[2].Values.size(), 2u);
  // Hex digits may be in either case and may run over a line break: 0A, 0b and FF give three
  // bytes.
  EXPECT_EQ(ValueOf(root, "Glyph.Data").Bytes, (std::vector<uint8_t>{0x0A, 0x0B, 0xFF}));
}

TEST(FormText, ObjectsCollectionsAndLines) {
  // This text also covers the less usual forms: an index in brackets after the class or before an
  // item, keywords in other letter cases, and no line break after the last end.
  TFormObject root = ParseFormText(
      "inherited Form1: TForm1 [0]\n"
      "  object TTimer\n"
      "  end\n"
      "  OBJECT B: TqButton\n"
      "    InternalSkins = <\n"
      "      item\n"
      "        Name = 'Neutral (internal)'\n"
      "        GeneralData = <\n"
      "          item\n"
      "            SectionName = 'TqEdit'\n"
      "          end>\n"
      "      end\n"
      "      [1] item\n"
      "      end>\n"
      "    None = <>\n"
      "  End\n"
      "end");
  EXPECT_EQ(root.Kind, TFormObjectKind::Inherited);
  ASSERT_EQ(root.Children.size(), 2u);
  // A single word after object is the class name, and the component name is then empty.
  EXPECT_EQ(root.Children[0].Name, "");
  EXPECT_EQ(root.Children[0].ClassName, "TTimer");
  const TFormObject& b = root.Children[1];
  EXPECT_EQ(b.Line, 4);
  const TFormValue& skins = ValueOf(b, "InternalSkins");
  ASSERT_EQ(skins.Items.size(), 2u);
  EXPECT_EQ(skins.Items[0].Line, 6);
  EXPECT_EQ(skins.Items[0].Properties[0].Line, 7);
  // The path runs through the first item, its second property GeneralData, and the first item of
  // that inner collection.
  EXPECT_EQ(skins.Items[0].Properties[1].Value.Items[0].Properties[0].Value.Text, "TqEdit");
  EXPECT_TRUE(skins.Items[1].Properties.empty());
  EXPECT_TRUE(ValueOf(b, "None").Items.empty());
}

// Writing a tree and reading the text again gives the same text: the layout
// is canonical and every value survives, including bytes that need codes.
TEST(FormText, WriterRoundTrip) {
  TFormObject root;
  root.Name = "Form1";
  root.ClassName = "TForm1";
  // The quote has to be doubled, and CR, LF, tab and byte 7F have to become codes, while the
  // accented letters and the euro sign stay as plain UTF-8.
  String tricky =
      "it's\r\n\t\x7f"
      "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC";
  // With its three two-byte letters this comes to 156 bytes, long enough for the writer to split
  // it over several lines.
  String longText(150, 'x');
  longText += "\xD0\xAF\xD0\xAF\xD0\xAF";
  auto add = [&](String name, TFormValue v) {
    // The line number is 0 because these nodes come from no text. Lines therefore differ after
    // reading back, and the test compares the written texts instead of the trees.
    root.Properties.push_back({0, std::move(name), std::move(v)});
  };
  add("I", TFormValue::MakeInt(-2147483648LL));
  // This is 2147483653, above the signed 32-bit range. It must come back positive and not wrap to
  // a negative number.
  TFormValue hex = TFormValue::MakeInt(0x80000005LL);
  hex.Hex = true;
  add("H", hex);
  // A whole number is the hard case for a float: written as a bare 1 it would be read back as an
  // integer. The Kind check further down catches that.
  add("F", TFormValue::MakeFloat(1.0));
  add("G", TFormValue::MakeFloat(-1.25e-300));
  add("S", TFormValue::MakeString(tricky));
  add("Empty", TFormValue::MakeString(""));
  add("Long", TFormValue::MakeString(longText));
  add("E", TFormValue::MakeIdent("clRed"));
  add("Set", TFormValue::MakeSet({"a", "b"}));
  TFormValue list = TFormValue::MakeList();
  list.Values.push_back(TFormValue::MakeString("one"));
  list.Values.push_back(TFormValue::MakeList());
  add("L", list);
  TFormValue coll = TFormValue::MakeCollection();
  coll.Items.push_back({0, {{0, "Name", TFormValue::MakeString("x")}}});
  // An item without properties must survive too, as must the empty list, the empty string and the
  // empty binary value.
  coll.Items.push_back({});
  add("C", coll);
  std::vector<uint8_t> bytes(100);
  // The product is cut to eight bits, so the bytes wrap: index 36 gives 252 and index 37 gives 3.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i * 7);
  add("B", TFormValue::MakeBinary(bytes));
  add("Nothing", TFormValue::MakeBinary({}));
  TFormObject child;
  child.Name = "Child";
  child.ClassName = "TChild";
  root.Children.push_back(child);

  String text = WriteFormText(root);
  TFormObject back = ParseFormText(text);
  // The second text can only equal the first if neither reading nor writing changed a value or the
  // layout.
  EXPECT_EQ(WriteFormText(back), text);
  EXPECT_EQ(ValueOf(back, "S").Text, tricky);
  EXPECT_EQ(ValueOf(back, "Long").Text, longText);
  EXPECT_EQ(ValueOf(back, "I").Int, -2147483648LL);
  EXPECT_EQ(ValueOf(back, "H").Int, 0x80000005LL);
  EXPECT_EQ(ValueOf(back, "F").Kind, TFormValueKind::Float);
  EXPECT_EQ(ValueOf(back, "G").Float, -1.25e-300);
  EXPECT_EQ(ValueOf(back, "B").Bytes, bytes);
  EXPECT_NE(text.find("Long = 'xxx"), String::npos);
  EXPECT_NE(text.find("' +\n"), String::npos) << text;
  // Codes are written in decimal and follow the quoted part without a space or a plus sign.
  EXPECT_NE(text.find("S = 'it''s'#13#10#9#127'\xC3\xA9t\xC3\xA9 \xE2\x82\xAC'"), String::npos) << text;
  EXPECT_EQ(QuoteFormString("a'b"), "'a''b'");
}

TEST(FormText, WriterRefusesNonFiniteFloat) {
  TFormObject root;
  root.ClassName = "T";
  // Infinity has no number notation in form text, so the writer must refuse it and not produce
  // text that cannot be read back.
  root.Properties.push_back({0, "X", TFormValue::MakeFloat(std::numeric_limits<double>::infinity())});
  EXPECT_THROW(WriteFormText(root), EWriteError);
}

struct TBadCase {
  // Cases are kept as short as possible so that each one holds a single mistake. Where an end is
  // missing, the ends that are present close the innermost block first: in the case with C inside
  // A, the only end closes C, and A is the one reported.
  const char* Text;
  const char* Message;
};

// Every kind of bad text, with the message it must give.
TEST(FormText, BadInputNamesLinePropertyAndReason) {
  const TBadCase cases[] = {
      {"", "line 1: form data must start with 'object'"},
      {"thing A: B\nend", "line 1: form data must start with 'object'"},
      {"object A: B\n  X = 'abc\nend", "line 2: property X: unterminated string"},
      {"object A: B\n  X = 1\n", "line 3: unterminated object A (started on line 1, missing 'end')"},
      {"object A: B\n  object C: D\n  X = 1\nend",
       "line 4: unterminated object A (started on line 1, missing 'end')"},
      {"object A: B\n  X = 1\nend\nend", "line 4: unexpected text after the end of the form data"},
      {"object A: B\n  X 1\nend", "line 2: property X: expected '=' after the property name"},
      {"object A: B\n  X =\nend", "line 3: property X: expected a value"},
      {"object A: B\n  X = ", "line 2: property X: unexpected end of the form data, expected a value"},
      {"object A: B\n  X = @\nend", "line 2: property X: unexpected character '@'"},
      {"object A: B\n  X = 12ab\nend", "line 2: property X: bad number"},
      {"object A: B\n  X = 99999999999999999999\nend", "line 2: property X: integer out of range"},
      {"object A: B\n  X = $11112222333344445\nend", "line 2: property X: hexadecimal number out of range"},
      {"object A: B\n  X = 1e999\nend", "line 2: property X: floating-point number out of range"},
      {"object A: B\n  X = #\nend", "line 2: property X: bad character code: '#' without digits"},
      {"object A: B\n  X = #1114112\nend", "line 2: property X: bad character code (above $10FFFF)"},
      {"object A: B\n  X = #$D800\nend", "line 2: property X: bad character code (a UTF-16 surrogate)"},
      {"object A: B\n  X = 'a' + 1\nend", "line 2: property X: expected a string after '+'"},
      {"object A: B\n  X = [a b]\nend", "line 2: property X: expected ',' or ']' in a set"},
      {"object A: B\n  X = [1]\nend", "line 2: property X: expected a set member name"},
      {"object A: B\n  X = ('a'\nend", "line 2: property X: unterminated list (missing ')')"},
      {"object A: B\n  X = <\n    item\n      Y = 1\nend",
       "line 2: property X: unterminated collection (missing '>')"},
      {"object A: B\n  X = <\n    item\n      Y = 1\n",
       "line 3: property X: unterminated collection item (missing 'end')"},
      {"object A: B\n  X = <\n    thing\n  >\nend",
       "line 3: property X: expected 'item' or '>' in a collection"},
      {"object A: B\n  X = <\n    item\n      Y = 'q\n    end>\nend",
       "line 4: property X[0].Y: unterminated string"},
      {"object A: B\n  X = {0A\n  0G}\nend", "line 3: property X: bad character in binary data"},
      {"object A: B\n  X = {0A0}\nend",
       "line 2: property X: odd number of hexadecimal digits in binary data"},
      {"object A: B\n  X = {0A0B\n", "line 2: property X: unterminated binary data (missing '}')"},
      {"object A: B\n  Font. = 1\nend", "line 2: expected a name after '.'"},
      {"object : B\nend", "line 1: expected a component name or class name after 'object'"},
      {"object A:\nend", "line 2: expected a class name after ':'"},
      {"object A: B [x]\nend", "line 1: expected an index number in '[ ]'"},
  };
  // The text is printed with a mismatch because the cases have no names, and the loop goes on
  // after a failure.
  for (const TBadCase& c : cases) EXPECT_EQ(ErrorOf(c.Text), c.Message) << c.Text;
}

TEST(FormText, NestingIsLimited) {
  // Each level takes one line, so the number of the line that fails is also the depth reached.
  auto nested = [](int depth) {
    String text;
    for (int i = 0; i < depth; ++i) text += "object A: B\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
  };
  EXPECT_NO_THROW(ParseFormText(nested(kFormMaxDepth)));
  EXPECT_EQ(ErrorOf(nested(kFormMaxDepth + 1)), "line 65: nesting deeper than 64 levels");

  // Lists count towards the same limit as objects. The far larger depth shows that reading stops
  // at the limit and does not first descend through all 100000 brackets, which could exhaust the
  // stack.
  String lists = "object A: B\n  X = " + String(100000, '(') + "\nend";
  EXPECT_EQ(ErrorOf(lists), "line 2: property X: nesting deeper than 64 levels");
}

TEST(FormText, NumberOfNodesIsLimited) {
  String text = "object A: B\n  X = (";
  // These values alone use up the whole allowance. The object, the property and the list count as
  // well, so the total is above the limit.
  for (size_t i = 0; i < kFormMaxNodes; ++i) text += "1 ";
  text += ")\nend";
  EXPECT_EQ(ErrorOf(text), "line 2: property X: more than 1000000 objects, properties and values");
}

TEST(FormText, BinaryBlockIsLimited) {
  String text = "object A: B\n  X = {";
  // Two digits make one byte, so twice the limit would just fit, and the two extra digits add
  // exactly one byte too many. The digit count stays even, so the error for an odd number cannot
  // come first.
  text.append(kFormMaxBinaryBytes * 2 + 2, '0');
  text += "}\nend";
  EXPECT_EQ(ErrorOf(text), "line 2: property X: binary data larger than 64 MiB");
}

}  // namespace
}  // namespace velmora
