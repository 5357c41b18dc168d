// Placeholders for the folder branch of the loaders: a folder skin loads as
// an empty skin until the option-file loader is in.
// FIXME: delete this file when the folder loader (qMaskDataLoad*.cpp)
// defines these three functions.
#include "skin/qMaskData.h"

namespace velmora {

void LoadMaskTableFromIni(const TMemIniFile&, const String&) {
  ClearMaskTable();
}

void LoadPatternTableFromIni(const TMemIniFile&, const String&) {
  ClearPatternTable();
}

void LoadGeneralTableFromIni(const TMemIniFile&) {
  ClearGeneralTable();
}

}  // namespace velmora
