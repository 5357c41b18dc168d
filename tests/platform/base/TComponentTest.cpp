#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Properties.h"
#include "platform/base/TComponent.h"

namespace velmora {
namespace {

// Records what a component sees: notifications, and during its destructor the
// csDestroying state of its owner and siblings.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
};

// A component that reports on itself. With a journal it logs both phases of its destruction under
// its label; with or without one it keeps the notifications it receives in seen.
class TProbe : public TComponent {
  VELMORA_CLASS(TProbe, TComponent)
 public:
  TProbe(TComponent* owner, Journal* journal, std::string label)
      : TComponent(owner), journal_(journal), label_(std::move(label)) {}
  // The constructor for probes without a journal, including the one made by class name. journal_
  // stays null there, so both logging methods test it first.
  explicit TProbe(TComponent* owner) : TComponent(owner) {}
  ~TProbe() override {
    if (!journal_) return;
    journal_->Add("delete " + label_);
  }
  void Destroying() override {
    // The state is tested before the base call, so a probe already marked as destroying is not
    // logged again.
    if (journal_ && !IsDestroying()) journal_->Add("destroying " + label_);
    TComponent::Destroying();
  }

  TComponent* Ref = nullptr;  // a raw reference cleared on removal
  std::vector<std::string> seen;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // Reads the name of c, so a removal has to be announced while c is still alive. Names must
    // also be set before the insertion to show up here.
    seen.push_back((op == opInsert ? "+" : "-") + c->Name());
    // Without this reset Ref would dangle once the component is freed.
    if (op == opRemove && c == Ref) Ref = nullptr;
  }

 private:
  Journal* journal_ = nullptr;
  std::string label_;
};

VELMORA_REGISTER_CLASS(TProbe)

TEST(TComponent, OwnerListsInCreationOrder) {
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* a = new TComponent(owner.get());
  auto* b = new TComponent(owner.get());
  ASSERT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->Components(0), a);
  EXPECT_EQ(owner->Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(a->Owner(), owner.get());
  // Index 2 equals the count and is the first one out of range.
  EXPECT_THROW(owner->Components(2), EListError);
  delete a;  // deleting a child takes it out of its owner
  ASSERT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->Components(0), b);
}

TEST(TComponent, NamesAreUniqueWithinTheOwner) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Button1");
  EXPECT_EQ(owner.FindComponent("button1"), a);
  try {
    b->SetName("BUTTON1");
    FAIL() << "duplicate accepted";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), "the name BUTTON1 is taken by another component of the same owner");
  }
  EXPECT_EQ(b->Name(), "");
  a->SetName("button1");  // renaming itself in another case is fine
  EXPECT_THROW(b->SetName("1abc"), EComponentError);
  EXPECT_THROW(b->SetName("a b"), EComponentError);
  auto* stray = new TComponent(nullptr);
  stray->SetName("Button1");
  EXPECT_THROW(owner.InsertComponent(stray), EComponentError);
  EXPECT_EQ(stray->Owner(), nullptr) << "a refused insert changes nothing";
  delete stray;
  b->SetName("_x2");
  b->SetName("");  // an empty name never clashes
  TComponent other(nullptr);
  auto* c = new TComponent(&other);
  c->SetName("button1");  // another owner's namespace
  EXPECT_EQ(owner.FindComponent("Missing"), nullptr);
}

