// A sheet per skin: an active and an inactive window with a menu line,
// editors and scroll bars, and the title buttons' states enlarged.
#include "tools/skingen/Preview.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "graphics/qGraphUtils.h"
#include "platform/controls/HeadlessSession.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TForm.h"
#include "platform/graphics/OwnedRgn.h"
#include "platform/graphics/PngCodec.h"
#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TCanvas.h"
#include "skin/qMaskData.h"
#include "skin/qSectionPaint.h"
#include "skin/qSkinManager.h"
#include "tools/skingen/SkinGen.h"

namespace velmora::skingen {

namespace {

// The window's geometry (the platform's metrics).
constexpr int kFrame = 4, kCaption = 19, kTitle = kFrame + kCaption, kMenuRow = 18;
constexpr int kBar = 16, kMinSlider = 14, kMenuMargin = 4, kMenuButton = 19;
constexpr TColor kDesk = 0x9C938A;  // behind the windows: RGB(138, 147, 156)
constexpr TColor kKey = 0xFF00FF;

TBitmap* Mask(int section, const char* name, const char* key) {
  const int i = FindMaskIndex(section, name, key);
  return MaskIndexValid(i) ? MaskTable[size_t(i)].Bmp.get() : nullptr;
}

void Copy(TBitmap* dst, int x, int y, TBitmap* src, const TRect& from) {
  for (int r = from.Top; r < from.Bottom; ++r) {
    if (y + r - from.Top < 0 || y + r - from.Top >= dst->Height()) continue;
    for (int c = from.Left; c < from.Right; ++c) {
      const int dx = x + c - from.Left;
      if (dx < 0 || dx >= dst->Width()) continue;
      std::copy_n(src->ScanLine(r) + 3 * c, 3, dst->ScanLine(y + r - from.Top) + 3 * dx);
    }
  }
}

// Only the pixels of src inside region go to dst.
void CopyInside(TBitmap* dst, int x, int y, TBitmap* src, HRGN region) {
  for (int r = 0; r < src->Height(); ++r)
    for (int c = 0; c < src->Width(); ++c)
      if (PtInRegion(region, c, r)) Copy(dst, x + c, y + r, src, Rect(c, r, c + 1, r + 1));
}

void Fill(TBitmap* b, const TRect& r, TColor c) {
  b->Canvas().Brush().SetStyle(bsSolid);
  b->Canvas().Brush().SetColor(c);
  b->Canvas().FillRect(r);
}

int Nearest(double v) {
  return int(std::nearbyint(v));
}

// ---- a form's window

enum TButton { btNone, btClose, btMax, btMin, btHelp };

struct TWindow {
  int W = 0, H = 0;
  bool Active = true, Maximised = false, Help = false;
  String Caption;
  std::vector<String> Menu;
  int Selected = -1;  // the menu item shown selected
  TButton Hot = btNone;
  int HotState = 1;  // 1 hot, 2 pressed
};

class TWindowPainter {
 public:
  explicit TWindowPainter(const TWindow& w) : FW(w) {
    FForm = FindSectionIndex("FORM");
    FTitle = FindSectionIndex("FORMTITLE");
    FClose = Mask(FForm, "FORM", "BICONCLOSE");
    FBtw = FClose ? FClose->Width() / 3 : 21;
    FBth = FClose ? FClose->Height() / 2 : 21;
  }

