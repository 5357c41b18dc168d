#pragma once
// JPEG images over libjpeg-turbo.
//
// The codec functions work on bytes and 24-bit pixels (TRgbImage, see
// BmpCodec.h). Decoding always uses the integer slow transform with fancy
// upsampling, so pixels are the same on every machine; greyscale decoding
// takes the decoder's luminance and gives three equal channels. Damaged data
// raises EInvalidGraphic "<source>: <reason>" ("back.jpg: the JPEG file ends
// before its picture does"); data that libjpeg would only warn about (a
// truncated file, a bad Huffman code) is refused the same way rather than
// shown padded with grey.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/base/PropInfo.h"
#include "platform/graphics/BmpCodec.h"
#include "platform/graphics/TGraphic.h"

namespace velmora {

struct TJpegInfo {
  int Width = 0;
  int Height = 0;
  int Components = 0;  // 1 grey, 3 colour, 4 CMYK
};

// True when the bytes start with the JPEG start-of-image marker.
bool IsJpegData(std::span<const uint8_t> data);

// Reads the header only (size limits checked as for decoding).
TJpegInfo ReadJpegInfo(std::span<const uint8_t> data, const String& sourceName);

// Decodes the whole image (colour, grey or CMYK files) into B, G, R rows.
TRgbImage DecodeJpeg(std::span<const uint8_t> data, bool grayscale, const String& sourceName);

// Encodes B, G, R rows (top-down, `stride` bytes apart) with a quality of
// 1..100 (clamped); grayscale writes a one-channel file.
std::vector<uint8_t> EncodeJpeg(const uint8_t* pixels, int width, int height, ptrdiff_t stride, int quality,
                                bool grayscale);
std::vector<uint8_t> EncodeJpeg(const TRgbImage& image, int quality, bool grayscale = false);

class TBitmap;

// A JPEG image: the compressed file data plus a decoded 24-bit bitmap made
// on demand. Loading decodes once to validate, so a damaged file raises
// there (and leaves the image as it was), never later while painting.
// Grayscale is a decoding option: setting it after loading re-decodes on
// the next use. Assign accepts a TJPEGImage (copies the data) or a TBitmap
// (compressed at once with CompressionQuality, and with Grayscale as a
// one-channel file); assigning a TJPEGImage to a TBitmap gives the
// decoded pf24bit pixels.
class TJPEGImage : public TGraphic {
  VELMORA_CLASS(TJPEGImage, TGraphic)
 public:
  TJPEGImage();
  ~TJPEGImage() override;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  // The size of a JPEG image follows its data: both raise
  // EInvalidGraphicOperation "Cannot change the size of a JPEG image".
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  bool Empty() const override { return FData.empty(); }

  bool Grayscale() const { return FGrayscale; }
  void SetGrayscale(bool value);
  // 1..100 (clamped), default 90: used when a bitmap is compressed.
  int CompressionQuality() const { return FQuality; }
  void SetCompressionQuality(int value);

  // The compressed file data (empty for an empty image).
  const std::vector<uint8_t>& Data() const { return FData; }
  // The decoded picture (pf24bit); an empty bitmap for an empty image or,
  // should a re-decode fail, for an image that cannot be shown.
  const TBitmap& Bitmap() const;
  // Decodes now if the bitmap is not there yet.
  void DIBNeeded() const { Bitmap(); }

  void Draw(TCanvas& canvas, const TRect& rect) const override;
  // Reads from the position to the end of the stream.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  // Replaces the image with JPEG file data; sourceName names it in errors.
  void LoadFromBytes(std::span<const uint8_t> data, const String& sourceName);

  // The form data property "Data": the JPEG file stream (see TPicture.h);
  // no bytes for an empty image, and no bytes empty it.
  TBytes SaveData() const { return FData; }
  void LoadData(const TBytes& data);

  void Assign(const TPersistent* source) override;
  void Assign(const TJPEGImage& source);
  void Assign(const TBitmap& source);

 protected:
  void AssignTo(TPersistent* dest) const override;

 private:
  std::vector<uint8_t> FData;
  int FWidth = 0;
  int FHeight = 0;
  bool FGrayscale = false;
  int FQuality = 90;
  mutable std::unique_ptr<TBitmap> FBitmap;  // decoded on demand
};

}  // namespace velmora
