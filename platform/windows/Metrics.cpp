// System metrics, system colours and the classes every program has.
#include "platform/windows/CommCtrl_p.h"
#include "platform/windows/Menus_p.h"

namespace velmora {
namespace wnd {

namespace {
constexpr int kDynamic = -1;  // computed from the screen unless a test set it
}

// Zeroes the whole table first, so an index not assigned below reads as 0. It writes the table
// directly and leaves initialisation to its caller, as ResetSystemMetrics does.
void ResetMetrics() {
  int* m = S().Metrics;
  for (int i = 0; i < SM_COUNT; ++i) m[i] = 0;
  m[SM_CXSCREEN] = m[SM_CYSCREEN] = kDynamic;
  m[SM_CXFULLSCREEN] = m[SM_CYFULLSCREEN] = kDynamic;
  m[SM_CXMAXTRACK] = m[SM_CYMAXTRACK] = kDynamic;
  m[SM_CXMAXIMIZED] = m[SM_CYMAXIMIZED] = kDynamic;
  m[SM_CXVIRTUALSCREEN] = m[SM_CYVIRTUALSCREEN] = kDynamic;
  m[SM_CXVSCROLL] = m[SM_CYHSCROLL] = 16;
  m[SM_CYVSCROLL] = m[SM_CXHSCROLL] = 16;
  m[SM_CYVTHUMB] = m[SM_CXHTHUMB] = 16;
  m[SM_CYCAPTION] = 19;
  m[SM_CYSMCAPTION] = 19;
  m[SM_CXBORDER] = m[SM_CYBORDER] = 1;
  m[SM_CXDLGFRAME] = m[SM_CYDLGFRAME] = 4;
  m[SM_CXFRAME] = m[SM_CYFRAME] = 4;
  m[SM_CXEDGE] = m[SM_CYEDGE] = 2;
  m[SM_CXICON] = m[SM_CYICON] = 32;
  m[SM_CXCURSOR] = m[SM_CYCURSOR] = 32;
  m[SM_CXSMICON] = m[SM_CYSMICON] = 16;
  m[SM_CYMENU] = 19;
  m[SM_CXMENUSIZE] = m[SM_CYMENUSIZE] = 19;
  m[SM_CXSIZE] = 16;
  m[SM_CYSIZE] = 14;
  m[SM_CXSMSIZE] = 16;
  m[SM_CYSMSIZE] = 14;
  m[SM_CXMIN] = m[SM_CXMINTRACK] = 112;
  m[SM_CYMIN] = m[SM_CYMINTRACK] = 27;
  m[SM_CXMINIMIZED] = 160;
  m[SM_CYMINIMIZED] = 24;
  m[SM_CXDOUBLECLK] = m[SM_CYDOUBLECLK] = 4;
  m[SM_CXDRAG] = m[SM_CYDRAG] = 4;
  m[SM_CXMENUCHECK] = m[SM_CYMENUCHECK] = 13;
  m[SM_MOUSEWHEELPRESENT] = 1;
}

void RegisterSystemClasses() {
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProc;
  wc.hbrBackground = clBtnFace;
  wc.lpszClassName = kDefaultWindowClass;
  RegisterClass(wc);
  WNDCLASS mdi;
  mdi.lpfnWndProc = MdiClientProc;
  mdi.hbrBackground = clAppWorkSpace;
  mdi.lpszClassName = kMdiClientClass;
  RegisterClass(mdi);
  RegisterStandardControlClasses();
  RegisterMenuClass();
  RegisterCommonControlClasses();
  for (auto& [name, c] : S().Classes) c->System = true;
}

}  // namespace wnd

using namespace wnd;

int GetSystemMetrics(int index) {
  EnsureInit();
  if (index < 0 || index >= SM_COUNT) return 0;
  const int v = S().Metrics[index];
  // A stored value wins over the screen. Since -1 is the marker, storing -1 through
  // SetSystemMetric turns a screen-based metric back to computed, while an index without a case
  // below then reads 0.
  if (v != kDynamic) return v;
  const TSize screen = Backend().ScreenSize();
  const TRect work = Backend().WorkArea();
  // Read from the table, so an overridden frame width carries into the sizes below. With a frame
  // of 4 and a 1024x768 screen, the maximum track size is 1024 + 8 + 4 = 1036 by 780.
  const int frame = S().Metrics[SM_CXFRAME];
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
      return screen.cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
      return screen.cy;
    case SM_CXFULLSCREEN:
      return work.Width();
    case SM_CYFULLSCREEN:
      return work.Height() - S().Metrics[SM_CYCAPTION];
    case SM_CXMAXTRACK:
      return screen.cx + 2 * frame + 4;
    case SM_CYMAXTRACK:
      return screen.cy + 2 * frame + 4;
    case SM_CXMAXIMIZED:
      return work.Width() + 2 * frame;
    case SM_CYMAXIMIZED:
      return work.Height() + 2 * frame;
    default:
      return 0;
  }
}

void SetSystemMetric(int index, int value) {
  EnsureInit();
  if (index >= 0 && index < SM_COUNT) S().Metrics[index] = value;
}

void ResetSystemMetrics() {
  EnsureInit();
  ResetMetrics();
}

// Arguments are checked before any colour changes. A count of 0 with null arrays is accepted and
// still notifies and repaints.
bool SetSysColors(int count, const int* indices, const COLORREF* values) {
  if (count < 0 || (count > 0 && (!indices || !values))) return false;
  // Only the low 24 bits are kept. All colours are stored before the first message goes out, so a
  // handler sees the complete new set.
  for (int i = 0; i < count; ++i) SetSysColor(indices[i], static_cast<TColor>(values[i] & 0xFFFFFF));
  for (HWND t : GetTopLevelWindows()) SendMessage(t, WM_SYSCOLORCHANGE);
  RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  return true;
}

TRect GetWorkArea() {
  return Backend().WorkArea();
}

}  // namespace velmora
