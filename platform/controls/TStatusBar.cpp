#include "platform/controls/TStatusBar.h"

#include "platform/base/Properties.h"
#include "platform/controls/TForm.h"

namespace velmora {

// ---- panels

template <class V>
void TStatusPanel::Set(V& field, const V& v) {
  if (field == v) return;
  field = v;
  Changed(false);
}

void TStatusPanel::SetText(const String& v) {
  Set(FText, v);
}
void TStatusPanel::SetWidth(int v) {
  if (FWidth == v) return;
  FWidth = v;
  Changed(true);  // the later panels move
}
void TStatusPanel::SetAlignment(TAlignment v) {
  Set(FAlignment, v);
}
void TStatusPanel::SetBevel(TStatusPanelBevel v) {
  Set(FBevel, v);
}
void TStatusPanel::SetStyle(TStatusPanelStyle v) {
  Set(FStyle, v);
}

TStatusPanels::TStatusPanels(TStatusBar* Bar) : TCollectionOf<TStatusPanel>(Bar), FBar(Bar) {
  SetPropName("Panels");
}

void TStatusPanels::Update(TCollectionItem* Item) {
  if (Item)
    FBar->UpdatePanel(Item->Index());
  else
    FBar->UpdatePanels();
}

// ---- the bar

TStatusBar::TStatusBar(TComponent* AOwner)
    : TWinControl(AOwner),
      FPanels(std::make_unique<TStatusPanels>(this)),
      FCanvas(std::make_unique<TCanvas>()) {
  // No capture of its own: a press on the grip hands the mouse to the sizing loop.
  FControlStyle = {csClickEvents, csDoubleClicks, csOpaque};
  FColor = clBtnFace;
  FHeight = 19;
  FWidth = 250;
  SetAlign(alBottom);
}

TStatusBar::~TStatusBar() = default;

bool TStatusBar::GripShown() const {
  if (!FSizeGrip) return false;
  TCustomForm* form = GetParentForm();
  return form && (form->BorderStyle() == bsSizeable || form->BorderStyle() == bsSizeToolWin);
}

void TStatusBar::CreateParams(TCreateParams& P) {
  TWinControl::CreateParams(P);
  CreateSubClass(P, kStatusBarClass);
  P.Style |= GripShown() ? SBARS_SIZEGRIP : CCS_TOP;
  P.ClassStyle &= ~CS_HREDRAW;
}

void TStatusBar::CreateWnd() {
  TWinControl::CreateWnd();
  SendMessage(HandleValue(), WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 0);
  UpdatePanels();
  SendMessage(HandleValue(), SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>(FSimpleText.c_str()));
  SendMessage(HandleValue(), SB_SIMPLE, FSimplePanel ? 1 : 0);
}

void TStatusBar::UpdatePanel(int Index) {
  if (!HandleAllocated() || Index < 0 || Index >= FPanels->Count()) return;
  TStatusPanel* p = FPanels->Items(Index);
  UINT flags = static_cast<UINT>(Index);
  if (p->Bevel() == pbNone) flags |= SBT_NOBORDERS;
  if (p->Bevel() == pbRaised) flags |= SBT_POPOUT;
  if (p->Style() == psOwnerDraw) {
    SendMessage(HandleValue(), SB_SETTEXT, flags | SBT_OWNERDRAW, reinterpret_cast<LPARAM>(p));
    return;
  }
  // The bar's own alignment marks: a tab centres, two right-align.
  String text = p->Alignment() == taCenter         ? "\t" + p->Text()
                : p->Alignment() == taRightJustify ? "\t\t" + p->Text()
                                                   : p->Text();
  SendMessage(HandleValue(), SB_SETTEXT, flags, reinterpret_cast<LPARAM>(text.c_str()));
}

void TStatusBar::UpdatePanels() {
  if (!HandleAllocated()) return;
  std::vector<int> edges;
  int x = 0;
  for (int i = 0; i < FPanels->Count() && i < kMaxStatusParts; ++i) {
    x += FPanels->Items(i)->Width();
    edges.push_back(x);
  }
  if (edges.empty())
    edges.push_back(-1);
  else
    edges.back() = -1;  // the last panel reaches the end
  SendMessage(HandleValue(), SB_SETPARTS, static_cast<WPARAM>(edges.size()),
              reinterpret_cast<LPARAM>(edges.data()));
  for (int i = 0; i < FPanels->Count(); ++i) UpdatePanel(i);
}

void TStatusBar::SetSimplePanel(bool v) {
  if (FSimplePanel == v) return;
  FSimplePanel = v;
  if (HandleAllocated()) SendMessage(HandleValue(), SB_SIMPLE, v ? 1 : 0);
}

void TStatusBar::SetSimpleText(const String& v) {
  if (FSimpleText == v) return;
  FSimpleText = v;
  if (HandleAllocated())
    SendMessage(HandleValue(), SB_SETTEXT, SB_SIMPLEID, reinterpret_cast<LPARAM>(v.c_str()));
}

void TStatusBar::SetSizeGrip(bool v) {
  if (FSizeGrip == v) return;
  FSizeGrip = v;
  RecreateWnd();
}

TRect TStatusBar::PanelRect(int Index) {
  TRect r;
  SendMessage(Handle(), SB_GETRECT, static_cast<WPARAM>(Index), reinterpret_cast<LPARAM>(&r));
  return r;
}

void TStatusBar::DrawPanel(TStatusPanel* Panel, const TRect& Rect) {
  if (OnDrawPanel) {
    OnDrawPanel(this, Panel, Rect);
    return;
  }
  FCanvas->Brush().SetColor(Color());
  FCanvas->FillRect(Rect);
}

void TStatusBar::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CN_DRAWITEM: {
      auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
      if (!di) return;
      TStatusPanel* panel = static_cast<int>(di->itemID) < FPanels->Count()
                                ? FPanels->Items(static_cast<int>(di->itemID))
                                : nullptr;
      FCanvas->SetHandle(di->hDC);
      FCanvas->SetFont(Font());
      FCanvas->Refresh();
      try {
        if (panel) DrawPanel(panel, di->rcItem);
      } catch (...) {
        FCanvas->SetHandle(nullptr);
        throw;
      }
      FCanvas->SetHandle(nullptr);
      m.Result = 1;
      return;
    }
    case CM_FONTCHANGED:
      if (HandleAllocated())
        SendMessage(HandleValue(), WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 1);
      TWinControl::Dispatch(m);
      return;
    case WM_GETTEXTLENGTH:
      m.Result = static_cast<LRESULT>(FSimpleText.size());
      return;
    default:
      TWinControl::Dispatch(m);
  }
}

