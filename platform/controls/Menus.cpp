#include "platform/controls/Menus.h"

#include <algorithm>
#include <unordered_map>

#include "platform/base/Exceptions.h"
#include "platform/base/SysUtils.h"
#include "platform/controls/ActnList.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/controls/TScreen.h"

namespace velmora {

namespace {

// Command ids: every item has one while it lives, so a choice reported by
// the window system finds its item. Ids stay below the system commands.
struct TCommandTable {
  std::unordered_map<UINT, TMenuItem*> Items;
  UINT Next = 1;
};

TCommandTable& Commands() {
  static TCommandTable table;
  return table;
}

UINT NewCommand(TMenuItem* item) {
  TCommandTable& t = Commands();
  for (UINT tries = 0; tries < 0xF000; ++tries) {
    const UINT c = t.Next++;
    if (t.Next >= 0xF000) t.Next = 1;
    if (t.Items.emplace(c, item).second) return c;
  }
  throw EMenuError("Too many menu items");
}

constexpr int kGlyphGap = 4;

}  // namespace

TMenuItem* MenuItemOfCommand(UINT Command) {
  auto it = Commands().Items.find(Command);
  return it == Commands().Items.end() ? nullptr : it->second;
}

namespace {

UINT OdsOf(TOwnerDrawState s) {
  UINT r = 0;
  if (s.Contains(odSelected)) r |= ODS_SELECTED;
  if (s.Contains(odGrayed)) r |= ODS_GRAYED;
  if (s.Contains(odDisabled)) r |= ODS_DISABLED;
  if (s.Contains(odChecked)) r |= ODS_CHECKED;
  if (s.Contains(odDefault)) r |= ODS_DEFAULT;
  return r;
}

}  // namespace

// ---- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FCommand(NewCommand(this)) {}

TMenuItem::~TMenuItem() {
  FActionLink.reset();
  while (!FItems.empty()) delete FItems.back();
  if (FParent) FParent->Remove(this);
  if (FHandle) DestroyMenu(FHandle);
  Commands().Items.erase(FCommand);
}

TMenuItem* TMenuItem::Items(int Index) const {
  if (Index < 0 || Index >= Count()) throw EMenuError("Menu index out of range (" + IntToStr(Index) + ")");
  return FItems[static_cast<size_t>(Index)];
}

void TMenuItem::SetCaption(const String& v) {
  if (FCaption == v) return;
  const bool wasLine = IsLine();
  FCaption = v;
  Changed(wasLine != IsLine());
}

void TMenuItem::SetChecked(bool v) {
  if (FChecked == v) return;
  FChecked = v;
  // Checking one radio item of a group unchecks its siblings of that group.
  if (v && FRadioItem && FParent && FGroupIndex > 0)
    for (TMenuItem* sibling : FParent->FItems)
      if (sibling != this && sibling->FRadioItem && sibling->FGroupIndex == FGroupIndex)
        sibling->SetChecked(false);
  Changed(false);
}

void TMenuItem::SetEnabled(bool v) {
  if (FEnabled == v) return;
  FEnabled = v;
  Changed(false);
}

void TMenuItem::SetDefault(bool v) {
  if (FDefault == v) return;
  if (v && FParent)
    for (TMenuItem* sibling : FParent->FItems)
      if (sibling != this && sibling->FDefault) {
        sibling->FDefault = false;
        sibling->Changed(false);
      }
  FDefault = v;
  Changed(false);
}

void TMenuItem::SetRadioItem(bool v) {
  if (FRadioItem == v) return;
  FRadioItem = v;
  Changed(false);
}

void TMenuItem::SetGroupIndex(int v) {
  if (FGroupIndex == v) return;
  FGroupIndex = v;
  if (FChecked && FRadioItem) {
    FChecked = false;
    SetChecked(true);
  }
}

void TMenuItem::SetImageIndex(int v) {
  if (FImageIndex == v) return;
  FImageIndex = v;
  Changed(false);
}

void TMenuItem::SetShortCut(TShortCut v) {
  if (FShortCut == v) return;
  FShortCut = v;
  Changed(false);
}

void TMenuItem::SetVisible(bool v) {
  if (FVisible == v) return;
  FVisible = v;
  Changed(true);
}

void TMenuItem::SetBreak(TMenuBreak v) {
  if (FBreak == v) return;
  FBreak = v;
  Changed(false);
}

TBasicAction* TMenuItem::Action() const {
  return FActionLink ? FActionLink->Action() : nullptr;
}

void TMenuItem::SetAction(TBasicAction* v) {
  if (!v) {
    FActionLink.reset();
    return;
  }
  if (!FActionLink) FActionLink = std::make_unique<TMenuActionLink>(this);
  FActionLink->SetAction(v);
  v->FreeNotification(this);
  FActionLink->AssignAll();
}

void TMenuItem::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && FActionLink && AComponent == FActionLink->Action()) FActionLink.reset();
}

