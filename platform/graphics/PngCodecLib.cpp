// The PNG codec over libpng. libpng reports errors by longjmp to the point
// set with setjmp(png_jmpbuf(...)); as in the JPEG codec, that point is set
// in small guarded functions that hold no C++ objects, while the library
// state lives in holders whose destructors release it.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/graphics/PngCodec.h"

namespace velmora {
namespace {

// Encodes and decodes PNG in memory through libpng, and reads and writes whole image files. Each
// call keeps its libpng state in a holder on the stack and registers that holder as libpng's error
// and I/O pointer, so the holder must stay in place until the call ends. The guarded steps turn a
// longjmp into false, and the caller then throws with the message kept in the holder. Decoding
// takes two steps, header and then image, so that the size is checked before memory for the pixels
// is allocated.
struct Writer {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  std::vector<uint8_t> Out;
  char Message[128] = {};
  ~Writer() { png_destroy_write_struct(&Png, &Info); }
};

// Data is borrowed from the caller and must outlive the holder. The destroy call accepts a null
// Png, so a reader whose creation failed can be dropped like any other.
struct Reader {
  png_structp Png = nullptr;
  png_infop Info = nullptr;
  const uint8_t* Data = nullptr;
  size_t Size = 0;
  size_t Pos = 0;
  char Message[128] = {};
  ~Reader() { png_destroy_read_struct(&Png, &Info, nullptr); }
};

// libpng words its errors its own way, some with a chunk's name before them
// ("IHDR: ...", or "[0a 1b ...]: ..." for a name that is no letters). They
// are read for what kind of failure they are and said in our words; a chunk
// is named only when it is one of the format's own, since any other name is
// four bytes of the file, which no message shows.
// The text after a chunk's name, or the whole message when there is none.
png_const_charp WithoutChunkName(png_const_charp message) {
  if (message[0] == '[')
    if (const char* end = std::strstr(message, "]: ")) return end + 3;
  if (strnlen(message, 4) == 4 && std::strncmp(message + 4, ": ", 2) == 0) return message + 6;
  return message;
}

const char* KnownChunk(png_const_charp message) {
  static const char* const kKnown[] = {"IHDR", "PLTE", "IDAT", "IEND", "tRNS", "cHRM", "gAMA",
                                       "iCCP", "sBIT", "sRGB", "tEXt", "zTXt", "iTXt", "bKGD",
                                       "hIST", "pHYs", "sPLT", "tIME", "eXIf", "acTL", "fcTL",
                                       "fdAT", "oFFs", "pCAL", "sCAL", "sTER", "cICP"};
  if (strnlen(message, 4) < 4 || std::strncmp(message + 4, ": ", 2) != 0) return nullptr;
  for (const char* known : kKnown)
    if (std::strncmp(message, known, 4) == 0) return known;
  return nullptr;
}

void DescribeFailure(png_const_charp message, char* out, size_t size) {
  const char* chunk = KnownChunk(message);
  char where[24] = "a PNG chunk";
  if (chunk) std::snprintf(where, sizeof where, "the %s chunk", chunk);
  const png_const_charp text = WithoutChunkName(message);
  auto has = [text](const char* word) { return strcasestr(text, word) != nullptr; };
  const bool header = (chunk && std::strcmp(chunk, "IHDR") == 0) || has("IHDR");
  if (has("CRC"))
    std::snprintf(out, size, "%s fails its checksum", where);
  else if (has("user limit"))
    std::snprintf(out, size, "the picture is more than %d pixels wide or high", int(kMaxImageSide));
  else if (has("memory"))
    std::snprintf(out, size, "there is not enough memory for it");
  else if (has("too large") || has("too long"))
    std::snprintf(out, size, "%s is larger than the codec allows", where);
  else if (has("truncated") || has("not enough") || has("read error"))
    std::snprintf(out, size, "the PNG file is cut short");
  else if (has("too much") || has("extra"))
    std::snprintf(out, size, "the PNG file holds more picture data than its size needs");
  else if (has("missing") || has("out of place") || has("before") || has("after") || has("duplicate") ||
           has("multiple"))
    std::snprintf(out, size, "the PNG file's chunks are missing or out of order");
  else if (has("chunk type"))
    std::snprintf(out, size, "a PNG chunk has an invalid name");
  else if (header)
    std::snprintf(out, size, "the PNG header (IHDR) describes no valid picture");
  else if (has("palette") || (chunk && (std::strcmp(chunk, "PLTE") == 0 || std::strcmp(chunk, "tRNS") == 0)))
    std::snprintf(out, size, "the PNG palette is invalid");
  else
    std::snprintf(out, size, "the PNG picture data is damaged");
}

template <class Holder>
void KeepMessage(png_structp png, png_const_charp message) {
  auto* h = static_cast<Holder*>(png_get_error_ptr(png));
  DescribeFailure(message, h->Message, sizeof h->Message);
  png_longjmp(png, 1);
}

void OnWriteError(png_structp png, png_const_charp m) {
  KeepMessage<Writer>(png, m);
}
void OnReadError(png_structp png, png_const_charp m) {
  KeepMessage<Reader>(png, m);
}
// Warnings are dropped and do not stop the work; without a handler libpng would print them to
// stderr.
void OnWarning(png_structp, png_const_charp) {}

// Appending may fail for want of memory; the error is raised outside the
// catch block so that the longjmp leaves no exception half handled.
void OnWrite(png_structp png, png_bytep data, size_t length) {
  auto* w = static_cast<Writer*>(png_get_io_ptr(png));
  bool failed = false;
  try {
    w->Out.insert(w->Out.end(), data, data + length);
  } catch (...) {
    failed = true;
  }
  if (failed) png_error(png, "out of memory");  // read for its kind only
}

// The output is a vector, so there is nothing to flush. A null function would make libpng use its
// default, which takes the I/O pointer for a FILE*.
void OnFlush(png_structp) {}

void OnRead(png_structp png, png_bytep data, size_t length) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  if (r->Size - r->Pos < length) png_error(png, "truncated");
  std::memcpy(data, r->Data + r->Pos, length);
  r->Pos += length;
}

// ---- guarded steps

// kind: 3 (B, G, R), 4 (B, G, R, X: X dropped) or 5 (B, G, R, A: alpha kept).
bool GuardedWrite(Writer* w, png_bytepp rows, int width, int height, int kind) {
  if (setjmp(png_jmpbuf(w->Png))) return false;
  png_set_write_fn(w->Png, w, OnWrite, OnFlush);
  png_set_IHDR(w->Png, w->Info, png_uint_32(width), png_uint_32(height), 8,
               kind == 5 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(w->Png, 6);
  png_write_info(w->Png, w->Info);
  png_set_bgr(w->Png);
  if (kind == 4) png_set_filler(w->Png, 0, PNG_FILLER_AFTER);  // X is dropped on output
  png_write_image(w->Png, rows);
  png_write_end(w->Png, nullptr);
  return true;
}

// Reads the header and sets up the transforms to 8-bit B, G, R, or with
// `alpha` to B, G, R, A (opaque pictures get A = 255).
bool GuardedReadHeader(Reader* r, png_uint_32* width, png_uint_32* height, bool alpha) {
  if (setjmp(png_jmpbuf(r->Png))) return false;
  png_set_read_fn(r->Png, r, OnRead);
  png_read_info(r->Png, r->Info);
  *width = png_get_image_width(r->Png, r->Info);
  *height = png_get_image_height(r->Png, r->Info);
  png_set_expand(r->Png);
  png_set_strip_16(r->Png);
  if (alpha)
    png_set_add_alpha(r->Png, 0xFF, PNG_FILLER_AFTER);
  else
    png_set_strip_alpha(r->Png);
  png_set_gray_to_rgb(r->Png);
  png_set_bgr(r->Png);
  png_set_interlace_handling(r->Png);
  png_read_update_info(r->Png, r->Info);
  return true;
}

bool GuardedReadImage(Reader* r, png_bytepp rows) {
  if (setjmp(png_jmpbuf(r->Png))) return false;
  png_read_image(r->Png, rows);
  // Reads on to the end chunk, so data cut off after the last row still counts as an error.
  png_read_end(r->Png, nullptr);
  return true;
}

}  // namespace

// The length is tested first because png_sig_cmp reads 8 bytes.
bool IsPngData(std::span<const uint8_t> data) {
  return data.size() >= 8 && png_sig_cmp(data.data(), 0, 8) == 0;
}

// kind as for GuardedWrite.
static std::vector<uint8_t> EncodeRows(const uint8_t* pixels, int width, int height, ptrdiff_t stride,
                                       int kind) {
  CheckImageSize(width, height, "");
  if (width == 0 || height == 0) throw EInvalidGraphic("a PNG picture cannot be written without pixels");
  Writer w;
  w.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w, OnWriteError, OnWarning);
  if (w.Png) w.Info = png_create_info_struct(w.Png);
  if (!w.Info) throw EOutOfResources("there is not enough memory to write a PNG picture");
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) rows[size_t(y)] = const_cast<png_bytep>(pixels + y * stride);
  if (!GuardedWrite(&w, rows.data(), width, height, kind))
    throw EInvalidGraphic(String("the PNG picture cannot be written: ") + w.Message);
  return std::move(w.Out);
}

