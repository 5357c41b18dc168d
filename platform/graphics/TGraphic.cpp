// TGraphic: change notification and file loading shared by every picture class.
#include "platform/graphics/TGraphic.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/base/Properties.h"
#include "platform/base/Streams.h"

namespace velmora {

// Keeps the change state of a picture and moves whole files through memory streams, so that a
// derived class supplies only the stream code.
VELMORA_REGISTER_CLASS(TGraphic)

TGraphic::TGraphic() = default;
TGraphic::~TGraphic() = default;

void TGraphic::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed();
}

void TGraphic::Changed() {
  // Set before the event, so a handler already sees Modified() as true.
  FModified = true;
  if (OnChange) OnChange(this);
}

void TGraphic::LoadFromFile(const String& fileName) {
  std::vector<uint8_t> bytes;
  try {
    bytes = ReadFileBytes(fileName);
  } catch (const Exception& e) {
    // Read errors become EInvalidGraphic, giving callers one exception type for unreadable and bad
    // files.
    throw EInvalidGraphic(fileName + ": " + e.Message());
  }
  if (bytes.empty()) throw EInvalidGraphic(fileName + ": the file is empty");
  TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  // Writing left the position at the end, where the loader would find no data.
  stream.SetPosition(0);
  try {
    LoadFromStream(stream);
  } catch (const EInvalidGraphic& e) {
    // Name the file unless the decoder already did.
    if (e.Message().rfind(fileName, 0) == 0) throw;
    throw EInvalidGraphic(fileName + ": " + e.Message());
  }
}

void TGraphic::SaveToFile(const String& fileName) const {
  TMemoryStream stream;
  // Encoding finishes in memory first, so an exception there leaves an existing file untouched.
  SaveToStream(stream);
  WriteFileBytes(fileName, stream.Memory(), size_t(stream.Size()));
}

}  // namespace velmora
