#include "platform/controls/ActnList.h"

#include <algorithm>

#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"

namespace velmora {

// ---- TBasicAction

TBasicAction::~TBasicAction() {
  // The clients keep no pointer to an action that is gone.
  for (TBasicActionLink* link : std::vector<TBasicActionLink*>(FClients)) link->ActionGone();
  FClients.clear();
}

void TBasicAction::SetActionComponent(TComponent* v) {
  if (FActionComponent == v) return;
  if (FActionComponent) FActionComponent->RemoveFreeNotification(this);
  FActionComponent = v;
  if (v) v->FreeNotification(this);
}

void TBasicAction::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FActionComponent) FActionComponent = nullptr;
}

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::RegisterChanges(TBasicActionLink* Link) {
  if (std::find(FClients.begin(), FClients.end(), Link) == FClients.end()) FClients.push_back(Link);
}

void TBasicAction::UnRegisterChanges(TBasicActionLink* Link) {
  std::erase(FClients, Link);
}

void TBasicAction::Change() {
  if (OnChange) OnChange(this);
}

// ---- TContainedAction

TContainedAction::~TContainedAction() {
  if (FActionList) FActionList->RemoveAction(this);
}

void TContainedAction::SetActionList(TActionList* v) {
  if (FActionList == v) return;
  if (FActionList) FActionList->RemoveAction(this);
  if (v) v->AddAction(this);
}

int TContainedAction::Index() const {
  if (!FActionList) return -1;
  for (int i = 0; i < FActionList->ActionCount(); ++i)
    if (FActionList->Actions(i) == this) return i;
  return -1;
}

bool TContainedAction::Execute() {
  if (FActionList && FActionList->ExecuteAction(this)) return true;
  return TBasicAction::Execute();
}

bool TContainedAction::Update() {
  if (FActionList && FActionList->UpdateAction(this)) return true;
  return TBasicAction::Update();
}

TComponent* TContainedAction::GetParentComponent() const {
  return FActionList;
}

void TContainedAction::SetParentComponent(TComponent* Value) {
  if (auto* list = dynamic_cast<TActionList*>(Value)) SetActionList(list);
}

// ---- TCustomAction

template <class V, class F>
void TCustomAction::Set(V& field, const V& v, F&& toLink) {
  if (field == v) return;
  field = v;
  for (TBasicActionLink* link : std::vector<TBasicActionLink*>(FClients))
    if (auto* l = dynamic_cast<TActionLink*>(link)) toLink(*l, v);
  Change();
}

void TCustomAction::SetCaption(const String& v) {
  Set(FCaption, v, [](TActionLink& l, const String& x) { l.SetCaption(x); });
}

void TCustomAction::SetChecked(bool v) {
  if (FChecked == v) return;
  Set(FChecked, v, [](TActionLink& l, bool x) { l.SetChecked(x); });
  // One checked action per group.
  if (v && FGroupIndex > 0 && ActionList())
    for (int i = 0; i < ActionList()->ActionCount(); ++i)
      if (auto* other = dynamic_cast<TCustomAction*>(ActionList()->Actions(i));
          other && other != this && other->FGroupIndex == FGroupIndex)
        other->SetChecked(false);
}

void TCustomAction::SetEnabled(bool v) {
  Set(FEnabled, v, [](TActionLink& l, bool x) { l.SetEnabled(x); });
}

void TCustomAction::SetHelpContext(int v) {
  Set(FHelpContext, v, [](TActionLink& l, int x) { l.SetHelpContext(x); });
}

void TCustomAction::SetHint(const String& v) {
  Set(FHint, v, [](TActionLink& l, const String& x) { l.SetHint(x); });
}

void TCustomAction::SetImageIndex(int v) {
  Set(FImageIndex, v, [](TActionLink& l, int x) { l.SetImageIndex(x); });
}

void TCustomAction::SetShortCut(TShortCut v) {
  Set(FShortCut, v, [](TActionLink& l, TShortCut x) { l.SetShortCut(x); });
}

void TCustomAction::SetVisible(bool v) {
  Set(FVisible, v, [](TActionLink& l, bool x) { l.SetVisible(x); });
}

