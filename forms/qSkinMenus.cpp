// The skinned-menus object: the menus it was given.
#include "forms/qSkinMenus.h"

#include <algorithm>
#include <memory>

#include "platform/base/Properties.h"

namespace velmora {

TqSkinableMenus::TqSkinableMenus(TqSkinManager* manager) : FManager(manager) {}

TqSkinableMenus::~TqSkinableMenus() = default;

// Null and already listed menus are ignored, so the list holds each menu once, in hooking order.
void TqSkinableMenus::HookMainMenu(TComponent* menu) {
  if (menu && std::find(FMenus.begin(), FMenus.end(), menu) == FMenus.end()) FMenus.push_back(menu);
}

void TqSkinableMenus::UnhookMainMenu(TComponent* menu) {
  // Menus that were never hooked match nothing. The list keeps raw pointers, so unhook a menu
  // before destroying it.
  FMenus.erase(std::remove(FMenus.begin(), FMenus.end(), menu), FMenus.end());
}

VELMORA_REGISTER_CLASS(TqSkinableMenus)

void RegisterSkinableMenus() {
  SetSkinableMenusFactory([](TqSkinManager* manager) -> std::unique_ptr<IqSkinableMenus> {
    return std::make_unique<TqSkinableMenus>(manager);
  });
}

}  // namespace velmora
