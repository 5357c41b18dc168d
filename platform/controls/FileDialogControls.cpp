#include <algorithm>

#include "platform/base/Properties.h"
#include "platform/controls/FileDialogs_p.h"

namespace velmora {

namespace {

void AppendUtf8(String& s, uint32_t cp) {
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void DropLastCodePoint(String& s) {
  while (!s.empty()) {
    const unsigned char c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) return;
  }
}

}  // namespace

// ---- TDialogTextBox

TDialogTextBox::TDialogTextBox(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = {csCaptureMouse, csClickEvents, csOpaque};
  FTabStop = true;
  FColor = clWindow;
  SetParentColor(false);
  FWidth = 121;
  FHeight = 22;
}

void TDialogTextBox::SetText(const String& v) {
  if (v == Text()) return;
  TCustomControl::SetText(v);
  Invalidate();
  if (OnChange) OnChange(this);
}

void TDialogTextBox::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  c.Brush().SetColor(Enabled() ? Color() : clBtnFace);
  c.FillRect(r);
  DrawEdge(c.BlitHandle(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  InflateRect(r, -2, 0);
  c.RequiredState();
  SetBkMode(c.Handle(), TRANSPARENT);
  SetTextColor(c.Handle(), Enabled() ? Font().Color() : clGrayText);
  DrawText(c.Handle(), Text(), &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  if (Focused()) {
    // The insertion point stands after the text.
    TRect t{0, 0, 0, 0};
    DrawText(c.Handle(), Text(), &t, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    const int x = std::min(r.Right - 1, r.Left + t.Width());
    c.Brush().SetColor(Font().Color());
    c.FillRect({x, r.Top + 2, x + 1, r.Bottom - 2});
  }
}

void TDialogTextBox::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_GETDLGCODE:
      m.Result = DLGC_WANTCHARS;
      return;
    case WM_CHAR: {
      if (m.WParam >= 0x80) {  // beyond one byte: straight in
        String s = Text();
        AppendUtf8(s, static_cast<uint32_t>(m.WParam));
        SetText(s);
        return;
      }
      TCustomControl::Dispatch(m);
      const uint32_t ch = static_cast<uint32_t>(m.WParam);
      if (ch == 8) {
        String s = Text();
        DropLastCodePoint(s);
        SetText(s);
      } else if (ch >= 32 && ch != 127) {
        String s = Text();
        AppendUtf8(s, ch);
        SetText(s);
      }
      return;
    }
    case WM_LBUTTONDOWN:
      if (CanFocus() && !Focused()) SetFocus();
      TCustomControl::Dispatch(m);
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      TCustomControl::Dispatch(m);
      return;
    default:
      TCustomControl::Dispatch(m);
  }
}

// ---- TDialogFileList

TDialogFileList::TDialogFileList(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = {csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
  FTabStop = true;
  FColor = clWindow;
  SetParentColor(false);
  FWidth = 200;
  FHeight = 150;
}

void TDialogFileList::CreateParams(TCreateParams& P) {
  TCustomControl::CreateParams(P);
  P.Style |= WS_VSCROLL;
  P.ExStyle |= WS_EX_CLIENTEDGE;
}

int TDialogFileList::ItemHeight() const {
  return 18;
}

int TDialogFileList::VisibleRows() const {
  return std::max(1, ClientHeight() / ItemHeight());
}

TRect TDialogFileList::ItemRect(int i) const {
  const int y = (i - FTopIndex) * ItemHeight();
  return {0, y, ClientWidth(), y + ItemHeight()};
}

void TDialogFileList::SetEntries(std::vector<TFileEntry> Entries, bool Readable) {
  FEntries = std::move(Entries);
  FSelected.assign(FEntries.size(), false);
  FReadable = Readable;
  FItemIndex = FAnchor = -1;
  FTopIndex = 0;
  UpdateScrollBar();
  Invalidate();
  if (OnChange) OnChange(this);
}

std::vector<int> TDialogFileList::SelectedIndexes() const {
  std::vector<int> out;
  for (size_t i = 0; i < FSelected.size(); ++i)
    if (FSelected[i]) out.push_back(static_cast<int>(i));
  return out;
}

void TDialogFileList::SetItemIndex(int v) {
  Select(v, {});
}

void TDialogFileList::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  si.nMax = std::max(0, static_cast<int>(FEntries.size()) - 1);
  si.nPage = static_cast<UINT>(VisibleRows());
  si.nPos = FTopIndex;
  SetScrollInfo(HandleValue(), SB_VERT, &si, true);
}

void TDialogFileList::ScrollTo(int top) {
  top = std::clamp(top, 0, std::max(0, static_cast<int>(FEntries.size()) - VisibleRows()));
  if (top == FTopIndex) return;
  FTopIndex = top;
  UpdateScrollBar();
  Invalidate();
}

void TDialogFileList::MakeVisible(int i) {
  if (i < FTopIndex)
    ScrollTo(i);
  else if (i >= FTopIndex + VisibleRows())
    ScrollTo(i - VisibleRows() + 1);
}

void TDialogFileList::Select(int i, TShiftState shift) {
  const int n = static_cast<int>(FEntries.size());
  if (n == 0) return;
  i = std::clamp(i, 0, n - 1);
  if (FMultiSelect && shift.Contains(ssShift) && FAnchor >= 0) {
    std::fill(FSelected.begin(), FSelected.end(), false);
    for (int k = std::min(FAnchor, i); k <= std::max(FAnchor, i); ++k)
      FSelected[static_cast<size_t>(k)] = true;
  } else if (FMultiSelect && shift.Contains(ssCtrl)) {
    FSelected[static_cast<size_t>(i)] = !FSelected[static_cast<size_t>(i)];
    FAnchor = i;
  } else {
    std::fill(FSelected.begin(), FSelected.end(), false);
    FSelected[static_cast<size_t>(i)] = true;
    FAnchor = i;
  }
  FItemIndex = i;
  MakeVisible(i);
  Invalidate();
  if (OnChange) OnChange(this);
}

void TDialogFileList::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (CanFocus() && !Focused()) SetFocus();
  if (Button != mbLeft || Shift.Contains(ssDouble)) return;
  const int i = FTopIndex + Y / ItemHeight();
  if (Y >= 0 && i < static_cast<int>(FEntries.size())) Select(i, Shift);
}

void TDialogFileList::DblClick() {
  TCustomControl::DblClick();
  if (FItemIndex >= 0 && OnOpen) OnOpen(this);
}

void TDialogFileList::KeyDown(int& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int page = VisibleRows();
  switch (Key) {
    case VK_UP:
      Select(FItemIndex - 1, Shift);
      break;
    case VK_DOWN:
      Select(FItemIndex + 1, Shift);
      break;
    case VK_PRIOR:
      Select(FItemIndex - page, Shift);
      break;
    case VK_NEXT:
      Select(FItemIndex + page, Shift);
      break;
    case VK_HOME:
      Select(0, Shift);
      break;
    case VK_END:
      Select(static_cast<int>(FEntries.size()) - 1, Shift);
      break;
    default:
      return;
  }
  Key = 0;
}

namespace {

void DrawEntryIcon(TCanvas& c, const TRect& r, bool folder) {
  const int x = r.Left + 3, y = r.Top + (r.Height() - 12) / 2;
  if (folder) {
    c.Brush().SetColor(RGB(0xE0, 0xB0, 0x30));
    c.FillRect({x, y + 2, x + 14, y + 12});
    c.FillRect({x, y, x + 6, y + 2});
    c.Brush().SetColor(RGB(0x80, 0x60, 0x10));
    c.FrameRect({x, y + 2, x + 14, y + 12});
  } else {
    c.Brush().SetColor(clWhite);
    c.FillRect({x + 2, y, x + 12, y + 12});
    c.Brush().SetColor(clBtnShadow);
    c.FrameRect({x + 2, y, x + 12, y + 12});
  }
}

}  // namespace

void TDialogFileList::Paint() {
  TCanvas& c = *Canvas();
  const TRect client = ClientRect();
  c.Brush().SetColor(Color());
  c.FillRect(client);
  c.Font().Assign(Font());
  if (!FReadable) {
    TRect r = client;
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    SetTextColor(c.Handle(), clGrayText);
    DrawText(c.Handle(), "This folder cannot be read.", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const int last = std::min(static_cast<int>(FEntries.size()), FTopIndex + VisibleRows() + 1);
  for (int i = FTopIndex; i < last; ++i) {
    const TFileEntry& e = FEntries[static_cast<size_t>(i)];
    const TRect r = ItemRect(i);
    if (!RectVisible(c.BlitHandle(), r)) continue;
    const bool sel = Selected(i);
    c.Brush().SetColor(sel ? clHighlight : Color());
    c.FillRect(r);
    DrawEntryIcon(c, r, e.Folder);
    TRect t{r.Left + 22, r.Top, r.Right - 2, r.Bottom};
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    SetTextColor(c.Handle(), e.Unreadable ? clGrayText : sel ? clHighlightText : Font().Color());
    DrawText(c.Handle(), e.Unreadable ? e.Name + " (cannot be read)" : e.Name, &t,
             DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (i == FItemIndex && Focused()) c.DrawFocusRect(r);
  }
}

void TDialogFileList::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_GETDLGCODE:
      m.Result = DLGC_WANTARROWS;
      return;
    case WM_VSCROLL: {
      const int code = LoWord(m.WParam);
      int top = FTopIndex;
      switch (code) {
        case SB_LINEUP:
          --top;
          break;
        case SB_LINEDOWN:
          ++top;
          break;
        case SB_PAGEUP:
          top -= VisibleRows();
          break;
        case SB_PAGEDOWN:
          top += VisibleRows();
          break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: {
          SCROLLINFO si;
          si.fMask = SIF_TRACKPOS;
          GetScrollInfo(HandleValue(), SB_VERT, &si);
          top = si.nTrackPos;
          break;
        }
        default:
          break;
      }
      ScrollTo(top);
      return;
    }
    case WM_MOUSEWHEEL:
      ScrollTo(FTopIndex - static_cast<int16_t>(HiWord(m.WParam)) / WHEEL_DELTA * 3);
      m.Result = 1;
      return;
    case WM_SIZE:
      TCustomControl::Dispatch(m);
      UpdateScrollBar();
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      TCustomControl::Dispatch(m);
      return;
    default:
      TCustomControl::Dispatch(m);
  }
}

// ---- TDialogPreview

TDialogPreview::TDialogPreview(TComponent* AOwner) : TGraphicControl(AOwner) {
  FWidth = 150;
  FHeight = 150;
}

void TDialogPreview::ShowFile(const String& FileName) {
  try {
    FPicture.LoadFromFile(FileName);
  } catch (const Exception&) {
    FPicture.Assign(nullptr);
  }
  Invalidate();
}

void TDialogPreview::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  c.Brush().SetColor(clBtnFace);
  c.FillRect(r);
  DrawEdge(c.BlitHandle(), &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  if (FPicture.Empty()) {
    c.RequiredState();
    SetBkMode(c.Handle(), TRANSPARENT);
    SetTextColor(c.Handle(), clGrayText);
    DrawText(c.Handle(), "No preview", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  // Scaled down to fit, keeping its shape; a small picture keeps its size.
  const int w = FPicture.Width(), h = FPicture.Height();
  const double scale = std::min({1.0, double(r.Width()) / w, double(r.Height()) / h});
  const int sw = std::max(1, int(w * scale)), sh = std::max(1, int(h * scale));
  const TRect dst = Bounds(r.Left + (r.Width() - sw) / 2, r.Top + (r.Height() - sh) / 2, sw, sh);
  c.StretchDraw(dst, *FPicture.Graphic());
}

VELMORA_REGISTER_CLASS(TDialogTextBox, Publish::Event("OnChange", &TDialogTextBox::OnChange))
VELMORA_REGISTER_CLASS(TDialogFileList)
VELMORA_REGISTER_CLASS(TDialogPreview)

}  // namespace velmora
