// Block transfers: raster operations on 24- and 32-bit targets, clipping at
// the surface edges, overlapping copies and stretching.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/graphics/TCanvas.h"
#include "tests/platform/graphics/core/PixelTestUtil.h"

namespace velmora {
namespace {

using test::Px;

// A 32-bit window-like surface with its own DC.
struct Surface32 {
  // The surface and the DC refer to this memory, so the vector must keep its size for as long as
  // the DC lives.
  std::vector<uint8_t> bits;
  TSurface s;
  HDC dc;
  // The origin is the surface point where the DC has its (0, 0), and the clip is given in surface
  // coordinates. The memory starts as zeros, so untouched pixels read as black with an X byte of
  // 0. The cast comes first so that the whole product is computed as size_t.
  Surface32(int w, int h, TPoint origin = {}, HRGN clip = nullptr) : bits(size_t(w) * h * 4, 0) {
    s = {bits.data(), w, h, w * 4, 4};
    dc = CreateSurfaceDC(s, origin, clip);
  }
  // The body of the destructor runs before the members are destroyed, so the DC goes while its
  // pixels still exist.
  ~Surface32() { DeleteDC(dc); }
  // Takes surface coordinates, not those of the DC: with origin (2, 2), the DC's (0, 0) is At(2,
  // 2). The bytes lie in the order blue, green, red.
  TColor At(int x, int y) const {
    const uint8_t* p = bits.data() + (size_t(y) * s.Width + x) * 4;
    return RGB(p[2], p[1], p[0]);
  }
  // The fourth byte of a pixel, which At leaves out and which therefore needs its own checks.
  uint8_t X(int x, int y) const { return bits[(size_t(y) * s.Width + x) * 4 + 3]; }
};

// The canvas keeps the brush of this colour afterwards, so a test that needs another pattern must
// set it after the fill.
void Fill(TBitmap& b, TColor c) {
  b.Canvas().Brush().SetColor(c);
  b.Canvas().FillRect(Rect(0, 0, b.Width(), b.Height()));
}

struct RopCase {
  const char* name;
  uint32_t rop;
  TColor expected;  // source 0x0F33F0, destination 0x3355AA, brush 0x00FF00
};

TEST(Blit, RasterOperationsOn24And32BitTargets) {
  // In each channel source and destination together show all four pairs of bits (0x0F against
  // 0x33, for one), so a wrong truth table cannot pass by luck. SRCAND gives 0x0311A0, SRCINVERT
  // 0x3C665A and SRCERASE 0x0C2250. The masks in the table clear the high byte that an inversion
  // sets.
  const TColor src = 0x0F33F0, dst = 0x3355AA, pat = 0x00FF00;
  const RopCase cases[] = {
      {"SRCCOPY", SRCCOPY, src},
      {"SRCAND", SRCAND, src & dst},
      {"SRCPAINT", SRCPAINT, src | dst},
      {"SRCINVERT", SRCINVERT, src ^ dst},
      {"NOTSRCCOPY", NOTSRCCOPY, ~src & 0xFFFFFF},
      {"DSTINVERT", DSTINVERT, ~dst & 0xFFFFFF},
      {"PATCOPY", PATCOPY, pat},
      {"PATINVERT", PATINVERT, pat ^ dst},
      {"BLACKNESS", BLACKNESS, 0},
      {"WHITENESS", WHITENESS, 0xFFFFFF},
      {"SRCERASE", SRCERASE, src & (~dst & 0xFFFFFF)},
      {"MERGEPAINT", MERGEPAINT, (~src & 0xFFFFFF) | dst},
  };
  TBitmap source(4, 4);
  Fill(source, src);
  for (const RopCase& k : cases) {
    TBitmap target(4, 4);
    Fill(target, dst);
    target.Canvas().Brush().SetColor(pat);
    // PATCOPY and PATINVERT take their pattern from the brush selected in the DC, so the canvas
    // brush has to be there before the raw call.
    target.Canvas().RequiredState();
    // The 2 by 2 block lies inside a border of one pixel. Its two opposite corners must change,
    // and those of the bitmap must not.
    BitBlt(target.Canvas().Handle(), 1, 1, 2, 2, source.Canvas().Handle(), 0, 0, k.rop);
    EXPECT_EQ(Px(target, 1, 1), k.expected) << k.name;
    EXPECT_EQ(Px(target, 2, 2), k.expected) << k.name;
    EXPECT_EQ(Px(target, 0, 0), dst) << k.name;
    EXPECT_EQ(Px(target, 3, 3), dst) << k.name;

    // The same operation again on 32 bits, still from the 24-bit source, so source and target step
    // through memory at different widths.
    Surface32 win(4, 4);
    HBRUSH fill = CreateSolidBrush(dst);
    FillRect(win.dc, Rect(0, 0, 4, 4), fill);
    HBRUSH brush = CreateSolidBrush(pat);
    SelectObject(win.dc, brush);
    BitBlt(win.dc, 1, 1, 2, 2, source.Canvas().Handle(), 0, 0, k.rop);
    EXPECT_EQ(win.At(1, 1), k.expected) << k.name << " (32-bit)";
    EXPECT_EQ(win.At(0, 0), dst) << k.name << " (32-bit)";
    // X is 255 after each operation, even after BLACKNESS, which sets the three colour bytes to 0,
    // and after DSTINVERT, where inverting all four bytes would turn 255 into 0.
    EXPECT_EQ(win.X(1, 1), 255) << k.name;
    // A stock brush takes the place of the test's own, which must not be deleted while it is
    // selected.
    SelectObject(win.dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DeleteObject(brush);
    DeleteObject(fill);
  }
}

TEST(Blit, ReadsNothingOutsideTheSource) {
  TBitmap source(4, 4), target(8, 8);
  Fill(source, clRed);
  Fill(target, clBlue);
  // The source rectangle sticks out on every side: only its real pixels arrive.
  BitBlt(target.Canvas().Handle(), 0, 0, 8, 8, source.Canvas().Handle(), -2, -2, SRCCOPY);
  // Target pixel (x, y) asks for source pixel (x - 2, y - 2). The 4 by 4 source therefore lands on
  // columns and rows 2 to 5, while (1, 1) and (6, 6) ask for (-1, -1) and (4, 4), which do not
  // exist.
  EXPECT_EQ(Px(target, 1, 1), clBlue);
  EXPECT_EQ(Px(target, 2, 2), clRed);
  EXPECT_EQ(Px(target, 5, 5), clRed);
  EXPECT_EQ(Px(target, 6, 6), clBlue);
  EXPECT_EQ(Px(target, 6, 2), clBlue);
}

TEST(Blit, ClipsAtTheDestinationSurfaceEdges) {
  TBitmap source(4, 4), target(4, 4);
  Fill(source, clRed);
  Fill(target, clBlue);
  // The top two rows fall above the target and the right two columns beyond it, which leaves
  // columns 2 and 3 of rows 0 and 1.
  BitBlt(target.Canvas().Handle(), 2, -2, 4, 4, source.Canvas().Handle(), 0, 0, SRCCOPY);
  EXPECT_EQ(Px(target, 2, 0), clRed);
  EXPECT_EQ(Px(target, 3, 1), clRed);
  EXPECT_EQ(Px(target, 2, 2), clBlue);
  EXPECT_EQ(Px(target, 1, 0), clBlue);
  // Entirely outside: nothing happens, nothing crashes.
  EXPECT_TRUE(BitBlt(target.Canvas().Handle(), 100, 100, 4, 4, source.Canvas().Handle(), 0, 0, SRCCOPY));
  // Here the target rectangle fits but the source rectangle lies wholly outside its bitmap. That
  // counts as success too.
  EXPECT_TRUE(BitBlt(target.Canvas().Handle(), 0, 0, 4, 4, source.Canvas().Handle(), 50, 0, SRCCOPY));
}

TEST(Blit, OverlappingCopyWithinOneBitmap) {
  TBitmap b(6, 1);
  for (int x = 0; x < 6; ++x) b.Canvas().SetPixels(x, 0, RGB(x * 10, 0, 0));
  // Moving right by one, a plain copy from left to right would read pixels it had just written and
  // spread pixel 0 over the row. Expected from column 1 on: 0, 10, 20, 30, 40.
  BitBlt(b.Canvas().Handle(), 1, 0, 5, 1, b.Canvas().Handle(), 0, 0, SRCCOPY);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(Px(b, x, 0), RGB((x - 1) * 10, 0, 0));
  // Moving left is the opposite case, where copying from right to left would do the damage. Both
  // directions are needed to catch a fixed order.
  BitBlt(b.Canvas().Handle(), 0, 0, 5, 1, b.Canvas().Handle(), 1, 0, SRCCOPY);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(Px(b, x, 0), RGB(x * 10, 0, 0));
}

TEST(Blit, From32BitBackTo24Bit) {
  Surface32 win(4, 4);
  HBRUSH green = CreateSolidBrush(clLime);
  FillRect(win.dc, Rect(0, 0, 4, 4), green);
  // FillRect got the brush as an argument and it was never selected, so it can be deleted at once.
  DeleteObject(green);
  TBitmap b(4, 4);
  BitBlt(b.Canvas().Handle(), 0, 0, 4, 4, win.dc, 0, 0, SRCCOPY);
  // The last pixel shows an error in the step most clearly: the source advances 4 bytes per pixel
  // and the target 3.
  EXPECT_EQ(Px(b, 3, 3), clLime);
}

TEST(Blit, WindowDCOriginAndSystemClip) {
  HRGN visible = CreateRectRgn(0, 0, 6, 6);  // surface coordinates
  Surface32 win(8, 8, {2, 2}, visible);
  // The DC must go on clipping after the caller has deleted the region, so the checks below also
  // cover that.
  DeleteObject(visible);
  HBRUSH red = CreateSolidBrush(clRed);
  // In surface coordinates this covers 2 to 11 both ways, and the clip ends it at 5.
  FillRect(win.dc, Rect(0, 0, 10, 10), red);
  EXPECT_EQ(win.At(1, 1), clBlack);  // before the origin
  EXPECT_EQ(win.At(2, 2), clRed);
  EXPECT_EQ(win.At(5, 5), clRed);
  EXPECT_EQ(win.At(6, 6), clBlack);  // outside the system clip
  // A user clip cannot widen the system clip.
  HRGN all = CreateRectRgn(-10, -10, 100, 100);
  SelectClipRgn(win.dc, all);
  FillRect(win.dc, Rect(0, 0, 10, 10), red);
  EXPECT_EQ(win.At(7, 7), clBlack);
  TRect box;
  GetClipBox(win.dc, &box);
  // The box is in DC coordinates: the surface range 0 to 6 less the origin 2 gives -2 to 4. The
  // part before the origin belongs to the clip although the fill above did not reach it.
  EXPECT_EQ(box, Rect(-2, -2, 4, 4));
  DeleteObject(all);
  DeleteObject(red);
}

TEST(Blit, ComplexClipRegionsCutEveryOperationExactly) {
  // A clip of many bands (pseudo-random rectangles, fixed seed): every pixel
  // painted must be inside it and every pixel inside it painted.
  uint32_t seed = 12345;
  // A linear congruential generator giving values from 0 to n - 1, so n must be positive. The
  // unsigned product may wrap, which is well defined, and the higher bits are taken for the
  // result.
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(n));
  };
  // CombineRgn needs an existing region as its target, so the union starts from an empty one.
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  for (int i = 0; i < 25; ++i) {
    const int x = next(40), y = next(30);
    // Rectangles can reach x = 39 + 1 + 14 = 54 and y = 29 + 1 + 9 = 39, beyond the 48 by 36
    // surface, so clip and surface edge also get to work together.
    HRGN r = CreateRectRgn(x, y, x + 1 + next(15), y + 1 + next(10));
    // Each fourth rectangle is cut out again, which makes holes and notches and not just a growing
    // union.
    CombineRgn(clip, clip, r, i % 4 == 3 ? RGN_DIFF : RGN_OR);
    DeleteObject(r);
  }
  TBitmap source(48, 36);
  Fill(source, clRed);
  for (int op = 0; op < 3; ++op) {
    // With origin (1, 2), the transfers at (-1, -2) start at surface pixel (0, 0). The clip is in
    // surface coordinates, so PtInRegion can be asked with the same x and y as At.
    Surface32 win(48, 36, {1, 2}, clip);
    HBRUSH red = CreateSolidBrush(clRed);
    if (op == 0) FillRect(win.dc, Rect(-5, -5, 60, 60), red);
    if (op == 1) BitBlt(win.dc, -1, -2, 48, 36, source.Canvas().Handle(), 0, 0, SRCCOPY);
    // Twice the size of the surface, so the stretch has to deal with the clip and the surface edge
    // at once.
    if (op == 2) StretchBlt(win.dc, -1, -2, 96, 72, source.Canvas().Handle(), 0, 0, 48, 36, SRCCOPY);
    DeleteObject(red);
    for (int y = 0; y < 36; ++y)
      for (int x = 0; x < 48; ++x)
        ASSERT_EQ(win.At(x, y) == clRed, PtInRegion(clip, x, y)) << "op " << op << " at " << x << "," << y;
  }
  // Text, lines and shapes paint nothing outside the clip either.
  Surface32 win(48, 36, {0, 0}, clip);
  HFONT big = CreateFontIndirect([] {
    LOGFONT f;
    f.lfHeight = -30;
    return f;
  }());
  SelectObject(win.dc, big);
  SetTextColor(win.dc, clRed);
  SetBkMode(win.dc, TRANSPARENT);
  // Starts left of the surface, so the glyphs are cut by its edge as well as by the clip.
  TextOut(win.dc, -3, 0, "WMW");
  HPEN pen = CreatePen(PS_SOLID, 3, clRed);
  SelectObject(win.dc, pen);
  HBRUSH red = CreateSolidBrush(clRed);
  SelectObject(win.dc, red);
  Ellipse(win.dc, 2, 2, 40, 30);
  MoveToEx(win.dc, 0, 35);
  LineTo(win.dc, 47, 0);
  // Stock objects go back in first, as the pen, brush and font below must not be deleted while
  // selected.
  SelectObject(win.dc, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
  SelectObject(win.dc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SelectObject(win.dc, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)));
  DeleteObject(pen);
  DeleteObject(red);
  DeleteObject(big);
  // Just the outside is checked: these shapes leave gaps of their own, so pixels inside the clip
  // may rightly stay black.
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 48; ++x)
      if (!PtInRegion(clip, x, y)) {
        ASSERT_EQ(win.At(x, y), clBlack) << x << "," << y;
      }
  DeleteObject(clip);
}

