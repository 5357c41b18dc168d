#pragma once
// Turning a skin folder into an internal skin: the form the skin manager
// carries in its InternalSkins. Each section becomes one TqSkinGeneral with
// every value resolved (inheritance and defaults applied, so the packed skin
// loads into the same tables as the folder), each bitmap a TqSkinImage and
// each JPEG image a TqSkinPattern.
#include "skin/qMaskDataStored.h"

namespace velmora {

class TMemIniFile;

// Fills skin (renamed to name) from the open option file of a skin folder
// (skinPath ends with a separator). Raises like the folder loaders.
void PackFolderSkin(const TMemIniFile& ini, const String& skinPath, const String& name, TqStoredSkin& skin);

// The folder skin as the form data of a skin manager holding it as its one
// internal skin: "object qSkinManager1: TqSkinManager ... end".
String PackFolderSkinToFormData(const String& skinFolder, const String& name);

// The five-number text of an internal skin's FontColor / HotFontColor.
String FontColorText(TColor color, TColor left, TColor top, TColor right, TColor bottom);

}  // namespace velmora
