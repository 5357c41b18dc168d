// The graphic class registry and the form data of graphics and pictures.
#include <algorithm>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/Streams.h"
#include "platform/base/SysUtils.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "platform/graphics/TPicture.h"

namespace velmora {
namespace {

// Sniff and IsInstance work on different things: Sniff looks at raw file bytes before a graphic
// exists, IsInstance at a live object. The dynamic_cast also accepts descendants of TBitmap.
TGraphicClassInfo BitmapClass() {
  TGraphicClassInfo info;
  info.ClassName = "TBitmap";
  info.Extensions = {".bmp"};
  info.Sniff = IsBmpData;
  info.Create = [] { return std::make_unique<TBitmap>(); };
  info.IsInstance = [](const TGraphic& g) { return dynamic_cast<const TBitmap*>(&g) != nullptr; };
  // Load may cast without a test because ReadGraphicData takes the entry from GraphicClassOf,
  // whose IsInstance has just accepted the graphic.
  info.Load = [](TGraphic& g, std::span<const uint8_t> data, const String& name) {
    auto& bitmap = static_cast<TBitmap&>(g);
    ReadBmp(data, bitmap, name);
  };
  return info;
}

TGraphicClassInfo JpegClass() {
  TGraphicClassInfo info;
  info.ClassName = "TJPEGImage";
  info.Extensions = {".jpg", ".jpeg", ".jpe"};
  info.Sniff = IsJpegData;
  info.Create = [] { return std::make_unique<TJPEGImage>(); };
  info.IsInstance = [](const TGraphic& g) { return dynamic_cast<const TJPEGImage*>(&g) != nullptr; };
  info.Load = [](TGraphic& g, std::span<const uint8_t> data, const String& name) {
    static_cast<TJPEGImage&>(g).LoadFromBytes(data, name);
  };
  return info;
}

// Built on first use, so a registration made while other globals are still being set up finds the
// two built-in classes in place.
std::vector<TGraphicClassInfo>& Registry() {
  static std::vector<TGraphicClassInfo> classes{BitmapClass(), JpegClass()};
  return classes;
}

// Assembled byte by byte, so neither the host's byte order nor the alignment of p matters. The
// bytes 06 00 00 00 give 6.
uint32_t Le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Skips the length prefix of the older layout when it is exactly the rest.
std::span<const uint8_t> WithoutLengthPrefix(std::span<const uint8_t> bytes) {
  // The size test comes first, as Le32 reads four bytes. Ten bytes starting 06 00 00 00 lose those
  // four, since 6 = 10 - 4; any other value leaves the data whole.
  if (bytes.size() >= 4 && Le32(bytes.data()) == bytes.size() - 4) return bytes.subspan(4);
  return bytes;
}

[[noreturn]] void Unknown(const String& sourceName, std::string_view className) {
  RaiseInvalidGraphic(sourceName, "unknown graphic class " + String(className));
}

}  // namespace

// A replaced entry keeps its place, and with it its rank in the lookups, which take the first
// match. Adding an entry may move the vector's storage, so pointers from the Find and GraphicClass
// functions must not be held across a registration.
void RegisterGraphicClass(TGraphicClassInfo info) {
  auto& classes = Registry();
  for (auto& c : classes)
    if (SameText(c.ClassName, info.ClassName)) {
      c = std::move(info);
      return;
    }
  classes.push_back(std::move(info));
}

const TGraphicClassInfo* FindGraphicClass(std::string_view className) {
  for (const auto& c : Registry())
    if (SameText(c.ClassName, className)) return &c;
  return nullptr;
}

const TGraphicClassInfo* GraphicClassOf(const TGraphic& graphic) {
  for (const auto& c : Registry())
    if (c.IsInstance && c.IsInstance(graphic)) return &c;
  return nullptr;
}

// Two full passes: an extension counts only after every Sniff has refused the content, so JPEG
// data in a file named "a.bmp" still gets the JPEG class.
const TGraphicClassInfo* GraphicClassForFile(std::string_view fileName, std::span<const uint8_t> content) {
  for (const auto& c : Registry())
    if (c.Sniff && c.Sniff(content)) return &c;
  const String ext = LowerCase(ExtractFileExt(fileName));
  for (const auto& c : Registry())
    if (std::find(c.Extensions.begin(), c.Extensions.end(), ext) != c.Extensions.end()) return &c;
  return nullptr;
}

TBytes WriteGraphicData(const TGraphic& graphic) {
  if (graphic.Empty()) return {};
  if (auto* bitmap = dynamic_cast<const TBitmap*>(&graphic)) return WriteBmp(*bitmap);
  if (auto* jpeg = dynamic_cast<const TJPEGImage*>(&graphic)) return jpeg->Data();
  // Other classes have no direct byte form here and go through their own stream method.
  TMemoryStream stream;
  graphic.SaveToStream(stream);
  return stream.Bytes();
}

void ReadGraphicData(TGraphic& graphic, std::span<const uint8_t> bytes, const String& sourceName) {
  bytes = WithoutLengthPrefix(bytes);
  // Tested after the prefix is skipped, so 00 00 00 00, a length of 0 with nothing behind it,
  // empties the graphic too.
  if (bytes.empty()) {
    graphic.Assign(static_cast<const TPersistent*>(nullptr));
    return;
  }
  if (const TGraphicClassInfo* c = GraphicClassOf(graphic); c && c->Load)
    return c->Load(graphic, bytes, sourceName);
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  // Writing left the position at the end; without the rewind LoadFromStream would find nothing to
  // read.
  stream.SetPosition(0);
  graphic.LoadFromStream(stream);
}

TBytes WritePictureData(const TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return {};
  const TGraphicClassInfo* c = GraphicClassOf(*graphic);
  // A class without a registry entry is written under its own name, and ReadPictureData accepts
  // that name only once it is registered.
  const String name = c ? c->ClassName : graphic->ClassName();
  const TBytes data = WriteGraphicData(*graphic);
  TBytes out;
  out.reserve(1 + name.size() + data.size());
  out.push_back(uint8_t(name.size()));
  out.insert(out.end(), name.begin(), name.end());
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

std::unique_ptr<TGraphic> ReadPictureData(std::span<const uint8_t> bytes, const String& sourceName) {
  if (bytes.empty() || (bytes.size() == 1 && bytes[0] == 0)) return nullptr;
  const size_t n = bytes[0];
  // The name must fit in what follows the count: 07 with six bytes behind it fails, as 1 + 7 > 7.
  // With exactly n bytes the file stream is empty, and the result is an empty graphic of the named
  // class, not null.
  if (n == 0 || 1 + n > bytes.size()) RaiseInvalidGraphic(sourceName, "picture data has no class name");
  const std::string_view name(reinterpret_cast<const char*>(bytes.data() + 1), n);
  const TGraphicClassInfo* c = FindGraphicClass(name);
  if (!c) Unknown(sourceName, name);
  std::unique_ptr<TGraphic> graphic = c->Create();
  // ReadGraphicData also handles the older length prefix here. If it raises, the unique_ptr frees
  // the new graphic.
  ReadGraphicData(*graphic, bytes.subspan(1 + n), sourceName);
  return graphic;
}

}  // namespace velmora