  // The window's picture and its region.
  std::unique_ptr<TBitmap> Paint(TOwnedRgn& region) {
    auto cache = std::make_unique<TBitmap>(FW.W, FW.H, pf24bit);
    const int state = FW.Active ? 1 : 0, menu = FW.Menu.empty() ? 0 : kMenuRow;
    PaintItem(FForm, "FORM", TqCacheInfo{}, false, state, Rect(0, 0, FW.W, FW.H), {0, 0}, cache.get());
    const TqCacheInfo self{cache.get(), kFrame, kTitle + menu, true};
    PaintItem(FTitle, "FORMTITLE", self, true, state, Rect(0, 0, FW.W, kTitle), {0, 0}, cache.get());
    if (TBitmap* bar = Mask(FForm, "FORM", "TITLEBAR"))
      PaintBordersMask(cache.get(), bar, state,
                       Rect(FW.W - (bar->Width() / 9 * 2 + Buttons() * FBtw), 0, FW.W, kTitle), true);
    if (menu > 0) PaintMenuLine(cache.get(), self, state);
    PaintIcon(cache.get());
    PaintButtons(cache.get());
    PaintCaption(cache.get());
    region = TOwnedRgn(0, 0, FW.W, FW.H);
    TAOR cuts;
    if (TBitmap* title = Mask(FTitle, "FORMTITLE", "BORDERSMASK")) CollectCornerRects(cuts, title, FW.W);
    for (const TRect& r : cuts) {
      TOwnedRgn cut(r);
      CombineRgn(region.Get(), region.Get(), cut.Get(), RGN_DIFF);
    }
    return cache;
  }

  // Client coordinates to the window's.
  TPoint ClientOrigin() const { return {kFrame, kTitle + (FW.Menu.empty() ? 0 : kMenuRow + 1)}; }

 private:
  int Buttons() const { return 3 + (FW.Help ? 1 : 0); }

  void PaintMenuLine(TBitmap* cache, const TqCacheInfo& self, int state) {
    const int line = FindSectionIndex("MENULINE"), item = FindSectionIndex("MENUITEM");
    const TRect band = Rect(0, kTitle, FW.W, kTitle + kMenuRow + 1);
    PaintItem(line, "MENULINE", self, true, state, band, {0, kTitle}, cache);
    TBitmap behind(FW.W, kMenuRow + 1, pf24bit);
    Copy(&behind, 0, 0, cache, band);
    const TqCacheInfo lineBG{&behind, 0, 0, true};
    int x = kFrame;
    for (size_t i = 0; i < FW.Menu.size(); ++i) {
      TCanvas& c = cache->Canvas();
      const int slot = c.TextExtent(FW.Menu[i]).cx + kMenuMargin + 5 + kMenuButton - 6;
      TBitmap cell(slot, kMenuRow, pf24bit);
      const bool selected = int(i) == FW.Selected;
      PaintItem(item, "MENUITEM", lineBG, true, selected ? 1 : 0, Rect(0, 0, slot, kMenuRow), {x, 0}, &cell);
      TRect text = Rect(kMenuMargin, 0, slot - kMenuMargin, kMenuRow);
      DrawSkinText(&cell.Canvas(), FW.Menu[i], true, selected, line, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                   text);
      Copy(cache, x, kTitle, &cell, Rect(0, 0, slot, kMenuRow));
      x += slot;
    }
  }

  // A small window picture of our own for the title's icon.
  void PaintIcon(TBitmap* cache) {
    TCanvas& c = cache->Canvas();
    Fill(cache, Rect(kFrame + 1, kFrame + 2, kFrame + 15, kFrame + 14), RGB(70, 110, 180));
    Fill(cache, Rect(kFrame + 2, kFrame + 5, kFrame + 14, kFrame + 13), RGB(245, 247, 250));
    Fill(cache, Rect(kFrame + 3, kFrame + 7, kFrame + 9, kFrame + 8), RGB(160, 170, 185));
    Fill(cache, Rect(kFrame + 3, kFrame + 9, kFrame + 12, kFrame + 10), RGB(160, 170, 185));
    (void)c;
  }

