// Menu objects: handles, items and their states.
#include <algorithm>

#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {

struct TMenuStore {
  std::unordered_map<uintptr_t, std::unique_ptr<TMenuRec>> Menus;
  uintptr_t NextId = 0x400000;
};

TMenuStore& MS() {
  static TMenuStore store;
  return store;
}

HMENU NewMenu(bool popup) {
  auto rec = std::make_unique<TMenuRec>();
  rec->Id = MS().NextId++;
  rec->Popup = popup;
  HMENU h = rec->Handle();
  MS().Menus.emplace(rec->Id, std::move(rec));
  return h;
}

// The item an MF_BYCOMMAND / MF_BYPOSITION reference names, searching
// sub-menus for commands; null when none.
TMenuEntry* Locate(HMENU menu, UINT item, bool byPosition, TMenuRec** owner, int depth = 0) {
  TMenuRec* m = FindMenu(menu);
  if (!m || depth > 32) return nullptr;
  if (byPosition) {
    if (item >= m->Items.size()) return nullptr;
    if (owner) *owner = m;
    return &m->Items[item];
  }
  for (TMenuEntry& e : m->Items) {
    if (!e.Sub && e.Id == item) {
      if (owner) *owner = m;
      return &e;
    }
  }
  for (TMenuEntry& e : m->Items)
    if (e.Sub)
      if (TMenuEntry* found = Locate(e.Sub, item, false, owner, depth + 1)) return found;
  return nullptr;
}

TMenuEntry EntryFromFlags(UINT flags, uintptr_t idOrSub, const String& text) {
  TMenuEntry e;
  if (flags & MF_SEPARATOR) e.Type |= MFT_SEPARATOR;
  if (flags & MF_OWNERDRAW) e.Type |= MFT_OWNERDRAW;
  if (flags & MF_MENUBREAK) e.Type |= MFT_MENUBREAK;
  if (flags & MF_MENUBARBREAK) e.Type |= MFT_MENUBARBREAK;
  if (flags & MF_RIGHTJUSTIFY) e.Type |= MFT_RIGHTJUSTIFY;
  if (flags & (MF_GRAYED | MF_DISABLED)) e.State |= MFS_GRAYED;
  if (flags & MF_CHECKED) e.State |= MFS_CHECKED;
  if (flags & MF_HILITE) e.State |= MFS_HILITE;
  if (flags & MF_DEFAULT) e.State |= MFS_DEFAULT;
  if (flags & MF_POPUP)
    e.Sub = HmenuFromInt(static_cast<intptr_t>(idOrSub));
  else
    e.Id = static_cast<UINT>(idOrSub);
  if (!(flags & MF_SEPARATOR)) e.Text = text;
  return e;
}

void ApplyInfo(TMenuEntry& e, const MENUITEMINFO& info) {
  if (info.fMask & (MIIM_FTYPE | MIIM_TYPE)) e.Type = info.fType;
  if (info.fMask & (MIIM_STRING | MIIM_TYPE)) e.Text = info.dwTypeData;
  if (info.fMask & MIIM_STATE) e.State = info.fState;
  if (info.fMask & MIIM_ID) e.Id = info.wID;
  if (info.fMask & MIIM_SUBMENU) e.Sub = info.hSubMenu;
  if (info.fMask & MIIM_DATA) e.Data = info.dwItemData;
}

bool InsertAt(HMENU menu, UINT position, bool byPosition, TMenuEntry e) {
  TMenuRec* m = FindMenu(menu);
  if (!m) return false;
  if (e.Sub && !FindMenu(e.Sub)) return false;
  size_t at = m->Items.size();
  if (byPosition) {
    at = std::min<size_t>(position, m->Items.size());
  } else if (position != 0xFFFFFFFFu) {
    TMenuRec* holder = nullptr;
    TMenuEntry* before = Locate(menu, position, false, &holder);
    if (before && holder == m) at = static_cast<size_t>(before - m->Items.data());
  }
  m->Items.insert(m->Items.begin() + static_cast<ptrdiff_t>(at), std::move(e));
  MenuChanged(m);
  return true;
}

void DestroyRec(uintptr_t id, int depth) {
  auto it = MS().Menus.find(id);
  if (it == MS().Menus.end() || depth > 32) return;
  std::unique_ptr<TMenuRec> rec = std::move(it->second);
  MS().Menus.erase(it);
  for (auto& [wid, w] : S().Windows) {
    if (w->Menu == rec->Handle()) w->Menu = nullptr;
    if (w->SysMenu() == rec->Handle()) w->Extras->SysMenu = nullptr;
  }
  for (const TMenuEntry& e : rec->Items)
    if (e.Sub) DestroyRec(reinterpret_cast<uintptr_t>(e.Sub), depth + 1);
}

}  // namespace

