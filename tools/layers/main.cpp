// velmora-layers: fails when a dependency between the layer folders points up.
#include <iostream>

#include "tools/layers/LayerCheck.h"

int main(int argc, char** argv) {
  return velmora::layers::RunLayerCheck(std::vector<std::string>(argv + 1, argv + argc), std::cout,
                                        std::cerr);
}