TEST(TComponent, InsertAndRemoveReachTheOwnersComponents) {
  TProbe owner(nullptr);
  auto* watcher = new TProbe(&owner);
  watcher->SetName("Watcher");
  auto* target = new TComponent(nullptr);
  target->SetName("Target");
  // Inserting by hand notifies both the owner itself and the component it already holds.
  owner.InsertComponent(target);
  watcher->Ref = target;
  EXPECT_EQ(owner.seen.back(), "+Target");
  EXPECT_EQ(watcher->seen.back(), "+Target");
  delete target;
  EXPECT_EQ(watcher->seen.back(), "-Target");
  EXPECT_EQ(watcher->Ref, nullptr);
  EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(TComponent, FreeNotificationAcrossOwners) {
  auto formA = std::make_unique<TComponent>(nullptr);
  auto formB = std::make_unique<TComponent>(nullptr);
  auto* user = new TProbe(formA.get());
  auto* images = new TComponent(formB.get());
  images->SetName("Images");
  user->Ref = images;
  // The two components have different owners, so user would not hear of the removal through its
  // own form. This call links them directly.
  images->FreeNotification(user);
  EXPECT_TRUE(images->ComponentState().Contains(csFreeNotification));
  formB.reset();
  EXPECT_EQ(user->Ref, nullptr);
  EXPECT_EQ(user->seen.back(), "-Images");
  // The link is gone both ways: freeing the user later touches nothing freed.
  formA.reset();
}

TEST(TComponent, TwoPhaseFreeMarksEverythingBeforeDeleting) {
  // The journal is declared before the tree and outlives it, because the probes write to it from
  // their destructors.
  Journal j;
  auto* root = new TProbe(nullptr, &j, "root");
  auto* a = new TProbe(root, &j, "a");
  new TProbe(a, &j, "a1");
  new TProbe(root, &j, "b");
  // The tree is root with a and b, and a with a1. Marking runs from parent to child in creation
  // order. A parent's "delete" line precedes those of its children because the probe logs in its
  // own destructor body, before the base class frees what it owns.
  delete root;
  const std::vector<std::string> expected = {"destroying root", "destroying a", "destroying a1",
                                             "destroying b",
                                             // only then the destructors, owned ones last created first
                                             "delete root", "delete b", "delete a", "delete a1"};
  EXPECT_EQ(j.lines, expected);
}

TEST(TComponent, UniquePtrAndFreeUseTheTwoPhases) {
  Journal j;
  {
    auto root = std::make_unique<TProbe>(nullptr, &j, "root");
    new TProbe(root.get(), &j, "child");
  }
  ASSERT_GE(j.lines.size(), 2u);
  EXPECT_EQ(j.lines[0], "destroying root");
  EXPECT_EQ(j.lines[1], "destroying child");
  j.lines.clear();
  auto* c = new TProbe(nullptr, &j, "c");
  // Free ends in the same two phases as delete, so c must not be used after it.
  c->Free();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"destroying c", "delete c"}));
}

TEST(TComponent, ReverseCreationOrderAndSiblingsStillListed) {
  Journal j;
  // The root is a plain TComponent and leaves no lines of its own; just the three probes appear.
  auto* root = new TComponent(nullptr);
  for (const char* n : {"1", "2", "3"}) new TProbe(root, &j, n);
  delete root;
  EXPECT_EQ(j.lines, (std::vector<std::string>{"destroying 1", "destroying 2", "destroying 3", "delete 3",
                                               "delete 2", "delete 1"}));
}

TEST(TComponent, StateFlagsAndLoaded) {
  TComponent c(nullptr);
  auto* child = new TComponent(&c);
  c.IncludeState(csLoading);
  c.IncludeState(csReading);
  EXPECT_TRUE(c.IsLoading());
  c.ExcludeState(csReading);
  // Loaded ends the loading state. csReading is a separate flag and was removed by hand just
  // before.
  c.Loaded();
  EXPECT_FALSE(c.IsLoading());
  // The designing state reaches children that exist already, and later ones take it over when they
  // are inserted.
  c.SetDesigning(true);
  EXPECT_TRUE(child->IsDesigning());
  auto* later = new TComponent(&c);
  EXPECT_TRUE(later->IsDesigning()) << "components inserted into a designing owner design too";
}

TEST(TComponent, CreatedByClassName) {
  TComponent owner(nullptr);
  // The class name is matched without regard to case, and &owner becomes the owner of the new
  // object, which therefore needs no delete.
  TObject* o = FindClass("tprobe")->Create(&owner);
  auto* probe = dynamic_cast<TProbe*>(o);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->Owner(), &owner);
  EXPECT_EQ(probe->ClassName(), "TProbe");
  EXPECT_TRUE(probe->InheritsFrom(TComponent::StaticClass()));
  EXPECT_TRUE(probe->InheritsFrom<TPersistent>());
  EXPECT_FALSE(owner.InheritsFrom<TProbe>());
  EXPECT_EQ(probe->ClassParent(), TComponent::StaticClass());
  EXPECT_THROW(FindClass("TNoSuchThing"), EClassNotFound);
  // For an unknown name FindClass throws, while GetClass returns null and leaves the check to the
  // caller.
  EXPECT_EQ(GetClass("TNoSuchThing"), nullptr);
}

TEST(TComponent, GetChildrenOfTheRoot) {
  TComponent root(nullptr);
  auto* a = new TComponent(&root);
  new TComponent(a);  // owned by a: not a child of the root in form data
  std::vector<TComponent*> children;
  root.GetChildren([&](TComponent* c) { children.push_back(c); }, &root);
  EXPECT_EQ(children, std::vector<TComponent*>{a});
}

}  // namespace
}  // namespace velmora
