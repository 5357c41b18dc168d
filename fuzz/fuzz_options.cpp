// A skin's Options.dat from outside: load the general table with every key's
// inheritance, and walk the image keys (no files exist under the path, so the
// image branch only classifies and resolves names). Loops in ParentClassName
// chains must end; nothing may crash.
#include <cstdint>
#include <string>

#include "platform/base/IniFiles.h"
#include "skin/qMaskData.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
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
  SkinData.Active = false;
  ClearMaskTable();
  ClearPatternTable();
  ClearGeneralTable();
  return 0;
}
