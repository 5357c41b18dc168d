#pragma once
// TqSkinableMenus: the skinned-menus object of the skin manager. For now it
// only keeps the main menus the manager hands it and whether skinning is on;
// the menu painting comes with the menu unit.
#include <vector>

#include "platform/base/TPersistent.h"
#include "skin/qSkinManager.h"

namespace velmora {

class TComponent;

class TqSkinableMenus : public TPersistent, public IqSkinableMenus {
  VELMORA_CLASS(TqSkinableMenus, TPersistent)
 public:
  explicit TqSkinableMenus(TqSkinManager* manager);
  ~TqSkinableMenus() override;

  TqSkinManager* Manager() const { return FManager; }
  // A main menu inserted into the manager's form / removed from it.
  void HookMainMenu(TComponent* menu) override;
  void UnhookMainMenu(TComponent* menu) override;
  const std::vector<TComponent*>& HookedMenus() const override { return FMenus; }
  bool Active() const override { return FActive; }
  void SetActive(bool Value) override { FActive = Value; }

 private:
  TqSkinManager* FManager = nullptr;  // not owned
  std::vector<TComponent*> FMenus;    // not owned
  bool FActive = false;
};

// Makes every skin manager created from now on own a TqSkinableMenus.
void RegisterSkinableMenus();

}  // namespace velmora