  void PaintButtons(TBitmap* cache) {
    const struct {
      TButton Button;
      const char* Key;
    } slots[] = {{btClose, "BICONCLOSE"},
                 {btMax, FW.Maximised ? "BICONNORM" : "BICONMAX"},
                 {btMin, "BICONMIN"},
                 {btHelp, "BICONHELP"}};
    for (int k = 1; k <= Buttons(); ++k) {
      TBitmap* mask = Mask(FForm, "FORM", slots[k - 1].Key);
      if (!mask) continue;
      const int st = FW.Hot == slots[k - 1].Button ? FW.HotState : 0;
      const TPoint at{FW.W - kFrame - k * (FBtw + 1), (kCaption + kFrame - FBth) / 2};
      PaintBlendGlyph(cache, mask, at, st > 0 || FW.Active ? 1 : 2, kKey, st);
    }
  }

  void PaintCaption(TBitmap* cache) {
    TCanvas& c = cache->Canvas();
    c.Font().SetStyle(TFontStyles{fsBold});
    const int left = 16 + kFrame + 4, width = FW.W - (kFrame + 16) - Buttons() * FBtw - 16;
    String text;
    CutTextToWidth(&c, FW.Caption, width, text);
    TRect r = Rect(left, kFrame, left + width, kCaption);
    DrawSkinText(&c, text, true, FW.Active, FTitle, 0, r);
    c.Font().SetStyle(TFontStyles{});
  }

