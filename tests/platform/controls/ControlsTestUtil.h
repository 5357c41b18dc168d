#pragma once
// Helpers shared by the control tests: a session per test and points on
// controls in screen coordinates.
#include <gtest/gtest.h>

#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"

namespace velmora::test {

// The screen point at (x, y) of the control's client area.
inline TPoint ScreenAt(const TControl* c, int x, int y) {
  return c->ClientToScreen({x, y});
}
inline TPoint ScreenCenter(const TControl* c) {
  return ScreenAt(c, c->ClientWidth() / 2, c->ClientHeight() / 2);
}

class ControlsTest : public ::testing::Test {
 protected:
  // A shown form at (100, 100) of 400 x 300, owned by the application.
  TForm* MakeForm() {
    auto* form = new TForm(Application);
    form->SetBounds(100, 100, 400, 300);
    form->SetPosition(poDesigned);
    return form;
  }
  TButton* MakeButton(TWinControl* parent, int x, int y, const String& caption) {
    auto* b = new TButton(parent->Owner() ? parent->Owner() : Application);
    b->SetParent(parent);
    b->SetBounds(x, y, 75, 25);
    b->SetCaption(caption);
    return b;
  }
  void Click(const TControl* c) {
    TPoint p = ScreenCenter(c);
    session.Desktop().Click(p.X, p.Y);
  }
  THeadlessSession session;
};

}  // namespace velmora::test
