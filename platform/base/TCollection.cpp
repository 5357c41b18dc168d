#include "platform/base/TCollection.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TCollectionItem)
VELMORA_REGISTER_CLASS(TCollection)
VELMORA_REGISTER_CLASS(TOwnedCollection)

namespace detail {
TCollection* AsCollection(TObject* object) {
  return dynamic_cast<TCollection*>(object);
}
}  // namespace detail

// Runs before the constructors of derived classes, so for an item created directly rather than by
// Add, Notify sees only its base part.
TCollectionItem::TCollectionItem(TCollection* Collection) {
  SetCollection(Collection);
}

TCollectionItem::~TCollectionItem() {
  if (collection_) collection_->RemoveItem(this);
}

// Moving appends the item to the end of the new collection with a new ID. Setting the same
// collection again keeps both position and ID.
void TCollectionItem::SetCollection(TCollection* Value) {
  if (collection_ == Value) return;
  if (collection_) collection_->RemoveItem(this);
  if (Value) Value->InsertItem(this);
}

// Searches the list on each call, so the cost grows with the number of items. Returns -1 outside a
// collection.
int TCollectionItem::Index() const {
  if (!collection_) return -1;
  const auto& items = collection_->items_;
  auto it = std::find(items.begin(), items.end(), this);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

void TCollectionItem::SetIndex(int Value) {
  int current = Index();
  if (current < 0 || Value == current) return;
  auto& items = collection_->items_;
  Value = std::clamp(Value, 0, static_cast<int>(items.size()) - 1);
  items.erase(items.begin() + current);
  // Value is the final position, counted after the removal: moving A to 2 in A B C D leaves B C D,
  // then gives B C A D.
  items.insert(items.begin() + Value, this);
  // Items between the two positions have shifted as well, so all are reported as changed.
  Changed(true);
}

std::string TCollectionItem::DisplayName() const {
  return ClassName();
}

void TCollectionItem::SetDisplayName(const std::string& Value) {
  (void)Value;
  Changed(false);
}

// Builds a path such as "Panels[2]" from the path of the collection and the current index, so it
// changes when items move.
std::string TCollectionItem::GetNamePath() const {
  if (!collection_) return ClassName();
  return collection_->GetNamePath() + "[" + IntToStr(Index()) + "]";
}

void TCollectionItem::Assign(const TPersistent* Source) {
  if (Source && Source->InheritsFrom(ClassType())) {
    CopyPublishedProperties(Source, this);
    return;
  }
  TPersistent::Assign(Source);
}

void TCollectionItem::Changed(bool AllItems) {
  if (collection_ && collection_->updateCount_ == 0) collection_->Update(AllItems ? nullptr : this);
}

TPersistent* TCollectionItem::GetOwner() const {
  return collection_;
}

TCollection::TCollection(TClass ItemClass) : itemClass_(ItemClass) {
  if (!itemClass_) itemClass_ = TCollectionItem::StaticClass();
}

// Each delete reaches RemoveItem, which shrinks items_ and so ends the loop. Overrides of Notify
// in derived classes are no longer reached at this point.
TCollection::~TCollection() {
  updateCount_ = 1;  // no Update calls while the items go
  while (!items_.empty()) delete items_.back();
}

TCollectionItem* TCollection::Items(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EListError("item " + IntToStr(Index) + " asked of a collection of " + IntToStr(Count()));
  return items_[static_cast<size_t>(Index)];
}

TCollectionItem* TCollection::Add() {
  if (!itemClass_->CanCreate())
    throw EInvalidOperation(itemClass_->Name + " is abstract, so the collection cannot add one");
  // The item's constructor inserts it through SetCollection; Notify and
  // Update wait until the whole item exists.
  TObject* object = nullptr;
  adding_ = true;
  try {
    object = itemClass_->Create(this);
  } catch (...) {
    adding_ = false;
    throw;
  }
  adding_ = false;
  auto* item = dynamic_cast<TCollectionItem*>(object);
  if (!item || item->collection_ != this) {
    delete object;
    throw EInvalidOperation(itemClass_->Name + " did not make a collection item of this collection");
  }
  Notify(item, cnAdded);
  Changed();
  return item;
}

// The item is announced at the end of the list and then moved, so outside an update a listener may
// get two Update calls.
TCollectionItem* TCollection::Insert(int Index) {
  TCollectionItem* item = Add();
  item->SetIndex(Index);
  return item;
}

// Items raises for a bad index before anything is deleted, and the item's destructor does the
// unlinking.
void TCollection::Delete(int Index) {
  delete Items(Index);
}

void TCollection::Clear() {
  if (items_.empty()) return;
  // Groups the removals into a single Update at the end. Notify still runs for each item.
  BeginUpdate();
  try {
    while (!items_.empty()) delete items_.back();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TCollection::Exchange(int Index1, int Index2) {
  // These two calls only check the range; both must pass before the swap, so a bad index changes
  // nothing.
  Items(Index1);
  Items(Index2);
  std::swap(items_[static_cast<size_t>(Index1)], items_[static_cast<size_t>(Index2)]);
  Changed();
}

// IDs come from a rising counter and stay with the item when it moves within the collection,
// unlike its index.
TCollectionItem* TCollection::FindItemID(int ID) const {
  for (TCollectionItem* item : items_) {
    if (item->id_ == ID) return item;
  }
  return nullptr;
}

void TCollection::BeginUpdate() {
  ++updateCount_;
}

// Only the outermost call reports, even if nothing changed in between. A surplus call is ignored,
// so the count does not go below zero.
void TCollection::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) Changed();
}

void TCollection::Assign(const TPersistent* Source) {
  const auto* source = dynamic_cast<const TCollection*>(Source);
  if (!source) {
    TPersistent::Assign(Source);
    return;
  }
  // Needed because the existing items are deleted first, which would destroy the source.
  if (source == this) return;
  BeginUpdate();
  try {
    while (!items_.empty()) delete items_.back();
    // Add creates items of this collection's class, then each takes over the values. If one
    // throws, the old items are already gone and those copied so far remain.
    for (TCollectionItem* item : source->items_) Add()->Assign(item);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

std::string TCollection::GetNamePath() const {
  TPersistent* owner = GetOwner();
  if (!owner || propName_.empty()) return ClassName();
  std::string path = owner->GetNamePath();
  return path.empty() ? propName_ : path + "." + propName_;
}

void TCollection::Update(TCollectionItem* Item) {
  (void)Item;
}

void TCollection::Notify(TCollectionItem* Item, TCollectionNotification Action) {
  (void)Item;
  (void)Action;
}

void TCollection::Changed() {
  if (updateCount_ == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* Item) {
  items_.push_back(Item);
  Item->collection_ = this;
  // List, back link and ID are all set before Notify, so a handler sees a fully linked item.
  Item->id_ = nextId_++;
  if (adding_) return;
  Notify(Item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
  // Sent while the item is still in the list, so a handler can read its Index. Update follows
  // after the removal.
  Notify(Item, cnExtracting);
  items_.erase(std::remove(items_.begin(), items_.end(), Item), items_.end());
  Item->collection_ = nullptr;
  Changed();
}

}  // namespace velmora
