// The geometry of a skinned form's frame.
#include "forms/qSkinProviderGeometry.h"

#include "platform/windows/Windows.h"

namespace velmora {

TqFrameMetrics TqFrameMetrics::Current() {
  TqFrameMetrics m;
  m.FW = GetSystemMetrics(SM_CXFRAME);
  m.FH = GetSystemMetrics(SM_CYFRAME);
  m.CAP = GetSystemMetrics(SM_CYCAPTION);
  m.MenuRow = GetSystemMetrics(SM_CYMENU) - 1;
  m.IconW = GetSystemMetrics(SM_CXSMICON);
  m.IconH = GetSystemMetrics(SM_CYSMICON);
  return m;
}

TRect TqFormGeometry::Client() const {
  const int top = B() * CaptionBottom() + ML() * (MH() * MenuRows + 1);
  return {B() * M.FW, top, W - B() * M.FW, H - B() * M.FH};
}

TRect TqFormGeometry::MenuLine() const {
  if (!MenuLineVisible()) return {};
  const int top = B() * CaptionBottom();
  return {B() * M.FW, top, W - B() * M.FW, top + MH() * MenuRows + 1};
}

TRect TqFormGeometry::SlotRect(int slot) const {
  if (slot <= 0) return {};
  const int left = SlotLeft(slot), top = ButtonTop();
  return {left, top, left + ButtonWidth, top + ButtonHeight};
}

bool TqFormGeometry::InSlotZone(int slot, TPoint p) const {
  return slot > 0 && InButtonRows(p) && p.X >= SlotLeft(slot) && p.X <= SlotLeft(slot - 1);
}

TqTitleSlots LayTitleSlots(const TqTitleSlotInput& in) {
  TqTitleSlots s;
  if (!in.SystemMenu) return s;
  s.VisibleCount = 1 + (in.MinMaxShown ? 2 : 0) + (in.Help ? 1 : 0);
  if (in.CloseImage) s.Close = 1;
  int next = 2;
  if (in.MinMaxShown && in.MaxImage) s.Max = next++;
  if (in.MinMaxShown && in.MinImage) s.Min = next++;
  if (in.Help && in.HelpImage) s.Help = next++;
  return s;
}

}  // namespace velmora
