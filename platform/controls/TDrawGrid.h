#pragma once
// TCustomDrawGrid / TDrawGrid: columns and rows of cells, the first
// FixedCols and FixedRows fixed (they stay in view and take no selection),
// each of the default size unless ColWidths / RowHeights say otherwise. The
// owner draws the cells (OnDrawCell, or an overridden DrawCell) after the
// grid filled them with their colour; the current cell moves by keys and
// mouse only where SelectCell (OnSelectCell) allows it, and with
// goRangeSelect Shift or a drag selects a block. The window's own scroll bars
// move the first scrolling row and column when the cells do not fit. There
// is no in-place editor: goEditing is kept, nothing edits.
#include <vector>

#include "platform/controls/TCustomControl.h"
#include "platform/controls/TCustomMemo.h"

namespace velmora {

enum TGridOption {
  goFixedVertLine,
  goFixedHorzLine,
  goVertLine,
  goHorzLine,
  goRangeSelect,
  goDrawFocusSelected,
  goRowSizing,
  goColSizing,
  goRowMoving,
  goColMoving,
  goEditing,
  goTabs,
  goRowSelect,
  goAlwaysShowEditor,
  goThumbTracking,
};
VELMORA_ENUM_NAMES(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect,
                   goDrawFocusSelected, goRowSizing, goColSizing, goRowMoving, goColMoving, goEditing, goTabs,
                   goRowSelect, goAlwaysShowEditor, goThumbTracking)
using TGridOptions = TSet<TGridOption>;

enum TGridDrawStateValue { gdSelected, gdFocused, gdFixed };
VELMORA_ENUM_NAMES(TGridDrawStateValue, gdSelected, gdFocused, gdFixed)
using TGridDrawState = TSet<TGridDrawStateValue>;

// A block of cells: columns Left..Right, rows Top..Bottom (inclusive).
struct TGridRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const TGridRect&) const = default;
};

using TDrawCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)>;
using TSelectCellEvent = TEvent<void(TObject* Sender, int ACol, int ARow, bool& CanSelect)>;

class TCustomDrawGrid : public TCustomControl {
  VELMORA_CLASS(TCustomDrawGrid, TCustomControl)
 public:
  explicit TCustomDrawGrid(TComponent* AOwner);

  int ColCount() const { return static_cast<int>(FColWidths.size()); }
  void SetColCount(int v);
  int RowCount() const { return static_cast<int>(FRowHeights.size()); }
  void SetRowCount(int v);
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int v);
  int FixedRows() const { return FFixedRows; }
  void SetFixedRows(int v);
  int DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int v);  // every column takes it
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int v);
  // Index checks raise EListError naming the index ("item 7 asked of a list box of 3").
  int ColWidths(int ACol) const;
  void SetColWidths(int ACol, int v);
  int RowHeights(int ARow) const;
  void SetRowHeights(int ARow, int v);
  int GridLineWidth() const { return FGridLineWidth; }
  void SetGridLineWidth(int v);
  TGridOptions Options() const { return FOptions; }
  void SetOptions(TGridOptions v);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle v);
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle v);
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool v);
  bool DefaultDrawing() const { return FDefaultDrawing; }
  void SetDefaultDrawing(bool v) { FDefaultDrawing = v; }
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor v);

  // The current cell. Setting it asks SelectCell and brings it into view.
  int Col() const { return FCol; }
  void SetCol(int v) { MoveColRow(v, FRow, true, true); }
  int Row() const { return FRow; }
  void SetRow(int v) { MoveColRow(FCol, v, true, true); }
  TGridRect Selection() const;
  void SetSelection(const TGridRect& v);
  // The first scrolling column and row in view.
  int LeftCol() const { return FLeftCol; }
  void SetLeftCol(int v);
  int TopRow() const { return FTopRow; }
  void SetTopRow(int v);
  // Whole scrolling columns and rows in view.
  int VisibleColCount() const;
  int VisibleRowCount() const;
  // A cell's rectangle in client coordinates (empty when out of view).
  TRect CellRect(int ACol, int ARow) const;
  // The cell under a client point; false (and -1) outside the cells.
  bool MouseToCell(int X, int Y, int& ACol, int& ARow) const;

  TDrawCellEvent OnDrawCell;
  TSelectCellEvent OnSelectCell;
  TNotifyEvent OnTopLeftChanged;

 protected:
  void CreateParams(TCreateParams& P) override;
  void CreateWnd() override;
  void Paint() override;
  void Dispatch(TMessage& m) override;
  void KeyDown(int& Key, TShiftState Shift) override;
  void MouseDown(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButtonKind Button, TShiftState Shift, int X, int Y) override;
  // Draws one cell; the canvas's font is the grid's, its brush the cell's colour.
  virtual void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState);
  // Whether the current cell may move to (ACol, ARow): OnSelectCell decides.
  virtual bool SelectCell(int ACol, int ARow);
  virtual void TopLeftChanged();
  // Moves the current cell (when SelectCell allows it); MoveAnchor starts a
  // new selection, Show scrolls the cell into view.
  void MoveColRow(int ACol, int ARow, bool MoveAnchor, bool Show);

 private:
  void UpdateScrollBars();
  void ScrollIntoView(int col, int row);
  void InvalidateSelection(const TGridRect& before);
  int FixedWidth() const;
  int FixedHeight() const;
  int MaxLeftCol() const;
  int MaxTopRow() const;
  void CheckCol(int c) const;
  void CheckRow(int r) const;

  std::vector<int> FColWidths;
  std::vector<int> FRowHeights;
  int FFixedCols = 1, FFixedRows = 1;
  int FDefaultColWidth = 64, FDefaultRowHeight = 24;
  int FGridLineWidth = 1;
  TGridOptions FOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
  TScrollStyle FScrollBars = ssBoth;
  TFormBorderStyle FBorderStyle = bsSingle;
  bool FCtl3D = true;
  bool FDefaultDrawing = true;
  TColor FFixedColor = clBtnFace;
  int FCol = 1, FRow = 1;
  int FAnchorCol = 1, FAnchorRow = 1;
  int FLeftCol = 1, FTopRow = 1;
  bool FSelecting = false;
};

class TDrawGrid : public TCustomDrawGrid {
  VELMORA_CLASS(TDrawGrid, TCustomDrawGrid)
 public:
  explicit TDrawGrid(TComponent* AOwner) : TCustomDrawGrid(AOwner) {}
};

}  // namespace velmora
