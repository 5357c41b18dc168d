/*
 * Checks the small integer, transparency, token and text helpers, mostly through tables of inputs
 * and expected results. Positions and token numbers count from 1, and 0 or empty text stands for
 * "not there". Two ways of splitting are kept apart: the token functions take a run of delimiters
 * as one separator, while NextField() ends a field at each delimiter and so can return empty ones.
 */
#include <gtest/gtest.h>

#include "foundation/qUtils.h"

namespace velmora {
namespace {

TEST(ClampIntTest, Table) {
  struct Case {
    int value, low, high, expected;
  };
  // With crossed bounds the results fit a check of low before high: 5 in 10..1 is below 10 and
  // gives 10, while 20 is not below 10 but above 1 and gives 1.
  const Case cases[] = {
      {5, 1, 10, 5},  {0, 1, 10, 1},   {11, 1, 10, 10},
      {1, 1, 10, 1},  {10, 1, 10, 10}, {5, 10, 1, 10},  // crossed bounds: the low bound wins
      {0, 10, 1, 10}, {20, 10, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClampInt(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
}

TEST(IntegerRoutinesTest, SmallHelpers) {
  EXPECT_EQ(IntMax(-3, 2), 2);
  EXPECT_EQ(IntMin(-3, 2), -3);
  EXPECT_TRUE(IsInRange(3, 3, 3));
  // Crossed bounds hold no value at all, not even one lying between them.
  EXPECT_FALSE(IsInRange(4, 5, 3));
  int a = 1, b = 2;
  SwapInt(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(RectWidth(Rect(2, 3, 12, 8)), 10);
  EXPECT_EQ(RectHeight(Rect(2, 3, 12, 8)), 5);
  EXPECT_EQ(OffsetPoint(Point(1, 2), -3, 4), Point(-2, 6));
  EXPECT_EQ(PickInt(true, 1, 2), 1);
  EXPECT_EQ(PickStr(false, "a", "b"), "b");
}

TEST(SumTransparencyTest, Table) {
  struct Case {
    int t1, t2, expected;
  };
  // The result is t2 + t1 * (100 - t2) / 100, so 50 over 50 gives 50 + 25 = 75. Inputs are first
  // limited to 0..100: 250 counts as 100 and -5 as 0.
  const Case cases[] = {
      {50, 50, 75},  {0, 0, 0},      {0, 37, 37}, {100, 37, 100},
      {100, 0, 100}, {37, 100, 100}, {50, 1, 50},  // 1 + 49.5 = 50.5: ties go to the even neighbour
      {1, 50, 50},                                 // 50 + 0.5 = 50.5 -> 50
      {3, 50, 52},                                 // 50 + 1.5 = 51.5 -> 52 (even)
      {250, 0, 100}, {-5, 20, 20},
  };
  for (const Case& c : cases) EXPECT_EQ(SumTransparency(c.t1, c.t2), c.expected) << c.t1 << " over " << c.t2;
}

TEST(MakeMessageTest, StoresEveryFieldWhole) {
  // Bit 40 is lost in a 32-bit field, which would then hold 0, so a narrowed LParam shows up at
  // once. The shift needs a 64-bit intptr_t.
  const intptr_t big = intptr_t{1} << 40;  // object references are pointer-sized
  const TMessage m = MakeMessage(0xA402, -2, big, 7);
  EXPECT_EQ(m.Msg, 0xA402u);
  EXPECT_EQ(m.WParam, -2);
  EXPECT_EQ(m.LParam, big);
  EXPECT_EQ(m.Result, 7);
}

const TqCharSet kSpace = TqCharSet::Of(" ");

TEST(TokenTest, TokenAtTable) {
  struct Case {
    int n;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {5, "0 -1 -1 -1 -1", "-1"},
      {6, "0 -1 -1 -1 -1", ""},
      {1, "0 -1 -1 -1 -1", "0"},
      {2, "  a  b ", "b"},  // runs of delimiters are one separator
      {1, "  a  b ", "a"},
      {3, "  a  b ", ""},
      {0, "a b", ""},
      {-1, "a b", ""},
      {1, "", ""},
      {1, "    ", ""},
      {1, "word", "word"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TokenAt(c.n, c.text, kSpace), c.expected) << c.n << " of '" << c.text << "'";
}

TEST(TokenTest, CountAndStart) {
  EXPECT_EQ(TokenCount("", kSpace), 0);
  EXPECT_EQ(TokenCount("   ", kSpace), 0);
  EXPECT_EQ(TokenCount("  a  b ", kSpace), 2);
  // Any character of the set separates, and ",," is one separator, so a, b and c are counted.
  EXPECT_EQ(TokenCount("a;b,,c", TqCharSet::Of(";,")), 3);
  // The a is character 3 and the b character 6 of the text.
  EXPECT_EQ(TokenStart(2, "  a  b ", kSpace), 6);
  EXPECT_EQ(TokenStart(1, "a", kSpace), 1);
  EXPECT_EQ(TokenStart(3, "  a  b ", kSpace), 0);
  EXPECT_EQ(TokenStart(0, "a", kSpace), 0);
}

TEST(TokenTest, HasTokenIsExactAndCaseSensitive) {
  EXPECT_TRUE(HasToken("b", "a b c", kSpace));
  EXPECT_FALSE(HasToken("B", "a b c", kSpace));
  // A text holding a delimiter can never be a token, even if it occurs in the list as written.
  EXPECT_FALSE(HasToken("a b", "a b c", kSpace));
  EXPECT_FALSE(HasToken("", "a b", kSpace));
}

TEST(NextFieldTest, WalksFieldsOneDelimiterAtATime) {
  const TqCharSet delims = TqCharSet::Of(";");
  const std::string text = "ab;;c";
  // pos is read and moved on by each call. After "ab" it skips the delimiter at 3 and stands at 4;
  // once the five characters are used up it rests at 6, one past the end, and a larger value such
  // as 100 is pulled back there.
  int pos = 1;
  EXPECT_EQ(NextField(text, pos, delims), "ab");
  EXPECT_EQ(pos, 4);
  EXPECT_EQ(NextField(text, pos, delims), "");  // the empty field between two delimiters
  EXPECT_EQ(pos, 5);
  EXPECT_EQ(NextField(text, pos, delims), "c");
  EXPECT_EQ(pos, 6);
  EXPECT_EQ(NextField(text, pos, delims), "");  // past the end
  EXPECT_EQ(pos, 6);
  pos = 100;
  EXPECT_EQ(NextField(text, pos, delims), "");
  EXPECT_EQ(pos, 6);
}

TEST(TextRoutinesTest, TrimRemoveReplaceRepeat) {
  EXPECT_EQ(TrimLeftSpaces("  a b  "), "a b  ");
  EXPECT_EQ(TrimRightSpaces("  a b  "), "  a b");
  EXPECT_EQ(TrimSpaces("  a b  "), "a b");
  EXPECT_EQ(TrimSpaces("\t a \t"), "\t a \t");  // only the space character
  EXPECT_EQ(TrimSpaces("   "), "");
  EXPECT_EQ(RemoveChar("a-b-c", '-'), "abc");
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");  // the replacement is not scanned again
  EXPECT_EQ(ReplaceAll("abcabc", "bc", "X"), "aXaX");
  // An empty search text matches nowhere, so the input comes back unchanged.
  EXPECT_EQ(ReplaceAll("abc", "", "X"), "abc");
  EXPECT_EQ(RepeatChar('x', 3), "xxx");
  EXPECT_EQ(RepeatChar('x', 0), "");
  EXPECT_EQ(RepeatChar('x', -4), "");
}

TEST(TextRoutinesTest, BlankAndAnyChar) {
  EXPECT_TRUE(IsBlankText("", kSpace));
  EXPECT_TRUE(IsBlankText("   ", kSpace));
  EXPECT_FALSE(IsBlankText(" a ", kSpace));
  EXPECT_TRUE(ContainsAnyChar("a.b", TqCharSet::Of(".,")));
  EXPECT_FALSE(ContainsAnyChar("ab", TqCharSet::Of(".,")));
  EXPECT_FALSE(ContainsAnyChar("", TqCharSet::Of(".,")));
}

TEST(ByteSetTest, HighBytesAreMembersLikeAnyOther) {
  const TqCharSet set = TqCharSet::Of("\xE9");
  // Where char is signed, '\xE9' has the value -23, so a char must be read as an unsigned byte
  // before the lookup. The plain int -23 gets no such conversion.
  EXPECT_TRUE(set.Contains('\xE9'));
  EXPECT_TRUE(set.Contains(0xE9));
  EXPECT_FALSE(set.Contains(-23));  // an int outside 0..255 is never a member
}

}  // namespace
}  // namespace velmora
