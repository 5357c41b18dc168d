// TBitmap: storage, sizes, pixel formats, transparency, copies and streaming.
#include "platform/graphics/TBitmap.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/DCGeometry_p.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

// Holds a picture as rows of B,G,R or B,G,R,X bytes padded to a multiple of four, whatever its
// nominal format; lower depths only limit which colours the pixels may take. Changes of size or
// storage fill a new buffer from Allocate and swap it in, so an error raised there leaves the old
// picture whole. The handle and the canvas are made at first use and stay tied to this object.
// Streams, and the Data property registered here, carry the picture as BMP data.
VELMORA_REGISTER_CLASS(TBitmap, Publish::Binary("Data", &TBitmap::SaveData, &TBitmap::LoadData))

namespace {

// Formats below 24 bits also take 3 bytes a pixel, with their colours limited by ReducePixel.
int StoredBytesPerPixel(TPixelFormat format) {
  return format == pf32bit ? 4 : 3;
}

// The 16 colours a 4-bit bitmap holds.
constexpr uint8_t kVga[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                 {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};

// Reduces one B,G,R pixel in place to what `format` can hold.
void ReducePixel(uint8_t* p, TPixelFormat format) {
  const int b = p[0], g = p[1], r = p[2];
  switch (format) {
    case pf1bit: {  // black or white by luminance
      // The weights add up to 256, so a grey of 128 gives exactly 32768 and turns white, while 127
      // turns black. Pure green (38250) becomes white and pure red (19635) black.
      const uint8_t v = (r * 77 + g * 150 + b * 29) >= 128 * 256 ? 255 : 0;
      p[0] = p[1] = p[2] = v;
      break;
    }
    case pf4bit: {
      int best = 0, bestDist = 1 << 30;
      for (int i = 0; i < 16; ++i) {
        const int dr = r - kVga[i][0], dg = g - kVga[i][1], db = b - kVga[i][2];
        const int d = dr * dr + dg * dg + db * db;
        // On a tie the earlier entry wins: grey 64 is as far from black as from grey 128 and
        // becomes black.
        if (d < bestDist) {
          bestDist = d;
          best = i;
        }
      }
      // The table is in R,G,B order and the pixel in B,G,R, hence the crossed indices.
      p[0] = kVga[best][2];
      p[1] = kVga[best][1];
      p[2] = kVga[best][0];
      break;
    }
    case pf8bit:  // the 6 x 6 x 6 colour cube
      // Rounds to the nearest multiple of 51: 25 gives 0, 26 gives 51 and 255 stays 255.
      for (int i = 0; i < 3; ++i) p[i] = uint8_t((p[i] + 25) / 51 * 51);
      break;
    case pf15bit:  // 5 bits a channel, the top bits repeated below
      // 100 becomes 96 | 3 = 99. The repeated bits keep 255 at 255, where plain masking would give
      // 248, and a second reduction changes nothing.
      for (int i = 0; i < 3; ++i) p[i] = uint8_t((p[i] & 0xF8) | (p[i] >> 5));
      break;
    case pf16bit:  // 5-6-5
      p[0] = uint8_t((b & 0xF8) | (b >> 5));
      // Green keeps six bits, so its 100 becomes 100 | 1 = 101.
      p[1] = uint8_t((g & 0xFC) | (g >> 6));
      p[2] = uint8_t((r & 0xF8) | (r >> 5));
      break;
    default:
      break;
  }
}

}  // namespace

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
  // The format is set while the bitmap is still empty, so SetSize allocates the pixels once, in
  // their final layout.
  SetPixelFormat(format);
  SetSize(width, height);
}

TBitmap::~TBitmap() {
  FCanvas.reset();  // its DC first, then the handle (which detaches any other DC)
  FHandle.reset();
}

void TBitmap::Allocate(int width, int height, int bytesPerPixel, std::vector<uint8_t>& into,
                       int& stride) const {
  if (width < 0 || height < 0)
    throw EInvalidGraphic(std::to_string(width) + " x " + std::to_string(height) + " is no bitmap size");
  const int64_t rowBytes = (int64_t(width) * bytesPerPixel + 3) & ~int64_t(3);
  if (width > kMaxBitmapSide || height > kMaxBitmapSide || rowBytes * height > kMaxBitmapBytes)
    throw EOutOfResources("Bitmap of " + std::to_string(width) + " x " + std::to_string(height) +
                          " pixels is too large");
  stride = int(rowBytes);
  into.assign(size_t(rowBytes) * size_t(height), 0);
  if (bytesPerPixel == 4)  // the X byte of black 32-bit pixels is opaque, like every drawn pixel
    for (size_t i = 3; i < into.size(); i += 4) into[i] = 255;
}

