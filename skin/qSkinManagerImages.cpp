// Replacing one image of the active skin at run time.
#include "foundation/qUtils.h"
#include "platform/base/Files.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"
#include "skin/qSkinFolders.h"
#include "skin/qSkinManager.h"

namespace velmora {

namespace {

// The entry (section, property) itself, without inheritance; -1 if none.
template <typename Entries>
int FindOwnEntry(const Entries& list, const String& section, const String& property) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].SectionName == section && list[i].PropertyName == property) return static_cast<int>(i);
  return -1;
}

template <typename Entries>
void RemoveOwnEntry(Entries& list, const String& section, const String& property) {
  const int i = FindOwnEntry(list, section, property);
  if (i >= 0) list.erase(list.begin() + i);
}

// The file as a 24-bit bitmap, or nullptr when it has no picture.
std::unique_ptr<TBitmap> LoadBitmapFile(const String& file) {
  auto bmp = std::make_unique<TBitmap>();
  bmp->LoadFromBytes(ReadFileBytes(file, kSkinImageMaxBytes), file);
  return SkinBitmapOf(std::move(bmp));
}

std::unique_ptr<TJPEGImage> LoadJpegFile(const String& file) {
  auto img = std::make_unique<TJPEGImage>();
  img->LoadFromBytes(ReadFileBytes(file, kSkinImageMaxBytes), file);
  return img->Width() < 1 ? nullptr : std::move(img);
}

}  // namespace

// Every new image is loaded completely before any entry changes, so a file
// without a picture keeps the section's old image, and a section ends up
// with either a bitmap or a JPEG image under one key, never both.
bool TqSkinManager::SetSectionImage(const String& sectionName, const String& propertyName,
                                    const String& fileName) {
  if (!SkinData.Active || sectionName.empty() || propertyName.empty() || !FileExists(fileName)) return false;
  const String section = SkinUpperCase(sectionName);
  const String property = SkinUpperCase(propertyName);
  const bool isBitmap = NamesBitmap(fileName);
  const bool background = property == "IMAGEFILE" || property == "HOTIMAGEFILE";

  if (!background || isBitmap) {
    const int index = FindOwnEntry(MaskTable, section, property);
    if (!isBitmap || (!background && index < 0)) return false;
    std::unique_ptr<TBitmap> bmp = LoadBitmapFile(fileName);
    if (!bmp) return false;
    if (index >= 0) {
      MaskTable[static_cast<std::size_t>(index)].Bmp = std::move(bmp);
    } else {
      TqMaskData entry;
      entry.Bmp = std::move(bmp);
      entry.SectionName = section;
      entry.PropertyName = property;
      entry.TransparentColor = SkinTransparentColor;
      MaskTable.push_back(std::move(entry));
    }
    if (background) RemoveOwnEntry(PatternTable, section, property);
    SkinData.TablesChanged();
    return true;
  }

  // A background picture that is not a bitmap must be a JPEG image.
  if (!NamesJpeg(fileName)) return false;
  std::unique_ptr<TJPEGImage> img = LoadJpegFile(fileName);
  if (!img) return false;
  const int index = FindOwnEntry(PatternTable, section, property);
  if (index >= 0) {
    PatternTable[static_cast<std::size_t>(index)].Img = std::move(img);
  } else {
    TqPatternData entry;
    entry.Img = std::move(img);
    entry.SectionName = section;
    entry.PropertyName = property;
    PatternTable.push_back(std::move(entry));
  }
  RemoveOwnEntry(MaskTable, section, property);
  SkinData.TablesChanged();
  return true;
}

}  // namespace velmora
