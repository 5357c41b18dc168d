// The skinned form's picture: the whole window painted into one cache, and
// the copies from it to the frame, the client and the children.
#include <algorithm>

#include "core/qLookPassivePaint.h"
#include "forms/qSkinProvider.h"
#include "foundation/qMessages.h"
#include "graphics/qAlphaGraph.h"
#include "graphics/qGraphUtils.h"
#include "platform/controls/Menus.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"

namespace velmora {

namespace {

TBitmap* MaskBitmap(int index) {
  return MaskIndexValid(index) ? MaskTable[size_t(index)].Bmp.get() : nullptr;
}

// A state picture of a title-button mask: a third of its width, half its
// height; a mask too small for one pixel of it counts as missing.
bool UsableButtonMask(int index) {
  const TBitmap* b = MaskBitmap(index);
  return b && b->Width() >= 3 && b->Height() >= 2;
}

struct TSection {
  int Index = -1;
  const char* Name = "";
};

TSection Section(const char* name) {
  return {FindSectionIndex(name), name};
}

// The screen rectangle of a window as window coordinates of another.
TRect WindowRectOf(HWND hwnd, const TRect& screen) {
  TRect w;
  GetWindowRect(hwnd, &w);
  TRect r = screen;
  OffsetRect(r, -w.Left, -w.Top);
  return r;
}

}  // namespace

// ---- the queries

int TqSkinProvider::ButtonWidth() const {
  return UsableButtonMask(FClose.MaskIndex) ? MaskBitmap(FClose.MaskIndex)->Width() / 3
                                            : kDefaultTitleButtonSize;
}

int TqSkinProvider::ButtonHeight() const {
  return UsableButtonMask(FClose.MaskIndex) ? MaskBitmap(FClose.MaskIndex)->Height() / 2
                                            : kDefaultTitleButtonSize;
}

TqFormGeometry TqSkinProvider::Geometry() const {
  TqFormGeometry g;
  g.M = TqFrameMetrics::Current();
  g.ButtonWidth = ButtonWidth();
  g.ButtonHeight = ButtonHeight();
  if (!FForm) return g;
  g.W = FForm->Width();
  g.H = FForm->Height();
  g.Bordered = FForm->BorderStyle() != bsNone;
  TRect line;
  if (FForm->HandleAllocated() && GetMenuBarRect(FForm->HandleValue(), &line) && g.M.MenuRow > 0)
    g.MenuRows = std::max(1, (line.Height() - 1) / g.M.MenuRow);
  return g;
}

bool TqSkinProvider::MinMaxShown() const {
  return FForm && (FForm->BorderStyle() == bsSingle || FForm->BorderStyle() == bsSizeable);
}

bool TqSkinProvider::IsMaximized() const {
  return FForm && FForm->WindowState() == wsMaximized;
}

bool TqSkinProvider::IsMinimized() const {
  return FForm && FForm->WindowState() == wsMinimized;
}

bool TqSkinProvider::CanMaximize() const {
  return MinMaxShown() && FBorderIcons.Contains(biMaximize) && !IsMaximized();
}

bool TqSkinProvider::CanMinimize() const {
  return MinMaxShown() && FBorderIcons.Contains(biMinimize) && !IsMinimized();
}

bool TqSkinProvider::CanRestore() const {
  // A minimised window comes back whatever its maximise button says.
  return MinMaxShown() && ((FBorderIcons.Contains(biMaximize) && IsMaximized()) || IsMinimized());
}

TqTitleSlots TqSkinProvider::TitleSlots() const {
  TqTitleSlotInput in;
  in.SystemMenu = FBorderIcons.Contains(biSystemMenu);
  in.MinMaxShown = MinMaxShown();
  in.Help = FBorderIcons.Contains(biHelp);
  in.CloseImage = UsableButtonMask(FClose.MaskIndex);
  in.MaxImage = UsableButtonMask(MaxButtonImage());
  in.MinImage = UsableButtonMask(FMin.MaskIndex);
  in.HelpImage = UsableButtonMask(FHelp.MaskIndex);
  return LayTitleSlots(in);
}

// The maximise slot shows the restore image while the form is maximised
// (or minimised), when the skin has one.
int TqSkinProvider::MaxButtonImage() const {
  if ((IsMaximized() || IsMinimized()) && UsableButtonMask(FNormImage)) return FNormImage;
  return FMax.MaskIndex;
}

bool TqSkinProvider::ButtonEnabled(int code) const {
  switch (code) {
    case tbMaximize:
      return CanMaximize() || CanRestore();
    case tbMinimize:
      return CanMinimize();
    default:
      return true;
  }
}

TqTitleButton* TqSkinProvider::ButtonOf(int code) {
  switch (code) {
    case tbClose:
      return &FClose;
    case tbMaximize:
      return &FMax;
    case tbMinimize:
      return &FMin;
    case tbHelp:
      return &FHelp;
    default:
      return nullptr;
  }
}

const TqTitleButton& TqSkinProvider::Button(int code) const {
  static const TqTitleButton none;
  const TqTitleButton* b = const_cast<TqSkinProvider*>(this)->ButtonOf(code);
  return b ? *b : none;
}

// ---- the cache

void TqSkinProvider::PrepareCache() {
  if (!BGChanged || !FForm) return;
  TBitmap* cache = CacheBmp();
  const TqFormGeometry g = Geometry();
  FRegionChanged = true;
  try {
    if (cache->Width() != g.W || cache->Height() != g.H) cache->SetSize(std::max(0, g.W), std::max(0, g.H));
    BGChanged = false;
    if (cache->Empty() || !SectionIndexValid(FStyle->SkinIndex)) return;
    PaintFrame(cache, g);
    if (g.Bordered) {
      const TqCacheInfo self{cache, g.ClientOffsetX(), g.ClientOffsetY(), true};
      const TSection title = Section("FORMTITLE");
      if (title.Index >= 0)
        PaintItem(title.Index, title.Name, self, true, FFormActive, g.TitleStrip(), {0, 0}, cache);
      if (TBitmap* bar = MaskBitmap(FStyle->FindImage("TITLEBAR"))) {
        const int width = (bar->Width() / 9) * 2 + TitleSlots().VisibleCount * g.ButtonWidth;
        PaintBordersMask(cache, bar, FFormActive, {g.W - width, 0, g.W, g.CaptionBottom()}, true);
      }
      PaintMenuLine(cache, g);
      PaintIcon(cache, g);
      PaintTitleButtons(cache, g);
      PaintCaption(cache, g);
    }
    cache->PixelsChanged();
  } catch (...) {
    // A paint never raises: what is there stays, and the next change paints again.
  }
}

// The FORM section over the whole window with its border mask, whose key
// colour is cut out of the frame's region.
void TqSkinProvider::PaintFrame(TBitmap* cache, const TqFormGeometry& g) {
  const TqItemLook look = SectionItemLook(FStyle->SkinIndex, FStyle->SkinSection(), FFormActive);
  const TRect whole{0, 0, g.W, g.H};
  PaintBackgroundLook(look.Background, TqCacheInfo{}, whole, {0, 0}, cache);
  FFrameRegion.Reset(CreateRectRgnIndirect(whole));
  if (look.BorderMask && g.Bordered)
    PaintBordersMaskRegion(cache, look.BorderMask, FFormActive, false, look.BorderTransparentColor,
                           FFrameRegion.Get());
}

void TqSkinProvider::PaintIcon(TBitmap* cache, const TqFormGeometry& g) {
  const TRect r = g.IconRect();
  DrawIconEx(cache->Canvas().Handle(), r.Left, r.Top, FForm->IconHandle(), r.Width(), r.Height());
}

void TqSkinProvider::PaintTitleButtons(TBitmap* cache, const TqFormGeometry& g) {
  // The background of every slot, kept to repaint one button alone.
  const TqTitleSlots slots = TitleSlots();
  const int width = std::min(g.W, slots.VisibleCount * (g.ButtonWidth + 1) + g.M.FW);
  FButtonsBGRect = {g.W - width, 0, g.W, std::min(g.H, g.TopBorderHeight())};
  FButtonsBG->SetSize(FButtonsBGRect.Width(), FButtonsBGRect.Height());
  BitBlt(FButtonsBG->Canvas().Handle(), 0, 0, FButtonsBGRect.Width(), FButtonsBGRect.Height(), *cache,
         FButtonsBGRect.Left, 0, SRCCOPY);
  const std::pair<TqTitleButton*, int> buttons[] = {
      {&FClose, slots.Close}, {&FMax, slots.Max}, {&FMin, slots.Min}, {&FHelp, slots.Help}};
  for (auto [button, slot] : buttons) button->Rect = g.SlotRect(slot);
  for (int code : {int(tbClose), int(tbMaximize), int(tbMinimize), int(tbHelp)})
    if (!ButtonOf(code)->Rect.IsEmpty()) PaintTitleButton(cache, code);
}

// One button into the cache over the background kept for it: a button
// that is not available now is drawn faded, as an inactive form's are.
void TqSkinProvider::PaintTitleButton(TBitmap* cache, int code) {
  TqTitleButton* b = ButtonOf(code);
  if (!b || b->Rect.IsEmpty()) return;
  const TRect& r = b->Rect;
  BitBlt(cache->Canvas().Handle(), r.Left, r.Top, r.Width(), r.Height(), *FButtonsBG,
         r.Left - FButtonsBGRect.Left, r.Top - FButtonsBGRect.Top, SRCCOPY);
  const int image = code == tbMaximize ? MaxButtonImage() : b->MaskIndex;
  TBitmap* mask = MaskBitmap(image);
  if (!mask) return;
  const bool enabled = ButtonEnabled(code);
  const int state = enabled ? std::clamp(b->State, 0, 2) : 0;
  const int blend = state > 0 || (FFormActive && enabled) ? 1 : 2;
  PaintBlendGlyph(cache, mask, r.TopLeft(), blend, MaskTable[size_t(image)].TransparentColor, state);
}

void TqSkinProvider::PaintCaption(TBitmap* cache, const TqFormGeometry& g) {
  const String caption = FForm->Caption();
  FCaption = caption;
  if (caption.empty()) return;
  TCanvas& canvas = cache->Canvas();
  canvas.Font().Assign(FForm->Font());
  TFontStyles bold = canvas.Font().Style();
  bold.Include(fsBold);
  canvas.Font().SetStyle(bold);
  const TRect icon = g.IconRect();
  const int available = g.W - icon.Right - TitleSlots().VisibleCount * g.ButtonWidth - 16;
  if (available <= 0) return;
  String shown;
  CutTextToWidth(&canvas, caption, available, shown);
  const int left = icon.Width() + g.M.FW + 4;
  TRect r{left, g.M.FH, left + available, g.M.CAP};
  const TSection title = Section("FORMTITLE");
  DrawSkinText(&canvas, shown, FForm->Enabled(), FFormActive, title.Index, DT_NOPREFIX | DT_SINGLELINE, r);
}

// The menu line: its section over the rows, kept as the background of the
// items, then each top-level item where the platform lays it out.
void TqSkinProvider::PaintMenuLine(TBitmap* cache, const TqFormGeometry& g) {
  const TRect line = g.MenuLine();
  if (line.IsEmpty() || !FForm->HandleAllocated()) return;
  const HWND h = FForm->HandleValue();
  const int top = g.CaptionBottom();
  const TRect rows{0, top, g.W, top + g.MH() * g.MenuRows + 1};
  const TSection section = Section("MENULINE");
  const TqCacheInfo self{cache, g.ClientOffsetX(), g.ClientOffsetY(), true};
  if (section.Index >= 0)
    PaintItem(section.Index, section.Name, self, true, FFormActive, rows, {0, top}, cache);
  FMenuLineBG->SetSize(rows.Width(), rows.Height());
  BitBlt(FMenuLineBG->Canvas().Handle(), 0, 0, rows.Width(), rows.Height(), *cache, 0, top, SRCCOPY);
  const HMENU menu = GetMenu(h);
  TCanvas& canvas = cache->Canvas();
  canvas.Font().Assign(TFont());
  for (int i = 0, n = GetMenuItemCount(menu); i < n; ++i) {
    TRect screen;
    if (!GetMenuItemRect(h, menu, UINT(i), &screen)) break;
    const TRect r = WindowRectOf(h, screen);
    MENUITEMINFO info;
    info.fMask = MIIM_STATE | MIIM_STRING | MIIM_ID;
    if (!GetMenuItemInfo(menu, UINT(i), true, &info)) break;
    TMenuItem* item = MenuItemOfCommand(info.wID);
    if (item && item->OnAdvancedDrawItem) {
      item->AdvancedDrawItem(&canvas, r, {}, true);
      continue;
    }
    TRect text = r;
    DrawSkinText(&canvas, info.dwTypeData, !(info.fState & MFS_GRAYED), false, section.Index,
                 DT_CENTER | DT_SINGLELINE | DT_VCENTER, text);
  }
}

// ---- copies to the window

void TqSkinProvider::UpdateRegion(const TqFormGeometry& g) {
  if (!FRegionChanged || !FForm->HandleAllocated()) return;
  FRegionChanged = false;
  HRGN rgn = FFrameRegion ? DuplicateRgn(FFrameRegion.Get()) : CreateRectRgn(0, 0, g.W, g.H);
  if (g.Bordered) {
    const int titleIndex = FindSectionIndex("FORMTITLE");
    if (TBitmap* mask = MaskBitmap(FindMaskIndex(titleIndex, "FORMTITLE", "BORDERSMASK"))) {
      TAOR cutouts;
      CollectCornerRects(cutouts, mask, g.W);
      for (const TRect& c : cutouts) {
        TOwnedRgn cut(c);
        CombineRgn(rgn, rgn, cut.Get(), RGN_DIFF);
      }
    }
  }
  // The frame is painted right after: nothing else needs painting again.
  SetWindowRgn(FForm->HandleValue(), rgn, false);
}

void TqSkinProvider::PaintNonClient(HDC dc) {
  PrepareCache();
  TBitmap* cache = CacheBmp();
  const TqFormGeometry g = Geometry();
  if (cache->Empty()) return;
  const int t = g.CaptionBottom() + g.MH() * g.MenuRows * g.ML();
  const int top = t + g.ML();
  const TRect bands[] = {{0, 0, g.W, top},
                         {0, top, g.M.FW, g.H},
                         {g.M.FW, g.H - g.M.FH, g.W, g.H},
                         {g.W - g.M.FW, top, g.W, g.H - g.M.FH}};
  for (const TRect& b : bands)
    if (!b.IsEmpty()) BitBlt(dc, b.Left, b.Top, b.Width(), b.Height(), *cache, b.Left, b.Top, SRCCOPY);
  PaintHotMenuItem(dc, g);
}

// The item of the menu line that the menu loop holds open or hot.
void TqSkinProvider::PaintHotMenuItem(HDC dc, const TqFormGeometry& g) {
  if (!g.MenuLineVisible()) return;
  TMenuTrackState state;
  const HWND h = FForm->HandleValue();
  if (!GetMenuTrackState(&state) || !state.MenuBar || state.Owner != h || state.BarItem < 0) return;
  const HMENU menu = GetMenu(h);
  TRect screen;
  MENUITEMINFO info;
  info.fMask = MIIM_STATE | MIIM_STRING;
  if (!GetMenuItemRect(h, menu, UINT(state.BarItem), &screen) ||
      !GetMenuItemInfo(menu, UINT(state.BarItem), true, &info))
    return;
  const TRect r = WindowRectOf(h, screen);
  if (r.IsEmpty()) return;
  TBitmap item(r.Width(), r.Height(), pf24bit);
  BitBlt(item.Canvas().Handle(), 0, 0, r.Width(), r.Height(), *CacheBmp(), r.Left, r.Top, SRCCOPY);
  const TRect local{0, 0, r.Width(), r.Height()};
  const TSection hot = Section("MENUITEM");
  if (hot.Index >= 0) {
    PaintItem(hot.Index, hot.Name, TqCacheInfo{&item, 0, 0, true}, true, 1, local, {0, 0}, &item);
  } else {
    item.Canvas().Brush().SetColor(clHighlight);
    item.Canvas().FillRect(local);
    item.Canvas().Font().SetColor(clHighlightText);
  }
  TRect text = local;
  DrawSkinText(&item.Canvas(), info.dwTypeData, !(info.fState & MFS_GRAYED), true, hot.Index,
               DT_CENTER | DT_SINGLELINE | DT_VCENTER, text);
  BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), item, 0, 0, SRCCOPY);
}

