#include "platform/base/TComponent.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TComponent, Publish::String("Name", &TComponent::Name, &TComponent::SetName),
                       Publish::Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0))

namespace detail {
TComponent* AsComponent(TObject* object) {
  return dynamic_cast<TComponent*>(object);
}
}  // namespace detail

// Accepts ASCII letters, digits and underscores, with no digit in front: "Button1" is valid,
// "1Button" and an empty text are not.
bool IsValidIdent(const std::string& Ident) {
  if (Ident.empty()) return false;
  auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  if (!alpha(Ident[0])) return false;
  return std::all_of(Ident.begin(), Ident.end(), [&](char c) { return alpha(c) || (c >= '0' && c <= '9'); });
}

// The owner's opInsert notification arrives before derived constructors have run, and the
// component has no name yet.
TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::TRelations& TComponent::Relations() {
  if (!relations_) relations_ = std::make_unique<TRelations>();
  return *relations_;
}

const std::vector<TComponent*>& TComponent::NoComponents() {
  static const std::vector<TComponent*> none;
  return none;
}

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
  // Phase one while the whole object still exists, then the destructors.
  component->BeginDestroy();
  // Finds the start of the complete object, which may differ from the component pointer. It must
  // be taken before the destructor ends the object's life, and a destroying delete has to free the
  // memory itself.
  void* memory = dynamic_cast<void*>(component);
  component->~TComponent();
  ::operator delete(memory);
}

void TComponent::BeginDestroy() {
  if (!state_.Contains(csDestroying)) Destroying();
}

TComponent::~TComponent() {
  // Does nothing after operator delete, which has already set the flag. It covers objects that end
  // without delete, such as local variables.
  BeginDestroy();
  NotifyFreeNotifiers();
  DestroyComponents();
  // owner_ is already null when the owner's teardown deletes this component, so this applies when
  // the component goes first.
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Destroying() {
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  // Owned components are marked before anything is deleted.
  for (TComponent* c : std::vector<TComponent*>(Owned())) c->BeginDestroy();
}

void TComponent::NotifyFreeNotifiers() {
  while (relations_ && !relations_->FreeNotifies.empty()) {
    TComponent* other = relations_->FreeNotifies.back();
    relations_->FreeNotifies.pop_back();
    if (other->relations_) {
      auto& theirs = other->relations_->FreeNotifies;
      theirs.erase(std::remove(theirs.begin(), theirs.end(), this), theirs.end());
    }
    other->Notification(this, opRemove);
  }
}

void TComponent::DestroyComponents() {
  // Last created first; each removal still notifies the remaining ones.
  while (!Owned().empty()) {
    TComponent* c = Owned().back();
    RemoveComponent(c);
    delete c;
  }
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount()) {
    throw EListError("component " + IntToStr(Index) + " asked of an owner of " + IntToStr(ComponentCount()));
  }
  return Owned()[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->Owned();
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->owner_ == this) return;
  // A name clash leaves the component where it was.
  ValidateRename(AComponent, {}, AComponent->name_);
  if (AComponent->owner_) AComponent->owner_->RemoveComponent(AComponent);
  Relations().Components.push_back(AComponent);
  AComponent->owner_ = this;
  if (state_.Contains(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->owner_ != this) return;
  Notification(AComponent, opRemove);
  // Components go mostly from the end (the owner's teardown): look there first.
  TRelations& r = Relations();
  auto it = std::find(r.Components.rbegin(), r.Components.rend(), AComponent);
  if (it != r.Components.rend()) r.Components.erase(std::next(it).base());
  ++r.Removals;
  AComponent->owner_ = nullptr;
}

TComponent* TComponent::FindComponent(const std::string& AName) const {
  if (AName.empty()) return nullptr;
  for (TComponent* c : Owned()) {
    if (SameText(c->name_, AName)) return c;
  }
  return nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) {
  if (NewName.empty() || SameText(CurName, NewName)) return;
  TComponent* other = FindComponent(NewName);
  if (other && other != AComponent)
    throw EComponentError("the name " + NewName + " is taken by another component of the same owner");
}

void TComponent::SetName(const std::string& NewName) {
  if (name_ == NewName) return;
  if (!NewName.empty() && !IsValidIdent(NewName)) {
    throw EComponentError("'" + NewName +
                          "' cannot name a component: a name is a letter or '_' followed by "
                          "letters, digits and '_'");
  }
  if (owner_) owner_->ValidateRename(this, name_, NewName);
  name_ = NewName;
}

void TComponent::SetDesigning(bool Value, bool SetChildren) {
  if (Value) {
    state_.Include(csDesigning);
  } else {
    state_.Exclude(csDesigning);
  }
  if (SetChildren) {
    for (TComponent* c : Owned()) c->SetDesigning(Value, true);
  }
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  // Components of the same owner hear of each other through the owner.
  if (owner_ && AComponent->owner_ == owner_) return;
  std::vector<TComponent*>& mine = Relations().FreeNotifies;
  if (std::find(mine.begin(), mine.end(), AComponent) == mine.end()) {
    mine.push_back(AComponent);
    AComponent->Relations().FreeNotifies.push_back(this);
  }
  state_.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  if (relations_) std::erase(relations_->FreeNotifies, AComponent);
  if (AComponent->relations_) std::erase(AComponent->relations_->FreeNotifies, this);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  if (Owned().empty()) return;
  // A handler may free components: walk a copy and skip the ones gone since.
  const std::vector<TComponent*> snapshot(Owned());
  const uint64_t removals = relations_->Removals;
  for (TComponent* c : snapshot) {
    const std::vector<TComponent*>& now = Owned();
    if (relations_->Removals == removals || std::find(now.begin(), now.end(), c) != now.end()) {
      c->Notification(AComponent, Operation);
    }
  }
}

void TComponent::Loaded() {
  state_.Exclude(csLoading);
}

void TComponent::SetParentComponent(TComponent* Value) {
  (void)Value;
}

void TComponent::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  if (Root != this) return;
  for (TComponent* c : std::vector<TComponent*>(Owned())) {
    if (!c->HasParent()) Proc(c);
  }
}

}  // namespace velmora
