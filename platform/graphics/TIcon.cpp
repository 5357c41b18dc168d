#include "platform/graphics/TIcon.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/graphics/IconCodec.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TIcon, Publish::Binary("Data", &TIcon::SaveData, &TIcon::LoadData))

namespace {

// The live icons by handle. Handles count up and are never reused, so a
// window holding the handle of a freed icon finds nothing, never another icon.
struct THandleTable {
  std::unordered_map<HICON, const TIcon*> Icons;
  HICON Next = 0x30000;
};

THandleTable& Handles() {
  static THandleTable table;
  return table;
}

// An icon file is bounded by its entry count and sides; anything much larger
// is not an icon.
constexpr int64_t kMaxIconFileBytes = int64_t(64) << 20;

int ClampSide(int v) {
  return std::clamp(v, 1, kMaxIconSide);
}

}  // namespace

const TIcon* IconFromHandle(HICON icon) {
  if (!icon) return nullptr;
  const auto& icons = Handles().Icons;
  auto it = icons.find(icon);
  return it == icons.end() ? nullptr : it->second;
}

TIcon::TIcon() = default;

TIcon::~TIcon() {
  if (FHandle) Handles().Icons.erase(FHandle);
}

HICON TIcon::Handle() const {
  if (!FHandle) {
    THandleTable& t = Handles();
    FHandle = t.Next++;
    t.Icons[FHandle] = this;
  }
  return FHandle;
}

int TIcon::Width() const {
  const TIconImage* image = Nearest(FAskedWidth, FAskedHeight);
  return image ? image->Width : 0;
}

int TIcon::Height() const {
  const TIconImage* image = Nearest(FAskedWidth, FAskedHeight);
  return image ? image->Height : 0;
}

void TIcon::SetWidth(int value) {
  FAskedWidth = ClampSide(value);
}

void TIcon::SetHeight(int value) {
  FAskedHeight = ClampSide(value);
}

const TIconImage* TIcon::Nearest(int width, int height) const {
  const TIconImage* best = nullptr;
  int bestDistance = 0;
  for (const TIconImage& image : FImages) {
    const int distance = std::abs(image.Width - width) + std::abs(image.Height - height);
    const bool better =
        !best || distance < bestDistance ||
        (distance == bestDistance && (image.Width * image.Height > best->Width * best->Height ||
                                      (image.Width * image.Height == best->Width * best->Height &&
                                       image.BitsPerPixel > best->BitsPerPixel)));
    if (better) best = &image, bestDistance = distance;
  }
  return best;
}

void TIcon::SetImages(std::vector<TIconImage> images) {
  if (!images.empty()) EncodeIco(images);  // checks every picture the way a saved file would need
  FImages = std::move(images);
  Changed();
}

void TIcon::Assign(const TIcon& source) {
  if (&source == this) return;
  FImages = source.FImages;
  Changed();
}

void TIcon::Assign(const TPersistent* source) {
  if (!source) {
    FImages.clear();
    Changed();
    return;
  }
  if (auto* icon = dynamic_cast<const TIcon*>(source)) return Assign(*icon);
  TGraphic::Assign(source);
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) const {
  DrawIconEx(canvas.Handle(), rect.Left, rect.Top, Handle(), rect.Width(), rect.Height());
}

void TIcon::LoadFromBytes(std::span<const uint8_t> data, const String& sourceName) {
  // Decoded whole before anything changes: a damaged file leaves the icon as it was.
  std::vector<TIconImage> images;
  if (IsPngData(data))
    images.push_back(DecodeIconPng(data, sourceName));
  else
    images = DecodeIco(data, sourceName);
  FImages = std::move(images);
  Changed();
}

void TIcon::LoadFromStream(TStream& stream) {
  const int64_t remaining = stream.Size() - stream.Position();
  if (remaining > kMaxIconFileBytes)
    throw EInvalidGraphic("the icon data is larger than the " + std::to_string(kMaxIconFileBytes >> 20) +
                          " MB an icon may take");
  std::vector<uint8_t> data(static_cast<size_t>(std::max<int64_t>(remaining, 0)));
  stream.ReadBuffer(data.data(), int64_t(data.size()));
  LoadFromBytes(data, "");
}

void TIcon::SaveToStream(TStream& stream) const {
  if (Empty()) return;
  const std::vector<uint8_t> bytes = EncodeIco(FImages);
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

TBytes TIcon::SaveData() const {
  if (Empty()) return {};
  return EncodeIco(FImages);
}

void TIcon::LoadData(const TBytes& data) {
  if (data.empty()) {
    Assign(static_cast<const TPersistent*>(nullptr));
    return;
  }
  if (int64_t(data.size()) > kMaxIconFileBytes)
    throw EInvalidGraphic("the icon data is too large for an icon");
  LoadFromBytes(data, "");
}

}  // namespace velmora
