// TCustomEdit: the text, the selection, undo, the clipboard and the change
// notifications. Keys and messages are in EditInput.cpp, geometry, scrolling
// and painting in EditView.cpp.
#include "platform/controls/TCustomEdit.h"

#include <algorithm>

#include "platform/base/Clipboard.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/TCustomMemo.h"
#include "platform/controls/TextControls_p.h"
#include "platform/controls/Utf8Text.h"

namespace velmora {

namespace {
// CR LF and lone CR become LF, the one line break of multi-line text.
String NormalizeBreaks(std::string_view s) {
  String out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += '\n';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}
}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = {csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight, csOpaque};
  FColor = clWindow;
  SetParentColor(false);
  Brush().SetColor(FColor);
  FWidth = 121;
  FHeight = 21;
  FTabStop = true;
  FLayout.SetFont(Font());
  FLines.SetSingleLine(true);
  FLines.SetLayout(&FLayout);
}

void TCustomEdit::SetMultiLineText(bool multi) {
  // Only while the text is empty: a memo's constructor.
  FMultiLine = multi;
  FLines.SetSingleLine(!multi);
  FLines.SetText(Text());
}

TCustomEdit::~TCustomEdit() {
  if (FAutoScrollTimer && HandleAllocated()) KillTimer(HandleValue(), FAutoScrollTimer);
}

// ---- properties

void TCustomEdit::SetMaxLength(int v) {
  FMaxLength = std::max(0, v);
}

void TCustomEdit::SetReadOnly(bool v) {
  if (FReadOnly == v) return;
  FReadOnly = v;
  Invalidate();
}

void TCustomEdit::SetPasswordChar(char v) {
  if (FPasswordChar == v) return;
  FPasswordChar = v;
  if (!MultiLine() && FLayout.SetPasswordChar(v)) Relayout();
}

void TCustomEdit::SetCharCase(TEditCharCase v) {
  if (FCharCase == v) return;
  FCharCase = v;
  if (v != ecNormal) {
    const String text = Text();
    const String cased = CaseOf(text);
    if (cased != text) ProgramReplace(0, FLines.Length(), cased);
  }
}

void TCustomEdit::SetAutoSize(bool v) {
  if (FAutoSize == v) return;
  FAutoSize = v;
  AdjustHeight();
}

void TCustomEdit::SetHideSelection(bool v) {
  if (FHideSelection == v) return;
  FHideSelection = v;
  Invalidate();
}

void TCustomEdit::SetBorderStyle(TFormBorderStyle v) {
  v = v == bsNone ? bsNone : bsSingle;
  if (FBorderStyle == v) return;
  FBorderStyle = v;
  RecreateWnd();
  AdjustHeight();
}

void TCustomEdit::SetCtl3D(bool v) {
  if (FCtl3D == v) return;
  FCtl3D = v;
  RecreateWnd();
}

void TCustomEdit::SetAlignment(TAlignment v) {
  if (FAlignment == v) return;
  FAlignment = v;
  Invalidate();
  PlaceCaret();
}

void TCustomEdit::SetMargins(int left, int right) {
  FLeftMargin = std::max(0, left);
  FRightMargin = std::max(0, right);
  Relayout();
}

String TCustomEdit::CaseOf(std::string_view text) const {
  switch (FCharCase) {
    case ecUpperCase:
      return AnsiUpperCase(text);
    case ecLowerCase:
      return AnsiLowerCase(text);
    default:
      return String(text);
  }
}

// ---- text

String TCustomEdit::Text() const {
  if (FTextStale) {
    auto* self = const_cast<TCustomEdit*>(this);
    self->FText = FLines.Text();
    self->FTextStale = false;
  }
  return FText;
}

void TCustomEdit::SetText(const String& v) {
  const String text = CaseOf(MultiLine() ? NormalizeBreaks(utf8::Sanitize(v)) : utf8::Sanitize(v));
  if (!FTextStale && text == FText && FLines.Length() == text.size()) return;
  FLines.SetText(text);
  FText = text;
  FTextStale = false;
  FCharCount = utf8::Count(text);
  FAnchor = FCaret = 0;
  FCaretAtRowEnd = false;
  FTopRow = 0;
  FScrollX = 0;
  FUndo = {};
  FModified = false;
  Invalidate();
  TextChanged();
  Perform(CM_TEXTCHANGED, 0, 0);
}

