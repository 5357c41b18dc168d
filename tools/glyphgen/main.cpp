// glyphgen: writes or checks the built-in check box and radio button glyphs.
//
//   glyphgen --write DIR   writes DIR/RCC.bmp ... DIR/CUH.bmp
//   glyphgen --check DIR   exit status 1 unless those files are exactly what
//                          --write would produce
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/glyphgen/GlyphArt.h"

using namespace velmora::glyphgen;

namespace {

std::string GlyphFile(const std::string& dir, const std::string& name) {
  return dir + "/" + name + ".bmp";
}

int Write(const std::string& dir) {
  for (const std::string& name : GlyphNames()) {
    std::vector<uint8_t> bytes = EncodeBmp24(MakeGlyph(name));
    std::ofstream out(GlyphFile(dir, name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::fprintf(stderr, "cannot write %s\n", GlyphFile(dir, name).c_str());
      return 1;
    }
  }
  return 0;
}

int Check(const std::string& dir) {
  int differing = 0;
  for (const std::string& name : GlyphNames()) {
    std::ifstream in(GlyphFile(dir, name), std::ios::binary);
    std::vector<uint8_t> actual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (actual != EncodeBmp24(MakeGlyph(name))) {
      std::fprintf(stderr, "%s differs from what glyphgen draws; run glyphgen --write\n",
                   GlyphFile(dir, name).c_str());
      ++differing;
    }
  }
  return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") return Write(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
  std::fprintf(stderr, "usage: glyphgen --write DIR | --check DIR\n");
  return 2;
}
