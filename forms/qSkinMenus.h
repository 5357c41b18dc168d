#pragma once
// TqSkinableMenus: the skinned-menus object of the skin manager. For now it
// only keeps the main menus the manager hands it and whether skinning is on;
// the menu painting comes with the menu unit.
#include <vector>

#include "platform/base/TPersistent.h"

namespace velmora {

class TComponent;
class TqSkinManager;

class TqSkinableMenus : public TPersistent {
  VELMORA_CLASS(TqSkinableMenus, TPersistent)
 public:
  explicit TqSkinableMenus(TqSkinManager* manager);
  ~TqSkinableMenus() override;

  TqSkinManager* Manager() const { return FManager; }
  // A main menu inserted into the manager's form / removed from it.
  virtual void HookMainMenu(TComponent* menu);
  virtual void UnhookMainMenu(TComponent* menu);
  const std::vector<TComponent*>& HookedMenus() const { return FMenus; }
  bool Active() const { return FActive; }
  void SetActive(bool Value) { FActive = Value; }

 private:
  TqSkinManager* FManager = nullptr;  // not owned
  std::vector<TComponent*> FMenus;    // not owned
  bool FActive = false;
};

}  // namespace velmora
