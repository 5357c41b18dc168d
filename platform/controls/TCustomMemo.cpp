#include "platform/controls/TCustomMemo.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"

namespace velmora {

// ---- TMemoStrings

int TMemoStrings::Count() const {
  const TTextLines& lines = FMemo->Lines_();
  const int n = lines.Count();
  return lines.Line(n - 1).Text.empty() ? n - 1 : n;
}

std::string TMemoStrings::Strings(int Index) const {
  CheckIndex(Index, Count());
  return FMemo->Lines_().Line(Index).Text;
}

void TMemoStrings::SetStrings(int Index, const std::string& S) {
  CheckIndex(Index, Count());
  const TTextLines& lines = FMemo->Lines_();
  FMemo->ProgramReplace(lines.LineStart(Index), lines.Line(Index).Text.size(), S);
}

void TMemoStrings::Insert(int Index, const std::string& S) {
  const int count = Count();
  CheckIndex(Index, count + 1);
  const TTextLines& lines = FMemo->Lines_();
  if (Index < lines.Count() && (Index < count || lines.Line(Index).Text.empty())) {
    // Before an existing line (or into the empty last one): the line and its break.
    FMemo->ProgramReplace(lines.LineStart(Index), 0, S + "\n");
  } else {
    FMemo->ProgramReplace(lines.Length(), 0, "\n" + S);
  }
}

void TMemoStrings::Delete(int Index) {
  CheckIndex(Index, Count());
  const TTextLines& lines = FMemo->Lines_();
  const size_t start = lines.LineStart(Index), len = lines.Line(Index).Text.size();
  if (Index + 1 < lines.Count())
    FMemo->ProgramReplace(start, len + 1, {});  // the line and the break after it
  else if (Index > 0)
    FMemo->ProgramReplace(start - 1, len + 1, {});  // the break before the last line
  else
    FMemo->ProgramReplace(start, len, {});
}

void TMemoStrings::Clear() {
  FMemo->SetText(String());
}

void TMemoStrings::SetText(const std::string& Value) {
  FMemo->SetText(Value);
}

// ---- TCustomMemo

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner), FLinesView(std::make_unique<TMemoStrings>(this)) {
  SetMultiLineText(true);
  FWordWrap = true;
  FWantReturns = true;
  FWidth = 185;
  FHeight = 89;
  SetAutoSize(false);
  FControlStyle.Exclude(csFixedHeight);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::SetWordWrap(bool v) {
  if (FWordWrap == v) return;
  FWordWrap = v;
  SetScrollX(0);
  Relayout();
}

void TCustomMemo::SetScrollBars(TScrollStyle v) {
  if (FScrollBars == v) return;
  FScrollBars = v;
  FVertBar = v == ssVertical || v == ssBoth;
  FHorzBar = v == ssHorizontal || v == ssBoth;
  RecreateWnd();
  Relayout();
}

void TCustomMemo::CreateParams(TCreateParams& P) {
  TCustomEdit::CreateParams(P);
  if (FWordWrap) P.Style &= ~ES_AUTOHSCROLL;
  if (FVertBar) P.Style |= WS_VSCROLL;
  if (FHorzBar) P.Style |= WS_HSCROLL;
  if (FWantReturns) P.Style |= ES_WANTRETURN;
}

TPoint TCustomMemo::CaretPosXY() const {
  const int line = Lines_().LineAt(Caret());
  return {static_cast<int>(Caret() - Lines_().LineStart(line)), line};
}

void TCustomMemo::DefaultHandler(TMessage& m) {
  TCustomEdit::DefaultHandler(m);
  if ((m.Msg == EM_SETSEL || m.Msg == EM_SCROLLCARET) && OnScrollCaret) OnScrollCaret(this);
}

VELMORA_REGISTER_CLASS(
    TCustomMemo, Publish::String<TCustomMemo>("Text", &TCustomEdit::Text, &TCustomEdit::SetText).NotStored(),
    Publish::Object("Lines", &TCustomMemo::Lines, &TCustomMemo::SetLines),
    Publish::Bool("WordWrap", &TCustomMemo::WordWrap, &TCustomMemo::SetWordWrap, true),
    Publish::Bool("WantReturns", &TCustomMemo::WantReturns, &TCustomMemo::SetWantReturns, true),
    Publish::Bool("WantTabs", &TCustomMemo::WantTabs, &TCustomMemo::SetWantTabs, false),
    Publish::Enum("ScrollBars", &TCustomMemo::ScrollBars, &TCustomMemo::SetScrollBars, ssNone),
    Publish::Bool<TCustomMemo>("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize, false),
    Publish::Event("OnScrollCaret", &TCustomMemo::OnScrollCaret))

VELMORA_REGISTER_CLASS(TMemoStrings)
VELMORA_REGISTER_CLASS(TMemo)

}  // namespace velmora
