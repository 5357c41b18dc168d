#pragma once
// TCustomEdit / TEdit: a text field over the "EDIT" window class. The text
// lives in the object (TTextLines), so re-creating the window loses nothing.
// Typing arrives as WM_CHAR (UTF-8 text from the backend, one code point per
// message); keys, the mouse, the clipboard messages (WM_CUT, WM_COPY,
// WM_PASTE, WM_CLEAR, WM_UNDO) and the EM_ messages are handled where the
// window's class would handle them: in DefaultHandler, after WindowProc, the
// message handlers and the key events had their turn, so a hook or an event
// handler can take a key away first.
//
// Positions (SelStart, EM_SETSEL ...) are byte offsets into the UTF-8 text,
// never inside a character; the caret moves by characters. MaxLength counts
// characters. A multi-line edit (the memo) separates lines with '\n'.
#include <memory>

#include "platform/controls/EditLayout.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TScrollingWinControl.h"
#include "platform/controls/TextLines.h"
#include "platform/windows/ControlMessages.h"

namespace velmora {

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
VELMORA_ENUM_NAMES(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

class TCustomEdit : public TWinControl {
  VELMORA_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;
  enum { kUndoOther, kUndoTyping, kUndoBackspace, kUndoDelete };

  // ---- text
  // The whole text (for a memo, its lines joined with '\n').
  String Text() const;
  void SetText(const String& v) override;
  int GetTextLen() const { return static_cast<int>(FLines.Length()); }
  // 0: no limit. Typing and pasting never make the text longer than this
  // many characters; text set by the program is kept whole.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int v);
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool v);
  char PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char v);
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase v);
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool v) { FAutoSelect = v; }
  // The height follows the font (single-line edits).
  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool v);
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool v);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool v);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  bool OEMConvert() const { return FOEMConvert; }
  void SetOEMConvert(bool v) { FOEMConvert = v; }
  bool Modified() const { return FModified; }
  void SetModified(bool v) { FModified = v; }
  // Insert (false) or overwrite typing; the Insert key switches.
  bool Overwrite() const { return FOverwrite; }
  void SetOverwrite(bool v) { FOverwrite = v; }

  // ---- selection
  int SelStart() const;
  void SetSelStart(int v);
  int SelLength() const;
  void SetSelLength(int v);
  String SelText() const;
  // Replaces the selection as typing would (MaxLength applies), undoably.
  void SetSelText(const String& v);
  // The moving end of the selection, where the caret is.
  int CaretPos() const { return static_cast<int>(FCaret); }
  void SelectAll();
  void ClearSelection();
  void Clear();
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool CanUndo() const { return FUndo.Valid; }
  void Undo();
  void ClearUndo() { FUndo = {}; }

  // ---- view
  // The formatting rectangle (client coordinates) the text is laid out in.
  TRect FormatRect() const;
  // The client point of a position's caret, and the position nearest a point.
  TPoint PosToPoint(int pos) const;
  int PointToPos(TPoint p) const;
  int LeftMargin() const { return FLeftMargin; }
  int RightMargin() const { return FRightMargin; }
  void SetMargins(int left, int right);
  int LineHeight() const { return FLayout.LineHeight(); }

  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& P) override;
  void CreateWnd() override;
  void DefaultHandler(TMessage& m) override;
  void PaintWindow(HDC dc) override;
  void DoEnter() override;
  void FontChanged() override;
  void Loaded() override;
  // Raised after every change of the text (not while reading form data).
  virtual void Change();
  // A typed character (a code point) on its way into the text; answers
  // false to refuse it. The mask edit overrides it.
  virtual bool InsertChar(char32_t cp);
  // Removes [from, to) as Backspace (backward) or Delete, Cut and Clear do;
  // the mask edit blanks its positions instead.
  virtual void DeleteText(size_t from, size_t to, bool backward, int undoKind);
  // Puts text in place of the selection as pasting does.
  virtual void InsertText(std::string_view text);
  virtual bool MultiLine() const { return FMultiLine; }
  // Keys the edit handles itself; answers whether it used the key.
  virtual bool EditKeyDown(int key, TShiftState shift);
  // Replaces [pos, pos + len) with text as the user would (MaxLength, case,
  // line breaks of single-line edits, undo); answers whether anything changed.
  bool UserReplace(size_t pos, size_t len, std::string_view text, int undoKind);
  // The same for the program: no limit, no undo record.
  void ProgramReplace(size_t pos, size_t len, std::string_view text);
  // Moves the selection (snapped to characters); atRowEnd shows a caret at a
  // wrap break at the end of the row above.
  void SetSelection(size_t anchor, size_t caret, bool scroll = true, bool atRowEnd = false);
  size_t Anchor() const { return FAnchor; }
  size_t Caret() const { return FCaret; }
  const TTextLines& Lines_() const { return FLines; }
  void UpdateScrollBars();
  void ScrollCaret();
  // The first display row shown and the horizontal scroll offset (pixels).
  int TopRow() const { return FTopRow; }
  int ScrollX() const { return FScrollX; }
  void SetTopRow(int row);
  void SetScrollX(int x);
  int VisibleRows() const;
  void TextChanged();
  void Relayout();
  // Whether the edit draws its selection now.
  bool SelectionShown() const;

  // Makes the edit hold lines ('\n' separates them) or one line.
  void SetMultiLineText(bool multi);

  bool FMultiLine = false;
  bool FWantReturns = false;
  bool FWantTabs = false;
  bool FWordWrap = false;
  // The window's own bars (the memo's ScrollBars).
  bool FVertBar = false;
  bool FHorzBar = false;

 private:
  struct TUndo {
    bool Valid = false;
    size_t Pos = 0;
    String Removed;
    String Inserted;
    int Kind = 0;
  };
  friend class TEditPainter;
  void HandleChar(char32_t cp);
  void HandleMouse(TMessage& m);
  void HandleScroll(int bar, intptr_t wParam);
  size_t PosAtPoint(TPoint p, bool* atRowEnd) const;
  void DrawRun(HDC dc, std::string_view row, size_t from, size_t to, int x0, int y, TColor color,
               TColor back) const;
  void HandleEditMessage(TMessage& m);
  void HandleFocus(bool gained);
  void MoveCaret(size_t pos, bool extend);
  void MoveVertically(int rows, bool extend);
  size_t WordLeft(size_t pos) const;
  size_t WordRight(size_t pos) const;
  void WordAt(size_t pos, size_t* start, size_t* end) const;
  size_t RowStartOf(size_t pos) const;
  size_t RowEndOf(size_t pos) const;
  int RowOfPos(size_t pos, bool atRowEnd) const;
  int AlignOffset(std::string_view row) const;
  void PlaceCaret();
  void InvalidateRows(int from, int to);
  void InvalidateSelection(size_t a1, size_t c1, size_t a2, size_t c2);
  void NotifyChange();
  void RecordUndo(size_t pos, const String& removed, const String& inserted, int kind);
  void DoCopy();
  void DoCut();
  void DoPaste();
  void DoClear();
  void DoUndo();
  void AdjustHeight();
  String CaseOf(std::string_view text) const;
  void AutoScrollTick();

  TTextLines FLines;
  TEditLayout FLayout;
  size_t FAnchor = 0, FCaret = 0;
  bool FCaretAtRowEnd = false;  // a caret at a wrap break shows at the end of the row above
  int FPreferredX = -1;         // for Up and Down (x in the text, without scrolling)
  bool FKeepPreferredX = false;
  bool FCaretOutOfView = false;
  int FTopRow = 0;
  int FScrollX = 0;
  size_t FCharCount = 0;
  int FMaxLength = 0;
  bool FReadOnly = false;
  char FPasswordChar = 0;
  TEditCharCase FCharCase = ecNormal;
  bool FAutoSelect = true;
  bool FAutoSize = true;
  bool FHideSelection = true;
  TFormBorderStyle FBorderStyle = bsSingle;
  bool FCtl3D = true;
  TAlignment FAlignment = taLeftJustify;
  bool FOEMConvert = false;
  bool FModified = false;
  bool FOverwrite = false;
  bool FTextStale = false;  // FText lags behind the lines (memos keep it lazily)
  bool FChangePending = false;
  bool FMouseSelecting = false;
  bool FWordSelecting = false;
  size_t FWordAnchorStart = 0, FWordAnchorEnd = 0;
  uintptr_t FAutoScrollTimer = 0;
  TRect FFormatRect;  // empty: the client rectangle within the margins
  bool FHasFormatRect = false;
  int FLeftMargin = 1, FRightMargin = 1;
  TUndo FUndo;
};

class TEdit : public TCustomEdit {
  VELMORA_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

// Registers the edit, memo, mask edit, list box, combo box and grid classes.
void RegisterEditControlClasses();

}  // namespace velmora
