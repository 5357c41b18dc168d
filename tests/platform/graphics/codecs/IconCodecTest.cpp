// Icon files: pictures of every depth read with their masks and alpha,
// written pictures read back exactly, and broken files refused with the
// file and the reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base/Exceptions.h"
#include "platform/base/Files.h"
#include "platform/graphics/IconCodec.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TIcon.h"

namespace velmora {
namespace {

void Put16(std::vector<uint8_t>& o, uint32_t v) {
  o.push_back(uint8_t(v));
  o.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& o, uint32_t v) {
  Put16(o, v & 0xFFFF);
  Put16(o, v >> 16);
}

// A BMP entry: info header (rows doubled), palette, colour rows and mask rows
// as given (bottom-up, already padded).
std::vector<uint8_t> BmpEntry(int w, int h, int bits, const std::vector<uint32_t>& palette,
                              const std::vector<uint8_t>& colourRows, const std::vector<uint8_t>& maskRows,
                              uint32_t compression = 0, uint32_t used = 0) {
  std::vector<uint8_t> o;
  Put32(o, 40);
  Put32(o, uint32_t(w));
  Put32(o, uint32_t(h * 2));
  Put16(o, 1);
  Put16(o, uint32_t(bits));
  Put32(o, compression);
  Put32(o, 0);
  Put32(o, 0);
  Put32(o, 0);
  Put32(o, used);
  Put32(o, 0);
  for (uint32_t c : palette) Put32(o, c);
  o.insert(o.end(), colourRows.begin(), colourRows.end());
  o.insert(o.end(), maskRows.begin(), maskRows.end());
  return o;
}

std::vector<uint8_t> IcoOf(const std::vector<std::vector<uint8_t>>& entries, int type = 1) {
  std::vector<uint8_t> o;
  Put16(o, 0);
  Put16(o, uint32_t(type));
  Put16(o, uint32_t(entries.size()));
  uint32_t offset = uint32_t(6 + 16 * entries.size());
  for (const auto& e : entries) {
    o.insert(o.end(), {2, 2, 0, 0});
    Put16(o, 1);
    Put16(o, 32);
    Put32(o, uint32_t(e.size()));
    Put32(o, offset);
    offset += uint32_t(e.size());
  }
  for (const auto& e : entries) o.insert(o.end(), e.begin(), e.end());
  return o;
}

// 2 x 2 mask rows, bottom-up, each padded to 4 bytes: bit 7 is x = 0.
std::vector<uint8_t> Mask2(uint8_t bottom, uint8_t top) {
  return {bottom, 0, 0, 0, top, 0, 0, 0};
}

TEST(IconCodec, ReadsEveryDepthWithItsMask) {
  // Every case is 2 x 2: top row red, green; bottom row blue, white, with
  // the top-left pixel masked out (top mask row 0x80), except where said.
  const uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF;
  const std::vector<uint32_t> masked = {0, kGreen, kBlue, kWhite};
  const std::vector<uint32_t> pal = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  struct Case {
    const char* Name;
    std::vector<uint8_t> Entry;
    std::vector<uint32_t> Pixels;  // premultiplied, top-down
  };
  const Case cases[] = {
      {"1-bit",
       BmpEntry(2, 2, 1, {0x0000FF, 0xFFFFFF}, {0x40, 0, 0, 0, 0x00, 0, 0, 0}, Mask2(0x00, 0x80)),
       {0, 0xFF0000FF, 0xFF0000FF, kWhite}},
      {"4-bit", BmpEntry(2, 2, 4, pal, {0x34, 0, 0, 0, 0x12, 0, 0, 0}, Mask2(0x00, 0x80), 0, 5), masked},
      {"8-bit, colours used", BmpEntry(2, 2, 8, pal, {3, 4, 0, 0, 1, 2, 0, 0}, Mask2(0x00, 0x80), 0, 5),
       masked},
      {"8-bit, index past the palette is black",
       BmpEntry(2, 2, 8, pal, {3, 4, 0, 0, 1, 9, 0, 0}, Mask2(0x00, 0x80), 0, 5),
       {0, 0xFF000000, kBlue, kWhite}},
      {"24-bit",
       BmpEntry(2, 2, 24, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0},
                Mask2(0x00, 0x80)),
       masked},
      {"32-bit with alpha: the mask is ignored",
       BmpEntry(2, 2, 32, {}, {255, 0, 0, 255, 255, 255, 255, 255, 0, 0, 255, 128, 0, 255, 0, 0},
                Mask2(0xC0, 0xC0)),
       {0x80800000, 0, kBlue, kWhite}},
      {"32-bit without alpha: the mask decides",
       BmpEntry(2, 2, 32, {}, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0},
                Mask2(0x00, 0x80)),
       masked},
      {"32-bit without a mask",
       BmpEntry(2, 2, 32, {}, {255, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 0, 255, 0, 0}, {}),
       {kRed, kGreen, kBlue, kWhite}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<TIconImage> images = DecodeIco(IcoOf({c.Entry}), "t.ico");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].Width, 2);
    EXPECT_EQ(images[0].Height, 2);
    EXPECT_EQ(images[0].Pixels, c.Pixels);
  }
}

