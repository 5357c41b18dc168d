// velmora-demo: with a display it opens the demo form in a real window; with
// --headless-out DIR it renders the form on the headless desktop and writes
// DIR/demo.png, then the gallery of skinned controls once per skin (and once
// with skinning off) as DIR/gallery-<skin>.png.
//
// For the end-to-end test: VELMORA_SCREENSHOT_ON_EXIT=file writes the main
// form's picture when the loop ends, VELMORA_GALLERY_SHOT=file the gallery's;
// VELMORA_E2E=1 prints where the buttons of each form lie on
// the screen, so a test can click them.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "controls/qButtonControl.h"
#include "controls/qControlsRegistry.h"
#include "demo/DemoForm.h"
#include "demo/GalleryForm.h"
#include "demo/Screenshot.h"
#include "forms/qSkinMenus.h"
#include "platform/backend/HeadlessBackend.h"

using namespace velmora;

namespace {

// Plain and skinned buttons, by name or else by caption.
void PrintButtons(const char* prefix, TCustomForm* form) {
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* b = dynamic_cast<TControl*>(form->Components(i));
    if (!b || !b->Showing()) continue;
    if (!dynamic_cast<TButton*>(b) && !dynamic_cast<TqButtonControl*>(b)) continue;
    TPoint p = b->ClientToScreen({b->Width() / 2, b->Height() / 2});
    std::printf("%s %s %d %d\n", prefix, b->Name().empty() ? b->Caption().c_str() : b->Name().c_str(), p.X,
                p.Y);
  }
  std::fflush(stdout);
}

// A file name from a skin name: letters, digits, '-' and '_' stay.
String FileNameOf(const String& skin) {
  String out;
  for (char c : skin) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  return out.empty() ? String("none") : out;
}

void WriteGalleryPngs(TDemoForm* form, const String& outDir) {
  TGalleryForm* gallery = form->Gallery();
  gallery->Show();
  std::vector<String> names = gallery->SkinNames();
  names.push_back("");  // skinning off
  for (const String& name : names) {
    gallery->SelectSkin(name);
    ProcessPendingMessages();
    String path = outDir + "/gallery-" + FileNameOf(name) + ".png";
    WriteWindowPng(gallery->Handle(), path);
    std::printf("%s\n", path.c_str());
  }
}

int RunHeadless(const String& outDir) {
  SetBackend(std::make_unique<THeadlessBackend>(TSize{1024, 768}));
  Application->Initialize();
  auto* form = Application->CreateForm<TDemoForm>();
  form->Show();
  ProcessPendingMessages();
  String path = outDir + "/demo.png";
  WriteWindowPng(form->Handle(), path);
  std::printf("%s\n", path.c_str());
  WriteGalleryPngs(form, outDir);
  return 0;
}

int RunInteractive() {
  Application->Initialize();
  auto* form = Application->CreateForm<TDemoForm>();
  bool trace = std::getenv("VELMORA_E2E") != nullptr;
  if (trace) {
    // Once a dialog waits for input, its buttons are where the user sees them.
    Application->OnIdle = [form, last = static_cast<TCustomForm*>(nullptr)](TObject*, bool&) mutable {
      TCustomForm* active = Screen->ActiveForm();
      if (active == last) return;
      last = active;
      if (active && active != form) PrintButtons("dialog-button", active);
    };
  }
  if (trace) {
    form->Gallery()->OnSkinSelected = [](TObject* sender) {
      std::printf("gallery-skin %s\n", static_cast<TGalleryForm*>(sender)->SelectedSkin().c_str());
      std::fflush(stdout);
    };
  }
  form->Show();
  ProcessPendingMessages();
  if (trace) PrintButtons("button", form);
  Application->Run();
  if (const char* shot = std::getenv("VELMORA_SCREENSHOT_ON_EXIT")) {
    if (form->HandleAllocated()) WriteWindowPng(form->HandleValue(), shot);
  }
  if (const char* shot = std::getenv("VELMORA_GALLERY_SHOT")) {
    if (form->Gallery()->HandleAllocated()) WriteWindowPng(form->Gallery()->HandleValue(), shot);
  }
  std::printf("answer: %s\n", form->Answer().empty() ? "none" : form->Answer().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  String outDir;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless-out") == 0 && i + 1 < argc) {
      outDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: velmora-demo [--headless-out DIR]\n");
      return 2;
    }
  }
  RegisterControlClasses();
  RegisterControlsClasses();
  RegisterSkinableMenus();
  try {
    return outDir.empty() ? RunInteractive() : RunHeadless(outDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora-demo: %s\n", e.what());
    return 1;
  }
}
