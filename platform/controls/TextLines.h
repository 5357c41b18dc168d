#pragma once
// The text of an edit as lines, kept in chunks of a few hundred lines, each
// chunk with the totals of its lines (bytes, display rows, the widest line).
// A position, a line and a display row are found by walking the short chunk
// list and one chunk, and an edit lays out again only the lines it changed,
// so a keystroke costs the same in a line of text as in a megabyte.
//
// Positions are byte offsets into the UTF-8 text; each line but the last is
// followed by one line break ('\n'), which counts one byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

namespace velmora {

struct TTextLine {
  String Text;
  int Width = 0;                 // pixels of the whole line, unwrapped
  std::vector<uint32_t> Breaks;  // where the second, third... display rows start
  int Rows() const { return static_cast<int>(Breaks.size()) + 1; }
  size_t RowStart(int row) const { return row <= 0 ? 0 : Breaks[static_cast<size_t>(row) - 1]; }
  size_t RowEnd(int row) const {
    return row < static_cast<int>(Breaks.size()) ? Breaks[static_cast<size_t>(row)] : Text.size();
  }
  // The display row holding byte `col` (a row start belongs to its own row).
  int RowOf(size_t col) const;
};

// Measures a line: its width and the starts of its wrapped rows.
class TLineLayout {
 public:
  virtual ~TLineLayout() = default;
  virtual void Layout(TTextLine& line) const = 0;
};

class TTextLines {
 public:
  TTextLines();
  // The layout measures every line from now on (null: no widths, no wrapping);
  // the lines are laid out again.
  void SetLayout(const TLineLayout* layout);
  void Relayout();
  // Single-line text keeps '\n' as an ordinary byte of its one line.
  void SetSingleLine(bool v) { FSingleLine = v; }
  bool SingleLine() const { return FSingleLine; }

  int Count() const { return FCount; }
  size_t Length() const { return FBytes - 1; }
  int RowCount() const { return FRows; }
  int MaxWidth() const;
  const TTextLine& Line(int index) const;
  size_t LineStart(int index) const;
  size_t LineEnd(int index) const { return LineStart(index) + Line(index).Text.size(); }
  // The line holding a position (the end of the text is in the last line).
  int LineAt(size_t pos) const;
  // The first display row of a line, and the line (and its row) of a display row.
  int FirstRow(int line) const;
  int LineOfRow(int row, int* subRow) const;

  String Text() const;
  String Range(size_t pos, size_t len) const;
  void SetText(std::string_view text);
  // Replaces len bytes at pos with text, in which '\n' separates lines.
  void Replace(size_t pos, size_t len, std::string_view text);

 private:
  struct TChunk {
    std::vector<TTextLine> Lines;
    size_t Bytes = 0;  // each line's length plus its break
    int Rows = 0;
    int MaxWidth = 0;
    void Recount();
  };
  // The chunk holding a line and the line's index in it.
  void Locate(int line, size_t* chunk, size_t* index) const;
  void LayOut(TTextLine& line) const;
  void ChangeLine(size_t chunk, size_t index, std::string_view text);
  void EraseLines(int from, int count);
  void InsertLines(int at, std::vector<TTextLine>&& lines);
  void Rechunk(std::vector<TTextLine>&& lines);
  void SplitChunk(size_t chunk);

  std::vector<TChunk> FChunks;
  const TLineLayout* FLayout = nullptr;
  size_t FBytes = 1;
  int FCount = 1;
  int FRows = 1;
  bool FSingleLine = false;
};

}  // namespace velmora
