// The JPEG codec over libjpeg-turbo.
//
// libjpeg reports errors through a callback that must not return. Ours
// longjmps back into small "guarded" functions below, each of which sets
// the jump point and then makes libjpeg calls; they hold no C++ objects, so
// the jump skips no destructors. The C++ side owns the library state in a
// struct whose destructor releases it, and turns a failed step into
// EInvalidGraphic. Nothing is ever printed and the process never exits.
//
// Warnings: libjpeg only warns about corrupt or truncated data (and pads
// the image with grey). We treat those warnings as errors, so a damaged
// file is refused rather than shown half grey. Harmless notes (an unknown
// JFIF revision or Adobe transform code, a bad ICC marker) are ignored.
// A file that lacks only its end marker is whole: the source below supplies
// that marker once, quietly; data cut anywhere earlier still fails.
//
// Decoding uses the integer slow transform and fancy upsampling, so pixels
// are the same on every machine.
#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <memory>

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include "platform/base/Exceptions.h"
#include "platform/graphics/TJPEGImage.h"

namespace velmora {
namespace {

// A progressive file may hold any number of scans; damaged ones can repeat
// them endlessly. Real files have at most a few dozen.
constexpr int kMaxScans = 1000;
// libjpeg's own buffers (a progressive file keeps every coefficient: about
// 3 bytes per pixel); beyond this it fails instead of allocating.
constexpr long kMaxLibraryMemory = long(768) << 20;

struct ErrorManager {
  jpeg_error_mgr Base;
  jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX] = {};
};

// What a libjpeg error code means, in our words. libjpeg's own texts are
// not used: some carry bytes of the file ("starts with 0x.. 0x.."), and no
// message shows what a file holds.
const char* Reason(int code) {
  switch (code) {
    case JERR_NO_SOI:
      return "no JPEG picture: the file does not start with a JPEG start marker";
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
      return "the picture is too large for the JPEG codec";
    case JERR_INPUT_EOF:
    case JERR_INPUT_EMPTY:
    case JWRN_JPEG_EOF:
      return "the JPEG file ends before its picture does";
    case JERR_OUT_OF_MEMORY:
      return "the picture needs more memory than the JPEG codec allows";
    case JERR_NO_IMAGE:
    case JERR_EMPTY_IMAGE:
      return "the JPEG file holds no picture";
    case JERR_SOI_DUPLICATE:
    case JERR_SOF_DUPLICATE:
    case JERR_SOF_NO_SOS:
    case JERR_SOS_NO_SOF:
    case JERR_EOI_EXPECTED:
      return "the JPEG file's markers are out of order";
    case JERR_NO_HUFF_TABLE:
    case JERR_NO_QUANT_TABLE:
      return "the JPEG file lacks a table its picture needs";
    case JERR_SOF_UNSUPPORTED:
    case JERR_ARITH_NOTIMPL:
    case JERR_BAD_PRECISION:
    case JERR_NOT_COMPILED:
    case JERR_NOTIMPL:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_CCIR601_NOTIMPL:
    case JERR_FRACT_SAMPLE_NOTIMPL:
    case JERR_BAD_J_COLORSPACE:
    case JERR_BAD_IN_COLORSPACE:
    case JERR_COMPONENT_COUNT:
      return "the JPEG picture is coded in a way the codec does not read";
    default:
      return "the JPEG picture data is damaged";
  }
}

void OnError(j_common_ptr info) {
  auto* err = reinterpret_cast<ErrorManager*>(info->err);
  if (err->Message[0] == 0)
    std::snprintf(err->Message, sizeof err->Message, "%s", Reason(info->err->msg_code));
  longjmp(err->Jump, 1);
}

bool IsHarmlessWarning(int code) {
  return code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM || code == JWRN_BOGUS_ICC;
}

void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && !IsHarmlessWarning(info->err->msg_code)) OnError(info);
  // Trace messages (level >= 0) are dropped.
}

void OnOutput(j_common_ptr) {}

void OnProgress(j_common_ptr info) {
  if (!info->is_decompressor) return;
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(err->Message, sizeof err->Message, "the JPEG file has more than %d scans", kMaxScans);
    longjmp(err->Jump, 1);
  }
}

void InstallErrorManager(ErrorManager& err) {
  jpeg_std_error(&err.Base);
  err.Base.error_exit = OnError;
  err.Base.emit_message = OnMessage;
  err.Base.output_message = OnOutput;
}

// A memory source that, at the end of the data, supplies one end-of-image
// marker without a warning; asked again, it warns (and so fails).
const JOCTET kEndOfImage[2] = {0xFF, JPEG_EOI};

struct MemorySource {
  jpeg_source_mgr Base{};
  bool EndSupplied = false;
};

void SourceInit(j_decompress_ptr) {}
void SourceTerm(j_decompress_ptr) {}