// ---- sub-items

void TMenuItem::InsertItem(int Index, TMenuItem* Item) {
  if (!Item) return;
  if (Item->FParent) throw EMenuError("Menu inserted twice");
  for (TMenuItem* p = this; p; p = p->FParent)
    if (p == Item) throw EMenuError("A menu item cannot hold itself");
  Index = std::clamp(Index, 0, Count());
  const bool first = FItems.empty();
  FItems.insert(FItems.begin() + Index, Item);
  Item->FParent = this;
  if (HandleAllocated() && !IsLoading()) RebuildHandle();
  // The first sub-item makes this item lead to a popup.
  if (first) Changed(false);
  if (TMenu* m = GetParentMenu()) m->MenuChanged(Item, true);
}

void TMenuItem::Add(TMenuItem* Item) {
  InsertItem(Count(), Item);
}

void TMenuItem::Insert(int Index, TMenuItem* Item) {
  InsertItem(Index, Item);
}

void TMenuItem::Delete(int Index) {
  delete Items(Index);
}

void TMenuItem::Remove(TMenuItem* Item) {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  if (it == FItems.end()) return;
  FItems.erase(it);
  Item->FParent = nullptr;
  if (IsDestroying()) return;
  if (HandleAllocated() && !IsLoading()) RebuildHandle();
  if (FItems.empty()) Changed(false);
  if (TMenu* m = GetParentMenu()) m->MenuChanged(this, true);
}

void TMenuItem::Clear() {
  while (!FItems.empty()) delete FItems.back();
}

