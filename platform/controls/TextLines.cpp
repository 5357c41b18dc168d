#include "platform/controls/TextLines.h"

#include <algorithm>
#include <cstddef>

namespace velmora {

namespace {
// Lines a chunk aims at; a chunk grown to twice as many is split.
constexpr size_t kChunkLines = 256;

std::vector<TTextLine> SplitLines(std::string_view text, bool single) {
  std::vector<TTextLine> lines;
  if (single) {
    lines.emplace_back();
    lines.back().Text.assign(text);
    return lines;
  }
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    TTextLine line;
    line.Text.assign(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    lines.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}
}  // namespace

int TTextLine::RowOf(size_t col) const {
  auto it = std::upper_bound(Breaks.begin(), Breaks.end(), static_cast<uint32_t>(col));
  return static_cast<int>(it - Breaks.begin());
}

void TTextLines::TChunk::Recount() {
  Bytes = 0;
  Rows = 0;
  MaxWidth = 0;
  for (const TTextLine& l : Lines) {
    Bytes += l.Text.size() + 1;
    Rows += l.Rows();
    MaxWidth = std::max(MaxWidth, l.Width);
  }
}

TTextLines::TTextLines() {
  FChunks.emplace_back();
  FChunks.back().Lines.emplace_back();
  FChunks.back().Recount();
}

void TTextLines::SetLayout(const TLineLayout* layout) {
  FLayout = layout;
  Relayout();
}

void TTextLines::LayOut(TTextLine& line) const {
  if (FLayout) {
    FLayout->Layout(line);
  } else {
    line.Width = 0;
    line.Breaks.clear();
  }
}

void TTextLines::Relayout() {
  FRows = 0;
  for (TChunk& c : FChunks) {
    for (TTextLine& l : c.Lines) LayOut(l);
    c.Recount();
    FRows += c.Rows;
  }
}

int TTextLines::MaxWidth() const {
  int w = 0;
  for (const TChunk& c : FChunks) w = std::max(w, c.MaxWidth);
  return w;
}

void TTextLines::Locate(int line, size_t* chunk, size_t* index) const {
  line = std::clamp(line, 0, FCount - 1);
  size_t at = static_cast<size_t>(line);
  for (size_t c = 0; c < FChunks.size(); ++c) {
    const size_t n = FChunks[c].Lines.size();
    if (at < n || c + 1 == FChunks.size()) {
      *chunk = c;
      *index = std::min(at, n - 1);
      return;
    }
    at -= n;
  }
}

const TTextLine& TTextLines::Line(int index) const {
  size_t c, i;
  Locate(index, &c, &i);
  return FChunks[c].Lines[i];
}

size_t TTextLines::LineStart(int index) const {
  index = std::clamp(index, 0, FCount - 1);
  size_t pos = 0, at = static_cast<size_t>(index);
  for (const TChunk& c : FChunks) {
    if (at >= c.Lines.size()) {
      pos += c.Bytes;
      at -= c.Lines.size();
      continue;
    }
    for (size_t i = 0; i < at; ++i) pos += c.Lines[i].Text.size() + 1;
    break;
  }
  return pos;
}

int TTextLines::LineAt(size_t pos) const {
  if (pos >= Length()) return FCount - 1;
  int line = 0;
  for (const TChunk& c : FChunks) {
    if (pos >= c.Bytes) {
      pos -= c.Bytes;
      line += static_cast<int>(c.Lines.size());
      continue;
    }
    for (const TTextLine& l : c.Lines) {
      if (pos <= l.Text.size()) return line;
      pos -= l.Text.size() + 1;
      ++line;
    }
  }
  return FCount - 1;
}

int TTextLines::FirstRow(int index) const {
  index = std::clamp(index, 0, FCount - 1);
  int row = 0;
  size_t at = static_cast<size_t>(index);
  for (const TChunk& c : FChunks) {
    if (at >= c.Lines.size()) {
      row += c.Rows;
      at -= c.Lines.size();
      continue;
    }
    for (size_t i = 0; i < at; ++i) row += c.Lines[i].Rows();
    break;
  }
  return row;
}

int TTextLines::LineOfRow(int row, int* subRow) const {
  row = std::clamp(row, 0, FRows - 1);
  int line = 0;
  for (const TChunk& c : FChunks) {
    if (row >= c.Rows) {
      row -= c.Rows;
      line += static_cast<int>(c.Lines.size());
      continue;
    }
    for (const TTextLine& l : c.Lines) {
      if (row < l.Rows()) {
        if (subRow) *subRow = row;
        return line;
      }
      row -= l.Rows();
      ++line;
    }
  }
  if (subRow) *subRow = Line(FCount - 1).Rows() - 1;
  return FCount - 1;
}

String TTextLines::Text() const {
  String s;
  s.reserve(Length());
  bool first = true;
  for (const TChunk& c : FChunks)
    for (const TTextLine& l : c.Lines) {
      if (!first) s += '\n';
      first = false;
      s += l.Text;
    }
  return s;
}

String TTextLines::Range(size_t pos, size_t len) const {
  pos = std::min(pos, Length());
  len = std::min(len, Length() - pos);
  String s;
  if (len == 0) return s;
  s.reserve(len);
  int line = LineAt(pos);
  size_t col = pos - LineStart(line);
  size_t c, i;
  Locate(line, &c, &i);
  while (len > 0 && c < FChunks.size()) {
    const TTextLine& l = FChunks[c].Lines[i];
    const size_t take = std::min(len, l.Text.size() - col);
    s.append(l.Text, col, take);
    len -= take;
    if (len > 0) {
      s += '\n';
      --len;
    }
    col = 0;
    if (++i == FChunks[c].Lines.size()) {
      ++c;
      i = 0;
    }
  }
  return s;
}

void TTextLines::SetText(std::string_view text) {
  std::vector<TTextLine> lines = SplitLines(text, FSingleLine);
  for (TTextLine& l : lines) LayOut(l);
  Rechunk(std::move(lines));
}

void TTextLines::Rechunk(std::vector<TTextLine>&& lines) {
  FChunks.clear();
  FBytes = 0;
  FRows = 0;
  FCount = static_cast<int>(lines.size());
  for (size_t at = 0; at < lines.size(); at += kChunkLines) {
    TChunk c;
    const size_t end = std::min(lines.size(), at + kChunkLines);
    c.Lines.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(at)),
                   std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(end)));
    c.Recount();
    FBytes += c.Bytes;
    FRows += c.Rows;
    FChunks.push_back(std::move(c));
  }
}

