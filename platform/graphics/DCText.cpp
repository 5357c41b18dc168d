// Text output: metrics, extents, TextOut and ExtTextOut. Glyph coverage is
// blended over the surface in the text colour.
#include <algorithm>

#include "platform/graphics/DCText_p.h"

namespace velmora {

namespace {

// Lays out text one code point at a time and either measures it or blends its glyphs into a
// surface. WalkText hands a callback the byte offset, pen x and glyph of what it meets, then makes
// one last call with the end position; measuring keeps the last x, drawing blends at it. A
// callback returning false stops the walk and skips that last call. Positions run along an
// unturned line, and TurnVector and TurnRect map them onto the surface for faces set at quarter
// turns. ExtTextOut aligns, fills the background and then calls DrawTextRun, so glyphs land on
// top.
template <class Fn>
void WalkText(TFontFace& face, std::string_view text, const TextLayoutOptions& opt, Fn&& fn) {
  int x = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t at = i;
    const char32_t cp = NextCodePoint(text, i);
    if (cp == '\t' && opt.ExpandTabs && opt.TabWidth > 0) {
      // A pen already on a stop moves to the next one: with a width of 40, x = 39 goes to 40 and x
      // = 40 goes to 80.
      x = (x / opt.TabWidth + 1) * opt.TabWidth;
      continue;
    }
    const TGlyph& g = face.Glyph(cp);
    if (!fn(at, x, g)) return;
    x += g.Advance;
  }
  fn(text.size(), x, face.Glyph(0));  // the end position
}

// Every pixel of the glyph box goes through the blend, whose ends are exact
// (coverage 0 keeps the pixel, 255 gives the colour): no branch per pixel to
// mispredict on the holes and stems of small glyphs. 32-bit targets become
// opaque only where coverage is not 0.
void BlendGlyph(const Target& t, const TGlyph& g, int gx, int gy, const TRect& clip, uint32_t color) {
  TRect box{gx, gy, gx + g.Width, gy + g.Rows};
  if (!IntersectRect(box, box, clip)) return;
  const uint8_t cb = uint8_t(color), cg = uint8_t(color >> 8), cr = uint8_t(color >> 16);
  ForEachClipRect(t, box, [&](const TRect& c) {
    // Clipping can cut the glyph's top and left, so the coverage pointer skips the same rows and
    // columns: with gx = -2 and c.Left = 0 it starts two columns in.
    const uint8_t* cov = g.Coverage.data() + ptrdiff_t(c.Top - gy) * g.Width + (c.Left - gx);
    uint8_t* p = t.Bits + ptrdiff_t(c.Top) * t.Stride + ptrdiff_t(c.Left) * t.Bpp;
    const int n = c.Width();
    if (t.Bpp == 3) return BlendCoverageRows24Kernel()(p, t.Stride, cov, g.Width, n, c.Height(), color);
    for (int y = c.Top; y < c.Bottom; ++y, p += t.Stride, cov += g.Width)
      for (int i = 0; i < n; ++i) {
        const unsigned a = cov[i];
        BlendCoverage(p + 4 * i, cb, cg, cr, a);
        p[4 * i + 3] = a ? 255 : p[4 * i + 3];
      }
  });
}

TextLayoutOptions NoTabs() {
  return {};
}

}  // namespace

int MeasureText(TFontFace& face, std::string_view text, const TextLayoutOptions& opt) {
  int width = 0;
  WalkText(face, text, opt, [&](size_t, int x, const TGlyph&) {
    width = x;
    return true;
  });
  return width;
}

// Has its own loop because WalkText starts at 0, while tab stops here depend on the incoming x:
// with stops every 40, a tab at x = 50 ends at 80.
int AdvanceText(TFontFace& face, std::string_view text, int x, const TextLayoutOptions& opt) {
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp == '\t' && opt.ExpandTabs && opt.TabWidth > 0)
      x = (x / opt.TabWidth + 1) * opt.TabWidth;
    else
      x += face.Glyph(cp).Advance;
  }
  return x;
}

