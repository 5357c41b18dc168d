// TqCustomStyle and TqLook: the caption label beside an editor and the
// keys that move the focus.
#include "core/qLookEdits.h"
#include "foundation/qUtils.h"
#include "platform/base/Properties.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TLabel.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TqStyleCaption,
                       Publish::Enum("Layout", &TqStyleCaption::Layout, &TqStyleCaption::SetLayout, sclLeft),
                       Publish::Integer("MaxWidth", &TqStyleCaption::MaxWidth, &TqStyleCaption::SetMaxWidth,
                                        0),
                       Publish::Object("Font", &TqStyleCaption::Font),
                       Publish::String("Text", &TqStyleCaption::Text, &TqStyleCaption::SetText),
                       Publish::Bool("Active", &TqStyleCaption::Active, &TqStyleCaption::SetActive, false))
VELMORA_REGISTER_CLASS(TqCustomStyle, Publish::Object("Caption", &TqCustomStyle::Caption),
                       Publish::String("KeysNextControl", &TqCustomStyle::KeysNextControl,
                                       &TqCustomStyle::SetKeysNextControl),
                       Publish::String("KeysPrevControl", &TqCustomStyle::KeysPrevControl,
                                       &TqCustomStyle::SetKeysPrevControl))
VELMORA_REGISTER_CLASS(TqLook)
VELMORA_REGISTER_CLASS(TqCaptionLabel)

// ---- TqCaptionLabel

TqCaptionLabel::~TqCaptionLabel() {
  // Freed by someone else (its parent going first): the caption forgets it.
  if (FCaption != nullptr) FCaption->LabelGone(this);
}

// ---- TqStyleCaption

TqStyleCaption::TqStyleCaption(TqCustomStyle* owner) : FOwner(owner), FFont(std::make_unique<TFont>()) {
  // A font read from form data is filled in place: its change places the label.
  FFont->OnChange = [this](TObject*) { Place(); };
}

TqStyleCaption::~TqStyleCaption() {
  FFont->OnChange = nullptr;
  FreeLabel();
}

void TqStyleCaption::LabelGone(TqCaptionLabel* label) {
  if (label == FLabel) FLabel = nullptr;
}

void TqStyleCaption::SetLayout(TqCaptionLayout v) {
  FLayout = v;
  Place();
}
void TqStyleCaption::SetMaxWidth(int v) {
  FMaxWidth = v;
  Place();
}
void TqStyleCaption::SetFont(const TFont* v) {
  if (v != nullptr) FFont->Assign(*v);  // placed by the font's change
}
void TqStyleCaption::SetText(const String& v) {
  FText = v;
  Place();
}

// The early return means CreateLabel and FreeLabel run only on a real change of state.
void TqStyleCaption::SetActive(bool v) {
  if (FActive == v) return;
  FActive = v;
  if (v)
    CreateLabel();
  else
    FreeLabel();
}

void TqStyleCaption::CreateLabel() {
  TControl* c = FOwner->Control();
  if (c == nullptr || FLabel != nullptr) return;
  FLabel = new TqCaptionLabel(c, this);
  try {
    FLabel->SetName(c->Name() + "Label");
  } catch (...) {
    // A name already taken leaves the label unnamed.
  }
  FLabel->SetTransparent(true);
  FLabel->SetParent(c->Parent());
  FollowControl();
  Place();
}

void TqStyleCaption::FreeLabel() {
  TqCaptionLabel* label = FLabel;
  FLabel = nullptr;
  if (label == nullptr) return;
  label->ForgetCaption();
  delete label;  // owned by the control; deleting removes it from its owner
}

void TqStyleCaption::FollowControl() {
  TControl* c = FOwner->Control();
  if (FLabel == nullptr || c == nullptr) return;
  FLabel->SetVisible(c->Visible());
  FLabel->SetEnabled(c->Enabled());
}