  const TWindow& FW;
  int FForm = -1, FTitle = -1;
  TBitmap* FClose = nullptr;
  int FBtw = 21, FBth = 21;
};

// ---- scroll bars

struct TBar {
  bool Vertical = true;
  int Min = 0, Max = 100, Page = 20, Position = 30;
  int State[5] = {0, 0, 0, 0, 0};  // buttons, track parts, slider
};

void PaintScrollBar(TBitmap* dst, const TRect& at, const TBar& bar) {
  const int w = at.Width(), h = at.Height(), len = bar.Vertical ? h : w, t = len - 2 * kBar;
  const int size =
      bar.Page == 0
          ? kMinSlider
          : Nearest(std::max(double(t) / (bar.Max - bar.Min + bar.Page) * bar.Page, double(kMinSlider)));
  const int centre =
      kBar + size / 2 + Nearest(double(t - size) / (bar.Max - bar.Min) * (bar.Position - bar.Min));
  auto span = [&](int a, int b) { return bar.Vertical ? Rect(0, a, w, b) : Rect(a, 0, b, h); };
  const char* names[5] = {
      bar.Vertical ? "SCROLLBTNTOP" : "SCROLLBTNLEFT", bar.Vertical ? "SCROLLBTNBOTTOM" : "SCROLLBTNRIGHT",
      bar.Vertical ? "SCROLLBAR1V" : "SCROLLBAR1H", bar.Vertical ? "SCROLLBAR2V" : "SCROLLBAR2H",
      bar.Vertical ? "SCROLLSLIDERV" : "SCROLLSLIDERH"};
  const TRect rects[5] = {span(0, kBar), span(len - kBar, len), span(0, centre), span(centre, len),
                          span(centre - size / 2, centre - size / 2 + size)};
  TBitmap work(w, h, pf24bit);
  for (int part = 2; part <= 3; ++part)
    PaintItem(FindSectionIndex(names[part]), names[part], TqCacheInfo{}, true, bar.State[part], rects[part],
              {at.Left + rects[part].Left, at.Top + rects[part].Top}, &work);
  const TqCacheInfo self{&work, 0, 0, true};
  for (int part : {0, 1, 4}) {
    const int section = FindSectionIndex(names[part]);
    const TRect& r = rects[part];
    PaintItem(section, names[part], self, true, bar.State[part], r, {r.Left, r.Top}, &work);
    if (TBitmap* glyph = Mask(section, names[part], "GLYPHMASK")) {
      const int shift = part == 4 && bar.State[4] == 2 ? 1 : 0;
      DrawGlyphMask(&work, glyph,
                    {r.Left + (r.Width() - glyph->Width() / 3) / 2 + shift,
                     r.Top + (r.Height() - glyph->Height() / 2) / 2 + shift},
                    kKey, bar.State[part]);
    }
  }
  Copy(dst, at.Left, at.Top, &work, Rect(0, 0, w, h));
}

// ---- editors

struct TEditor {
  const char* Section = "TqEdit";
  int State = 0;  // 0 normal, 1 hot, 2 focused
  std::vector<String> Lines;
  bool Caret = false;
};

void PaintEditor(TBitmap* dst, const TRect& at, const TEditor& e, TBar* bar = nullptr) {
  const int section = FindSectionIndex(e.Section);
  if (section < 0) return;
  const TqGeneralData& row = GeneralTable[size_t(section)];
  const int w = at.Width(), h = at.Height();
  const TColor face = e.State == 2 ? row.SelectionColor : row.PaintingColor;
  TBitmap b(w, h, pf24bit);
  Fill(&b, Rect(0, 0, w, h), face);
  TOwnedRgn region(0, 0, w, h);
  if (TBitmap* mask = Mask(section, e.Section, "BORDERSMASK"))
    PaintBordersMaskRegion(&b, mask, e.State, false, kKey, region.Get());
  TCanvas& c = b.Canvas();
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(row.FontColor);
  const int line = c.TextExtent("Wg").cy, top = e.Lines.size() > 1 ? 5 : (h - line) / 2;
  for (size_t i = 0; i < e.Lines.size(); ++i) c.TextOut(6, top + int(i) * line, e.Lines[i]);
  if (e.Caret && !e.Lines.empty())
    Fill(&b,
         Rect(6 + c.TextExtent(e.Lines.back()).cx + 1, top, 7 + c.TextExtent(e.Lines.back()).cx + 1,
              top + line),
         row.FontColor);
  if (TBitmap* glyph = Mask(section, e.Section, "GLYPHMASK")) {
    // The drop-down button: the glyph's state over the face.
    const int gw = glyph->Width() / 3, gh = glyph->Height() / 2, st = e.State == 2 ? 0 : e.State;
    TBitmap button(gw, gh, pf24bit);
    Fill(&button, Rect(0, 0, gw, gh), face);
    DrawMaskPart(Rect(0, 0, gw, gh), Rect(st * gw, 0, st * gw + gw, gh), &button, glyph);
    Copy(&b, w - gw - 3, (h - gh) / 2, &button, Rect(0, 0, gw, gh));
  }
  if (bar) PaintScrollBar(&b, Rect(w - 3 - kBar, 3, w - 3, h - 3), *bar);
  CopyInside(dst, at.Left, at.Top, &b, region.Get());
}

// ---- the sheet

void PaintClient(TBitmap* win, TPoint o, bool active) {
  auto r = [&](int x, int y, int w, int h) { return Rect(o.X + x, o.Y + y, o.X + x + w, o.Y + y + h); };
  PaintEditor(win, r(12, 12, 150, 21), {"TqEdit", 0, {"Edit"}});
  PaintEditor(win, r(12, 41, 150, 21), {"TqEdit", active ? 1 : 0, {"Hot edit"}});
  PaintEditor(win, r(12, 70, 150, 21), {"TqEdit", active ? 2 : 0, {"Focused"}, active});
  PaintEditor(win, r(12, 99, 150, 21), {"TqComboBox", 0, {"Combo box"}});
  TBar memoBar;
  memoBar.Position = 25, memoBar.Page = 60;
  PaintEditor(win, r(174, 12, 150, 108),
              {"TqMemo",
               0,
               {"A memo of several", "lines, scrolled by", "a skinned bar laid", "over its own.", "",
                "Its track, buttons", "and slider come", "from the skin."}},
              &memoBar);
  if (!active) return;
  TBar hot;
  hot.Position = 60, hot.Page = 40, hot.State[4] = 1, hot.State[2] = hot.State[3] = 1;
  PaintScrollBar(win, r(336, 12, kBar, 108), hot);
  TBar paged;
  paged.Vertical = false, paged.Position = 40, paged.Page = 30, paged.State[2] = 2, paged.State[3] = 1;
  PaintScrollBar(win, r(12, 132, 170, kBar), paged);
  TBar pressed;
  pressed.Vertical = false, pressed.Position = 70, pressed.Page = 30, pressed.State[4] = 2,
  pressed.State[1] = 1;
  pressed.State[2] = pressed.State[3] = 1;
  PaintScrollBar(win, r(190, 132, 162, kBar), pressed);
}

void PlaceWindow(TBitmap* sheet, int x, int y, const TWindow& w, bool content) {
  TWindowPainter painter(w);
  TOwnedRgn region;
  auto win = painter.Paint(region);
  if (content) PaintClient(win.get(), painter.ClientOrigin(), w.Active);
  CopyInside(sheet, x, y, win.get(), region.Get());
}

// The right end of a small window's title, enlarged.
void PlaceTitleEnd(TBitmap* sheet, int x, int y, TWindow w, const String& label) {
  constexpr int kWidth = 104, kZoom = 2;
  w.W = 220, w.H = kTitle + 8;
  TBitmap small(w.W, w.H, pf24bit);
  Fill(&small, Rect(0, 0, w.W, w.H), kDesk);
  PlaceWindow(&small, 0, 0, w, false);
  for (int r = 0; r < kTitle + 2; ++r)
    for (int c = 0; c < kWidth; ++c)
      for (int k = 0; k < kZoom * kZoom; ++k)
        Copy(sheet, x + c * kZoom + k % kZoom, y + r * kZoom + k / kZoom, &small,
             Rect(w.W - kWidth + c, r, w.W - kWidth + c + 1, r + 1));
  TCanvas& cv = sheet->Canvas();
  cv.Brush().SetStyle(bsClear);
  cv.Font().SetColor(clWhite);
  cv.TextOut(x, y + (kTitle + 2) * kZoom + 2, label);
}

std::unique_ptr<TBitmap> Sheet(const std::string& skin) {
  constexpr int kMargin = 16, kBigW = 380, kSmallW = 250, kH = 224;
  auto sheet = std::make_unique<TBitmap>(kMargin * 3 + kBigW + kSmallW, 470, pf24bit);
  Fill(sheet.get(), Rect(0, 0, sheet->Width(), sheet->Height()), kDesk);
  const std::vector<String> menu{"File", "Edit", "View", "Help"};
  TWindow active;
  active.W = kBigW, active.H = kH, active.Caption = skin + ": the active form", active.Menu = menu;
  active.Selected = 1;
  PlaceWindow(sheet.get(), kMargin, kMargin, active, true);
  TWindow inactive = active;
  inactive.W = kSmallW, inactive.Active = false, inactive.Caption = "An inactive form",
  inactive.Selected = -1;
  PlaceWindow(sheet.get(), 2 * kMargin + kBigW, kMargin, inactive, true);
  struct TVariant {
    const char* Label;
    TButton Hot;
    int State;
    bool Active, Maximised, Help;
  };
  const TVariant variants[] = {
      {"active", btNone, 0, true, false, false},
      {"minimise hot", btMin, 1, true, false, false},
      {"maximise hot", btMax, 1, true, false, false},
      {"close hot", btClose, 1, true, false, false},
      {"close pressed", btClose, 2, true, false, false},
      {"maximise pressed", btMax, 2, true, false, false},
      {"inactive", btNone, 0, false, false, false},
      {"maximised: restore hot", btMax, 1, true, true, false},
      {"help hot", btHelp, 1, true, false, true},
  };
  for (size_t i = 0; i < std::size(variants); ++i) {
    const TVariant& v = variants[i];
    TWindow w;
    w.Caption = "Title", w.Hot = v.Hot, w.HotState = v.State, w.Active = v.Active, w.Maximised = v.Maximised;
    w.Help = v.Help;
    PlaceTitleEnd(sheet.get(), kMargin + int(i % 3) * 224, kH + 2 * kMargin + int(i / 3) * 72, w, v.Label);
  }
  return sheet;
}

// The title buttons of one skin, enlarged: a column per button, rows of
// normal, hot, pressed and the inactive form's normal, each on its title.
constexpr int kTileZoom = 2, kTileW = 23, kTileH = kTitle, kLabelW = 64;

void PlaceButtonTiles(TBitmap* sheet, int x, int y) {
  const struct {
    TButton Button;
    int Slot;
    bool Restore;
  } icons[] = {
      {btMin, 3, false}, {btMax, 2, false}, {btMax, 2, true}, {btClose, 1, false}, {btHelp, 4, false}};
  for (int row = 0; row < 4; ++row)
    for (size_t col = 0; col < std::size(icons); ++col) {
      TWindow w;
      w.W = 140, w.H = kTitle + 4, w.Help = true, w.Maximised = icons[col].Restore, w.Active = row < 3;
      w.Hot = row > 0 && row < 3 ? icons[col].Button : btNone, w.HotState = row;
      TBitmap small(w.W, w.H, pf24bit);
      Fill(&small, Rect(0, 0, w.W, w.H), kDesk);
      PlaceWindow(&small, 0, 0, w, false);
      const int left = w.W - kFrame - icons[col].Slot * 22 - 1;
      for (int r = 0; r < kTileH; ++r)
        for (int c = 0; c < kTileW; ++c)
          for (int k = 0; k < kTileZoom * kTileZoom; ++k)
            Copy(sheet, x + int(col) * (kTileW * kTileZoom + 4) + c * kTileZoom + k % kTileZoom,
                 y + row * (kTileH * kTileZoom + 4) + r * kTileZoom + k / kTileZoom, &small,
                 Rect(left + c, r, left + c + 1, r + 1));
    }
}

std::unique_ptr<TBitmap> ButtonSheet(TqSkinManager* manager) {
  const int blockW = 5 * (kTileW * kTileZoom + 4), blockH = 4 * (kTileH * kTileZoom + 4);
  const auto skins = ShippedSkinNames();
  auto sheet =
      std::make_unique<TBitmap>(kLabelW + int(skins.size()) * (blockW + 12) + 4, blockH + 40, pf24bit);
  Fill(sheet.get(), Rect(0, 0, sheet->Width(), sheet->Height()), kDesk);
  TCanvas& c = sheet->Canvas();
  c.Brush().SetStyle(bsClear);
  c.Font().SetColor(clWhite);
  const char* rows[] = {"normal", "hot", "pressed", "inactive"};
  for (int row = 0; row < 4; ++row) c.TextOut(8, 28 + row * (kTileH * kTileZoom + 4) + 16, rows[row]);
  for (size_t i = 0; i < skins.size(); ++i) {
    manager->SetSkinName(skins[i]);
    const int x = kLabelW + int(i) * (blockW + 12);
    c.TextOut(x, 8, skins[i]);
    PlaceButtonTiles(sheet.get(), x, 28);
  }
  return sheet;
}

}  // namespace

void WritePreviews(const std::string& root, const std::string& dir) {
  THeadlessSession session;
  auto* host = new TForm(Application);
  auto* manager = new TqSkinManager(host);
  // A relative skin directory would be taken from the program's folder.
  manager->SetSkinDirectory(std::filesystem::absolute(root + "/skins").lexically_normal().string());
  for (const std::string& skin : ShippedSkinNames()) {
    manager->SetSkinName(skin);
    if (FindSectionIndex("FORM") < 0) throw std::runtime_error("skin " + skin + " did not load");
    SavePng(*Sheet(skin), dir + "/window-" + skin + ".png");
  }
  SavePng(*ButtonSheet(manager), dir + "/title-buttons.png");
  delete host;
  SkinData.Shutdown();
}

}  // namespace velmora::skingen
