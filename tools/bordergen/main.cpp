// bordergen: writes or checks the predefined border masks and draws their
// picture sheet.
//
//   bordergen --write DIR     writes DIR/BORD1.bmp ... DIR/BORD6.bmp
//   bordergen --check DIR     exit status 1 unless those files are exactly
//                             what --write would produce
//   bordergen --sheet FILE    writes the PNG picture of all six masks
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/graphics/PngCodec.h"
#include "tools/bordergen/BorderArt.h"
#include "tools/bordergen/Sheet.h"

using namespace velmora;
using namespace velmora::bordergen;

namespace {

std::string MaskFile(const std::string& dir, int n) {
  return dir + "/BORD" + std::to_string(n) + ".bmp";
}

int Write(const std::string& dir) {
  for (int n = 1; n <= 6; ++n) WriteImageFile(MaskFile(dir, n), EncodeBmp24(MakeBorderMask(n)));
  return 0;
}

int Check(const std::string& dir) {
  int differing = 0;
  for (int n = 1; n <= 6; ++n) {
    const std::vector<uint8_t> expected = EncodeBmp24(MakeBorderMask(n));
    std::vector<uint8_t> actual;
    try {
      actual = ReadImageFile(MaskFile(dir, n));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    if (actual != expected) {
      std::fprintf(stderr, "%s differs from what bordergen draws; run bordergen --write\n",
                   MaskFile(dir, n).c_str());
      ++differing;
    }
  }
  return differing == 0 ? 0 : 1;
}

int Sheet(const std::string& file) {
  TMaskSet masks;
  for (int n = 1; n <= 6; ++n) {
    masks[size_t(n - 1)] = std::make_unique<TBitmap>();
    AssignRgbImage(*masks[size_t(n - 1)], MakeBorderMask(n));
  }
  SavePng(*MakeSheet(masks), file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bordergen --write DIR | --check DIR | --sheet FILE.png\n");
    return 2;
  }
  const std::string mode = argv[1], target = argv[2];
  try {
    if (mode == "--write") return Write(target);
    if (mode == "--check") return Check(target);
    if (mode == "--sheet") return Sheet(target);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bordergen: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "bordergen: unknown mode %s\n", mode.c_str());
  return 2;
}