void TBitmap::SetSize(int width, int height) {
  if (width == FWidth && height == FHeight) return;
  std::vector<uint8_t> pixels;
  int stride = 0;
  Allocate(width, height, FBytesPerPixel, pixels, stride);
  // Keep the overlapping pixels; the rest stays black.
  const int rows = std::min(height, FHeight);
  const size_t bytes = size_t(std::min(width, FWidth)) * size_t(FBytesPerPixel);
  // The test on bytes avoids a copy from the null pointer an empty buffer may have. Rows are
  // copied one by one since the two strides can differ.
  for (int y = 0; y < rows && bytes > 0; ++y)
    std::memcpy(pixels.data() + size_t(y) * size_t(stride), FPixels.data() + size_t(y) * size_t(FStride),
                bytes);
  FPixels.swap(pixels);
  FStride = stride;
  FWidth = width;
  FHeight = height;
  Changed();
}

// Copies only B, G and R: going to 4 bytes, X keeps the 255 set by Allocate, and going to 3 it is
// dropped. FFormat is left to the callers.
void TBitmap::ConvertStorage(int bytesPerPixel) {
  if (bytesPerPixel == FBytesPerPixel) return;
  std::vector<uint8_t> pixels;
  int stride = 0;
  Allocate(FWidth, FHeight, bytesPerPixel, pixels, stride);
  for (int y = 0; y < FHeight; ++y) {
    const uint8_t* s = FPixels.data() + size_t(y) * size_t(FStride);
    uint8_t* d = pixels.data() + size_t(y) * size_t(stride);
    for (int x = 0; x < FWidth; ++x, s += FBytesPerPixel, d += bytesPerPixel) {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
  }
  FPixels.swap(pixels);
  FStride = stride;
  FBytesPerPixel = bytesPerPixel;
}

void TBitmap::ReduceTo(TPixelFormat format) {
  for (int y = 0; y < FHeight; ++y) {
    uint8_t* p = FPixels.data() + size_t(y) * size_t(FStride);
    for (int x = 0; x < FWidth; ++x, p += FBytesPerPixel) ReducePixel(p, format);
  }
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == pfCustom) throw EInvalidGraphic("a bitmap cannot be given the custom pixel format");
  if (format == FFormat) return;
  ConvertStorage(StoredBytesPerPixel(format));
  ReduceTo(format);
  FFormat = format;
  Changed();
}

void TBitmap::MarkPixelFormat(TPixelFormat format) {
  if (format == pfCustom) throw EInvalidGraphic("a bitmap cannot be given the custom pixel format");
  ConvertStorage(StoredBytesPerPixel(format));  // 32-bit pixels are always stored as such
  FFormat = format;
}

uint8_t* TBitmap::ScanLine(int y) {
  if (y < 0 || y >= FHeight || FPixels.empty())
    throw EInvalidGraphic("row " + std::to_string(y) + " asked of a bitmap of " + std::to_string(FHeight) +
                          " rows");
  return FPixels.data() + size_t(y) * size_t(FStride);
}

const uint8_t* TBitmap::ScanLine(int y) const {
  return const_cast<TBitmap*>(this)->ScanLine(y);
}

// The surface points at the bitmap's own pixels and owns nothing, so it must not be kept across a
// change of size or storage.
TSurface TBitmap::Surface() const {
  if (FPixels.empty()) return {};
  return {const_cast<uint8_t*>(FPixels.data()), FWidth, FHeight, FStride, FBytesPerPixel};
}

HBITMAP TBitmap::Handle() {
  if (!FHandle) FHandle = std::make_unique<BitmapObject>(this);
  return FHandle.get();
}

void TBitmap::ReleaseHandle() {
  if (!FHandle || FHandle->SelectedIn != nullptr) return;
  if (FHandle->AlsoSelectedIn && !FHandle->AlsoSelectedIn->empty()) return;
  FHandle.reset();
}

TCanvas& TBitmap::Canvas() {
  if (!FCanvas) {
    HDC dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, Handle());
    FCanvas = std::make_unique<TCanvas>(dc);
    // Drawing on the canvas changes the picture, as loading it does.
    FCanvas->OnChange = [this](TObject*) { Changed(); };
  }
  return *FCanvas;
}

HDC TBitmap::DCHandle() {
  return Canvas().Handle();
}

// In automatic mode the colour is read from the picture at each call, so it follows later drawing.
// The bytes are swapped because pixels are stored as B,G,R.
TColor TBitmap::TransparentColor() const {
  if (FTransparentMode == tmFixed) return FTransparentColor;
  if (FPixels.empty()) return clDefault;
  const uint8_t* p = ScanLine(FHeight - 1);  // the bottom-left pixel
  return RGB(p[2], p[1], p[0]);
}

