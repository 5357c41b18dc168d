#pragma once
// Turning a skin folder into an internal skin: the form the skin manager
// carries in its InternalSkins. Each section becomes one TqSkinGeneral with
// every value resolved (inheritance and defaults applied, so the packed skin
// loads into the same tables as the folder), each bitmap a TqSkinImage and
// each JPEG image a TqSkinPattern.
#include <memory>
#include <vector>

#include "platform/base/TComponent.h"
#include "skin/qMaskDataStored.h"

namespace velmora {

class TMemIniFile;

// A component that publishes InternalSkins as the skin manager does, with
// none of its side effects (no skin is selected, no folder read): packing
// writes through it, and readers of untrusted form data read into it.
class TqPackedSkinHolder : public TComponent {
  VELMORA_CLASS(TqPackedSkinHolder, TComponent)
 public:
  explicit TqPackedSkinHolder(TComponent* AOwner);
  TqStoredSkins* InternalSkins() const { return FSkins.get(); }
  void SetInternalSkins(TqStoredSkins* Value) { FSkins->Assign(Value); }

 private:
  std::unique_ptr<TqStoredSkins> FSkins;
};

// What packing takes in. Images named by an absolute path outside the skin
// folder are left out (and listed in LeftOut) unless EmbedOutside asks for
// them; relative paths never leave the folder.
struct TqPackOptions {
  bool EmbedOutside = false;
  std::vector<String>* LeftOut = nullptr;
};

// Fills skin (renamed to name) from the open option file of a skin folder
// (skinPath ends with a separator). Raises like the folder loaders, and
// for an option file that is not text.
void PackFolderSkin(const TMemIniFile& ini, const String& skinPath, const String& name, TqStoredSkin& skin,
                    const TqPackOptions& options = {});

// The folder skin as the form data of a skin manager holding it as its one
// internal skin: "object qSkinManager1: TqSkinManager ... end".
String PackFolderSkinToFormData(const String& skinFolder, const String& name,
                                const TqPackOptions& options = {});

// The five-number text of an internal skin's FontColor / HotFontColor.
String FontColorText(TColor color, TColor left, TColor top, TColor right, TColor bottom);

}  // namespace velmora
