#include "platform/base/TStrings.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/Properties.h"
#include "platform/base/Streams.h"
#include "platform/base/SysUtils.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TStrings)

void TStrings::CheckIndex(int Index, int Limit) const {
  if (Index < 0 || Index >= Limit)
    throw EStringListError("line " + IntToStr(Index) + " asked of a list of " + IntToStr(Limit) + " lines");
}

void TStrings::SetStrings(int Index, const std::string& S) {
  // Read before Delete, because the object goes with the row and must be attached again to the new
  // string.
  TObject* object = Objects(Index);
  BeginUpdate();
  Delete(Index);
  InsertObject(Index, S, object);
  EndUpdate();
}

// The base keeps no objects: a valid index gives nullptr, and SetObjects checks the index and
// drops the value. A list that stores objects overrides both.
TObject* TStrings::Objects(int Index) const {
  CheckIndex(Index, Count());
  return nullptr;
}

void TStrings::SetObjects(int Index, TObject* AObject) {
  (void)AObject;
  CheckIndex(Index, Count());
}

int TStrings::Add(const std::string& S) {
  int index = Count();
  Insert(index, S);
  return index;
}

int TStrings::AddObject(const std::string& S, TObject* AObject) {
  int index = Add(S);
  // Uses the index Add returned, since a descendant's Add may not append at the end.
  SetObjects(index, AObject);
  return index;
}

void TStrings::AddStrings(const TStrings* Source) {
  if (!Source) return;
  BeginUpdate();
  for (int i = 0; i < Source->Count(); ++i) AddObject(Source->Strings(i), Source->Objects(i));
  EndUpdate();
}

void TStrings::AddStrings(const std::vector<std::string>& Source) {
  BeginUpdate();
  for (const std::string& s : Source) Add(s);
  EndUpdate();
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* AObject) {
  Insert(Index, S);
  SetObjects(Index, AObject);
}

void TStrings::Exchange(int Index1, int Index2) {
  CheckIndex(Index1, Count());
  CheckIndex(Index2, Count());
  BeginUpdate();
  // Both rows are read before either is written. SetStrings carries the row's old object along, so
  // SetObjects has to follow it each time.
  std::string s1 = Strings(Index1), s2 = Strings(Index2);
  TObject* o1 = Objects(Index1);
  TObject* o2 = Objects(Index2);
  SetStrings(Index1, s2);
  SetObjects(Index1, o2);
  SetStrings(Index2, s1);
  SetObjects(Index2, o1);
  EndUpdate();
}

void TStrings::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  CheckIndex(CurIndex, Count());
  CheckIndex(NewIndex, Count());
  BeginUpdate();
  std::string s = Strings(CurIndex);
  TObject* o = Objects(CurIndex);
  Delete(CurIndex);
  InsertObject(NewIndex, s, o);
  EndUpdate();
}

int TStrings::CompareStrings(const std::string& S1, const std::string& S2) const {
  return caseSensitive_ ? CompareStr(S1, S2) : CompareText(S1, S2);
}

