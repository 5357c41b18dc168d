#pragma once
// Menus of the class library: TMenuItem (a caption with its accelerator, a
// shortcut, checked and radio items, default, enabled, visible, breaks,
// separators, a glyph from the menu's image list, owner drawing, sub-items),
// TMainMenu (shown in a form's menu line) and TPopupMenu (Popup at a screen
// point, or by itself on a right click of a control that names it).
//
// Each item with sub-items keeps a window-system menu (Handle) listing its
// visible sub-items; a change of an item updates its entry there (or, for a
// change of what is listed, its parent's entries), and a main menu shown by
// a form has its line measured and painted again. Every item has a command
// id of its own: the window system reports a choice as WM_COMMAND with it.
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/controls/OwnerDraw.h"
#include "platform/controls/TImageList.h"
#include "platform/controls/TWinControl.h"
#include "platform/windows/Menus.h"

namespace velmora {

class TMenu;
class TCustomForm;
class TBasicAction;
class TMenuActionLink;

// Menu errors: a bad index, an item inserted twice.
VELMORA_DECLARE_EXCEPTION(EMenuError, Exception);

// A shortcut: the virtual key in the low byte, scShift, scCtrl and scAlt above it.
using TShortCut = uint16_t;
constexpr TShortCut scNone = 0;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
TShortCut ShortCut(int Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, int& Key, TShiftState& Shift);
// "Ctrl+O", "Shift+Ctrl+S", "Alt+F4", "F1", "Del"... and back (0 for text it cannot read).
String ShortCutToText(TShortCut ShortCut);
TShortCut TextToShortCut(const String& Text);
// The caption without its accelerator marks ("&&" stays one '&').
String StripHotkey(const String& Text);
// The caption of a separator.
inline const char* const cLineCaption = "-";

enum TMenuBreak { mbNone, mbBreak, mbBarBreak };
enum TPopupAlignment { paLeft, paRight, paCenter };

using TMenuMeasureItemEvent = TEvent<void(TObject* Sender, TCanvas* ACanvas, int& Width, int& Height)>;
using TMenuDrawItemEvent = TEvent<void(TObject* Sender, TCanvas* ACanvas, TRect ARect, bool Selected)>;
using TAdvancedMenuDrawItemEvent =
    TEvent<void(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State)>;

class TMenuItem : public TComponent {
  VELMORA_CLASS(TMenuItem, TComponent)
 public:
  explicit TMenuItem(TComponent* AOwner);
  ~TMenuItem() override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& v);
  bool Checked() const { return FChecked; }
  void SetChecked(bool v);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v);
  bool Default() const { return FDefault; }
  void SetDefault(bool v);
  bool RadioItem() const { return FRadioItem; }
  void SetRadioItem(bool v);
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int v);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int v);
  TShortCut ShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut v);
  bool Visible() const { return FVisible; }
  void SetVisible(bool v);
  TMenuBreak Break() const { return FBreak; }
  void SetBreak(TMenuBreak v);
  const String& Hint() const { return FHint; }
  void SetHint(const String& v) { FHint = v; }
  // A click toggles Checked first.
  bool AutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool v) { FAutoCheck = v; }
  TBasicAction* Action() const;
  void SetAction(TBasicAction* v);
  TMenuActionLink* ActionLink() const { return FActionLink.get(); }

  // ---- sub-items (owned: freeing an item frees its sub-items)
  int Count() const { return static_cast<int>(FItems.size()); }
  TMenuItem* Items(int Index) const;
  TMenuItem* operator[](int Index) const { return Items(Index); }
  TMenuItem* Parent() const { return FParent; }
  void Add(TMenuItem* Item);
  void Insert(int Index, TMenuItem* Item);
  void Delete(int Index);
  void Remove(TMenuItem* Item);  // takes it out without freeing it
  void Clear();                  // frees every sub-item
  int IndexOf(const TMenuItem* Item) const;
  // The sub-item whose caption is Caption without its accelerator marks.
  TMenuItem* Find(const String& Caption) const;
  int MenuIndex() const;
  void SetMenuIndex(int v);
  bool IsLine() const { return FCaption == cLineCaption; }
  // The menu this item belongs to (through its parents), or null.
  TMenu* GetParentMenu() const;
  // The image list glyphs come from: the menu's.
  TImageList* GetImageList() const;

  // ---- the window system's side
  UINT Command() const { return FCommand; }
  // The menu of the sub-items, made on first use.
  HMENU Handle();
  bool HandleAllocated() const { return FHandle && IsMenu(FHandle); }
  // Whether the window system asks this item's owner to measure and draw it.
  bool IsOwnerDraw() const;

  // Raises OnClick (after toggling an AutoCheck item); an item with an
  // action executes the action.
  virtual void Click();
  // Asks the item's action to update the item.
  void InitiateAction();
  // Measures and draws the item: the handlers when assigned, else the
  // common look with the glyph.
  virtual void MeasureItem(TCanvas* ACanvas, int& Width, int& Height);
  virtual void AdvancedDrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State, bool TopLevel);

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

  TNotifyEvent OnClick;
  TMenuMeasureItemEvent OnMeasureItem;
  TMenuDrawItemEvent OnDrawItem;
  TAdvancedMenuDrawItemEvent OnAdvancedDrawItem;

 protected:
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  friend class TMenu;
  friend class TMenuActionLink;
  // The entry in the parent's menu changed (rebuild false), or what the
  // parent lists changed (rebuild true).
  void Changed(bool rebuild);
  void RebuildHandle();
  MENUITEMINFO EntryInfo();
  int VisibleIndex() const;
  void InsertItem(int Index, TMenuItem* Item);
  bool IsRoot() const { return FMenu != nullptr; }

  String FCaption;
  bool FChecked = false;
  bool FEnabled = true;
  bool FDefault = false;
  bool FRadioItem = false;
  int FGroupIndex = 0;
  int FImageIndex = -1;
  TShortCut FShortCut = 0;
  bool FVisible = true;
  TMenuBreak FBreak = mbNone;
  String FHint;
  bool FAutoCheck = false;
  UINT FCommand = 0;
  HMENU FHandle = nullptr;
  TMenuItem* FParent = nullptr;
  TMenu* FMenu = nullptr;  // set on a menu's root item
  std::vector<TMenuItem*> FItems;
  std::unique_ptr<TMenuActionLink> FActionLink;
};

