#pragma once
// TPicture: a container for one graphic (a TBitmap, a TJPEGImage or none),
// and the registry of graphic classes that picture files and form data name.
//
// Form data layout (the same as platform/streaming/PictureData.h):
//   a graphic's own Data:  the graphic's file stream, as is ("BM..." for a
//                          bitmap, FF D8 ... for a JPEG image);
//   a picture's Data:      [n] [class name, n bytes] [file stream], e.g.
//                          07 "TBitmap" "BM...". An empty picture stores no
//                          data; a lone 0 byte also reads as empty.
// Reading also accepts the older layout whose file stream is preceded by
// its length as a 4-byte little-endian integer (when that length is exactly
// the rest of the data), so both kinds of form data load.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/Events.h"
#include "platform/base/PropInfo.h"
#include "platform/base/TPersistent.h"
#include "platform/base/Types.h"
#include "platform/graphics/TGraphic.h"

namespace velmora {

class TBitmap;

// ---- the graphic class registry

struct TGraphicClassInfo {
  String ClassName;                                   // "TBitmap", matched ignoring ASCII case
  std::vector<String> Extensions;                     // lower case, with the dot: ".bmp"
  bool (*Sniff)(std::span<const uint8_t>) = nullptr;  // recognises file content
  std::function<std::unique_ptr<TGraphic>()> Create;
  std::function<bool(const TGraphic&)> IsInstance;  // the graphic is of this class
  // Loads file data into a graphic of this class; errors name sourceName.
  std::function<void(TGraphic&, std::span<const uint8_t>, const String& sourceName)> Load;
};

// TBitmap (.bmp) and TJPEGImage (.jpg, .jpeg, .jpe) are registered from the
// start; registering a known name replaces its entry.
void RegisterGraphicClass(TGraphicClassInfo info);
const TGraphicClassInfo* FindGraphicClass(std::string_view className);
const TGraphicClassInfo* GraphicClassOf(const TGraphic& graphic);
// The class for a file: by its content first, then by its extension; null
// when neither is known.
const TGraphicClassInfo* GraphicClassForFile(std::string_view fileName, std::span<const uint8_t> content);

// ---- form data

// A graphic's own data (its file stream). An empty graphic gives no bytes.
TBytes WriteGraphicData(const TGraphic& graphic);
// Loads a graphic's own data (a lone 4-byte length prefix is skipped); no
// bytes empty the graphic. Raises EInvalidGraphic with sourceName and the reason.
void ReadGraphicData(TGraphic& graphic, std::span<const uint8_t> bytes, const String& sourceName = "");
// A picture's data: null or empty gives no bytes.
TBytes WritePictureData(const TGraphic* graphic);
// Null for empty data; EInvalidGraphic for an unknown class or bad data.
std::unique_ptr<TGraphic> ReadPictureData(std::span<const uint8_t> bytes, const String& sourceName = "");

// ---- the picture

class TPicture : public TPersistent {
  VELMORA_CLASS(TPicture, TPersistent)
 public:
  TPicture();
  ~TPicture() override;

  // The graphic (null when the picture is empty).
  TGraphic* Graphic() const { return FGraphic.get(); }
  // Copies the value into a new graphic of its class (null clears).
  void SetGraphic(const TGraphic* value);
  // Takes the graphic over.
  void SetGraphic(std::unique_ptr<TGraphic> value);
  // The picture as a bitmap. An empty picture gets a new empty bitmap; any
  // other graphic (a JPEG image) is replaced by a bitmap of its decoded
  // pixels, so the picture stays the same.
  TBitmap& Bitmap();

  int Width() const;
  int Height() const;
  bool Empty() const { return !FGraphic || FGraphic->Empty(); }

  // Chooses the class by content, then extension (.bmp, .jpg, .jpeg). An
  // unknown kind, a missing or a damaged file raises EInvalidGraphic
  // "<file>: <reason>" and leaves the picture as it was.
  void LoadFromFile(const String& fileName);
  // Saves the graphic in its own format; an empty picture writes nothing.
  void SaveToFile(const String& fileName) const;

  // A TPicture or a TGraphic (copied), or null (clears).
  void Assign(const TPersistent* source) override;

  // The form data property "Data" (layout above).
  TBytes Data() const { return WritePictureData(FGraphic.get()); }
  void SetData(const TBytes& bytes);

  TNotifyEvent OnChange;

 protected:
  void AssignTo(TPersistent* dest) const override;
  virtual void Changed();

 private:
  void Adopt(std::unique_ptr<TGraphic> graphic);

  std::unique_ptr<TGraphic> FGraphic;
};

}  // namespace velmora
