// The status bar ("msctls_statusbar32"): parts side by side, each up to a
// right edge (-1: the bar's right end), with a text, a border (sunken, raised
// or none) and an alignment, or drawn by the parent; a simple mode shows one
// text over the whole bar. With SBARS_SIZEGRIP it shows a grip in its
// bottom-right corner, and a press there sizes the top-level window as its
// bottom-right corner does. The bar never moves itself: its parent places it.
//
// Geometry: parts stand 2 pixels below the top, from the bar's bottom up;
// part i runs from the previous right edge + 2 (0 for the first) to its own
// right edge; the last ends before the grip, which is as wide as the bar is
// high less 2 (at most 16), its right and bottom edges the bar's.
#include <algorithm>

#include "platform/windows/CommCtrl_p.h"

namespace velmora::wnd {

namespace {

constexpr int kBorderTop = 2;
constexpr int kBetween = 2;
constexpr int kTextInset = 3;

struct TPart {
  String Text;
  UINT Flags = 0;
  LPARAM Data = 0;  // owner-drawn parts
};

struct TStatusState {
  std::vector<int> Edges{-1};
  std::vector<TPart> Parts{TPart{}};
  bool Simple = false;
  TPart SimplePart;
  HFONT Font = nullptr;
  int MinHeight = 0;
  TColor Back = clNone;
};

TWindowStates<TStatusState>& States() {
  static TWindowStates<TStatusState> states;
  return states;
}

bool HasGrip(HWND h) {
  return GetWindowLongPtr(h, GWL_STYLE) & SBARS_SIZEGRIP;
}

TRect GripRect(HWND h) {
  TRect c;
  GetClientRect(h, &c);
  const int g = std::clamp(c.Height() - 2, 0, 16);
  return {c.Right - g, c.Bottom - g, c.Right, c.Bottom};
}

TRect PartRect(HWND h, const TStatusState& s, int i) {
  TRect c;
  GetClientRect(h, &c);
  const int limit = c.Right - (HasGrip(h) ? GripRect(h).Width() : 0);
  if (s.Simple) return {0, kBorderTop, limit, c.Bottom};
  if (i < 0 || i >= static_cast<int>(s.Edges.size())) return {};
  const int left = i == 0 ? 0 : std::min(s.Edges[static_cast<size_t>(i - 1)] + kBetween, limit);
  const int edge = s.Edges[static_cast<size_t>(i)];
  int right = edge < 0 ? limit : std::min(edge, limit);
  // The last part always reaches the end.
  if (i + 1 == static_cast<int>(s.Edges.size()) && edge < 0) right = limit;
  return {left, kBorderTop, std::max(left, right), c.Bottom};
}

HFONT FontOf(const TStatusState& s) {
  static HFONT standard = CreateFontIndirect(LOGFONT{});
  return s.Font ? s.Font : standard;
}

void PaintPart(HWND h, HDC dc, const TPart& part, int index, TRect r) {
  if (!(part.Flags & SBT_NOBORDERS)) {
    TRect b = r;
    DrawEdge(dc, &b, (part.Flags & SBT_POPOUT) ? BDR_RAISEDINNER : BDR_SUNKENOUTER, BF_RECT);
  }
  InflateRect(r, -1, -1);
  if (part.Flags & SBT_OWNERDRAW) {
    DRAWITEMSTRUCT di;
    di.CtlType = ODT_STATIC;
    di.CtlID = static_cast<UINT>(GetDlgCtrlID(h));
    di.itemID = static_cast<UINT>(index);
    di.itemAction = ODA_DRAWENTIRE;
    di.hwndItem = h;
    di.hDC = dc;
    di.rcItem = r;
    di.itemData = static_cast<uintptr_t>(part.Data);
    SendDrawItem(GetParent(h), di);
    return;
  }
  // Leading tabs: one centres the text, two right-align it.
  String text = part.Text;
  unsigned align = DT_LEFT;
  int tabs = 0;
  while (tabs < 2 && !text.empty() && text[0] == '\t') {
    text.erase(0, 1);
    ++tabs;
  }
  if (tabs == 1) align = DT_CENTER;
  if (tabs == 2) align = DT_RIGHT;
  InflateRect(r, -(kTextInset - 1), 0);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, IsWindowEnabled(h) ? clBtnText : clGrayText);
  DrawText(dc, text, &r, align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void Paint(HWND h, HDC dc, const TStatusState& s) {
  const int saved = SaveDC(dc);
  if (s.Back != clNone) {
    TRect c;
    GetClientRect(h, &c);
    FillSolid(dc, c, s.Back);
  }
  SelectObject(dc, static_cast<HGDIOBJ>(FontOf(s)));
  if (s.Simple) {
    PaintPart(h, dc, s.SimplePart, SB_SIMPLEID, PartRect(h, s, 0));
  } else {
    for (size_t i = 0; i < s.Parts.size(); ++i) {
      const TRect r = PartRect(h, s, static_cast<int>(i));
      if (!r.IsEmpty()) PaintPart(h, dc, s.Parts[i], static_cast<int>(i), r);
    }
  }
  if (HasGrip(h)) {
    TRect g = GripRect(h);
    DrawFrameControl(dc, &g, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
  }
  RestoreDC(dc, saved);
}

// Whether a press on the grip can size the top-level window now.
bool GripSizes(HWND h) {
  HWND root = GetAncestor(h, GA_ROOT);
  return root && (GetWindowLongPtr(root, GWL_STYLE) & WS_THICKFRAME) && !IsZoomed(root) && !IsIconic(root);
}

void InvalidatePart(HWND h, const TStatusState& s, int i) {
  TRect r = PartRect(h, s, i);
  InvalidateRect(h, &r, true);
}

}  // namespace

LRESULT StatusBarProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCDESTROY) {
    States().Drop(h);
    return DefWindowProc(h, msg, wp, lp);
  }
  TStatusState* s = States().Get(h);
  if (!s) return DefWindowProc(h, msg, wp, lp);
  switch (msg) {
    case SB_SETPARTS: {
      const int n = static_cast<int>(wp);
      const auto* edges = reinterpret_cast<const int*>(lp);
      if (n <= 0 || n > kMaxStatusParts || !edges) return 0;
      s->Edges.assign(edges, edges + n);
      s->Parts.resize(static_cast<size_t>(n));
      InvalidateRect(h, nullptr, true);
      return 1;
    }
    case SB_GETPARTS: {
      auto* out = reinterpret_cast<int*>(lp);
      for (size_t i = 0; out && i < s->Edges.size() && i < static_cast<size_t>(wp); ++i) out[i] = s->Edges[i];
      return static_cast<LRESULT>(s->Edges.size());
    }
    case SB_SETTEXT: {
      const int part = LoWord(wp) & 0xFF;
      const UINT flags = LoWord(wp) & 0xFF00;
      TPart* p = part == SB_SIMPLEID                        ? &s->SimplePart
                 : part < static_cast<int>(s->Parts.size()) ? &s->Parts[static_cast<size_t>(part)]
                                                            : nullptr;
      if (!p) return 0;
      p->Flags = flags;
      if (flags & SBT_OWNERDRAW) {
        p->Data = lp;
        p->Text.clear();
      } else {
        p->Text = lp ? reinterpret_cast<const char*>(lp) : "";
      }
      if (part == SB_SIMPLEID ? s->Simple : !s->Simple) InvalidatePart(h, *s, part == SB_SIMPLEID ? 0 : part);
      return 1;
    }
    case SB_GETTEXT:
    case SB_GETTEXTLENGTH: {
      const int part = static_cast<int>(wp);
      const TPart* p = part == SB_SIMPLEID ? &s->SimplePart
                       : part >= 0 && part < static_cast<int>(s->Parts.size())
                           ? &s->Parts[static_cast<size_t>(part)]
                           : nullptr;
      if (!p) return 0;
      if (msg == SB_GETTEXT && lp) *reinterpret_cast<String*>(lp) = p->Text;
      return MakeLong(static_cast<int>(p->Text.size()), static_cast<int>(p->Flags));
    }
    case SB_GETRECT: {
      auto* r = reinterpret_cast<TRect*>(lp);
      if (!r) return 0;
      *r = PartRect(h, *s, static_cast<int>(wp));
      return r->IsEmpty() ? 0 : 1;
    }
    case SB_GETBORDERS:
      if (auto* b = reinterpret_cast<int*>(lp)) {
        b[0] = 0;
        b[1] = kBorderTop;
        b[2] = kBetween;
      }
      return 1;
    case SB_SIMPLE:
      if (s->Simple != (wp != 0)) {
        s->Simple = wp != 0;
        InvalidateRect(h, nullptr, true);
      }
      return 0;
    case SB_ISSIMPLE:
      return s->Simple ? 1 : 0;
    case SB_SETMINHEIGHT:
      s->MinHeight = std::max(0, static_cast<int>(wp));
      return 0;
    case SB_SETBKCOLOR: {
      const TColor before = s->Back;
      s->Back = static_cast<TColor>(lp);
      InvalidateRect(h, nullptr, true);
      return before;
    }
    case WM_SETFONT:
      s->Font = reinterpret_cast<HFONT>(wp);
      if (lp) InvalidateRect(h, nullptr, true);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(s->Font);
    case WM_SETTEXT:
      s->Parts[0].Text = lp ? reinterpret_cast<const char*>(lp) : "";
      InvalidatePart(h, *s, 0);
      return DefWindowProc(h, msg, wp, lp);
    case WM_SIZE:
      // Parts ending at the right end move with it.
      InvalidateRect(h, nullptr, true);
      return DefWindowProc(h, msg, wp, lp);
    case WM_SETCURSOR:
      if (HasGrip(h) && LoWord(lp) == HTCLIENT && GripSizes(h)) {
        TPoint p;
        GetCursorPos(&p);
        ScreenToClient(h, &p);
        if (GripRect(h).Contains(p)) {
          SetCursor(IDC_SIZENWSE);
          return 1;
        }
      }
      return DefWindowProc(h, msg, wp, lp);
    case WM_LBUTTONDOWN: {
      const TPoint p{GetXLParam(lp), GetYLParam(lp)};
      if (HasGrip(h) && GripRect(h).Contains(p) && GripSizes(h)) {
        TPoint screen = p;
        ClientToScreen(h, &screen);
        SendMessage(GetAncestor(h, GA_ROOT), WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMRIGHT,
                    PointToLParam(screen.X, screen.Y));
        return 0;
      }
      return DefWindowProc(h, msg, wp, lp);
    }
    case WM_PAINT:
      return PaintControl(h, wp, [&](HDC dc) { Paint(h, dc, *s); });
    default:
      return DefWindowProc(h, msg, wp, lp);
  }
}

}  // namespace velmora::wnd