VELMORA_ENUM_NAMES(TStatusPanelStyle, psText, psOwnerDraw)
VELMORA_ENUM_NAMES(TStatusPanelBevel, pbNone, pbLowered, pbRaised)

VELMORA_REGISTER_CLASS(TStatusPanel,
                       Publish::Enum("Alignment", &TStatusPanel::Alignment, &TStatusPanel::SetAlignment,
                                     taLeftJustify),
                       Publish::Enum("Bevel", &TStatusPanel::Bevel, &TStatusPanel::SetBevel, pbLowered),
                       Publish::Enum("Style", &TStatusPanel::Style, &TStatusPanel::SetStyle, psText),
                       Publish::String("Text", &TStatusPanel::Text, &TStatusPanel::SetText),
                       Publish::Integer("Width", &TStatusPanel::Width, &TStatusPanel::SetWidth, 50))

VELMORA_REGISTER_CLASS(
    TStatusBar, Publish::Bool("AutoHint", &TStatusBar::AutoHint, &TStatusBar::SetAutoHint, false),
    Publish::Object<TStatusBar>("Panels", [](const TStatusBar& b) { return b.Panels(); }),
    Publish::Bool("SimplePanel", &TStatusBar::SimplePanel, &TStatusBar::SetSimplePanel, false),
    Publish::String("SimpleText", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText),
    Publish::Bool("SizeGrip", &TStatusBar::SizeGrip, &TStatusBar::SetSizeGrip, true),
    Publish::Event("OnDrawPanel", &TStatusBar::OnDrawPanel), Publish::Event("OnHint", &TStatusBar::OnHint))

}  // namespace velmora
