#include "platform/controls/TCustomTabControl.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/controls/TForm.h"

namespace velmora {

// The tab window draws the pictures of the control's image list through this.
class TCustomTabControl::TImages : public IWindowImageList {
 public:
  explicit TImages(TImageList* list) : FList(list) {}
  TSize ImageSize() const override { return {FList->Width(), FList->Height()}; }
  int ImageCount() const override { return FList->Count(); }
  void DrawImage(HDC dc, int index, int x, int y, bool enabled) const override {
    TCanvas canvas;
    canvas.SetHandle(dc);
    FList->Draw(canvas, x, y, index, enabled);
    canvas.SetHandle(nullptr);
  }

 private:
  TImageList* FList;
};

TCustomTabControl::TCustomTabControl(TComponent* AOwner)
    : TWinControl(AOwner), FTabs(std::make_unique<TStringList>()), FCanvas(std::make_unique<TCanvas>()) {
  FControlStyle = {csAcceptsControls, csDoubleClicks};
  FWidth = 289;
  FHeight = 193;
  FTabStop = true;
  FColor = clBtnFace;
  FTabs->OnChange = [this](TObject*) {
    if (!FUpdatingTabs) TabsChanged();
  };
}

TCustomTabControl::~TCustomTabControl() {
  FTabs->OnChange = nullptr;
}

TStrings* TCustomTabControl::Tabs() const {
  return FTabs.get();
}

void TCustomTabControl::SetTabs(TStrings* v) {
  FTabs->Assign(v);
}

int TCustomTabControl::TabIndex() const {
  if (HandleAllocated()) return static_cast<int>(SendMessage(HandleValue(), TCM_GETCURSEL));
  return FTabIndex;
}

void TCustomTabControl::SetTabIndex(int v) {
  if (v < -1 || v >= FTabs->Count()) v = -1;
  FTabIndex = v;
  if (HandleAllocated()) SendMessage(HandleValue(), TCM_SETCURSEL, v);
}

namespace {
template <class V>
void SetAndRecreate(TWinControl* c, V& field, V v) {
  if (field == v) return;
  field = v;
  c->RecreateWnd();
}
}  // namespace

void TCustomTabControl::SetTabPosition(TTabPosition v) {
  SetAndRecreate(this, FTabPosition, v);
  Realign();
}

void TCustomTabControl::SetMultiLine(bool v) {
  SetAndRecreate(this, FMultiLine, v);
  Realign();
}

void TCustomTabControl::SetTabHeight(int v) {
  if (FTabHeight == v) return;
  FTabHeight = std::max(0, v);
  if (HandleAllocated()) SendMessage(HandleValue(), TCM_SETITEMSIZE, 0, MakeLong(FTabWidth, FTabHeight));
  Realign();
}

void TCustomTabControl::SetTabWidth(int v) {
  if (FTabWidth == v) return;
  const bool fixedBefore = FTabWidth > 0;
  FTabWidth = std::max(0, v);
  if (fixedBefore != (FTabWidth > 0)) RecreateWnd();
  if (HandleAllocated()) SendMessage(HandleValue(), TCM_SETITEMSIZE, 0, MakeLong(FTabWidth, FTabHeight));
  Realign();
}

void TCustomTabControl::SetImages(TImageList* v) {
  if (FImages == v) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = v;
  if (FImages) FImages->FreeNotification(this);
  UpdateTabImages();
}

void TCustomTabControl::UpdateTabImages() {
  FImageAdapter = FImages ? std::make_unique<TImages>(FImages) : nullptr;
  if (!HandleAllocated()) return;
  SendMessage(HandleValue(), TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImageAdapter.get()));
  TabsChanged();
}

void TCustomTabControl::SetStyle(TTabStyle v) {
  SetAndRecreate(this, FStyle, v);
  Realign();
}

void TCustomTabControl::SetHotTrack(bool v) {
  SetAndRecreate(this, FHotTrack, v);
}

