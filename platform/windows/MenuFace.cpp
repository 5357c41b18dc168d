// The common look of menu items, measured and drawn the same way for the
// menu line, popups and owner-drawn items that keep it.
//
//   popup item:  | 4 | glyph or check 16 | 4 | caption ... 16 ... shortcut | arrow 16 | 4 |
//   menu line:   the caption centred in its slot
#include <algorithm>

#include "platform/windows/CommCtrl_p.h"
#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {

constexpr int kGutter = 4;
constexpr int kCheck = 16;
constexpr int kShortcutGap = 16;
constexpr int kArrow = 16;
constexpr int kSeparatorHeight = 8;

// The caption and the shortcut text of an item ("&Open\tCtrl+O").
void SplitText(const String& text, String& caption, String& shortcut) {
  const size_t tab = text.find('\t');
  caption = text.substr(0, tab);
  shortcut = tab == String::npos ? String() : text.substr(tab + 1);
}

int TextWidth(HDC dc, const String& s, bool prefix) {
  if (s.empty()) return 0;
  TRect r{0, 0, 0, 0};
  DrawText(dc, s, &r, DT_CALCRECT | DT_SINGLELINE | (prefix ? 0u : DT_NOPREFIX));
  return r.Width();
}

int FontHeight(HDC dc) {
  TTextMetric tm;
  GetTextMetrics(dc, &tm);
  return tm.tmHeight;
}

const TMenuEntry* EntryAt(HMENU menu, int position) {
  TMenuRec* m = FindMenu(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->Items.size())) return nullptr;
  return &m->Items[static_cast<size_t>(position)];
}

}  // namespace

HFONT MenuFont(bool bold) {
  static HFONT normal = CreateFontIndirect(LOGFONT{});
  static HFONT heavy = [] {
    LOGFONT lf;
    lf.lfWeight = FW_BOLD;
    return CreateFontIndirect(lf);
  }();
  return bold ? heavy : normal;
}

}  // namespace wnd

using namespace wnd;

int MenuTextLeft() {
  return kGutter + kCheck + kGutter;
}

TSize MeasureMenuItemFace(HDC dc, HMENU menu, int position, bool menuBar) {
  const TMenuEntry* e = EntryAt(menu, position);
  if (!e) return {0, 0};
  if (e->Separator()) return {menuBar ? 0 : 2 * kGutter, kSeparatorHeight};
  HGDIOBJ old = SelectObject(dc, static_cast<HGDIOBJ>(MenuFont(e->State & MFS_DEFAULT)));
  String caption, shortcut;
  SplitText(e->Text, caption, shortcut);
  const int h = FontHeight(dc);
  TSize size;
  if (menuBar) {
    size = {TextWidth(dc, caption, true), GetSystemMetrics(SM_CYMENU) - 1};
  } else {
    int w = MenuTextLeft() + TextWidth(dc, caption, true) + kArrow + kGutter;
    if (!shortcut.empty()) w += kShortcutGap + TextWidth(dc, shortcut, false);
    size = {w, std::max(GetSystemMetrics(SM_CYMENU) - 1, h + 4)};
  }
  SelectObject(dc, old);
  return size;
}

void wnd::DrawMenuEntry(HDC dc, HMENU menu, int position, const wnd::TMenuEntry& e, const TRect& rect,
                        UINT odsState, HWND owner, bool menuBar) {
  if (!(e.Type & MFT_OWNERDRAW)) return DrawMenuItemFace(dc, menu, position, rect, odsState, menuBar);
  DRAWITEMSTRUCT di;
  di.CtlType = ODT_MENU;
  di.itemID = e.Id;
  di.itemAction = ODA_DRAWENTIRE;
  di.itemState = odsState;
  di.hwndItem = reinterpret_cast<HWND>(menu);
  di.hDC = dc;
  di.rcItem = rect;
  di.itemData = e.Data;
  wnd::SendDrawItem(owner, di);
}

void DrawMenuItemFace(HDC dc, HMENU menu, int position, const TRect& rect, UINT odsState, bool menuBar,
                      int textLeft) {
  const TMenuEntry* e = EntryAt(menu, position);
  if (!e) return;
  const bool selected = odsState & ODS_SELECTED;
  const bool disabled = (odsState & (ODS_GRAYED | ODS_DISABLED)) || e->Disabled();
  FillSolid(dc, rect, selected && !e->Separator() ? clHighlight : clMenu);
  if (e->Separator()) {
    if (menuBar) return;
    TRect line{rect.Left + kGutter, rect.Top + rect.Height() / 2 - 1, rect.Right - kGutter,
               rect.Top + rect.Height() / 2 + 1};
    DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
    return;
  }
  const int saved = SaveDC(dc);
  SelectObject(dc, static_cast<HGDIOBJ>(MenuFont(e->State & MFS_DEFAULT)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, disabled ? clGrayText : selected ? clHighlightText : clMenuText);
  String caption, shortcut;
  SplitText(e->Text, caption, shortcut);
  if (menuBar) {
    TRect t = rect;
    DrawText(dc, caption, &t, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    RestoreDC(dc, saved);
    return;
  }
  if (e->State & MFS_CHECKED) {
    TRect box{rect.Left + kGutter, rect.Top + (rect.Height() - kCheck) / 2, rect.Left + kGutter + kCheck,
              rect.Top + (rect.Height() - kCheck) / 2 + kCheck};
    DrawFrameControl(
        dc, &box, DFC_MENU,
        ((e->Type & MFT_RADIOCHECK) ? DFCS_MENUBULLET : DFCS_MENUCHECK) | (disabled ? DFCS_INACTIVE : 0));
  }
  TRect t = rect;
  t.Left += textLeft >= 0 ? textLeft : MenuTextLeft();
  t.Right -= kArrow;
  DrawText(dc, caption, &t, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  if (!shortcut.empty()) DrawText(dc, shortcut, &t, DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
  if (e->Sub) {
    TRect arrow{rect.Right - kArrow, rect.Top, rect.Right - kGutter, rect.Bottom};
    DrawFrameControl(dc, &arrow, DFC_MENU, DFCS_MENUARROW | (disabled ? DFCS_INACTIVE : 0));
  }
  RestoreDC(dc, saved);
}

}  // namespace velmora
