#pragma once
// TCollection and TCollectionItem: an ordered list of items of one class,
// owned by the collection (streamed as Name = <item ... end>).
//
//   class TqStatusPanel : public TCollectionItem {
//     VELMORA_CLASS(TqStatusPanel, TCollectionItem)
//    public:
//     explicit TqStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}
//   };
//   TOwnedCollection panels(this, TqStatusPanel::StaticClass());
//   auto* p = static_cast<TqStatusPanel*>(panels.Add());
//
// The item class must be registered (VELMORA_REGISTER_CLASS) so that the
// collection and the form reader can create items. `delete item` removes the
// item from its collection.
#include <string>
#include <vector>

#include "platform/base/TPersistent.h"

namespace velmora {

class TCollection;

enum TCollectionNotification : int { cnAdded, cnExtracting, cnDeleting };

class TCollectionItem : public TPersistent {
  VELMORA_CLASS(TCollectionItem, TPersistent)
 public:
  explicit TCollectionItem(TCollection* Collection);
  ~TCollectionItem() override;

  TCollection* Collection() const { return collection_; }
  // Moves the item to another collection (nullptr: out of any collection).
  void SetCollection(TCollection* Value);
  int Index() const;
  void SetIndex(int Value);
  int ID() const { return id_; }
  // The name shown for the item; the default is the class name.
  virtual std::string DisplayName() const;
  virtual void SetDisplayName(const std::string& Value);
  std::string GetNamePath() const override;
  // The default copies the published properties when Source is an item of
  // the same class (or a descendant); anything else raises EConvertError.
  void Assign(const TPersistent* Source) override;

 protected:
  // Tells the collection that this item (or, with AllItems, every item) changed.
  void Changed(bool AllItems);
  TPersistent* GetOwner() const override;

 private:
  friend class TCollection;
  TCollection* collection_ = nullptr;
  int id_ = 0;
};

class TCollection : public TPersistent {
  VELMORA_CLASS(TCollection, TPersistent)
 public:
  explicit TCollection(TClass ItemClass);
  ~TCollection() override;

  TClass ItemClass() const { return itemClass_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TCollectionItem* Items(int Index) const;  // raises EListError when out of range
  TCollectionItem* operator[](int Index) const { return Items(Index); }
  TCollectionItem* Add();
  TCollectionItem* Insert(int Index);
  void Delete(int Index);
  void Clear();
  void Exchange(int Index1, int Index2);
  TCollectionItem* FindItemID(int ID) const;

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return updateCount_; }

  // Copies the items of another collection (new items of this item class).
  void Assign(const TPersistent* Source) override;
  std::string GetNamePath() const override;
  // The name of the property that holds this collection ("Panels").
  const std::string& PropName() const { return propName_; }
  void SetPropName(const std::string& Value) { propName_ = Value; }

 protected:
  // Called after changes: Item is the changed item, nullptr when all changed.
  // Not called while an update is open; EndUpdate calls Update(nullptr).
  virtual void Update(TCollectionItem* Item);
  virtual void Notify(TCollectionItem* Item, TCollectionNotification Action);
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* Item);
  void RemoveItem(TCollectionItem* Item);

  TClass itemClass_ = nullptr;
  std::vector<TCollectionItem*> items_;
  int nextId_ = 0;
  int updateCount_ = 0;
  bool adding_ = false;  // Add() reports the new item once it is fully built
  std::string propName_;
};

// A collection that names its owner (for GetNamePath and the designer).
class TOwnedCollection : public TCollection {
  VELMORA_CLASS(TOwnedCollection, TCollection)
 public:
  TOwnedCollection(TPersistent* AOwner, TClass ItemClass) : TCollection(ItemClass), owner_(AOwner) {}

 protected:
  TPersistent* GetOwner() const override { return owner_; }

 private:
  TPersistent* owner_;
};

// Typed access to a collection of Item: Add() and Items() return Item*.
template <class Item>
class TCollectionOf : public TOwnedCollection {
 public:
  explicit TCollectionOf(TPersistent* AOwner) : TOwnedCollection(AOwner, Item::StaticClass()) {}
  Item* Add() { return static_cast<Item*>(TOwnedCollection::Add()); }
  Item* Insert(int Index) { return static_cast<Item*>(TOwnedCollection::Insert(Index)); }
  Item* Items(int Index) const { return static_cast<Item*>(TOwnedCollection::Items(Index)); }
  Item* operator[](int Index) const { return Items(Index); }
};

}  // namespace velmora
