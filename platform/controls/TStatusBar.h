#pragma once
// TStatusBar over the window system's status bar ("msctls_statusbar32"):
// panels side by side (width, text, alignment, bevel, drawn by the bar or by
// OnDrawPanel), or one simple text; a size grip in the corner sizes the form.
// The bar stands at the bottom of its parent (Align alBottom).
#include "platform/base/TCollection.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TWinControl.h"
#include "platform/windows/CommCtrl.h"

namespace velmora {

class TStatusBar;

enum TStatusPanelStyle { psText, psOwnerDraw };
enum TStatusPanelBevel { pbNone, pbLowered, pbRaised };

class TStatusPanel : public TCollectionItem {
  VELMORA_CLASS(TStatusPanel, TCollectionItem)
 public:
  explicit TStatusPanel(TCollection* Collection) : TCollectionItem(Collection) {}
  const String& Text() const { return FText; }
  void SetText(const String& v);
  int Width() const { return FWidth; }
  void SetWidth(int v);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment v);
  TStatusPanelBevel Bevel() const { return FBevel; }
  void SetBevel(TStatusPanelBevel v);
  TStatusPanelStyle Style() const { return FStyle; }
  void SetStyle(TStatusPanelStyle v);
  std::string DisplayName() const override { return FText.empty() ? TCollectionItem::DisplayName() : FText; }

 private:
  template <class V>
  void Set(V& field, const V& v);
  String FText;
  int FWidth = 50;
  TAlignment FAlignment = taLeftJustify;
  TStatusPanelBevel FBevel = pbLowered;
  TStatusPanelStyle FStyle = psText;
};

class TStatusPanels : public TCollectionOf<TStatusPanel> {
 public:
  explicit TStatusPanels(TStatusBar* Bar);

 protected:
  void Update(TCollectionItem* Item) override;

 private:
  TStatusBar* FBar;
};

using TDrawPanelEvent = TEvent<void(TStatusBar* StatusBar, TStatusPanel* Panel, const TRect& Rect)>;

class TStatusBar : public TWinControl {
  VELMORA_CLASS(TStatusBar, TWinControl)
 public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;

  TStatusPanels* Panels() const { return FPanels.get(); }
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool v);
  const String& SimpleText() const { return FSimpleText; }
  void SetSimpleText(const String& v);
  // A grip in the bottom-right corner while the form can be sized.
  bool SizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool v);
  // The application's hints show as the simple text.
  bool AutoHint() const { return FAutoHint; }
  void SetAutoHint(bool v) { FAutoHint = v; }
  TCanvas* Canvas() const { return FCanvas.get(); }
  // The rectangle of a panel in client coordinates (SB_GETRECT).
  TRect PanelRect(int Index);

  TDrawPanelEvent OnDrawPanel;
  TNotifyEvent OnHint;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Dispatch(TMessage& Message) override;
  virtual void DrawPanel(TStatusPanel* Panel, const TRect& Rect);

 private:
  friend class TStatusPanels;
  void UpdatePanels();
  void UpdatePanel(int Index);
  bool GripShown() const;
  std::unique_ptr<TStatusPanels> FPanels;
  bool FSimplePanel = false;
  String FSimpleText;
  bool FSizeGrip = true;
  bool FAutoHint = false;
  std::unique_ptr<TCanvas> FCanvas;
};

}  // namespace velmora