int TMenuItem::IndexOf(const TMenuItem* Item) const {
  auto it = std::find(FItems.begin(), FItems.end(), Item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

TMenuItem* TMenuItem::Find(const String& Caption) const {
  const String wanted = StripHotkey(Caption);
  for (TMenuItem* i : FItems)
    if (SameText(StripHotkey(i->FCaption), wanted)) return i;
  return nullptr;
}

int TMenuItem::MenuIndex() const {
  return FParent ? FParent->IndexOf(this) : -1;
}

void TMenuItem::SetMenuIndex(int v) {
  if (!FParent) return;
  TMenuItem* parent = FParent;
  v = std::clamp(v, 0, parent->Count() - 1);
  if (v == MenuIndex()) return;
  parent->Remove(this);
  parent->Insert(v, this);
}

TMenu* TMenuItem::GetParentMenu() const {
  const TMenuItem* i = this;
  while (i->FParent) i = i->FParent;
  return i->FMenu;
}

TImageList* TMenuItem::GetImageList() const {
  TMenu* m = GetParentMenu();
  return m ? m->Images() : nullptr;
}

// ---- the window system's side

bool TMenuItem::IsOwnerDraw() const {
  TMenu* m = GetParentMenu();
  return (m && m->IsOwnerDraw()) || OnMeasureItem || OnAdvancedDrawItem || OnDrawItem;
}

int TMenuItem::VisibleIndex() const {
  if (!FParent || !FVisible) return -1;
  int k = 0;
  for (TMenuItem* i : FParent->FItems) {
    if (i == this) return k;
    if (i->FVisible) ++k;
  }
  return -1;
}

MENUITEMINFO TMenuItem::EntryInfo() {
  MENUITEMINFO info;
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_STRING;
  info.fType = IsLine() ? MFT_SEPARATOR : MFT_STRING;
  if (FRadioItem) info.fType |= MFT_RADIOCHECK;
  if (FBreak == mbBreak) info.fType |= MFT_MENUBREAK;
  if (FBreak == mbBarBreak) info.fType |= MFT_MENUBARBREAK;
  if (IsOwnerDraw()) info.fType |= MFT_OWNERDRAW;
  if (FChecked) info.fState |= MFS_CHECKED;
  if (!FEnabled) info.fState |= MFS_GRAYED;
  if (FDefault) info.fState |= MFS_DEFAULT;
  info.wID = FCommand;
  info.dwItemData = reinterpret_cast<uintptr_t>(this);
  info.dwTypeData = FShortCut ? FCaption + "\t" + ShortCutToText(FShortCut) : FCaption;
  info.hSubMenu = FItems.empty() ? nullptr : Handle();
  return info;
}

void TMenuItem::RebuildHandle() {
  if (!HandleAllocated())
    FHandle = (FMenu && dynamic_cast<TMainMenu*>(FMenu)) ? CreateMenu() : CreatePopupMenu();
  while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
  for (TMenuItem* i : FItems) {
    if (!i->FVisible) continue;
    const MENUITEMINFO info = i->EntryInfo();
    InsertMenuItem(FHandle, 0xFFFFFFFFu, true, &info);
  }
}

HMENU TMenuItem::Handle() {
  if (!HandleAllocated()) RebuildHandle();
  return FHandle;
}

void TMenuItem::Changed(bool rebuild) {
  if (IsDestroying() || IsLoading()) return;
  if (FParent && FParent->HandleAllocated()) {
    if (rebuild) {
      FParent->RebuildHandle();
    } else if (const int pos = VisibleIndex(); pos >= 0) {
      const MENUITEMINFO info = EntryInfo();
      SetMenuItemInfo(FParent->FHandle, static_cast<UINT>(pos), true, &info);
    }
  }
  if (TMenu* m = GetParentMenu()) m->MenuChanged(this, rebuild);
}

void TMenuItem::Loaded() {
  TComponent::Loaded();
  if (FParent && FParent->HandleAllocated()) FParent->RebuildHandle();
}

// ---- actions of the user

void TMenuItem::InitiateAction() {
  if (FActionLink) FActionLink->Update();
}

void TMenuItem::Click() {
  TBasicAction* action = Action();
  if (FAutoCheck &&
      !(action && dynamic_cast<TCustomAction*>(action) && static_cast<TCustomAction*>(action)->AutoCheck()))
    SetChecked(!FChecked);
  if (OnClick && !(action && OnClick.SameMethod(action->OnExecute)))
    OnClick(this);
  else if (FActionLink)
    FActionLink->Execute(this);
}

void TMenuItem::MeasureItem(TCanvas* ACanvas, int& Width, int& Height) {
  const bool topLevel = FParent && FParent->IsRoot() && dynamic_cast<TMainMenu*>(FParent->FMenu);
  if (FParent && FParent->HandleAllocated()) {
    const TSize s = MeasureMenuItemFace(ACanvas->Handle(), FParent->FHandle, VisibleIndex(), topLevel);
    Width = s.cx;
    Height = s.cy;
  }
  if (TImageList* images = GetImageList(); images && !topLevel && !IsLine()) {
    // The glyph takes the check mark's place; a wider one pushes the caption.
    Width += std::max(0, images->Width() - (MenuTextLeft() - 2 * kGlyphGap));
    Height = std::max(Height, images->Height() + 4);
  }
  if (OnMeasureItem) OnMeasureItem(this, ACanvas, Width, Height);
}

void TMenuItem::AdvancedDrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State, bool TopLevel) {
  if (OnAdvancedDrawItem) {
    OnAdvancedDrawItem(this, ACanvas, ARect, State);
    return;
  }
  if (OnDrawItem) {
    OnDrawItem(this, ACanvas, ARect, State.Contains(odSelected));
    return;
  }
  if (!FParent || !FParent->HandleAllocated()) return;
  TImageList* images = TopLevel || IsLine() ? nullptr : GetImageList();
  const bool glyph = images && FImageIndex >= 0 && FImageIndex < images->Count();
  const int textLeft = images ? std::max(MenuTextLeft(), images->Width() + 2 * kGlyphGap) : -1;
  HDC dc = ACanvas->Handle();
  const UINT ods = OdsOf(State);
  DrawMenuItemFace(dc, FParent->FHandle, VisibleIndex(), ARect, ods, TopLevel, textLeft);
  if (glyph) {
    // The glyph stands where a check mark would; a checked glyph is framed.
    const int y = ARect.Top + (ARect.Height() - images->Height()) / 2;
    ACanvas->Brush().SetColor((ods & ODS_SELECTED) ? clHighlight : clMenu);
    ACanvas->FillRect({ARect.Left, ARect.Top, ARect.Left + textLeft - 2, ARect.Bottom});
    if (FChecked) {
      TRect frame{ARect.Left + kGlyphGap - 2, y - 2, ARect.Left + kGlyphGap + images->Width() + 2,
                  y + images->Height() + 2};
      DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
    }
    ACanvas->Refresh();
    images->Draw(*ACanvas, ARect.Left + kGlyphGap, y, FImageIndex, FEnabled);
  }
}

// ---- form data

TComponent* TMenuItem::GetParentComponent() const {
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* Value) {
  if (FParent) FParent->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(Value))
    menu->Items()->Add(this);
  else if (auto* item = dynamic_cast<TMenuItem*>(Value))
    item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  for (TMenuItem* i : FItems)
    if (i->Owner() == Root) Proc(i);
}