void TCustomTabControl::SetOwnerDraw(bool v) {
  SetAndRecreate(this, FOwnerDraw, v);
}

void TCustomTabControl::SetRaggedRight(bool v) {
  SetAndRecreate(this, FRaggedRight, v);
}

void TCustomTabControl::SetScrollOpposite(bool v) {
  SetAndRecreate(this, FScrollOpposite, v);
}

void TCustomTabControl::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) {
    FImages = nullptr;
    if (!IsDestroying()) UpdateTabImages();
  }
}

// ---- the window

void TCustomTabControl::CreateParams(TCreateParams& P) {
  TWinControl::CreateParams(P);
  CreateSubClass(P, kTabControlClass);
  P.Style |= WS_CLIPCHILDREN;
  switch (FTabPosition) {
    case tpBottom:
      P.Style |= TCS_BOTTOM;
      break;
    case tpLeft:
      P.Style |= TCS_VERTICAL;
      break;
    case tpRight:
      P.Style |= TCS_VERTICAL | TCS_RIGHT;
      break;
    default:
      break;
  }
  if (FMultiLine) P.Style |= TCS_MULTILINE;
  if (FTabWidth > 0) P.Style |= TCS_FIXEDWIDTH;
  if (FStyle != tsTabs) P.Style |= TCS_BUTTONS;
  if (FStyle == tsFlatButtons) P.Style |= TCS_FLATBUTTONS;
  if (FHotTrack) P.Style |= TCS_HOTTRACK;
  if (FOwnerDraw) P.Style |= TCS_OWNERDRAWFIXED;
  if (FRaggedRight) P.Style |= TCS_RAGGEDRIGHT;
  if (FScrollOpposite) P.Style |= TCS_SCROLLOPPOSITE;
}

void TCustomTabControl::CreateWnd() {
  TWinControl::CreateWnd();
  HWND h = HandleValue();
  SendFont();
  if (FTabWidth > 0 || FTabHeight > 0) SendMessage(h, TCM_SETITEMSIZE, 0, MakeLong(FTabWidth, FTabHeight));
  if (FImageAdapter) SendMessage(h, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(FImageAdapter.get()));
  TabsChanged();
}

void TCustomTabControl::DestroyWnd() {
  if (HandleAllocated()) FTabIndex = TabIndex();
  TWinControl::DestroyWnd();
}

void TCustomTabControl::SendFont() {
  if (HandleAllocated()) SendMessage(HandleValue(), WM_SETFONT, reinterpret_cast<WPARAM>(Font().Handle()), 1);
}

TObject* TCustomTabControl::TabObject(int Index) const {
  return FTabs->Objects(Index);
}

int TCustomTabControl::GetImageIndex(int TabIndex) {
  int index = TabIndex;
  if (OnGetImageIndex) OnGetImageIndex(this, TabIndex, index);
  return index;
}

void TCustomTabControl::TabsChanged() {
  if (!HandleAllocated()) {
    FTabIndex = std::min(FTabIndex, FTabs->Count() - 1);
    return;
  }
  HWND h = HandleValue();
  // The selection stays; a new window takes the one kept in the object.
  int keep = SendMessage(h, TCM_GETITEMCOUNT) > 0 ? TabIndex() : FTabIndex;
  keep = std::min(keep, FTabs->Count() - 1);
  // As the window does, a first tab is selected once there are tabs.
  if (keep < 0 && FTabs->Count() > 0) keep = 0;
  SendMessage(h, TCM_DELETEALLITEMS);
  for (int i = 0; i < FTabs->Count(); ++i) {
    TCITEM item;
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = FTabs->Strings(i);
    item.iImage = FImages ? GetImageIndex(i) : -1;
    item.lParam = reinterpret_cast<LPARAM>(TabObject(i));
    if (SendMessage(h, TCM_INSERTITEM, i, reinterpret_cast<LPARAM>(&item)) < 0)
      throw EListError("Cannot insert the tab " + FTabs->Strings(i));
  }
  SendMessage(h, TCM_SETCURSEL, keep);
  FTabIndex = keep;
  Realign();
}

