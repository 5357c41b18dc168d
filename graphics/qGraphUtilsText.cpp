// Text: plain and embossed text, text in a look's font colour with
// one-pixel contours, shortening with "...", and line heights.
#include <algorithm>

#include "graphics/qGraphUtils_p.h"
#include "platform/graphics/Fonts.h"
#include "platform/graphics/TCanvas.h"

namespace velmora {

namespace {

// Without word breaks the text gets a rectangle of its own extent: centred
// on the old one with DT_CENTER, against its right edge with DT_RIGHT,
// otherwise against its left edge; vertically centred in every case.
TRect FitTextRect(TCanvas& canvas, const String& text, unsigned format, const TRect& rect) {
  const TSize ext = canvas.TextExtent(text);
  TRect r = rect;
  const int dy = (ext.cy - r.Height()) / 2;  // C++ division truncates toward zero
  if (format & DT_CENTER) {
    InflateRect(r, (ext.cx - r.Width()) / 2, dy);
  } else if (format & DT_RIGHT) {
    InflateRect(r, 0, dy);
    r.Left = r.Right - ext.cx;
  } else {
    InflateRect(r, 0, dy);
    r.Right = r.Left + ext.cx;
  }
  return r;
}

void TextAt(TCanvas& canvas, const String& text, unsigned format, TRect r, int dx, int dy, TColor color) {
  canvas.Font().SetColor(color);
  OffsetRect(r, dx, dy);
  DrawText(canvas.Handle(), text, &r, format);
}

void Embossed(TCanvas& canvas, const String& text, unsigned format, const TRect& r) {
  const TColor old = canvas.Font().Color();
  TextAt(canvas, text, format, r, 1, 1, clBtnHighlight);
  TextAt(canvas, text, format, r, 0, 0, clBtnShadow);
  canvas.Font().SetColor(old);
}

// The rectangle to draw into; the caller's rectangle becomes the fitted one
// inflated by 1 (for the focus frame) unless the text wraps.
TRect PrepareText(TCanvas& canvas, const String& text, unsigned format, TRect& rect) {
  canvas.Brush().SetStyle(bsClear);
  if (format & DT_WORDBREAK) return rect;
  TRect fitted = FitTextRect(canvas, text, format, rect);
  rect = fitted;
  InflateRect(rect, 1, 1);
  return fitted;
}

}  // namespace

void DrawPlainText(TCanvas* Canvas, const String& Text, bool Enabled, unsigned Format, TRect& Rect) noexcept {
  if (!Canvas) return;
  try {
    Canvas->Brush().SetStyle(bsClear);
    if (Text.empty()) return;
    const TRect r = PrepareText(*Canvas, Text, Format, Rect);
    if (Enabled) {
      TRect t = r;
      DrawText(Canvas->Handle(), Text, &t, Format);
    } else {
      Embossed(*Canvas, Text, Format, r);
    }
  } catch (...) {
  }
}

void DrawTextLook(TCanvas* Canvas, const String& Text, bool Enabled, const TqTextLook& Look, unsigned Format,
                  TRect& Rect) noexcept {
  if (!Canvas) return;
  try {
    Canvas->Brush().SetStyle(bsClear);
    if (Text.empty()) return;
    const TRect r = PrepareText(*Canvas, Text, Format, Rect);
    if (!Enabled) {
      Embossed(*Canvas, Text, Format, r);
      return;
    }
    static constexpr TPoint shift[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i)
      if (Look.Contours[i] != TColor(-1))
        TextAt(*Canvas, Text, Format, r, shift[i].X, shift[i].Y, Look.Contours[i]);
    TextAt(*Canvas, Text, Format, r, 0, 0, Look.FontColor);
  } catch (...) {
  }
}

TColor DisabledTextColor(TColor Text, TColor Background) noexcept {
  const TColor t = ColorToRGB(Text), b = ColorToRGB(Background);
  auto third = [](int text, int back) { return (2 * text + back + 1) / 3; };
  return RGB(third(GetRValue(t), GetRValue(b)), third(GetGValue(t), GetGValue(b)),
             third(GetBValue(t), GetBValue(b)));
}

TColor MeanColor(TBitmap* Bmp, const TRect& Rect) noexcept {
  const TqPixelView24 v = WorkView24(Bmp);
  if (v.Empty()) return clBlack;
  const int left = std::max(Rect.Left, 0), right = std::min(Rect.Right, v.Width);
  const int top = std::max(Rect.Top, 0), bottom = std::min(Rect.Bottom, v.Height);
  if (left >= right || top >= bottom) return clBlack;
  uint64_t sum[3] = {0, 0, 0};
  for (int y = top; y < bottom; ++y) {
    const uint8_t* p = PixelAt(v, left, y);
    for (int x = left; x < right; ++x, p += 3)
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
  }
  const uint64_t n = uint64_t(right - left) * uint64_t(bottom - top);
  // Pixels are blue, green, red.
  return RGB(int((sum[2] + n / 2) / n), int((sum[1] + n / 2) / n), int((sum[0] + n / 2) / n));
}

namespace {

// The start of the last UTF-8 character of a non-empty text.
size_t LastCharStart(const String& text) {
  size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
  return i;
}

}  // namespace

void CutTextToWidth(TCanvas* Canvas, const String& Text, int Width, String& Result) noexcept {
  try {
    Result = Text;
    if (!Canvas || Text.empty() || Canvas->TextWidth(Text) <= Width) return;
    String rest = Text;
    // Whole characters go, so the shortened text stays valid UTF-8.
    while (!rest.empty() && Canvas->TextWidth(rest + "...") > Width) rest.erase(LastCharStart(rest));
    Result = rest + "...";
  } catch (...) {
  }
}

int FontLineHeight(HFONT Font) noexcept {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return 6;
  HFONT old = Font ? SelectObject(dc, Font) : nullptr;
  TTextMetric tm;
  const int height = GetTextMetrics(dc, &tm) ? tm.tmHeight : 0;
  if (Font) SelectObject(dc, old);
  DeleteDC(dc);
  return height + 6;
}

bool SameLogFont(const LOGFONT& A, const LOGFONT& B) noexcept {
  return A.lfHeight == B.lfHeight && A.lfWidth == B.lfWidth && A.lfEscapement == B.lfEscapement &&
         A.lfOrientation == B.lfOrientation && A.lfWeight == B.lfWeight && A.lfItalic == B.lfItalic &&
         A.lfUnderline == B.lfUnderline && A.lfStrikeOut == B.lfStrikeOut && A.lfCharSet == B.lfCharSet &&
         A.lfOutPrecision == B.lfOutPrecision && A.lfClipPrecision == B.lfClipPrecision &&
         A.lfQuality == B.lfQuality && A.lfPitchAndFamily == B.lfPitchAndFamily &&
         A.lfFaceName == B.lfFaceName;
}

bool SameFont(const TFont& A, const TFont& B) noexcept {
  return A.Color() == B.Color() && A.Style() == B.Style() && A.Pitch() == B.Pitch() &&
         SameLogFont(A.Log(), B.Log());
}

void AssignFontIfChanged(TFont& Dest, const TFont& Source) {
  // The colour is not part of the handle; everything else is.
  if (Dest.Style() == Source.Style() && Dest.Pitch() == Source.Pitch() &&
      SameLogFont(Dest.Log(), Source.Log()))
    Dest.SetColor(Source.Color());
  else
    Dest.Assign(Source);
}

}  // namespace velmora
