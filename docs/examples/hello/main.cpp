// hello: a form with a skin manager, a skinned button and a label. The
// skins are the folders below the skin directory given as the first
// argument (by default the folder Skins beside the program).
#include <cstdio>

#include "controls/qCustomButton.h"
#include "controls/qCustomLabel.h"
#include "platform/base/TStrings.h"
#include "platform/controls/Controls.h"
#include "skin/qSkinManager.h"

using namespace velmora;

int main(int argc, char** argv) {
  Application->Initialize();
  auto* form = Application->CreateForm<TForm>();  // the first form is the main form
  form->SetCaption("Hello");
  form->SetBounds(100, 100, 320, 150);

  // One skin manager per application: it finds the skins and switches them.
  auto* skins = new TqSkinManager(form);
  skins->SetSkinDirectory(argc > 1 ? argv[1] : "Skins");
  TStringList names;
  const String first = skins->ListSkins(&names);
  try {
    skins->SetSkinName(argc > 2 ? String(argv[2]) : first);
    skins->SetActive(true);
  } catch (const Exception& e) {
    // A broken skin leaves the controls painting from their own properties.
    std::fprintf(stderr, "hello: %s\n", e.Message().c_str());
  }

  auto* label = new TqLabel(form);
  label->SetParent(form);
  label->SetBounds(20, 20, 280, 17);
  label->SetCaption(names.Count() > 0 ? "Skin: " + skins->SkinName() : String("No skins found"));

  auto* button = new TqButton(form);
  button->SetParent(form);
  button->SetBounds(20, 60, 90, 28);
  button->SetCaption("Say hello");
  button->OnClick = [label](TObject*) { label->SetCaption("Hello from Velmora"); };

  Application->Run();  // until the main form closes
  return 0;
}