// ---- TMenu

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {
  FItems->FMenu = this;
}

TMenu::~TMenu() {
  // The items owned by the form go with the form; here they only leave the menu.
  if (FItems) {
    for (TMenuItem* i : std::vector<TMenuItem*>(FItems->FItems))
      if (i->Owner() != this) FItems->Remove(i);
  }
  if (FWindowHandle && IsWindow(FWindowHandle) && FItems && GetMenu(FWindowHandle) == FItems->FHandle)
    ::velmora::SetMenu(FWindowHandle, nullptr);
}

void TMenu::SetImages(TImageList* v) {
  if (FImages == v) return;
  if (FImages) FImages->RemoveFreeNotification(this);
  FImages = v;
  if (FImages) FImages->FreeNotification(this);
  if (FItems->HandleAllocated()) FItems->RebuildHandle();
  MenuChanged(nullptr, true);
}

void TMenu::SetOwnerDraw(bool v) {
  if (FOwnerDraw == v) return;
  FOwnerDraw = v;
  if (FItems->HandleAllocated()) FItems->RebuildHandle();
  MenuChanged(nullptr, true);
}

HMENU TMenu::Handle() {
  return FItems->Handle();
}

void TMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TComponent::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FImages) {
    FImages = nullptr;
    if (!IsDestroying() && FItems->HandleAllocated()) FItems->RebuildHandle();
  }
}

void TMenu::Loaded() {
  TComponent::Loaded();
  if (FItems->HandleAllocated()) FItems->RebuildHandle();
  MenuChanged(nullptr, true);
}

void TMenu::MenuChanged(TMenuItem*, bool) {
  if (IsLoading() || IsDestroying()) return;
  if (OnChange) OnChange(this);
}

namespace {

TMenuItem* FindIn(TMenuItem* item, uintptr_t value, TFindItemKind kind) {
  const bool hit = kind == fkCommand  ? item->Command() == value
                   : kind == fkHandle ? value && item->HandleAllocated() &&
                                            reinterpret_cast<uintptr_t>(item->Handle()) == value
                                      : item->ShortCut() == value;
  if (hit) return item;
  for (int k = 0; k < item->Count(); ++k)
    if (TMenuItem* found = FindIn(item->Items(k), value, kind)) return found;
  return nullptr;
}

}  // namespace

