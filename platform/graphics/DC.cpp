// Device contexts: creation, surfaces, selection, colours and modes, SaveDC.
#include <algorithm>
#include <utility>

#include "platform/graphics/DC_p.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

namespace {

// The state of a new DC: the stock pen, brush and font selected. Stock objects
// never change, so it is worked out once and copied at every reset.
const DCState& StockState() {
  static const DCState* const state = [] {
    auto* s = new DCState;  // lives for the program, like the stock objects
    s->Font.Log = DefaultLogFont();
    auto* pen = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    s->Pen = {pen->Style, pen->Width, pen->Color, pen, pen->Serial};
    auto* brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    s->Brush = {brush->Style, brush->Hatch, brush->Color, brush, brush->Serial};
    auto* font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    s->Font.Handle = font;
    s->Font.Serial = font->Serial;
    return s;
  }();
  return *state;
}

}  // namespace

DC::DC() {
  SelectStockObjects();
}

void DC::SelectStockObjects() {
  S = StockState();
}

DC::~DC() {
  Untrack(S.Bitmap);
  for (DCState& st : Saved) Untrack(st.Bitmap);
}

void DC::Reset() {
  Untrack(S.Bitmap);
  for (DCState& st : Saved) Untrack(st.Bitmap);
  Saved.clear();         // keeps its room: the point of reusing a DC
  SelectStockObjects();  // also every other field of S as in a new DC
  Memory = false;
  Protected = false;
  Fixed = {};
  DeviceOrigin = {};
  // The system clip keeps its room for the next window DC (unused while
  // HasSystemClip is false), unless it grew past the few rectangles of a
  // window's clip: a parent's clip around hundreds of children goes.
  constexpr long kKeptClipRoom = 64;
  if (SystemClip.Room() > kKeptClipRoom) SystemClip = PixRegion();
  HasSystemClip = false;
  FClip = PixRegion();
  FClipIn = &FClip;
  FClipValid = false;
  FClipSurface = {};
}

namespace {

// Window DCs are made and dropped at every paint: a few dropped DCs are kept
// and handed out again, in the state of new ones, without allocating.
constexpr size_t kSpareDCs = 8;

std::vector<DC*>& SpareDCs() {
  static auto* spares = new std::vector<DC*>;  // lives for the program, like stock objects
  return *spares;
}

DC* NewDC() {
  auto& spares = SpareDCs();
  if (spares.empty()) return new DC;
  DC* dc = spares.back();
  spares.pop_back();
  return dc;
}

void DropDC(DC* dc) {
  auto& spares = SpareDCs();
  if (spares.size() >= kSpareDCs) {
    delete dc;
    return;
  }
  dc->Reset();
  spares.push_back(dc);
}

}  // namespace

TSurface DC::Surface() const {
  if (!Memory) return Fixed;
  if (!S.Bitmap || !S.Bitmap->Bitmap) return {};
  return S.Bitmap->Bitmap->Surface();
}

static bool Inside(const TRect& inner, const TRect& outer) {
  return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
         inner.Bottom <= outer.Bottom;
}

const PixRegion& DC::Clip() {
  TSurface surface = Surface();
  // A memory DC's bitmap may have been resized or reallocated since.
  if (FClipValid && surface.Bits == FClipSurface.Bits && surface.Width == FClipSurface.Width &&
      surface.Height == FClipSurface.Height)
    return *FClipIn;
  FClipSurface = surface;
  FClipValid = true;
  const TRect whole{0, 0, surface.Width, surface.Height};
  // A window DC that clips nothing itself draws in its system clip, which
  // lies on the surface: the clip is that region, with nothing to combine.
  if (HasSystemClip && !S.HasClip && Inside(SystemClip.Bounds(), whole)) {
    FClipIn = &SystemClip;
    return SystemClip;
  }
  FClip = PixRegion(whole);
  if (HasSystemClip) FClip.Intersect(SystemClip);
  if (S.HasClip) {
    PixRegion user = S.Clip;
    user.Translate(DeviceOrigin.X, DeviceOrigin.Y);
    FClip.Intersect(user);
  }
  FClipIn = &FClip;
  return FClip;
}