int MeasureInk(TFontFace& face, std::string_view text, const TextLayoutOptions& opt) {
  int right = 0;
  WalkText(face, text, opt, [&](size_t, int x, const TGlyph& g) {
    // A glyph at x = 20 with Left 1 and Width 9 reaches 30, even if its advance ends at 28. The
    // closing call adds the end position, so trailing spaces count too.
    right = std::max(right, g.Width > 0 ? x + g.Left + g.Width : x);
    return true;
  });
  return right;
}

int OffsetOfByte(TFontFace& face, std::string_view text, size_t at, const TextLayoutOptions& opt) {
  int result = 0;
  WalkText(face, text, opt, [&](size_t pos, int x, const TGlyph&) {
    result = x;
    // Stops at the first reported position not before `at`. An offset inside a multi-byte
    // character gives the x of what follows it, and one past the end gives the full width.
    return pos < at;
  });
  return result;
}

namespace {

TPoint TurnVector(TPoint v, int turns) {
  // One turn takes (1, 0) to (0, -1), which is up on the surface since y grows downwards.
  for (int i = 0; i < turns; ++i) v = {v.Y, -v.X};
  return v;
}

TRect TurnRect(const TRect& r, int turns) {
  TRect out = r;
  // The corners are reordered so that Left <= Right and Top <= Bottom still hold: {0, 0, 50, 13}
  // becomes {0, -50, 13, 0}.
  for (int i = 0; i < turns; ++i) out = {out.Top, -out.Right, out.Bottom, -out.Left};
  return out;
}

}  // namespace

void DrawTextRun(DC& dc, const Target& t, int x, int y, std::string_view text, const TRect& clip,
                 const TextLayoutOptions& opt) {
  TFontFace& face = *dc.Face();
  const TFontMetrics& m = face.Metrics();
  const int turns = face.QuarterTurns();
  const uint32_t color = PixelOf(ResolveColor(dc.S.TextColor));
  // The baseline origin, and the pen's direction, turned with the text.
  const TPoint base = TurnVector({0, m.Ascent}, turns);
  const TPoint dir = TurnVector({1, 0}, turns);
  const int bx = x + base.X, by = y + base.Y;
  int width = 0;
  WalkText(face, text, opt, [&](size_t, int px, const TGlyph& g) {
    // Advances stay unturned in the glyph, so px is applied along dir. Top counts upwards from the
    // baseline and is therefore subtracted.
    if (!g.Coverage.empty()) BlendGlyph(t, g, bx + dir.X * px + g.Left, by + dir.Y * px - g.Top, clip, color);
    width = px;
    return true;
  });
  const Paint line = SolidPaint(dc.S.TextColor, R2_COPYPEN);
  auto rule = [&](int offset) {  // a rule `offset` rows below the baseline, in the text's frame
    TRect r = TurnRect({0, offset, width, offset + m.LineThickness}, turns);
    OffsetRect(r, bx, by);
    // FillBox cuts only to the target's own rectangles, so the caller's clip has to be applied
    // here.
    if (IntersectRect(r, r, clip)) FillBox(t, r, line);
  };
  if (dc.S.Font.Log.lfUnderline) rule(m.UnderlinePosition);
  if (dc.S.Font.Log.lfStrikeOut) rule(-m.StrikeOutPosition);
}

bool GetTextMetrics(HDC dc, TTextMetric* metric) {
  if (!dc || !metric) return false;
  TFontFace& face = *dc->Face();
  const TFontMetrics& m = face.Metrics();
  *metric = {};
  metric->tmHeight = m.Height;
  metric->tmAscent = m.Ascent;
  metric->tmDescent = m.Descent;
  metric->tmInternalLeading = m.InternalLeading;
  metric->tmAveCharWidth = m.AveCharWidth;
  metric->tmMaxCharWidth = m.MaxCharWidth;
  metric->tmWeight = face.Bold() ? FW_BOLD : FW_NORMAL;
  metric->tmItalic = face.Italic();
  metric->tmUnderlined = dc->S.Font.Log.lfUnderline;
  metric->tmStruckOut = dc->S.Font.Log.lfStrikeOut;
  metric->tmCharSet = dc->S.Font.Log.lfCharSet;
  return true;
}

