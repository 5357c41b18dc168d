#include "controls/qCustomLabel.h"

#include "foundation/qMessages.h"
#include "platform/base/Properties.h"
#include "platform/base/Shell.h"
#include "platform/controls/TButton.h"
#include "platform/graphics/TBitmap.h"

namespace velmora {

using L = TqCustomLabel;

// The trailing values equal the field initialisers in the class, so a changed default belongs in
// both places.
VELMORA_REGISTER_CLASS(TqCustomLabel,
                       Publish::Enum("Alignment", &L::Alignment, &L::SetAlignment, taLeftJustify),
                       Publish::Enum("Layout", &L::Layout, &L::SetLayout, tlTop),
                       Publish::Bool("AutoSize", &L::AutoSize, &L::SetAutoSize, true),
                       Publish::Bool("WordWrap", &L::WordWrap, &L::SetWordWrap, false),
                       Publish::Bool("ShowAccelChar", &L::ShowAccelChar, &L::SetShowAccelChar, true),
                       Publish::Component("FocusControl", &L::FocusControl, &L::SetFocusControl),
                       Publish::Bool("Transparent", &L::Transparent, &L::SetTransparent, true))

VELMORA_REGISTER_CLASS(TqLabel)

VELMORA_REGISTER_CLASS(TqWebLabel, Publish::String("URL", &TqWebLabel::URL, &TqWebLabel::SetURL),
                       Publish::Enum("ShowMode", &TqWebLabel::ShowMode, &TqWebLabel::SetShowMode, soDefault),
                       Publish::Object("HoverFont", &TqWebLabel::HoverFont),
                       Publish::Integer<TqWebLabel>("Cursor", &TControl::Cursor, &TControl::SetCursor,
                                                    crHandPoint))

namespace {

// A canvas to measure texts on (what a screen context would answer).
TCanvas& MeasureCanvas() {
  // One pixel is enough because DT_CALCRECT draws nothing. The bitmap is shared by all labels and
  // keeps the last font used, which is why DoDrawText assigns the font on each call.
  static TBitmap bmp(1, 1, pf24bit);
  return bmp.Canvas();
}

}  // namespace

TqCustomLabel::TqCustomLabel(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle.Exclude(csFramed);
  FControlStyle.Exclude(csReplicatable);
  FControlStyle.Include(csSetCaption);
  FControlStyle.Include(csOpaque);
  FWidth = 65;
  FHeight = 17;
}

TqCustomLabel::~TqCustomLabel() = default;

// The setters store their value in every case (form data may set it before
// the parent); the repaint and the size follow only with a parent.
void TqCustomLabel::SetAlignment(TAlignment v) {
  if (FAlignment == v) return;
  FAlignment = v;
  if (FParent) Invalidate();
}

void TqCustomLabel::SetLayout(TTextLayout v) {
  if (FLayout == v) return;
  FLayout = v;
  if (FParent) Invalidate();
}

// Switching it off leaves the present size, since AdjustBounds then returns at once.
void TqCustomLabel::SetAutoSize(bool v) {
  if (FAutoSize == v) return;
  FAutoSize = v;
  AdjustBounds();
}

void TqCustomLabel::SetWordWrap(bool v) {
  if (FWordWrap == v) return;
  FWordWrap = v;
  AdjustBounds();
  // Needed besides AdjustBounds: the lines can break differently even where the size stays the
  // same or AutoSize is off.
  if (FParent) Invalidate();
}

void TqCustomLabel::SetShowAccelChar(bool v) {
  if (FShowAccelChar == v) return;
  FShowAccelChar = v;
  // An "&" is a letter of its own without accelerators: the text's size changes.
  AdjustBounds();
  if (FParent) Invalidate();
}

void TqCustomLabel::SetFocusControl(TWinControl* v) {
  if (FFocusControl == v) return;
  // The old control must be released before the pointer is replaced, and the new one registered,
  // so that Notification hears of its destruction and no dangling pointer remains.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = v;
  if (v) v->FreeNotification(this);
}

void TqCustomLabel::SetTransparent(bool v) {
  if (FTransparent == v) return;
  FTransparent = v;
  if (FParent) Invalidate();
}

void TqCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

// AdjustBounds does nothing while properties are being read, so the fit to the final caption and
// font is made up for here.
void TqCustomLabel::Loaded() {
  TCustomControl::Loaded();
  if (FParent) AdjustBounds();
}

unsigned TqCustomLabel::TextFormat() const {
  unsigned f = DT_EXPANDTABS;
  if (FWordWrap) f |= DT_WORDBREAK;
  f |= FAlignment == taRightJustify ? DT_RIGHT : FAlignment == taCenter ? DT_CENTER : DT_LEFT;
  if (!FShowAccelChar) f |= DT_NOPREFIX;
  return f;
}

// Works on a copy of the caption, so the blank added for measuring never reaches the property.
// With DT_CALCRECT it changes r and paints nothing; otherwise r is where the text goes.
void TqCustomLabel::DoDrawText(TCanvas& c, TRect& r, unsigned format) {
  String text = Caption();
  const bool measuring = (format & DT_CALCRECT) != 0;
  // An empty caption (or a lone "&") still measures one line.
  if (measuring && (text.empty() || (FShowAccelChar && text == "&"))) text += " ";
  c.Font().Assign(TextFont());
  c.Brush().SetStyle(bsClear);
  c.RequiredState();
  SetBkMode(c.Handle(), TRANSPARENT);
  // Measuring takes this path even when disabled, as the embossed look below needs two passes and
  // would not change the measured size.
  if (measuring || Enabled()) {
    DrawText(c.Handle(), text, &r, format);
    return;
  }
  // Disabled text is a highlight copy one pixel right and down with the shadow copy on top. The
  // order matters, because the second pass must cover the first. DrawText uses the raw handle, so
  // each new font colour is followed by RequiredState.
  TRect shifted = r;
  OffsetRect(shifted, 1, 1);
  c.Font().SetColor(clBtnHighlight);
  c.RequiredState();
  DrawText(c.Handle(), text, &shifted, format);
  c.Font().SetColor(clBtnShadow);
  c.RequiredState();
  DrawText(c.Handle(), text, &r, format);
}

void TqCustomLabel::AdjustBounds() {
  if (!FParent || ComponentState().Contains(csReading) || !FAutoSize) return;
  TRect r = ClientRect();
  // Measured as it is drawn: with the no-prefix flag when "&" marks nothing.
  DoDrawText(
      MeasureCanvas(), r,
      DT_CALCRECT | DT_EXPANDTABS | (FWordWrap ? DT_WORDBREAK : 0) | (FShowAccelChar ? 0 : DT_NOPREFIX));
  int left = FLeft;
  if (FAlignment == taRightJustify) left += FWidth - r.Width();
  SetBounds(left, FTop, r.Width(), r.Height());
}

void TqCustomLabel::Paint() {
  if (!FParent || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  ++FPaints;
  TCanvas& c = *Canvas();
  // Cleared first so that a parent that does not answer leaves Ready false, not the answer of an
  // earlier request.
  ParentCache.Ready = false;
  if (FParent->HandleAllocated()) SendMessage(FParent->HandleValue(), QM_GETCACHE, 0, 0);
  // A private copy, since the next QM_GETCACHE sent by any control overwrites the shared one.
  const TqCacheInfo pc = ParentCache;
  const TRect client = ClientRect();
  if (FTransparent && pc.Ready && pc.Bmp) {
    // The label's position in the parent plus the cache offset gives the source point: left 20
    // with X 2 reads from column 22.
    BitBlt(c.Handle(), 0, 0, client.Width(), client.Height(), pc.Bmp->Canvas().Handle(), FLeft + pc.X,
           FTop + pc.Y, SRCCOPY);
  } else {
    c.Brush().SetStyle(bsSolid);
    c.Brush().SetColor(Color());
    c.FillRect(client);
  }
  TRect r = client;
  const unsigned format = TextFormat();
  if (FLayout != tlTop) {
    TRect m = client;
    DoDrawText(c, m, format | DT_CALCRECT);
    // The client rectangle starts at 0, so m.Bottom is the text height. A client height of 40 and
    // a text of 16 give a gap of 24: bottom layout shifts by 24, centre by 12. Text taller than
    // the label gives a negative gap and moves up.
    const int gap = client.Height() - m.Bottom;
    OffsetRect(r, 0, FLayout == tlBottom ? gap : gap / 2);
  }
  DoDrawText(c, r, format);
}

void TqCustomLabel::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft && LabelCanMoveFocus(*this, FFocusControl, FShowAccelChar)) FFocusControl->SetFocus();
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TqCustomLabel::MouseEntered(bool entered) {
  FMouseInControl = entered;
  Repaint();
}

void TqCustomLabel::WndProc(TMessage& m) {
  switch (m.Msg) {
    case WM_ERASEBKGND:
      m.Result = 1;
      return;
    case CM_TEXTCHANGED:
      if (!FParent) return;
      Invalidate();
      AdjustBounds();
      return;
    case CM_FONTCHANGED:
      TCustomControl::WndProc(m);
      if (FParent) AdjustBounds();
      return;
    case CM_DIALOGCHAR:
      if (LabelDialogChar(*this, FFocusControl, FShowAccelChar, m)) return;
      break;
    case CM_MOUSEENTER:
    case CM_MOUSELEAVE:
      MouseEntered(m.Msg == CM_MOUSEENTER);
      break;
    case QM_REPAINT:
      Invalidate();
      return;
    default:
      break;
  }
  TCustomControl::WndProc(m);
}

// ---- TqWebLabel

TqWebLabel::TqWebLabel(TComponent* AOwner) : TqLabel(AOwner), FHoverFont(std::make_unique<TFont>()) {
  Font().SetColor(clBlue);
  Font().SetStyle({fsUnderline});
  SetParentFont(false);
  // Copied after the link font is set up, so the hover font starts underlined and differs only in
  // colour. Later changes to Font do not carry over to it.
  FHoverFont->Assign(Font());
  FHoverFont->SetColor(clRed);
  SetCursor(crHandPoint);
}

TqWebLabel::~TqWebLabel() = default;

// Copies the font, so the caller keeps its own. Null leaves the hover font as it was.
void TqWebLabel::SetHoverFont(const TFont* v) {
  if (v) FHoverFont->Assign(*v);
  Invalidate();
}

// DoDrawText fetches its font here, so the repaint in MouseEntered is enough to switch between
// link and hover looks.
const TFont& TqWebLabel::TextFont() const {
  return MouseInControl() ? *FHoverFont : Font();
}

// Acts on the press, not the release, after the inherited handler has had its chance to move the
// focus. An empty URL opens nothing.
void TqWebLabel::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TqLabel::MouseDown(Button, Shift, X, Y);
  // The address goes to the shell as one argument, never through a command line.
  if (Button == mbLeft && !FURL.empty()) ShellOpen(FURL, static_cast<int>(FShowMode));
}

}  // namespace velmora