void TCustomEdit::ProgramReplace(size_t pos, size_t len, std::string_view text) {
  pos = std::min(pos, FLines.Length());
  len = std::min(len, FLines.Length() - pos);
  const String clean = utf8::Sanitize(text);
  const String removed = FLines.Range(pos, len);
  FLines.Replace(pos, len, clean);
  FCharCount = FCharCount - utf8::Count(removed) + utf8::Count(clean);
  SetSelection(pos + clean.size(), pos + clean.size(), false);
  Invalidate();
  TextChanged();
}

bool TCustomEdit::UserReplace(size_t pos, size_t len, std::string_view text, int undoKind) {
  if (FReadOnly) return false;
  pos = std::min(pos, FLines.Length());
  len = std::min(len, FLines.Length() - pos);
  String t = utf8::Sanitize(text);
  if (MultiLine()) {
    t = NormalizeBreaks(t);
  } else {
    // A single-line edit takes pasted text up to its first line break.
    const size_t brk = t.find_first_of("\r\n");
    if (brk != String::npos) t.resize(brk);
  }
  t = CaseOf(t);
  const String removed = FLines.Range(pos, len);
  const size_t removedChars = utf8::Count(removed);
  if (FMaxLength > 0) {
    const size_t kept = FCharCount - removedChars;
    const size_t room = static_cast<size_t>(FMaxLength) > kept ? FMaxLength - kept : 0;
    t.resize(utf8::BytesOfChars(t, room));
  }
  if (t.empty() && len == 0) return false;
  RecordUndo(pos, removed, t, undoKind);
  const int line = FLines.LineAt(pos);
  const int firstRow = FLines.FirstRow(line);
  const int rowsBefore = FLines.RowCount();
  const int lineRowsBefore = FLines.Line(line).Rows();
  FLines.Replace(pos, len, t);
  FCharCount = FCharCount - removedChars + utf8::Count(t);
  FModified = true;
  const int scrollX = FScrollX, topRow = FTopRow;
  SetSelection(pos + t.size(), pos + t.size());
  // Only the rows that moved are painted again, unless the view scrolled.
  if (scrollX == FScrollX && topRow == FTopRow) {
    const bool sameShape = FLines.RowCount() == rowsBefore && FLines.Line(line).Rows() == lineRowsBefore &&
                           removed.find('\n') == String::npos && t.find('\n') == String::npos;
    if (sameShape)
      InvalidateRows(firstRow, firstRow + lineRowsBefore - 1);
    else
      InvalidateRows(firstRow, std::max(rowsBefore, FLines.RowCount()));
  }
  TextChanged();
  return true;
}

void TCustomEdit::RecordUndo(size_t pos, const String& removed, const String& inserted, int kind) {
  // Runs of typing, of Backspace and of Delete each undo as one.
  TUndo& u = FUndo;
  if (u.Valid && kind != kUndoOther && kind == u.Kind) {
    if (kind == kUndoTyping && removed.empty() && pos == u.Pos + u.Inserted.size()) {
      u.Inserted += inserted;
      return;
    }
    if (kind == kUndoBackspace && inserted.empty() && u.Inserted.empty() && pos + removed.size() == u.Pos) {
      u.Removed.insert(0, removed);
      u.Pos = pos;
      return;
    }
    if (kind == kUndoDelete && inserted.empty() && u.Inserted.empty() && pos == u.Pos) {
      u.Removed += removed;
      return;
    }
  }
  u = {true, pos, removed, inserted, kind};
}

void TCustomEdit::DeleteText(size_t from, size_t to, bool, int undoKind) {
  if (to > from) UserReplace(from, to - from, {}, undoKind);
}

void TCustomEdit::InsertText(std::string_view text) {
  UserReplace(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()), text, kUndoOther);
}

