// The skin manager: selecting, applying and removing skins.
#include "skin/qSkinManager.h"

#include "foundation/qLookSimply.h"
#include "foundation/qMessages.h"
#include "foundation/qUtils.h"
#include "foundation/qVclUtils.h"
#include "platform/base/Files.h"
#include "platform/base/IniFiles.h"
#include "platform/base/Properties.h"
#include "platform/base/TStrings.h"
#include "skin/qSkinFolders.h"

namespace velmora {

namespace {

// Everything a skin switch replaces, kept so that a failed switch can put
// the previous skin back whole.
struct TqSavedSkin {
  // The store's flag when the skin was taken; PutBack restores it last, once the tables are in
  // place.
  bool Active = false;
  std::unique_ptr<TMemIniFile> IniFile;
  String SkinPath;
  TqMaskArray Masks;
  TqPatternArray Patterns;
  TqGeneralDataArray Generals;

  // Moves the store's contents out and leaves it empty, so that a load starts from fresh tables.
  // The explicit clear calls are needed because a moved-from string is valid but not guaranteed to
  // be empty. SkinData.Active is only copied; LoadSelectedSkin switches it off.
  static TqSavedSkin TakeFromStore() {
    TqSavedSkin s;
    s.Active = SkinData.Active;
    s.IniFile = std::move(SkinData.IniFile);
    s.SkinPath = std::move(SkinData.SkinPath);
    s.Masks = std::move(MaskTable);
    s.Patterns = std::move(PatternTable);
    s.Generals = std::move(GeneralTable);
    SkinData.IniFile.reset();
    SkinData.SkinPath.clear();
    MaskTable.clear();
    PatternTable.clear();
    GeneralTable.clear();
    return s;
  }

