#pragma once
// velmora-skin: the skin author's tool.
//
//   velmora-skin list DIR                 the skins below a skin directory
//   velmora-skin check SKINFOLDER         every problem; exit status 1 on errors
//   velmora-skin contrast SKINFOLDER      every contrast check measures, as a table
//   velmora-skin info SKINFOLDER SECTION  the resolved section and its images
//   velmora-skin pack [--embed-outside] SKINFOLDER [NAME]
//                                         the skin as an internal skin (form data);
//                                         images outside the folder only when asked
//   velmora-skin keys                     the key tables as Markdown (for docs/skins.md)
#include <iosfwd>
#include <string>
#include <vector>

namespace velmora {

// Runs one command (args without the program name); returns the exit status.
// The Options.dat keys and image keys as Markdown tables.
std::string SkinKeyTableMarkdown();

int RunSkinTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace velmora
