#pragma once
// How an edit measures its text: advances from the font face (summed, no
// kerning, so a position's x is the width of the text before it), tab stops
// every eight average character widths, the password character standing for
// every character, and word wrapping at a width.
#include <string_view>

#include "platform/controls/TextLines.h"
#include "platform/graphics/Fonts.h"

namespace velmora {

class TFont;

class TEditLayout : public TLineLayout {
 public:
  TEditLayout();
  // Answers whether anything that changes widths moved.
  bool SetFont(const TFont& font);
  bool SetPasswordChar(char c);
  // 0: no wrapping (lines are as wide as their text).
  bool SetWrapWidth(int width);
  int WrapWidth() const { return FWrapWidth; }
  char PasswordChar() const { return FPasswordChar; }

  void Layout(TTextLine& line) const override;
  // The x of byte `col` of a row's text (tabs count from the row's start).
  int XOf(std::string_view row, size_t col) const;
  int Width(std::string_view row) const { return XOf(row, row.size()); }
  // The boundary nearest to x in a row's text.
  size_t ColOfX(std::string_view row, int x) const;
  int LineHeight() const { return FLineHeight; }
  TFontFace* Face() const { return FFace; }

 private:
  int Advance(char32_t cp, int x) const;
  TFontFace* FFace = nullptr;
  int FLineHeight = 13;
  int FTabWidth = 48;
  int FPasswordAdvance = 0;
  int FWrapWidth = 0;
  char FPasswordChar = 0;
};

}  // namespace velmora
