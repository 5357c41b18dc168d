// TCustomEdit's view: the formatting rectangle, positions and points, the
// caret, scrolling that keeps the caret in view, the window's own scroll bars
// and the painting of the visible rows (only those).
#include <algorithm>

#include "platform/controls/TCustomEdit.h"
#include "platform/controls/Utf8Text.h"

namespace velmora {

namespace {
std::string_view RowText(const TTextLine& line, int sub) {
  const size_t a = line.RowStart(sub), b = line.RowEnd(sub);
  return std::string_view(line.Text).substr(a, b - a);
}
}  // namespace

TRect TCustomEdit::FormatRect() const {
  if (FHasFormatRect) return FFormatRect;
  TRect r = ClientRect();
  r.Left += FLeftMargin;
  r.Right = std::max(r.Left, r.Right - FRightMargin);
  r.Top += 1;
  r.Bottom = std::max(r.Top, r.Bottom);
  return r;
}

int TCustomEdit::VisibleRows() const {
  return std::max(1, FormatRect().Height() / FLayout.LineHeight());
}

int TCustomEdit::AlignOffset(std::string_view row) const {
  if (FAlignment == taLeftJustify) return 0;
  const int room = FormatRect().Width() - FLayout.Width(row) - 1;
  if (room <= 0) return 0;
  return FAlignment == taRightJustify ? room : room / 2;
}

int TCustomEdit::RowOfPos(size_t pos, bool atRowEnd) const {
  const int line = FLines.LineAt(pos);
  const TTextLine& l = FLines.Line(line);
  const size_t col = pos - FLines.LineStart(line);
  int sub = l.RowOf(col);
  if (atRowEnd && sub > 0 && col == l.RowStart(sub)) --sub;
  return FLines.FirstRow(line) + sub;
}

TPoint TCustomEdit::PosToPoint(int pos) const {
  const size_t p = std::min(static_cast<size_t>(std::max(0, pos)), FLines.Length());
  const bool atRowEnd = p == FCaret && FCaretAtRowEnd;
  const int line = FLines.LineAt(p);
  const TTextLine& l = FLines.Line(line);
  const size_t col = p - FLines.LineStart(line);
  int sub = l.RowOf(col);
  if (atRowEnd && sub > 0 && col == l.RowStart(sub)) --sub;
  const std::string_view row = RowText(l, sub);
  const TRect fr = FormatRect();
  const int x = fr.Left + AlignOffset(row) + FLayout.XOf(row, col - l.RowStart(sub)) - FScrollX;
  const int y = fr.Top + (FLines.FirstRow(line) + sub - FTopRow) * FLayout.LineHeight();
  return {x, y};
}

int TCustomEdit::PointToPos(TPoint p) const {
  bool atRowEnd = false;
  return static_cast<int>(PosAtPoint(p, &atRowEnd));
}

size_t TCustomEdit::PosAtPoint(TPoint p, bool* atRowEnd) const {
  const TRect fr = FormatRect();
  const int lh = FLayout.LineHeight();
  int dy = p.Y - fr.Top;
  int rowOffset = dy >= 0 ? dy / lh : -((-dy + lh - 1) / lh);
  const int row = std::clamp(FTopRow + (MultiLine() ? rowOffset : 0), 0, FLines.RowCount() - 1);
  int sub = 0;
  const int line = FLines.LineOfRow(row, &sub);
  const TTextLine& l = FLines.Line(line);
  const std::string_view text = RowText(l, sub);
  const size_t col = FLayout.ColOfX(text, p.X - fr.Left - AlignOffset(text) + FScrollX);
  *atRowEnd = col == text.size() && sub + 1 < l.Rows();
  return FLines.LineStart(line) + l.RowStart(sub) + col;
}

size_t TCustomEdit::RowStartOf(size_t pos) const {
  int sub = 0;
  const int line = FLines.LineOfRow(RowOfPos(pos, pos == FCaret && FCaretAtRowEnd), &sub);
  return FLines.LineStart(line) + FLines.Line(line).RowStart(sub);
}

size_t TCustomEdit::RowEndOf(size_t pos) const {
  int sub = 0;
  const int line = FLines.LineOfRow(RowOfPos(pos, pos == FCaret && FCaretAtRowEnd), &sub);
  return FLines.LineStart(line) + FLines.Line(line).RowEnd(sub);
}

// ---- scrolling

void TCustomEdit::SetTopRow(int row) {
  const int maxTop = MultiLine() ? std::max(0, FLines.RowCount() - VisibleRows()) : 0;
  row = std::clamp(row, 0, maxTop);
  if (row == FTopRow) return;
  FTopRow = row;
  Invalidate();
  UpdateScrollBars();
  PlaceCaret();
}

void TCustomEdit::SetScrollX(int x) {
  const int contentWidth = FWordWrap ? 0 : FLines.MaxWidth() + 1;
  const int maxX = std::max(0, contentWidth - FormatRect().Width());
  x = std::clamp(x, 0, maxX);
  if (x == FScrollX) return;
  FScrollX = x;
  Invalidate();
  UpdateScrollBars();
  PlaceCaret();
}

void TCustomEdit::ScrollCaret() {
  if (MultiLine()) {
    const int row = RowOfPos(FCaret, FCaretAtRowEnd);
    const int vis = VisibleRows();
    if (row < FTopRow)
      SetTopRow(row);
    else if (row >= FTopRow + vis)
      SetTopRow(row - vis + 1);
  }
  if (FWordWrap) return;
  const TRect fr = FormatRect();
  const int w = fr.Width();
  const int x = PosToPoint(static_cast<int>(FCaret)).X - fr.Left + FScrollX;
  // The caret leaving the view takes a quarter of the width along.
  if (x < FScrollX)
    SetScrollX(x - w / 4);
  else if (x > FScrollX + w - 1)
    SetScrollX(x - w + 1 + w / 4);
}

void TCustomEdit::UpdateScrollBars() {
  if (!HandleAllocated() || !MultiLine()) return;
  const HWND h = HandleValue();
  const DWORD style = static_cast<DWORD>(GetWindowLongPtr(h, GWL_STYLE));
  if (FVertBar || (style & WS_VSCROLL)) {
    SCROLLINFO si;
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = std::max(0, FLines.RowCount() - 1);
    si.nPage = static_cast<UINT>(VisibleRows());
    si.nPos = FTopRow;
    SetScrollInfo(h, SB_VERT, &si, true);
  }
  if (FHorzBar || (style & WS_HSCROLL)) {
    SCROLLINFO si;
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = FWordWrap ? 0 : FLines.MaxWidth();
    si.nPage = FWordWrap ? 0 : static_cast<UINT>(FormatRect().Width());
    si.nPos = FScrollX;
    SetScrollInfo(h, SB_HORZ, &si, true);
  }
}

void TCustomEdit::HandleScroll(int bar, intptr_t wParam) {
  const int code = LoWord(wParam);
  const HWND h = HandleValue();
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  if (!h || !GetScrollInfo(h, bar, &si)) return;
  const int pos = ScrollPosOf(wParam);
  if (bar == SB_VERT) {
    const int vis = VisibleRows();
    switch (code) {
      case SB_LINEUP:
        SetTopRow(FTopRow - 1);
        break;
      case SB_LINEDOWN:
        SetTopRow(FTopRow + 1);
        break;
      case SB_PAGEUP:
        SetTopRow(FTopRow - vis);
        break;
      case SB_PAGEDOWN:
        SetTopRow(FTopRow + vis);
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        SetTopRow(pos);
        break;
      case SB_TOP:
        SetTopRow(0);
        break;
      case SB_BOTTOM:
        SetTopRow(FLines.RowCount());
        break;
      default:
        break;
    }
    return;
  }
  const int step = std::max(1, FLayout.Face()->Metrics().AveCharWidth);
  const int page = std::max(1, FormatRect().Width());
  switch (code) {
    case SB_LINELEFT:
      SetScrollX(FScrollX - step);
      break;
    case SB_LINERIGHT:
      SetScrollX(FScrollX + step);
      break;
    case SB_PAGELEFT:
      SetScrollX(FScrollX - page);
      break;
    case SB_PAGERIGHT:
      SetScrollX(FScrollX + page);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      SetScrollX(pos);
      break;
    case SB_LEFT:
      SetScrollX(0);
      break;
    case SB_RIGHT:
      SetScrollX(FLines.MaxWidth());
      break;
    default:
      break;
  }
}

void TCustomEdit::Relayout() {
  const int wrap = FWordWrap && MultiLine() ? std::max(1, FormatRect().Width()) : 0;
  FLayout.SetPasswordChar(MultiLine() ? 0 : FPasswordChar);
  FLayout.SetWrapWidth(wrap);
  FLines.Relayout();
  FTopRow = std::clamp(FTopRow, 0, MultiLine() ? std::max(0, FLines.RowCount() - VisibleRows()) : 0);
  SetScrollX(FScrollX);
  UpdateScrollBars();
  Invalidate();
  PlaceCaret();
}

// ---- caret

void TCustomEdit::PlaceCaret() {
  const HWND h = HandleValue();
  if (!h || GetFocus() != h) return;
  const TPoint p = PosToPoint(static_cast<int>(FCaret));
  const TRect fr = FormatRect();
  // A caret scrolled out of the view is hidden until it comes back.
  const bool inView = p.X >= fr.Left - 1 && p.X <= fr.Right && p.Y >= fr.Top - FLayout.LineHeight() + 1 &&
                      p.Y < std::max(fr.Bottom, fr.Top + 1);
  if (inView && FCaretOutOfView) {
    FCaretOutOfView = false;
    SetCaretPos(p.X, p.Y);
    ShowCaret(h);
    return;
  }
  if (!inView && !FCaretOutOfView) {
    FCaretOutOfView = true;
    HideCaret(h);
  }
  SetCaretPos(p.X, p.Y);
}

void TCustomEdit::HandleFocus(bool gained) {
  const HWND h = HandleValue();
  if (!h) return;
  if (gained) {
    CreateCaret(h, 1, FLayout.LineHeight());
    FCaretOutOfView = false;
    PlaceCaret();
    ShowCaret(h);
  } else {
    FMouseSelecting = false;
    DestroyCaret();
    FCaretOutOfView = false;
  }
  // The selection shows only while focused unless HideSelection is off.
  if (FHideSelection && FAnchor != FCaret) Invalidate();
}

// ---- painting

bool TCustomEdit::SelectionShown() const {
  return FAnchor != FCaret && (!FHideSelection || Focused());
}

void TCustomEdit::InvalidateRows(int from, int to) {
  const HWND h = HandleValue();
  if (!h) return;
  const TRect fr = FormatRect();
  const int lh = FLayout.LineHeight();
  const int vis = VisibleRows() + 1;
  from = std::max(from, FTopRow);
  to = std::min(to, FTopRow + vis);
  if (to < from) return;
  const TRect client = ClientRect();
  TRect r{client.Left, fr.Top + (from - FTopRow) * lh, client.Right, fr.Top + (to - FTopRow + 1) * lh};
  if (from == FTopRow) r.Top = client.Top;
  if (to >= FTopRow + vis - 1) r.Bottom = client.Bottom;
  InvalidateRect(h, &r, false);
}

void TCustomEdit::InvalidateSelection(size_t a1, size_t c1, size_t a2, size_t c2) {
  const bool shown = !FHideSelection || Focused();
  if (!shown || !HandleAllocated()) return;
  const size_t s1 = std::min(a1, c1), e1 = std::max(a1, c1), s2 = std::min(a2, c2), e2 = std::max(a2, c2);
  if (s1 == s2 && e1 == e2) return;
  // Only the ends that moved: the rows between the old and the new end.
  auto span = [&](size_t x, size_t y) {
    if (x == y) return;
    InvalidateRows(RowOfPos(std::min(x, y), false) - 1, RowOfPos(std::max(x, y), false) + 1);
  };
  if (s1 == e1 && s2 == e2) return;  // a caret that moved: nothing was or is selected
  if (s1 == e1) return span(s2, e2);
  if (s2 == e2) return span(s1, e1);
  span(s1, s2);
  span(e1, e2);
}

void TCustomEdit::SetSelection(size_t anchor, size_t caret, bool scroll, bool atRowEnd) {
  auto snap = [this](size_t p) {
    p = std::min(p, FLines.Length());
    const int line = FLines.LineAt(p);
    const size_t start = FLines.LineStart(line);
    const String& t = FLines.Line(line).Text;
    size_t col = p - start;
    while (col > 0 && col < t.size() && (static_cast<unsigned char>(t[col]) & 0xC0) == 0x80) --col;
    return start + col;
  };
  anchor = snap(anchor);
  caret = snap(caret);
  const size_t oldAnchor = FAnchor, oldCaret = FCaret;
  FAnchor = anchor;
  FCaret = caret;
  FCaretAtRowEnd = atRowEnd;
  if (!FKeepPreferredX) FPreferredX = -1;
  InvalidateSelection(oldAnchor, oldCaret, anchor, caret);
  if (scroll) ScrollCaret();
  PlaceCaret();
}

void TCustomEdit::PaintWindow(HDC dc) {
  const HWND h = HandleValue();
  const TRect client = ClientRect();
  // The parent may choose the colours (CN_CTLCOLOREDIT reflected back here).
  SetTextColor(dc, Font().Color());
  SetBkColor(dc, FColor);
  HBRUSH brush = nullptr;
  if (h && GetParent(h)) {
    const UINT msg = FReadOnly || !Enabled() ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    brush =
        reinterpret_cast<HBRUSH>(SendMessage(GetParent(h), msg, reinterpret_cast<WPARAM>(dc), HwndToInt(h)));
  }
  if (!brush) {
    Brush().SetColor(FColor);
    brush = Brush().Handle();
  }
  const TColor textColor = Enabled() ? static_cast<TColor>(GetTextColor(dc)) : clGrayText;
  FillRect(dc, client, brush);
  SelectObject(dc, Font().Handle());
  SetBkMode(dc, TRANSPARENT);
  const TRect fr = FormatRect();
  IntersectClipRect(dc, fr.Left, fr.Top, fr.Right, std::max(fr.Bottom, fr.Top + FLayout.LineHeight()));
  TRect clip;
  GetClipBox(dc, &clip);
  const int lh = FLayout.LineHeight();
  const bool sel = SelectionShown();
  const size_t selStart = std::min(FAnchor, FCaret), selEnd = std::max(FAnchor, FCaret);
  const int rows = MultiLine() ? VisibleRows() + 1 : 1;
  for (int r = 0; r < rows; ++r) {
    const int row = FTopRow + r;
    if (row >= FLines.RowCount()) break;
    const int y = fr.Top + r * lh;
    if (y >= clip.Bottom || y + lh <= clip.Top) continue;
    int sub = 0;
    const int line = FLines.LineOfRow(row, &sub);
    const TTextLine& l = FLines.Line(line);
    const std::string_view text = RowText(l, sub);
    const size_t rowPos = FLines.LineStart(line) + l.RowStart(sub);
    const int x0 = fr.Left + AlignOffset(text) - FScrollX;
    size_t a = text.size(), b = text.size();
    if (sel && selEnd > rowPos && selStart < rowPos + text.size() + 1) {
      a = selStart > rowPos ? selStart - rowPos : 0;
      b = std::min(text.size(), selEnd - rowPos);
    }
    DrawRun(dc, text, 0, a, x0, y, textColor, clNone);
    DrawRun(dc, text, a, b, x0, y, clHighlightText, clHighlight);
    DrawRun(dc, text, b, text.size(), x0, y, textColor, clNone);
  }
}

void TCustomEdit::DrawRun(HDC dc, std::string_view row, size_t from, size_t to, int x0, int y, TColor color,
                          TColor back) const {
  if (from >= to) return;
  const int xa = x0 + FLayout.XOf(row, from), xb = x0 + FLayout.XOf(row, to);
  if (back != clNone) {
    TBrush b;
    b.SetColor(back);
    FillRect(dc, {xa, y, xb, y + FLayout.LineHeight()}, b.Handle());
  }
  SetTextColor(dc, color);
  // Runs between tabs, each at its own x; a password shows its character.
  for (size_t p = from; p < to;) {
    size_t q = p;
    while (q < to && row[q] != '\t') ++q;
    if (q > p) {
      const int x = x0 + FLayout.XOf(row, p);
      if (FLayout.PasswordChar())
        ExtTextOut(dc, x, y, 0, nullptr, String(utf8::Count(row.substr(p, q - p)), FLayout.PasswordChar()));
      else
        ExtTextOut(dc, x, y, 0, nullptr, row.substr(p, q - p));
    }
    p = q < to ? q + 1 : q;
  }
}

}  // namespace velmora