void DC::Track(BitmapObject* bitmap) {
  if (!bitmap || bitmap->SelectedIn == this) return;
  if (!bitmap->SelectedIn) {
    bitmap->SelectedIn = this;
    return;
  }
  auto& more = bitmap->AlsoSelectedIn;
  if (!more) more = std::make_unique<std::vector<DC*>>();
  if (std::find(more->begin(), more->end(), this) == more->end()) more->push_back(this);
}

void DC::Untrack(BitmapObject* bitmap) {
  if (!bitmap) return;
  auto& more = bitmap->AlsoSelectedIn;
  if (bitmap->SelectedIn == this) {
    bitmap->SelectedIn = nullptr;
    if (more && !more->empty()) {
      bitmap->SelectedIn = more->back();
      more->pop_back();
    }
  } else if (more) {
    more->erase(std::remove(more->begin(), more->end(), this), more->end());
  }
}

void DC::Select(BitmapObject* bitmap) {
  BitmapObject* old = S.Bitmap;
  S.Bitmap = bitmap;
  Track(bitmap);
  bool stillUsed =
      old && std::any_of(Saved.begin(), Saved.end(), [&](const DCState& st) { return st.Bitmap == old; });
  if (old && old != bitmap && !stillUsed) Untrack(old);
  ClipChanged();
}

void DC::RestoreTo(size_t depth) {
  // The bitmaps of the states that go (the current one and those saved after
  // the one coming back) stop being tracked unless a state that stays holds them.
  auto stays = [&](const BitmapObject* b) {
    for (size_t i = 0; i < depth; ++i)
      if (Saved[i].Bitmap == b) return true;
    return false;
  };
  auto drop = [&](BitmapObject* b) {
    if (b && !stays(b)) Untrack(b);
  };
  drop(S.Bitmap);
  for (size_t i = depth; i < Saved.size(); ++i) drop(Saved[i].Bitmap);
  // Of what comes back, the effective clip depends on the user clip and the
  // bitmap (a memory DC's surface) only.
  const DCState& back = Saved[depth - 1];
  const bool clipChanges = S.HasClip || back.HasClip || S.Bitmap != back.Bitmap;
  S = std::move(Saved[depth - 1]);
  Saved.resize(depth - 1);
  if (clipChanges) ClipChanged();
}

void DC::ForgetBitmap(BitmapObject* bitmap) {
  if (S.Bitmap == bitmap) S.Bitmap = nullptr;
  for (DCState& st : Saved)
    if (st.Bitmap == bitmap) st.Bitmap = nullptr;
  ClipChanged();
}

TFontFace* DC::Face() {
  if (!S.Font.Face) S.Font.Face = FindFontFace(S.Font.Log);
  return S.Font.Face;
}

BitmapObject::~BitmapObject() {
  // Detach from every DC that still has this bitmap selected or saved.
  DC* first = std::exchange(SelectedIn, nullptr);
  const std::unique_ptr<std::vector<DC*>> more = std::move(AlsoSelectedIn);
  if (first) first->ForgetBitmap(this);
  if (more)
    for (DC* dc : *more) dc->ForgetBitmap(this);
}

COLORREF ResolveColor(TColor color) {
  // Only the colour bytes count once system colours are resolved (clNone
  // reaches the pixels as white, as the classic system does).
  return ColorToRGB(color) & 0xFFFFFF;
}

HDC CreateSurfaceDC(const TSurface& surface, TPoint deviceOrigin, HRGN systemClip) {
  DC* dc = NewDC();
  dc->Fixed = surface;
  dc->DeviceOrigin = ClampPoint(deviceOrigin);
  SetDCSystemClip(dc, systemClip);
  return dc;
}

void SetDCSurface(HDC dc, const TSurface& surface) {
  if (!dc || dc->Memory) return;
  dc->Fixed = surface;
  dc->ClipChanged();
}

