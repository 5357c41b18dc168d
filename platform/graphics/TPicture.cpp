// TPicture: one owned graphic, its change events, files and form data.
#include "platform/graphics/TPicture.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/Properties.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora {

// Owns at most one graphic and passes that graphic's change events on as its own. Loading, form
// data, assignment and conversion to a bitmap all replace the graphic through Adopt, which rewires
// OnChange and then reports the change. Replacements are built and filled before Adopt runs, so an
// exception while making one leaves the current graphic in place.
VELMORA_REGISTER_CLASS(TPicture, Publish::Binary("Data", &TPicture::Data, &TPicture::SetData))

TPicture::TPicture() = default;

TPicture::~TPicture() {
  // The handler captures this, so it is cut before the member graphic is destroyed.
  if (FGraphic) FGraphic->OnChange = nullptr;
}

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

// The picture hears its graphic's changes for as long as it owns it.
void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  if (FGraphic) FGraphic->OnChange = nullptr;
  FGraphic = std::move(graphic);
  if (FGraphic) FGraphic->OnChange = [this](TObject*) { Changed(); };
  Changed();
}

void TPicture::SetGraphic(std::unique_ptr<TGraphic> value) {
  Adopt(std::move(value));
}

void TPicture::SetGraphic(const TGraphic* value) {
  if (!value) return Adopt(nullptr);
  // Passing the picture its own graphic neither copies it nor fires a change.
  if (value == FGraphic.get()) return;
  const TGraphicClassInfo* c = GraphicClassOf(*value);
  if (!c) RaiseInvalidGraphic("", "unknown graphic class " + value->ClassName());
  std::unique_ptr<TGraphic> copy = c->Create();
  copy->Assign(value);
  Adopt(std::move(copy));
}

// Any other graphic is replaced by a bitmap, which fires Changed; a JPEG's compressed data is gone
// afterwards. The reference lasts only until the next Adopt.
TBitmap& TPicture::Bitmap() {
  if (auto* bitmap = dynamic_cast<TBitmap*>(FGraphic.get())) return *bitmap;
  auto bitmap = std::make_unique<TBitmap>();
  if (FGraphic && !FGraphic->Empty()) bitmap->Assign(FGraphic.get());  // a JPEG gives its pixels
  // Taken before the move empties the pointer; the bitmap itself stays at the same address.
  TBitmap& result = *bitmap;
  Adopt(std::move(bitmap));
  return result;
}

int TPicture::Width() const {
  return FGraphic ? FGraphic->Width() : 0;
}
int TPicture::Height() const {
  return FGraphic ? FGraphic->Height() : 0;
}

void TPicture::LoadFromFile(const String& fileName) {
  const std::vector<uint8_t> bytes = ReadImageFile(fileName);
  if (bytes.empty()) RaiseInvalidGraphic(fileName, "the file is empty");
  const TGraphicClassInfo* c = GraphicClassForFile(fileName, bytes);
  if (!c) {
    const String ext = ExtractFileExt(fileName);
    RaiseInvalidGraphic(fileName,
                        "unknown picture file extension (" + (ext.empty() ? String("none") : ext) + ")");
  }
  std::unique_ptr<TGraphic> graphic = c->Create();
  c->Load(*graphic, bytes, fileName);
  Adopt(std::move(graphic));
}

void TPicture::SaveToFile(const String& fileName) const {
  // With no graphic or an empty one, this returns silently and writes nothing.
  if (FGraphic && !FGraphic->Empty()) FGraphic->SaveToFile(fileName);
}

void TPicture::Assign(const TPersistent* source) {
  if (!source) return Adopt(nullptr);
  if (auto* picture = dynamic_cast<const TPicture*>(source)) {
    // A source picture without a graphic passes null, which clears this one.
    if (picture != this) SetGraphic(picture->Graphic());
    return;
  }
  if (auto* graphic = dynamic_cast<const TGraphic*>(source)) return SetGraphic(graphic);
  TPersistent::Assign(source);
}

void TPicture::AssignTo(TPersistent* dest) const {
  if (auto* graphic = dynamic_cast<TGraphic*>(dest); graphic && FGraphic) {
    graphic->Assign(FGraphic.get());
    return;
  }
  TPersistent::AssignTo(dest);
}

void TPicture::SetData(const TBytes& bytes) {
  Adopt(ReadPictureData(bytes));
}

}  // namespace velmora
