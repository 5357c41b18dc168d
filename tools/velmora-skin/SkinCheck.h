#pragma once
// The skin checker: every problem of a skin folder, once, with the file,
// section, key and line.
#include <string>
#include <vector>

namespace velmora {

struct TqSkinProblem {
  std::string File;     // Options.dat or an image file
  std::string Section;  // empty for the file as a whole
  std::string Key;
  int Line = 0;  // of Options.dat; 0 when unknown
  std::string Message;
  bool Error = true;  // false: a warning
};

std::vector<TqSkinProblem> CheckSkinFolder(const std::string& folder);
// "Options.dat:12: error: [TqButton] PaintingBevel: bevel 7 out of range 0..4"
std::string FormatProblem(const TqSkinProblem& problem);

}  // namespace velmora