boolean SourceFill(j_decompress_ptr info) {
  auto* src = reinterpret_cast<MemorySource*>(info->src);
  if (src->EndSupplied) WARNMS(info, JWRN_JPEG_EOF);
  src->EndSupplied = true;
  src->Base.next_input_byte = kEndOfImage;
  src->Base.bytes_in_buffer = sizeof kEndOfImage;
  return TRUE;
}

void SourceSkip(j_decompress_ptr info, long count) {
  jpeg_source_mgr* src = info->src;
  while (count > long(src->bytes_in_buffer)) {
    count -= long(src->bytes_in_buffer);
    SourceFill(info);
  }
  if (count > 0) {
    src->next_input_byte += count;
    src->bytes_in_buffer -= size_t(count);
  }
}

void InstallSource(j_decompress_ptr info, MemorySource& src, const uint8_t* data, size_t size) {
  src.Base.init_source = SourceInit;
  src.Base.fill_input_buffer = SourceFill;
  src.Base.skip_input_data = SourceSkip;
  src.Base.resync_to_restart = jpeg_resync_to_restart;
  src.Base.term_source = SourceTerm;
  src.Base.next_input_byte = data;
  src.Base.bytes_in_buffer = size;
  info->src = &src.Base;
}

struct Decoder {
  jpeg_decompress_struct Info{};
  ErrorManager Err;
  jpeg_progress_mgr Progress{};
  MemorySource Source;
  bool Created = false;
  ~Decoder() {
    if (Created) jpeg_destroy_decompress(&Info);
  }
};

struct Encoder {
  jpeg_compress_struct Info{};
  ErrorManager Err;
  unsigned char* Buffer = nullptr;
  unsigned long Size = 0;
  bool Created = false;
  ~Encoder() {
    if (Created) jpeg_destroy_compress(&Info);
    std::free(Buffer);
  }
};

// ---- guarded steps: no C++ objects live in these frames

bool GuardedReadHeader(Decoder* d, const uint8_t* data, size_t size) {
  if (setjmp(d->Err.Jump)) return false;
  jpeg_create_decompress(&d->Info);
  d->Created = true;
  d->Info.mem->max_memory_to_use = kMaxLibraryMemory;
  d->Progress.progress_monitor = OnProgress;
  d->Info.progress = &d->Progress;
  InstallSource(&d->Info, d->Source, data, size);
  jpeg_read_header(&d->Info, TRUE);
  return true;
}

bool GuardedStart(Decoder* d) {
  if (setjmp(d->Err.Jump)) return false;
  jpeg_start_decompress(&d->Info);
  return true;
}

// Reads rows up to `rowEnd`: straight into `out` when the output has at
// most three bytes per pixel, else through `scratch` (one CMYK row), then
// `convert` puts them in the B, G, R layout.
bool GuardedReadRows(Decoder* d, uint8_t* out, size_t stride, JDIMENSION rowEnd, uint8_t* scratch,
                     void (*convert)(const uint8_t*, uint8_t*, int, bool), bool gray) {
  if (setjmp(d->Err.Jump)) return false;
  while (d->Info.output_scanline < rowEnd) {
    uint8_t* row = out + size_t(d->Info.output_scanline) * stride;
    JSAMPROW target = scratch ? scratch : row;
    jpeg_read_scanlines(&d->Info, &target, 1);
    if (convert) convert(target, row, int(d->Info.output_width), gray);
  }
  return true;
}

bool GuardedFinish(Decoder* d) {
  if (setjmp(d->Err.Jump)) return false;
  jpeg_finish_decompress(&d->Info);
  return true;
}

bool GuardedEncode(Encoder* e, const uint8_t* pixels, int width, int height, ptrdiff_t stride, int quality,
                   bool gray) {
  if (setjmp(e->Err.Jump)) return false;
  jpeg_create_compress(&e->Info);
  e->Created = true;
  jpeg_mem_dest(&e->Info, &e->Buffer, &e->Size);
  e->Info.image_width = JDIMENSION(width);
  e->Info.image_height = JDIMENSION(height);
  e->Info.input_components = 3;
  e->Info.in_color_space = JCS_EXT_BGR;
  jpeg_set_defaults(&e->Info);
  if (gray) jpeg_set_colorspace(&e->Info, JCS_GRAYSCALE);
  jpeg_set_quality(&e->Info, quality, TRUE);
  e->Info.dct_method = JDCT_ISLOW;
  jpeg_start_compress(&e->Info, TRUE);
  while (e->Info.next_scanline < e->Info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(pixels + ptrdiff_t(e->Info.next_scanline) * stride);
    jpeg_write_scanlines(&e->Info, &row, 1);
  }
  jpeg_finish_compress(&e->Info);
  return true;
}

// ---- pixel conversions

uint8_t Luma(int r, int g, int b) {
  return uint8_t((299 * r + 587 * g + 114 * b + 500) / 1000);
}

