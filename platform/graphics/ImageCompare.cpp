// Golden-image comparison: exact, with error and diff pictures on mismatch.
#include "platform/graphics/ImageCompare.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {
namespace {

// Decides whether a picture equals a reference PNG, pixel for pixel. MatchGoldenImage either
// writes the reference or decodes it and passes both pictures to CompareImages; Describe turns the
// result into text and, at equal sizes, MakeDiffImage turns the pictures into a third one. The
// TBitmap overloads convert first and then take the same path. Pixels lie blue first in memory, so
// the third byte goes on top to give 0xRRGGBB.
uint32_t ColorAt(const TRgbImage& img, int x, int y) {
  const uint8_t* p = img.Row(y) + 3 * x;
  return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

String Hex(uint32_t rgb) {
  // Exactly "#", six digits and the terminating zero; the mask below keeps the number to six
  // digits.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", unsigned(rgb & 0xFFFFFF));
  return buf;
}

// "dir/name.png" -> "dir/name_err.png"
String Sibling(const String& reference, const char* suffix) {
  const size_t dot = reference.rfind('.');
  const size_t slash = reference.find_last_of("/\\");
  // A dot before the last slash belongs to a folder, not to an extension: "a.b/name" becomes
  // "a.b/name_err.png".
  if (dot == String::npos || (slash != String::npos && dot < slash)) return reference + suffix + ".png";
  return reference.substr(0, dot) + suffix + reference.substr(dot);
}

}  // namespace

String TImageDiff::Describe() const {
  if (Same) return "same";
  // Tested before the pixel wording because CompareImages returns early on a size mismatch,
  // leaving the count at 0 and First at (-1, -1).
  if (SizeDiffers)
    return "size " + std::to_string(ActualSize.cx) + " x " + std::to_string(ActualSize.cy) +
           " differs from " + std::to_string(ExpectedSize.cx) + " x " + std::to_string(ExpectedSize.cy);
  return std::to_string(DifferentPixels) + (DifferentPixels == 1 ? " pixel differs" : " pixels differ") +
         ", first at (" + std::to_string(First.X) + ", " + std::to_string(First.Y) + "): expected " +
         Hex(Expected) + ", actual " + Hex(Actual);
}

TImageDiff CompareImages(const TRgbImage& expected, const TRgbImage& actual) {
  TImageDiff d;
  d.ExpectedSize = {expected.Width, expected.Height};
  d.ActualSize = {actual.Width, actual.Height};
  if (expected.Width != actual.Width || expected.Height != actual.Height) {
    d.Same = false;
    d.SizeDiffers = true;
    return d;
  }
  for (int y = 0; y < expected.Height; ++y) {
    // Equal rows are skipped whole; only a row with some differing byte is searched pixel by
    // pixel.
    if (std::memcmp(expected.Row(y), actual.Row(y), expected.RowBytes()) == 0) continue;
    for (int x = 0; x < expected.Width; ++x) {
      const uint32_t e = ColorAt(expected, x, y), a = ColorAt(actual, x, y);
      if (e == a) continue;
      // Same is still true only at the first difference, so the position and both colours are
      // recorded once while the count goes on.
      if (d.Same) {
        d.Same = false;
        d.First = {x, y};
        d.Expected = e;
        d.Actual = a;
      }
      ++d.DifferentPixels;
    }
  }
  return d;
}

TImageDiff CompareBitmaps(const TBitmap& expected, const TBitmap& actual) {
  return CompareImages(RgbImageFromBitmap(expected), RgbImageFromBitmap(actual));
}

TRgbImage MakeDiffImage(const TRgbImage& expected, const TRgbImage& actual) {
  // The copy supplies both the size and the expected pixels, each read before it is overwritten.
  // The loops run over this size for both pictures, so actual must be at least as large.
  TRgbImage diff = expected;
  for (int y = 0; y < diff.Height; ++y) {
    uint8_t* d = diff.Row(y);
    const uint8_t* a = actual.Row(y);
    for (int x = 0; x < diff.Width; ++x, d += 3, a += 3) {
      // The grey runs from 192 for black to 255 for white, since 765 / 12 is 63; pure red gives
      // 192 + 21 = 213. Equal channels can never look like the red mark.
      if (d[0] == a[0] && d[1] == a[1] && d[2] == a[2]) {
        // A faint grey keeps the picture recognisable behind the red.
        const uint8_t grey = uint8_t(192 + (d[0] + d[1] + d[2]) / 12);
        d[0] = d[1] = d[2] = grey;
      } else {
        d[0] = 0;
        d[1] = 0;
        d[2] = 255;
      }
    }
  }
  return diff;
}

bool UpdateImagesRequested() {
  const char* v = std::getenv("VELMORA_UPDATE_IMAGES");
  // Only the exact text "1" counts; an unset variable, "0" or "true" leaves the references alone.
  return v && std::strcmp(v, "1") == 0;
}

TGoldenResult MatchGoldenImage(const TRgbImage& actual, const String& referencePng) {
  const String errFile = Sibling(referencePng, "_err"), diffFile = Sibling(referencePng, "_diff");
  // Read before the write below creates the file, so that the message can tell a rewritten
  // reference from a new one.
  const bool exists = FileExists(referencePng);
  if (!exists || UpdateImagesRequested()) {
    ForceDirectories(ExtractFileDir(referencePng));
    WriteImageFile(referencePng, EncodePng(actual));
    // Pictures left by an earlier mismatch no longer apply once the reference is replaced.
    DeleteFile(errFile);
    DeleteFile(diffFile);
    return {true, (exists ? "rewrote reference " : "created missing reference ") + referencePng};
  }
  TRgbImage expected;
  try {
    expected = DecodePng(ReadImageFile(referencePng), referencePng);
  } catch (const EInvalidGraphic& e) {
    // A reference that raises EInvalidGraphic fails the check with that message and is not
    // overwritten; other exceptions pass to the caller.
    return {false, e.Message()};
  }
  const TImageDiff diff = CompareImages(expected, actual);
  if (diff.Same) {
    DeleteFile(errFile);
    DeleteFile(diffFile);
    return {true, "same as " + referencePng};
  }
  WriteImageFile(errFile, EncodePng(actual));
  String message = referencePng + ": " + diff.Describe() + "; actual picture in " + errFile;
  // Pictures of different sizes have no pixel-to-pixel match, so only the actual picture is
  // written for them.
  if (!diff.SizeDiffers) {
    WriteImageFile(diffFile, EncodePng(MakeDiffImage(expected, actual)));
    message += ", diff in " + diffFile;
  }
  return {false, message + " (VELMORA_UPDATE_IMAGES=1 rewrites the reference)"};
}

TGoldenResult MatchGoldenImage(const TBitmap& actual, const String& referencePng) {
  return MatchGoldenImage(RgbImageFromBitmap(actual), referencePng);
}

}  // namespace velmora