void TTextLines::ChangeLine(size_t chunk, size_t index, std::string_view text) {
  TChunk& c = FChunks[chunk];
  TTextLine& l = c.Lines[index];
  const int oldWidth = l.Width, oldRows = l.Rows();
  const size_t oldSize = l.Text.size();
  l.Text.assign(text);
  LayOut(l);
  c.Bytes += l.Text.size();
  c.Bytes -= oldSize;
  FBytes += l.Text.size();
  FBytes -= oldSize;
  c.Rows += l.Rows() - oldRows;
  FRows += l.Rows() - oldRows;
  if (l.Width >= c.MaxWidth) {
    c.MaxWidth = l.Width;
  } else if (oldWidth == c.MaxWidth) {
    c.MaxWidth = 0;
    for (const TTextLine& x : c.Lines) c.MaxWidth = std::max(c.MaxWidth, x.Width);
  }
}

void TTextLines::EraseLines(int from, int count) {
  while (count > 0) {
    size_t c, i;
    Locate(from, &c, &i);
    TChunk& ch = FChunks[c];
    const size_t n = std::min(static_cast<size_t>(count), ch.Lines.size() - i);
    const size_t oldBytes = ch.Bytes;
    const int oldRows = ch.Rows;
    ch.Lines.erase(ch.Lines.begin() + static_cast<std::ptrdiff_t>(i),
                   ch.Lines.begin() + static_cast<std::ptrdiff_t>(i + n));
    ch.Recount();
    FBytes -= oldBytes - ch.Bytes;
    FRows -= oldRows - ch.Rows;
    FCount -= static_cast<int>(n);
    count -= static_cast<int>(n);
    if (ch.Lines.empty() && FChunks.size() > 1)
      FChunks.erase(FChunks.begin() + static_cast<std::ptrdiff_t>(c));
  }
}

void TTextLines::InsertLines(int at, std::vector<TTextLine>&& lines) {
  if (lines.empty()) return;
  size_t c, i;
  if (at >= FCount) {
    c = FChunks.size() - 1;
    i = FChunks[c].Lines.size();
  } else {
    Locate(at, &c, &i);
  }
  TChunk& ch = FChunks[c];
  const size_t oldBytes = ch.Bytes;
  const int oldRows = ch.Rows;
  FCount += static_cast<int>(lines.size());
  ch.Lines.insert(ch.Lines.begin() + static_cast<std::ptrdiff_t>(i), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
  ch.Recount();
  FBytes += ch.Bytes - oldBytes;
  FRows += ch.Rows - oldRows;
  if (ch.Lines.size() > 2 * kChunkLines) SplitChunk(c);
}

void TTextLines::SplitChunk(size_t chunk) {
  // A chunk that grew by a large insertion is cut into pieces of the usual size.
  std::vector<TTextLine> lines = std::move(FChunks[chunk].Lines);
  FChunks.erase(FChunks.begin() + static_cast<std::ptrdiff_t>(chunk));
  std::vector<TChunk> pieces;
  for (size_t at = 0; at < lines.size(); at += kChunkLines) {
    TChunk c;
    const size_t end = std::min(lines.size(), at + kChunkLines);
    c.Lines.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(at)),
                   std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(end)));
    c.Recount();
    pieces.push_back(std::move(c));
  }
  FChunks.insert(FChunks.begin() + static_cast<std::ptrdiff_t>(chunk),
                 std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
}

void TTextLines::Replace(size_t pos, size_t len, std::string_view text) {
  pos = std::min(pos, Length());
  len = std::min(len, Length() - pos);
  const int l1 = LineAt(pos);
  const size_t s1 = LineStart(l1);
  const int l2 = len == 0 ? l1 : LineAt(pos + len);
  const size_t s2 = l2 == l1 ? s1 : LineStart(l2);
  size_t c, i;
  Locate(l1, &c, &i);
  if (l1 == l2 && (FSingleLine || text.find('\n') == std::string_view::npos)) {
    // A keystroke: one line changes in place.
    String line = FChunks[c].Lines[i].Text;
    line.replace(pos - s1, len, text);
    ChangeLine(c, i, line);
    return;
  }
  const String& first = FChunks[c].Lines[i].Text;
  String joined = first.substr(0, pos - s1);
  joined.append(text);
  joined.append(Line(l2).Text, pos + len - s2, String::npos);
  if (l2 > l1) EraseLines(l1 + 1, l2 - l1);
  std::vector<TTextLine> lines = SplitLines(joined, FSingleLine);
  Locate(l1, &c, &i);
  ChangeLine(c, i, lines.front().Text);
  lines.erase(lines.begin());
  for (TTextLine& l : lines) LayOut(l);
  InsertLines(l1 + 1, std::move(lines));
}

}  // namespace velmora
