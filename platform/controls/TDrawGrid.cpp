#include "platform/controls/TDrawGrid.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"
#include "platform/controls/TextControls_p.h"

namespace velmora {

TCustomDrawGrid::TCustomDrawGrid(TComponent* AOwner) : TCustomControl(AOwner) {
  // OnClick comes from a change of the current cell, not from every press.
  FControlStyle = {csCaptureMouse, csOpaque, csDoubleClicks};
  SetParentColor(false);
  FColor = clWindow;
  Brush().SetColor(FColor);
  FWidth = 320;
  FHeight = 120;
  FTabStop = true;
  FColWidths.assign(5, FDefaultColWidth);
  FRowHeights.assign(5, FDefaultRowHeight);
}

// ---- geometry

namespace {
int SumWhileFits(const std::vector<int>& sizes, int from, int line, int room) {
  int n = 0;
  for (int i = from; i < static_cast<int>(sizes.size()); ++i) {
    room -= sizes[static_cast<size_t>(i)] + line;
    if (room + line < 0) break;
    ++n;
  }
  return n;
}
}  // namespace

int TCustomDrawGrid::FixedWidth() const {
  const int line = FOptions.Contains(goFixedVertLine) ? FGridLineWidth : 0;
  int w = 0;
  for (int c = 0; c < FFixedCols; ++c) w += FColWidths[static_cast<size_t>(c)] + line;
  return w;
}

int TCustomDrawGrid::FixedHeight() const {
  const int line = FOptions.Contains(goFixedHorzLine) ? FGridLineWidth : 0;
  int h = 0;
  for (int r = 0; r < FFixedRows; ++r) h += FRowHeights[static_cast<size_t>(r)] + line;
  return h;
}

int TCustomDrawGrid::VisibleColCount() const {
  const int line = FOptions.Contains(goVertLine) ? FGridLineWidth : 0;
  return SumWhileFits(FColWidths, FLeftCol, line, ClientWidth() - FixedWidth());
}

int TCustomDrawGrid::VisibleRowCount() const {
  const int line = FOptions.Contains(goHorzLine) ? FGridLineWidth : 0;
  return SumWhileFits(FRowHeights, FTopRow, line, ClientHeight() - FixedHeight());
}

int TCustomDrawGrid::MaxLeftCol() const {
  const int line = FOptions.Contains(goVertLine) ? FGridLineWidth : 0;
  int room = ClientWidth() - FixedWidth();
  int c = ColCount();
  while (c > FFixedCols && room - (FColWidths[static_cast<size_t>(c - 1)] + line) + line >= 0)
    room -= FColWidths[static_cast<size_t>(--c)] + line;
  return std::max(FFixedCols, std::min(c, ColCount() - 1));
}

int TCustomDrawGrid::MaxTopRow() const {
  const int line = FOptions.Contains(goHorzLine) ? FGridLineWidth : 0;
  int room = ClientHeight() - FixedHeight();
  int r = RowCount();
  while (r > FFixedRows && room - (FRowHeights[static_cast<size_t>(r - 1)] + line) + line >= 0)
    room -= FRowHeights[static_cast<size_t>(--r)] + line;
  return std::max(FFixedRows, std::min(r, RowCount() - 1));
}

TRect TCustomDrawGrid::CellRect(int ACol, int ARow) const {
  if (ACol < 0 || ACol >= ColCount() || ARow < 0 || ARow >= RowCount()) return {};
  if ((ACol >= FFixedCols && ACol < FLeftCol) || (ARow >= FFixedRows && ARow < FTopRow)) return {};
  const int fixedV = FOptions.Contains(goFixedVertLine) ? FGridLineWidth : 0;
  const int fixedH = FOptions.Contains(goFixedHorzLine) ? FGridLineWidth : 0;
  const int vLine = FOptions.Contains(goVertLine) ? FGridLineWidth : 0;
  const int hLine = FOptions.Contains(goHorzLine) ? FGridLineWidth : 0;
  const int cw = ClientWidth(), ch = ClientHeight();
  int x = 0;
  if (ACol < FFixedCols) {
    for (int c = 0; c < ACol; ++c) x += FColWidths[static_cast<size_t>(c)] + fixedV;
  } else {
    x = FixedWidth();
    for (int c = FLeftCol; c < ACol && x < cw; ++c) x += FColWidths[static_cast<size_t>(c)] + vLine;
  }
  int y = 0;
  if (ARow < FFixedRows) {
    for (int r = 0; r < ARow; ++r) y += FRowHeights[static_cast<size_t>(r)] + fixedH;
  } else {
    y = FixedHeight();
    for (int r = FTopRow; r < ARow && y < ch; ++r) y += FRowHeights[static_cast<size_t>(r)] + hLine;
  }
  if (x >= cw || y >= ch) return {};
  return {x, y, x + FColWidths[static_cast<size_t>(ACol)], y + FRowHeights[static_cast<size_t>(ARow)]};
}

bool TCustomDrawGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
  ACol = ARow = -1;
  if (X < 0 || Y < 0 || X >= ClientWidth() || Y >= ClientHeight()) return false;
  auto find = [](const std::vector<int>& sizes, int fixed, int first, int fixedLine, int line, int at) {
    int pos = 0;
    for (int i = 0; i < fixed; ++i) {
      pos += sizes[static_cast<size_t>(i)] + fixedLine;
      if (at < pos) return i;
    }
    for (int i = first; i < static_cast<int>(sizes.size()); ++i) {
      pos += sizes[static_cast<size_t>(i)] + line;
      if (at < pos) return i;
    }
    return -1;
  };
  const int fixedV = FOptions.Contains(goFixedVertLine) ? FGridLineWidth : 0;
  const int fixedH = FOptions.Contains(goFixedHorzLine) ? FGridLineWidth : 0;
  const int vLine = FOptions.Contains(goVertLine) ? FGridLineWidth : 0;
  const int hLine = FOptions.Contains(goHorzLine) ? FGridLineWidth : 0;
  ACol = find(FColWidths, FFixedCols, FLeftCol, fixedV, vLine, X);
  ARow = find(FRowHeights, FFixedRows, FTopRow, fixedH, hLine, Y);
  if (ACol < 0 || ARow < 0) {
    ACol = ARow = -1;
    return false;
  }
  return true;
}

