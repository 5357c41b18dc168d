#pragma once
// TImageList: a row of equally sized pictures addressed by index. An image is
// stored as 24-bit pixels with an optional key colour: AddMasked images skip
// the pixels of their key colour when drawn, plain Add images are opaque.
#include <memory>
#include <vector>

#include "platform/base/Colors.h"
#include "platform/base/Events.h"
#include "platform/base/TComponent.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

class TCanvas;

class TImageList : public TComponent {
  VELMORA_CLASS(TImageList, TComponent)
 public:
  explicit TImageList(TComponent* AOwner);
  ~TImageList() override;

  // Changing the size removes every image (they no longer fit).
  int Width() const { return FWidth; }
  void SetWidth(int v);
  int Height() const { return FHeight; }
  void SetHeight(int v);
  int Count() const { return static_cast<int>(FImages.size()); }
  // The colour behind images in GetBitmap; clNone = none.
  TColor BkColor() const { return FBkColor; }
  void SetBkColor(TColor v);

  // Cuts Image into Width-wide pictures (a narrower rest is dropped) and
  // appends them opaque. Returns the index of the first, -1 when none fit.
  int Add(TBitmap* Image);
  // As Add, the pixels of MaskColor being transparent.
  int AddMasked(TBitmap* Image, TColor MaskColor);
  void Delete(int Index);
  void Clear();

  // Draws the image with its top-left corner at (X, Y); a disabled image is
  // drawn in grey. Bad indexes draw nothing.
  void Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled = true);
  // Image becomes a Width x Height 24-bit picture: the background colour (or
  // the key colour of a masked image when there is none) with the image
  // over it. Returns false for a bad index (Image is left alone).
  bool GetBitmap(int Index, TBitmap* Image) const;

  TNotifyEvent OnChange;

 private:
  struct Entry {
    std::unique_ptr<TBitmap> Pixels;
    TColor Key = clNone;  // clNone: opaque
  };
  int AddCut(TBitmap* Image, TColor Key);
  void Changed();

  int FWidth = 16;
  int FHeight = 16;
  TColor FBkColor = clNone;
  std::vector<Entry> FImages;
};

}  // namespace velmora
