// TCustomEdit's input: the messages its window class would handle (keys,
// characters, the mouse, the clipboard messages, the EM_ family), reached
// through DefaultHandler after the handlers and events had their turn.
#include <algorithm>
#include <cstring>

#include "platform/controls/TCustomEdit.h"
#include "platform/controls/Utf8Text.h"

namespace velmora {

namespace {

constexpr uintptr_t kAutoScrollTimer = 0x45444954;  // drag selection beyond the edge
constexpr UINT kAutoScrollMs = 50;

// Word navigation classes: spaces, word characters (letters, digits, '_' and
// every non-ASCII character), and punctuation.
int ClassOf(char32_t cp) {
  if (cp == ' ' || cp == '\t') return 0;
  if (cp >= 0x80 || cp == '_' || (cp >= '0' && cp <= '9') || ((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z'))
    return 1;
  return 2;
}

}  // namespace

size_t TCustomEdit::WordLeft(size_t pos) const {
  int line = FLines.LineAt(pos);
  size_t start = FLines.LineStart(line);
  size_t col = pos - start;
  if (col == 0) {
    if (line == 0) return 0;
    --line;
    start = FLines.LineStart(line);
    col = FLines.Line(line).Text.size();
  }
  const std::string_view s = FLines.Line(line).Text;
  while (col > 0 && ClassOf(utf8::At(s, utf8::Prev(s, col))) == 0) col = utf8::Prev(s, col);
  if (col > 0) {
    const int k = ClassOf(utf8::At(s, utf8::Prev(s, col)));
    while (col > 0 && ClassOf(utf8::At(s, utf8::Prev(s, col))) == k) col = utf8::Prev(s, col);
  }
  return start + col;
}

size_t TCustomEdit::WordRight(size_t pos) const {
  const int line = FLines.LineAt(pos);
  const size_t start = FLines.LineStart(line);
  const std::string_view s = FLines.Line(line).Text;
  size_t col = pos - start;
  if (col >= s.size()) return std::min(pos + 1, FLines.Length());
  const int k = ClassOf(utf8::At(s, col));
  if (k != 0)
    while (col < s.size() && ClassOf(utf8::At(s, col)) == k) col = utf8::Next(s, col);
  while (col < s.size() && ClassOf(utf8::At(s, col)) == 0) col = utf8::Next(s, col);
  return start + col;
}

void TCustomEdit::WordAt(size_t pos, size_t* from, size_t* to) const {
  const int line = FLines.LineAt(pos);
  const size_t start = FLines.LineStart(line);
  const std::string_view s = FLines.Line(line).Text;
  size_t col = pos - start;
  if (col >= s.size() && col > 0) col = utf8::Prev(s, col);
  size_t a = col, b = col;
  if (!s.empty()) {
    const int k = ClassOf(utf8::At(s, col));
    while (a > 0 && ClassOf(utf8::At(s, utf8::Prev(s, a))) == k) a = utf8::Prev(s, a);
    while (b < s.size() && ClassOf(utf8::At(s, b)) == k) b = utf8::Next(s, b);
  }
  *from = start + a;
  *to = start + b;
}

// ---- keys

void TCustomEdit::MoveCaret(size_t pos, bool extend) {
  SetSelection(extend ? FAnchor : pos, pos);
}

void TCustomEdit::MoveVertically(int rows, bool extend) {
  const TRect fr = FormatRect();
  if (FPreferredX < 0) FPreferredX = PosToPoint(static_cast<int>(FCaret)).X - fr.Left + FScrollX;
  const int row = std::clamp(RowOfPos(FCaret, FCaretAtRowEnd) + rows, 0, FLines.RowCount() - 1);
  int sub = 0;
  const int line = FLines.LineOfRow(row, &sub);
  const TTextLine& l = FLines.Line(line);
  const size_t a = l.RowStart(sub), b = l.RowEnd(sub);
  const std::string_view text = std::string_view(l.Text).substr(a, b - a);
  const size_t col = FLayout.ColOfX(text, FPreferredX - AlignOffset(text));
  const size_t pos = FLines.LineStart(line) + a + col;
  FKeepPreferredX = true;
  SetSelection(extend ? FAnchor : pos, pos, true, col == text.size() && sub + 1 < l.Rows());
  FKeepPreferredX = false;
}

bool TCustomEdit::EditKeyDown(int key, TShiftState shift) {
  const bool ctrl = shift.Contains(ssCtrl), ext = shift.Contains(ssShift);
  const size_t selStart = std::min(FAnchor, FCaret), selEnd = std::max(FAnchor, FCaret);
  const bool hasSel = selStart != selEnd;
  auto prevChar = [&](size_t p) {
    const int line = FLines.LineAt(p);
    const size_t start = FLines.LineStart(line);
    if (p == start) return p > 0 ? p - 1 : 0;
    return start + utf8::Prev(FLines.Line(line).Text, p - start);
  };
  auto nextChar = [&](size_t p) {
    const int line = FLines.LineAt(p);
    const size_t start = FLines.LineStart(line);
    const String& t = FLines.Line(line).Text;
    if (p - start >= t.size()) return std::min(p + 1, FLines.Length());
    return start + utf8::Next(t, p - start);
  };
  switch (key) {
    case VK_LEFT:
      if (hasSel && !ext && !ctrl)
        MoveCaret(selStart, false);
      else
        MoveCaret(ctrl ? WordLeft(FCaret) : prevChar(FCaret), ext);
      return true;
    case VK_RIGHT:
      if (hasSel && !ext && !ctrl)
        MoveCaret(selEnd, false);
      else
        MoveCaret(ctrl ? WordRight(FCaret) : nextChar(FCaret), ext);
      return true;
    case VK_UP:
    case VK_DOWN:
      if (!MultiLine()) return EditKeyDown(key == VK_UP ? VK_LEFT : VK_RIGHT, shift);
      if (ctrl) {
        SetTopRow(FTopRow + (key == VK_UP ? -1 : 1));
        return true;
      }
      MoveVertically(key == VK_UP ? -1 : 1, ext);
      return true;
    case VK_PRIOR:
    case VK_NEXT: {
      if (!MultiLine()) return false;
      const int page = VisibleRows() * (key == VK_PRIOR ? -1 : 1);
      SetTopRow(FTopRow + page);
      MoveVertically(page, ext);
      return true;
    }
    case VK_HOME:
      if (ctrl) {
        MoveCaret(0, ext);
      } else {
        const size_t p = RowStartOf(FCaret);
        MoveCaret(p, ext);
      }
      return true;
    case VK_END:
      if (ctrl) {
        MoveCaret(FLines.Length(), ext);
      } else {
        const size_t p = RowEndOf(FCaret);
        const int line = FLines.LineAt(p);
        const bool wrapBreak = p - FLines.LineStart(line) < FLines.Line(line).Text.size();
        SetSelection(ext ? FAnchor : p, p, true, wrapBreak);
      }
      return true;
    case VK_DELETE:
      if (ext && !ctrl) {
        Perform(WM_CUT, 0, 0);
      } else if (hasSel) {
        Perform(WM_CLEAR, 0, 0);
      } else if (!FReadOnly) {
        const size_t to = ctrl ? WordRight(FCaret) : nextChar(FCaret);
        if (to > FCaret) DeleteText(FCaret, to, false, kUndoDelete);
      }
      return true;
    case VK_INSERT:
      if (ctrl && !ext)
        Perform(WM_COPY, 0, 0);
      else if (ext && !ctrl)
        Perform(WM_PASTE, 0, 0);
      else if (!ctrl && !ext)
        FOverwrite = !FOverwrite;
      return true;
    default:
      return false;
  }
}

void TCustomEdit::HandleChar(char32_t cp) {
  const bool ctrl = GetKeyState(VK_CONTROL) < 0;
  switch (cp) {
    case 1:  // Ctrl+A
      SelectAll();
      return;
    case 3:  // Ctrl+C
      Perform(WM_COPY, 0, 0);
      return;
    case 22:  // Ctrl+V
      Perform(WM_PASTE, 0, 0);
      return;
    case 24:  // Ctrl+X
      Perform(WM_CUT, 0, 0);
      return;
    case 26:  // Ctrl+Z
      Perform(WM_UNDO, 0, 0);
      return;
    case 8: {  // Backspace (Ctrl: the word before)
      if (FReadOnly) return;
      const size_t selStart = std::min(FAnchor, FCaret), selEnd = std::max(FAnchor, FCaret);
      if (selStart != selEnd) {
        DeleteText(selStart, selEnd, true, kUndoOther);
        return;
      }
      if (FCaret == 0) return;
      size_t from;
      if (ctrl) {
        from = WordLeft(FCaret);
      } else {
        const int line = FLines.LineAt(FCaret);
        const size_t start = FLines.LineStart(line);
        from = FCaret == start ? FCaret - 1 : start + utf8::Prev(FLines.Line(line).Text, FCaret - start);
      }
      DeleteText(from, FCaret, true, kUndoBackspace);
      return;
    }
    case 13:
      if (MultiLine() && (FWantReturns || ctrl)) InsertChar('\n');
      return;
    case 9:
      if (MultiLine() && (FWantTabs || ctrl)) InsertChar('\t');
      return;
    default:
      if (cp >= 32 && cp != 127) InsertChar(cp);
      return;
  }
}

bool TCustomEdit::InsertChar(char32_t cp) {
  const size_t selStart = std::min(FAnchor, FCaret), selEnd = std::max(FAnchor, FCaret);
  size_t len = selEnd - selStart;
  if (FOverwrite && len == 0 && cp != '\n') {
    // Overwriting replaces the character after the caret, never a line break.
    const int line = FLines.LineAt(selStart);
    const size_t col = selStart - FLines.LineStart(line);
    const String& t = FLines.Line(line).Text;
    if (col < t.size()) len = utf8::Next(t, col) - col;
  }
  return UserReplace(selStart, len, utf8::Encode(cp), kUndoTyping);
}

// ---- mouse

void TCustomEdit::HandleMouse(TMessage& m) {
  const HWND h = HandleValue();
  const TPoint p{GetXLParam(m.LParam), GetYLParam(m.LParam)};
  switch (m.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      if (CanFocus() && !Focused()) SetFocus();
      if (!h || !Focused()) return;
      bool atRowEnd = false;
      const size_t pos = PosAtPoint(p, &atRowEnd);
      FWordSelecting = m.Msg == WM_LBUTTONDBLCLK;
      if (FWordSelecting) {
        WordAt(pos, &FWordAnchorStart, &FWordAnchorEnd);
        SetSelection(FWordAnchorStart, FWordAnchorEnd);
      } else {
        const bool extend = (m.WParam & MK_SHIFT) != 0;
        SetSelection(extend ? FAnchor : pos, pos, true, atRowEnd);
      }
      FMouseSelecting = true;
      SetCapture(h);
      return;
    }
    case WM_MOUSEMOVE: {
      if (!FMouseSelecting) return;
      const TRect fr = FormatRect();
      const bool outside = p.X < fr.Left || p.X >= fr.Right || p.Y < fr.Top || p.Y >= fr.Bottom;
      if (outside && !FAutoScrollTimer) FAutoScrollTimer = SetTimer(h, kAutoScrollTimer, kAutoScrollMs);
      if (!outside && FAutoScrollTimer) {
        KillTimer(h, kAutoScrollTimer);
        FAutoScrollTimer = 0;
      }
      bool atRowEnd = false;
      const size_t pos = PosAtPoint(p, &atRowEnd);
      if (FWordSelecting) {
        size_t a, b;
        WordAt(pos, &a, &b);
        if (pos < FWordAnchorStart)
          SetSelection(FWordAnchorEnd, a);
        else
          SetSelection(FWordAnchorStart, std::max(b, FWordAnchorEnd));
      } else {
        SetSelection(FAnchor, pos, true, atRowEnd);
      }
      return;
    }
    case WM_LBUTTONUP:
      if (!FMouseSelecting) return;
      FMouseSelecting = false;
      if (FAutoScrollTimer) {
        KillTimer(h, kAutoScrollTimer);
        FAutoScrollTimer = 0;
      }
      if (GetCapture() == h) ReleaseCapture();
      return;
    default:
      return;
  }
}

void TCustomEdit::AutoScrollTick() {
  const HWND h = HandleValue();
  if (!FMouseSelecting || !h) {
    if (h && FAutoScrollTimer) KillTimer(h, kAutoScrollTimer);
    FAutoScrollTimer = 0;
    return;
  }
  // The pointer still beyond the edge: the selection goes on a row (or a
  // character's width) that way, scrolling the view with it.
  TPoint p;
  GetCursorPos(&p);
  p = ScreenToClient(p);
  const TRect fr = FormatRect();
  const int step = std::max(1, FLayout.Face()->Metrics().AveCharWidth);
  if (p.X < fr.Left) p.X = fr.Left - step;
  if (p.X >= fr.Right) p.X = fr.Right + step;
  TMessage m{WM_MOUSEMOVE, MK_LBUTTON, PointToLParam(p.X, p.Y), 0};
  HandleMouse(m);
}

// ---- messages

void TCustomEdit::DefaultHandler(TMessage& m) {
  switch (m.Msg) {
    case WM_PAINT: {
      const HWND h = HandleValue();
      const bool own = h && !m.WParam;
      if (own) HideCaret(h);
      try {
        PaintHandler(m);
      } catch (...) {
        if (own) ShowCaret(h);
        throw;
      }
      if (own) ShowCaret(h);
      return;
    }
    case WM_ERASEBKGND:
      m.Result = 1;  // the paint fills everything
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TWinControl::DefaultHandler(m);
      HandleFocus(m.Msg == WM_SETFOCUS);
      return;
    case WM_KEYDOWN:
      if (!EditKeyDown(static_cast<int>(m.WParam), KeyboardShiftState())) TWinControl::DefaultHandler(m);
      return;
    case WM_CHAR:
      HandleChar(static_cast<char32_t>(m.WParam));
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      HandleMouse(m);
      return;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      if (FMouseSelecting && (m.Msg == WM_CANCELMODE || HwndFromInt(m.LParam) != HandleValue())) {
        FMouseSelecting = false;
        if (FAutoScrollTimer) KillTimer(HandleValue(), kAutoScrollTimer);
        FAutoScrollTimer = 0;
        if (m.Msg == WM_CANCELMODE && GetCapture() == HandleValue()) ReleaseCapture();
      }
      TWinControl::DefaultHandler(m);
      return;
    case WM_TIMER:
      if (static_cast<uintptr_t>(m.WParam) == kAutoScrollTimer) {
        AutoScrollTick();
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
    case WM_MOUSEWHEEL:
      if (MultiLine()) {
        const int delta = static_cast<int16_t>(HiWord(m.WParam));
        SetTopRow(FTopRow - delta * 3 / WHEEL_DELTA);
        m.Result = 1;
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (m.LParam == 0) {
        HandleScroll(m.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, m.WParam);
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
    case WM_SIZE:
      TWinControl::DefaultHandler(m);
      if (!FHasFormatRect) Relayout();
      return;
    case WM_CUT:
      DoCut();
      return;
    case WM_COPY:
      DoCopy();
      return;
    case WM_PASTE:
      DoPaste();
      return;
    case WM_CLEAR:
      DoClear();
      return;
    case WM_UNDO:
    case EM_UNDO:
      m.Result = FUndo.Valid && !FReadOnly;
      DoUndo();
      return;
    case WM_SETTEXT:
      SetText(m.LParam ? String(reinterpret_cast<const char*>(m.LParam)) : String());
      m.Result = 1;
      return;
    case WM_GETTEXTLENGTH:
      m.Result = static_cast<intptr_t>(FLines.Length());
      return;
    case WM_GETTEXT: {
      m.Result = 0;
      if (m.WParam <= 0 || !m.LParam) return;
      const String t = Text();
      // Cut to the buffer at a character boundary.
      size_t n = std::min(t.size(), static_cast<size_t>(m.WParam - 1));
      while (n > 0 && n < t.size() && (static_cast<unsigned char>(t[n]) & 0xC0) == 0x80) --n;
      std::memcpy(reinterpret_cast<char*>(m.LParam), t.data(), n);
      reinterpret_cast<char*>(m.LParam)[n] = '\0';
      m.Result = static_cast<intptr_t>(n);
      return;
    }
    case WM_GETDLGCODE: {
      intptr_t code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (MultiLine() && FWantReturns) code |= DLGC_WANTALLKEYS;
      if (MultiLine() && FWantTabs) code |= DLGC_WANTTAB;
      m.Result = code;
      return;
    }
    case CN_COMMAND:
      if (HiWord(m.WParam) == EN_CHANGE) {
        FChangePending = false;
        Change();
      }
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(m.WParam);
      SetTextColor(dc, Font().Color());
      SetBkColor(dc, FColor);
      Brush().SetColor(FColor);
      m.Result = reinterpret_cast<intptr_t>(Brush().Handle());
      return;
    }
    default:
      if (m.Msg >= EM_GETSEL && m.Msg <= EM_CHARFROMPOS) {
        HandleEditMessage(m);
        return;
      }
      TWinControl::DefaultHandler(m);
      return;
  }
}

void TCustomEdit::HandleEditMessage(TMessage& m) {
  const size_t length = FLines.Length();
  auto position = [&](intptr_t v) { return v < 0 ? length : std::min(static_cast<size_t>(v), length); };
  switch (m.Msg) {
    case EM_GETSEL: {
      const auto start = static_cast<uint32_t>(SelStart()),
                 end = static_cast<uint32_t>(SelStart() + SelLength());
      if (m.WParam) *reinterpret_cast<uint32_t*>(m.WParam) = start;
      if (m.LParam) *reinterpret_cast<uint32_t*>(m.LParam) = end;
      m.Result = MakeLong(static_cast<int>(start), static_cast<int>(end));
      return;
    }
    case EM_SETSEL:
      if (m.WParam < 0)
        SetSelection(FCaret, FCaret);
      else
        SetSelection(position(m.WParam), position(m.LParam));
      return;
    case EM_GETRECT:
      if (m.LParam) *reinterpret_cast<TRect*>(m.LParam) = FormatRect();
      return;
    case EM_SETRECT:
    case EM_SETRECTNP:
      FHasFormatRect = m.LParam != 0;
      if (m.LParam) FFormatRect = *reinterpret_cast<const TRect*>(m.LParam);
      {
        const bool redraw = m.Msg == EM_SETRECT;
        Relayout();
        if (!redraw && HandleAllocated()) ValidateRect(HandleValue(), nullptr);
      }
      return;
    case EM_SCROLL: {
      const int before = FTopRow;
      HandleScroll(SB_VERT, MakeLong(static_cast<int>(m.WParam), 0));
      m.Result = MakeLong(FTopRow - before, 1);
      return;
    }
    case EM_LINESCROLL: {
      const int step = std::max(1, FLayout.Face()->Metrics().AveCharWidth);
      if (m.WParam) SetScrollX(FScrollX + static_cast<int>(m.WParam) * step);
      if (m.LParam) SetTopRow(FTopRow + static_cast<int>(m.LParam));
      m.Result = 1;
      return;
    }
    case EM_SCROLLCARET:
      ScrollCaret();
      m.Result = 1;
      return;
    case EM_GETMODIFY:
      m.Result = FModified;
      return;
    case EM_SETMODIFY:
      FModified = m.WParam != 0;
      return;
    case EM_GETLINECOUNT:
      m.Result = MultiLine() ? FLines.RowCount() : 1;
      return;
    case EM_LINEINDEX: {
      // Display rows, as the classic memo counts them.
      const int row = m.WParam < 0 ? RowOfPos(FCaret, FCaretAtRowEnd) : static_cast<int>(m.WParam);
      if (row >= FLines.RowCount()) {
        m.Result = -1;
        return;
      }
      int sub = 0;
      const int line = FLines.LineOfRow(row, &sub);
      m.Result = static_cast<intptr_t>(FLines.LineStart(line) + FLines.Line(line).RowStart(sub));
      return;
    }
    case EM_LINELENGTH: {
      const size_t p = m.WParam < 0 ? FCaret : position(m.WParam);
      int sub = 0;
      const int line = FLines.LineOfRow(RowOfPos(p, false), &sub);
      const TTextLine& l = FLines.Line(line);
      m.Result = static_cast<intptr_t>(l.RowEnd(sub) - l.RowStart(sub));
      return;
    }
    case EM_REPLACESEL: {
      const String text = m.LParam ? String(reinterpret_cast<const char*>(m.LParam)) : String();
      const size_t start = static_cast<size_t>(SelStart()), len = static_cast<size_t>(SelLength());
      if (m.WParam)
        UserReplace(start, len, text, kUndoOther);
      else
        ProgramReplace(start, len, text);
      return;
    }
    case EM_GETLINE: {
      if (!m.LParam || m.WParam < 0 || m.WParam >= FLines.RowCount()) return;
      int sub = 0;
      const int line = FLines.LineOfRow(static_cast<int>(m.WParam), &sub);
      const TTextLine& l = FLines.Line(line);
      *reinterpret_cast<String*>(m.LParam) = l.Text.substr(l.RowStart(sub), l.RowEnd(sub) - l.RowStart(sub));
      m.Result = static_cast<intptr_t>(l.RowEnd(sub) - l.RowStart(sub));
      return;
    }
    case EM_LIMITTEXT:
      SetMaxLength(static_cast<int>(m.WParam));
      return;
    case EM_GETLIMITTEXT:
      m.Result = FMaxLength > 0 ? FMaxLength : 0x7FFFFFFE;
      return;
    case EM_CANUNDO:
      m.Result = FUndo.Valid;
      return;
    case EM_EMPTYUNDOBUFFER:
      FUndo = {};
      return;
    case EM_LINEFROMCHAR:
      m.Result = RowOfPos(m.WParam < 0 ? static_cast<size_t>(SelStart()) : position(m.WParam), false);
      return;
    case EM_SETPASSWORDCHAR:
      SetPasswordChar(static_cast<char>(m.WParam));
      return;
    case EM_GETPASSWORDCHAR:
      m.Result = static_cast<unsigned char>(FPasswordChar);
      return;
    case EM_GETFIRSTVISIBLELINE:
      m.Result = FTopRow;
      return;
    case EM_SETREADONLY:
      SetReadOnly(m.WParam != 0);
      m.Result = 1;
      return;
    case EM_SETMARGINS: {
      int left = FLeftMargin, right = FRightMargin;
      if (m.WParam & EC_LEFTMARGIN) left = m.WParam == EC_USEFONTINFO ? 1 : LoWord(m.LParam);
      if (m.WParam & EC_RIGHTMARGIN) right = m.WParam == EC_USEFONTINFO ? 1 : HiWord(m.LParam);
      SetMargins(left, right);
      return;
    }
    case EM_GETMARGINS:
      m.Result = MakeLong(FLeftMargin, FRightMargin);
      return;
    case EM_POSFROMCHAR: {
      const TPoint p = PosToPoint(static_cast<int>(position(m.WParam)));
      m.Result = PointToLParam(p.X, p.Y);
      return;
    }
    case EM_CHARFROMPOS:
      m.Result = PointToPos({GetXLParam(m.LParam), GetYLParam(m.LParam)});
      return;
    default:
      TWinControl::DefaultHandler(m);
      return;
  }
}

}  // namespace velmora
