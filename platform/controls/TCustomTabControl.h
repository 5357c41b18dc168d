#pragma once
// Tab controls over the window system's tab window ("SysTabControl32"):
// TCustomTabControl / TTabControl (tabs from a string list, their page area
// shared by the children) and TPageControl (one TTabSheet per tab, the
// active sheet shown in the page area, the others hidden). A click, the
// arrows on the focused tab row, Ctrl+Tab and Ctrl+Shift+Tab change the tab;
// OnChanging may refuse, OnChange follows. The tabs, the selection and the
// looks are kept in the object, so a new window shows them again.
#include <memory>
#include <vector>

#include "platform/base/TStrings.h"
#include "platform/controls/TImageList.h"
#include "platform/controls/TWinControl.h"
#include "platform/windows/CommCtrl.h"

namespace velmora {

class TCustomTabControl;
class TTabSheet;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
enum TTabStyle { tsTabs, tsButtons, tsFlatButtons };
using TTabChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;
using TDrawTabEvent = TEvent<void(TCustomTabControl* Control, int TabIndex, const TRect& Rect, bool Active)>;
using TTabGetImageEvent = TEvent<void(TObject* Sender, int TabIndex, int& ImageIndex)>;

class TCustomTabControl : public TWinControl {
  VELMORA_CLASS(TCustomTabControl, TWinControl)
 public:
  explicit TCustomTabControl(TComponent* AOwner);
  ~TCustomTabControl() override;

  TStrings* Tabs() const;
  void SetTabs(TStrings* v);
  // The selected tab, -1 when none. Setting it asks nobody.
  int TabIndex() const;
  void SetTabIndex(int v);
  TTabPosition TabPosition() const { return FTabPosition; }
  void SetTabPosition(TTabPosition v);
  bool MultiLine() const { return FMultiLine; }
  void SetMultiLine(bool v);
  // A fixed height (and, above 0, width) of every tab; 0 = from its caption.
  int TabHeight() const { return FTabHeight; }
  void SetTabHeight(int v);
  int TabWidth() const { return FTabWidth; }
  void SetTabWidth(int v);
  TImageList* Images() const { return FImages; }
  void SetImages(TImageList* v);
  TTabStyle Style() const { return FStyle; }
  void SetStyle(TTabStyle v);
  bool HotTrack() const { return FHotTrack; }
  void SetHotTrack(bool v);
  // The inside of each tab is drawn by OnDrawTab (DrawTab).
  bool OwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool v);
  bool RaggedRight() const { return FRaggedRight; }
  void SetRaggedRight(bool v);
  bool ScrollOpposite() const { return FScrollOpposite; }
  void SetScrollOpposite(bool v);

  // The page area (client coordinates): the client without the tabs and the frame.
  TRect DisplayRect();
  int IndexOfTabAt(int X, int Y);
  TRect TabRect(int Index);
  int RowCount();
  TCanvas* Canvas() const { return FCanvas.get(); }
  // The next (or previous) tab becomes the selected one, as a user picks it.
  virtual void SelectNextTab(bool GoForward);

  void AdjustClientRect(TRect& Rect) const override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;
  TDrawTabEvent OnDrawTab;
  TTabGetImageEvent OnGetImageIndex;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void DestroyWnd() override;
  void Dispatch(TMessage& Message) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  virtual bool CanChange();
  virtual void Change();
  virtual void DrawTab(int TabIndex, const TRect& Rect, bool Active);
  virtual int GetImageIndex(int TabIndex);
  // The tabs changed: the window lists them again.
  virtual void TabsChanged();
  // The object behind each tab (a page control's sheet).
  virtual TObject* TabObject(int Index) const;
  void UpdateTabImages();

 private:
  class TImages;
  void SendFont();
  bool HandleDialogKey(TMessage& m);
  std::unique_ptr<TStringList> FTabs;
  int FTabIndex = -1;  // kept while there is no window
  TTabPosition FTabPosition = tpTop;
  bool FMultiLine = false;
  int FTabHeight = 0;
  int FTabWidth = 0;
  TImageList* FImages = nullptr;
  std::unique_ptr<TImages> FImageAdapter;
  TTabStyle FStyle = tsTabs;
  bool FHotTrack = false;
  bool FOwnerDraw = false;
  bool FRaggedRight = false;
  bool FScrollOpposite = false;
  bool FUpdatingTabs = false;
  std::unique_ptr<TCanvas> FCanvas;
};

class TTabControl : public TCustomTabControl {
  VELMORA_CLASS(TTabControl, TCustomTabControl)
 public:
  explicit TTabControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}
};

class TPageControl : public TCustomTabControl {
  VELMORA_CLASS(TPageControl, TCustomTabControl)
 public:
  explicit TPageControl(TComponent* AOwner) : TCustomTabControl(AOwner) {}
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(FPages.size()); }
  TTabSheet* Pages(int Index) const { return FPages.at(static_cast<size_t>(Index)); }
  TTabSheet* ActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* v);
  int ActivePageIndex() const;
  void SetActivePageIndex(int v);
  // The page after (or before) current among the pages, wrapping; with
  // CheckTabVisible only pages whose tab shows count.
  TTabSheet* FindNextPage(TTabSheet* CurPage, bool GoForward, bool CheckTabVisible) const;
  void SelectNextPage(bool GoForward, bool CheckTabVisible = true);
  void SelectNextTab(bool GoForward) override { SelectNextPage(GoForward); }

  void GetChildren(const std::function<void(TComponent*)>& Proc, TComponent* Root) override;

 protected:
  void Change() override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  TObject* TabObject(int Index) const override;
  int GetImageIndex(int TabIndex) override;
  void Loaded() override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* Page);
  void RemovePage(TTabSheet* Page);
  void UpdateTabs();
  void ShowActive();
  int TabOfPage(const TTabSheet* Page) const;
  std::vector<TTabSheet*> FPages;
  TTabSheet* FActivePage = nullptr;
};

class TTabSheet : public TWinControl {
  VELMORA_CLASS(TTabSheet, TWinControl)
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  TPageControl* PageControl() const { return FPageControl; }
  void SetPageControl(TPageControl* v);
  int PageIndex() const;
  void SetPageIndex(int v);
  // The page's place among the shown tabs, -1 when its tab is hidden.
  int TabIndex() const;
  bool TabVisible() const { return FTabVisible; }
  void SetTabVisible(bool v);
  int ImageIndex() const { return FImageIndex; }
  void SetImageIndex(int v);
  bool Highlighted() const { return FHighlighted; }
  void SetHighlighted(bool v) { FHighlighted = v; }
  void SetText(const String& v) override;
  void SetParent(TWinControl* AParent) override;
  void SetParentComponent(TComponent* Value) override;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;

 private:
  friend class TPageControl;
  TPageControl* FPageControl = nullptr;
  bool FTabVisible = true;
  int FImageIndex = -1;
  bool FHighlighted = false;
};

}  // namespace velmora
