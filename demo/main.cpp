// velmora-demo: with a display it opens the demo form in a real window; with
// --headless-out DIR it renders the form on the headless desktop and writes
// DIR/demo.png, then the gallery of skinned controls once per skin (and once
// with skinning off) as DIR/gallery-<skin>.png and the demo form under the
// same skin as DIR/demo-<skin>.png (whole windows, frame included), the page of platform text
// and list controls as DIR/platform-edits.png and the page of platform menus,
// tabs, bars and panels as DIR/platform-menus.png. A skin that fails to load
// is reported and the others still get their pictures; the exit status then
// says that one failed. --skins DIR lists the skin folders in DIR instead of
// the Skins folder beside the program.
//
// For the end-to-end tests: VELMORA_SCREENSHOT_ON_EXIT=file writes the main
// form's picture when the loop ends, VELMORA_GALLERY_SHOT=file the gallery's;
// VELMORA_E2E=1 prints where the buttons of each form lie on the screen
// (and a skinned form's title buttons from its top-right corner), so
// a test can click them, and what happens: clicks on the forms' buttons,
// the active form and where it believes it lies, the skin selected.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "controls/qButtonControl.h"
#include "controls/qControlsRegistry.h"
#include "demo/DemoForm.h"
#include "demo/DemoIcon.h"
#include "demo/GalleryForm.h"
#include "demo/PlatformEditsForm.h"
#include "demo/PlatformMenusForm.h"
#include "demo/Screenshot.h"
#include "forms/qSkinMenus.h"
#include "forms/qSkinProvider.h"
#include "platform/backend/HeadlessBackend.h"

using namespace velmora;

namespace {

// Where a skinned form's title buttons lie, from its window's top-right
// corner (they stand in slots from the right, whatever the width).
void PrintTitleButtons(TCustomForm* form) {
  TqSkinProvider* provider = TqSkinProvider::ProviderOf(form);
  if (!provider || !provider->Skinned() || !form->HandleAllocated()) return;
  const struct {
    const char* Name;
    int Code;
  } buttons[] = {{"Close", HTCLOSE}, {"Maximize", HTMAXBUTTON}, {"Minimize", HTMINBUTTON}};
  for (const auto& b : buttons) {
    const TRect r = provider->Button(b.Code).Rect;
    if (r.IsEmpty()) continue;
    std::printf("title-button %s %d %d\n", b.Name, form->Width() - (r.Left + r.Width() / 2),
                r.Top + r.Height() / 2);
  }
  std::fflush(stdout);
}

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

// The text and list controls of the platform page by name, and where a
// combo box's button and the items of its drop-down list will be.
void PrintEditControls(TCustomForm* form) {
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* c = dynamic_cast<TWinControl*>(form->Components(i));
    if (!c || !c->Showing() || c->Name().empty()) continue;
    TPoint p = c->ClientToScreen({c->Width() / 2, c->Height() / 2});
    std::printf("edits-control %s %d %d\n", c->Name().c_str(), p.X, p.Y);
    if (auto* combo = dynamic_cast<TCustomComboBox*>(c)) {
      const TRect b = combo->ButtonRect();
      p = combo->ClientToScreen({b.Left + b.Width() / 2, b.Top + b.Height() / 2});
      std::printf("edits-combo-button %s %d %d\n", c->Name().c_str(), p.X, p.Y);
      const int h = combo->ListControl()->ItemHeightOf(0);
      for (int item = 0; item < combo->Count() && item < combo->DropDownCount(); ++item) {
        p = combo->ClientToScreen({combo->Width() / 2, combo->Height() + 1 + item * h + h / 2});
        std::printf("edits-combo-item %s %d %d %d\n", c->Name().c_str(), item, p.X, p.Y);
      }
    }
  }
  std::fflush(stdout);
}

// A file name from a skin name: letters, digits, '-' and '_' stay.
String FileNameOf(const String& skin) {
  String out;
  for (char c : skin) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  return out.empty() ? String("none") : out;
}

// Answers false when a skin failed to load.
bool WriteGalleryPngs(TDemoForm* form, const String& outDir) {
  TGalleryForm* gallery = form->Gallery();
  gallery->Show();
  std::vector<String> names = gallery->SkinNames();
  names.push_back("");  // skinning off
  bool allLoaded = true;
  for (const String& name : names) {
    try {
      gallery->SelectSkin(name);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "velmora-demo: skin %s: %s\n", name.c_str(), e.what());
      allLoaded = false;
      continue;
    }
    ProcessPendingMessages();
    String path = outDir + "/gallery-" + FileNameOf(name) + ".png";
    WriteWindowPng(gallery->Handle(), path);
    std::printf("%s\n", path.c_str());
    // The demo form follows the gallery's skin through its own provider.
    path = outDir + "/demo-" + FileNameOf(name) + ".png";
    WriteWindowPng(form->Handle(), path);
    std::printf("%s\n", path.c_str());
  }
  return allLoaded;
}