void TCustomAction::SetAutoCheck(bool v) {
  Set(FAutoCheck, v, [](TActionLink& l, bool x) { l.SetAutoCheck(x); });
}

void TCustomAction::SetGroupIndex(int v) {
  Set(FGroupIndex, v, [](TActionLink& l, int x) { l.SetGroupIndex(x); });
}

bool TCustomAction::Execute() {
  // An action can be unavailable for a moment: its OnUpdate decides first.
  Update();
  if (!FEnabled) return false;
  if (FAutoCheck) SetChecked(!FChecked);
  return TContainedAction::Execute();
}

// ---- TActionList

TActionList::~TActionList() {
  for (TContainedAction* a : FActions) a->FActionList = nullptr;
}

void TActionList::SetImages(TImageList* v) {
  if (FImages == v) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = v;
  if (FImages) FImages->FreeNotification(this);
  if (OnChange) OnChange(this);
}

void TActionList::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) FImages = nullptr;
}

void TActionList::AddAction(TContainedAction* Action) {
  if (!Action || Action->FActionList == this) return;
  if (Action->FActionList) Action->FActionList->RemoveAction(Action);
  FActions.push_back(Action);
  Action->FActionList = this;
}

void TActionList::RemoveAction(TContainedAction* Action) {
  if (!Action || Action->FActionList != this) return;
  std::erase(FActions, Action);
  Action->FActionList = nullptr;
}

bool TActionList::ExecuteAction(TBasicAction* Action) {
  bool handled = false;
  if (OnExecute) OnExecute(Action, handled);
  return handled;
}

bool TActionList::UpdateAction(TBasicAction* Action) {
  bool handled = false;
  if (OnUpdate) OnUpdate(Action, handled);
  return handled;
}

bool TActionList::IsShortCut(int Key, TShiftState Shift) {
  const TShortCut sc = ShortCut(Key, Shift);
  if (sc == scNone) return false;
  for (TContainedAction* a : std::vector<TContainedAction*>(FActions)) {
    auto* action = dynamic_cast<TCustomAction*>(a);
    if (!action || action->ShortCut() != sc) continue;
    action->Update();
    if (!action->Enabled() || !action->Visible()) return true;
    action->Execute();
    return true;
  }
  return false;
}

void TActionList::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  for (TContainedAction* a : FActions)
    if (a->Owner() == Root) Proc(a);
}

// ---- links

TBasicActionLink::~TBasicActionLink() {
  if (FAction) FAction->UnRegisterChanges(this);
}

void TBasicActionLink::SetAction(TBasicAction* Value) {
  if (FAction == Value) return;
  if (FAction) FAction->UnRegisterChanges(this);
  FAction = Value;
  if (FAction) FAction->RegisterChanges(this);
  Change();
}

bool TBasicActionLink::Execute(TComponent* AComponent) {
  if (!FAction) return false;
  FAction->SetActionComponent(AComponent);
  try {
    const bool done = FAction->Execute();
    if (FAction) FAction->SetActionComponent(nullptr);
    return done;
  } catch (...) {
    if (FAction) FAction->SetActionComponent(nullptr);
    throw;
  }
}

bool TBasicActionLink::Update() {
  return FAction && FAction->Update();
}

void TBasicActionLink::Change() {
  if (OnChange) OnChange(nullptr);
}

void TActionLink::AssignAll() {
  auto* a = dynamic_cast<TCustomAction*>(FAction);
  if (!a) return;
  SetCaption(a->Caption());
  SetChecked(a->Checked());
  SetEnabled(a->Enabled());
  SetHelpContext(a->HelpContext());
  SetHint(a->Hint());
  SetImageIndex(a->ImageIndex());
  SetShortCut(a->ShortCut());
  SetVisible(a->Visible());
  SetAutoCheck(a->AutoCheck());
  SetGroupIndex(a->GroupIndex());
}

void TControlActionLink::SetCaption(const String& Value) {
  FClient->SetCaption(Value);
}

void TControlActionLink::SetEnabled(bool Value) {
  FClient->SetEnabled(Value);
}

