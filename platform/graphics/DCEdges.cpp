// 3-D edges and the basic frame controls (push buttons, check boxes, radio
// buttons, scroll arrows, caption buttons, menu marks) in the system colours.
#include <algorithm>

#include "platform/graphics/DC_p.h"
#include "platform/graphics/SavedDC.h"

namespace velmora {

namespace {

// Takes logical units and passes the colour straight to FillBox, so the pen and brush selected in
// the DC are neither used nor disturbed.
void Fill(HDC dc, const TRect& r, TColor color) {
  Target t;
  if (r.IsEmpty() || !MakeTarget(*dc, t)) return;
  const TRect s = ToSurface(t, r);
  FillBox(t, s, SolidPaint(color, R2_COPYPEN));
}

// One ring of an edge: top and left in `light`, bottom and right in `dark`.
void Ring(HDC dc, const TRect& r, unsigned flags, TColor light, TColor dark) {
  // The order decides the shared corners: the dark sides come last and overwrite the light ones.
  // On a 10 by 10 rectangle, pixels (9, 0) and (0, 9) end up dark.
  if (flags & BF_TOP) Fill(dc, {r.Left, r.Top, r.Right, r.Top + 1}, light);
  if (flags & BF_LEFT) Fill(dc, {r.Left, r.Top, r.Left + 1, r.Bottom}, light);
  if (flags & BF_BOTTOM) Fill(dc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, dark);
  if (flags & BF_RIGHT) Fill(dc, {r.Right - 1, r.Top, r.Right, r.Bottom}, dark);
}

// Moves in only the sides named in the flags. It must get the same flags as the Ring before it, or
// the next ring would overlap the last one or leave a gap.
void Shrink(TRect& r, unsigned flags) {
  if (flags & BF_LEFT) ++r.Left;
  if (flags & BF_TOP) ++r.Top;
  if (flags & BF_RIGHT) --r.Right;
  if (flags & BF_BOTTOM) --r.Bottom;
}

// Pen and brush share one colour, so outline and inside form a single solid shape. The number of
// corners comes from the list; the menu bullet passes four. The old objects are selected back
// before the new ones are deleted, so the DC is not left holding a deleted object.
void Polygon3(HDC dc, std::initializer_list<TPoint> pts, TColor color) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HBRUSH brush = CreateSolidBrush(color);
  HPEN oldPen = SelectObject(dc, pen);
  HBRUSH oldBrush = SelectObject(dc, brush);
  Polygon(dc, pts.begin(), int(pts.size()));
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(pen);
  DeleteObject(brush);
}

// A small triangle pointing in `dir` (0 up, 1 down, 2 left, 3 right) centred in r.
void Arrow(HDC dc, const TRect& r, int dir, TColor color) {
  // `size` is both half the base and the height. Halving an odd size loses a pixel, which (size &
  // 1) gives back to the tip: for size 3 pointing up, the base lies at cy + 1 and the tip at cy -
  // 2, three apart. The lower limit of 1 keeps a mark in tiny rectangles.
  const int size = std::max(1, std::min(r.Width(), r.Height()) / 4);
  const int cx = r.Left + r.Width() / 2, cy = r.Top + r.Height() / 2;
  switch (dir) {
    case 0:
      Polygon3(dc, {{cx - size, cy + size / 2}, {cx + size, cy + size / 2}, {cx, cy - size / 2 - (size & 1)}},
               color);
      break;
    case 1:
      Polygon3(dc, {{cx - size, cy - size / 2}, {cx + size, cy - size / 2}, {cx, cy + size / 2 + (size & 1)}},
               color);
      break;
    case 2:
      Polygon3(dc, {{cx + size / 2, cy - size}, {cx + size / 2, cy + size}, {cx - size / 2 - (size & 1), cy}},
               color);
      break;
    default:
      Polygon3(dc, {{cx - size / 2, cy - size}, {cx - size / 2, cy + size}, {cx + size / 2 + (size & 1), cy}},
               color);
      break;
  }
}

void Line(HDC dc, int x1, int y1, int x2, int y2, TColor color, int width = 1) {
  HPEN pen = CreatePen(PS_SOLID, width, color);
  HPEN old = SelectObject(dc, pen);
  TPoint pts[2] = {{x1, y1}, {x2, y2}};
  Polyline(dc, pts, 2);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void CheckMark(HDC dc, const TRect& r, TColor color) {
  // Centres a mark 7 units wide; in a smaller rectangle it sticks out. The same two strokes are
  // drawn three times, each one lower, for thickness. In a 13 by 13 rectangle at the origin the
  // first pass goes from (3, 5) down to (5, 7) and up to (10, 2).
  const int x = r.Left + (r.Width() - 7) / 2, y = r.Top + (r.Height() - 7) / 2;
  for (int i = 0; i < 3; ++i) {
    Line(dc, x, y + 2 + i, x + 2, y + 4 + i, color);
    Line(dc, x + 2, y + 4 + i, x + 7, y - 1 + i, color);
  }
}

// Changes the caller's rectangle: on return it is the area inside the edge, where the glyph
// belongs.
void ButtonFace(HDC dc, TRect& r, unsigned state) {
  const bool pushed = state & DFCS_PUSHED;
  if (state & DFCS_FLAT) {
    // A flat button has a single ring, so the face loses one pixel a side instead of two.
    DrawEdge(dc, &r, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
  } else {
    // BF_FLAT overrides the sunken colours: a pushed button gets a shadow ring with a
    // face-coloured ring inside it.
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST | (pushed ? BF_FLAT : 0));
  }
  Fill(dc, r, clBtnFace);
  // Shifted after the face is filled, so only what the caller draws next moves with the press.
  if (pushed) OffsetRect(r, 1, 1);
}

}  // namespace

bool DrawEdge(HDC dc, TRect* rect, unsigned edge, unsigned flags) {
  if (!dc || !rect) return false;
  TRect r = *rect;
  const bool soft = flags & BF_SOFT;
  TColor outerLight, outerDark, innerLight, innerDark;
  // The colours for both rings are chosen first, and the edge bits decide below which rings are
  // drawn. BF_MONO wins over BF_FLAT when both are set.
  if (flags & BF_MONO) {
    outerLight = outerDark = innerLight = innerDark = clWindowFrame;
  } else if (flags & BF_FLAT) {
    outerLight = outerDark = clBtnShadow;
    innerLight = innerDark = clBtnFace;
  } else {
    // Raised edges are light at the top left; sunken ones dark.
    outerLight = (edge & BDR_RAISEDOUTER) ? (soft ? clBtnHighlight : cl3DLight) : clBtnShadow;
    // "Light" and "dark" name the position, top left and bottom right, not the shade: a sunken
    // edge has its highlight in `outerDark`.
    outerDark = (edge & BDR_RAISEDOUTER) ? cl3DDkShadow : clBtnHighlight;
    innerLight = (edge & BDR_RAISEDINNER) ? (soft ? cl3DLight : clBtnHighlight) : cl3DDkShadow;
    innerDark = (edge & BDR_RAISEDINNER) ? clBtnShadow : cl3DLight;
    // Soft edges swap the top-left colours of the outer and inner ring; the bottom-right ones stay
    // the same.
    if ((edge & BDR_SUNKENOUTER) && soft) outerLight = cl3DDkShadow;
    if ((edge & BDR_SUNKENINNER) && soft) innerLight = clBtnShadow;
  }
  // The outer ring goes first and Shrink then makes room for the inner one. With both rings and
  // all four sides, a 20 by 20 rectangle ends as 2, 2, 18, 18.
  if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
    Ring(dc, r, flags, outerLight, outerDark);
    Shrink(r, flags);
  }
  if (edge & (BDR_RAISEDINNER | BDR_SUNKENINNER)) {
    Ring(dc, r, flags, innerLight, innerDark);
    Shrink(r, flags);
  }
  if (flags & BF_MIDDLE) Fill(dc, r, (flags & BF_MONO) ? clWindow : clBtnFace);
  // The caller's rectangle changes only on request; without BF_ADJUST it comes back as it was
  // given.
  if (flags & BF_ADJUST) *rect = r;
  return true;
}