// A picture with every alpha and colours below it, as premultiplied pixels.
TIconImage Ramp(int w, int h) {
  TIconImage image;
  image.Width = w;
  image.Height = h;
  for (int i = 0; i < w * h; ++i) {
    const uint8_t bgra[4] = {uint8_t(i * 37), uint8_t(i * 11 + 5), uint8_t(255 - i * 3), uint8_t(i * 53)};
    image.Pixels.push_back(PremultiplyBgra(bgra));
  }
  return image;
}

TEST(IconCodec, WrittenFilesReadBackExactly) {
  // 256 pixels go out as PNG, the others as 32-bit BMP with a mask.
  const std::vector<TIconImage> images = {Ramp(16, 16), Ramp(5, 3), Ramp(256, 256), Ramp(256, 1)};
  const std::vector<uint8_t> file = EncodeIco(images);
  ASSERT_TRUE(IsIcoData(file));
  EXPECT_EQ(file[6], 16);
  EXPECT_EQ(file[6 + 32], 0) << "256 is stored as 0";
  const std::vector<TIconImage> back = DecodeIco(file, "t.ico");
  ASSERT_EQ(back.size(), images.size());
  for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(back[i].Pixels, images[i].Pixels) << "picture " << i;
  const uint32_t pngOffset = uint32_t(file[6 + 32 + 12]) | uint32_t(file[6 + 32 + 13]) << 8 |
                             uint32_t(file[6 + 32 + 14]) << 16 | uint32_t(file[6 + 32 + 15]) << 24;
  EXPECT_TRUE(IsPngData(std::span(file).subspan(pngOffset)));
}

TEST(IconCodec, PremultipliedPixelsSurviveStraightAlpha) {
  // Every premultiplied value under every alpha comes back from its straight form.
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t c = 0; c <= a; ++c) {
      const uint32_t pixel = a << 24 | c << 16 | c << 8 | c;
      uint8_t bgra[4];
      UnpremultiplyToBgra(pixel, bgra);
      ASSERT_EQ(PremultiplyBgra(bgra), pixel) << "alpha " << a << " colour " << c;
    }
}

TEST(IconCodec, MulDiv255RoundsToNearest) {
  for (uint32_t a = 0; a < 256; ++a)
    for (uint32_t b = 0; b < 256; ++b) ASSERT_EQ(MulDiv255(a, b), (a * b * 2 + 255) / 510) << a << " " << b;
}

std::vector<uint8_t> WithU32(std::vector<uint8_t> v, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) v[at + size_t(i)] = uint8_t(value >> (8 * i));
  return v;
}

