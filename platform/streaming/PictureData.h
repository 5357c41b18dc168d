#pragma once
// The binary layout of graphic data in form data ({hex} blocks), shared by the
// graphics layer's Data properties:
//
//   a graphic property (TBitmap, TJPEGImage):   the graphic's file stream
//                                              (a BMP file, a JPEG file)
//   a picture property (TPicture):              [n] [class name: n bytes] [file stream]
//
// n is one byte (1..255) and the class name is an identifier ("TBitmap",
// "TJPEGImage") that the picture looks up in the class registry. An empty
// graphic or picture stores no data at all, so it is not written. Example:
// a picture holding a bitmap is {07 54 42 69 74 6D 61 70 42 4D ...}, that is
// 7, "TBitmap", then "BM..." and the rest of the BMP file.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

namespace velmora {

struct TPictureData {
  String ClassName;           // empty: an empty picture
  std::vector<uint8_t> Data;  // the graphic's file stream
};

std::vector<uint8_t> EncodePictureData(std::string_view className, std::span<const uint8_t> graphicData);
// Raises EReadError with the reason for a malformed block: a class name
// running past the end or holding other characters than an identifier.
TPictureData DecodePictureData(std::span<const uint8_t> bytes);

}  // namespace velmora