void TqStyleCaption::Place() {
  TControl* c = FOwner->Control();
  if (!FActive || FLabel == nullptr || c == nullptr) return;
  if (FLabel->Parent() != c->Parent()) FLabel->SetParent(c->Parent());
  FLabel->SetFont(*FFont);
  FLabel->SetCaption(FText.empty() ? String(c->Name()) : FText);
  // With a maximum width the label keeps that width and wraps its words; its
  // height still follows the lines, so no line is cut off.
  FLabel->SetAutoSize(false);
  FLabel->SetWordWrap(FMaxWidth > 0);
  if (FMaxWidth > 0) FLabel->SetWidth(FMaxWidth);
  FLabel->SetAutoSize(true);  // measured now, at the width kept when wrapping
  TBitmap probe(1, 1, pf24bit);
  probe.Canvas().Font().Assign(*FFont);
  const int h = probe.Canvas().TextHeight("Wg");
  const int lw = FLabel->Width();
  int left = c->Left(), top = c->Top() - h + 5;
  switch (FLayout) {
    case sclLeft:
      FLabel->SetAlignment(taRightJustify);
      left = c->Left() - lw - 4;
      top = c->Top() - ((h - (c->Height() - 6)) / 2) + 6;
      break;
    case sclTopLeft:
      FLabel->SetAlignment(taLeftJustify);
      break;
    case sclTopCenter:
      FLabel->SetAlignment(taCenter);
      left = c->Left() + (c->Width() - lw) / 2;
      break;
    case sclTopRight:
      FLabel->SetAlignment(taRightJustify);
      left = c->Left() + c->Width() - lw;
      break;
  }
  FLabel->SetBounds(left, top, lw, FLabel->Height());
}

void TqStyleCaption::Assign(const TPersistent* Source) {
  if (const auto* s = dynamic_cast<const TqStyleCaption*>(Source)) {
    FLayout = s->FLayout;
    FMaxWidth = s->FMaxWidth;
    FFont->Assign(*s->FFont);
    FText = s->FText;
    // SetActive does nothing when both captions are already active, so the Place after it is what
    // brings the copied layout, font and text to an existing label.
    SetActive(s->FActive);
    Place();
    return;
  }
  TPersistent::Assign(Source);
}

// ---- TqCustomStyle

TqCustomStyle::TqCustomStyle(TControl* control, int kindCode)
    : TqEditorStyle(control, kindCode), FCaption(std::make_unique<TqStyleCaption>(this)) {}
TqCustomStyle::~TqCustomStyle() = default;

// The lists hold decimal key codes separated by blanks or commas: with "13, 40" in
// KeysNextControl, Key 13 becomes the token "13" and moves forward. A code in both lists moves
// forward, as the next list is tried first. A matching key is swallowed even when the control has
// no parent form.
void TqCustomStyle::KeyDown(int& Key, TShiftState Shift) {
  if (Shift.Contains(ssShift) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  if (IqStyleHost* host = Host(); host != nullptr && host->StyleDroppedDown()) return;
  auto* self = dynamic_cast<TWinControl*>(Control());
  if (self == nullptr || Key == 0) return;
  static constexpr TqCharSet kDelimiters = TqCharSet::Of(" ,");
  const String code = IntToStr(Key);
  const bool next = HasToken(code, FKeysNext, kDelimiters);
  const bool prev = !next && HasToken(code, FKeysPrev, kDelimiters);
  if (!next && !prev) return;
  if (TCustomForm* form = self->GetParentForm()) form->SelectNext(self, next, true);
  Key = 0;
}

bool TqCustomStyle::HandleMessage(TMessage& m) {
  // The base class handles the message first and its answer is returned unchanged; the caption
  // only watches and never consumes a message.
  const bool consumed = TqEditorStyle::HandleMessage(m);
  switch (m.Msg) {
    case WM_MOVE:
    case WM_SIZE:
      FCaption->Place();
      break;
    case CM_VISIBLECHANGED:
    case CM_ENABLEDCHANGED:
      FCaption->FollowControl();
      break;
    default:
      break;
  }
  return consumed;
}

}  // namespace velmora