TRect TCustomTabControl::DisplayRect() {
  TRect r;
  AdjustClientRect(r);
  return r;
}

void TCustomTabControl::AdjustClientRect(TRect& Rect) const {
  Rect = TWinControl::ClientRect();
  if (HandleAllocated()) {
    SendMessage(HandleValue(), TCM_ADJUSTRECT, 0, reinterpret_cast<LPARAM>(&Rect));
  } else {
    // Without a window: one row of tabs of the usual height on the top.
    InflateRect(Rect, -kTabPageInset, -kTabPageInset);
    Rect.Top += kTabEdgeGap + 21;
  }
  if (Rect.Right < Rect.Left) Rect.Right = Rect.Left;
  if (Rect.Bottom < Rect.Top) Rect.Bottom = Rect.Top;
}

int TCustomTabControl::IndexOfTabAt(int X, int Y) {
  if (!HandleAllocated()) return -1;
  TCHITTESTINFO info;
  info.pt = {X, Y};
  return static_cast<int>(SendMessage(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
}

TRect TCustomTabControl::TabRect(int Index) {
  TRect r;
  if (!SendMessage(Handle(), TCM_GETITEMRECT, Index, reinterpret_cast<LPARAM>(&r))) return {};
  return r;
}

int TCustomTabControl::RowCount() {
  return static_cast<int>(SendMessage(Handle(), TCM_GETROWCOUNT));
}

// ---- changing the tab

bool TCustomTabControl::CanChange() {
  bool allow = true;
  if (OnChanging) OnChanging(this, allow);
  return allow;
}

void TCustomTabControl::Change() {
  FTabIndex = TabIndex();
  if (OnChange) OnChange(this);
}

void TCustomTabControl::SelectNextTab(bool GoForward) {
  const int n = FTabs->Count();
  if (n <= 1) return;
  const int cur = TabIndex();
  const int next = cur < 0 ? 0 : (cur + (GoForward ? 1 : n - 1)) % n;
  if (!CanChange()) return;
  SetTabIndex(next);
  Change();
}

void TCustomTabControl::DrawTab(int TabIndex, const TRect& Rect, bool Active) {
  if (OnDrawTab) {
    OnDrawTab(this, TabIndex, Rect, Active);
    return;
  }
  FCanvas->Brush().SetColor(Color());
  FCanvas->FillRect(Rect);
  if (TabIndex >= 0 && TabIndex < FTabs->Count()) {
    TRect r = Rect;
    DrawText(FCanvas->Handle(), FTabs->Strings(TabIndex), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}

bool TCustomTabControl::HandleDialogKey(TMessage& m) {
  if (m.WParam != VK_TAB || GetKeyState(VK_CONTROL) >= 0) return false;
  // Only while the focus is on the control or inside it.
  HWND focus = GetFocus();
  if (!HandleAllocated() || !(focus == HandleValue() || IsChild(HandleValue(), focus))) return false;
  SelectNextTab(GetKeyState(VK_SHIFT) >= 0);
  m.Result = 1;
  return true;
}

void TCustomTabControl::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case CN_NOTIFY: {
      const auto* nm = reinterpret_cast<const NMHDR*>(m.LParam);
      if (!nm) return;
      if (nm->code == TCN_SELCHANGING) {
        m.Result = CanChange() ? 0 : 1;
        return;
      }
      if (nm->code == TCN_SELCHANGE) {
        Change();
        return;
      }
      return;
    }
    case CN_DRAWITEM: {
      auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
      if (!di) return;
      FCanvas->SetHandle(di->hDC);
      FCanvas->SetFont(Font());
      FCanvas->Refresh();
      try {
        DrawTab(static_cast<int>(di->itemID), di->rcItem, (di->itemState & ODS_SELECTED) != 0);
      } catch (...) {
        FCanvas->SetHandle(nullptr);
        throw;
      }
      FCanvas->SetHandle(nullptr);
      m.Result = 1;
      return;
    }
    case CM_DIALOGKEY:
      if (HandleDialogKey(m)) return;
      TWinControl::Dispatch(m);
      return;
    case CM_FONTCHANGED:
      SendFont();
      TWinControl::Dispatch(m);
      Realign();
      return;
    default:
      TWinControl::Dispatch(m);
  }
}

// ---- TPageControl

TPageControl::~TPageControl() {
  for (TTabSheet* p : FPages) p->FPageControl = nullptr;
}

void TPageControl::InsertPage(TTabSheet* Page) {
  if (std::find(FPages.begin(), FPages.end(), Page) != FPages.end()) return;
  FPages.push_back(Page);
  Page->FPageControl = this;
  UpdateTabs();
  if (!FActivePage && !IsLoading()) SetActivePage(Page);
  ShowActive();
}

void TPageControl::RemovePage(TTabSheet* Page) {
  auto it = std::find(FPages.begin(), FPages.end(), Page);
  if (it == FPages.end()) return;
  if (FActivePage == Page) {
    TTabSheet* next = FindNextPage(Page, true, true);
    FActivePage = next == Page ? nullptr : next;
  }
  FPages.erase(it);
  Page->FPageControl = nullptr;
  if (IsDestroying()) return;
  UpdateTabs();
  ShowActive();
}

int TPageControl::TabOfPage(const TTabSheet* Page) const {
  int k = 0;
  for (TTabSheet* p : FPages) {
    if (p == Page) return p->FTabVisible ? k : -1;
    if (p->FTabVisible) ++k;
  }
  return -1;
}

TObject* TPageControl::TabObject(int Index) const {
  int k = 0;
  for (TTabSheet* p : FPages)
    if (p->FTabVisible && k++ == Index) return p;
  return nullptr;
}

int TPageControl::GetImageIndex(int TabIndex) {
  auto* page = dynamic_cast<TTabSheet*>(TabObject(TabIndex));
  int index = page ? page->ImageIndex() : -1;
  if (OnGetImageIndex) OnGetImageIndex(this, TabIndex, index);
  return index;
}

void TPageControl::UpdateTabs() {
  TStrings* tabs = Tabs();
  tabs->BeginUpdate();
  tabs->Clear();
  for (TTabSheet* p : FPages)
    if (p->FTabVisible) tabs->AddObject(p->Caption(), p);
  tabs->EndUpdate();
  SetTabIndex(TabOfPage(FActivePage));
}

void TPageControl::ShowActive() {
  if (IsLoading()) return;
  // The focus leaves a page that hides for the page control.
  HWND focus = GetFocus();
  for (TTabSheet* p : FPages)
    if (p != FActivePage && p->Visible() && p->HandleAllocated() && focus &&
        IsChild(p->HandleValue(), focus) && CanFocus()) {
      SetFocus();
      break;
    }
  // The new page shows before the old one hides: the area is never empty.
  if (FActivePage) {
    FActivePage->SetBounds(DisplayRect().Left, DisplayRect().Top, DisplayRect().Width(),
                           DisplayRect().Height());
    if (!FActivePage->Visible()) {
      FActivePage->SetVisible(true);
      if (FActivePage->OnShow) FActivePage->OnShow(FActivePage);
    }
    FActivePage->BringToFront();
  }
  for (TTabSheet* p : FPages)
    if (p != FActivePage && p->Visible()) {
      p->SetVisible(false);
      if (p->OnHide) p->OnHide(p);
    }
}

void TPageControl::SetActivePage(TTabSheet* v) {
  if (v && v->FPageControl != this) return;
  if (FActivePage == v) {
    ShowActive();
    return;
  }
  FActivePage = v;
  SetTabIndex(TabOfPage(v));
  ShowActive();
}

int TPageControl::ActivePageIndex() const {
  return FActivePage ? FActivePage->PageIndex() : -1;
}

void TPageControl::SetActivePageIndex(int v) {
  SetActivePage(v >= 0 && v < PageCount() ? Pages(v) : nullptr);
}

TTabSheet* TPageControl::FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const {
  const int n = PageCount();
  if (n == 0) return nullptr;
  auto it = std::find(FPages.begin(), FPages.end(), CurPage);
  int start = it == FPages.end() ? (GoForward ? n - 1 : 0) : static_cast<int>(it - FPages.begin());
  int i = start;
  for (int k = 0; k < n; ++k) {
    i = (i + (GoForward ? 1 : n - 1)) % n;
    TTabSheet* p = FPages[static_cast<size_t>(i)];
    if (!CheckTabVisible || p->FTabVisible) return p;
  }
  return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward, bool CheckTabVisible) {
  TTabSheet* next = FindNextPage(FActivePage, GoForward, CheckTabVisible);
  if (!next || next == FActivePage || !CanChange()) return;
  SetActivePage(next);
  TCustomTabControl::Change();
}

void TPageControl::Change() {
  // The tab the user picked shows its page.
  if (TTabSheet* page = dynamic_cast<TTabSheet*>(TabObject(TabIndex()))) {
    FActivePage = page;
    ShowActive();
  }
  TCustomTabControl::Change();
}

void TPageControl::AlignControls(TControl* AControl, TRect& Rect) {
  TCustomTabControl::AlignControls(AControl, Rect);
  if (FActivePage) FActivePage->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}

void TPageControl::Loaded() {
  TCustomTabControl::Loaded();
  UpdateTabs();
  if (!FActivePage && !FPages.empty()) FActivePage = FindNextPage(nullptr, true, true);
  SetTabIndex(TabOfPage(FActivePage));
  ShowActive();
}

void TPageControl::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  // Pages in their order, then the other children.
  for (TTabSheet* p : FPages)
    if (p->Owner() == Root) Proc(p);
  for (TControl* c : ControlList())
    if (!dynamic_cast<TTabSheet*>(c) && c->Owner() == Root) Proc(c);
}

// ---- TTabSheet

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {
  FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  FVisible = false;
  FColor = clBtnFace;
}

TTabSheet::~TTabSheet() {
  if (FPageControl) FPageControl->RemovePage(this);
}

void TTabSheet::SetParent(TWinControl* AParent) {
  auto* pc = dynamic_cast<TPageControl*>(AParent);
  if (FPageControl && FPageControl != pc) FPageControl->RemovePage(this);
  TWinControl::SetParent(AParent);
  if (pc) pc->InsertPage(this);
}

void TTabSheet::SetParentComponent(TComponent* Value) {
  if (auto* pc = dynamic_cast<TPageControl*>(Value))
    SetPageControl(pc);
  else
    TWinControl::SetParentComponent(Value);
}

void TTabSheet::SetPageControl(TPageControl* v) {
  if (FPageControl == v) return;
  SetParent(v);
}

int TTabSheet::PageIndex() const {
  if (!FPageControl) return -1;
  auto& pages = FPageControl->FPages;
  auto it = std::find(pages.begin(), pages.end(), this);
  return it == pages.end() ? -1 : static_cast<int>(it - pages.begin());
}

void TTabSheet::SetPageIndex(int v) {
  if (!FPageControl) return;
  auto& pages = FPageControl->FPages;
  const int cur = PageIndex();
  v = std::clamp(v, 0, static_cast<int>(pages.size()) - 1);
  if (cur < 0 || cur == v) return;
  pages.erase(pages.begin() + cur);
  pages.insert(pages.begin() + v, this);
  FPageControl->UpdateTabs();
}

int TTabSheet::TabIndex() const {
  return FPageControl ? FPageControl->TabOfPage(this) : -1;
}

void TTabSheet::SetTabVisible(bool v) {
  if (FTabVisible == v) return;
  FTabVisible = v;
  if (!FPageControl) return;
  FPageControl->UpdateTabs();
  if (!v && FPageControl->FActivePage == this) {
    TTabSheet* next = FPageControl->FindNextPage(this, true, true);
    FPageControl->SetActivePage(next == this ? nullptr : next);
  }
}

void TTabSheet::SetImageIndex(int v) {
  if (FImageIndex == v) return;
  FImageIndex = v;
  if (FPageControl) FPageControl->UpdateTabImages();
}

void TTabSheet::SetText(const String& v) {
  TWinControl::SetText(v);
  if (FPageControl) FPageControl->UpdateTabs();
}

}  // namespace velmora

