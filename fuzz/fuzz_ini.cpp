// INI text from outside (a skin's Options.dat) must never crash the reader:
// load it, read every key in every way the skin loader does, write it out and
// load the result again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/base/IniFiles.h"

using namespace velmora;

static void ReadAll(const TMemIniFile& ini) {
  for (const std::string& section : ini.SectionNames()) {
    if (!ini.SectionExists(section)) std::abort();
    for (const std::string& key : ini.KeyNames(section)) {
      if (!ini.ValueExists(section, key)) std::abort();
      (void)ini.ReadString(section, key, "");
      (void)ini.ReadInteger(section, key, -1);
      (void)ini.ReadBool(section, key, false);
      (void)ini.ReadFloat(section, key, 0.0);
      (void)ini.KeyLine(section, key);
    }
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TMemIniFile ini;
  ini.LoadFromText(std::string(reinterpret_cast<const char*>(data), size));
  ReadAll(ini);
  TMemIniFile again;
  again.LoadFromText(ini.ToText());
  ReadAll(again);
  return 0;
}
