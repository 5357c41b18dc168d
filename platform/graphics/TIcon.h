#pragma once
// TIcon: a picture with alpha, in one or more sizes (the pictures of an icon
// file), and the handle (HICON) that windows and DrawIconEx know it by.
//
// Loads ICO files (1, 4, 8, 24 and 32-bit entries with their masks, and PNG
// entries) and PNG files; saves ICO files. Pixels are premultiplied (see
// Icons.h). Width and Height are those of the picture nearest the asked size
// (SetWidth/SetHeight, 32 x 32 unless set), the one Draw() starts from when
// no better size is asked. An icon without pictures is Empty(): DrawIconEx
// shows the default application icon for it.
//
// The handle is made on first use and lives as long as the icon; it names
// whatever pictures the icon holds at the time it is drawn, so windows keep
// their handle when the icon loads new pictures (OnChange tells them).
#include <span>
#include <vector>

#include "platform/base/Properties.h"
#include "platform/graphics/Icons.h"
#include "platform/graphics/TGraphic.h"

namespace velmora {

class TIcon : public TGraphic {
  VELMORA_CLASS(TIcon, TGraphic)
 public:
  TIcon();
  ~TIcon() override;
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  int Width() const override;
  int Height() const override;
  // The size asked of the icon (1..kMaxIconSide); changes no picture.
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  bool Empty() const override { return FImages.empty(); }

  const std::vector<TIconImage>& Images() const { return FImages; }
  // Replaces the pictures (checked as EncodeIco checks them: EInvalidGraphic,
  // nothing changes then).
  void SetImages(std::vector<TIconImage> images);
  // The picture nearest width x height, null for an empty icon. Nearest:
  // the least |dw| + |dh|; on a tie the larger picture (shrinking keeps
  // detail), then the deeper one.
  const TIconImage* Nearest(int width, int height) const;

  HICON Handle() const;

  void Assign(const TPersistent* source) override;
  void Assign(const TIcon& source);
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  // ICO data, or a PNG file (one picture).
  void LoadFromStream(TStream& stream) override;
  void LoadFromBytes(std::span<const uint8_t> data, const String& sourceName = {});
  // ICO data (nothing for an empty icon).
  void SaveToStream(TStream& stream) const override;

  // The ICO bytes, for the published "Data" property of form data.
  TBytes SaveData() const;
  void LoadData(const TBytes& data);

 private:
  std::vector<TIconImage> FImages;
  int FAskedWidth = 32;
  int FAskedHeight = 32;
  mutable HICON FHandle = 0;
};

}  // namespace velmora