// Plain copies of every depth pair, of pixels that all differ, through a clip
// of many bands: each pixel inside the clip is its source pixel, each outside
// keeps its old value.
TEST(Blit, PlainCopiesOfEveryDepthPairMatchTheSourcePixelByPixel) {
  uint32_t seed = 777;
  auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(n));
  };
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  for (int i = 0; i < 30; ++i) {
    const int x = next(45), y = next(34);
    HRGN r = CreateRectRgn(x, y, x + 1 + next(20), y + 1 + next(12));
    // Each fifth rectangle is cut out, the others are added.
    CombineRgn(clip, clip, r, i % 5 == 4 ? RGN_DIFF : RGN_OR);
    DeleteObject(r);
  }
  const TPixelFormat formats[] = {pf24bit, pf32bit};
  for (TPixelFormat from : formats)
    for (TPixelFormat to : formats) {
      TBitmap source(50, 40, from), target(50, 40, to);
      for (int y = 0; y < 40; ++y) {
        // Writes raw bytes, so the X bytes of a 32-bit source vary too: pixel (1, 0) gets 28, 35,
        // 42 and 49. An X that is lost or made up would then show.
        for (int x = 0; x < 50 * source.BytesPerPixel(); ++x) source.ScanLine(y)[x] = uint8_t(x * 7 + y * 13);
        for (int x = 0; x < 50 * target.BytesPerPixel(); ++x)
          target.ScanLine(y)[x] = uint8_t(x * 3 + y * 5 + 1);
      }
      // A copy of the target before the transfer, in the same format, against which the pixels
      // outside the clip are checked.
      TBitmap before(50, 40, to);
      for (int y = 0; y < 40; ++y)
        std::copy(target.ScanLine(y), target.ScanLine(y) + 50 * target.BytesPerPixel(), before.ScanLine(y));
      SelectClipRgn(target.Canvas().Handle(), clip);
      // Shifted by (2, 1): the last source columns and rows fall off the target.
      BitBlt(target.Canvas().Handle(), 2, 1, 50, 40, source.Canvas().Handle(), 0, 0, SRCCOPY);
      SelectClipRgn(target.Canvas().Handle(), nullptr);
      for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
          // Target (2, 1) comes from source (0, 0) and target (49, 39) from (47, 38). Column 0,
          // column 1 and row 0 receive nothing, even inside the clip.
          const bool copied = x >= 2 && y >= 1 && PtInRegion(clip, x, y);
          const TColor want = copied ? Px(source, x - 2, y - 1) : Px(before, x, y);
          ASSERT_EQ(Px(target, x, y), want) << int(from) << "->" << int(to) << " at " << x << "," << y;
          if (to == pf32bit && copied) {  // X: opaque from 24 bits, kept from 32
            const int x32 = from == pf32bit ? source.ScanLine(y - 1)[(x - 2) * 4 + 3] : 255;
            ASSERT_EQ(target.ScanLine(y)[x * 4 + 3], x32);
          }
        }
    }
  DeleteObject(clip);
}

