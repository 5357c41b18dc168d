// A skin's Options.dat from outside, of any size up to the reader's limit:
// load the general table with every key's inheritance, and walk the image
// keys (no files exist under the path, so the image branch only classifies
// and resolves names). Loops in ParentClassName chains must end; nothing may
// crash; and the rows read all at once must be those read one by one (on
// the first few sections), whatever the chains look like. The per-input
// time limit of the run catches work that grows faster than the file.
#include <cstdint>
#include <string>

#include "platform/base/IniFiles.h"
#include "skin/qMaskData.h"
#include "skin/qSkinFolders.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (int64_t(size) > TMemIniFile::MaxFileSize) return 0;
  TMemIniFile ini;
  ini.LoadFromText(std::string(reinterpret_cast<const char*>(data), size));
  try {
    LoadGeneralTableFromIni(ini);
    LoadMaskTableFromIni(ini, "/nonexistent-velmora-fuzz/");
    LoadPatternTableFromIni(ini, "/nonexistent-velmora-fuzz/");
  } catch (const Exception&) {
    // A clear error is a fine answer to junk.
  }
  SkinData.Active = true;
  for (const auto& row : GeneralTable) (void)FindSectionIndex(row.SectionName);
  try {
    const TqOptionIndex index(ini);
    for (int s = 0; s < index.SectionCount() && s < 16 && size_t(s) < GeneralTable.size(); ++s) {
      const TqGeneralData one = ReadGeneralRow(index, GeneralTable[size_t(s)].SectionName);
      const TqGeneralData& all = GeneralTable[size_t(s)];
      if (one.PaintingColor != all.PaintingColor || one.GradientData != all.GradientData ||
          one.ShowFocus != all.ShowFocus || one.ParentClassName != all.ParentClassName)
        __builtin_trap();
    }
  } catch (const EInvalidSkin&) {
  }
  SkinData.Active = false;
  ClearMaskTable();
  ClearPatternTable();
  ClearGeneralTable();
  return 0;
}
