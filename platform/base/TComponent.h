#pragma once
// TComponent: named, owned objects that make up a form.
//
// Ownership: a component is created with `new X(owner)` and goes into its
// owner's component list (creation order). Freeing the owner frees what it
// owns, last created first; deleting a component removes it from its owner.
//
// Freeing runs in two phases. `delete c` (or a unique_ptr, or Free()) first
// marks c and everything it owns, recursively, as being destroyed
// (csDestroying, the virtual Destroying), while every object is still whole;
// only then do the destructors run. A component can therefore test
// csDestroying on its siblings and children from its own destructor.
//
// Notification(AComponent, opInsert/opRemove) reaches the owner and every
// component the owner owns when a component is inserted or removed, and every
// component that asked for FreeNotification when one is freed. Components
// holding raw references to others clear them on opRemove.
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/base/Sets.h"
#include "platform/base/TPersistent.h"

namespace velmora {

enum TComponentStateFlag : int {
  csLoading,     // between being read from form data and Loaded
  csReading,     // while its own properties are being read
  csWriting,     // while being written
  csDestroying,  // being freed: marked before any destructor runs
  csDesigning,   // in a visual designer (the platform never sets it)
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,  // someone asked to be told when it goes
  csInline,
};
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation : int { opInsert, opRemove };

class TComponent : public TPersistent {
  VELMORA_CLASS(TComponent, TPersistent)
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  // The two-phase free for `delete`: marks, then destroys.
  static void operator delete(TComponent* component, std::destroying_delete_t);
  // Same as delete this.
  void Free() { delete this; }

  TComponent* Owner() const { return owner_; }
  int ComponentCount() const { return static_cast<int>(Owned().size()); }
  TComponent* Components(int Index) const;  // raises EListError when out of range
  int ComponentIndex() const;               // index in the owner's list, -1 without owner
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees every owned component, last created first.
  void DestroyComponents();
  // The owned component of that name (ASCII case ignored), nullptr if none.
  TComponent* FindComponent(const std::string& AName) const;

  const std::string& Name() const { return name_; }
  // Raises EComponentError for an invalid identifier or a name another
  // component of the same owner already has.
  virtual void SetName(const std::string& NewName);
  intptr_t Tag() const { return tag_; }
  void SetTag(intptr_t Value) { tag_ = Value; }

  TComponentState ComponentState() const { return state_; }
  bool IsLoading() const { return state_.Contains(csLoading); }
  bool IsDestroying() const { return state_.Contains(csDestroying); }
  bool IsDesigning() const { return state_.Contains(csDesigning); }
  // For the form reader and tests: set or clear a state flag.
  void IncludeState(TComponentStateFlag Flag) { state_.Include(Flag); }
  void ExcludeState(TComponentStateFlag Flag) { state_.Exclude(Flag); }
  // Marks this component and (optionally) everything it owns as designing.
  void SetDesigning(bool Value, bool SetChildren = true);

  // Asks that AComponent receives Notification(this, opRemove) when this
  // component is freed (for references across owners).
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Marks this component and, recursively, everything it owns as being
  // destroyed. Overrides call the inherited one first.
  virtual void Destroying();
  // Called by the form reader once the whole form is read: clears csLoading.
  virtual void Loaded();

  // Form reading and writing hooks. A component that lives in a parent
  // (a control) names it here so that it is written nested under it.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* Value);
  // Calls Proc for each component written as a child of this one in form
  // data whose root is Root. The default, for the root: its owned components
  // that have no parent component.
  virtual void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root);

  std::string GetNamePath() const override { return name_; }

  // Delivers a notification to this component (the reader and the pack's
  // managers call it on others).
  void Notify(TComponent* AComponent, TOperation Operation) { Notification(AComponent, Operation); }

 protected:
  // The default passes the notification on to every owned component and
  // forgets a freed component that asked for free notification.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  TPersistent* GetOwner() const override { return owner_; }
  // Checks a new name of AComponent within this owner (raises EComponentError).
  virtual void ValidateRename(TComponent* AComponent, const std::string& CurName, const std::string& NewName);

 private:
  void BeginDestroy();
  void NotifyFreeNotifiers();

  // What only some components have, made when first needed: the components
  // they own and the ones to tell when they go (most controls have neither).
  struct TRelations {
    std::vector<TComponent*> Components;
    uint64_t Removals = 0;  // counts removals from Components, to skip re-checks while none happen
    std::vector<TComponent*> FreeNotifies;
  };
  TRelations& Relations();
  // The owned components, in creation order (an empty list without any).
  const std::vector<TComponent*>& Owned() const {
    return relations_ ? relations_->Components : NoComponents();
  }
  static const std::vector<TComponent*>& NoComponents();

  TComponent* owner_ = nullptr;
  std::unique_ptr<TRelations> relations_;
  std::string name_;
  intptr_t tag_ = 0;
  TComponentState state_;
};

// True for a valid component name: a letter or '_' followed by letters,
// digits and '_' (ASCII).
bool IsValidIdent(const std::string& Ident);

}  // namespace velmora