// ---- published properties

#include "platform/base/Properties.h"

namespace velmora {

VELMORA_ENUM_NAMES(TTabPosition, tpTop, tpBottom, tpLeft, tpRight)
VELMORA_ENUM_NAMES(TTabStyle, tsTabs, tsButtons, tsFlatButtons)

VELMORA_REGISTER_CLASS(
    TCustomTabControl,
    Publish::Bool("HotTrack", &TCustomTabControl::HotTrack, &TCustomTabControl::SetHotTrack, false),
    Publish::Component("Images", &TCustomTabControl::Images, &TCustomTabControl::SetImages),
    Publish::Bool("MultiLine", &TCustomTabControl::MultiLine, &TCustomTabControl::SetMultiLine, false),
    Publish::Bool("OwnerDraw", &TCustomTabControl::OwnerDraw, &TCustomTabControl::SetOwnerDraw, false),
    Publish::Bool("RaggedRight", &TCustomTabControl::RaggedRight, &TCustomTabControl::SetRaggedRight, false),
    Publish::Bool("ScrollOpposite", &TCustomTabControl::ScrollOpposite, &TCustomTabControl::SetScrollOpposite,
                  false),
    Publish::Enum("Style", &TCustomTabControl::Style, &TCustomTabControl::SetStyle, tsTabs),
    Publish::Integer("TabHeight", &TCustomTabControl::TabHeight, &TCustomTabControl::SetTabHeight, 0),
    Publish::Enum("TabPosition", &TCustomTabControl::TabPosition, &TCustomTabControl::SetTabPosition, tpTop),
    Publish::Integer("TabWidth", &TCustomTabControl::TabWidth, &TCustomTabControl::SetTabWidth, 0),
    Publish::Bool<TCustomTabControl>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true),
    Publish::Event("OnChange", &TCustomTabControl::OnChange),
    Publish::Event("OnChanging", &TCustomTabControl::OnChanging),
    Publish::Event("OnDrawTab", &TCustomTabControl::OnDrawTab),
    Publish::Event("OnGetImageIndex", &TCustomTabControl::OnGetImageIndex))

