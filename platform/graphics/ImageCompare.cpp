// Golden-image comparison: exact, with error and diff pictures on mismatch.
#include "platform/graphics/ImageCompare.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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

String PointText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// "dir/name.png" -> "dir/name_err.png", or "folder/name_err.png" with a
// failure folder, or "folder/other_err.png" with a failure name.
String Sibling(const String& reference, const TGoldenOptions& options, const char* suffix) {
  const size_t slash = reference.find_last_of("/\\");
  const String dir = slash == String::npos ? String() : reference.substr(0, slash + 1);
  String name = slash == String::npos ? reference : reference.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != String::npos) name.resize(dot);
  if (!options.FailureName.empty()) name = options.FailureName;
  const String& folder = options.FailureFolder;
  return (folder.empty() ? dir : IncludeTrailingPathDelimiter(folder)) + name + suffix + ".png";
}

}  // namespace

String TImageDiff::Describe() const {
  if (Same) return "same";
  if (SizeDiffers)
    return "size " + std::to_string(ActualSize.cx) + " x " + std::to_string(ActualSize.cy) +
           " differs from " + std::to_string(ExpectedSize.cx) + " x " + std::to_string(ExpectedSize.cy);
  return std::to_string(DifferentPixels) + (DifferentPixels == 1 ? " pixel differs" : " pixels differ") +
         ", first at " + PointText(First.X, First.Y) + ": expected " + Hex(Expected) + ", actual " +
         Hex(Actual) + "; all within " + PointText(Bounds.Left, Bounds.Top) + "-" +
         PointText(Bounds.Right, Bounds.Bottom);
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
    if (std::memcmp(expected.Row(y), actual.Row(y), expected.RowBytes()) == 0) continue;
    for (int x = 0; x < expected.Width; ++x) {
      const uint32_t e = ColorAt(expected, x, y), a = ColorAt(actual, x, y);
      if (e == a) continue;
      if (d.Same) {
        d.Same = false;
        d.First = {x, y};
        d.Expected = e;
        d.Actual = a;
        d.Bounds = {x, y, x + 1, y + 1};
      }
      d.Bounds.Left = std::min(d.Bounds.Left, x);
      d.Bounds.Right = std::max(d.Bounds.Right, x + 1);
      d.Bounds.Bottom = y + 1;
      ++d.DifferentPixels;
    }
  }
  return d;
}

TImageDiff CompareBitmaps(const TBitmap& expected, const TBitmap& actual) {
  return CompareImages(RgbImageFromBitmap(expected), RgbImageFromBitmap(actual));
}

TRgbImage MakeDiffImage(const TRgbImage& expected, const TRgbImage& actual) {
  TRgbImage diff = expected;
  std::vector<bool> changed(size_t(diff.Width) * size_t(std::max(diff.Height, 0)));
  TRect bounds;
  for (int y = 0; y < diff.Height; ++y) {
    uint8_t* d = diff.Row(y);
    const uint8_t* a = actual.Row(y);
    for (int x = 0; x < diff.Width; ++x, d += 3, a += 3) {
      if (d[0] == a[0] && d[1] == a[1] && d[2] == a[2]) {
        // A faint grey keeps the picture recognisable behind the red.
        const uint8_t grey = uint8_t(192 + (d[0] + d[1] + d[2]) / 12);
        d[0] = d[1] = d[2] = grey;
      } else {
        d[0] = 0;
        d[1] = 0;
        d[2] = 255;
        changed[size_t(y) * diff.Width + x] = true;
        bounds = bounds.IsEmpty() ? TRect{x, y, x + 1, y + 1} : bounds;
        bounds = {std::min(bounds.Left, x), bounds.Top, std::max(bounds.Right, x + 1), y + 1};
      }
    }
  }
  if (bounds.IsEmpty()) return diff;
  // The box, two pixels outside the changed ones, drawn over unchanged pixels only.
  const TRect box{bounds.Left - 2, bounds.Top - 2, bounds.Right + 1, bounds.Bottom + 1};
  const auto mark = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= diff.Width || y >= diff.Height || changed[size_t(y) * diff.Width + x]) return;
    uint8_t* p = diff.Row(y) + 3 * x;
    p[0] = 255, p[1] = 0, p[2] = 0;
  };
  for (int x = box.Left; x <= box.Right; ++x) mark(x, box.Top), mark(x, box.Bottom);
  for (int y = box.Top; y <= box.Bottom; ++y) mark(box.Left, y), mark(box.Right, y);
  return diff;
}

bool UpdateImagesRequested() {
  const char* v = std::getenv("VELMORA_UPDATE_IMAGES");
  // Only the exact text "1" counts; an unset variable, "0" or "true" leaves the references alone.
  return v && std::strcmp(v, "1") == 0;
}

namespace {

// The pictures a mismatch leaves behind, and their removal once it is gone.
struct TFailurePictures {
  String Ref, Err, Diff;
  TFailurePictures(const String& reference, const TGoldenOptions& options)
      : Ref(options.FailureFolder.empty() ? String() : Sibling(reference, options, "_ref")),
        Err(Sibling(reference, options, "_err")),
        Diff(Sibling(reference, options, "_diff")) {}
  void Remove() const {
    if (!Ref.empty()) DeleteFile(Ref);
    DeleteFile(Err);
    DeleteFile(Diff);
  }
};

}  // namespace

TGoldenResult MatchGoldenImage(const TRgbImage& actual, const String& referencePng,
                               const TGoldenOptions& options) {
  const TFailurePictures pictures(referencePng, options);
  const bool exists = FileExists(referencePng);
  const bool update = UpdateImagesRequested();
  if (!exists && !update && options.RequireReference) {
    pictures.Remove();
    if (!options.FailureFolder.empty()) {
      ForceDirectories(options.FailureFolder);
      WriteImageFile(pictures.Err, EncodePng(actual));
    }
    return {false, "no reference " + referencePng +
                       (options.FailureFolder.empty() ? "" : "; actual picture in " + pictures.Err) +
                       " (VELMORA_UPDATE_IMAGES=1 creates it)"};
  }
  if (!exists || update) {
    ForceDirectories(ExtractFileDir(referencePng));
    WriteImageFile(referencePng, EncodePng(actual));
    pictures.Remove();
    return {true, (exists ? "rewrote reference " : "created missing reference ") + referencePng};
  }
  TRgbImage expected;
  try {
    expected = DecodePng(ReadImageFile(referencePng), referencePng);
  } catch (const EInvalidGraphic& e) {
    return {false, e.Message()};
  }
  const TImageDiff diff = CompareImages(expected, actual);
  pictures.Remove();
  if (diff.Same) return {true, "same as " + referencePng};
  if (!options.FailureFolder.empty()) {
    ForceDirectories(options.FailureFolder);
    WriteImageFile(pictures.Ref, EncodePng(expected));
  }
  WriteImageFile(pictures.Err, EncodePng(actual));
  String message = referencePng + ": " + diff.Describe() + "; actual picture in " + pictures.Err;
  if (!diff.SizeDiffers) {
    WriteImageFile(pictures.Diff, EncodePng(MakeDiffImage(expected, actual)));
    message += ", diff in " + pictures.Diff;
  }
  if (!pictures.Ref.empty()) message += ", reference in " + pictures.Ref;
  return {false, message + " (VELMORA_UPDATE_IMAGES=1 rewrites the reference)"};
}

TGoldenResult MatchGoldenImage(const TBitmap& actual, const String& referencePng,
                               const TGoldenOptions& options) {
  return MatchGoldenImage(RgbImageFromBitmap(actual), referencePng, options);
}

}  // namespace velmora