// ---- sizes and counts

void TCustomDrawGrid::CheckCol(int c) const {
  if (c < 0 || c >= ColCount())
    throw EListError("column " + std::to_string(c) + " asked of a grid of " + std::to_string(ColCount()));
}

void TCustomDrawGrid::CheckRow(int r) const {
  if (r < 0 || r >= RowCount())
    throw EListError("row " + std::to_string(r) + " asked of a grid of " + std::to_string(RowCount()));
}

void TCustomDrawGrid::SetColCount(int v) {
  v = std::max(1, v);
  if (v == ColCount()) return;
  FColWidths.resize(static_cast<size_t>(v), FDefaultColWidth);
  FFixedCols = std::min(FFixedCols, v - 1);
  FCol = std::clamp(FCol, FFixedCols, v - 1);
  FAnchorCol = std::clamp(FAnchorCol, FFixedCols, v - 1);
  FLeftCol = std::clamp(FLeftCol, FFixedCols, v - 1);
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetRowCount(int v) {
  v = std::max(1, v);
  if (v == RowCount()) return;
  FRowHeights.resize(static_cast<size_t>(v), FDefaultRowHeight);
  FFixedRows = std::min(FFixedRows, v - 1);
  FRow = std::clamp(FRow, FFixedRows, v - 1);
  FAnchorRow = std::clamp(FAnchorRow, FFixedRows, v - 1);
  FTopRow = std::clamp(FTopRow, FFixedRows, v - 1);
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetFixedCols(int v) {
  v = std::clamp(v, 0, ColCount() - 1);
  if (v == FFixedCols) return;
  FFixedCols = v;
  FCol = FAnchorCol = std::max(FCol, v);
  FLeftCol = v;
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetFixedRows(int v) {
  v = std::clamp(v, 0, RowCount() - 1);
  if (v == FFixedRows) return;
  FFixedRows = v;
  FRow = FAnchorRow = std::max(FRow, v);
  FTopRow = v;
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetDefaultColWidth(int v) {
  v = std::max(0, v);
  FDefaultColWidth = v;
  std::fill(FColWidths.begin(), FColWidths.end(), v);
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetDefaultRowHeight(int v) {
  v = std::max(0, v);
  FDefaultRowHeight = v;
  std::fill(FRowHeights.begin(), FRowHeights.end(), v);
  UpdateScrollBars();
  Invalidate();
}

int TCustomDrawGrid::ColWidths(int ACol) const {
  CheckCol(ACol);
  return FColWidths[static_cast<size_t>(ACol)];
}

void TCustomDrawGrid::SetColWidths(int ACol, int v) {
  CheckCol(ACol);
  FColWidths[static_cast<size_t>(ACol)] = std::max(0, v);
  UpdateScrollBars();
  Invalidate();
}

int TCustomDrawGrid::RowHeights(int ARow) const {
  CheckRow(ARow);
  return FRowHeights[static_cast<size_t>(ARow)];
}

void TCustomDrawGrid::SetRowHeights(int ARow, int v) {
  CheckRow(ARow);
  FRowHeights[static_cast<size_t>(ARow)] = std::max(0, v);
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetGridLineWidth(int v) {
  FGridLineWidth = std::max(0, v);
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetOptions(TGridOptions v) {
  if (v == FOptions) return;
  FOptions = v;
  if (!v.Contains(goRangeSelect)) {
    FAnchorCol = FCol;
    FAnchorRow = FRow;
  }
  UpdateScrollBars();
  Invalidate();
}

void TCustomDrawGrid::SetScrollBars(TScrollStyle v) {
  if (v == FScrollBars) return;
  FScrollBars = v;
  RecreateWnd();
}

void TCustomDrawGrid::SetBorderStyle(TFormBorderStyle v) {
  v = v == bsNone ? bsNone : bsSingle;
  if (v == FBorderStyle) return;
  FBorderStyle = v;
  RecreateWnd();
}

void TCustomDrawGrid::SetCtl3D(bool v) {
  if (v == FCtl3D) return;
  FCtl3D = v;
  RecreateWnd();
}

void TCustomDrawGrid::SetFixedColor(TColor v) {
  FFixedColor = v;
  Invalidate();
}

// ---- the current cell, the selection, scrolling

TGridRect TCustomDrawGrid::Selection() const {
  return {std::min(FCol, FAnchorCol), std::min(FRow, FAnchorRow), std::max(FCol, FAnchorCol),
          std::max(FRow, FAnchorRow)};
}

void TCustomDrawGrid::SetSelection(const TGridRect& v) {
  FAnchorCol = std::clamp(v.Left, FFixedCols, ColCount() - 1);
  FAnchorRow = std::clamp(v.Top, FFixedRows, RowCount() - 1);
  MoveColRow(v.Right, v.Bottom, !FOptions.Contains(goRangeSelect), true);
}

bool TCustomDrawGrid::SelectCell(int ACol, int ARow) {
  bool can = true;
  if (OnSelectCell) OnSelectCell(this, ACol, ARow, can);
  return can;
}

void TCustomDrawGrid::MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show) {
  ACol = std::clamp(ACol, FFixedCols, ColCount() - 1);
  ARow = std::clamp(ARow, FFixedRows, RowCount() - 1);
  if (ACol == FCol && ARow == FRow && (!MoveAnchor || (FAnchorCol == ACol && FAnchorRow == ARow))) return;
  if (!SelectCell(ACol, ARow)) return;
  const bool moved = ACol != FCol || ARow != FRow;
  FCol = ACol;
  FRow = ARow;
  if (MoveAnchor || !FOptions.Contains(goRangeSelect)) {
    FAnchorCol = ACol;
    FAnchorRow = ARow;
  }
  if (Show) ScrollIntoView(ACol, ARow);
  Invalidate();
  if (moved) Click();
}

void TCustomDrawGrid::ScrollIntoView(int col, int row) {
  if (col >= FFixedCols && col < FLeftCol) SetLeftCol(col);
  while (col >= FFixedCols && col >= FLeftCol + std::max(1, VisibleColCount()) && FLeftCol < MaxLeftCol())
    SetLeftCol(FLeftCol + 1);
  if (row >= FFixedRows && row < FTopRow) SetTopRow(row);
  while (row >= FFixedRows && row >= FTopRow + std::max(1, VisibleRowCount()) && FTopRow < MaxTopRow())
    SetTopRow(FTopRow + 1);
}

void TCustomDrawGrid::SetLeftCol(int v) {
  v = std::clamp(v, FFixedCols, std::max(FFixedCols, MaxLeftCol()));
  if (v == FLeftCol) return;
  FLeftCol = v;
  UpdateScrollBars();
  Invalidate();
  TopLeftChanged();
}

void TCustomDrawGrid::SetTopRow(int v) {
  v = std::clamp(v, FFixedRows, std::max(FFixedRows, MaxTopRow()));
  if (v == FTopRow) return;
  FTopRow = v;
  UpdateScrollBars();
  Invalidate();
  TopLeftChanged();
}

void TCustomDrawGrid::TopLeftChanged() {
  if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TCustomDrawGrid::UpdateScrollBars() {
  if (!HandleAllocated()) return;
  // In cells: the first scrolling one up to the last; everything in view
  // leaves no range, and the bar goes.
  auto set = [this](int bar, int first, int count, bool fits, int visible, int pos) {
    SCROLLINFO si;
    si.fMask = SIF_ALL;
    si.nMin = first;
    si.nMax = fits ? first : count - 1;
    si.nPage = fits ? 0 : static_cast<UINT>(std::max(1, visible));
    si.nPos = pos;
    SetScrollInfo(HandleValue(), bar, &si, true);
  };
  if (FScrollBars == ssVertical || FScrollBars == ssBoth)
    set(SB_VERT, FFixedRows, RowCount(), MaxTopRow() == FFixedRows && FTopRow == FFixedRows,
        VisibleRowCount(), FTopRow);
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth)
    set(SB_HORZ, FFixedCols, ColCount(), MaxLeftCol() == FFixedCols && FLeftCol == FFixedCols,
        VisibleColCount(), FLeftCol);
}

// ---- painting

void TCustomDrawGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
  if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TCustomDrawGrid::Paint() {
  TCanvas& c = *Canvas();
  const TRect client = ClientRect();
  c.Brush().SetColor(FColor);
  c.FillRect(client);
  const TGridRect sel = Selection();
  const bool focused = Focused();
  auto drawRange = [&](int r0, int r1, int c0, int c1) {
    for (int r = r0; r < r1; ++r)
      for (int col = c0; col < c1; ++col) {
        const TRect rect = CellRect(col, r);
        if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) continue;
        const bool fixed = col < FFixedCols || r < FFixedRows;
        TGridDrawState state;
        if (fixed) state.Include(gdFixed);
        if (!fixed && col >= sel.Left && col <= sel.Right && r >= sel.Top && r <= sel.Bottom)
          state.Include(gdSelected);
        if (!fixed && col == FCol && r == FRow && focused) state.Include(gdFocused);
        // The cell's colour first; the canvas's font is the grid's again for every cell.
        c.Font().Assign(Font());
        const bool highlighted = state.Contains(gdSelected) &&
                                 !(state.Contains(gdFocused) && !FOptions.Contains(goDrawFocusSelected));
        if (FDefaultDrawing) {
          c.Brush().SetColor(fixed ? FFixedColor : highlighted ? clHighlight : FColor);
          if (highlighted) c.Font().SetColor(clHighlightText);
          c.FillRect(rect);
          if (fixed && FCtl3D) {
            TRect edge = rect;
            DrawEdge(c.Handle(), &edge, BDR_RAISEDINNER, BF_RECT);
          }
        }
        DrawCell(col, r, rect, state);
        if (FDefaultDrawing && state.Contains(gdFocused) && !FOptions.Contains(goRowSelect))
          c.DrawFocusRect(rect);
        // The lines to the right and below the cell.
        const int vLine = fixed ? (FOptions.Contains(goFixedVertLine) ? FGridLineWidth : 0)
                                : (FOptions.Contains(goVertLine) ? FGridLineWidth : 0);
        const int hLine = fixed ? (FOptions.Contains(goFixedHorzLine) ? FGridLineWidth : 0)
                                : (FOptions.Contains(goHorzLine) ? FGridLineWidth : 0);
        c.Brush().SetColor(fixed ? clBtnShadow : clBtnFace);
        if (vLine) c.FillRect({rect.Right, rect.Top, rect.Right + vLine, rect.Bottom + hLine});
        if (hLine) c.FillRect({rect.Left, rect.Bottom, rect.Right + vLine, rect.Bottom + hLine});
      }
  };
  const int lastCol = std::min(ColCount(), FLeftCol + VisibleColCount() + 1);
  const int lastRow = std::min(RowCount(), FTopRow + VisibleRowCount() + 1);
  drawRange(0, FFixedRows, 0, FFixedCols);
  drawRange(0, FFixedRows, FLeftCol, lastCol);
  drawRange(FTopRow, lastRow, 0, FFixedCols);
  drawRange(FTopRow, lastRow, FLeftCol, lastCol);
}

// ---- input

void TCustomDrawGrid::KeyDown(int& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  if (!Key) return;
  const bool ctrl = Shift.Contains(ssCtrl);
  const bool extend = Shift.Contains(ssShift) && FOptions.Contains(goRangeSelect);
  int col = FCol, row = FRow;
  switch (Key) {
    case VK_LEFT:
      --col;
      break;
    case VK_RIGHT:
      ++col;
      break;
    case VK_UP:
      --row;
      break;
    case VK_DOWN:
      ++row;
      break;
    case VK_PRIOR:
      row -= std::max(1, VisibleRowCount());
      break;
    case VK_NEXT:
      row += std::max(1, VisibleRowCount());
      break;
    case VK_HOME:
      col = FFixedCols;
      if (ctrl) row = FFixedRows;
      break;
    case VK_END:
      col = ColCount() - 1;
      if (ctrl) row = RowCount() - 1;
      break;
    case VK_TAB:
      if (!FOptions.Contains(goTabs)) return;
      if (Shift.Contains(ssShift)) {
        if (--col < FFixedCols) col = ColCount() - 1, --row;
      } else if (++col >= ColCount()) {
        col = FFixedCols, ++row;
      }
      MoveColRow(col, row, true, true);
      Key = 0;
      return;
    default:
      return;
  }
  MoveColRow(col, row, !extend, true);
  Key = 0;
}

void TCustomDrawGrid::MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    int col, row;
    if (MouseToCell(X, Y, col, row) && col >= FFixedCols && row >= FFixedRows) {
      const bool extend = Shift.Contains(ssShift) && FOptions.Contains(goRangeSelect);
      MoveColRow(col, row, !extend, true);
      FSelecting = FOptions.Contains(goRangeSelect);
    }
    if (Shift.Contains(ssDouble)) DblClick();
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomDrawGrid::MouseMove(TShiftState Shift, int X, int Y) {
  if (FSelecting) {
    int col, row;
    if (MouseToCell(X, Y, col, row)) MoveColRow(col, row, false, true);
  }
  TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomDrawGrid::MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) FSelecting = false;
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomDrawGrid::Dispatch(TMessage& m) {
  switch (m.Msg) {
    case WM_GETDLGCODE:
      m.Result = DLGC_WANTARROWS | (FOptions.Contains(goTabs) ? DLGC_WANTTAB : 0);
      return;
    case WM_ERASEBKGND:
      m.Result = 1;
      return;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      TCustomControl::Dispatch(m);
      Invalidate();
      return;
    case WM_SIZE:
      TCustomControl::Dispatch(m);
      SetLeftCol(FLeftCol);
      SetTopRow(FTopRow);
      UpdateScrollBars();
      return;
    case WM_VSCROLL:
    case WM_HSCROLL: {
      if (m.LParam) break;
      const bool vert = m.Msg == WM_VSCROLL;
      const int cur = vert ? FTopRow : FLeftCol;
      const int page = std::max(1, vert ? VisibleRowCount() : VisibleColCount());
      SCROLLINFO si;
      si.fMask = SIF_TRACKPOS;
      GetScrollInfo(HandleValue(), vert ? SB_VERT : SB_HORZ, &si);
      int pos = cur;
      switch (LoWord(m.WParam)) {
        case SB_LINEUP:
          pos = cur - 1;
          break;
        case SB_LINEDOWN:
          pos = cur + 1;
          break;
        case SB_PAGEUP:
          pos = cur - page;
          break;
        case SB_PAGEDOWN:
          pos = cur + page;
          break;
        case SB_THUMBPOSITION:
        case SB_THUMBTRACK:
          pos = si.nTrackPos;
          break;
        case SB_TOP:
          pos = 0;
          break;
        case SB_BOTTOM:
          pos = vert ? RowCount() : ColCount();
          break;
        default:
          break;
      }
      if (vert)
        SetTopRow(pos);
      else
        SetLeftCol(pos);
      return;
    }
    case WM_MOUSEWHEEL: {
      TCustomControl::Dispatch(m);  // the wheel events first
      if (m.Result) return;
      const int delta = static_cast<int16_t>(HiWord(m.WParam));
      const int before = FTopRow;
      SetTopRow(FTopRow - delta / WHEEL_DELTA);
      m.Result = before != FTopRow;
      return;
    }
    default:
      break;
  }
  TCustomControl::Dispatch(m);
}

void TCustomDrawGrid::CreateParams(TCreateParams& P) {
  TCustomControl::CreateParams(P);
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) P.Style |= WS_VSCROLL;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) P.Style |= WS_HSCROLL;
  if (FBorderStyle == bsSingle) {
    if (FCtl3D)
      P.ExStyle |= WS_EX_CLIENTEDGE;
    else
      P.Style |= WS_BORDER;
  }
}

void TCustomDrawGrid::CreateWnd() {
  TCustomControl::CreateWnd();
  UpdateScrollBars();
}

VELMORA_REGISTER_CLASS(
    TCustomDrawGrid,
    Publish::Integer("ColCount", &TCustomDrawGrid::ColCount, &TCustomDrawGrid::SetColCount, 5),
    Publish::Integer("RowCount", &TCustomDrawGrid::RowCount, &TCustomDrawGrid::SetRowCount, 5),
    Publish::Integer("DefaultColWidth", &TCustomDrawGrid::DefaultColWidth,
                     &TCustomDrawGrid::SetDefaultColWidth, 64),
    Publish::Integer("DefaultRowHeight", &TCustomDrawGrid::DefaultRowHeight,
                     &TCustomDrawGrid::SetDefaultRowHeight, 24),
    Publish::Integer("FixedCols", &TCustomDrawGrid::FixedCols, &TCustomDrawGrid::SetFixedCols, 1),
    Publish::Integer("FixedRows", &TCustomDrawGrid::FixedRows, &TCustomDrawGrid::SetFixedRows, 1),
    Publish::Integer("GridLineWidth", &TCustomDrawGrid::GridLineWidth, &TCustomDrawGrid::SetGridLineWidth, 1),
    Publish::Set("Options", &TCustomDrawGrid::Options, &TCustomDrawGrid::SetOptions,
                 TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}),
    Publish::Enum("ScrollBars", &TCustomDrawGrid::ScrollBars, &TCustomDrawGrid::SetScrollBars, ssBoth),
    Publish::Enum("BorderStyle", &TCustomDrawGrid::BorderStyle, &TCustomDrawGrid::SetBorderStyle, bsSingle),
    Publish::Bool("Ctl3D", &TCustomDrawGrid::Ctl3D, &TCustomDrawGrid::SetCtl3D, true),
    Publish::Bool("DefaultDrawing", &TCustomDrawGrid::DefaultDrawing, &TCustomDrawGrid::SetDefaultDrawing,
                  true),
    Publish::Color("FixedColor", &TCustomDrawGrid::FixedColor, &TCustomDrawGrid::SetFixedColor, clBtnFace),
    Publish::Color<TCustomDrawGrid>("Color", &TControl::Color, &TControl::SetColor, clWindow)
        .StoredIf(detail::StoredWindowColor),
    Publish::Bool<TCustomDrawGrid>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor, false),
    Publish::Bool<TCustomDrawGrid>("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true),
    Publish::Event("OnDrawCell", &TCustomDrawGrid::OnDrawCell),
    Publish::Event("OnSelectCell", &TCustomDrawGrid::OnSelectCell),
    Publish::Event("OnTopLeftChanged", &TCustomDrawGrid::OnTopLeftChanged))

VELMORA_REGISTER_CLASS(TDrawGrid)

}  // namespace velmora
