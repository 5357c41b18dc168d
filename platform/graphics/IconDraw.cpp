// Icon pixels: premultiplying, resampling and drawing over a DC.
#include <algorithm>

#include "platform/graphics/DC_p.h"
#include "platform/graphics/GdiObjects.h"
#include "platform/graphics/Icons.h"
#include "platform/graphics/TIcon.h"

namespace velmora {

uint32_t PremultiplyBgra(const uint8_t* p) {
  const uint32_t a = p[3];
  return a << 24 | MulDiv255(p[2], a) << 16 | MulDiv255(p[1], a) << 8 | MulDiv255(p[0], a);
}

// c = round(c' * 255 / a): the nearest straight value, capped at 255.
void UnpremultiplyToBgra(uint32_t pixel, uint8_t* out) {
  const uint32_t a = pixel >> 24;
  out[3] = uint8_t(a);
  for (int i = 0; i < 3; ++i) {
    const uint32_t c = (pixel >> (8 * i)) & 0xFF;
    out[i] = a == 0 ? 0 : uint8_t(std::min<uint32_t>(255, (c * 255 + a / 2) / a));
  }
}

namespace {

// How the source pixels of one axis cover each destination pixel. Source
// pixel s spans [s * to, (s + 1) * to) and destination pixel d spans
// [d * from, (d + 1) * from) on a common scale, so every weight is an exact
// integer and the weights of one destination pixel add up to `from`.
struct TAxisWeights {
  std::vector<int> First;  // per destination pixel: its first source pixel
  std::vector<int> Start;  // per destination pixel: into Weights; one more at the end
  std::vector<uint32_t> Weights;
};

TAxisWeights AxisWeights(int from, int to) {
  TAxisWeights w;
  w.First.resize(size_t(to));
  w.Start.resize(size_t(to) + 1);
  w.Weights.reserve(size_t(from) + size_t(to));
  for (int d = 0; d < to; ++d) {
    const int64_t lo = int64_t(d) * from, hi = lo + from;
    const int first = int(lo / to), last = int((hi - 1) / to);
    w.First[size_t(d)] = first;
    w.Start[size_t(d)] = int(w.Weights.size());
    for (int s = first; s <= last; ++s)
      w.Weights.push_back(
          uint32_t(std::min<int64_t>(int64_t(s + 1) * to, hi) - std::max<int64_t>(int64_t(s) * to, lo)));
  }
  w.Start[size_t(to)] = int(w.Weights.size());
  return w;
}

// The default application icon: a small window with a title band, in the
// system colours, crisp at every size.
void DrawDefaultIcon(HDC dc, const TRect& r) {
  auto fill = [dc](const TRect& box, TColor c) {
    if (box.IsEmpty()) return;
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, box, b);
    DeleteObject(b);
  };
  fill(r, clWindow);
  HBRUSH frame = CreateSolidBrush(clWindowFrame);
  FrameRect(dc, r, frame);
  DeleteObject(frame);
  fill({r.Left + 1, r.Top + 1, r.Right - 1, r.Top + std::max(2, r.Height() / 4)}, clActiveCaption);
}

}  // namespace

