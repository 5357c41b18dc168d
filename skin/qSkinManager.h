#pragma once
// TqSkinManager: the one component per application that switches skinning
// on, holds the internal skins, knows the skin directory and selects the
// active skin by name.
//
//   auto* manager = new TqSkinManager(mainForm);
//   manager->SetSkinDirectory(".\\Skins");
//   TStringList names;
//   manager->SetSkinName(manager->ListSkins(&names));
//
// Selecting a skin loads it into fresh tables and swaps them into the skin
// data store only when everything loaded; then every form and every
// component the forms own receive QM_SKINCHANGING, then QM_SKINCHANGED, then
// QM_REPAINT, each broadcast finishing for all forms before the next starts.
// A skin that fails to load raises out of SetSkinName with the file and the
// reason, and the previous skin stays as it was: an image that does not
// decode (EInvalidGraphic), an option file that is not text, an image path
// that leaves the skin folder, pictures over PictureBudget (EInvalidSkin).
#include <memory>
#include <vector>

#include "platform/base/Events.h"
#include "platform/base/TComponent.h"
#include "skin/qMaskDataStored.h"

namespace velmora {

class TCustomForm;
class TStrings;
class TqSkinManager;

// The skinned menus of a manager. The layer that paints menus implements
// them and registers how to make them (SetSkinableMenusFactory); the manager
// owns the object, hands it the main menus of its form and tells it whether
// skinning is on, and knows nothing of how menus paint.
class IqSkinableMenus {
 public:
  virtual ~IqSkinableMenus() = default;
  // A main menu inserted into the manager's form / removed from it.
  virtual void HookMainMenu(TComponent* menu) = 0;
  virtual void UnhookMainMenu(TComponent* menu) = 0;
  virtual const std::vector<TComponent*>& HookedMenus() const = 0;
  virtual bool Active() const = 0;
  virtual void SetActive(bool Value) = 0;
};

// Makes the skinned-menus object of a new manager. Registered once, before
// the first manager is made; a manager made while none is registered has no
// skinned menus. Null unregisters.
using TqSkinableMenusFactory = std::unique_ptr<IqSkinableMenus> (*)(TqSkinManager* manager);
void SetSkinableMenusFactory(TqSkinableMenusFactory factory) noexcept;

class TqSkinManager : public TComponent {
  VELMORA_CLASS(TqSkinManager, TComponent)
 public:
  explicit TqSkinManager(TComponent* AOwner);
  ~TqSkinManager() override;

  bool Active() const { return FActive; }
  void SetActive(bool Value);
  TqStoredSkins* InternalSkins() const { return FInternalSkins.get(); }
  void SetInternalSkins(TqStoredSkins* Value);  // copies
  const String& SkinDirectory() const { return FSkinDirectory; }
  void SetSkinDirectory(const String& Value);
  const String& SkinName() const { return FSkinName; }
  // Loads and applies the skin (when Active and registered). Raises when an
  // image of the skin cannot be read; the previous skin then stays.
  void SetSkinName(const String& Value);

  TNotifyEvent OnBeforeChange;
  TNotifyEvent OnAfterChange;

  // The memory the decoded pictures of one skin may take, in bytes
  // (default 256 MiB). Checked from the sizes the image files declare
  // before anything is decoded: a skin over it is refused, naming the
  // picture that went over, and the previous skin stays.
  int64_t PictureBudget() const { return FPictureBudget; }
  void SetPictureBudget(int64_t Value) { FPictureBudget = Value; }

  // SkinDirectory made absolute.
  String SkinFolderPath() const;
  // Fills names with the internal skins, then the skin folders; returns the
  // first of them or "".
  String ListSkins(TStrings* names) const;
  // Replaces or adds one image of the active skin; true when an image was
  // replaced or added. Call UpdateSkin to show the change.
  bool SetSectionImage(const String& sectionName, const String& propertyName, const String& fileName);
  void UpdateSkin();
  void RemoveSkin();

  // True when this manager is the application's registered one.
  bool IsRegistered() const;
  // Null when no skinned menus were registered (SetSkinableMenusFactory).
  IqSkinableMenus* SkinableMenus() const { return FSkinableMenus.get(); }
  TCustomForm* OwnerFormOf() const { return FOwnerForm; }

  void Loaded() override;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void SelectSkin();
  void LoadSelectedSkin();
  void Broadcast(uint32_t msg);
  void HookOwnersMainMenus();

  bool FActive = true;
  std::unique_ptr<TqStoredSkins> FInternalSkins;
  String FSkinDirectory;
  String FSkinName;
  int64_t FPictureBudget = int64_t(256) << 20;
  TCustomForm* FOwnerForm = nullptr;
  std::unique_ptr<IqSkinableMenus> FSkinableMenus;
};

// The warning a second manager shows.
inline constexpr const char* kSecondManagerWarning =
    "Please, be sure that only one exemplar of TqSkinManager component is present in project.";

// Makes sure the manager's class record is linked in and registered.
void RegisterSkinManagerClass();

}  // namespace velmora
