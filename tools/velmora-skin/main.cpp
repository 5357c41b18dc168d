// velmora-skin: checks, describes and packs skin folders.
#include <iostream>

#include "tools/velmora-skin/SkinTool.h"

int main(int argc, char** argv) {
  return velmora::RunSkinTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