TMenuRec* FindMenu(HMENU m) {
  auto it = MS().Menus.find(reinterpret_cast<uintptr_t>(m));
  return it == MS().Menus.end() ? nullptr : it->second.get();
}

void MenuChanged(TMenuRec* m) {
  m->Measured = false;
  m->Sizes.clear();
}

void ResetMenus() {
  ResetMenuTracking();
  MS().Menus.clear();
}

void ForgetMenusOf(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w) return;
  if (w->SysMenu()) {
    DestroyRec(reinterpret_cast<uintptr_t>(w->SysMenu()), 0);
    if (w->Extras) w->Extras->SysMenu = nullptr;
  }
  w->Menu = nullptr;
}

}  // namespace wnd

using namespace wnd;

HMENU CreateMenu() {
  return NewMenu(false);
}

HMENU CreatePopupMenu() {
  return NewMenu(true);
}

bool DestroyMenu(HMENU menu) {
  if (!FindMenu(menu)) return false;
  DestroyRec(reinterpret_cast<uintptr_t>(menu), 0);
  return true;
}

bool IsMenu(HMENU menu) {
  return FindMenu(menu) != nullptr;
}

bool AppendMenu(HMENU menu, UINT flags, uintptr_t idOrSubMenu, const String& text) {
  return InsertAt(menu, 0xFFFFFFFFu, true, EntryFromFlags(flags, idOrSubMenu, text));
}

bool InsertMenu(HMENU menu, UINT position, UINT flags, uintptr_t idOrSubMenu, const String& text) {
  return InsertAt(menu, position, flags & MF_BYPOSITION, EntryFromFlags(flags, idOrSubMenu, text));
}

bool InsertMenuItem(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO* info) {
  if (!info) return false;
  TMenuEntry e;
  ApplyInfo(e, *info);
  return InsertAt(menu, item, byPosition, std::move(e));
}

bool SetMenuItemInfo(HMENU menu, UINT item, bool byPosition, const MENUITEMINFO* info) {
  TMenuRec* owner = nullptr;
  TMenuEntry* e = info ? Locate(menu, item, byPosition, &owner) : nullptr;
  if (!e) return false;
  if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu && !FindMenu(info->hSubMenu)) return false;
  ApplyInfo(*e, *info);
  MenuChanged(owner);
  return true;
}

bool GetMenuItemInfo(HMENU menu, UINT item, bool byPosition, MENUITEMINFO* info) {
  const TMenuEntry* e = info ? Locate(menu, item, byPosition, nullptr) : nullptr;
  if (!e) return false;
  if (info->fMask & (MIIM_FTYPE | MIIM_TYPE)) info->fType = e->Type;
  if (info->fMask & (MIIM_STRING | MIIM_TYPE)) info->dwTypeData = e->Text;
  if (info->fMask & MIIM_STATE) info->fState = e->State;
  if (info->fMask & MIIM_ID) info->wID = e->Id;
  if (info->fMask & MIIM_SUBMENU) info->hSubMenu = e->Sub;
  if (info->fMask & MIIM_DATA) info->dwItemData = e->Data;
  return true;
}

bool RemoveMenu(HMENU menu, UINT position, UINT flags) {
  TMenuRec* owner = nullptr;
  TMenuEntry* e = Locate(menu, position, flags & MF_BYPOSITION, &owner);
  if (!e) return false;
  owner->Items.erase(owner->Items.begin() + (e - owner->Items.data()));
  MenuChanged(owner);
  return true;
}

bool DeleteMenu(HMENU menu, UINT position, UINT flags) {
  const TMenuEntry* e = Locate(menu, position, flags & MF_BYPOSITION, nullptr);
  if (!e) return false;
  HMENU sub = e->Sub;
  RemoveMenu(menu, position, flags);
  if (sub) DestroyMenu(sub);
  return true;
}

int GetMenuItemCount(HMENU menu) {
  TMenuRec* m = FindMenu(menu);
  return m ? static_cast<int>(m->Items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  TMenuRec* m = FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->Items.size())) return 0xFFFFFFFFu;
  const TMenuEntry& e = m->Items[static_cast<size_t>(position)];
  return e.Sub ? 0xFFFFFFFFu : e.Id;
}

