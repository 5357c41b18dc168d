// Alignment: children with Align fill the parent's client area edge by edge
// (top, bottom, left, right, then client), in the order of their positions;
// the others keep their distances to the edges named by their Anchors.
#include <algorithm>

#include "platform/controls/TWinControl.h"

namespace velmora {

void TWinControl::EnableAlign() {
  if (FAlignLevel > 0 && --FAlignLevel == 0) Realign();
}

void TWinControl::Realign() {
  if (FAlignLevel > 0 || IsDestroying() || IsLoading() || FControlState.Contains(csAlignmentNeeded)) return;
  FControlState.Include(csAlignmentNeeded);
  try {
    AlignChildren();
  } catch (...) {
    FControlState.Exclude(csAlignmentNeeded);
    throw;
  }
  FControlState.Exclude(csAlignmentNeeded);
}

void TWinControl::Loaded() {
  TControl::Loaded();
  Realign();
}

void TWinControl::AdjustClientRect(TRect& r) const {
  r = ClientRect();
}

void TWinControl::AlignChildren() {
  TRect r;
  AdjustClientRect(r);
  AlignControls(nullptr, r);
}

namespace {

// The position that orders children of one alignment: nearer the edge first.
int AlignKey(const TControl* c, TAlign a) {
  switch (a) {
    case alTop:
      return c->Top();
    case alBottom:
      return -(c->Top() + c->Height());
    case alLeft:
      return c->Left();
    case alRight:
      return -(c->Left() + c->Width());
    default:
      return 0;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl* AControl, TRect& r) {
  (void)AControl;
  // Anchored children follow the change of the client size since the last layout.
  TSize now{r.Width(), r.Height()};
  if (FLastAlignSize.cx >= 0) {
    int dx = now.cx - FLastAlignSize.cx;
    int dy = now.cy - FLastAlignSize.cy;
    if (dx || dy) {
      for (TControl* c : ControlList()) {
        if (c->Align() != alNone) continue;
        TAnchors a = c->Anchors();
        int x = c->Left(), y = c->Top(), w = c->Width(), h = c->Height();
        if (a.Contains(akRight)) {
          if (a.Contains(akLeft))
            w += dx;
          else
            x += dx;
        } else if (!a.Contains(akLeft)) {
          x += dx / 2;
        }
        if (a.Contains(akBottom)) {
          if (a.Contains(akTop))
            h += dy;
          else
            y += dy;
        } else if (!a.Contains(akTop)) {
          y += dy / 2;
        }
        c->SetBounds(x, y, w, h);
      }
    }
  }
  FLastAlignSize = now;

  for (TAlign a : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    for (TControl* c : ControlList())
      if (c->Align() == a && c->Visible()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(),
                     [a](const TControl* x, const TControl* y) { return AlignKey(x, a) < AlignKey(y, a); });
    for (TControl* c : list) {
      int w = c->Width(), h = c->Height();
      switch (a) {
        case alTop:
          c->SetBounds(r.Left, r.Top, r.Width(), h);
          r.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(r.Left, r.Bottom - h, r.Width(), h);
          r.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(r.Left, r.Top, w, r.Height());
          r.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(r.Right - w, r.Top, w, r.Height());
          r.Right -= c->Width();
          break;
        default:
          c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
          break;
      }
      if (r.Bottom < r.Top) r.Bottom = r.Top;
      if (r.Right < r.Left) r.Right = r.Left;
    }
  }
}

}  // namespace velmora
