// skingen: draws the shipped skins.
//
//   skingen ROOT           writes ROOT/skins/<name>/... and ROOT/resources/skins/Neutral.txt
//   skingen --check ROOT   exit status 1 when a file below ROOT differs from what it would write
//   skingen --preview ROOT DIR   pictures of the skins below ROOT: DIR/window-<name>.png
#include <cstdio>
#include <exception>
#include <string>

#include "tools/skingen/Preview.h"
#include "tools/skingen/SkinGen.h"

int main(int argc, char** argv) {
  using namespace velmora::skingen;
  try {
    if (argc == 3 && std::string(argv[1]) == "--check") {
      const auto differing = CheckAll(argv[2]);
      for (const std::string& path : differing) std::fprintf(stderr, "differs: %s\n", path.c_str());
      return differing.empty() ? 0 : 1;
    }
    if (argc == 4 && std::string(argv[1]) == "--preview") {
      WritePreviews(argv[2], argv[3]);
      return 0;
    }
    if (argc == 2) {
      WriteAll(argv[1]);
      return 0;
    }
    std::fprintf(stderr, "usage: skingen ROOT | skingen --check ROOT | skingen --preview ROOT DIR\n");
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skingen: %s\n", e.what());
    return 1;
  }
}
