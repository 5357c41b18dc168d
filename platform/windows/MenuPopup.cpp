// Popup menu windows: the "#32768" class, the layout of a popup's items in
// columns and their painting.
//
// Items stand one under another from the client's top-left corner, each as
// wide as the widest item of its column; an item marked as a break starts a
// new column (a bar break with an etched line before it). The popup's frame
// is non-client, so item rectangles are in client coordinates.
#include <algorithm>

#include "platform/windows/CommCtrl_p.h"
#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {

constexpr int kPopupFrame = 3;
constexpr int kBarBreakGap = 4;

HDC MeasureDC() {
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

LRESULT PopupMenuProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_NCCALCSIZE: {
      TRect* r = wp ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : reinterpret_cast<TRect*>(lp);
      if (r) InflateRect(*r, -kPopupFrame, -kPopupFrame);
      return 0;
    }
    case WM_NCHITTEST:
      return HTCLIENT;
    case WM_NCPAINT: {
      HDC dc = GetWindowDC(hwnd);
      if (!dc) return 0;
      TRect r;
      GetWindowRect(hwnd, &r);
      r = {0, 0, r.Width(), r.Height()};
      DrawEdge(dc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
      HBRUSH b = CreateSolidBrush(clMenu);
      FrameRect(dc, r, b);
      DeleteObject(b);
      ReleaseDC(hwnd, dc);
      return 0;
    }
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND: {
      TRect r;
      GetClientRect(hwnd, &r);
      FillSolid(reinterpret_cast<HDC>(wp), r, clMenu);
      return 1;
    }
    case WM_PAINT:
      return PaintControl(hwnd, wp, [&](HDC dc) { PaintPopupWindow(hwnd, dc); });
    default:
      return DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace

void RegisterMenuClass() {
  WNDCLASS wc;
  wc.style = CS_SAVEBITS | CS_DROPSHADOW;
  wc.lpfnWndProc = PopupMenuProc;
  wc.hbrBackground = clMenu;
  wc.lpszClassName = kPopupMenuClass;
  RegisterClass(wc);
}

int PopupFrame() {
  return kPopupFrame;
}

const std::vector<TSize>& MenuItemSizes(TMenuRec* m, HWND owner, bool menuBar) {
  if (m->Measured) return m->Sizes;
  std::vector<TSize> sizes;
  const HMENU h = m->Handle();
  for (size_t i = 0; i < m->Items.size(); ++i) {
    const TMenuEntry e = m->Items[i];  // a copy: the owner may change the menu
    TSize s = MeasureMenuItemFace(MeasureDC(), h, static_cast<int>(i), menuBar);
    if ((e.Type & MFT_OWNERDRAW) && owner) {
      MEASUREITEMSTRUCT mi;
      mi.CtlType = ODT_MENU;
      mi.itemID = e.Id;
      mi.itemWidth = static_cast<UINT>(s.cx);
      mi.itemHeight = static_cast<UINT>(s.cy);
      mi.itemData = e.Data;
      SendMessage(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mi));
      s = {static_cast<int>(mi.itemWidth), static_cast<int>(mi.itemHeight)};
    }
    sizes.push_back(s);
    if (!(m = FindMenu(h))) {
      static const std::vector<TSize> none;
      return none;
    }
  }
  m->Sizes = std::move(sizes);
  m->Measured = true;
  return m->Sizes;
}

std::vector<TRect> PopupItemRects(TMenuRec* m, HWND owner, TSize* client) {
  const HMENU h = m->Handle();
  const std::vector<TSize> sizes = MenuItemSizes(m, owner, false);
  std::vector<TRect> rects;
  if (!(m = FindMenu(h))) return rects;
  const size_t n = std::min(sizes.size(), m->Items.size());
  int x = 0, y = 0, height = 0;
  size_t columnStart = 0;
  int columnWidth = 0;
  auto closeColumn = [&](size_t end) {
    for (size_t k = columnStart; k < end; ++k) rects[k].Right = rects[k].Left + columnWidth;
    x += columnWidth;
    height = std::max(height, y);
  };
  for (size_t i = 0; i < n; ++i) {
    const UINT type = m->Items[i].Type;
    if (i > 0 && (type & (MFT_MENUBREAK | MFT_MENUBARBREAK))) {
      closeColumn(i);
      if (type & MFT_MENUBARBREAK) x += kBarBreakGap;
      columnStart = i;
      columnWidth = 0;
      y = 0;
    }
    rects.push_back({x, y, x, y + sizes[i].cy});
    columnWidth = std::max(columnWidth, sizes[i].cx);
    y += sizes[i].cy;
  }
  closeColumn(n);
  if (client) *client = {x, height};
  return rects;
}

void PaintPopupItems(HDC dc, HMENU menu, HWND owner, const std::vector<TRect>& rects, int hot) {
  for (size_t i = 0; i < rects.size(); ++i) {
    TMenuRec* m = FindMenu(menu);
    if (!m || i >= m->Items.size()) return;
    const TMenuEntry e = m->Items[i];
    if (!RectVisible(dc, rects[i])) continue;
    if (i > 0 && (e.Type & MFT_MENUBARBREAK)) {
      TRect line{rects[i].Left - kBarBreakGap / 2 - 1, 0, rects[i].Left - kBarBreakGap / 2 + 1, 32767};
      DrawEdge(dc, &line, EDGE_ETCHED, BF_LEFT);
    }
    UINT state = 0;
    if (static_cast<int>(i) == hot) state |= ODS_SELECTED;
    if (e.Disabled()) state |= ODS_GRAYED | ODS_DISABLED;
    if (e.State & MFS_CHECKED) state |= ODS_CHECKED;
    if (e.State & MFS_DEFAULT) state |= ODS_DEFAULT;
    DrawMenuEntry(dc, menu, static_cast<int>(i), e, rects[i], state, owner, false);
  }
}

}  // namespace wnd
}  // namespace velmora