struct TOptions {
  String OutDir;
  String SkinsDir;
};

int RunHeadless(const TOptions& options) {
  SetBackend(std::make_unique<THeadlessBackend>(TSize{1024, 768}));
  Application->Initialize();
  UseDemoIcon();
  // Errors go to the error stream: nobody is there to answer a box.
  Application->OnException = [](TObject*, const Exception& e) {
    std::fprintf(stderr, "velmora-demo: %s\n", e.Message().c_str());
  };
  auto* form = Application->CreateForm<TDemoForm>();
  if (!options.SkinsDir.empty()) form->SetSkinsFolder(options.SkinsDir);
  form->Show();
  ProcessPendingMessages();
  String path = options.OutDir + "/demo.png";
  WriteWindowPng(form->Handle(), path);
  std::printf("%s\n", path.c_str());
  const bool galleries = WriteGalleryPngs(form, options.OutDir);
  TPlatformEditsForm* edits = form->PlatformEdits();
  edits->Show();
  ProcessPendingMessages();
  path = options.OutDir + "/platform-edits.png";
  WriteWindowPng(edits->Handle(), path);
  std::printf("%s\n", path.c_str());
  TPlatformMenusForm* controls = form->PlatformControls();
  controls->Show();
  ProcessPendingMessages();
  path = options.OutDir + "/platform-menus.png";
  WriteWindowPng(controls->Handle(), path);
  std::printf("%s\n", path.c_str());
  return galleries ? 0 : 1;
}

// Every button of the form says when it is clicked, by name or caption.
void TraceClicks(TCustomForm* form) {
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* b = dynamic_cast<TControl*>(form->Components(i));
    if (!b || (!dynamic_cast<TButton*>(b) && !dynamic_cast<TqButtonControl*>(b))) continue;
    const String name = b->Name().empty() ? b->Caption() : b->Name();
    b->OnClick = [name, click = b->OnClick](TObject* sender) {
      std::printf("clicked %s\n", name.c_str());
      std::fflush(stdout);
      if (click) click(sender);
    };
  }
}

int RunInteractive(const TOptions& options) {
  Application->Initialize();
  UseDemoIcon();
  auto* form = Application->CreateForm<TDemoForm>();
  if (!options.SkinsDir.empty()) form->SetSkinsFolder(options.SkinsDir);
  bool trace = std::getenv("VELMORA_E2E") != nullptr;
  if (trace) {
    std::printf("backend %s\n", Backend().Describe().c_str());
    // Once a dialog waits for input, its buttons are where the user sees them.
    Application->OnIdle = [form, last = static_cast<TCustomForm*>(nullptr)](TObject*, bool&) mutable {
      TCustomForm* active = Screen->ActiveForm();
      if (active == last) return;
      last = active;
      if (active) {
        const TRect r = active->BoundsRect();
        std::printf("form-bounds %d %d %d %d %s\n", r.Left, r.Top, r.Width(), r.Height(),
                    active->Caption().c_str());
      }
      std::printf("active %s\n", active ? active->Caption().c_str() : "");
      std::fflush(stdout);
      if (active && active != form) PrintButtons("dialog-button", active);
      if (active) PrintTitleButtons(active);
      if (active && active == form->PlatformEditsValue()) PrintEditControls(active);
    };
    form->Gallery()->OnSkinSelected = [](TObject* sender) {
      std::printf("gallery-skin %s\n", static_cast<TGalleryForm*>(sender)->SelectedSkin().c_str());
      std::fflush(stdout);
    };
    TraceClicks(form);
    TraceClicks(form->Gallery());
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
  if (TPlatformEditsForm* edits = form->PlatformEditsValue())
    std::printf("edits-state NameEdit=%s FruitCombo=%s\n",
                dynamic_cast<TEdit*>(edits->FindComponent("NameEdit"))->Text().c_str(),
                dynamic_cast<TComboBox*>(edits->FindComponent("FruitCombo"))->Text().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless-out") == 0 && i + 1 < argc) {
      options.OutDir = argv[++i];
    } else if (std::strcmp(argv[i], "--skins") == 0 && i + 1 < argc) {
      options.SkinsDir = argv[++i];
    } else {
      std::fprintf(stderr, "usage: velmora-demo [--skins DIR] [--headless-out DIR]\n");
      return 2;
    }
  }
  RegisterControlClasses();
  RegisterControlsClasses();
  RegisterSkinableMenus();
  RegisterSkinProviderClasses();
  try {
    return options.OutDir.empty() ? RunInteractive(options) : RunHeadless(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora-demo: %s\n", e.what());
    return 1;
  }
}