void SetDCDeviceOrigin(HDC dc, TPoint deviceOrigin) {
  if (!dc) return;
  dc->DeviceOrigin = ClampPoint(deviceOrigin);
  dc->ClipChanged();
}

void SetDCSystemClip(HDC dc, HRGN systemClip) {
  if (!dc) return;
  dc->HasSystemClip = systemClip != nullptr;
  // Copied over what the DC held, reusing its room (a pooled DC is handed
  // out for window after window with clips of the same few rectangles).
  if (systemClip) pixman_region32_copy(dc->SystemClip.Get(), &systemClip->Rgn);
  dc->ClipChanged();
}

void SetDCSystemClip(HDC dc, const TRect& systemClip) {
  if (!dc) return;
  dc->HasSystemClip = true;
  dc->SystemClip = PixRegion(systemClip);
  dc->ClipChanged();
}

void SetDCSystemClip(HDC dc, HRGN systemClip, TPoint offset) {
  if (!dc) return;
  dc->HasSystemClip = systemClip != nullptr;
  if (systemClip) {
    pixman_region32_copy(dc->SystemClip.Get(), &systemClip->Rgn);
    dc->SystemClip.Translate(offset.X, offset.Y);
  }
  dc->ClipChanged();
}

TPoint GetDCDeviceOrigin(HDC dc) {
  return dc ? dc->DeviceOrigin : TPoint{};
}

HDC CreateCompatibleDC(HDC) {
  DC* dc = NewDC();
  dc->Memory = true;
  return dc;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(std::max(width, 0), std::max(height, 0));
  // A handle of its own that owns the bitmap (not the bitmap's own handle,
  // which the bitmap owns in turn).
  auto* handle = new BitmapObject(bitmap.get());
  handle->Owned = std::move(bitmap);
  return handle;
}

bool DeleteDC(HDC dc) {
  if (!dc || dc->Protected) return false;
  DropDC(dc);
  return true;
}

void ProtectDC(HDC dc, bool value) {
  if (dc) dc->Protected = value;
}

TSurface GetDCSurface(HDC dc) {
  return dc ? dc->Surface() : TSurface{};
}

HPEN SelectObject(HDC dc, HPEN pen) {
  if (!dc || !pen) return nullptr;
  HPEN old = dc->S.Pen.Handle;
  dc->S.Pen = {pen->Style, pen->Width, pen->Color, pen, pen->Serial};
  return old;
}

HBRUSH SelectObject(HDC dc, HBRUSH brush) {
  if (!dc || !brush) return nullptr;
  HBRUSH old = dc->S.Brush.Handle;
  dc->S.Brush = {brush->Style, brush->Hatch, brush->Color, brush, brush->Serial};
  return old;
}

HFONT SelectObject(HDC dc, HFONT font) {
  if (!dc || !font) return nullptr;
  HFONT old = dc->S.Font.Handle;
  // An equal description keeps the face already resolved for it.
  if (!(dc->S.Font.Log == font->Log)) {
    dc->S.Font.Log = font->Log;
    dc->S.Font.Face = nullptr;
  }
  dc->S.Font.Handle = font;
  dc->S.Font.Serial = font->Serial;
  return old;
}

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
  if (!dc || !bitmap || !dc->Memory) return nullptr;
  HBITMAP old = dc->S.Bitmap;
  dc->Select(bitmap);
  return old;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc || !object) return nullptr;
  switch (object->Kind) {
    case GdiKind::Pen:
      return SelectObject(dc, static_cast<HPEN>(object));
    case GdiKind::Brush:
      return SelectObject(dc, static_cast<HBRUSH>(object));
    case GdiKind::Font:
      return SelectObject(dc, static_cast<HFONT>(object));
    case GdiKind::Bitmap:
      return SelectObject(dc, static_cast<HBITMAP>(object));
    case GdiKind::Region: {
      int kind = SelectClipRgn(dc, static_cast<HRGN>(object));
      return reinterpret_cast<HGDIOBJ>(intptr_t(kind));  // the classic answer: the complexity
    }
  }
  return nullptr;
}

