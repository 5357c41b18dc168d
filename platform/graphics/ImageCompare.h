#pragma once
// Exact image comparison for golden-image tests.
//
//   TGoldenResult r = MatchGoldenImage(bitmap, VELMORA_TEST_DATA "/golden/button.png");
//   EXPECT_TRUE(r.Ok) << r.Message;
//
// A missing reference is written and the check passes (the message says
// so). A mismatch writes the actual picture as "<name>_err.png" and a diff
// as "<name>_diff.png" beside the reference (differing pixels red, equal
// ones a faint grey of the reference) and reports the first differing
// pixel. With VELMORA_UPDATE_IMAGES=1 in the environment every reference
// is rewritten from the actual picture: rebuild them only on purpose.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/graphics/BmpCodec.h"

namespace velmora {

class TBitmap;

struct TImageDiff {
  bool Same = true;
  bool SizeDiffers = false;
  int64_t DifferentPixels = 0;
  TPoint First{-1, -1};   // the first differing pixel, rows top to bottom
  uint32_t Expected = 0;  // its colours as 0xRRGGBB
  uint32_t Actual = 0;
  TSize ExpectedSize, ActualSize;

  // "same", "size 4 x 3 differs from 5 x 3", or
  // "2 pixels differ, first at (1, 0): expected #FF0000, actual #00FF00".
  String Describe() const;
};

TImageDiff CompareImages(const TRgbImage& expected, const TRgbImage& actual);
TImageDiff CompareBitmaps(const TBitmap& expected, const TBitmap& actual);
// Same-sized images: differing pixels red, equal ones a faint grey.
TRgbImage MakeDiffImage(const TRgbImage& expected, const TRgbImage& actual);

struct TGoldenResult {
  bool Ok = false;
  String Message;
};

bool UpdateImagesRequested();  // VELMORA_UPDATE_IMAGES=1
TGoldenResult MatchGoldenImage(const TBitmap& actual, const String& referencePng);
TGoldenResult MatchGoldenImage(const TRgbImage& actual, const String& referencePng);

}  // namespace velmora
