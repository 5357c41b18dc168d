#include "platform/controls/TMaskEdit.h"

#include <algorithm>

#include "platform/base/Dialogs.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormatSettings.h"
#include "platform/base/Properties.h"
#include "platform/controls/Utf8Text.h"

namespace velmora {

TCustomMaskEdit::TCustomMaskEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}

int TCustomMaskEdit::PosOfByte(size_t b) const {
  const String t = EditText();
  return static_cast<int>(utf8::Count(std::string_view(t).substr(0, std::min(b, t.size()))));
}

size_t TCustomMaskEdit::ByteOfPos(int pos) const {
  return utf8::BytesOfChars(EditText(), static_cast<size_t>(std::max(0, pos)));
}

void TCustomMaskEdit::SetEditMask(const String& v) {
  if (v == FEditMask) return;
  const String text = Text();
  FEditMask = v;
  FMask = TEditMask(v, FormatSettings.DateSeparator, FormatSettings.TimeSeparator);
  SetText(text);
}

String TCustomMaskEdit::Text() const {
  return IsMasked() ? FMask.TextOf(EditText()) : EditText();
}

void TCustomMaskEdit::SetText(const String& v) {
  TCustomEdit::SetText(IsMasked() ? FMask.EditTextOf(v) : v);
  FEnterText = EditText();
}

void TCustomMaskEdit::SetEditText(const String& v) {
  // An edit text is taken as it stands, position by position.
  if (!IsMasked()) {
    TCustomEdit::SetText(v);
    return;
  }
  std::string out;
  const int n = FMask.Count();
  size_t i = 0;
  for (int pos = 0; pos < n; ++pos) {
    const char32_t c = i < v.size() ? utf8::At(v, i) : static_cast<unsigned char>(FMask.Blank());
    if (i < v.size()) i = utf8::Next(v, i);
    if (FMask.IsLiteral(pos))
      out += utf8::Encode(FMask.Positions()[static_cast<size_t>(pos)].Char);
    else if (FMask.Fits(pos, c))
      out += utf8::Encode(FMask.Convert(pos, c));
    else
      out += FMask.Blank();
  }
  TCustomEdit::SetText(out);
}

void TCustomMaskEdit::Reset() {
  if (!IsMasked()) return;
  TCustomEdit::SetText(FEnterText);
}

void TCustomMaskEdit::ValidateEdit() {
  if (!IsMasked()) return;
  const int missing = FMask.FirstMissing(EditText());
  if (missing < 0) return;
  const size_t b = ByteOfPos(missing);
  SetSelection(b, b);
  const String name = Name().empty() ? ClassName() : Name();
  throw EConvertError("Invalid input value in " + name + ": \"" + EditText() +
                      "\" does not complete the edit mask \"" + FEditMask + "\"");
}

bool TCustomMaskEdit::InsertChar(char32_t cp) {
  if (!IsMasked()) return TCustomEdit::InsertChar(cp);
  if (ReadOnly() || cp < 32) return false;
  if (SelLength() > 0)
    DeleteText(static_cast<size_t>(SelStart()), static_cast<size_t>(SelStart() + SelLength()), false,
               kUndoOther);
  const int n = FMask.Count();
  int pos = PosOfByte(Caret());
  // A typed literal steps over the same literal.
  if (FMask.IsLiteral(pos) && FMask.Positions()[static_cast<size_t>(pos)].Char == cp) {
    while (FMask.IsLiteral(pos)) ++pos;
    SetSelection(ByteOfPos(pos), ByteOfPos(pos));
    return true;
  }
  while (FMask.IsLiteral(pos)) ++pos;
  if (pos >= n || !FMask.Fits(pos, cp)) {
    Beep();  // the position does not take it
    return false;
  }
  const size_t b = ByteOfPos(pos), e = ByteOfPos(pos + 1);
  UserReplace(b, e - b, utf8::Encode(FMask.Convert(pos, cp)), kUndoTyping);
  // The caret goes on past the literals that follow.
  int next = pos + 1;
  while (FMask.IsLiteral(next)) ++next;
  SetSelection(ByteOfPos(next), ByteOfPos(next));
  return true;
}