TIconImage ScaleIconImage(const TIconImage& image, int width, int height) {
  if (image.Empty() || width < 1 || height < 1 || width > kMaxIconDrawSide || height > kMaxIconDrawSide)
    return {};
  if (width == image.Width && height == image.Height) return image;
  const TAxisWeights wx = AxisWeights(image.Width, width), wy = AxisWeights(image.Height, height);
  // Across first: per source row, per destination column, four channel sums
  // (each at most 255 * source width).
  std::vector<uint32_t> across(size_t(image.Height) * size_t(width) * 4);
  for (int y = 0; y < image.Height; ++y) {
    const uint32_t* s = image.Row(y);
    uint32_t* a = across.data() + size_t(y) * size_t(width) * 4;
    for (int d = 0; d < width; ++d, a += 4) {
      const uint32_t* p = s + wx.First[size_t(d)];
      for (int k = wx.Start[size_t(d)]; k < wx.Start[size_t(d) + 1]; ++k, ++p) {
        const uint32_t w = wx.Weights[size_t(k)], v = *p;
        a[0] += w * (v & 0xFF), a[1] += w * ((v >> 8) & 0xFF), a[2] += w * ((v >> 16) & 0xFF),
            a[3] += w * (v >> 24);
      }
    }
  }
  // Then down: sums of at most 255 * source width * source height, divided
  // by the whole area with rounding to nearest.
  TIconImage out;
  out.Width = width;
  out.Height = height;
  out.BitsPerPixel = image.BitsPerPixel;
  out.Pixels.resize(size_t(width) * size_t(height));
  const uint32_t area = uint32_t(image.Width) * uint32_t(image.Height);
  std::vector<uint32_t> sum(size_t(width) * 4);
  for (int d = 0; d < height; ++d) {
    std::fill(sum.begin(), sum.end(), 0u);
    int sy = wy.First[size_t(d)];
    for (int k = wy.Start[size_t(d)]; k < wy.Start[size_t(d) + 1]; ++k, ++sy) {
      const uint32_t w = wy.Weights[size_t(k)];
      const uint32_t* a = across.data() + size_t(sy) * size_t(width) * 4;
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += w * a[i];
    }
    uint32_t* o = out.Row(d);
    for (int x = 0; x < width; ++x) {
      const uint32_t* c = &sum[size_t(x) * 4];
      auto mean = [area](uint32_t v) { return (v + area / 2) / area; };
      o[x] = mean(c[3]) << 24 | mean(c[2]) << 16 | mean(c[1]) << 8 | mean(c[0]);
    }
  }
  return out;
}

// Over the DC's pixels, per channel: D' = S + D * (255 - Sa) / 255, since
// S is premultiplied.
void DrawIconImage(HDC dc, int x, int y, const TIconImage& image) {
  if (!dc || image.Empty()) return;
  Target t;
  if (!MakeTarget(*dc, t)) return;
  const TRect box = ToSurface(t, {x, y, x + image.Width, y + image.Height});
  ForEachClipRect(t, box, [&](const TRect& c) {
    for (int row = c.Top; row < c.Bottom; ++row) {
      const uint32_t* s = image.Row(row - box.Top) + (c.Left - box.Left);
      uint8_t* d = t.Bits + ptrdiff_t(row) * t.Stride + ptrdiff_t(c.Left) * t.Bpp;
      for (int col = c.Left; col < c.Right; ++col, ++s, d += t.Bpp) {
        const uint32_t v = *s, a = v >> 24;
        if (a == 0) continue;
        if (a == 255) {
          StorePixel(d, t.Bpp, v & 0xFFFFFF);
          continue;
        }
        const uint32_t keep = 255 - a;
        d[0] = uint8_t((v & 0xFF) + MulDiv255(d[0], keep));
        d[1] = uint8_t(((v >> 8) & 0xFF) + MulDiv255(d[1], keep));
        d[2] = uint8_t(((v >> 16) & 0xFF) + MulDiv255(d[2], keep));
        if (t.Bpp == 4) d[3] = 255;
      }
    }
  });
}

bool DrawIconEx(HDC dc, int x, int y, HICON icon, int width, int height) {
  if (!dc || width <= 0 || height <= 0 || width > kMaxIconDrawSide || height > kMaxIconDrawSide) return false;
  const TIcon* shown = IconFromHandle(icon);
  const TIconImage* image = shown ? shown->Nearest(width, height) : nullptr;
  if (!image) {
    DrawDefaultIcon(dc, {x, y, x + width, y + height});
    return true;
  }
  if (image->Width == width && image->Height == height)
    DrawIconImage(dc, x, y, *image);
  else
    DrawIconImage(dc, x, y, ScaleIconImage(*image, width, height));
  return true;
}

}  // namespace velmora