TMenuItem* TMenu::FindItem(uintptr_t Value, TFindItemKind Kind) const {
  if (Kind == fkShortCut && Value == 0) return nullptr;
  TMenuItem* found = FindIn(FItems, Value, Kind);
  return found == FItems && Kind != fkHandle ? nullptr : found;
}

bool TMenu::DispatchCommand(UINT ACommand) {
  TMenuItem* item = FindItem(ACommand, fkCommand);
  if (!item) return false;
  item->Click();
  return true;
}

bool TMenu::DispatchPopup(HMENU AHandle) {
  TMenuItem* item = FindItem(reinterpret_cast<uintptr_t>(AHandle), fkHandle);
  if (!item) return false;
  // The items learn of their actions' state before they show; the item
  // leading to the popup hears of it as a click.
  item->InitiateAction();
  for (int k = 0; k < item->Count(); ++k) item->Items(k)->InitiateAction();
  if (item != FItems) item->Click();
  return true;
}

bool TMenu::IsShortCut(int Key, TShiftState Shift) {
  const TShortCut sc = ShortCut(Key, Shift);
  TMenuItem* item = FindItem(sc, fkShortCut);
  if (!item) return false;
  item->InitiateAction();
  if (item->Enabled()) item->Click();
  return true;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) {
  FItems->GetChildren(Proc, Root);
}

// ---- TMainMenu

HMENU TMainMenu::Handle() {
  return FItems->Handle();
}

void TMainMenu::MenuChanged(TMenuItem* Source, bool Rebuild) {
  TMenu::MenuChanged(Source, Rebuild);
  if (IsLoading() || IsDestroying()) return;
  if (WindowHandle() && IsWindow(WindowHandle()) && GetMenu(WindowHandle()) == FItems->Handle())
    DrawMenuBar(WindowHandle());
}

// ---- TPopupMenu and the window that hears its choices

