// velmora-gallery: the skinned buttons, check controls and labels on one
// form. With a display it opens the form; with --headless-out DIR it renders
// it on the headless desktop once per skin (and once without a skin) and
// writes DIR/<skin>.png. --skins DIR names the folder of the skin folders
// (default: "skins" beside the program, else the source tree's).
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>

#include "controls/qControlsRegistry.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/base/Files.h"
#include "platform/controls/Controls.h"
#include "platform/graphics/PngCodec.h"
#include "tools/gallery/GalleryForm.h"

using namespace velmora;

namespace {

String DefaultSkinsFolder() {
  String beside = ExecutableFolder() + "skins";
  if (DirectoryExists(beside)) return beside;
  return String(VELMORA_SOURCE_DIR) + "/skins";
}

// A file name from a skin name: letters, digits, '-' and '_' stay.
String FileNameOf(const String& skin) {
  String out;
  for (char c : skin) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
  return out.empty() ? String("none") : out;
}

void WritePng(HWND hwnd, const String& fileName) {
  FlushWindowSurfaces();
  TPixelImage image = CaptureWindow(hwnd);
  auto png = EncodePng(reinterpret_cast<const uint8_t*>(image.Pixels.data()), image.Width, image.Height,
                       static_cast<ptrdiff_t>(image.Width) * 4, 4);
  WriteImageFile(fileName, png);
}

int RunHeadless(const String& outDir, const String& skins) {
  SetBackend(std::make_unique<THeadlessBackend>(TSize{1024, 768}));
  Application->Initialize();
  auto* form = new TGalleryForm(Application, skins);
  form->Show();
  std::vector<String> names = form->SkinNames();
  names.push_back("");
  for (const String& name : names) {
    form->SelectSkin(name);
    ProcessPendingMessages();
    const String path = outDir + "/" + FileNameOf(name) + ".png";
    WritePng(form->Handle(), path);
    std::printf("%s\n", path.c_str());
  }
  return 0;
}

int RunInteractive(const String& skins) {
  Application->Initialize();
  auto* form = new TGalleryForm(Application, skins);
  if (!form->SkinNames().empty()) form->SelectSkin(form->SkinNames().front());
  form->Show();
  Application->Run();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  String outDir, skins;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless-out") == 0 && i + 1 < argc) {
      outDir = argv[++i];
    } else if (std::strcmp(argv[i], "--skins") == 0 && i + 1 < argc) {
      skins = argv[++i];
    } else {
      std::fprintf(stderr, "usage: velmora-gallery [--headless-out DIR] [--skins DIR]\n");
      return 2;
    }
  }
  if (skins.empty()) skins = DefaultSkinsFolder();
  RegisterControlClasses();
  RegisterControlsClasses();
  try {
    return outDir.empty() ? RunInteractive(skins) : RunHeadless(outDir, skins);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora-gallery: %s\n", e.what());
    return 1;
  }
}