std::vector<uint8_t> EncodePng(const uint8_t* pixels, int width, int height, ptrdiff_t stride,
                               int bytesPerPixel) {
  return EncodeRows(pixels, width, height, stride, bytesPerPixel == 4 ? 4 : 3);
}

std::vector<uint8_t> EncodePngBgra(const uint8_t* pixels, int width, int height, ptrdiff_t stride) {
  return EncodeRows(pixels, width, height, stride, 5);
}

std::vector<uint8_t> EncodePng(const TRgbImage& image) {
  return EncodePng(image.Pixels.data(), image.Width, image.Height, ptrdiff_t(image.RowBytes()));
}

// Every chunk's declared length lies within the data (after the 8-byte
// signature: length, type, data, CRC per chunk).
static bool ChunksFit(std::span<const uint8_t> data) {
  size_t at = 8;
  while (at + 8 <= data.size()) {
    const uint32_t length = (uint32_t(data[at]) << 24) | (uint32_t(data[at + 1]) << 16) |
                            (uint32_t(data[at + 2]) << 8) | uint32_t(data[at + 3]);
    if (uint64_t(length) + 12 > data.size() - at) return false;
    const bool end = std::memcmp(&data[at + 4], "IEND", 4) == 0;
    at += size_t(length) + 12;
    if (end) return true;
  }
  return true;  // what is missing, libpng reports
}