uint64_t GetCurrentObjectSerial(HDC dc, GdiKind kind) {
  if (!dc) return 0;
  switch (kind) {
    case GdiKind::Pen:
      return dc->S.Pen.Serial;
    case GdiKind::Brush:
      return dc->S.Brush.Serial;
    case GdiKind::Font:
      return dc->S.Font.Serial;
    case GdiKind::Bitmap:
      return dc->S.Bitmap ? dc->S.Bitmap->Serial : 0;
    case GdiKind::Region:
      return 0;
  }
  return 0;
}

HGDIOBJ GetCurrentObject(HDC dc, GdiKind kind) {
  if (!dc) return nullptr;
  switch (kind) {
    case GdiKind::Pen:
      return dc->S.Pen.Handle;
    case GdiKind::Brush:
      return dc->S.Brush.Handle;
    case GdiKind::Font:
      return dc->S.Font.Handle;
    case GdiKind::Bitmap:
      return dc->S.Bitmap;
    case GdiKind::Region:
      return nullptr;
  }
  return nullptr;
}

COLORREF SetTextColor(HDC dc, TColor color) {
  if (!dc) return CLR_INVALID;
  COLORREF old = ResolveColor(dc->S.TextColor);
  dc->S.TextColor = color;
  return old;
}
COLORREF GetTextColor(HDC dc) {
  return dc ? ResolveColor(dc->S.TextColor) : CLR_INVALID;
}

COLORREF SetBkColor(HDC dc, TColor color) {
  if (!dc) return CLR_INVALID;
  COLORREF old = ResolveColor(dc->S.BkColor);
  dc->S.BkColor = color;
  return old;
}
COLORREF GetBkColor(HDC dc) {
  return dc ? ResolveColor(dc->S.BkColor) : CLR_INVALID;
}

int SetBkMode(HDC dc, int mode) {
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->S.BkMode;
  dc->S.BkMode = mode;
  return old;
}
int GetBkMode(HDC dc) {
  return dc ? dc->S.BkMode : 0;
}

int SetROP2(HDC dc, int mode) {
  if (!dc || mode < R2_BLACK || mode > R2_WHITE) return 0;
  int old = dc->S.Rop2;
  dc->S.Rop2 = mode;
  return old;
}
int GetROP2(HDC dc) {
  return dc ? dc->S.Rop2 : 0;
}

int SetStretchBltMode(HDC dc, int mode) {
  if (!dc || mode < BLACKONWHITE || mode > HALFTONE) return 0;
  int old = dc->S.StretchMode;
  dc->S.StretchMode = mode;
  return old;
}

int GetDeviceCaps(HDC dc, int index) {
  if (!dc) return 0;
  const TSurface s = dc->Surface();
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case HORZRES:
      return s.Width;
    case VERTRES:
      return s.Height;
    case BITSPIXEL:
      return s.IsValid() ? s.BytesPerPixel * 8 : 24;
    case PLANES:
      return 1;
    default:
      return 0;
  }
}

int SetPolyFillMode(HDC dc, int mode) {
  if (!dc || (mode != ALTERNATE && mode != WINDING)) return 0;
  int old = dc->S.PolyFillMode;
  dc->S.PolyFillMode = mode;
  return old;
}

unsigned SetTextAlign(HDC dc, unsigned align) {
  if (!dc) return 0;
  unsigned old = dc->S.TextAlign;
  dc->S.TextAlign = align;
  return old;
}
unsigned GetTextAlign(HDC dc) {
  return dc ? dc->S.TextAlign : 0;
}

int SaveDC(HDC dc) {
  if (!dc) return 0;
  dc->Saved.push_back(dc->S);
  return int(dc->Saved.size());
}

bool RestoreDC(HDC dc, int level) {
  if (!dc) return false;
  int depth = int(dc->Saved.size());
  int target = level < 0 ? depth + level + 1 : level;  // the depth whose state comes back
  if (target < 1 || target > depth) return false;
  dc->RestoreTo(size_t(target));
  return true;
}

}  // namespace velmora
