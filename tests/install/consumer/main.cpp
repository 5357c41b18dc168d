// A program built against the installed pack: it opens a form on the
// headless desktop, skins a button from a skin folder it writes itself,
// clicks the button and reads the screen's pixels back.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "controls/qCustomButton.h"
#include "platform/controls/Controls.h"
#include "platform/controls/HeadlessSession.h"
#include "skin/qSkinManager.h"

using namespace velmora;

namespace {

// Red faces, green when hot: no gradient, image or frame to get in the way.
constexpr const char* kOptions =
    "[TqButton]\n"
    "PaintingColor=255\n"
    "HotPaintingColor=65280\n"
    "FONTCOLOR=16777215\n";

constexpr TColor kNormal = RGB(255, 0, 0), kHot = RGB(0, 255, 0);

TqButton* AddButton(TForm* form, int x, const char* caption) {
  auto* button = new TqButton(form);
  button->SetParent(form);
  button->SetBounds(x, 20, 90, 30);
  button->SetCaption(caption);
  return button;
}

TColor ScreenPixel(THeadlessSession& session, TPoint p) {
  session.Flush();
  const uint32_t rgb = session.Desktop().DesktopPixel(p.X, p.Y);
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

int Fail(const char* what, TColor seen) {
  std::fprintf(stderr, "consumer: %s (pixel %06X)\n", what, unsigned(seen));
  return 1;
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  const fs::path skins = fs::temp_directory_path() / ("velmora-consumer-" + std::to_string(::getpid()));
  fs::create_directories(skins / "Plain");
  std::ofstream(skins / "Plain" / "Options.dat") << kOptions;

  int status = 0;
  {
    THeadlessSession session;
    auto* form = new TForm(Application);
    form->SetPosition(poDesigned);
    form->SetBounds(100, 100, 260, 120);
    auto* manager = new TqSkinManager(form);
    manager->SetSkinDirectory(skins.string());
    manager->SetSkinName("Plain");
    manager->SetActive(true);
    // The form gives the first control the focus, and a focused button is
    // hot: the click moves the hot look from the first button to the second.
    auto* first = AddButton(form, 20, "First");
    auto* button = AddButton(form, 120, "OK");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    form->Show();

    // Left of the captions, inside the faces.
    const TPoint firstFace = first->ClientToScreen({6, 15});
    const TPoint face = button->ClientToScreen({6, 15});
    const TPoint centre = button->ClientToScreen({45, 15});
    const TColor before = ScreenPixel(session, face), firstBefore = ScreenPixel(session, firstFace);
    session.Desktop().Click(centre.X, centre.Y);
    const TColor after = ScreenPixel(session, face), firstAfter = ScreenPixel(session, firstFace);
    if (firstBefore != kHot) status = Fail("the focused button is not painted hot", firstBefore);
    if (before != kNormal) status = Fail("the skinned face is not the skin's colour", before);
    if (clicks != 1) status = Fail("the click did not reach the button", TColor(clicks));
    if (after != kHot) status = Fail("the clicked button is not painted hot", after);
    if (firstAfter != kNormal) status = Fail("the button that lost the focus stays hot", firstAfter);
    if (status == 0) std::printf("consumer: skinned button clicked, face %06X then %06X\n", before, after);
    delete form;
  }
  fs::remove_all(skins);
  return status;
}
