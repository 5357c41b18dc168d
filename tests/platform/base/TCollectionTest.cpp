/*
 * Exercises an item collection through a small item class with two published properties and a
 * collection subclass that records its own callbacks. The tests change the collection through its
 * public calls, then compare positions, contents or the values gathered by the overridden Notify
 * and Update. The collection creates its items and owns them, so the tests hold plain pointers
 * into it.
 */
#include <gtest/gtest.h>

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/base/TCollection.h"
#include "platform/base/TComponent.h"

namespace velmora {
namespace {

class TPanelItem : public TCollectionItem {
  VELMORA_CLASS(TPanelItem, TCollectionItem)
 public:
  explicit TPanelItem(TCollection* c) : TCollectionItem(c) {}
  std::string Text;
  int Width = 50;
  std::string DisplayName() const override { return Text.empty() ? TCollectionItem::DisplayName() : Text; }
};
// Registration lets GetClass("TPanelItem") find the class in the last test. The 50 repeats the
// field's initial value, so change the two together.
VELMORA_REGISTER_CLASS(TPanelItem, Publish::String("Text", &TPanelItem::Text, &TPanelItem::Text),
                       Publish::Integer("Width", &TPanelItem::Width, &TPanelItem::Width, 50))

class TPanels : public TCollectionOf<TPanelItem> {
 public:
  using TCollectionOf::TCollectionOf;
  int updates = 0;
  // Starts as a non-null marker that is never dereferenced, so finding nullptr later proves that
  // Update really ran with a null item.
  TCollectionItem* lastItem = reinterpret_cast<TCollectionItem*>(1);
  std::vector<int> addedWidths;

 protected:
  void Notify(TCollectionItem* item, TCollectionNotification action) override {
    // Add() reports an item only once it is fully built.
    if (action == cnAdded) addedWidths.push_back(static_cast<TPanelItem*>(item)->Width);
  }
  void Update(TCollectionItem* item) override {
    ++updates;
    lastItem = item;
  }
};

TEST(TCollection, AddInsertDeleteAndIndexes) {
  TComponent owner(nullptr);
  owner.SetName("StatusBar1");
  TPanels panels(&owner);
  panels.SetPropName("Panels");
  TPanelItem* a = panels.Add();
  TPanelItem* b = panels.Add();
  // IDs follow creation and positions follow the list: c gets ID 2 but index 0, which moves a to 1
  // and b to 2.
  TPanelItem* c = panels.Insert(0);
  EXPECT_EQ(panels.Count(), 3);
  EXPECT_EQ(panels[0], c);
  EXPECT_EQ(a->Index(), 1);
  EXPECT_EQ(b->ID(), 1);
  EXPECT_EQ(panels.FindItemID(2), c);
  EXPECT_EQ(b->GetNamePath(), "StatusBar1.Panels[2]");
  EXPECT_EQ(a->DisplayName(), "TPanelItem");
  // The order c, a, b becomes b, c, a, so Delete(1) below removes c and leaves b and a.
  b->SetIndex(0);
  EXPECT_EQ(panels[0], b);
  panels.Delete(1);
  EXPECT_EQ(panels.Count(), 2);
  delete a;  // deleting an item takes it out
  EXPECT_EQ(panels.Count(), 1);
  EXPECT_THROW(panels.Items(5), EListError);
  EXPECT_EQ(panels.addedWidths, (std::vector<int>{50, 50, 50}));
}

TEST(TCollection, UpdateIsHeldDuringBeginEnd) {
  TPanels panels(nullptr);
  panels.Add();
  EXPECT_EQ(panels.updates, 1);
  EXPECT_EQ(panels.lastItem, nullptr);
  // Three changes inside the block raise the count just once, from 1 to 2, when EndUpdate closes
  // it.
  panels.BeginUpdate();
  panels.Add();
  panels.Add();
  panels.Delete(0);
  EXPECT_EQ(panels.updates, 1);
  panels.EndUpdate();
  EXPECT_EQ(panels.updates, 2);
  panels.Clear();
  EXPECT_EQ(panels.updates, 3);
  EXPECT_EQ(panels.Count(), 0);
}

TEST(TCollection, AssignCopiesItems) {
  TPanels a(nullptr), b(nullptr);
  a.Add()->Text = "one";
  a.Add()->Width = 80;
  b.Add()->Text = "old";
  // Assign replaces the contents: the "old" item is gone and two new items carry the values of a.
  b.Assign(&a);
  ASSERT_EQ(b.Count(), 2);
  EXPECT_EQ(b.Items(0)->Text, "one");
  EXPECT_EQ(b.Items(1)->Width, 80);
  EXPECT_NE(b.Items(0), a.Items(0)) << "a deep copy";
  TComponent notAnItem(nullptr);
  EXPECT_THROW(b.Assign(&notAnItem), EConvertError);
}

TEST(TCollection, ItemClassFromTheRegistry) {
  TCollection plain(GetClass("TPanelItem"));
  EXPECT_EQ(plain.ItemClass()->Name, "TPanelItem");
  auto* item = dynamic_cast<TPanelItem*>(plain.Add());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->Collection(), &plain);
  // The constructor accepts TPersistent as item class; the failure comes from Add, which cannot
  // make an item of it.
  TCollection abstractItems(TPersistent::StaticClass());
  EXPECT_THROW(abstractItems.Add(), EInvalidOperation);
}

}  // namespace
}  // namespace velmora
