#pragma once
// TBitmap: a picture in memory. The working format is pf24bit: rows of B,G,R
// bytes, 4-byte aligned, top row first, reached through ScanLine(y). pf32bit is
// stored as B,G,R,X. The other formats are stored as 24-bit pixels that were
// reduced to what the format can hold; they report their format, and setting
// pf24bit (or pf32bit) converts without loss. A default bitmap allocates nothing.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Colors.h"
#include "platform/base/Properties.h"
#include "platform/graphics/DC.h"
#include "platform/graphics/TGraphic.h"

namespace velmora {

class TCanvas;
class TBitmap;

VELMORA_ENUM(TPixelFormat, pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom)
VELMORA_ENUM(TTransparentMode, tmAuto, tmFixed)

// Sizes refused before allocating (EInvalidGraphic).
inline constexpr int kMaxBitmapSide = 32768;
inline constexpr int64_t kMaxBitmapBytes = int64_t(512) << 20;

// The handle of a bitmap, selectable into a memory DC. A TBitmap owns its
// handle; CreateCompatibleBitmap makes a handle that owns its bitmap.
struct BitmapObject : GdiObject {
  explicit BitmapObject(TBitmap* bitmap) : GdiObject(GdiKind::Bitmap), Bitmap(bitmap) {}
  ~BitmapObject() override;
  TBitmap* Bitmap;                 // the pixels
  std::unique_ptr<TBitmap> Owned;  // set when the handle owns the bitmap
  // The DCs to detach when the bitmap goes away: a bitmap is mostly in one
  // at a time, which needs no list; the others follow in a list of their own.
  DC* SelectedIn = nullptr;
  std::unique_ptr<std::vector<DC*>> AlsoSelectedIn;
};

class TBitmap : public TGraphic {
  VELMORA_CLASS(TBitmap, TGraphic)
 public:
  TBitmap();
  TBitmap(int width, int height, TPixelFormat format = pf24bit);
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  void SetWidth(int value) override { SetSize(value, FHeight); }
  void SetHeight(int value) override { SetSize(FWidth, value); }
  // Keeps the overlapping pixels; new pixels are black. Raises EInvalidGraphic
  // for negative or absurd sizes (nothing changes then).
  void SetSize(int width, int height);
  bool Empty() const override { return FWidth == 0 || FHeight == 0; }

  TPixelFormat PixelFormat() const { return FFormat; }
  // Converts the pixels: to a smaller format they are reduced to what it holds.
  void SetPixelFormat(TPixelFormat format);
  // Records the format the pixels came from without touching them (codecs).
  void MarkPixelFormat(TPixelFormat format);
  int BytesPerPixel() const { return FBytesPerPixel; }  // 3, or 4 for pf32bit
  int Stride() const { return FStride; }                // bytes per row, a multiple of 4

  // Row y, top row first. A row outside the bitmap raises EInvalidGraphic.
  uint8_t* ScanLine(int y);
  const uint8_t* ScanLine(int y) const;
  // The pixel buffer as a DC surface (empty for an empty bitmap).
  TSurface Surface() const;

  TCanvas& Canvas();
  HBITMAP Handle();
  // Frees the handle when no DC holds it (selected or saved): a picture
  // painted only now and then through a borrowed DC needs none between.
  void ReleaseHandle();
  // A memory DC with this bitmap selected (the canvas's).
  HDC DCHandle();

  // Transparency: tmAuto takes the colour of the bottom-left pixel; setting a
  // colour switches to tmFixed.
  TColor TransparentColor() const;
  void SetTransparentColor(TColor value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value);

  // Deep copy (size, format, pixels, transparency). Accepts any TBitmap.
  void Assign(const TBitmap& source);
  void Assign(const TPersistent* source) override;
  void Dormant() {}
  void FreeImage() {}
  bool Monochrome() const { return FFormat == pf1bit; }

  void Draw(TCanvas& canvas, const TRect& rect) const override;
  void LoadFromStream(TStream& stream) override;  // BMP file data
  // A whole BMP file in memory (a program resource, say); errors name sourceName.
  void LoadFromBytes(std::span<const uint8_t> data, const String& sourceName = {});
  void SaveToStream(TStream& stream) const override;

  // The BMP file bytes, for the published "Data" property of form data.
  TBytes SaveData() const;
  void LoadData(const TBytes& data);

  // Called after code wrote pixels through ScanLine, to raise OnChange.
  void PixelsChanged() { Changed(); }

 private:
  void Allocate(int width, int height, int bytesPerPixel, std::vector<uint8_t>& into, int& stride) const;
  void ConvertStorage(int bytesPerPixel);
  void ReduceTo(TPixelFormat format);

  int FWidth = 0;
  int FHeight = 0;
  int FStride = 0;
  int FBytesPerPixel = 3;
  TPixelFormat FFormat = pf24bit;
  std::vector<uint8_t> FPixels;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
  std::unique_ptr<BitmapObject> FHandle;
  std::unique_ptr<TCanvas> FCanvas;
};

// BitBlt with a bitmap's own pixels as the source, (0, 0) its top-left pixel:
// what BitBlt from the bitmap's canvas gives at the canvas's usual origin,
// without making the canvas or selecting its font, pen and brush. Caches
// copied onto a window at every exposure take this way.
bool BitBlt(HDC dst, int x, int y, int width, int height, const TBitmap& src, int srcX, int srcY,
            uint32_t rop);

}  // namespace velmora