HMENU GetSubMenu(HMENU menu, int position) {
  TMenuRec* m = FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->Items.size())) return nullptr;
  return m->Items[static_cast<size_t>(position)].Sub;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  const TMenuEntry* e = Locate(menu, item, flags & MF_BYPOSITION, nullptr);
  if (!e) return 0xFFFFFFFFu;
  UINT r = 0;
  if (e->State & MFS_GRAYED) r |= MF_GRAYED;
  if (e->State & MFS_CHECKED) r |= MF_CHECKED;
  if (e->State & MFS_HILITE) r |= MF_HILITE;
  if (e->State & MFS_DEFAULT) r |= MF_DEFAULT;
  if (e->Type & MFT_SEPARATOR) r |= MF_SEPARATOR;
  if (e->Type & MFT_OWNERDRAW) r |= MF_OWNERDRAW;
  if (e->Type & MFT_MENUBREAK) r |= MF_MENUBREAK;
  if (e->Type & MFT_MENUBARBREAK) r |= MF_MENUBARBREAK;
  if (e->Sub) r |= MF_POPUP | (static_cast<UINT>(std::max(0, GetMenuItemCount(e->Sub))) << 8);
  return r;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  TMenuRec* owner = nullptr;
  TMenuEntry* e = Locate(menu, item, flags & MF_BYPOSITION, &owner);
  if (!e) return 0xFFFFFFFFu;
  const DWORD before = (e->State & MFS_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
  if (flags & MF_CHECKED)
    e->State |= MFS_CHECKED;
  else
    e->State &= ~MFS_CHECKED;
  MenuChanged(owner);
  return before;
}

bool CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags) {
  TMenuRec* m = FindMenu(menu);
  if (!m) return false;
  bool found = false;
  if (flags & MF_BYPOSITION) {
    for (UINT i = first; i <= last && i < m->Items.size(); ++i) {
      TMenuEntry& e = m->Items[i];
      if (i == check) {
        e.State |= MFS_CHECKED;
        e.Type |= MFT_RADIOCHECK;
        found = true;
      } else {
        e.State &= ~MFS_CHECKED;
      }
    }
  } else {
    for (TMenuEntry& e : m->Items) {
      if (e.Sub || e.Id < first || e.Id > last) continue;
      if (e.Id == check) {
        e.State |= MFS_CHECKED;
        e.Type |= MFT_RADIOCHECK;
        found = true;
      } else {
        e.State &= ~MFS_CHECKED;
      }
    }
  }
  MenuChanged(m);
  return found;
}

int EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  TMenuRec* owner = nullptr;
  TMenuEntry* e = Locate(menu, item, flags & MF_BYPOSITION, &owner);
  if (!e) return -1;
  const int before = (e->State & MFS_GRAYED) ? static_cast<int>(MF_GRAYED) : 0;
  if (flags & (MF_GRAYED | MF_DISABLED))
    e->State |= MFS_GRAYED;
  else
    e->State &= ~MFS_GRAYED;
  MenuChanged(owner);
  return before;
}

bool SetMenuDefaultItem(HMENU menu, UINT item, bool byPosition) {
  TMenuRec* m = FindMenu(menu);
  if (!m) return false;
  for (TMenuEntry& e : m->Items) e.State &= ~MFS_DEFAULT;
  MenuChanged(m);
  if (item == 0xFFFFFFFFu) return true;
  TMenuRec* owner = nullptr;
  TMenuEntry* e = Locate(menu, item, byPosition, &owner);
  if (!e || owner != m) return false;
  e->State |= MFS_DEFAULT;
  return true;
}

UINT GetMenuDefaultItem(HMENU menu, bool byPosition) {
  TMenuRec* m = FindMenu(menu);
  if (!m) return 0xFFFFFFFFu;
  for (size_t i = 0; i < m->Items.size(); ++i)
    if (m->Items[i].State & MFS_DEFAULT) return byPosition ? static_cast<UINT>(i) : m->Items[i].Id;
  return 0xFFFFFFFFu;
}

HMENU FindMenuCommand(HMENU menu, UINT id, int* position) {
  TMenuRec* owner = nullptr;
  TMenuEntry* e = Locate(menu, id, false, &owner);
  if (!e) return nullptr;
  if (position) *position = static_cast<int>(e - owner->Items.data());
  return owner->Handle();
}

}  // namespace velmora