// Grey rows are read into the start of the output row and spread in place,
// from the right so nothing is overwritten before it is read.
void SpreadGray(const uint8_t* src, uint8_t* dst, int width, bool) {
  for (int x = width - 1; x >= 0; --x) {
    const uint8_t v = src[x];
    dst[3 * x] = dst[3 * x + 1] = dst[3 * x + 2] = v;
  }
}

// Adobe writes CMYK inverted: each byte is 255 - ink, so the colour is
// channel * K / 255.
void CmykToBgr(const uint8_t* src, uint8_t* dst, int width, bool gray) {
  for (int x = 0; x < width; ++x, src += 4, dst += 3) {
    const int k = src[3];
    const int r = (src[0] * k + 127) / 255, g = (src[1] * k + 127) / 255, b = (src[2] * k + 127) / 255;
    if (gray) {
      dst[0] = dst[1] = dst[2] = Luma(r, g, b);
    } else {
      dst[0] = uint8_t(b);
      dst[1] = uint8_t(g);
      dst[2] = uint8_t(r);
    }
  }
}

[[noreturn]] void Fail(const ErrorManager& err, const String& sourceName) {
  RaiseInvalidGraphic(sourceName, err.Message);
}

std::unique_ptr<Decoder> OpenDecoder(std::span<const uint8_t> data, const String& sourceName) {
  if (data.empty()) RaiseInvalidGraphic(sourceName, "the file is empty");
  auto d = std::make_unique<Decoder>();
  d->Info.err = &d->Err.Base;
  InstallErrorManager(d->Err);
  if (!GuardedReadHeader(d.get(), data.data(), data.size())) Fail(d->Err, sourceName);
  CheckImageSize(d->Info.image_width, d->Info.image_height, sourceName);
  if (d->Info.image_width == 0 || d->Info.image_height == 0)
    RaiseInvalidGraphic(sourceName, "the JPEG picture has no pixels");
  return d;
}

}  // namespace

bool IsJpegData(std::span<const uint8_t> data) {
  return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

TJpegInfo ReadJpegInfo(std::span<const uint8_t> data, const String& sourceName) {
  std::unique_ptr<Decoder> d = OpenDecoder(data, sourceName);
  return {int(d->Info.image_width), int(d->Info.image_height), d->Info.num_components};
}

TRgbImage DecodeJpeg(std::span<const uint8_t> data, bool grayscale, const String& sourceName) {
  std::unique_ptr<Decoder> d = OpenDecoder(data, sourceName);
  jpeg_decompress_struct& info = d->Info;
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : grayscale ? JCS_GRAYSCALE : JCS_EXT_BGR;
  info.dct_method = JDCT_ISLOW;
  info.do_fancy_upsampling = TRUE;
  if (!GuardedStart(d.get())) Fail(d->Err, sourceName);

  TRgbImage image;
  image.Width = int(info.output_width);
  image.Height = int(info.output_height);
  CheckImageSize(image.Width, image.Height, sourceName);
  std::vector<uint8_t> scratch(cmyk ? size_t(image.Width) * 4 : 0);
  auto convert = cmyk ? CmykToBgr : grayscale ? SpreadGray : nullptr;
  // The buffer grows with the rows that actually decode, so a tiny damaged
  // file that claims a huge size fails before much is allocated.
  JDIMENSION rows = 0;
  while (rows < info.output_height) {
    rows = std::min<JDIMENSION>(info.output_height, rows * 2 + 64);
    image.Pixels.resize(image.RowBytes() * rows);
    if (!GuardedReadRows(d.get(), image.Pixels.data(), image.RowBytes(), rows,
                         cmyk ? scratch.data() : nullptr, convert, grayscale))
      Fail(d->Err, sourceName);
  }
  if (!GuardedFinish(d.get())) Fail(d->Err, sourceName);
  return image;
}

std::vector<uint8_t> EncodeJpeg(const uint8_t* pixels, int width, int height, ptrdiff_t stride, int quality,
                                bool grayscale) {
  CheckImageSize(width, height, "");
  if (width == 0 || height == 0) throw EInvalidGraphic("a JPEG picture cannot be written without pixels");
  auto e = std::make_unique<Encoder>();
  e->Info.err = &e->Err.Base;
  InstallErrorManager(e->Err);
  if (!GuardedEncode(e.get(), pixels, width, height, stride, std::clamp(quality, 1, 100), grayscale))
    throw EInvalidGraphic(String("the JPEG picture cannot be written: ") + e->Err.Message);
  return std::vector<uint8_t>(e->Buffer, e->Buffer + e->Size);
}

std::vector<uint8_t> EncodeJpeg(const TRgbImage& image, int quality, bool grayscale) {
  return EncodeJpeg(image.Pixels.data(), image.Width, image.Height, ptrdiff_t(image.RowBytes()), quality,
                    grayscale);
}

}  // namespace velmora
