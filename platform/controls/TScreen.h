#pragma once
// TScreen: what the program knows of the screen: its size and work area,
// pixels per inch, the forms in their z-order with the active one, and the
// cursors. One instance, `Screen`, exists from program start.
#include <map>
#include <vector>

#include "platform/base/TComponent.h"
#include "platform/controls/TControl.h"

namespace velmora {

class TCustomForm;

class TScreen : public TComponent {
  VELMORA_CLASS(TScreen, TComponent)
 public:
  explicit TScreen(TComponent* AOwner);
  ~TScreen() override;

  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int i) const { return FForms.at(static_cast<size_t>(i)); }
  int CustomFormCount() const { return FormCount(); }
  TCustomForm* CustomForms(int i) const { return Forms(i); }
  TCustomForm* ActiveForm() const { return FActiveForm; }
  TCustomForm* ActiveCustomForm() const { return FActiveForm; }
  TWinControl* ActiveControl() const;

  int Width() const;
  int Height() const;
  TRect WorkAreaRect() const;
  int WorkAreaLeft() const { return WorkAreaRect().Left; }
  int WorkAreaTop() const { return WorkAreaRect().Top; }
  int WorkAreaWidth() const { return WorkAreaRect().Width(); }
  int WorkAreaHeight() const { return WorkAreaRect().Height(); }
  TRect DesktopRect() const { return {0, 0, Width(), Height()}; }
  int DesktopLeft() const { return 0; }
  int DesktopTop() const { return 0; }
  int DesktopWidth() const { return Width(); }
  int DesktopHeight() const { return Height(); }
  int PixelsPerInch() const { return 96; }

  // crDefault lets each control choose; anything else overrides all of them.
  TCursor Cursor() const { return FCursor; }
  void SetCursor(TCursor v);
  HCURSOR Cursors(TCursor c) const;
  void SetCursors(TCursor c, HCURSOR h) { FCursors[c] = h; }
  TPoint CursorPos() const;

  TFont& HintFont() { return FHintFont; }
  TFont& MenuFont() { return FMenuFont; }
  TFont& IconFont() { return FIconFont; }

  TNotifyEvent OnActiveFormChange;
  TNotifyEvent OnActiveControlChange;

  // For forms: listing and activation.
  void AddForm(TCustomForm* f);
  void RemoveForm(TCustomForm* f);
  void SetActiveForm(TCustomForm* f);
  void ActiveControlChanged();
  // Brings a form to the front of the list (the z-order, topmost first).
  void FormToFront(TCustomForm* f);

 private:
  std::vector<TCustomForm*> FForms;
  TCustomForm* FActiveForm = nullptr;
  TCursor FCursor = crDefault;
  std::map<TCursor, HCURSOR> FCursors;
  TFont FHintFont;
  TFont FMenuFont;
  TFont FIconFont;
};

extern TScreen* Screen;

}  // namespace velmora