// Decodes into rows of `channels` bytes per pixel (3: B, G, R; 4: B, G, R, A).
template <class Image>
static Image DecodeRows(std::span<const uint8_t> data, const String& sourceName, int channels, int maxSide) {
  if (data.empty()) RaiseInvalidGraphic(sourceName, "the file is empty");
  if (!IsPngData(data))
    RaiseInvalidGraphic(sourceName, "no PNG picture: the file does not start with the PNG signature");
  Reader r;
  r.Data = data.data();
  r.Size = data.size();
  r.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r, OnReadError, OnWarning);
  if (r.Png) r.Info = png_create_info_struct(r.Png);
  if (!r.Info) throw EOutOfResources("there is not enough memory to read a PNG picture");
  // A chunk may claim any size, and libpng allocates what it claims: each
  // must fit in the data. Text, colour profiles and suggested palettes
  // (which may also be compressed to expand) are skipped unread; no side
  // may pass the codecs' limit.
  if (!ChunksFit(data)) RaiseInvalidGraphic(sourceName, "a PNG chunk is longer than the rest of the file");
  static const png_byte kSkipped[] = {'t', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0, 'i', 'T', 'X', 't', 0,
                                      'i', 'C', 'C', 'P', 0, 's', 'P', 'L', 'T', 0, 'e', 'X', 'I', 'f', 0};
  png_set_keep_unknown_chunks(r.Png, PNG_HANDLE_CHUNK_NEVER, kSkipped, int(sizeof kSkipped / 5));
  png_set_chunk_malloc_max(r.Png, png_alloc_size_t(8) << 20);
  png_set_user_limits(r.Png, png_uint_32(kMaxImageSide), png_uint_32(kMaxImageSide));
  png_uint_32 width = 0, height = 0;
  if (!GuardedReadHeader(&r, &width, &height, channels == 4)) RaiseInvalidGraphic(sourceName, r.Message);
  CheckImageSize(width, height, sourceName);
  if (width > png_uint_32(maxSide) || height > png_uint_32(maxSide))
    RaiseInvalidGraphic(sourceName, "the picture is " + std::to_string(width) + " x " +
                                        std::to_string(height) + " pixels; it may be at most " +
                                        std::to_string(maxSide) + " x " + std::to_string(maxSide));

  Image image;
  image.Width = int(width);
  image.Height = int(height);
  if (png_get_rowbytes(r.Png, r.Info) != image.RowBytes())
    RaiseInvalidGraphic(sourceName, "the PNG rows do not decode to the picture's width");
  image.Pixels.resize(image.RowBytes() * image.Height);
  std::vector<png_bytep> rows(static_cast<size_t>(image.Height));
  for (int y = 0; y < image.Height; ++y) rows[size_t(y)] = image.Row(y);
  if (!GuardedReadImage(&r, rows.data())) RaiseInvalidGraphic(sourceName, r.Message);
  return image;
}

TRgbImage DecodePng(std::span<const uint8_t> data, const String& sourceName) {
  return DecodeRows<TRgbImage>(data, sourceName, 3, int(kMaxImageSide));
}

TBgraImage DecodePngBgra(std::span<const uint8_t> data, const String& sourceName, int maxSide) {
  return DecodeRows<TBgraImage>(data, sourceName, 4, maxSide);
}

std::vector<uint8_t> ReadImageFile(const String& fileName) {
  if (!FileExists(fileName)) RaiseInvalidGraphic(fileName, "the file does not exist");
  // A file far larger than any allowed picture is refused unread; only
  // regular files are read.
  std::vector<uint8_t> bytes;
  const String reason = ReadRegularFile(fileName, kMaxImageBytes + (int64_t(64) << 20), bytes);
  if (!reason.empty()) RaiseInvalidGraphic(fileName, "the file cannot be read: " + reason);
  return bytes;
}

void WriteImageFile(const String& fileName, std::span<const uint8_t> bytes) {
  WriteFileBytes(fileName, bytes.data(), bytes.size());
}

}  // namespace velmora
