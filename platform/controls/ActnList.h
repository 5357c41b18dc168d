#pragma once
// Actions: one command (its caption, enabled and checked state, hint, glyph,
// shortcut, what it does and when it is available) shared by the controls
// and menu items that name it. A client reaches its action through an
// action link, which copies each change of the action into the client and
// runs the action when the client is clicked. The links of visible forms'
// controls ask their actions to update when the application goes idle.
//
//   TBasicAction       OnExecute, OnUpdate, the clients' links
//   TContainedAction   kept in a TActionList, which sees Execute and Update first
//   TCustomAction      the properties clients show; TAction publishes them
//   TActionList        the actions of a form, their image list, shortcuts
//   TBasicActionLink / TActionLink / TControlActionLink / TMenuActionLink
#include <vector>

#include "platform/controls/Menus.h"

namespace velmora {

class TBasicActionLink;
class TActionList;

class TBasicAction : public TComponent {
  VELMORA_CLASS(TBasicAction, TComponent)
 public:
  explicit TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}
  ~TBasicAction() override;

  // The client that executed the action last.
  TComponent* ActionComponent() const { return FActionComponent; }
  void SetActionComponent(TComponent* v);
  // Runs the action: answers whether something handled it.
  virtual bool Execute();
  // Asks whether the action is available now (OnUpdate); answers whether
  // something handled the question.
  virtual bool Update();

  void RegisterChanges(TBasicActionLink* Link);
  void UnRegisterChanges(TBasicActionLink* Link);
  const std::vector<TBasicActionLink*>& Clients() const { return FClients; }

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;
  TNotifyEvent OnChange;

 protected:
  void Change();
  void Notification(TComponent* AComponent, TOperation Operation) override;
  std::vector<TBasicActionLink*> FClients;

 private:
  TComponent* FActionComponent = nullptr;
};

class TContainedAction : public TBasicAction {
  VELMORA_CLASS(TContainedAction, TBasicAction)
 public:
  explicit TContainedAction(TComponent* AOwner) : TBasicAction(AOwner) {}
  ~TContainedAction() override;
  TActionList* ActionList() const { return FActionList; }
  void SetActionList(TActionList* v);
  const String& Category() const { return FCategory; }
  void SetCategory(const String& v) { FCategory = v; }
  int Index() const;
  bool Execute() override;
  bool Update() override;

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;

 private:
  friend class TActionList;
  TActionList* FActionList = nullptr;
  String FCategory;
};

class TCustomAction : public TContainedAction {
  VELMORA_CLASS(TCustomAction, TContainedAction)
 public:
  explicit TCustomAction(TComponent* AOwner) : TContainedAction(AOwner) {}

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& v);
  bool Checked() const { return FChecked; }
  void SetChecked(bool v);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  int HelpContext() const { return FHelpContext; }
  void SetHelpContext(int v);
  const String& Hint() const { return FHint; }
  void SetHint(const String& v);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int v);
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut v);
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  bool AutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool v);
  // Actions of one group (above 0) are checked one at a time.
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v);

  // Only an enabled action runs; an AutoCheck action toggles Checked first.
  bool Execute() override;

 private:
  template <class V, class F>
  void Set(V& field, const V& v, F&& toLink);
  String FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  int FHelpContext = 0;
  String FHint;
  int FImageIndex = -1;
  TShortCut FShortCut = 0;
  bool FVisible = true;
  bool FAutoCheck = false;
  int FGroupIndex = 0;
};

class TAction : public TCustomAction {
  VELMORA_CLASS(TAction, TCustomAction)
 public:
  explicit TAction(TComponent* AOwner) : TCustomAction(AOwner) {}
};

using TActionEvent = TEvent<void(TBasicAction* Action, bool& Handled)>;

class TActionList : public TComponent {
  VELMORA_CLASS(TActionList, TComponent)
 public:
  explicit TActionList(TComponent* AOwner) : TComponent(AOwner) {}
  ~TActionList() override;