bool DrawFrameControl(HDC dc, TRect* rect, unsigned type, unsigned state) {
  if (!dc || !rect || rect->IsEmpty()) return false;
  TRect r = *rect;
  const TColor ink = (state & DFCS_INACTIVE) ? clGrayText : clBtnText;
  switch (type) {
    case DFC_BUTTON: {
      const unsigned kind = state & 0x1F;
      if (kind == DFCS_BUTTONPUSH) {
        ButtonFace(dc, r, state);
      } else if (kind == DFCS_BUTTONRADIO) {
        HPEN pen = CreatePen(PS_SOLID, 1, clBtnShadow);
        HBRUSH brush = CreateSolidBrush((state & DFCS_INACTIVE) ? clBtnFace : clWindow);
        HPEN oldPen = SelectObject(dc, pen);
        HBRUSH oldBrush = SelectObject(dc, brush);
        Ellipse(dc, r.Left, r.Top, r.Right, r.Bottom);
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
        if (state & DFCS_CHECKED) {
          TRect dot = r;
          InflateRect(dot, -std::max(2, r.Width() / 3), -std::max(2, r.Height() / 3));
          HBRUSH b = CreateSolidBrush(ink);
          HPEN p = static_cast<HPEN>(GetStockObject(NULL_PEN));
          HPEN op = SelectObject(dc, p);
          HBRUSH ob = SelectObject(dc, b);
          Ellipse(dc, dot.Left, dot.Top, dot.Right, dot.Bottom);
          SelectObject(dc, op);
          SelectObject(dc, ob);
          DeleteObject(b);
        }
      } else {  // check box
        DrawEdge(dc, &r, (state & DFCS_FLAT) ? BDR_SUNKENOUTER : EDGE_SUNKEN,
                 BF_RECT | BF_ADJUST | ((state & DFCS_MONO) ? BF_MONO : 0));
        Fill(dc, r, (state & (DFCS_INACTIVE | DFCS_PUSHED)) ? clBtnFace : clWindow);
        if (state & DFCS_CHECKED) CheckMark(dc, r, ink);
      }
      return true;
    }
    case DFC_SCROLL: {
      const unsigned kind = state & 0xFF;
      if (kind == DFCS_SCROLLSIZEGRIP) {
        Fill(dc, r, clBtnFace);
        for (int i = 0; i < 3; ++i) {
          const int d = 4 * i + 2;
          Line(dc, r.Right - d, r.Bottom - 1, r.Right, r.Bottom - d - 1, clBtnHighlight);
          Line(dc, r.Right - d - 1, r.Bottom - 1, r.Right, r.Bottom - d - 2, clBtnShadow);
          Line(dc, r.Right - d - 2, r.Bottom - 1, r.Right, r.Bottom - d - 3, clBtnShadow);
        }
        return true;
      }
      ButtonFace(dc, r, state);
      const int dir = kind == DFCS_SCROLLCOMBOBOX ? 1 : int(kind & 3);
      Arrow(dc, r, dir, ink);
      return true;
    }
    case DFC_CAPTION: {
      ButtonFace(dc, r, state);
      InflateRect(r, -1, -1);
      // The glyph: a square as large as the face allows, less a pixel of margin.
      const int s = std::max(3, std::min(r.Width(), r.Height()) - 2);
      const int gx = r.Left + (r.Width() - s) / 2, gy = r.Top + (r.Height() - s) / 2;
      const TRect g{gx, gy, gx + s, gy + s};
      switch (state & 0xFF) {
        case DFCS_CAPTIONCLOSE:  // two diagonals, two pixels thick
          for (int d = 0; d < 2; ++d) {
            Line(dc, g.Left + d, g.Top, g.Right + d, g.Bottom, ink);
            Line(dc, g.Right - 1 - d, g.Top, g.Left - 1 - d, g.Bottom, ink);
          }
          break;
        case DFCS_CAPTIONMIN:
          Fill(dc, {g.Left, g.Bottom - 2, g.Right - 1, g.Bottom}, ink);
          break;
        case DFCS_CAPTIONMAX:
          Fill(dc, {g.Left, g.Top, g.Right, g.Top + 2}, ink);
          Fill(dc, {g.Left, g.Top, g.Left + 1, g.Bottom}, ink);
          Fill(dc, {g.Right - 1, g.Top, g.Right, g.Bottom}, ink);
          Fill(dc, {g.Left, g.Bottom - 1, g.Right, g.Bottom}, ink);
          break;
        case DFCS_CAPTIONRESTORE: {
          // A window behind at the top right, one in front at the bottom left.
          const int k = std::max(2, s / 3);
          Fill(dc, {g.Left + k, g.Top, g.Right, g.Top + 2}, ink);
          Fill(dc, {g.Right - 1, g.Top, g.Right, g.Bottom - k}, ink);
          Fill(dc, {g.Right - k, g.Bottom - k - 1, g.Right, g.Bottom - k}, ink);
          Fill(dc, {g.Left + k, g.Top, g.Left + k + 1, g.Top + k}, ink);
          Fill(dc, {g.Left, g.Top + k, g.Right - k, g.Top + k + 2}, ink);
          Fill(dc, {g.Left, g.Top + k, g.Left + 1, g.Bottom}, ink);
          Fill(dc, {g.Right - k - 1, g.Top + k, g.Right - k, g.Bottom}, ink);
          Fill(dc, {g.Left, g.Bottom - 1, g.Right - k, g.Bottom}, ink);
          break;
        }
        default: {  // help: a question mark is text
          TSavedDC saved(dc);
          SetBkMode(dc, TRANSPARENT);
          SetTextColor(dc, ink);
          DrawText(dc, "?", &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
          break;
        }
      }
      return true;
    }
    case DFC_MENU: {
      const unsigned kind = state & 0xFF;
      if (kind == DFCS_MENUCHECK)
        CheckMark(dc, r, ink);
      else if (kind == DFCS_MENUBULLET) {
        TRect dot = r;
        InflateRect(dot, -std::max(1, r.Width() / 3), -std::max(1, r.Height() / 3));
        Polygon3(dc,
                 {{dot.Left, dot.Top},
                  {dot.Right - 1, dot.Top},
                  {dot.Right - 1, dot.Bottom - 1},
                  {dot.Left, dot.Bottom - 1}},
                 ink);
      } else
        Arrow(dc, r, 3, ink);
      return true;
    }
  }
  return false;
}

}  // namespace velmora