VELMORA_REGISTER_CLASS(TTabControl,
                       Publish::Object<TTabControl>(
                           "Tabs", [](const TTabControl& c) { return c.Tabs(); },
                           [](TTabControl& c, TStrings* v) { c.SetTabs(v); }),
                       Publish::Integer("TabIndex", &TTabControl::TabIndex, &TTabControl::SetTabIndex, -1))

VELMORA_REGISTER_CLASS(TPageControl, Publish::Component("ActivePage", &TPageControl::ActivePage,
                                                        &TPageControl::SetActivePage))

VELMORA_REGISTER_CLASS(
    TTabSheet, Publish::Bool("Highlighted", &TTabSheet::Highlighted, &TTabSheet::SetHighlighted, false),
    Publish::Integer("ImageIndex", &TTabSheet::ImageIndex, &TTabSheet::SetImageIndex, -1),
    Publish::Integer("PageIndex", &TTabSheet::PageIndex, &TTabSheet::SetPageIndex, -1).NotStored(),
    Publish::Bool("TabVisible", &TTabSheet::TabVisible, &TTabSheet::SetTabVisible, true),
    Publish::Bool<TTabSheet>("Visible", &TControl::Visible, &TControl::SetVisible, false).NotStored(),
    Publish::Event("OnShow", &TTabSheet::OnShow), Publish::Event("OnHide", &TTabSheet::OnHide))

}  // namespace velmora
