// The copy of a control's cache onto its window: whatever changed the cache's
// pixels since the last copy, and however, the next exposure shows them.
#include <functional>

#include "CoreTestControls.h"
#include "platform/base/Streams.h"
#include "platform/graphics/DC.h"
#include "platform/windows/Windows.h"

namespace velmora::test {

namespace {

struct CacheChange {
  const char* name;
  std::function<void(TBitmap&)> apply;
};

// Each change paints (8, 6)..(24, 16) of the cache, or all of it, in a colour
// of its own, through a different way of writing pixels.
std::vector<CacheChange> CacheChanges() {
  return {
      {"scan lines written",
       [](TBitmap& b) {
         for (int y = 6; y < 16; ++y)
           for (int x = 8; x < 24; ++x) {
             uint8_t* p = b.ScanLine(y) + x * b.BytesPerPixel();
             p[0] = 0x10, p[1] = 0x20, p[2] = 0xC0;
           }
       }},
      {"canvas filled",
       [](TBitmap& b) {
         b.Canvas().Brush().SetColor(RGB(0x30, 0xA0, 0x40));
         b.Canvas().FillRect(Rect(8, 6, 24, 16));
       }},
      {"drawn on the canvas's DC",
       [](TBitmap& b) {
         HBRUSH brush = CreateSolidBrush(RGB(0x50, 0x60, 0xF0));
         FillRect(b.Canvas().Handle(), Rect(8, 6, 24, 16), brush);
         DeleteObject(brush);
       }},
      {"drawn through its handle in another DC",
       [](TBitmap& b) {
         HDC dc = CreateCompatibleDC(nullptr);
         SelectObject(dc, b.Handle());
         HBRUSH brush = CreateSolidBrush(RGB(0xE0, 0x70, 0x10));
         FillRect(dc, Rect(8, 6, 24, 16), brush);
         DeleteObject(brush);
         DeleteDC(dc);
       }},
      {"blitted onto",
       [](TBitmap& b) {
         auto patch = SolidBitmap(16, 10, RGB(0x22, 0x99, 0x77));
         BitBlt(b.Canvas().Handle(), 8, 6, 16, 10, *patch, 0, 0, SRCCOPY);
       }},
      {"assigned",
       [](TBitmap& b) {
         auto other = SolidBitmap(b.Width(), b.Height(), RGB(0x90, 0x10, 0x90));
         b.Assign(*other);
       }},
      {"loaded",
       [](TBitmap& b) {
         auto other = SolidBitmap(b.Width(), b.Height(), RGB(0x11, 0x55, 0xAA));
         TMemoryStream stream;
         other->SaveToStream(stream);
         stream.SetPosition(0);
         b.LoadFromStream(stream);
       }},
      {"stored as 32 bits",
       [](TBitmap& b) {
         b.SetPixelFormat(pf32bit);
         b.Canvas().Brush().SetColor(RGB(0xAB, 0xCD, 0xEF));
         b.Canvas().FillRect(Rect(8, 6, 24, 16));
       }},
  };
}

}  // namespace

class CacheCopyTest : public CoreTest {
 protected:
  // Repaints the control without marking its cache stale, so the paint only
  // copies, and checks that its inner pixels on the screen are the cache's.
  void ExpectScreenShowsCache(TWinControl* c, const TBitmap& cache, int rebuilds, const int& counter,
                              const char* name) {
    InvalidateRect(c->Handle(), nullptr, false);
    session.Flush();
    EXPECT_EQ(counter, rebuilds) << name << ": the paint rebuilt the cache";
    for (int y = 2; y < c->Height() - 2; ++y)
      for (int x = 2; x < c->Width() - 2; ++x) {
        const uint8_t* p = cache.ScanLine(y) + x * cache.BytesPerPixel();
        const uint32_t want = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
        const TPoint s = c->ClientToScreen({x, y});
        ASSERT_EQ(session.Desktop().DesktopPixel(s.X, s.Y), want) << name << " at " << x << "," << y;
      }
  }
};

TEST_F(CacheCopyTest, EveryChangeOfAStyleCacheShowsOnTheNextCopy) {
  for (const CacheChange& change : CacheChanges()) {
    auto* b = new TqTestButton(form);
    b->SetParent(form);
    b->SetBounds(10, 10, 80, 24);
    session.Flush();
    // Copied twice unchanged first: a copy kept aside would be in use by now.
    for (int i = 0; i < 2; ++i)
      ExpectScreenShowsCache(b, *b->qLook()->CacheBmp(), b->CacheRebuilds, b->CacheRebuilds, change.name);
    const int rebuilds = b->CacheRebuilds;
    change.apply(*b->qLook()->CacheBmp());
    ExpectScreenShowsCache(b, *b->qLook()->CacheBmp(), rebuilds, b->CacheRebuilds, change.name);
    delete b;
  }
}

TEST_F(CacheCopyTest, EveryChangeOfABoundCacheShowsOnTheNextCopy) {
  for (const CacheChange& change : CacheChanges()) {
    auto* b = new TqTestBound(form);
    b->SetParent(form);
    b->SetBounds(10, 10, 60, 40);
    b->SetColor(clTeal);
    session.Flush();
    for (int i = 0; i < 2; ++i)
      ExpectScreenShowsCache(b, *b->CommonData()->CacheBmp(), b->CacheRebuilds, b->CacheRebuilds,
                             change.name);
    const int rebuilds = b->CacheRebuilds;
    change.apply(*b->CommonData()->CacheBmp());
    ExpectScreenShowsCache(b, *b->CommonData()->CacheBmp(), rebuilds, b->CacheRebuilds, change.name);
    delete b;
  }
}

}  // namespace velmora::test
