// icongen: writes or checks the Velmora program icon, and draws a sheet of
// it for looking at.
//
//   icongen --write FILE.ico   writes every size of the icon
//   icongen --check FILE.ico   exit status 1 unless FILE is exactly what --write writes
//   icongen --sheet FILE.png   every size, as a title bar shows it (16 x 16,
//                              then scaled) over light and dark grounds, and enlarged
#include <cstdio>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/graphics/IconCodec.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TIcon.h"
#include "tools/icongen/IconArt.h"

using namespace velmora;

namespace {

int Write(const std::string& file) {
  const std::vector<uint8_t> bytes = EncodeIco(icongen::VelmoraIcon());
  WriteFileBytes(file, bytes.data(), bytes.size());
  return 0;
}

int Check(const std::string& file) {
  if (ReadFileBytes(file) == EncodeIco(icongen::VelmoraIcon())) return 0;
  std::fprintf(stderr, "%s differs from what icongen draws; run icongen --write %s\n", file.c_str(),
               file.c_str());
  return 1;
}

// Rows: a light, a caption-blue and a dark ground. Columns: every size at its
// own size, then 16 and 32 enlarged 8 and 4 times so their pixels show.
int Sheet(const std::string& file) {
  TIcon icon;
  icon.SetImages(icongen::VelmoraIcon());
  const TColor grounds[] = {RGB(240, 240, 240), RGB(0, 0, 128), RGB(40, 40, 40)};
  const int rowHeight = 280, width = 16 + 24 + 32 + 48 + 256 + 128 + 128 + 8 * 8;
  TBitmap sheet(width, rowHeight * 3);
  for (int row = 0; row < 3; ++row) {
    HDC dc = sheet.Canvas().Handle();
    sheet.Canvas().Brush().SetColor(grounds[row]);
    sheet.Canvas().FillRect({0, row * rowHeight, width, (row + 1) * rowHeight});
    int x = 8;
    for (int side : icongen::IconSizes()) {
      DrawIconEx(dc, x, row * rowHeight + 12, icon.Handle(), side, side);
      x += side + 8;
    }
    for (int side : {16, 32}) {
      const TIconImage* image = icon.Nearest(side, side);
      DrawIconImage(dc, x, row * rowHeight + 12, ScaleIconImage(*image, 128, 128));
      x += 128 + 8;
    }
  }
  SavePng(sheet, file);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 3 && std::string(argv[1]) == "--write") return Write(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--check") return Check(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--sheet") return Sheet(argv[2]);
  } catch (const Exception& e) {
    std::fprintf(stderr, "icongen: %s\n", e.Message().c_str());
    return 1;
  }
  std::fprintf(stderr, "usage: icongen --write FILE.ico | --check FILE.ico | --sheet FILE.png\n");
  return 2;
}
