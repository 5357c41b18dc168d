// The chunked line store against a plain string: random replacements over a
// text of thousands of lines (so chunks split, empty and merge) must leave
// the same text, and every position, line and row lookup must agree with
// what the plain string says.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/controls/TextLines.h"

namespace velmora::test {

namespace {

// Wraps every line into rows of at most 7 bytes, so rows differ from lines.
class TSevenLayout : public TLineLayout {
 public:
  void Layout(TTextLine& line) const override {
    line.Width = static_cast<int>(line.Text.size());
    line.Breaks.clear();
    for (size_t at = 7; at < line.Text.size(); at += 7) line.Breaks.push_back(static_cast<uint32_t>(at));
  }
};

void CheckAgainst(const TTextLines& t, const std::string& ref) {
  ASSERT_EQ(t.Text(), ref);
  ASSERT_EQ(t.Length(), ref.size());
  int line = 0, rows = 0, widest = 0;
  size_t start = 0;
  for (;;) {
    const size_t nl = ref.find('\n', start);
    const size_t end = nl == std::string::npos ? ref.size() : nl;
    ASSERT_EQ(t.LineStart(line), start) << "line " << line;
    ASSERT_EQ(t.Line(line).Text, ref.substr(start, end - start)) << "line " << line;
    ASSERT_EQ(t.LineAt(start), line);
    ASSERT_EQ(t.LineAt(end), line);
    ASSERT_EQ(t.FirstRow(line), rows);
    int sub = -1;
    ASSERT_EQ(t.LineOfRow(rows, &sub), line);
    ASSERT_EQ(sub, 0);
    rows += t.Line(line).Rows();
    widest = std::max(widest, static_cast<int>(end - start));
    ++line;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  ASSERT_EQ(t.Count(), line);
  ASSERT_EQ(t.RowCount(), rows);
  ASSERT_EQ(t.MaxWidth(), widest);
}

}  // namespace

TEST(TextLines, RandomReplacementsMatchAPlainString) {
  TSevenLayout layout;
  TTextLines t;
  t.SetLayout(&layout);
  std::mt19937 rng(1234);
  std::string ref;
  for (int i = 0; i < 3000; ++i) ref += "line " + std::to_string(i) + (i % 5 ? "" : " a longer one") + "\n";
  t.SetText(ref);
  CheckAgainst(t, ref);
  const char* pieces[] = {"x", "\n", "ab\ncd", "\n\n\n", "", "a much longer piece of text\nwith two\nbreaks"};
  for (int step = 0; step < 400; ++step) {
    const size_t pos = rng() % (ref.size() + 1);
    // Mostly small removals; now and then a large one across many chunks.
    size_t len = step % 50 == 49 ? rng() % 20000 : rng() % 12;
    len = std::min(len, ref.size() - pos);
    std::string text = pieces[rng() % 6];
    if (step % 97 == 0) {
      text.clear();
      for (int k = 0; k < 700; ++k) text += "bulk " + std::to_string(k) + "\n";
    }
    t.Replace(pos, len, text);
    ref.replace(pos, len, text);
    if (step % 20 == 0 || step > 390) {
      CheckAgainst(t, ref);
      if (HasFatalFailure()) return;
    }
    ASSERT_EQ(t.Range(pos, text.size()), text);
  }
  CheckAgainst(t, ref);
  t.Replace(0, ref.size(), "");
  CheckAgainst(t, "");
}

TEST(TextLines, SingleLineKeepsLineBreaksAsBytes) {
  TTextLines t;
  t.SetSingleLine(true);
  t.SetText("a\nb");
  EXPECT_EQ(t.Count(), 1);
  t.Replace(1, 1, "\n\n");
  EXPECT_EQ(t.Count(), 1);
  EXPECT_EQ(t.Line(0).Text, "a\n\nb");
}

}  // namespace velmora::test
