#pragma once
// Small bitmaps for the tests of qGraphUtils: solid fills, pixel probes and
// mask images built cell by cell.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/graphics/TBitmap.h"

namespace velmora::testutil {

using TBGR = std::array<uint8_t, 3>;  // bytes as stored: blue, green, red

inline TBGR Gray(uint8_t v) {
  return {v, v, v};
}

inline void SetPx(TBitmap& bmp, int x, int y, TBGR px) {
  uint8_t* p = bmp.ScanLine(y) + 3 * x;
  p[0] = px[0], p[1] = px[1], p[2] = px[2];
}

inline TBGR Px(const TBitmap& bmp, int x, int y) {
  const uint8_t* p = bmp.ScanLine(y) + 3 * x;
  return {p[0], p[1], p[2]};
}

inline std::unique_ptr<TBitmap> Solid(int w, int h, TBGR px) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) SetPx(*bmp, x, y, px);
  return bmp;
}

// A mask image of w x h: picture(x, y) in the top half, opacity(x, y) (one
// grey byte) below it.
inline std::unique_ptr<TBitmap> MakeMask(int w, int h, const std::function<TBGR(int, int)>& picture,
                                         const std::function<uint8_t(int, int)>& opacity) {
  auto bmp = std::make_unique<TBitmap>(w, h, pf24bit);
  for (int y = 0; y < h / 2; ++y)
    for (int x = 0; x < w; ++x) {
      SetPx(*bmp, x, y, picture(x, y));
      SetPx(*bmp, x, y + h / 2, Gray(opacity(x, y)));
    }
  return bmp;
}

inline constexpr TBGR kMagenta{255, 0, 255};

}  // namespace velmora::testutil
