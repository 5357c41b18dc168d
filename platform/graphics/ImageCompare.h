#pragma once
// Exact image comparison for golden-image tests.
//
//   TGoldenResult r = MatchGoldenImage(bitmap, VELMORA_TEST_DATA "/golden/button.png");
//   EXPECT_TRUE(r.Ok) << r.Message;
//
// A missing reference is written and the check passes (the message says
// so), unless the options require references. A mismatch writes the actual
// picture as "<name>_err.png" and a diff as "<name>_diff.png" beside the
// reference, or into the options' failure folder together with a copy of
// the reference as "<name>_ref.png" (in the diff, differing pixels are red,
// the box around them blue and equal ones a faint grey of the reference),
// and reports the first differing pixel, their count and their box. With
// VELMORA_UPDATE_IMAGES=1 in the environment every reference is rewritten
// from the actual picture: rebuild them only on purpose.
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
  TRect Bounds;           // the smallest box holding every differing pixel
  uint32_t Expected = 0;  // its colours as 0xRRGGBB
  uint32_t Actual = 0;
  TSize ExpectedSize, ActualSize;

  // "same", "size 4 x 3 differs from 5 x 3", or "2 pixels differ, first at
  // (1, 0): expected #FF0000, actual #00FF00; all within (1, 0)-(3, 1)"
  // (the box's right and bottom exclusive).
  String Describe() const;
};

TImageDiff CompareImages(const TRgbImage& expected, const TRgbImage& actual);
TImageDiff CompareBitmaps(const TBitmap& expected, const TBitmap& actual);
// Same-sized images: differing pixels red, equal ones a faint grey, and a
// blue box two pixels outside the differing ones, so that a few changed
// pixels in a large picture are found at a glance.
TRgbImage MakeDiffImage(const TRgbImage& expected, const TRgbImage& actual);

struct TGoldenResult {
  bool Ok = false;
  String Message;
};

struct TGoldenOptions {
  // Where a mismatch leaves its pictures; empty: beside the reference.
  String FailureFolder;
  // The failure pictures' name; empty: the reference's. Two checks against
  // one reference keep their pictures apart this way.
  String FailureName;
  // A missing reference fails (while the images are not being rebuilt):
  // a check whose reference never reached the repository guards nothing.
  bool RequireReference = false;
};

bool UpdateImagesRequested();  // VELMORA_UPDATE_IMAGES=1
TGoldenResult MatchGoldenImage(const TBitmap& actual, const String& referencePng,
                               const TGoldenOptions& options = {});
TGoldenResult MatchGoldenImage(const TRgbImage& actual, const String& referencePng,
                               const TGoldenOptions& options = {});

}  // namespace velmora