TEST(IconCodec, BrokenFilesAreRefusedWithTheReason) {
  const std::vector<uint8_t> good = IcoOf({BmpEntry(2, 2, 24, {}, std::vector<uint8_t>(16, 9), Mask2(0, 0))});
  const size_t entryAt = 6 + 16;  // the only entry's data
  std::vector<uint8_t> tooMany = good;
  tooMany[4] = 65;
  std::vector<uint8_t> png300 = EncodePngBgra(std::vector<uint8_t>(300 * 4, 255).data(), 300, 1, 300 * 4);
  std::vector<uint8_t> pngCut = EncodePngBgra(std::vector<uint8_t>(8 * 4, 255).data(), 8, 1, 8 * 4);
  pngCut.resize(pngCut.size() - 12);
  struct Case {
    const char* Name;
    std::vector<uint8_t> Bytes;
    const char* Message;
  };
  const Case cases[] = {
      {"empty", {}, "app.ico: the file is empty"},
      {"header cut", {0, 0, 1}, "app.ico: the icon file is cut short inside its header"},
      {"cursor", IcoOf({}, 2), "app.ico: the file is a cursor, not an icon"},
      {"not an icon",
       {'B', 'M', 0, 0, 0, 0, 0},
       "app.ico: no icon: the file does not start with an icon header"},
      {"no pictures", IcoOf({}), "app.ico: the icon file holds no pictures"},
      {"too many", tooMany, "app.ico: the icon file lists 65 pictures; icons hold at most 64"},
      {"directory cut", std::vector<uint8_t>(good.begin(), good.begin() + 14),
       "app.ico: the icon file is cut short inside its directory"},
      {"no data", WithU32(good, 6 + 8, 0), "app.ico: entry 1 has no data"},
      {"in the directory", WithU32(good, 6 + 12, 4), "app.ico: entry 1 overlaps the icon file's directory"},
      {"beyond the end", WithU32(good, 6 + 12, 0xFFFFFFF0),
       "app.ico: entry 1 lies beyond the end of the file"},
      {"size beyond the end", WithU32(good, 6 + 8, 0xFFFFFFFF),
       "app.ico: entry 1 lies beyond the end of the file"},
      {"header size", WithU32(good, entryAt, 12),
       "app.ico: entry 1 has a picture header of 12 bytes, which icons do not use"},
      {"too wide", WithU32(good, entryAt + 4, 257),
       "app.ico: entry 1 is 257 x 2 pixels; icons are 1 to 256 pixels a side"},
      {"no rows", WithU32(good, entryAt + 8, 1),
       "app.ico: entry 1 is 2 x 0 pixels; icons are 1 to 256 pixels a side"},
      {"negative height", WithU32(good, entryAt + 8, 0xFFFFFFFC),
       "app.ico: entry 1 is 2 x -2 pixels; icons are 1 to 256 pixels a side"},
      {"16 bits", IcoOf({BmpEntry(2, 2, 16, {}, std::vector<uint8_t>(8), Mask2(0, 0))}),
       "app.ico: entry 1 has 16 bits per pixel; icons use 1, 4, 8, 24 or 32"},
      {"compressed", IcoOf({BmpEntry(2, 2, 8, {}, std::vector<uint8_t>(8), Mask2(0, 0), 1)}),
       "app.ico: entry 1 is compressed (method 1), which icons are not"},
      {"palette too long", IcoOf({BmpEntry(2, 2, 1, {0, 0, 0}, std::vector<uint8_t>(8), Mask2(0, 0), 0, 3)}),
       "app.ico: entry 1 lists 3 colours; a 1-bit picture chooses among 2"},
      {"colour rows cut", IcoOf({BmpEntry(2, 2, 24, {}, std::vector<uint8_t>(10), {})}),
       "app.ico: entry 1 is cut short inside its colour rows"},
      {"mask cut", IcoOf({BmpEntry(2, 2, 24, {}, std::vector<uint8_t>(16), {0, 0, 0})}),
       "app.ico: entry 1 is cut short inside its mask"},
      {"PNG too large", IcoOf({png300}),
       "app.ico: entry 1 (PNG): the picture is 300 x 1 pixels; it may be at most 256 x 256"},
      {"PNG cut", IcoOf({pngCut}), "app.ico: entry 1 (PNG): the PNG file is cut short"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    try {
      DecodeIco(c.Bytes, "app.ico");
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST(Icon, NearestPictureIsChosen) {
  TIcon icon;
  TIconImage small = Ramp(16, 16), big = Ramp(32, 32), deep = Ramp(16, 16);
  small.BitsPerPixel = 8;
  icon.SetImages({small, big, deep, Ramp(48, 48)});
  struct Case {
    int W, H;
    int Width;
    int Bits;
  };
  const Case cases[] = {{16, 16, 16, 32}, {20, 20, 16, 32},   {24, 24, 32, 32}, {40, 40, 48, 32},
                        {32, 32, 32, 32}, {256, 256, 48, 32}, {1, 1, 16, 32}};
  for (const Case& c : cases) {
    const TIconImage* image = icon.Nearest(c.W, c.H);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width, c.Width) << c.W;
    EXPECT_EQ(image->BitsPerPixel, c.Bits) << c.W;
  }
  EXPECT_EQ(icon.Width(), 32) << "32 x 32 unless asked";
  icon.SetWidth(16);
  icon.SetHeight(16);
  EXPECT_EQ(icon.Width(), 16);
  EXPECT_EQ(TIcon().Nearest(16, 16), nullptr);
}

TEST(Icon, LoadsIcoAndPngAndKeepsItsPicturesOnFailure) {
  TIcon icon;
  EXPECT_TRUE(icon.Empty());
  icon.LoadData(EncodeIco({Ramp(16, 16), Ramp(32, 32)}));
  ASSERT_EQ(icon.Images().size(), 2u);
  const TBytes saved = icon.SaveData();
  EXPECT_EQ(saved, EncodeIco(icon.Images()));

  const std::vector<uint8_t> png =
      EncodePngBgra(std::vector<uint8_t>{10, 20, 30, 255, 0, 0, 0, 0}.data(), 2, 1, 8);
  const String base = testing::TempDir() + "/velmora_icon_" + std::to_string(getpid());
  const String pngFile = base + ".png", badFile = base + ".ico";
  WriteFileBytes(pngFile, png.data(), png.size());
  WriteFileBytes(badFile, saved.data(), saved.size() - 10);
  icon.LoadFromFile(pngFile);
  ASSERT_EQ(icon.Images().size(), 1u);
  EXPECT_EQ(icon.Images()[0].Pixels, (std::vector<uint32_t>{0xFF1E140A, 0}));
  try {
    icon.LoadFromFile(badFile);
    ADD_FAILURE() << "accepted";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), badFile + ": entry 2 lies beyond the end of the file");
  }
  EXPECT_EQ(icon.Images().size(), 1u) << "a broken file changes nothing";
  DeleteFile(pngFile);
  DeleteFile(badFile);
  icon.LoadData({});
  EXPECT_TRUE(icon.Empty());
}

}  // namespace
}  // namespace velmora
