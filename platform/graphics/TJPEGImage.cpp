// TJPEGImage: compressed data, header size and a decoded bitmap on demand.
#include "platform/graphics/TJPEGImage.h"

#include <algorithm>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/base/Streams.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "platform/graphics/TPicture.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TJPEGImage, Publish::Binary("Data", &TJPEGImage::SaveData, &TJPEGImage::LoadData))

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::SetWidth(int) {
  throw EInvalidGraphicOperation("a JPEG image keeps the size it was decoded with");
}
void TJPEGImage::SetHeight(int) {
  throw EInvalidGraphicOperation("a JPEG image keeps the size it was decoded with");
}

void TJPEGImage::SetGrayscale(bool value) {
  if (value == FGrayscale) return;
  FGrayscale = value;
  FBitmap.reset();  // decoded again, with the new option, when next needed
  Changed();
}

void TJPEGImage::SetCompressionQuality(int value) {
  FQuality = std::clamp(value, 1, 100);
}

const TBitmap& TJPEGImage::Bitmap() const {
  if (FBitmap) return *FBitmap;
  auto bitmap = std::make_unique<TBitmap>();
  if (!FData.empty()) {
    // The data decoded when it was loaded; should it fail now, the image
    // shows as empty rather than raising while painting.
    try {
      AssignRgbImage(*bitmap, DecodeJpeg(FData, FGrayscale, ""));
    } catch (const EInvalidGraphic&) {
      bitmap = std::make_unique<TBitmap>();
    }
  }
  FBitmap = std::move(bitmap);
  return *FBitmap;
}

void TJPEGImage::Draw(TCanvas& canvas, const TRect& rect) const {
  const TBitmap& bitmap = Bitmap();
  if (!bitmap.Empty()) canvas.StretchDraw(rect, bitmap);
}

void TJPEGImage::LoadFromBytes(std::span<const uint8_t> data, const String& sourceName) {
  // Decode fully before anything changes: a damaged file leaves the image as it was.
  TRgbImage image = DecodeJpeg(data, FGrayscale, sourceName);
  auto bitmap = std::make_unique<TBitmap>();
  AssignRgbImage(*bitmap, image);
  FData.assign(data.begin(), data.end());
  FWidth = image.Width;
  FHeight = image.Height;
  FBitmap = std::move(bitmap);
  Changed();
}

void TJPEGImage::LoadFromStream(TStream& stream) {
  const int64_t remaining = stream.Size() - stream.Position();
  if (remaining > kMaxImageBytes)
    throw EInvalidGraphic("the JPEG data is larger than the " + std::to_string(kMaxImageBytes >> 20) +
                          " MB a picture may take");
  std::vector<uint8_t> data(static_cast<size_t>(std::max<int64_t>(remaining, 0)));
  stream.ReadBuffer(data.data(), int64_t(data.size()));
  LoadFromBytes(data, "");
}

void TJPEGImage::LoadData(const TBytes& data) {
  ReadGraphicData(*this, data);
}

void TJPEGImage::SaveToStream(TStream& stream) const {
  if (!FData.empty()) stream.WriteBuffer(FData.data(), int64_t(FData.size()));
}

void TJPEGImage::Assign(const TJPEGImage& source) {
  if (&source == this) return;
  FData = source.FData;
  FWidth = source.FWidth;
  FHeight = source.FHeight;
  FGrayscale = source.FGrayscale;
  FQuality = source.FQuality;
  FBitmap.reset();
  if (source.FBitmap) {
    FBitmap = std::make_unique<TBitmap>();
    FBitmap->Assign(*source.FBitmap);
  }
  Changed();
}

void TJPEGImage::Assign(const TBitmap& source) {
  TRgbImage image = RgbImageFromBitmap(source);
  std::vector<uint8_t> data;
  if (!image.Empty()) data = EncodeJpeg(image, FQuality, FGrayscale);
  FData = std::move(data);
  FWidth = FData.empty() ? 0 : image.Width;
  FHeight = FData.empty() ? 0 : image.Height;
  // In colour the assigned pixels are shown until reloaded; in grey the
  // picture is what the one-channel data decodes to.
  FBitmap.reset();
  if (!FGrayscale && !FData.empty()) {
    FBitmap = std::make_unique<TBitmap>();
    AssignRgbImage(*FBitmap, image);
  }
  Changed();
}

void TJPEGImage::Assign(const TPersistent* source) {
  if (auto* jpeg = dynamic_cast<const TJPEGImage*>(source)) return Assign(*jpeg);
  if (auto* bitmap = dynamic_cast<const TBitmap*>(source)) return Assign(*bitmap);
  if (!source) {  // nil clears
    FData.clear();
    FWidth = FHeight = 0;
    FBitmap.reset();
    Changed();
    return;
  }
  TGraphic::Assign(source);
}

void TJPEGImage::AssignTo(TPersistent* dest) const {
  if (auto* bitmap = dynamic_cast<TBitmap*>(dest)) {
    bitmap->Assign(Bitmap());
    return;
  }
  TGraphic::AssignTo(dest);
}

}  // namespace velmora