void TCustomEdit::TextChanged() {
  if (MultiLine())
    FTextStale = true;
  else
    FText = FLines.Line(0).Text;
  // The view stays within the text.
  SetTopRow(FTopRow);
  SetScrollX(FScrollX);
  UpdateScrollBars();
  PlaceCaret();
  NotifyChange();
}

void TCustomEdit::NotifyChange() {
  if (IsLoading() || IsDestroying()) return;
  HWND h = HandleValue();
  HWND parent = h ? GetParent(h) : nullptr;
  if (!parent || !(GetWindowLongPtr(h, GWL_STYLE) & WS_CHILD)) {
    Change();
    return;
  }
  // The parent reflects the notification back as CN_COMMAND, which raises
  // Change; a parent that does not leaves it to be raised here.
  const int id = GetDlgCtrlID(h);
  FChangePending = true;
  SendMessage(parent, WM_COMMAND, MakeLong(id, EN_UPDATE), HwndToInt(h));
  SendMessage(parent, WM_COMMAND, MakeLong(id, EN_CHANGE), HwndToInt(h));
  if (FChangePending) {
    FChangePending = false;
    Change();
  }
}

void TCustomEdit::Change() {
  Changed();
  if (OnChange) OnChange(this);
}

// ---- selection

int TCustomEdit::SelStart() const {
  return static_cast<int>(std::min(FAnchor, FCaret));
}

int TCustomEdit::SelLength() const {
  return static_cast<int>(std::max(FAnchor, FCaret) - std::min(FAnchor, FCaret));
}

void TCustomEdit::SetSelStart(int v) {
  const size_t p = static_cast<size_t>(std::max(0, v));
  SetSelection(p, p);
}

void TCustomEdit::SetSelLength(int v) {
  const size_t start = static_cast<size_t>(SelStart());
  SetSelection(start, start + static_cast<size_t>(std::max(0, v)));
}

String TCustomEdit::SelText() const {
  return FLines.Range(static_cast<size_t>(SelStart()), static_cast<size_t>(SelLength()));
}

void TCustomEdit::SetSelText(const String& v) {
  const size_t start = static_cast<size_t>(SelStart());
  if (!UserReplace(start, static_cast<size_t>(SelLength()), v, kUndoOther)) SetSelection(start, start);
}

void TCustomEdit::SelectAll() {
  SetSelection(0, FLines.Length());
}

void TCustomEdit::ClearSelection() {
  Perform(WM_CLEAR, 0, 0);
}

void TCustomEdit::Clear() {
  SetText(String());
}

void TCustomEdit::CopyToClipboard() {
  Perform(WM_COPY, 0, 0);
}

void TCustomEdit::CutToClipboard() {
  Perform(WM_CUT, 0, 0);
}

void TCustomEdit::PasteFromClipboard() {
  Perform(WM_PASTE, 0, 0);
}

void TCustomEdit::Undo() {
  Perform(WM_UNDO, 0, 0);
}

void TCustomEdit::DoCopy() {
  // A password is never handed out.
  if (FPasswordChar && !MultiLine()) return;
  if (SelLength() > 0) Clipboard().SetAsText(SelText());
}

void TCustomEdit::DoCut() {
  if (FReadOnly || (FPasswordChar && !MultiLine()) || SelLength() == 0) return;
  DoCopy();
  DeleteText(static_cast<size_t>(SelStart()), static_cast<size_t>(SelStart() + SelLength()), false,
             kUndoOther);
}

void TCustomEdit::DoPaste() {
  if (FReadOnly || !Clipboard().HasText()) return;
  InsertText(Clipboard().AsText());
}

void TCustomEdit::DoClear() {
  if (FReadOnly || SelLength() == 0) return;
  DeleteText(static_cast<size_t>(SelStart()), static_cast<size_t>(SelStart() + SelLength()), false,
             kUndoOther);
}

void TCustomEdit::DoUndo() {
  if (!FUndo.Valid || FReadOnly) return;
  const TUndo u = FUndo;
  FLines.Replace(u.Pos, u.Inserted.size(), u.Removed);
  FCharCount = FCharCount - utf8::Count(u.Inserted) + utf8::Count(u.Removed);
  // Undoing again puts the change back.
  FUndo = {true, u.Pos, u.Inserted, u.Removed, kUndoOther};
  FModified = true;
  SetSelection(u.Pos, u.Pos + u.Removed.size());
  Invalidate();
  TextChanged();
}

