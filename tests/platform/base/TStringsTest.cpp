#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/Streams.h"
#include "platform/base/TStrings.h"

namespace velmora {
namespace {

std::vector<std::string> Lines(const TStrings& s) {
  return s.ToVector();
}

TEST(TStringList, AddInsertDeleteAndBounds) {
  TStringList l;
  EXPECT_EQ(l.Add("b"), 0);
  l.Insert(0, "a");
  l.Add("c");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"a", "b", "c"}));
  l.Delete(1);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"a", "c"}));
  l.SetStrings(1, "z");
  EXPECT_EQ(l[1], "z");
  try {
    l.Strings(2);
    FAIL();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "line 2 asked of a list of 2 lines");
  }
  EXPECT_THROW(l.Delete(-1), EListError);
  EXPECT_THROW(l.Insert(5, "x"), EListError);
  l.Move(0, 1);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"z", "a"}));
  l.Exchange(0, 1);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"a", "z"}));
}

TEST(TStringList, ObjectsTravelWithTheirLines) {
  TStringList l;
  // These tags live on the stack, so the list must not own its objects; SetOwnsObjects stays
  // unused here.
  TStringList tagA, tagB;
  l.AddObject("a", &tagA);
  l.AddObject("b", &tagB);
  l.Exchange(0, 1);
  EXPECT_EQ(l.Objects(0), &tagB);
  EXPECT_EQ(l.IndexOfObject(&tagA), 1);
  // Sorting turns b, a into a, b and has to carry the object pointers along, which puts tagA
  // first.
  l.SetSorted(true);
  EXPECT_EQ(l.Objects(0), &tagA);
}

TEST(TStringList, SortedFindAndDuplicates) {
  TStringList l;
  l.SetSorted(true);
  for (const char* s : {"pear", "Apple", "fig", "apple"}) l.Add(s);
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"Apple", "fig", "pear"})) << "dupIgnore, case-insensitive";
  int index = -1;
  EXPECT_TRUE(l.Find("FIG", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(l.Find("grape", index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(l.IndexOf("PEAR"), 2);
  EXPECT_THROW(l.Insert(0, "x"), EStringListError);
  l.SetDuplicates(dupError);
  try {
    l.Add("fig");
    FAIL();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "the list holds 'fig' already and takes no second one");
  }
  l.SetDuplicates(dupAccept);
  l.Add("fig");
  EXPECT_EQ(l.Count(), 4);
  l.SetCaseSensitive(true);
  EXPECT_EQ(l.IndexOf("FIG"), -1);
}

TEST(TStringList, TextSplitsEveryLineEnd) {
  TStringList l;
  // "\r\n" counts as one line end, not two, so no empty line appears between "one" and "two".
  l.SetText("one\r\ntwo\nthree\rfour");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(l.Text(), "one\ntwo\nthree\nfour\n");
  // The final "\n" ends the line "b" and does not start an empty fourth one.
  l.SetText("a\n\nb\n");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"a", "", "b"}));
  l.SetText("");
  EXPECT_EQ(l.Count(), 0);
}

TEST(TStringList, CommaAndDelimitedText) {
  TStringList l;
  // Without the strict setting a space separates items as well, so d and "e,f" are split. Two
  // commas in a row give an empty item, and a doubled quote inside quotes stands for one.
  l.SetCommaText("a, \"b c\",d \"e,f\",,\"g\"\"h\"");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"a", "b c", "d", "e,f", "", "g\"h"}));
  EXPECT_EQ(l.CommaText(), "a,\"b c\",d,\"e,f\",,\"g\"\"h\"");
  l.SetDelimiter(';');
  // Now just the semicolon separates: "x y" stays whole and needs no quotes, and the trailing one
  // yields an empty last item.
  l.SetStrictDelimiter(true);
  l.SetDelimitedText("x y;z;");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"x y", "z", ""}));
  EXPECT_EQ(l.DelimitedText(), "x y;z;");
}

TEST(TStringList, NamesAndValues) {
  TStringList l;
  l.Add("Color=clRed");
  l.Add("Size=10");
  l.Add("plain");
  EXPECT_EQ(l.Names(0), "Color");
  EXPECT_EQ(l.Names(2), "");
  EXPECT_EQ(l.Values("size"), "10");
  EXPECT_EQ(l.ValueFromIndex(0), "clRed");
  // SetValues rewrites the line in place when the name exists, appends one when it does not, and
  // removes the line when the value is empty.
  l.SetValues("Size", "12");
  l.SetValues("New", "1");
  l.SetValues("Color", "");
  EXPECT_EQ(Lines(l), (std::vector<std::string>{"Size=12", "plain", "New=1"}));
  EXPECT_EQ(l.IndexOfName("NEW"), 2);
}

TEST(TStringList, OnChangeOncePerUpdate) {
  TStringList l;
  int changes = 0, changing = 0;
  l.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &l);
    ++changes;
  };
  l.OnChanging = [&](TObject*) { ++changing; };
  l.Add("a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(changing, 1);
  l.BeginUpdate();
  l.Add("b");
  l.Add("c");
  // Three edits inside the block add a single change, reported by EndUpdate.
  l.Delete(0);
  EXPECT_EQ(changes, 1);
  l.EndUpdate();
  EXPECT_EQ(changes, 2);
  l.SetText("x\ny");
  EXPECT_EQ(changes, 3);
}

TEST(TStringList, OwnsObjectsFreesThem) {
  struct TCounted : TObject {
    explicit TCounted(int* n) : n_(n) {}
    ~TCounted() override { ++*n_; }
    int* n_;
  };
  int freed = 0;
  {
    TStringList l;
    l.SetOwnsObjects(true);
    l.AddObject("a", new TCounted(&freed));
    l.AddObject("b", new TCounted(&freed));
    // Deleting a line frees its object at once; the other one goes with the list at the end of the
    // block.
    l.Delete(0);
    EXPECT_EQ(freed, 1);
  }
  EXPECT_EQ(freed, 2);
}

TEST(TStringList, AssignAndFiles) {
  TStringList a, b;
  a.SetText("1\n2");
  b.Assign(&a);
  EXPECT_TRUE(b.Equals(&a));
  // The process id keeps test runs that share the temporary directory from using the same file.
  std::string path = testing::TempDir() + "/velmora_strings_" + std::to_string(getpid()) + ".txt";
  a.SaveToFile(path);
  TStringList c;
  c.LoadFromFile(path);
  EXPECT_TRUE(c.Equals(&a));
  DeleteFile(path);
  EXPECT_THROW(c.LoadFromFile(path), EFOpenError);
  TStringStream stream;
  a.SaveToStream(&stream);
  EXPECT_EQ(stream.DataString(), "1\n2\n");
  // The stream starts with a UTF-8 byte order mark, which must not end up in the first line.
  TStringStream in("\xEF\xBB\xBFx\r\ny");
  c.LoadFromStream(&in);
  EXPECT_EQ(c.CommaText(), "x,y");
}

}  // namespace
}  // namespace velmora
