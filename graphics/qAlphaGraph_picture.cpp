// Tiling a graphic over a canvas rectangle, solid fills on a context, and
// loading picture files.
#include <algorithm>
#include <memory>

#include "graphics/qAlphaGraph.h"
#include "platform/base/Files.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/SavedDC.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/graphics/TPicture.h"

namespace velmora {

namespace {

// Tile indexes [first, last) along one axis whose tiles of size `step`,
// starting at `origin`, can touch [visibleFrom, visibleTo). Only those are
// drawn, so a tiny tile over a huge rectangle costs what is visible.
struct TTileSpan {
  int64_t First = 0;
  int64_t Last = 0;
};

TTileSpan VisibleTiles(int64_t origin, int64_t step, int64_t count, int64_t visibleFrom, int64_t visibleTo) {
  TTileSpan s;
  s.First = std::max<int64_t>(0, (visibleFrom - origin) / step - 1);
  s.Last = std::min<int64_t>(count, (visibleTo - origin) / step + 2);
  return s;
}

// Tiles of the picture from R's top-left corner: whole tiles while
// x < Right - w, then one cut to the rest (the same down), so the rectangle
// is covered exactly and nothing outside it is touched. Bitmaps and JPEG
// images (through their decoded pixels) are tiled alike.
void TilePixels(TCanvas& canvas, const TRect& r, const TBitmap& bmp, const TRect& clip) {
  const int64_t w = bmp.Width(), h = bmp.Height();
  auto tiles = [](int64_t from, int64_t to,
                  int64_t size) {  // full tiles + the cut one
    int64_t extent = to - from;
    return extent <= 0 ? 0 : (extent > size ? (extent - size + size - 1) / size : 0) + 1;
  };
  const int64_t columns = tiles(r.Left, r.Right, w), rows = tiles(r.Top, r.Bottom, h);
  const TTileSpan cs = VisibleTiles(r.Left, w, columns, clip.Left, clip.Right);
  const TTileSpan rs = VisibleTiles(r.Top, h, rows, clip.Top, clip.Bottom);
  HDC dst = canvas.Handle();
  for (int64_t i = cs.First; i < cs.Last; ++i) {
    const int64_t x = r.Left + i * w;
    const int64_t tw = i + 1 < columns ? w : r.Right - x;
    for (int64_t j = rs.First; j < rs.Last; ++j) {
      const int64_t y = r.Top + j * h;
      const int64_t th = j + 1 < rows ? h : r.Bottom - y;
      BitBlt(dst, int(x), int(y), int(tw), int(th), bmp, 0, 0, SRCCOPY);
    }
  }
}

}  // namespace

void TileImage(TCanvas* Canvas, const TRect& Rect, TGraphic* Graphic) noexcept {
  try {
    if (!Canvas || !Graphic || Graphic->Empty() || Rect.IsEmpty()) return;
    const TRect clip = Canvas->ClipRect();
    if (auto* bmp = dynamic_cast<TBitmap*>(Graphic))
      TilePixels(*Canvas, Rect, *bmp, clip);
    else if (auto* jpeg = dynamic_cast<TJPEGImage*>(Graphic))
      TilePixels(*Canvas, Rect, jpeg->Bitmap(), clip);
  } catch (...) {
    // Painting never raises.
  }
}

void FillDCRect(HDC DC, const TRect& Rect, TColor Color) noexcept {
  if (!DC) return;
  HBRUSH brush = nullptr;
  try {
    TSavedDC saved(DC);
    brush = CreateSolidBrush(Color);
    FillRect(DC, Rect, brush);
  } catch (...) {
  }
  if (brush) DeleteObject(brush);
}

void LoadPictureFile(TPicture* Picture, const String& FileName, bool Gray) noexcept {
  if (!Picture) return;
  try {
    if (!FileExists(FileName)) {
      Picture->SetGraphic(static_cast<const TGraphic*>(nullptr));
      return;
    }
    const String ext = UpperCase(ExtractFileExt(FileName));
    // Each graphic is loaded on its own first and handed over only when it
    // is complete, so a broken file leaves the picture as it was.
    if (ext == ".JPG" || ext == ".JPEG") {
      auto jpeg = std::make_unique<TJPEGImage>();
      jpeg->LoadFromFile(FileName);
      jpeg->SetGrayscale(Gray);
      Picture->SetGraphic(std::unique_ptr<TGraphic>(std::move(jpeg)));
    } else if (ext == ".BMP") {
      auto bmp = std::make_unique<TBitmap>();
      bmp->LoadFromFile(FileName);
      bmp->SetPixelFormat(pf24bit);
      if (Gray) MakeGray(bmp.get());
      Picture->SetGraphic(std::unique_ptr<TGraphic>(std::move(bmp)));
    }
  } catch (...) {
    // A file that cannot be read leaves the picture as it was.
  }
}

}  // namespace velmora
