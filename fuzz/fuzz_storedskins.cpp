// Form data read into the real stored-skin classes (internal skins with
// their general rows, images and patterns), then turned into the skin
// tables as a skin switch does: a clear error or tables that every lookup
// can walk, never a crash or a leak.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/base/TComponent.h"
#include "platform/streaming/FormData.h"
#include "platform/streaming/FormTree.h"
#include "skin/qMaskData.h"
#include "skin/qMaskDataStored.h"
#include "skin/qSkinPack.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterStoredSkinClasses(), true);
  (void)registered;
  TFormObject tree;
  try {
    tree = ParseFormText(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const EReadError&) {
    return 0;
  }
  // Only the stored skins: nested components of any other class are not
  // this target's business.
  tree.Children.clear();
  tree.ClassName = "TqPackedSkinHolder";
  TqPackedSkinHolder holder(nullptr);
  try {
    ReadComponentFromTree(tree, &holder);
  } catch (const EFilerError&) {
    return 0;
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  const TqStoredSkins& skins = *holder.InternalSkins();
  for (int i = 0; i < skins.Count() && i < 8; ++i) {
    const TqStoredSkin& skin = *skins.Items(i);
    LoadMaskTableFromSkin(skin);
    LoadPatternTableFromSkin(skin);
    LoadGeneralTableFromSkin(skin);
    SkinData.Active = true;
    for (const TqGeneralData& row : GeneralTable) {
      const int s = FindSectionIndex(row.SectionName);
      (void)FindMaskIndex(s, row.SectionName, "BORDERSMASK");
      (void)FindPatternIndex(s, row.SectionName, "IMAGEFILE");
    }
    SkinData.Active = false;
  }
  ClearMaskTable();
  ClearPatternTable();
  ClearGeneralTable();
  // What was read writes and reads again.
  const String text = WriteComponentToText(&holder);
  TqPackedSkinHolder again(nullptr);
  ReadComponentFromText(text, &again);
  if (WriteComponentToText(&again) != text) __builtin_trap();
  return 0;
}