enum TFindItemKind { fkCommand, fkHandle, fkShortCut };

class TMenu : public TComponent {
  VELMORA_CLASS(TMenu, TComponent)
 public:
  explicit TMenu(TComponent* AOwner);
  ~TMenu() override;

  // The root item: the items of the menu line, or of the popup.
  TMenuItem* Items() const { return FItems; }
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* v);
  bool OwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool v);
  // Items are owner-drawn when the menu draws its own or has glyphs.
  bool IsOwnerDraw() const { return FOwnerDraw || FImages; }
  virtual HMENU Handle();
  // The window the menu shows in (a form's for a main menu), or null.
  HWND WindowHandle() const { return FWindowHandle; }
  void SetWindowHandle(HWND v) { FWindowHandle = v; }

  TMenuItem* FindItem(uintptr_t Value, TFindItemKind Kind) const;
  // A choice from the window system: the item with that command is clicked.
  bool DispatchCommand(UINT ACommand);
  // A popup of this menu is about to open: its item's OnClick and actions run.
  bool DispatchPopup(HMENU AHandle);
  // An enabled item with this shortcut is clicked; answers whether there was one.
  bool IsShortCut(int Key, TShiftState Shift);

  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;
  TNotifyEvent OnChange;

 protected:
  friend class TMenuItem;
  // An item changed: a shown menu line is measured and painted again.
  virtual void MenuChanged(TMenuItem* Source, bool Rebuild);
  void Loaded() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  TMenuItem* FItems = nullptr;  // owned (a component of this menu)

 private:
  TImageList* FImages = nullptr;
  bool FOwnerDraw = false;
  HWND FWindowHandle = nullptr;
};

class TMainMenu : public TMenu {
  VELMORA_CLASS(TMainMenu, TMenu)
 public:
  explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
  HMENU Handle() override;
  bool AutoMerge() const { return FAutoMerge; }
  void SetAutoMerge(bool v) { FAutoMerge = v; }

 protected:
  void MenuChanged(TMenuItem* Source, bool Rebuild) override;

 private:
  bool FAutoMerge = false;
};

class TPopupMenu : public TMenu {
  VELMORA_CLASS(TPopupMenu, TMenu)
 public:
  explicit TPopupMenu(TComponent* AOwner);
  ~TPopupMenu() override;

  TPopupAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TPopupAlignment v) { FAlignment = v; }
  // Opens on a right click (or the menu key) of a control that names it.
  bool AutoPopup() const { return FAutoPopup; }
  void SetAutoPopup(bool v) { FAutoPopup = v; }
  // The control that opened the menu last.
  TComponent* PopupComponent() const { return FPopupComponent; }
  void SetPopupComponent(TComponent* v) { FPopupComponent = v; }
  // Shows the menu at the screen point and tracks it until the user chooses
  // or leaves; the chosen item's OnClick runs once the menu is closed.
  virtual void Popup(int X, int Y);

  TNotifyEvent OnPopup;
  TNotifyEvent OnClose;

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual void DoPopup();

 private:
  TPopupAlignment FAlignment = paLeft;
  bool FAutoPopup = true;
  TComponent* FPopupComponent = nullptr;
};

// The item with this command id, wherever it is (null when none).
TMenuItem* MenuItemOfCommand(UINT Command);

// ---- what forms and controls ask of menus
// A form shows its main menu in its window (null removes it).
void AttachFormMenu(TCustomForm* Form, HWND Window, TMenu* Menu);
// The menu messages of a form's window (commands, popups opening, owner
// drawing, selection hints); true when one was handled.
bool HandleFormMenuMessage(TCustomForm* Form, TMenu* Menu, TMessage& Message);
// A right click or the menu key on a control: its popup menu opens at the
// screen point ((-1, -1): under the control's top-left corner); false when
// it has none that pops up by itself.
bool PopupContextMenu(TControl* Control, TPoint Screen);
// A key down is offered as a shortcut: to the popup menus of the control
// and its parents, then to its form's main menu and action lists.
bool IsMenuShortCut(TWinControl* Control, int Key, TShiftState Shift);

}  // namespace velmora