namespace {

TPopupMenu* gTrackingPopup = nullptr;

void ShowHintOf(TMenuItem* item) {
  if (Application) Application->SetHint(item ? GetLongHint(item->Hint()) : String());
}

// The menu messages an owner window answers for its items: commands,
// popups opening, owner drawing and the hint of the hot item.
bool MenuOwnerMessage(TMenu* menu, TMessage& m) {
  switch (m.Msg) {
    case WM_COMMAND: {
      if (m.LParam != 0 || HiWord(m.WParam) != 0) return false;
      TMenuItem* item = MenuItemOfCommand(LoWord(m.WParam));
      if (!item || (menu && item->GetParentMenu() != menu)) return false;
      m.Result = 0;
      item->Click();
      return true;
    }
    case WM_INITMENUPOPUP:
      if (menu) menu->DispatchPopup(HmenuFromInt(m.WParam));
      return false;
    case WM_MENUSELECT: {
      if (HiWord(m.WParam) == 0xFFFF && m.LParam == 0) {
        ShowHintOf(nullptr);
        return false;
      }
      TMenuItem* item = nullptr;
      if (HiWord(m.WParam) & MF_POPUP) {
        if (menu) {
          HMENU sub = GetSubMenu(HmenuFromInt(m.LParam), LoWord(m.WParam));
          item = menu->FindItem(reinterpret_cast<uintptr_t>(sub), fkHandle);
        }
      } else {
        item = MenuItemOfCommand(LoWord(m.WParam));
      }
      ShowHintOf(item);
      return false;
    }
    case WM_MEASUREITEM: {
      auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(m.LParam);
      if (!mi || mi->CtlType != ODT_MENU) return false;
      TMenuItem* item = MenuItemOfCommand(mi->itemID);
      if (!item) return false;
      static HDC dc = CreateCompatibleDC(nullptr);
      TCanvas canvas;
      canvas.SetHandle(dc);
      if (Screen) canvas.SetFont(Screen->MenuFont());
      int w = static_cast<int>(mi->itemWidth), h = static_cast<int>(mi->itemHeight);
      try {
        item->MeasureItem(&canvas, w, h);
      } catch (...) {
        canvas.SetHandle(nullptr);
        throw;
      }
      canvas.SetHandle(nullptr);
      mi->itemWidth = static_cast<UINT>(std::max(0, w));
      mi->itemHeight = static_cast<UINT>(std::max(0, h));
      m.Result = 1;
      return true;
    }
    case WM_DRAWITEM: {
      auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(m.LParam);
      if (!di || di->CtlType != ODT_MENU) return false;
      TMenuItem* item = MenuItemOfCommand(di->itemID);
      if (!item) return false;
      const bool topLevel = item->Parent() && !item->Parent()->Parent() &&
                            dynamic_cast<TMainMenu*>(item->GetParentMenu()) &&
                            reinterpret_cast<HMENU>(di->hwndItem) == item->GetParentMenu()->Handle();
      TCanvas canvas;
      canvas.SetHandle(di->hDC);
      if (Screen) canvas.SetFont(Screen->MenuFont());
      if (di->itemState & ODS_DEFAULT) {
        TFontStyles style = canvas.Font().Style();
        style.Include(fsBold);
        canvas.Font().SetStyle(style);
      }
      try {
        item->AdvancedDrawItem(&canvas, di->rcItem, OwnerDrawStateOf(di->itemState), topLevel);
      } catch (...) {
        canvas.SetHandle(nullptr);
        throw;
      }
      canvas.SetHandle(nullptr);
      m.Result = 1;
      return true;
    }
    default:
      return false;
  }
}

LRESULT PopupListProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  TMessage m{msg, wp, lp, 0};
  if (MenuOwnerMessage(msg == WM_COMMAND ? nullptr : gTrackingPopup, m)) return m.Result;
  return DefWindowProc(hwnd, msg, wp, lp);
}

// The hidden window that owns every popup menu of the class library.
HWND PopupListWindow() {
  static HWND window = nullptr;
  if (window && IsWindow(window)) return window;
  WNDCLASS wc;
  if (!GetClassInfo("VelmoraPopupList", &wc)) {
    wc.lpfnWndProc = PopupListProc;
    wc.lpszClassName = "VelmoraPopupList";
    RegisterClass(wc);
  }
  window = CreateWindowEx(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, "VelmoraPopupList", "", WS_POPUP, 0, 0, 0, 0,
                          nullptr, 0, nullptr);
  return window;
}

}  // namespace

TPopupMenu::TPopupMenu(TComponent* AOwner) : TMenu(AOwner) {}

TPopupMenu::~TPopupMenu() {
  if (gTrackingPopup == this) {
    gTrackingPopup = nullptr;
    EndMenu();
  }
}

void TPopupMenu::Notification(TComponent* AComponent, TOperation Operation) {
  TMenu::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FPopupComponent) FPopupComponent = nullptr;
}

void TPopupMenu::DoPopup() {
  if (OnPopup) OnPopup(this);
}

void TPopupMenu::Popup(int X, int Y) {
  if (gTrackingPopup) return;  // one menu at a time
  DoPopup();
  HMENU menu = Handle();
  UINT flags = TPM_RIGHTBUTTON;
  if (FAlignment == paRight) flags |= TPM_RIGHTALIGN;
  if (FAlignment == paCenter) flags |= TPM_CENTERALIGN;
  gTrackingPopup = this;
  try {
    TrackPopupMenu(menu, flags, X, Y, 0, PopupListWindow(), nullptr);
  } catch (...) {
    gTrackingPopup = nullptr;
    throw;
  }
  if (gTrackingPopup != this) return;  // freed while it was open
  gTrackingPopup = nullptr;
  if (OnClose) OnClose(this);
}

// ---- forms and controls

