#pragma once
// Where a rule of the skin format silently drops what an author wrote: the
// loader and the painters accept the text, and the skin looks as if the
// value were not there (docs/skins.md lists the rules).
#include <string_view>
#include <vector>

#include "tools/velmora-skin/SkinCheck.h"

namespace velmora {

class TSkinTables;

std::vector<TqSkinProblem> CheckSkinRules(const TSkinTables& tables);

// The fields of a gradient data string as the parser sees them: runs of
// ';' separate once, leading and trailing ones make no field. emptyRun,
// when given, tells whether two separators stood together between fields.
std::vector<std::string_view> GradientFields(std::string_view text, bool* emptyRun = nullptr);

}  // namespace velmora