  int ActionCount() const { return static_cast<int>(FActions.size()); }
  TContainedAction* Actions(int Index) const { return FActions.at(static_cast<size_t>(Index)); }
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* v);
  void AddAction(TContainedAction* Action);
  void RemoveAction(TContainedAction* Action);
  // OnExecute / OnUpdate of the list for one of its actions; true when handled.
  bool ExecuteAction(TBasicAction* Action);
  bool UpdateAction(TBasicAction* Action);
  // An enabled, visible action with this shortcut runs; answers whether there was one.
  bool IsShortCut(int Key, TShiftState Shift);

  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
  TActionEvent OnExecute;
  TActionEvent OnUpdate;
  TNotifyEvent OnChange;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  std::vector<TContainedAction*> FActions;  // not owned: the form owns them
  TImageList* FImages = nullptr;
};

class TBasicActionLink {
 public:
  explicit TBasicActionLink(TObject* Client) : FClientObject(Client) {}
  virtual ~TBasicActionLink();
  TBasicActionLink(const TBasicActionLink&) = delete;
  TBasicActionLink& operator=(const TBasicActionLink&) = delete;

  TBasicAction* Action() const { return FAction; }
  virtual void SetAction(TBasicAction* Value);
  virtual bool Execute(TComponent* AComponent = nullptr);
  virtual bool Update();
  TNotifyEvent OnChange;

 protected:
  friend class TBasicAction;
  // The action changed or went: the client follows.
  virtual void Change();
  virtual void ActionGone() { FAction = nullptr; }
  TObject* FClientObject;
  TBasicAction* FAction = nullptr;
};

class TActionLink : public TBasicActionLink {
 public:
  using TBasicActionLink::TBasicActionLink;
  // Each setter gives a property of the action to the client.
  virtual void SetCaption(const String&) {}
  virtual void SetChecked(bool) {}
  virtual void SetEnabled(bool) {}
  virtual void SetHelpContext(int) {}
  virtual void SetHint(const String&) {}
  virtual void SetImageIndex(int) {}
  virtual void SetShortCut(TShortCut) {}
  virtual void SetVisible(bool) {}
  virtual void SetAutoCheck(bool) {}
  virtual void SetGroupIndex(int) {}
  // Every property at once, as when the link first meets its action.
  void AssignAll();
};

// A control's link: caption, enabled, hint and visible follow the action.
class TControlActionLink : public TActionLink {
 public:
  explicit TControlActionLink(TControl* Client) : TActionLink(Client), FClient(Client) {}
  TControl* Client() const { return FClient; }
  void SetCaption(const String& Value) override;
  void SetEnabled(bool Value) override;
  void SetHint(const String& Value) override;
  void SetVisible(bool Value) override;

 protected:
  TControl* FClient;
};

// A menu item's link: also checked, glyph, shortcut, auto-check and group.
class TMenuActionLink : public TActionLink {
 public:
  explicit TMenuActionLink(TMenuItem* Client) : TActionLink(Client), FClient(Client) {}
  TMenuItem* Client() const { return FClient; }
  void SetCaption(const String& Value) override;
  void SetChecked(bool Value) override;
  void SetEnabled(bool Value) override;
  void SetHint(const String& Value) override;
  void SetImageIndex(int Value) override;
  void SetShortCut(TShortCut Value) override;
  void SetVisible(bool Value) override;
  void SetAutoCheck(bool Value) override;
  void SetGroupIndex(int Value) override;

 protected:
  TMenuItem* FClient;
};

// The idle pass: the action links of visible, enabled forms' controls ask
// their actions to update. TApplication calls it when it goes idle.
void UpdateActionsOnIdle();
// The action lists of a form: a shortcut that one of their actions answers.
bool IsActionShortCut(TComponent* Form, int Key, TShiftState Shift);

}  // namespace velmora