int TStrings::IndexOf(const std::string& S) const {
  for (int i = 0; i < Count(); ++i) {
    if (CompareStrings(Strings(i), S) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfName(const std::string& Name) const {
  for (int i = 0; i < Count(); ++i) {
    std::string s = Strings(i);
    size_t at = s.find(nameValueSeparator_);
    // Only the first separator counts, and a line without one matches no name, not even an empty
    // one.
    if (at != std::string::npos && CompareStrings(s.substr(0, at), Name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* AObject) const {
  for (int i = 0; i < Count(); ++i) {
    if (Objects(i) == AObject) return i;
  }
  return -1;
}

std::string TStrings::Names(int Index) const {
  std::string s = Strings(Index);
  size_t at = s.find(nameValueSeparator_);
  return at == std::string::npos ? std::string() : s.substr(0, at);
}

// Gives an empty string both for an unknown name and for an empty value; use IndexOfName to tell
// them apart.
std::string TStrings::Values(const std::string& Name) const {
  int i = IndexOfName(Name);
  return i < 0 ? std::string() : ValueFromIndex(i);
}

std::string TStrings::ValueFromIndex(int Index) const {
  std::string s = Strings(Index);
  size_t at = s.find(nameValueSeparator_);
  // Everything after the first separator, so with '=' the line "path=a=b" gives "a=b".
  return at == std::string::npos ? std::string() : s.substr(at + 1);
}

void TStrings::SetValues(const std::string& Name, const std::string& Value) {
  int i = IndexOfName(Name);
  // An empty value removes the line instead of storing "Name=", and does nothing when the name is
  // absent.
  if (Value.empty()) {
    if (i >= 0) Delete(i);
    return;
  }
  std::string line = Name + nameValueSeparator_ + Value;
  if (i < 0) {
    Add(line);
  } else {
    SetStrings(i, line);
  }
}

std::string TStrings::Text() const {
  std::string r;
  // The last string gets a line break too; SetText does not turn that final break into an extra
  // empty string.
  for (int i = 0; i < Count(); ++i) r += Strings(i) + lineBreak_;
  return r;
}

void TStrings::SetText(const std::string& Value) {
  BeginUpdate();
  try {
    Clear();
    size_t start = 0, i = 0;
    while (i < Value.size()) {
      char c = Value[i];
      if (c == '\r' || c == '\n') {
        Add(Value.substr(start, i - start));
        // CR LF counts as one break, a lone CR or LF as one each: "a\r\nb\n\nc" becomes "a", "b",
        // "" and "c".
        i += (c == '\r' && i + 1 < Value.size() && Value[i + 1] == '\n') ? 2 : 1;
        start = i;
      } else {
        ++i;
      }
    }
    // Adds a last line that has no break. Text ending in a break has start == size here and adds
    // nothing.
    if (start < Value.size()) Add(Value.substr(start));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

std::string TStrings::DelimitedText() const {
  std::string r;
  for (int i = 0; i < Count(); ++i) {
    std::string s = Strings(i);
    // A single empty string is written as a quoted empty item, otherwise it would look the same as
    // an empty list.
    bool quote = s.empty() && Count() == 1;
    for (char c : s) {
      // The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative and so
      // counting as blanks.
      if (c == delimiter_ || c == quoteChar_ || (!strictDelimiter_ && static_cast<unsigned char>(c) <= ' ')) {
        quote = true;
        break;
      }
    }
    if (i > 0) r += delimiter_;
    r += quote ? AnsiQuotedStr(s, quoteChar_) : s;
  }
  return r;
}

void TStrings::SetDelimitedText(const std::string& Value) {
  BeginUpdate();
  try {
    Clear();
    size_t i = 0, n = Value.size();
    // In strict mode nothing counts as a blank, so spaces stay part of the items and only the
    // delimiter separates them.
    auto isSpace = [&](char c) { return !strictDelimiter_ && static_cast<unsigned char>(c) <= ' '; };
    while (i < n && isSpace(Value[i])) ++i;
    while (i < n) {
      std::string item;
      if (Value[i] == quoteChar_) {
        ++i;
        while (i < n) {
          if (Value[i] == quoteChar_) {
            // A doubled quote stands for one quote character; a single one closes the item. With
            // '"' as the quote, "a""b" in quotes reads as a"b.
            if (i + 1 < n && Value[i + 1] == quoteChar_) {
              item += quoteChar_;
              i += 2;
              continue;
            }
            ++i;
            break;
          }
          item += Value[i++];
        }
        // Text after the closing quote up to the delimiter belongs to the item.
        while (i < n && Value[i] != delimiter_ && !isSpace(Value[i])) item += Value[i++];
      } else {
        while (i < n && Value[i] != delimiter_ && !isSpace(Value[i])) item += Value[i++];
      }
      Add(item);
      while (i < n && isSpace(Value[i])) ++i;
      if (i < n && Value[i] == delimiter_) {
        ++i;
        while (i < n && isSpace(Value[i])) ++i;
        // The loop stops at the end of the text, so "a," would otherwise lose its second, empty
        // item.
        if (i == n) Add("");  // a trailing delimiter ends with an empty item
      }
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

std::string TStrings::CommaText() const {
  // Formats through a temporary list, which leaves this list's own delimiter settings alone.
  TStringList copy;
  copy.AddStrings(this);
  copy.SetStrictDelimiter(false);
  return copy.DelimitedText();
}

void TStrings::SetCommaText(const std::string& Value) {
  // The settings are members that SetDelimitedText reads, so they are swapped for the call and put
  // back on both the normal and the exception path.
  char d = delimiter_, q = quoteChar_;
  bool strict = strictDelimiter_;
  delimiter_ = ',';
  quoteChar_ = '"';
  strictDelimiter_ = false;
  try {
    SetDelimitedText(Value);
  } catch (...) {
    delimiter_ = d, quoteChar_ = q, strictDelimiter_ = strict;
    throw;
  }
  delimiter_ = d, quoteChar_ = q, strictDelimiter_ = strict;
}

void TStrings::BeginUpdate() {
  // The count is already raised when SetUpdateState runs, so an override that asks for it sees 1.
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // A call without a matching BeginUpdate is ignored, which keeps the count from going negative.
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> v;
  v.reserve(static_cast<size_t>(Count()));
  for (int i = 0; i < Count(); ++i) v.push_back(Strings(i));
  return v;
}

bool TStrings::Equals(const TStrings* Other) const {
  if (!Other || Other->Count() != Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    // Compares exactly, whatever the case setting, and leaves the attached objects out.
    if (Strings(i) != Other->Strings(i)) return false;
  }
  return true;
}

void TStrings::LoadFromFile(const std::string& FileName) {
  std::string text = ReadFileText(FileName);
  // Drops a UTF-8 byte order mark, which would otherwise become part of the first string.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  SetText(text);
}

void TStrings::SaveToFile(const std::string& FileName) const {
  std::string text = Text();
  WriteFileBytes(FileName, text.data(), text.size());
}

void TStrings::LoadFromStream(TStream* Stream) {
  std::string text;
  // Gathers blocks until Read returns 0 and splits only afterwards, so a CR LF pair or a
  // multi-byte character may straddle two blocks.
  char buffer[65536];
  while (int64_t n = Stream->Read(buffer, sizeof buffer)) text.append(buffer, static_cast<size_t>(n));
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  SetText(text);
}

void TStrings::SaveToStream(TStream* Stream) const {
  std::string text = Text();
  Stream->WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
}

void TStrings::Assign(const TPersistent* Source) {
  if (const auto* source = dynamic_cast<const TStrings*>(Source)) {
    // Without this check Clear would empty the source before it is copied.
    if (source == this) return;
    BeginUpdate();
    try {
      Clear();
      AddStrings(source);
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
    return;
  }
  // Reached for a source that is no TStrings, and for nullptr, since dynamic_cast passes null
  // through; the inherited method raises for null.
  TPersistent::Assign(Source);
}

}  // namespace velmora
