#pragma once
// Helpers of the skinned control tests: a headless session, a shown form and
// points on controls in screen coordinates.
#include <gtest/gtest.h>

#include "controls/qControlsRegistry.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"

namespace velmora::test {

inline TPoint ScreenAt(const TControl* c, int x, int y) {
  return c->ClientToScreen({x, y});
}
inline TPoint ScreenCenter(const TControl* c) {
  return ScreenAt(c, c->ClientWidth() / 2, c->ClientHeight() / 2);
}

class SkinnedControlsTest : public ::testing::Test {
 protected:
  // A form at (100, 100) of 400 x 300, owned by the application.
  TForm* MakeForm() {
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 300);
    form->SetPosition(poDesigned);
    return form;
  }
  template <class T>
  T* Make(TWinControl* parent, int x, int y, int w, int h, const String& caption = {}) {
    // Owned by the form, as form data does it (broadcasts walk the form's components).
    TComponent* owner = parent->GetParentForm();
    auto* c = new T(owner ? owner : parent);
    c->SetParent(parent);
    c->SetBounds(x, y, w, h);
    if (!caption.empty()) c->SetCaption(caption);
    return c;
  }
  void Click(const TControl* c) {
    TPoint p = ScreenCenter(c);
    session.Desktop().Click(p.X, p.Y);
  }
  void Down(const TControl* c) {
    TPoint p = ScreenCenter(c);
    session.Desktop().MouseDown(p.X, p.Y);
  }
  void Up(const TControl* c) {
    TPoint p = ScreenCenter(c);
    session.Desktop().MouseUp(p.X, p.Y);
  }
  void Hover(const TControl* c) {
    TPoint p = ScreenCenter(c);
    session.Desktop().MouseMove(p.X, p.Y);
  }
  // The colour of a screen pixel as TColor (red in the low byte).
  TColor ScreenPixel(int x, int y) {
    session.Flush();
    uint32_t rgb = session.Desktop().DesktopPixel(x, y);
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  TColor ControlPixel(const TControl* c, int x, int y) {
    TPoint p = ScreenAt(c, x, y);
    return ScreenPixel(p.X, p.Y);
  }
  THeadlessSession session;
};

}  // namespace velmora::test
