// The looks we ship and the files of their skin folders.
#include "tools/skingen/SkinGen.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "skin/qSkinPack.h"
#include "tools/skingen/SkinSections.h"

namespace velmora::skingen {

namespace {

TLook Daylight() {
  TLook l;
  l.Name = "Daylight";
  l.Face = Rgb(236, 238, 242), l.FaceHot = Rgb(225, 236, 252), l.FaceDown = Rgb(200, 212, 230);
  l.Outer = Rgb(112, 120, 136), l.OuterHot = Rgb(60, 115, 200), l.OuterDown = Rgb(40, 90, 170);
  l.Light = Rgb(255, 255, 255), l.Dark = Rgb(170, 176, 188), l.Accent = Rgb(40, 96, 186);
  l.Text = Rgb(20, 24, 32), l.HotText = Rgb(10, 40, 110), l.AccentText = Rgb(255, 255, 255);
  l.Link = Rgb(40, 96, 186), l.LinkHot = Rgb(10, 40, 110);
  l.Window = Rgb(255, 255, 255), l.WindowText = Rgb(20, 24, 32);
  l.FormBack = Rgb(244, 245, 248), l.TitleTop = Rgb(58, 106, 184), l.TitleBottom = Rgb(36, 78, 150);
  l.TitleText = Rgb(255, 255, 255), l.InactiveTitleText = Rgb(30, 40, 70);
  l.Glyph = Rgb(60, 66, 80), l.GlyphHot = Rgb(40, 100, 200);
  l.Radius = 3, l.Background = true, l.PictureA = Rgb(244, 245, 248), l.PictureB = Rgb(222, 229, 242);
  return l;
}

// Light outlines and text on dark faces.
TLook Nightfall() {
  TLook l;
  l.Name = "Nightfall";
  l.Face = Rgb(52, 56, 64), l.FaceHot = Rgb(66, 74, 88), l.FaceDown = Rgb(36, 40, 48);
  l.Outer = Rgb(120, 128, 142), l.OuterHot = Rgb(110, 160, 240), l.OuterDown = Rgb(90, 140, 220);
  l.Light = Rgb(96, 102, 114), l.Dark = Rgb(20, 22, 26), l.Accent = Rgb(52, 100, 190);
  l.Text = Rgb(232, 235, 240), l.HotText = Rgb(255, 255, 255), l.AccentText = Rgb(255, 255, 255);
  l.Link = Rgb(130, 180, 255), l.LinkHot = Rgb(180, 210, 255);
  l.Window = Rgb(36, 38, 44), l.WindowText = Rgb(232, 235, 240);
  l.FormBack = Rgb(46, 49, 56), l.TitleTop = Rgb(40, 44, 52), l.TitleBottom = Rgb(28, 30, 36);
  l.TitleText = Rgb(230, 232, 236), l.InactiveTitleText = Rgb(170, 174, 182);
  l.Glyph = Rgb(200, 204, 212), l.GlyphHot = Rgb(130, 180, 255);
  l.Radius = 2, l.Background = true, l.PictureA = Rgb(46, 49, 56), l.PictureB = Rgb(34, 37, 44);
  return l;
}

// Glassy buttons whose corners are half see-through.
TLook TransSkin01() {
  TLook l;
  l.Name = "TransSkin01";
  l.Face = Rgb(176, 218, 224), l.FaceHot = Rgb(200, 234, 240), l.FaceDown = Rgb(140, 190, 200);
  l.Outer = Rgb(40, 100, 110), l.OuterHot = Rgb(10, 60, 70), l.OuterDown = Rgb(20, 60, 70);
  l.Light = Rgb(200, 235, 240), l.Dark = Rgb(40, 90, 100), l.Accent = Rgb(250, 170, 60);
  l.Text = Rgb(0, 24, 28), l.HotText = Rgb(0, 0, 0), l.AccentText = Rgb(0, 24, 28);
  l.Link = Rgb(0, 70, 120), l.LinkHot = Rgb(120, 50, 0);
  l.Window = Rgb(230, 244, 246), l.WindowText = Rgb(10, 30, 35);
  l.FormBack = Rgb(176, 210, 216), l.TitleTop = Rgb(50, 115, 125), l.TitleBottom = Rgb(30, 85, 95);
  l.TitleText = Rgb(255, 255, 255), l.InactiveTitleText = Rgb(10, 30, 35);
  l.Glyph = Rgb(20, 60, 70), l.GlyphHot = Rgb(150, 70, 0);
  l.Radius = 5, l.HalfCorners = true;
  return l;
}

// The classic grey look of the internal skin.
TLook Neutral() {
  TLook l;
  l.Name = kNeutralLook;
  l.Face = Rgb(212, 208, 200), l.FaceHot = Rgb(228, 226, 220), l.FaceDown = Rgb(190, 186, 178);
  l.Outer = Rgb(64, 64, 64), l.OuterHot = Rgb(0, 0, 128), l.OuterDown = Rgb(0, 0, 0);
  l.Light = Rgb(255, 255, 255), l.Dark = Rgb(128, 128, 128), l.Accent = Rgb(10, 36, 106);
  l.Text = Rgb(0, 0, 0), l.HotText = Rgb(0, 0, 128), l.AccentText = Rgb(255, 255, 255);
  l.Link = Rgb(0, 0, 160), l.LinkHot = Rgb(160, 0, 0);
  l.Window = Rgb(255, 255, 255), l.WindowText = Rgb(0, 0, 0);
  l.FormBack = Rgb(212, 208, 200), l.TitleTop = Rgb(10, 36, 106), l.TitleBottom = Rgb(166, 202, 240);
  l.TitleText = Rgb(255, 255, 255), l.InactiveTitleText = Rgb(212, 208, 200);
  l.Glyph = Rgb(0, 0, 0), l.GlyphHot = Rgb(0, 0, 128);
  l.Radius = 0;
  return l;
}

TLook LookNamed(const std::string& name) {
  for (auto make : {&Daylight, &Nightfall, &TransSkin01, &Neutral}) {
    TLook l = make();
    if (l.Name == name) return l;
  }
  throw std::invalid_argument("no look named " + name);
}

std::vector<TGeneratedFile> Images(const TLook& l) {
  std::vector<TGeneratedFile> files;
  auto add = [&](const std::string& name, const TArt& art) { files.push_back({name, art.MaskBmp()}); };
  add("FormFrame.bmp", FlatBorder(l, 4, 4, false));
  add("Title.bmp", TitleBorder(l, 10, 8));
  add("TitleBar.bmp", FilledBorder(l, 10, 8, Mix(l.TitleTop, l.Light, 64), l.TitleBottom));
  add("BiconMin.bmp", CaptionButton(l, ciMin));
  add("BiconMax.bmp", CaptionButton(l, ciMax));
  add("BiconNorm.bmp", CaptionButton(l, ciNorm));
  add("BiconClose.bmp", CaptionButton(l, ciClose));
  add("BiconHelp.bmp", CaptionButton(l, ciHelp));
  add("Edit.bmp", FlatBorder(l, 5, 5, true));
  add("MenuItem.bmp", HighlightBorder(l, 5, 5, l.Accent, Mix(l.Accent, l.Dark, 64)));
  add("Button.bmp", ButtonBorder(l, 15, 8, l.Radius));
  add("CheckOn.bmp", CheckGlyph(l, false, true));
  add("CheckOff.bmp", CheckGlyph(l, false, false));
  add("RadioOn.bmp", CheckGlyph(l, true, true));
  add("RadioOff.bmp", CheckGlyph(l, true, false));
  add("ScrollTrack.bmp", FlatBorder(l, 5, 5, true));
  add("ScrollBtn.bmp", ButtonBorder(l, 5, 5, 1));
  add("ArrowLeft.bmp", ArrowGlyph(l, 9, 8, arLeft));
  add("ArrowRight.bmp", ArrowGlyph(l, 9, 8, arRight));
  add("ArrowUp.bmp", ArrowGlyph(l, 9, 8, arUp));
  add("ArrowDown.bmp", ArrowGlyph(l, 9, 8, arDown));
  add("Ridges.bmp", GripGlyph(l, 9, 8));
  add("Channel.bmp", FlatBorder(l, 3, 3, true));
  add("SliderH.bmp", SliderThumb(l, false));
  add("SliderV.bmp", SliderThumb(l, true));
  add("Progress.bmp", FilledBorder(l, 5, 5, Mix(l.Accent, l.Light, 96), l.Accent));
  add("Page.bmp", FlatBorder(l, 5, 5, false));
  add("TabActive.bmp", TabBorder(l, true));
  add("TabInactive.bmp", TabBorder(l, false));
  add("Panel.bmp", ButtonBorder(l, 15, 15, l.Radius + 2));
  add("StatusPanel.bmp", FlatBorder(l, 5, 5, true));
  add("Grip.bmp", GripGlyph(l, 12, 12));
  if (l.Background) files.push_back({"Background.jpg", BackgroundPicture(l, 96).PictureJpeg(90)});
  return files;
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The internal skin: the Neutral look drawn into a scratch folder, packed.
std::vector<uint8_t> NeutralFormData() {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("velmora-skingen-" + std::to_string(::getpid()));
  std::filesystem::remove_all(scratch);
  for (const TGeneratedFile& f : GenerateSkin(kNeutralLook)) WriteFile(scratch / f.Path, f.Bytes);
  std::string text;
  try {
    text = PackFolderSkinToFormData(scratch.string(), kNeutralSkinName);
  } catch (...) {
    std::filesystem::remove_all(scratch);
    throw;
  }
  std::filesystem::remove_all(scratch);
  return std::vector<uint8_t>(text.begin(), text.end());
}

// Calls fn(path below root, bytes) for every file we generate.
void ForEachOutput(const std::function<void(const std::string&, const std::vector<uint8_t>&)>& fn) {
  for (const std::string& name : ShippedSkinNames())
    for (const TGeneratedFile& f : GenerateSkin(name)) fn("skins/" + name + "/" + f.Path, f.Bytes);
  fn("resources/skins/Neutral.txt", NeutralFormData());
}

}  // namespace

std::vector<std::string> ShippedSkinNames() {
  return {"Daylight", "Nightfall", "TransSkin01"};
}

std::vector<TGeneratedFile> GenerateSkin(const std::string& look) {
  const TLook l = LookNamed(look);
  const std::string options = OptionFileText(SkinSections(l));
  std::vector<TGeneratedFile> files{{"Options.dat", std::vector<uint8_t>(options.begin(), options.end())}};
  for (TGeneratedFile& f : Images(l)) files.push_back(std::move(f));
  return files;
}

void WriteAll(const std::string& root) {
  ForEachOutput([&](const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteFile(root + "/" + path, bytes);
  });
}

std::vector<std::string> CheckAll(const std::string& root) {
  std::vector<std::string> differing;
  ForEachOutput([&](const std::string& path, const std::vector<uint8_t>& bytes) {
    if (ReadFile(root + "/" + path) != bytes) differing.push_back(path);
  });
  return differing;
}

}  // namespace velmora::skingen