void TCustomMaskEdit::DeleteText(size_t from, size_t to, bool backward, int undoKind) {
  if (!IsMasked()) {
    TCustomEdit::DeleteText(from, to, backward, undoKind);
    return;
  }
  if (ReadOnly()) return;
  int a = PosOfByte(from), b = PosOfByte(to);
  // A single step over a literal reaches the input position beyond it.
  if (b - a == 1) {
    if (backward)
      while (a >= 0 && FMask.IsLiteral(a)) --a;
    else
      while (FMask.IsLiteral(a)) ++a;
    if (a < 0 || a >= FMask.Count()) return;
    b = a + 1;
  }
  std::string blanks;
  for (int pos = a; pos < b; ++pos)
    blanks += FMask.IsLiteral(pos) ? utf8::Encode(FMask.Positions()[static_cast<size_t>(pos)].Char)
                                   : std::string(1, FMask.Blank());
  const size_t bf = ByteOfPos(a), bt = ByteOfPos(b);
  UserReplace(bf, bt - bf, blanks, undoKind);
  const size_t caret = backward ? bf : ByteOfPos(PosOfByte(from));
  SetSelection(caret, caret);
}

void TCustomMaskEdit::InsertText(std::string_view text) {
  if (!IsMasked()) {
    TCustomEdit::InsertText(text);
    return;
  }
  // Pasting types each character through the mask; what does not fit is skipped.
  const String clean = utf8::Sanitize(text);
  if (SelLength() > 0)
    DeleteText(static_cast<size_t>(SelStart()), static_cast<size_t>(SelStart() + SelLength()), false,
               kUndoOther);
  for (size_t i = 0; i < clean.size(); i = utf8::Next(clean, i)) {
    const char32_t c = utf8::At(clean, i);
    if (c == '\r' || c == '\n') break;
    InsertChar(c);
  }
}

bool TCustomMaskEdit::EditKeyDown(int key, TShiftState shift) {
  if (!TCustomEdit::EditKeyDown(key, shift)) return false;
  if (!IsMasked() || SelLength() > 0) return true;
  // The caret rests next to an input position, never inside a run of literals.
  int pos = PosOfByte(Caret());
  if (key == VK_LEFT || key == VK_UP) {
    while (pos > 0 && FMask.IsLiteral(pos)) --pos;
  } else if (key == VK_RIGHT || key == VK_DOWN || key == VK_HOME) {
    while (FMask.IsLiteral(pos)) ++pos;
  } else {
    return true;
  }
  SetSelection(ByteOfPos(pos), ByteOfPos(pos));
  return true;
}

void TCustomMaskEdit::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CN_KEYDOWN:
      // Escape in a changed masked edit is the edit's (it resets), not the form's.
      if (m.WParam == VK_ESCAPE && IsMasked() && Modified()) {
        m.Result = 0;
        return;
      }
      break;
    case WM_KEYDOWN:
      if (m.WParam == VK_ESCAPE && IsMasked() && Modified()) {
        Reset();
        SelectAll();
        return;
      }
      break;
    case CM_ENTER:
      FEnterText = EditText();
      break;
    case CM_EXIT:
      // Leaving a changed edit that misses required characters fails, and the
      // focus comes back; the text stays as the user left it.
      if (IsMasked() && Modified()) {
        try {
          ValidateEdit();
        } catch (...) {
          if (CanFocus()) SetFocus();
          throw;
        }
      }
      break;
    default:
      break;
  }
  TCustomEdit::Dispatch(m);
}

VELMORA_REGISTER_CLASS(TCustomMaskEdit,
                       Publish::String("EditMask", &TCustomMaskEdit::EditMask, &TCustomMaskEdit::SetEditMask),
                       Publish::String<TCustomMaskEdit>("Text", &TCustomMaskEdit::Text,
                                                        &TCustomMaskEdit::SetText))

VELMORA_REGISTER_CLASS(TMaskEdit)

}  // namespace velmora