void AttachFormMenu(TCustomForm* Form, HWND Window, TMenu* Menu) {
  const bool shows = Window && Menu && Form->BorderStyle() != bsDialog && Form->FormStyle() != fsMDIChild;
  if (Menu) Menu->SetWindowHandle(shows ? Window : nullptr);
  if (Window && IsWindow(Window)) ::velmora::SetMenu(Window, shows ? Menu->Handle() : nullptr);
}

bool HandleFormMenuMessage(TCustomForm*, TMenu* Menu, TMessage& Message) {
  return MenuOwnerMessage(Menu, Message);
}

bool PopupContextMenu(TControl* Control, TPoint Screen) {
  auto* menu = dynamic_cast<TPopupMenu*>(Control->PopupMenu());
  if (!menu || !menu->AutoPopup()) return false;
  if (Screen.X == -1 && Screen.Y == -1) Screen = Control->ClientToScreen({0, 0});
  menu->SetPopupComponent(Control);
  menu->Popup(Screen.X, Screen.Y);
  return true;
}

bool IsMenuShortCut(TWinControl* Control, int Key, TShiftState Shift) {
  if (!Control || ShortCut(Key, Shift) == scNone) return false;
  for (TControl* c = Control; c; c = c->Parent())
    if (auto* menu = dynamic_cast<TPopupMenu*>(c->PopupMenu()))
      if (menu->IsShortCut(Key, Shift)) return true;
  TCustomForm* form = Control->GetParentForm();
  if (!form) return false;
  if (auto* menu = dynamic_cast<TMenu*>(form->Menu()))
    if (menu->IsShortCut(Key, Shift)) return true;
  return IsActionShortCut(form, Key, Shift);
}

}  // namespace velmora

// ---- published properties

#include "platform/base/Properties.h"

namespace velmora {

VELMORA_ENUM_NAMES(TMenuBreak, mbNone, mbBreak, mbBarBreak)
VELMORA_ENUM_NAMES(TPopupAlignment, paLeft, paRight, paCenter)

VELMORA_REGISTER_CLASS(TMenuItem, Publish::Component("Action", &TMenuItem::Action, &TMenuItem::SetAction),
                       Publish::Bool("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck, false),
                       Publish::Enum("Break", &TMenuItem::Break, &TMenuItem::SetBreak, mbNone),
                       Publish::String("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption),
                       Publish::Bool("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked, false),
                       Publish::Bool("Default", &TMenuItem::Default, &TMenuItem::SetDefault, false),
                       Publish::Bool("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled, true),
                       Publish::Integer("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex, 0),
                       Publish::String("Hint", &TMenuItem::Hint, &TMenuItem::SetHint),
                       Publish::Integer("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex, -1),
                       Publish::Bool("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem, false),
                       Publish::Integer("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut, 0),
                       Publish::Bool("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible, true),
                       Publish::Event("OnClick", &TMenuItem::OnClick),
                       Publish::Event("OnDrawItem", &TMenuItem::OnDrawItem),
                       Publish::Event("OnAdvancedDrawItem", &TMenuItem::OnAdvancedDrawItem),
                       Publish::Event("OnMeasureItem", &TMenuItem::OnMeasureItem))

VELMORA_REGISTER_CLASS(TMenu, Publish::Component("Images", &TMenu::Images, &TMenu::SetImages),
                       Publish::Bool("OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw, false))

VELMORA_REGISTER_CLASS(TMainMenu,
                       Publish::Bool("AutoMerge", &TMainMenu::AutoMerge, &TMainMenu::SetAutoMerge, false))

VELMORA_REGISTER_CLASS(TPopupMenu,
                       Publish::Enum("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment, paLeft),
                       Publish::Bool("AutoPopup", &TPopupMenu::AutoPopup, &TPopupMenu::SetAutoPopup, true),
                       Publish::Event("OnPopup", &TPopupMenu::OnPopup),
                       Publish::Event("OnClose", &TPopupMenu::OnClose))

}  // namespace velmora