// ---- window

void TCustomEdit::CreateParams(TCreateParams& P) {
  if (FTextStale) Text();
  TWinControl::CreateParams(P);
  CreateSubClass(P, kEditClass);
  P.Style |= ES_AUTOHSCROLL;
  if (MultiLine()) P.Style |= ES_MULTILINE | ES_AUTOVSCROLL;
  if (FReadOnly) P.Style |= ES_READONLY;
  if (!FHideSelection) P.Style |= ES_NOHIDESEL;
  if (FPasswordChar && !MultiLine()) P.Style |= ES_PASSWORD;
  P.Style |= FAlignment == taRightJustify ? ES_RIGHT : FAlignment == taCenter ? ES_CENTER : ES_LEFT;
  if (FCharCase == ecUpperCase) P.Style |= ES_UPPERCASE;
  if (FCharCase == ecLowerCase) P.Style |= ES_LOWERCASE;
  if (FBorderStyle == bsSingle) {
    if (FCtl3D)
      P.ExStyle |= WS_EX_CLIENTEDGE;
    else
      P.Style |= WS_BORDER;
  }
}

void TCustomEdit::CreateWnd() {
  TWinControl::CreateWnd();
  Relayout();
  AdjustHeight();
}

void TCustomEdit::Loaded() {
  TWinControl::Loaded();
  AdjustHeight();
}

void TCustomEdit::FontChanged() {
  TWinControl::FontChanged();
  if (FLayout.SetFont(Font())) Relayout();
  AdjustHeight();
}

void TCustomEdit::AdjustHeight() {
  if (!FAutoSize || MultiLine() || IsLoading()) return;
  TCreateParams P;
  P.Style = FBorderStyle == bsSingle && !FCtl3D ? WS_BORDER : 0;
  P.ExStyle = FBorderStyle == bsSingle && FCtl3D ? WS_EX_CLIENTEDGE : 0;
  TRect frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, P.Style, false, P.ExStyle);
  const int h = FLayout.LineHeight() + 4 + frame.Height();
  if (h != Height()) SetHeight(h);
}

void TCustomEdit::DoEnter() {
  // Entered by the keyboard (not by a click), a single-line edit selects everything.
  if (FAutoSelect && !MultiLine() && GetKeyState(VK_LBUTTON) >= 0) SelectAll();
  TWinControl::DoEnter();
}

// ---- registration

VELMORA_REGISTER_CLASS(
    TCustomEdit, Publish::String<TCustomEdit>("Text", &TCustomEdit::Text, &TCustomEdit::SetText),
    Publish::String<TCustomEdit>("Caption", &TControl::Caption, nullptr).NotStored(),
    Publish::Color<TCustomEdit>("Color", &TControl::Color, &TControl::SetColor, clWindow)
        .StoredIf(detail::StoredWindowColor),
    Publish::Bool<TCustomEdit>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false),
    Publish::Bool<TCustomEdit>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true),
    Publish::Integer("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength, 0),
    Publish::Bool("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false),
    Publish::Char("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar, '\0'),
    Publish::Enum("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase, ecNormal),
    Publish::Bool("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect, true),
    Publish::Bool("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize, true),
    Publish::Bool("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection, true),
    Publish::Enum("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle, bsSingle),
    Publish::Bool("Ctl3D", &TCustomEdit::Ctl3D, &TCustomEdit::SetCtl3D, true),
    Publish::Enum("Alignment", &TCustomEdit::Alignment, &TCustomEdit::SetAlignment, taLeftJustify),
    Publish::Bool("OEMConvert", &TCustomEdit::OEMConvert, &TCustomEdit::SetOEMConvert, false),
    Publish::Event("OnChange", &TCustomEdit::OnChange))

VELMORA_REGISTER_CLASS(TEdit)

}  // namespace velmora