bool GetTextExtentPoint32(HDC dc, std::string_view text, TSize* size) {
  if (!dc || !size) return false;
  TFontFace& face = *dc->Face();
  *size = {MeasureText(face, text, NoTabs()), face.Metrics().Height};
  return true;
}

bool GetTextExtentExPoint(HDC dc, std::string_view text, int maxExtent, int* fit, std::vector<int>* dx,
                          TSize* size) {
  if (!dc) return false;
  TFontFace& face = *dc->Face();
  if (dx) dx->clear();
  int x = 0, count = 0;
  bool fitting = true;
  for (size_t i = 0; i < text.size();) {
    x += face.Glyph(NextCodePoint(text, i)).Advance;
    if (dx) dx->push_back(x);
    // Once a character passes the limit, counting stops but x and dx go on to the end. Advances of
    // 6, 6, 6 with a limit of 13 give fit 2, dx {6, 12, 18} and width 18. A negative limit fits
    // everything, and counts are code points, not bytes.
    if (fitting && maxExtent >= 0 && x > maxExtent) fitting = false;
    if (fitting) ++count;
  }
  if (fit) *fit = count;
  if (size) *size = {x, face.Metrics().Height};
  return true;
}

bool ExtTextOut(HDC dc, int x, int y, unsigned options, const TRect* rect, std::string_view text) {
  if (!dc) return false;
  TFontFace& face = *dc->Face();
  const TFontMetrics& m = face.Metrics();
  const int width = MeasureText(face, text, NoTabs());
  const unsigned align = dc->S.TextAlign;
  if (align & TA_UPDATECP) {
    x = dc->S.Pos.X;
    y = dc->S.Pos.Y;
  }
  x = ClampCoord(x);
  y = ClampCoord(y);
  // The alignment offsets in the text's own frame, then turned with it.
  int dx = 0, dy = 0;
  // TA_CENTER shares a bit with TA_RIGHT, so the full mask is compared, and before the
  // right-aligned case.
  if ((align & TA_CENTER) == TA_CENTER)
    dx = -width / 2;
  else if (align & TA_RIGHT)
    dx = -width;
  if ((align & TA_BASELINE) == TA_BASELINE)
    dy = -m.Ascent;
  else if (align & TA_BOTTOM)
    dy = -m.Height;
  const int turns = face.QuarterTurns();
  const TPoint shift = TurnVector({dx, dy}, turns);
  const int left = x + shift.X, top = y + shift.Y;
  // The position moves before the target is made, so it advances even when clipping leaves nothing
  // to draw.
  if (align & TA_UPDATECP) {
    const bool back = (align & TA_RIGHT) && (align & TA_CENTER) != TA_CENTER;
    const TPoint step = TurnVector({back ? -width : width, 0}, turns);
    dc->S.Pos.X += step.X;
    dc->S.Pos.Y += step.Y;
  }
  Target t;
  if (!MakeTarget(*dc, t)) return true;
  TRect clip = t.Bounds;
  if (rect && (options & ETO_CLIPPED)) {
    const TRect r = ToSurface(t, *rect);
    if (!IntersectRect(clip, clip, r)) return true;
  }
  if (rect && (options & ETO_OPAQUE)) {
    const TRect r = ToSurface(t, *rect);
    FillBox(t, r, SolidPaint(dc->S.BkColor, R2_COPYPEN));
  } else if (dc->S.BkMode == OPAQUE) {
    // Reached only without an ETO_OPAQUE rectangle; the cell is turned about the text's origin
    // like the glyphs.
    TRect cell = TurnRect({0, 0, width, m.Height}, turns);
    OffsetRect(cell, left + t.Offset.X, top + t.Offset.Y);
    if (IntersectRect(cell, cell, clip)) FillBox(t, cell, SolidPaint(dc->S.BkColor, R2_COPYPEN));
  }
  DrawTextRun(*dc, t, left + t.Offset.X, top + t.Offset.Y, text, clip, NoTabs());
  return true;
}

bool TextOut(HDC dc, int x, int y, std::string_view text) {
  return ExtTextOut(dc, x, y, 0, nullptr, text);
}

}  // namespace velmora