  // Works once per object, since the members are moved out again.
  void PutBack() {
    SkinData.IniFile = std::move(IniFile);
    SkinData.SkinPath = std::move(SkinPath);
    MaskTable = std::move(Masks);
    PatternTable = std::move(Patterns);
    GeneralTable = std::move(Generals);
    SkinData.Active = Active;
  }
};

TqSkinableMenusFactory SkinableMenusFactory = nullptr;

bool IsMainMenu(const TComponent* c) {
  // Walks from the component's own class up through its parents, so classes derived from TMainMenu
  // match too.
  for (TClass cls = c->ClassType(); cls; cls = cls->Parent)
    if (cls->Name == "TMainMenu") return true;
  return false;
}

// SkinUpdating is true only inside UpdateSkin, whatever happens there.
struct TSkinUpdatingScope {
  TSkinUpdatingScope() { SkinUpdating = true; }
  ~TSkinUpdatingScope() { SkinUpdating = false; }
};

}  // namespace

void SetSkinableMenusFactory(TqSkinableMenusFactory factory) noexcept {
  SkinableMenusFactory = factory;
}

TqSkinManager::TqSkinManager(TComponent* AOwner)
    : TComponent(AOwner), FInternalSkins(std::make_unique<TqStoredSkins>(this)) {
  FInternalSkins->SetPropName("InternalSkins");
  if (SkinableMenusFactory) FSkinableMenus = SkinableMenusFactory(this);
  FOwnerForm = OwnerForm(this);
  if (!SkinData.RegisterManager(this)) ShowWarning(kSecondManagerWarning);
}

TqSkinManager::~TqSkinManager() {
  FInternalSkins.reset();
  // RemoveSkin runs while FSkinableMenus still exists, because it deactivates the menus through
  // it. An unregistered manager skips this block, so destroying it leaves the skin in use alone.
  if (IsRegistered()) {
    RemoveSkin();
    SkinData.UnregisterManager(this);
  }
  FSkinableMenus.reset();
}

bool TqSkinManager::IsRegistered() const {
  return SkinData.Manager == this;
}

void TqSkinManager::SetActive(bool Value) {
  if (Value == FActive) return;
  FActive = Value;
  if (!IsRegistered()) return;
  if (Value) {
    // SelectSkin raises both change events itself, hence the return before the pair below.
    SelectSkin();
    return;
  }
  if (OnBeforeChange) OnBeforeChange(this);
  if (!IsLoading()) RemoveSkin();
  if (OnAfterChange) OnAfterChange(this);
}

void TqSkinManager::SetInternalSkins(TqStoredSkins* Value) {
  if (Value != FInternalSkins.get()) FInternalSkins->Assign(Value);
}

void TqSkinManager::SetSkinDirectory(const String& Value) {
  // Nothing is reloaded here; the new directory counts from the next skin selection or ListSkins
  // call.
  if (Value != FSkinDirectory) FSkinDirectory = Value;
}

void TqSkinManager::SetSkinName(const String& Value) {
  // SelectSkin reads FSkinName, so the new name must be stored before the load and the old one
  // kept for the catch block. An unchanged name is not filtered out: setting it again reloads the
  // skin.
  const String previous = FSkinName;
  FSkinName = Value;
  if (!FActive || !IsRegistered()) return;
  try {
    SelectSkin();
  } catch (...) {
    FSkinName = previous;  // the name stays that of the skin in use
    throw;
  }
}

String TqSkinManager::SkinFolderPath() const {
  return AbsoluteSkinDirectory(FSkinDirectory);
}

void TqSkinManager::SelectSkin() {
  if (OnBeforeChange) OnBeforeChange(this);
  if (FSkinName.empty()) FSkinDirectory.clear();
  // An exception here leaves before UpdateSkin, so no form is told of a skin that did not load,
  // and OnAfterChange is not raised.
  LoadSelectedSkin();
  UpdateSkin();
  if (OnAfterChange) OnAfterChange(this);
}

// Loads the skin named FSkinName into fresh tables; on any error the
// previous tables, option file and path are put back and the error goes on.
void TqSkinManager::LoadSelectedSkin() {
  TqSavedSkin saved = TqSavedSkin::TakeFromStore();
  SkinData.Active = false;
  try {
    String optionFile;
    if (IsSkinFolderName(FSkinName)) {
      const String folder = IncludeTrailingPathDelimiter(SkinFolderPath()) + FSkinName + "/";
      optionFile = SkinOptionFile(folder);
      if (!optionFile.empty()) SkinData.SkinPath = ExtractFilePath(optionFile);
    }
    if (!optionFile.empty()) {
      SkinData.IniFile = std::make_unique<TMemIniFile>(optionFile);
      CheckOptionFileText(*SkinData.IniFile, optionFile);
      const TqOptionIndex index(*SkinData.IniFile);
      TqPictureBudget budget{FPictureBudget};
      TqImageLoadOptions options;
      options.Budget = &budget;
      LoadFolderMasks(index, SkinData.SkinPath, MaskTable, options);
      LoadFolderPatterns(index, SkinData.SkinPath, PatternTable, options);
      LoadFolderGenerals(index, GeneralTable);
    } else if (const TqStoredSkin* skin = FindStoredSkin(*FInternalSkins, FSkinName)) {
      LoadMaskTableFromSkin(*skin);
      LoadPatternTableFromSkin(*skin);
      LoadGeneralTableFromSkin(*skin);
    }
  } catch (...) {
    ClearMaskTable();
    ClearPatternTable();
    saved.PutBack();
    throw;
  }
}

void TqSkinManager::Broadcast(uint32_t msg) {
  BroadcastToForms(msg, 0, reinterpret_cast<intptr_t>(this), IsDesigning());
}

void TqSkinManager::UpdateSkin() {
  {
    SkinData.Active = false;
    TSkinUpdatingScope updating;
    Broadcast(QM_SKINCHANGING);
    SkinData.Active = true;
    HookOwnersMainMenus();
    if (FSkinableMenus) FSkinableMenus->SetActive(true);
    Broadcast(QM_SKINCHANGED);
  }
  if (!IsLoading() && !ComponentState().Contains(csReading)) Broadcast(QM_REPAINT);
}

void TqSkinManager::RemoveSkin() {
  // Cleared before the broadcast so that receivers of QM_SKINREMOVED find skinning off; the masks
  // go only after the broadcast has returned.
  SkinData.Active = false;
  if (FSkinableMenus) FSkinableMenus->SetActive(false);
  Broadcast(QM_SKINREMOVED);
  ClearMaskTable();
}

String TqSkinManager::ListSkins(TStrings* names) const {
  // Earlier contents are discarded. Nothing here filters out a name that exists both as an
  // internal skin and as a folder.
  names->Clear();
  for (int i = 0; i < FInternalSkins->Count(); ++i) names->Add(FInternalSkins->Items(i)->Name());
  ListSkinFolders(SkinFolderPath(), names);
  // The first internal skin, else the first folder.
  return names->Count() > 0 ? names->Strings(0) : String();
}

void TqSkinManager::Loaded() {
  TComponent::Loaded();
  HookOwnersMainMenus();
  // No skin is loaded at this point: the property setters do that. What follows announces the skin
  // to the forms and sends the repaint that UpdateSkin holds back during loading.
  if (!FActive || FSkinName.empty() || !IsRegistered()) return;
  SkinUpdating = false;
  Broadcast(QM_SKINCHANGED);
  Broadcast(QM_REPAINT);
}

// A component being constructed (or destroyed) does not show its own class
// yet, so the notification only catches menus moved into the form later; the
// menus the form owns are also collected whenever the skin is applied.
void TqSkinManager::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (!AComponent || AComponent == this || !FSkinableMenus) return;
  // Removals are passed on for components of every class, so UnhookMainMenu has to accept ones
  // that were never hooked.
  if (Operation == opRemove)
    FSkinableMenus->UnhookMainMenu(AComponent);
  else if (IsMainMenu(AComponent))
    FSkinableMenus->HookMainMenu(AComponent);
}

void TqSkinManager::HookOwnersMainMenus() {
  TComponent* owner = Owner();
  if (!owner || !FSkinableMenus) return;
  for (int i = 0; i < owner->ComponentCount(); ++i) {
    TComponent* c = owner->Components(i);
    // Runs at each UpdateSkin and again from Loaded, so HookMainMenu must tolerate a menu it
    // already has.
    if (c != this && !c->IsDestroying() && IsMainMenu(c)) FSkinableMenus->HookMainMenu(c);
  }
}

VELMORA_REGISTER_CLASS(
    TqSkinManager, Publish::Bool("Active", &TqSkinManager::Active, &TqSkinManager::SetActive, true),
    Publish::Object("InternalSkins", &TqSkinManager::InternalSkins, &TqSkinManager::SetInternalSkins),
    Publish::String("SkinDirectory", &TqSkinManager::SkinDirectory, &TqSkinManager::SetSkinDirectory),
    // Before SkinName, which loads the skin as it is read.
    Publish::Integer("PictureBudget", &TqSkinManager::PictureBudget, &TqSkinManager::SetPictureBudget,
                     int64_t(256) << 20),
    Publish::String("SkinName", &TqSkinManager::SkinName, &TqSkinManager::SetSkinName),
    Publish::Event("OnBeforeChange", &TqSkinManager::OnBeforeChange),
    Publish::Event("OnAfterChange", &TqSkinManager::OnAfterChange))

void RegisterSkinManagerClass() {
  RegisterStoredSkinClasses();
  (void)TqSkinManager::StaticClass();
}

}  // namespace velmora
