/*
 * Cuts bitmaps into pictures of one size, keeps its own copies and draws them by index. Add and
 * AddMasked both go through AddCut and differ just in the key colour, which is stored with each
 * picture and later steers Draw and GetBitmap. Both of these take it for granted that a stored
 * picture measures FWidth by FHeight, which is why a new size empties the list.
 */
#include "platform/controls/TImageList.h"

#include "platform/base/Properties.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TImageList, Publish::Integer("Width", &TImageList::Width, &TImageList::SetWidth, 16),
                       Publish::Integer("Height", &TImageList::Height, &TImageList::SetHeight, 16),
                       Publish::Color("BkColor", &TImageList::BkColor, &TImageList::SetBkColor, clNone))

namespace {

// The luminance grey of a 24-bit pixel, used for disabled images.
uint8_t GreyOf(const uint8_t* p) {
  // The bytes lie in the order blue, green, red. The weights add up to 256, so the shift by 8
  // divides by their sum and white (255, 255, 255) stays 255.
  return static_cast<uint8_t>((p[0] * 29 + p[1] * 150 + p[2] * 77) >> 8);
}

}  // namespace

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

TImageList::~TImageList() = default;

void TImageList::SetWidth(int v) {
  if (v < 1 || v == FWidth) return;
  FWidth = v;
  // On an empty list Clear returns early, so a new size alone does not raise OnChange.
  Clear();
}

void TImageList::SetHeight(int v) {
  if (v < 1 || v == FHeight) return;
  FHeight = v;
  Clear();
}

void TImageList::SetBkColor(TColor v) {
  if (v == FBkColor) return;
  FBkColor = v;
  Changed();
}

void TImageList::Changed() {
  if (OnChange) OnChange(this);
}

int TImageList::Add(TBitmap* Image) {
  return AddCut(Image, clNone);
}

int TImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  // The key is later compared with plain RGB pixels, so a system colour has to be resolved here.
  // clNone is kept as it is because it marks an opaque image.
  return AddCut(Image, MaskColor == clNone ? clNone : ColorToRGB(MaskColor));
}

int TImageList::AddCut(TBitmap* Image, TColor Key) {
  if (!Image || Image->Empty() || Image->Height() < 1) return -1;
  TBitmap source;
  // The conversion to 24 bits is done on a copy, which leaves the caller's bitmap in its own
  // format.
  source.Assign(*Image);
  source.SetPixelFormat(pf24bit);
  int first = Count();
  int rows = std::min(FHeight, source.Height());
  // With a width of 16, an image 40 wide gives pictures at 0 and 16; the last 8 columns do not
  // fill a picture. Rows beyond FHeight are cut off.
  for (int x0 = 0; x0 + FWidth <= source.Width(); x0 += FWidth) {
    auto pixels = std::make_unique<TBitmap>(FWidth, FHeight, pf24bit);
    for (int y = 0; y < rows; ++y) std::copy_n(source.ScanLine(y) + x0 * 3, FWidth * 3, pixels->ScanLine(y));
    FImages.push_back({std::move(pixels), Key});
  }
  if (Count() == first) return -1;
  Changed();
  return first;
}

void TImageList::Delete(int Index) {
  if (Index < 0 || Index >= Count()) return;
  // The images behind the deleted one move down by one index.
  FImages.erase(FImages.begin() + Index);
  Changed();
}

void TImageList::Clear() {
  if (FImages.empty()) return;
  FImages.clear();
  Changed();
}

void TImageList::Draw(TCanvas& Canvas, int X, int Y, int Index, bool Enabled) {
  if (Index < 0 || Index >= Count()) return;
  const Entry& e = FImages[static_cast<size_t>(Index)];
  TBitmap* src = e.Pixels.get();
  TBitmap grey;
  if (!Enabled) {
    grey.Assign(*src);
    for (int y = 0; y < grey.Height(); ++y) {
      uint8_t* p = grey.ScanLine(y);
      const uint8_t* k = src->ScanLine(y);
      for (int x = 0; x < grey.Width(); ++x, p += 3, k += 3) {
        // Key pixels keep their colour in the grey copy; otherwise TransparentBlt would no longer
        // recognise them and would paint them.
        bool isKey = e.Key != clNone && RGB(k[2], k[1], k[0]) == e.Key;
        if (!isKey) p[0] = p[1] = p[2] = GreyOf(k);
      }
    }
    src = &grey;
  }
  HDC dst = Canvas.Handle();
  if (e.Key == clNone)
    BitBlt(dst, X, Y, FWidth, FHeight, src->DCHandle(), 0, 0, SRCCOPY);
  else
    TransparentBlt(dst, X, Y, FWidth, FHeight, src->DCHandle(), 0, 0, FWidth, FHeight, e.Key);
}

bool TImageList::GetBitmap(int Index, TBitmap* Image) const {
  if (!Image || Index < 0 || Index >= Count()) return false;
  const Entry& e = FImages[static_cast<size_t>(Index)];
  Image->SetPixelFormat(pf24bit);
  Image->SetSize(FWidth, FHeight);
  TColor back = FBkColor != clNone ? ColorToRGB(FBkColor) : e.Key;
  // Reached when there is neither a background nor a key, so no pixel needs replacing and the
  // picture is copied whole.
  if (back == clNone) {
    Image->Assign(*e.Pixels);
    return true;
  }
  uint8_t b = static_cast<uint8_t>(GetBValue(back)), g = static_cast<uint8_t>(GetGValue(back)),
          r = static_cast<uint8_t>(GetRValue(back));
  for (int y = 0; y < FHeight; ++y) {
    const uint8_t* s = e.Pixels->ScanLine(y);
    uint8_t* d = Image->ScanLine(y);
    for (int x = 0; x < FWidth; ++x, s += 3, d += 3) {
      bool isKey = e.Key != clNone && RGB(s[2], s[1], s[0]) == e.Key;
      d[0] = isKey ? b : s[0];
      d[1] = isKey ? g : s[1];
      d[2] = isKey ? r : s[2];
    }
  }
  Image->PixelsChanged();
  return true;
}

}  // namespace velmora