void TControlActionLink::SetHint(const String& Value) {
  FClient->SetHint(Value);
}

void TControlActionLink::SetVisible(bool Value) {
  FClient->SetVisible(Value);
}

void TMenuActionLink::SetCaption(const String& Value) {
  FClient->SetCaption(Value);
}

void TMenuActionLink::SetChecked(bool Value) {
  FClient->SetChecked(Value);
}

void TMenuActionLink::SetEnabled(bool Value) {
  FClient->SetEnabled(Value);
}

void TMenuActionLink::SetHint(const String& Value) {
  FClient->SetHint(Value);
}

void TMenuActionLink::SetImageIndex(int Value) {
  FClient->SetImageIndex(Value);
}

void TMenuActionLink::SetShortCut(TShortCut Value) {
  FClient->SetShortCut(Value);
}

void TMenuActionLink::SetVisible(bool Value) {
  FClient->SetVisible(Value);
}

void TMenuActionLink::SetAutoCheck(bool Value) {
  // A click toggles the action, not the item twice (see TMenuItem::Click).
  FClient->SetAutoCheck(Value);
}

void TMenuActionLink::SetGroupIndex(int Value) {
  FClient->SetGroupIndex(Value);
}

// ---- the idle pass and shortcuts

namespace {

void UpdateControlTree(TControl* c) {
  c->InitiateAction();
  if (auto* w = dynamic_cast<TWinControl*>(c))
    for (TControl* child : std::vector<TControl*>(w->ControlList())) UpdateControlTree(child);
}

}  // namespace

void UpdateActionsOnIdle() {
  if (!Screen) return;
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    if (!form || !form->Visible() || !form->Enabled() || !form->HandleAllocated()) continue;
    UpdateControlTree(form);
  }
}

bool IsActionShortCut(TComponent* Form, int Key, TShiftState Shift) {
  if (!Form) return false;
  for (int i = 0; i < Form->ComponentCount(); ++i)
    if (auto* list = dynamic_cast<TActionList*>(Form->Components(i)))
      if (list->IsShortCut(Key, Shift)) return true;
  return false;
}

}  // namespace velmora

// ---- published properties

#include "platform/base/Properties.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TBasicAction, Publish::Event("OnExecute", &TBasicAction::OnExecute),
                       Publish::Event("OnUpdate", &TBasicAction::OnUpdate))

VELMORA_REGISTER_CLASS(TContainedAction, Publish::String("Category", &TContainedAction::Category,
                                                         &TContainedAction::SetCategory))

VELMORA_REGISTER_CLASS(TCustomAction)

VELMORA_REGISTER_CLASS(
    TAction, Publish::Bool("AutoCheck", &TCustomAction::AutoCheck, &TCustomAction::SetAutoCheck, false),
    Publish::String("Caption", &TCustomAction::Caption, &TCustomAction::SetCaption),
    Publish::Bool("Checked", &TCustomAction::Checked, &TCustomAction::SetChecked, false),
    Publish::Bool("Enabled", &TCustomAction::Enabled, &TCustomAction::SetEnabled, true),
    Publish::Integer("GroupIndex", &TCustomAction::GroupIndex, &TCustomAction::SetGroupIndex, 0),
    Publish::Integer("HelpContext", &TCustomAction::HelpContext, &TCustomAction::SetHelpContext, 0),
    Publish::String("Hint", &TCustomAction::Hint, &TCustomAction::SetHint),
    Publish::Integer("ImageIndex", &TCustomAction::ImageIndex, &TCustomAction::SetImageIndex, -1),
    Publish::Integer("ShortCut", &TCustomAction::ShortCut, &TCustomAction::SetShortCut, 0),
    Publish::Bool("Visible", &TCustomAction::Visible, &TCustomAction::SetVisible, true))

VELMORA_REGISTER_CLASS(TActionList,
                       Publish::Component("Images", &TActionList::Images, &TActionList::SetImages),
                       Publish::Event("OnExecute", &TActionList::OnExecute),
                       Publish::Event("OnUpdate", &TActionList::OnUpdate),
                       Publish::Event("OnChange", &TActionList::OnChange))

}  // namespace velmora
