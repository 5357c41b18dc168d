#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/base/TStrings.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TStringList)

TStringList::~TStringList() {
  // Cleared first so that nothing the owned objects do while being freed can reach the handlers.
  OnChange = nullptr;
  OnChanging = nullptr;
  if (ownsObjects_) {
    for (Item& item : items_) FreeObject(item.Object);
  }
}

void TStringList::FreeObject(TObject* AObject) {
  if (ownsObjects_) delete AObject;
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

// Runs at the outermost BeginUpdate and EndUpdate. It calls the handlers directly because the
// update count is already 1 when a batch opens, and Changing would stay silent.
void TStringList::SetUpdateState(bool Updating) {
  if (Updating) {
    if (OnChanging) OnChanging(this);
  } else {
    if (OnChange) OnChange(this);
  }
}

std::string TStringList::Strings(int Index) const {
  CheckIndex(Index, Count());
  return items_[static_cast<size_t>(Index)].Text;
}

void TStringList::SetStrings(int Index, const std::string& S) {
  if (sorted_)
    throw EStringListError("a sorted list keeps its own order: a line cannot be replaced in place");
  CheckIndex(Index, Count());
  Changing();
  items_[static_cast<size_t>(Index)].Text = S;
  Changed();
}

TObject* TStringList::Objects(int Index) const {
  CheckIndex(Index, Count());
  return items_[static_cast<size_t>(Index)].Object;
}

void TStringList::SetObjects(int Index, TObject* AObject) {
  CheckIndex(Index, Count());
  Changing();
  items_[static_cast<size_t>(Index)].Object = AObject;
  Changed();
}

int TStringList::Add(const std::string& S) {
  return AddObject(S, nullptr);
}

int TStringList::AddObject(const std::string& S, TObject* AObject) {
  int index = Count();
  if (sorted_) {
    if (Find(S, index)) {
      if (duplicates_ == dupIgnore) return index;
      if (duplicates_ == dupError)
        throw EStringListError("the list holds '" + S + "' already and takes no second one");
    }
  }
  InsertItem(index, S, AObject);
  return index;
}

void TStringList::Insert(int Index, const std::string& S) {
  if (sorted_)
    throw EStringListError("a sorted list keeps its own order: a line cannot be put at a chosen place");
  if (Index < 0 || Index > Count())
    throw EStringListError("a line cannot be inserted at " + IntToStr(Index) + " of a list of " +
                           IntToStr(Count()) + " lines");
  InsertItem(Index, S, nullptr);
}

// Does not check Index; callers pass Count(), a position from Find or a value they have checked.
void TStringList::InsertItem(int Index, const std::string& S, TObject* AObject) {
  Changing();
  items_.insert(items_.begin() + Index, Item{S, AObject});
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index, Count());
  Changing();
  // The pointer is saved before the row goes, and freed after, so the object's destructor no
  // longer finds itself in the list.
  TObject* object = items_[static_cast<size_t>(Index)].Object;
  items_.erase(items_.begin() + Index);
  FreeObject(object);
  Changed();
}

void TStringList::Clear() {
  if (items_.empty()) return;
  Changing();
  std::vector<Item> old;
  // Empties the list before freeing, so destructors that look at it see no half-freed rows.
  old.swap(items_);
  for (Item& item : old) FreeObject(item.Object);
  Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1, Count());
  CheckIndex(Index2, Count());
  Changing();
  std::swap(items_[static_cast<size_t>(Index1)], items_[static_cast<size_t>(Index2)]);
  Changed();
}

int TStringList::IndexOf(const std::string& S) const {
  if (!sorted_) return TStrings::IndexOf(S);
  int index;
  return Find(S, index) ? index : -1;
}

bool TStringList::Find(const std::string& S, int& Index) const {
  if (!sorted_) {
    Index = TStrings::IndexOf(S);
    return Index >= 0;
  }
  // Lower bound: the first of equal strings.
  int lo = 0, hi = Count();
  // Searching "b" in a, b, b, c: mid 2 matches, hi = 2; mid 1 matches, hi = 1; mid 0 is less, lo =
  // 1. The first "b" is at 1.
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (CompareStrings(items_[static_cast<size_t>(mid)].Text, S) < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  // Without a match this is the insertion point, which may equal Count().
  Index = lo;
  return lo < Count() && CompareStrings(items_[static_cast<size_t>(lo)].Text, S) == 0;
}

void TStringList::Sort() {
  CustomSort([](const TStringList* list, int a, int b) {
    return list->CompareStrings(list->items_[static_cast<size_t>(a)].Text,
                                list->items_[static_cast<size_t>(b)].Text);
  });
}

void TStringList::CustomSort(const std::function<int(const TStringList*, int, int)>& Compare) {
  if (items_.size() < 2) return;
  Changing();
  // Sort an index permutation so the comparison sees the list as it was.
  std::vector<int> order(items_.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  // Stable, so equal strings keep their relative order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(this, a, b) < 0; });
  std::vector<Item> sorted;
  sorted.reserve(items_.size());
  for (int i : order) sorted.push_back(items_[static_cast<size_t>(i)]);
  items_.swap(sorted);
  Changed();
}

void TStringList::SetSorted(bool Value) {
  if (sorted_ == Value) return;
  // Sorts before the flag is set, since Find trusts the flag.
  if (Value) Sort();
  sorted_ = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
  if (Value == CaseSensitive()) return;
  TStrings::SetCaseSensitive(Value);
  // Case sensitivity changes the order itself; without a new sort the binary search could miss
  // strings that are present.
  if (sorted_) Sort();
}

}  // namespace velmora
