#pragma once
// TStrings (the abstract list of text lines with attached objects) and
// TStringList (the stored, optionally sorted implementation).
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Events.h"
#include "platform/base/TPersistent.h"

namespace velmora {

enum TDuplicates : int { dupIgnore, dupAccept, dupError };

class TStream;

class TStrings : public TPersistent {
  VELMORA_CLASS(TStrings, TPersistent)
 public:
  TStrings() = default;

  // Element access. Indexes out of range raise EStringListError
  // "List index out of bounds (N)".
  virtual int Count() const = 0;
  virtual std::string Strings(int Index) const = 0;
  virtual void SetStrings(int Index, const std::string& S);
  virtual TObject* Objects(int Index) const;
  virtual void SetObjects(int Index, TObject* AObject);
  std::string operator[](int Index) const { return Strings(Index); }

  virtual int Add(const std::string& S);
  virtual int AddObject(const std::string& S, TObject* AObject);
  void Append(const std::string& S) { Add(S); }
  virtual void AddStrings(const TStrings* Source);
  void AddStrings(const std::vector<std::string>& Source);
  virtual void Insert(int Index, const std::string& S) = 0;
  void InsertObject(int Index, const std::string& S, TObject* AObject);
  virtual void Delete(int Index) = 0;
  virtual void Clear() = 0;
  virtual void Exchange(int Index1, int Index2);
  virtual void Move(int CurIndex, int NewIndex);

  // Searches (ASCII case ignored unless CaseSensitive), -1 when not found.
  virtual int IndexOf(const std::string& S) const;
  int IndexOfName(const std::string& Name) const;
  int IndexOfObject(const TObject* AObject) const;

  // Name=Value lines.
  std::string Names(int Index) const;
  std::string Values(const std::string& Name) const;
  // An empty value deletes the line; a new name adds one.
  void SetValues(const std::string& Name, const std::string& Value);
  std::string ValueFromIndex(int Index) const;
  char NameValueSeparator() const { return nameValueSeparator_; }
  void SetNameValueSeparator(char Value) { nameValueSeparator_ = Value; }

  // Every line followed by LineBreak ("\n" by default); setting splits at
  // CR LF, LF or CR.
  std::string Text() const;
  virtual void SetText(const std::string& Value);
  const std::string& LineBreak() const { return lineBreak_; }
  void SetLineBreak(const std::string& Value) { lineBreak_ = Value; }

  // Delimited text: items separated by Delimiter; items holding the
  // delimiter, the quote, a space or a control character are quoted with
  // QuoteChar (quotes doubled). Without StrictDelimiter a space also separates.
  std::string DelimitedText() const;
  void SetDelimitedText(const std::string& Value);
  char Delimiter() const { return delimiter_; }
  void SetDelimiter(char Value) { delimiter_ = Value; }
  char QuoteChar() const { return quoteChar_; }
  void SetQuoteChar(char Value) { quoteChar_ = Value; }
  bool StrictDelimiter() const { return strictDelimiter_; }
  void SetStrictDelimiter(bool Value) { strictDelimiter_ = Value; }
  // DelimitedText with ',' and '"' whatever Delimiter and QuoteChar are.
  std::string CommaText() const;
  void SetCommaText(const std::string& Value);

  bool CaseSensitive() const { return caseSensitive_; }
  virtual void SetCaseSensitive(bool Value) { caseSensitive_ = Value; }

  // Changes between BeginUpdate and the matching EndUpdate report once.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  std::vector<std::string> ToVector() const;
  bool Equals(const TStrings* Other) const;

  // Whole files as text (UTF-8, line ends as SetText). Errors raise
  // EFOpenError / EFCreateError with the file name and the reason.
  virtual void LoadFromFile(const std::string& FileName);
  virtual void SaveToFile(const std::string& FileName) const;
  // The rest of the stream as text / Text written at the stream's position.
  void LoadFromStream(TStream* Stream);
  void SaveToStream(TStream* Stream) const;

  void Assign(const TPersistent* Source) override;

 protected:
  // Called when the update state opens (true) or closes (false).
  virtual void SetUpdateState(bool Updating) { (void)Updating; }
  int CompareStrings(const std::string& S1, const std::string& S2) const;
  void CheckIndex(int Index, int Limit) const;

 private:
  int updateCount_ = 0;
  char delimiter_ = ',';
  char quoteChar_ = '"';
  char nameValueSeparator_ = '=';
  bool strictDelimiter_ = false;
  bool caseSensitive_ = false;
  std::string lineBreak_ = "\n";
};

class TStringList : public TStrings {
  VELMORA_CLASS(TStringList, TStrings)
 public:
  TStringList() = default;
  ~TStringList() override;

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string Strings(int Index) const override;
  void SetStrings(int Index, const std::string& S) override;
  TObject* Objects(int Index) const override;
  void SetObjects(int Index, TObject* AObject) override;
  // In a sorted list Add inserts in order and applies Duplicates
  // (dupError raises EStringListError "String list does not allow duplicates").
  int Add(const std::string& S) override;
  int AddObject(const std::string& S, TObject* AObject) override;
  // Insert into a sorted list raises EStringListError.
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  void Exchange(int Index1, int Index2) override;
  int IndexOf(const std::string& S) const override;

  // Binary search in a sorted list: true and the index when found, else
  // false and the insertion index.
  bool Find(const std::string& S, int& Index) const;
  void Sort();
  void CustomSort(const std::function<int(const TStringList*, int, int)>& Compare);

  bool Sorted() const { return sorted_; }
  void SetSorted(bool Value);
  TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(TDuplicates Value) { duplicates_ = Value; }
  void SetCaseSensitive(bool Value) override;
  // When true the list deletes the objects attached to its lines.
  bool OwnsObjects() const { return ownsObjects_; }
  void SetOwnsObjects(bool Value) { ownsObjects_ = Value; }

  TNotifyEvent OnChange;    // after a change (once per update block)
  TNotifyEvent OnChanging;  // before a change

 protected:
  void SetUpdateState(bool Updating) override;
  virtual void Changed();
  virtual void Changing();

 private:
  struct Item {
    std::string Text;
    TObject* Object = nullptr;
  };
  void InsertItem(int Index, const std::string& S, TObject* AObject);
  void FreeObject(TObject* AObject);

  std::vector<Item> items_;
  bool sorted_ = false;
  bool ownsObjects_ = false;
  TDuplicates duplicates_ = dupIgnore;
};

}  // namespace velmora