void TqSkinProvider::PaintClient(TMessage& m) {
  const HWND h = FForm->HandleValue();
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  if (!dc) return;
  try {
    PrepareCache();
    TRect client;
    GetClientRectInWindow(h, &client);
    BitBlt(dc, 0, 0, client.Width(), client.Height(), *CacheBmp(), client.Left, client.Top, SRCCOPY);
    // The form's own painting (OnPaint) and its window-less controls, over the picture.
    TMessage paint{WM_PAINT, reinterpret_cast<intptr_t>(dc), 0, 0};
    PassOn(paint);
  } catch (...) {
    EndPaint(h, &ps);
    throw;
  }
  EndPaint(h, &ps);
  m.Result = 0;
}

void TqSkinProvider::AnswerGetCache() {
  PrepareCache();
  TRect client{0, 0, 0, 0};
  if (FForm->HandleAllocated())
    GetClientRectInWindow(FForm->HandleValue(), &client);
  else
    client = Geometry().Client();
  ParentCache = {CacheBmp(), client.Left, client.Top, !CacheBmp()->Empty()};
}

void TqSkinProvider::RepaintTitleButton(int code) {
  TqTitleButton* b = ButtonOf(code);
  if (!b || b->Rect.IsEmpty() || !FForm->HandleAllocated()) return;
  if (BGChanged) {
    InvalidateFrame();
    return;
  }
  TBitmap* cache = CacheBmp();
  PaintTitleButton(cache, code);
  cache->PixelsChanged();
  if (!FShowsSkin) return;
  const HWND h = FForm->HandleValue();
  HDC dc = GetWindowDC(h);
  if (!dc) return;
  const TRect& r = b->Rect;
  BitBlt(dc, r.Left, r.Top, r.Width(), r.Height(), *cache, r.Left, r.Top, SRCCOPY);
  ReleaseDC(h, dc);
}

}  // namespace velmora
