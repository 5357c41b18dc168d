// The menu line of a top-level window. Its items stand in slots laid out
// from the left of the frame, one row under another:
//   slot width = the measured caption + SM_CXMENUSIZE - 6, row height SM_CYMENU - 1;
//   an item wraps to the next row when the window width - 2 x frame - 6 is
//   less than its slot's right end (an item that starts a row stays on it),
//   or when it is marked as a break.
// The line is rows x (SM_CYMENU - 1) + 1 high; painting, hit testing and the
// menu loop all take their rectangles from this one layout.
#include "platform/windows/CommCtrl_p.h"
#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {

// Lays the line out for a window W wide whose frame is `frame` thick and
// whose line starts at `top`; answers the rows (at least one).
int LayoutBar(const TWnd* w, int W, int frame, int top, std::vector<TRect>* rects) {
  TMenuRec* m = FindMenu(w->Menu);
  if (!m) return 0;
  const std::vector<TSize> sizes = MenuItemSizes(m, w->Handle(), true);
  if (!(m = FindMenu(w->Menu))) return 0;
  const int mh = GetSystemMetrics(SM_CYMENU) - 1;
  const int extra = GetSystemMetrics(SM_CXMENUSIZE) - 6;
  const int avail = W - 2 * frame - 6;
  int x = frame, y = top, rows = 1;
  for (size_t i = 0; i < sizes.size() && i < m->Items.size(); ++i) {
    const int slot = sizes[i].cx + extra;
    const bool brk = m->Items[i].Type & (MFT_MENUBREAK | MFT_MENUBARBREAK);
    if (x > frame && (avail < x + slot || brk)) {
      x = frame;
      y += mh;
      ++rows;
    }
    if (rects) rects->push_back({x, y, x + slot, y + mh});
    x += slot;
  }
  return rows;
}

}  // namespace

int MenuBarRowsAt(const TWnd* w, int W, int frame) {
  return w->Menu ? LayoutBar(w, W, frame, 0, nullptr) : 0;
}

std::vector<TRect> MenuBarItemRects(const TWnd* w) {
  std::vector<TRect> rects;
  if (!w->Menu) return rects;
  const TNcLayout l = NcLayout(w, WindowBoundsInOwnCoords(w));
  if (l.Menu.IsEmpty()) return rects;
  LayoutBar(w, WindowBoundsInOwnCoords(w).Width(), l.Frame, l.Menu.Top, &rects);
  return rects;
}

int MenuBarItemAt(const TWnd* w, TPoint p) {
  const std::vector<TRect> rects = MenuBarItemRects(w);
  for (size_t i = 0; i < rects.size(); ++i)
    if (rects[i].Contains(p)) return static_cast<int>(i);
  return -1;
}

void PaintMenuBar(TWnd* w, HDC dc, const TRect& line) {
  FillSolid(dc, line, clMenu);
  const HWND h = w->Handle();
  const HMENU menu = w->Menu;
  const std::vector<TRect> rects = MenuBarItemRects(w);
  const int hot = MenuBarHotItem(w);
  for (size_t i = 0; i < rects.size(); ++i) {
    TMenuRec* m = FindMenu(menu);
    if (!m || i >= m->Items.size()) return;
    const TMenuEntry e = m->Items[i];
    UINT state = 0;
    if (static_cast<int>(i) == hot || (e.State & MFS_HILITE)) state |= ODS_SELECTED;
    if (e.Disabled()) state |= ODS_GRAYED | ODS_DISABLED;
    if (e.State & MFS_DEFAULT) state |= ODS_DEFAULT;
    DrawMenuEntry(dc, menu, static_cast<int>(i), e, rects[i], state, h, true);
    if ((e.Type & MFT_OWNERDRAW) && !Find(h)) return;  // the owner's handler destroyed the window
  }
}

}  // namespace wnd

using namespace wnd;

bool SetMenu(HWND hwnd, HMENU menu) {
  TWnd* w = Find(hwnd);
  if (!w || w->Parent) return false;
  if (menu && !FindMenu(menu)) return false;
  if (w->Menu == menu) return true;
  w->Menu = menu;
  if (TMenuRec* m = FindMenu(menu)) MenuChanged(m);
  return SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

HMENU GetMenu(HWND hwnd) {
  TWnd* w = Find(hwnd);
  return w ? w->Menu : nullptr;
}

bool DrawMenuBar(HWND hwnd) {
  TWnd* w = Find(hwnd);
  if (!w || !w->Menu) return false;
  if (TMenuRec* m = FindMenu(w->Menu)) MenuChanged(m);
  const int before = w->Client.Top;
  const TNcLayout l = NcLayout(w, WindowBoundsInOwnCoords(w));
  if (l.Client.Top != before)
    return SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  if (IsReallyVisible(w)) SetNcPaint(w, true);
  return true;
}

bool HiliteMenuItem(HWND hwnd, HMENU menu, UINT item, UINT flags) {
  MENUITEMINFO info;
  info.fMask = MIIM_STATE;
  if (!GetMenuItemInfo(menu, item, flags & MF_BYPOSITION, &info)) return false;
  info.fState = (flags & MF_HILITE) ? (info.fState | MFS_HILITE) : (info.fState & ~MFS_HILITE);
  SetMenuItemInfo(menu, item, flags & MF_BYPOSITION, &info);
  TWnd* w = Find(hwnd);
  if (w && w->Menu == menu && IsReallyVisible(w)) SetNcPaint(w, true);
  return true;
}

}  // namespace velmora
