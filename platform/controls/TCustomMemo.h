#pragma once
// TCustomMemo / TMemo: the multi-line edit. Lines are logical lines (Lines
// is a string list view of them); with WordWrap they wrap at the formatting
// rectangle's width and the display rows are what the classic messages count
// (EM_GETLINECOUNT, EM_LINEFROMCHAR, EM_GETFIRSTVISIBLELINE, the vertical
// scroll information). The window's own scroll bars follow ScrollBars:
// vertical in rows (nMax = rows - 1, nPage = the rows shown, nPos = the first
// row shown), horizontal in pixels; a bar that is asked for stays visible,
// unavailable while everything fits.
#include <memory>

#include "platform/base/TStrings.h"
#include "platform/controls/TCustomEdit.h"

namespace velmora {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
VELMORA_ENUM_NAMES(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

class TCustomMemo;

// The lines of a memo as a string list. A last line that is empty (the text
// ends with a line break) is not counted, as the classic memo does.
class TMemoStrings : public TStrings {
  VELMORA_CLASS(TMemoStrings, TStrings)
 public:
  explicit TMemoStrings(TCustomMemo* memo) : FMemo(memo) {}
  int Count() const override;
  std::string Strings(int Index) const override;
  void SetStrings(int Index, const std::string& S) override;
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;
  void SetText(const std::string& Value) override;

 private:
  TCustomMemo* FMemo;
};

class TCustomMemo : public TCustomEdit {
  VELMORA_CLASS(TCustomMemo, TCustomEdit)
 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* Lines() const { return FLinesView.get(); }
  void SetLines(const TStrings* v) { FLinesView->Assign(v); }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool v);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool v) { FWantReturns = v; }
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool v) { FWantTabs = v; }
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle v);
  // The caret's line and column (logical lines, byte columns).
  TPoint CaretPosXY() const;

  // Raised after the caret was scrolled into view by EM_SETSEL or EM_SCROLLCARET.
  TNotifyEvent OnScrollCaret;

 protected:
  void CreateParams(TCreateParams& P) override;
  void DefaultHandler(TMessage& m) override;

 private:
  friend class TMemoStrings;
  std::unique_ptr<TMemoStrings> FLinesView;
  TScrollStyle FScrollBars = ssNone;
};

class TMemo : public TCustomMemo {
  VELMORA_CLASS(TMemo, TCustomMemo)
 public:
  explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
};

}  // namespace velmora