// Passing clDefault returns to the automatic mode; any other colour fixes it.
void TBitmap::SetTransparentColor(TColor value) {
  FTransparentColor = value;
  FTransparentMode = value == clDefault ? tmAuto : tmFixed;
  Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == FTransparentMode) return;
  FTransparentMode = value;
  if (value == tmAuto) FTransparentColor = clDefault;
  Changed();
}

// The canvas and handle are not copied, as they belong to each bitmap. The qualified call runs
// TGraphic's own SetTransparent even if the method is overridden.
void TBitmap::Assign(const TBitmap& source) {
  if (&source == this) return;
  FPixels = source.FPixels;
  FWidth = source.FWidth;
  FHeight = source.FHeight;
  FStride = source.FStride;
  FBytesPerPixel = source.FBytesPerPixel;
  FFormat = source.FFormat;
  FTransparentColor = source.FTransparentColor;
  FTransparentMode = source.FTransparentMode;
  TGraphic::SetTransparent(source.Transparent());
  Changed();
}

// Null resets the picture, format and transparency to those of a new bitmap. Sources that are not
// bitmaps are left to TGraphic.
void TBitmap::Assign(const TPersistent* source) {
  if (!source) {
    TBitmap empty;
    Assign(empty);
    return;
  }
  if (auto* bitmap = dynamic_cast<const TBitmap*>(source)) return Assign(*bitmap);
  TGraphic::Assign(source);
}

void TBitmap::Draw(TCanvas& canvas, const TRect& given) const {
  if (Empty()) return;
  const TRect rect = ClampRect(given);      // widths cannot overflow
  auto* self = const_cast<TBitmap*>(this);  // drawing reads the pixels only
  // May create the canvas and handle of a const bitmap at its first drawing.
  HDC src = self->DCHandle();
  HDC dst = canvas.Handle();
  canvas.RequiredState();
  // The canvas's copy mode applies only to opaque drawing.
  if (Transparent())
    TransparentBlt(dst, rect.Left, rect.Top, rect.Width(), rect.Height(), src, 0, 0, FWidth, FHeight,
                   TransparentColor());
  else
    StretchBlt(dst, rect.Left, rect.Top, rect.Width(), rect.Height(), src, 0, 0, FWidth, FHeight,
               canvas.CopyMode());
}

void TBitmap::LoadFromStream(TStream& stream) {
  const int64_t start = stream.Position();
  const int64_t available = stream.Size() - start;
  // The decoder refuses pictures above its limits; never read past what it could use.
  if (available <= 0) throw EInvalidGraphic("the bitmap data is empty");
  if (available > kMaxBitmapBytes + (int64_t(64) << 20))
    throw EInvalidGraphic("the bitmap data is too large");
  std::vector<uint8_t> data(static_cast<size_t>(available));
  stream.ReadBuffer(data.data(), available);
  ReadBmp(data, *this, "");  // records the file's own pixel format
  // Leave the stream after the file when the header names its size.
  if (data.size() >= 6) {
    const uint32_t fileSize =
        uint32_t(data[2]) | uint32_t(data[3]) << 8 | uint32_t(data[4]) << 16 | uint32_t(data[5]) << 24;
    // Everything up to the stream's end has been read, so the position is moved back: a file of
    // 1078 bytes starting at 100 leaves it at 1178. Sizes below 14, the length of the BMP file
    // header, are ignored.
    if (fileSize >= 14 && fileSize < data.size()) stream.SetPosition(start + fileSize);
  }
  Changed();
}

void TBitmap::LoadFromBytes(std::span<const uint8_t> data, const String& sourceName) {
  ReadBmp(data, *this, sourceName);  // leaves the bitmap as it was when the data is bad
  Changed();
}

void TBitmap::SaveToStream(TStream& stream) const {
  const std::vector<uint8_t> bytes = WriteBmp(*this);
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

// An empty bitmap is saved as no bytes, which LoadData turns back into an empty bitmap.
TBytes TBitmap::SaveData() const {
  if (Empty()) return {};
  return WriteBmp(*this);
}

void TBitmap::LoadData(const TBytes& data) {
  if (data.empty()) {
    Assign(static_cast<const TPersistent*>(nullptr));
    return;
  }
  TMemoryStream stream;
  stream.WriteBuffer(data.data(), int64_t(data.size()));
  // Writing left the position at the end, and LoadFromStream reads from the current position, so
  // without this step it would find no data and raise.
  stream.SetPosition(0);
  LoadFromStream(stream);
}

}  // namespace velmora
