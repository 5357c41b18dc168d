// DrawText: lines, mnemonic prefixes, word breaks, tab stops, end ellipsis,
// alignment and the measuring mode (DT_CALCRECT).
#include <algorithm>
#include <string>

#include "platform/graphics/DCText_p.h"

namespace velmora {

namespace {

struct TextLine {
  std::string Text;
  std::vector<size_t> Underlined;  // byte offsets of mnemonic characters
};

// Removes the prefix marks: "&x" underlines x, "&&" is a literal '&'.
TextLine StripPrefixes(std::string_view s, bool prefixes) {
  TextLine line;
  if (!prefixes) {
    line.Text = s;
    return line;
  }
  line.Text.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '&' && i + 1 < s.size()) {
      ++i;
      if (s[i] != '&') line.Underlined.push_back(line.Text.size());
    } else if (s[i] == '&') {
      continue;  // a trailing '&' marks nothing
    }
    line.Text += s[i];
  }
  return line;
}

// Calls fn(line) for each line of the text (the whole text when single).
template <class Fn>
void ForEachLine(std::string_view text, bool single, Fn&& fn) {
  if (single) return fn(text);
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
      fn(text.substr(start, i - start));
      if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
}

// The lines of the DrawText under way. Captions are laid out at every paint:
// the list keeps its room from call to call instead of allocating anew (DrawText
// calls nothing that could draw text in turn).
std::vector<TextLine>& LineScratch() {
  static std::vector<TextLine> lines;
  lines.clear();
  return lines;
}

TextLine Slice(const TextLine& line, size_t from, size_t to) {
  TextLine out;
  out.Text = line.Text.substr(from, to - from);
  for (size_t u : line.Underlined)
    if (u >= from && u < to) out.Underlined.push_back(u - from);
  return out;
}

// Greedy breaking at spaces; a word wider than the line stays whole. Widths
// grow word by word, so a line costs its length, not its length squared.
void BreakWords(TFontFace& face, const TextLine& line, int width, const TextLayoutOptions& opt,
                std::vector<TextLine>& out) {
  const std::string_view s = line.Text;
  size_t start = 0;
  while (true) {
    size_t lastFit = std::string::npos;  // end of the last word that fits
    size_t pos = start;
    int x = 0;  // width of s[start, lastFit)
    while (pos < s.size()) {
      size_t wordEnd = s.find(' ', pos);
      if (wordEnd == std::string::npos) wordEnd = s.size();
      const size_t from = lastFit == std::string::npos ? start : lastFit;
      const int next = AdvanceText(face, s.substr(from, wordEnd - from), x, opt);
      if (next > width && lastFit != std::string::npos) break;
      lastFit = wordEnd;
      x = next;
      pos = wordEnd;
      while (pos < s.size() && s[pos] == ' ') ++pos;
    }
    if (lastFit == std::string::npos) lastFit = s.size();
    out.push_back(Slice(line, start, lastFit));
    size_t next = lastFit;
    while (next < s.size() && s[next] == ' ') ++next;
    if (next >= s.size()) return;
    start = next;
  }
}

// Keeps the longest start of the line that fits with "..." after it.
void EndEllipsis(TFontFace& face, TextLine& line, int width, const TextLayoutOptions& opt) {
  if (MeasureText(face, line.Text, opt) <= width) return;
  const int dots = MeasureText(face, "...", opt);
  const std::string_view s = line.Text;
  size_t keep = 0;
  int x = 0;
  for (size_t i = 0; i < s.size();) {
    const size_t at = i;
    NextCodePoint(s, i);  // whole characters only
    x = AdvanceText(face, s.substr(at, i - at), x, opt);
    if (x + dots > width) break;
    keep = i;
  }
  line.Text.erase(keep);
  line.Text += "...";
  std::erase_if(line.Underlined, [keep](size_t u) { return u >= keep; });
}

}  // namespace

int DrawText(HDC dc, std::string_view text, TRect* given, unsigned format) {
  if (!dc || !given) return 0;
  TRect box = ClampRect(*given);
  TRect* rect = &box;
  TFontFace& face = *dc->Face();
  const TFontMetrics& m = face.Metrics();
  const bool single = format & DT_SINGLELINE;
  TextLayoutOptions opt;
  opt.ExpandTabs = format & DT_EXPANDTABS;
  opt.TabWidth = 8 * std::max(1, m.AveCharWidth);
  const int width = rect->Width();

  std::vector<TextLine>& lines = LineScratch();
  if (!text.empty()) {
    ForEachLine(text, single, [&](std::string_view raw) {
      TextLine line = StripPrefixes(raw, !(format & DT_NOPREFIX));
      if ((format & DT_WORDBREAK) && !single)
        BreakWords(face, line, width, opt, lines);
      else
        lines.push_back(std::move(line));
    });
  }
  if (format & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS))  // all cut at the end
    for (TextLine& line : lines) EndEllipsis(face, line, width, opt);

  const int lineHeight = m.Height;
  const int total = lineHeight * int(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    // The measured box holds the ink too, where a last glyph overhangs its advance.
    for (const TextLine& line : lines) widest = std::max(widest, MeasureInk(face, line.Text, opt));
    given->Right = rect->Left + widest;
    given->Bottom = rect->Top + total;
    return total;
  }

  int y = rect->Top;
  if (single && (format & DT_VCENTER))
    y = rect->Top + (rect->Height() - lineHeight) / 2;
  else if (single && (format & DT_BOTTOM))
    y = rect->Bottom - lineHeight;

  Target t;
  if (lines.empty() || !MakeTarget(*dc, t)) return total;
  TRect clip = t.Bounds;
  if (!(format & DT_NOCLIP)) {
    const TRect r = ToSurface(t, *rect);
    if (!IntersectRect(clip, clip, r)) return total;
  }
  const Paint back = SolidPaint(dc->S.BkColor, R2_COPYPEN);
  const Paint rule = SolidPaint(dc->S.TextColor, R2_COPYPEN);
  for (const TextLine& line : lines) {
    const int w = MeasureText(face, line.Text, opt);
    int x = rect->Left;
    if (format & DT_CENTER)
      x = rect->Left + (width - w) / 2;
    else if (format & DT_RIGHT)
      x = rect->Right - w;
    const int sx = x + t.Offset.X, sy = y + t.Offset.Y;
    if (dc->S.BkMode == OPAQUE) {
      TRect cell{sx, sy, sx + w, sy + lineHeight};
      if (IntersectRect(cell, cell, clip)) FillBox(t, cell, back);
    }
    DrawTextRun(*dc, t, sx, sy, line.Text, clip, opt);
    if (!(format & DT_HIDEPREFIX)) {
      for (size_t u : line.Underlined) {
        size_t next = u;
        NextCodePoint(line.Text, next);
        const int ux = OffsetOfByte(face, line.Text, u, opt),
                  uw = OffsetOfByte(face, line.Text, next, opt) - ux;
        const int uy = sy + m.Ascent + m.UnderlinePosition;
        TRect r{sx + ux, uy, sx + ux + uw, uy + m.LineThickness};
        if (IntersectRect(r, r, clip)) FillBox(t, r, rule);
      }
    }
    y += lineHeight;
  }
  return total;
}

}  // namespace velmora