TEST(Blit, StretchNearestPixelAndMirror) {
  TBitmap source(2, 2), target(4, 4);
  source.Canvas().SetPixels(0, 0, clRed);
  source.Canvas().SetPixels(1, 0, clLime);
  source.Canvas().SetPixels(0, 1, clBlue);
  source.Canvas().SetPixels(1, 1, clWhite);
  // Each source pixel becomes a block of 2 by 2.
  StretchBlt(target.Canvas().Handle(), 0, 0, 4, 4, source.Canvas().Handle(), 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(Px(target, 0, 0), clRed);
  EXPECT_EQ(Px(target, 1, 1), clRed);
  EXPECT_EQ(Px(target, 2, 0), clLime);
  EXPECT_EQ(Px(target, 3, 1), clLime);
  EXPECT_EQ(Px(target, 0, 3), clBlue);
  EXPECT_EQ(Px(target, 3, 3), clWhite);
  // A negative width mirrors left to right.
  StretchBlt(target.Canvas().Handle(), 4, 0, -4, 4, source.Canvas().Handle(), 0, 0, 2, 2, SRCCOPY);
  // From x = 4 with width -4 the rectangle covers columns 0 to 3, with the right source column now
  // on the left.
  EXPECT_EQ(Px(target, 0, 0), clLime);
  EXPECT_EQ(Px(target, 3, 0), clRed);
  // Shrinking takes every other pixel.
  TBitmap small(1, 1);
  // The mirrored picture has lime and red blocks above white and blue ones. The centre of the one
  // target pixel maps to 0.5 * 4 = 2 both ways, which lies in the blue block.
  StretchBlt(small.Canvas().Handle(), 0, 0, 1, 1, target.Canvas().Handle(), 0, 0, 4, 4, SRCCOPY);
  EXPECT_EQ(Px(small, 0, 0), clBlue);  // the sample (2, 2) of the mirrored picture
}

TEST(Blit, TransparentBltSkipsTheKeyColour) {
  TBitmap source(3, 1), target(3, 1);
  source.Canvas().SetPixels(0, 0, clFuchsia);
  source.Canvas().SetPixels(1, 0, clRed);
  source.Canvas().SetPixels(2, 0, clFuchsia);
  Fill(target, clBlue);
  TransparentBlt(target.Canvas().Handle(), 0, 0, 3, 1, source.Canvas().Handle(), 0, 0, 3, 1, clFuchsia);
  EXPECT_EQ(Px(target, 0, 0), clBlue);
  EXPECT_EQ(Px(target, 1, 0), clRed);
  EXPECT_EQ(Px(target, 2, 0), clBlue);
}

TEST(Blit, CanvasDrawOfATransparentBitmap) {
  TBitmap glyph(2, 2), target(4, 4);
  Fill(glyph, clRed);
  glyph.Canvas().SetPixels(0, 1, clFuchsia);  // bottom-left: the automatic transparent colour
  glyph.SetTransparent(true);
  EXPECT_EQ(glyph.TransparentColor(), clFuchsia);
  Fill(target, clBlue);
  target.Canvas().Draw(1, 1, glyph);
  // The glyph's key pixel (0, 1) lands on (1, 2), which stays blue, while its neighbours arrive.
  EXPECT_EQ(Px(target, 1, 1), clRed);
  EXPECT_EQ(Px(target, 1, 2), clBlue);
  EXPECT_EQ(Px(target, 2, 2), clRed);
  // Drawing reaches past nothing but the canvas.
  target.Canvas().Draw(3, 3, glyph);
  EXPECT_EQ(Px(target, 3, 3), clRed);
}

// A bitmap as the source directly gives what its canvas's DC gives: every
// depth pair, raster operations with and without a pattern, rectangles that
// stick out of the source or the target, a clipped window target, and a copy
// of a bitmap onto itself. Whole buffers are compared, X bytes included.
TEST(Blit, BitmapSourceEqualsItsCanvasDC) {
  struct Case {
    int x, y, w, h, sx, sy;
    uint32_t rop;
  };
  // Zero width and negative height carry no expected picture of their own: the two calls need only
  // treat them alike.
  const Case cases[] = {
      {0, 0, 38, 34, 0, 0, SRCCOPY},   {3, 2, 20, 9, 5, 7, SRCCOPY},     {-4, -3, 50, 50, 0, 0, SRCCOPY},
      {6, 5, 38, 34, -7, -2, SRCCOPY}, {1, 1, 30, 30, 30, 20, SRCCOPY},  {2, 3, 25, 17, 1, 4, SRCAND},
      {0, 0, 38, 34, 0, 0, SRCINVERT}, {4, 1, 11, 29, 2, 0, MERGEPAINT}, {5, 5, 0, 10, 0, 0, SRCCOPY},
      {5, 5, 10, -3, 0, 0, SRCCOPY},
  };
  HRGN clip = CreateRectRgn(1, 0, 37, 34);
  HRGN inner = CreateRectRgn(0, 1, 38, 33);
  // One rectangle lacks the outer columns and the other the outer rows, so their union is 38 by 34
  // without its four corner pixels.
  CombineRgn(clip, clip, inner, RGN_OR);  // soft corners, as a skinned button has
  DeleteObject(inner);
  const TPixelFormat formats[] = {pf24bit, pf32bit};
  for (TPixelFormat from : formats)
    for (TPixelFormat to : formats)
      for (const Case& k : cases) {
        // Made anew for each case, because the copy onto itself further down overwrites it.
        TBitmap source(38, 34, from);
        for (int y = 0; y < 34; ++y)
          for (int x = 0; x < 38 * source.BytesPerPixel(); ++x)
            source.ScanLine(y)[x] = uint8_t(x * 7 + y * 13);
        TBitmap viaDC(40, 36, to), direct(40, 36, to);
        // Both targets start with the same bytes, brush and clip, so a difference afterwards can
        // come only from the kind of source passed.
        for (TBitmap* b : {&viaDC, &direct}) {
          for (int y = 0; y < 36; ++y)
            for (int x = 0; x < 40 * b->BytesPerPixel(); ++x) b->ScanLine(y)[x] = uint8_t(x * 3 + y * 5 + 1);
          b->Canvas().Brush().SetColor(0x00FF00);
          SelectClipRgn(b->Canvas().Handle(), clip);
        }
        BitBlt(viaDC.Canvas().Handle(), k.x, k.y, k.w, k.h, source.Canvas().Handle(), k.sx, k.sy, k.rop);
        BitBlt(direct.Canvas().Handle(), k.x, k.y, k.w, k.h, source, k.sx, k.sy, k.rop);
        for (int y = 0; y < 36; ++y)
          ASSERT_TRUE(std::equal(viaDC.ScanLine(y), viaDC.ScanLine(y) + viaDC.Stride(), direct.ScanLine(y)))
              << int(from) << "->" << int(to) << " case at " << k.x << "," << k.y << " row " << y;

        Surface32 a(44, 40, {2, 3}, clip), b(44, 40, {2, 3}, clip);
        BitBlt(a.dc, k.x, k.y, k.w, k.h, source.Canvas().Handle(), k.sx, k.sy, k.rop);
        BitBlt(b.dc, k.x, k.y, k.w, k.h, source, k.sx, k.sy, k.rop);
        ASSERT_EQ(a.bits, b.bits) << int(from) << " onto a window, case at " << k.x << "," << k.y;

        // Onto itself: the overlapping rows are read before they are written.
        TBitmap self(38, 34, from);
        // Copies whole strides, as the comparison below does. In 24 bits a row has 38 * 3 = 114
        // bytes of pixels and 2 of padding, which must match as well.
        for (int y = 0; y < 34; ++y)
          std::copy(source.ScanLine(y), source.ScanLine(y) + source.Stride(), self.ScanLine(y));
        // Changes the source, so it has to follow the transfers above that read it.
        BitBlt(source.Canvas().Handle(), k.x, k.y, k.w, k.h, source.Canvas().Handle(), k.sx, k.sy, k.rop);
        BitBlt(self.Canvas().Handle(), k.x, k.y, k.w, k.h, self, k.sx, k.sy, k.rop);
        for (int y = 0; y < 34; ++y)
          ASSERT_TRUE(std::equal(source.ScanLine(y), source.ScanLine(y) + source.Stride(), self.ScanLine(y)))
              << int(from) << " onto itself, case at " << k.x << "," << k.y << " row " << y;
      }
  DeleteObject(clip);
  // An empty bitmap gives nothing to copy; a missing target is refused.
  TBitmap empty, target(4, 4);
  Fill(target, clBlue);
  EXPECT_TRUE(BitBlt(target.Canvas().Handle(), 0, 0, 4, 4, empty, 0, 0, SRCCOPY));
  EXPECT_EQ(Px(target, 0, 0), clBlue);
  EXPECT_FALSE(BitBlt(nullptr, 0, 0, 4, 4, target, 0, 0, SRCCOPY));
}

}  // namespace
}  // namespace velmora
