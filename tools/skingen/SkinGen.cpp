// The looks we ship and the files of their skin folders.
#include "tools/skingen/SkinGen.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "skin/qSkinPack.h"
#include "tools/skingen/ChromeArt.h"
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
  // A light title, tinted blue while the form is active.
  TWindowLook& w = l.Win;
  w.TitleTop[0] = Rgb(240, 241, 244), w.TitleBottom[0] = Rgb(233, 235, 239);
  w.TitleTop[1] = Rgb(226, 234, 248), w.TitleBottom[1] = Rgb(214, 226, 245);
  w.TitleText[0] = Rgb(96, 102, 114), w.TitleText[1] = Rgb(16, 30, 60);
  w.Outline[0] = Rgb(168, 172, 182), w.Outline[1] = Rgb(74, 116, 190);
  w.Separator[0] = Rgb(216, 218, 224), w.Separator[1] = Rgb(188, 204, 230);
  w.Radius = 8, w.Glyph = Rgb(36, 42, 54), w.Plate = Rgb(0, 0, 0), w.HotWeight = 24, w.DownWeight = 46;
  w.Close = Rgb(196, 43, 28), w.CloseDown = Rgb(150, 28, 18), w.CloseGlyph = Rgb(255, 255, 255);
  w.MenuRule = Rgb(218, 221, 228), w.MenuHot = Rgb(214, 226, 246), w.MenuHotText = Rgb(10, 30, 70);
  TPartsLook& p = l.Parts;
  p.Track[0] = Rgb(240, 241, 244), p.Track[1] = Rgb(232, 234, 239), p.Track[2] = Rgb(220, 224, 232);
  p.Thumb[0] = Rgb(134, 140, 152), p.Thumb[1] = Rgb(104, 112, 126), p.Thumb[2] = Rgb(40, 96, 186);
  p.ThumbWidth[0] = 8, p.ThumbWidth[1] = p.ThumbWidth[2] = 10;
  p.Arrow[0] = Rgb(104, 110, 122), p.Arrow[1] = Rgb(36, 42, 54), p.Arrow[2] = Rgb(40, 96, 186);
  p.ArrowPlate[1] = Rgb(222, 226, 233), p.ArrowPlate[2] = Rgb(204, 210, 221);
  p.EditFace = Rgb(252, 252, 253), p.EditFocusFace = Rgb(255, 255, 255), p.EditRadius = 3;
  p.EditOutline[0] = l.Outer, p.EditOutline[1] = Rgb(64, 70, 84), p.EditOutline[2] = l.Accent;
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
  // The active title darker than the form, the inactive one of its colour.
  TWindowLook& w = l.Win;
  w.TitleTop[0] = Rgb(44, 47, 54), w.TitleBottom[0] = Rgb(42, 45, 52);
  w.TitleTop[1] = Rgb(31, 34, 40), w.TitleBottom[1] = Rgb(27, 29, 35);
  w.TitleText[0] = Rgb(150, 155, 165), w.TitleText[1] = Rgb(236, 238, 242);
  w.Outline[0] = Rgb(72, 76, 86), w.Outline[1] = Rgb(96, 136, 204);
  w.Separator[0] = Rgb(34, 36, 42), w.Separator[1] = Rgb(18, 20, 24);
  w.Radius = 8, w.Glyph = Rgb(222, 225, 232), w.Plate = Rgb(255, 255, 255), w.HotWeight = 30,
  w.DownWeight = 54;
  w.Close = Rgb(196, 43, 28), w.CloseDown = Rgb(150, 28, 18), w.CloseGlyph = Rgb(255, 255, 255);
  w.MenuRule = Rgb(34, 37, 43), w.MenuHot = Rgb(64, 74, 94), w.MenuHotText = Rgb(255, 255, 255);
  TPartsLook& p = l.Parts;
  p.Track[0] = Rgb(40, 43, 50), p.Track[1] = Rgb(47, 51, 59), p.Track[2] = Rgb(58, 63, 74);
  p.Thumb[0] = Rgb(118, 124, 136), p.Thumb[1] = Rgb(150, 156, 168), p.Thumb[2] = Rgb(110, 160, 240);
  p.ThumbWidth[0] = 8, p.ThumbWidth[1] = p.ThumbWidth[2] = 10;
  p.Arrow[0] = Rgb(150, 155, 165), p.Arrow[1] = Rgb(230, 232, 236), p.Arrow[2] = Rgb(130, 180, 255);
  p.ArrowPlate[1] = Rgb(60, 65, 76), p.ArrowPlate[2] = Rgb(74, 80, 94);
  p.EditFace = Rgb(36, 38, 44), p.EditFocusFace = Rgb(30, 32, 37), p.EditRadius = 2;
  p.EditOutline[0] = l.Outer, p.EditOutline[1] = Rgb(176, 182, 194), p.EditOutline[2] = Rgb(100, 150, 235);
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
  // A teal glass title with a sheen, the buttons on a shelf of darker glass.
  TWindowLook& w = l.Win;
  w.TitleTop[0] = Rgb(80, 106, 112), w.TitleBottom[0] = Rgb(66, 90, 96);
  w.TitleTop[1] = Rgb(56, 124, 134), w.TitleBottom[1] = Rgb(30, 88, 98);
  w.TitleText[0] = Rgb(222, 232, 234), w.TitleText[1] = Rgb(255, 255, 255);
  w.Outline[0] = Rgb(60, 84, 90), w.Outline[1] = Rgb(18, 66, 76);
  w.Separator[0] = Rgb(50, 72, 78), w.Separator[1] = Rgb(16, 58, 66);
  w.Sheen = Rgb(255, 255, 255), w.SheenWeight = 70, w.Radius = 8;
  w.Glyph = Rgb(248, 252, 252), w.Plate = Rgb(255, 255, 255), w.HotWeight = 52, w.DownWeight = 90;
  w.Close = Rgb(208, 62, 48), w.CloseDown = Rgb(160, 40, 30), w.CloseGlyph = Rgb(255, 255, 255);
  w.RoundPlates = true, w.ButtonShelf = true;
  w.MenuRule = Rgb(140, 180, 188), w.MenuHot = Rgb(250, 170, 60), w.MenuHotText = Rgb(0, 24, 28);
  TPartsLook& p = l.Parts;
  p.Track[0] = Rgb(164, 200, 206), p.Track[1] = Rgb(154, 193, 200), p.Track[2] = Rgb(138, 182, 190);
  p.Thumb[0] = Rgb(40, 100, 110), p.Thumb[1] = Rgb(20, 78, 88), p.Thumb[2] = Rgb(214, 128, 24);
  p.ThumbWidth[0] = 8, p.ThumbWidth[1] = p.ThumbWidth[2] = 10;
  p.Arrow[0] = Rgb(30, 76, 86), p.Arrow[1] = Rgb(10, 40, 48), p.Arrow[2] = Rgb(140, 60, 0);
  p.ArrowPlate[1] = Rgb(188, 222, 228), p.ArrowPlate[2] = Rgb(150, 194, 202);
  p.EditFace = Rgb(230, 244, 246), p.EditFocusFace = Rgb(244, 251, 252), p.EditRadius = 4;
  p.EditOutline[0] = l.Outer, p.EditOutline[1] = Rgb(10, 56, 66), p.EditOutline[2] = Rgb(160, 80, 0);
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
  l.FormBack = Rgb(212, 208, 200), l.TitleTop = Rgb(10, 36, 106), l.TitleBottom = Rgb(58, 110, 165);
  l.TitleText = Rgb(255, 255, 255), l.InactiveTitleText = Rgb(212, 208, 200);
  l.Glyph = Rgb(0, 0, 0), l.GlyphHot = Rgb(0, 0, 128);
  l.Radius = 0;
  // Classic colours: a navy title while active, grey while not, square.
  TWindowLook& w = l.Win;
  w.TitleTop[0] = w.TitleBottom[0] = Rgb(108, 108, 108);
  w.TitleTop[1] = w.TitleBottom[1] = Rgb(10, 36, 106);
  w.TitleText[0] = w.TitleText[1] = Rgb(255, 255, 255);
  w.Outline[0] = Rgb(96, 96, 96), w.Outline[1] = Rgb(10, 36, 106);
  w.Separator[0] = Rgb(108, 108, 108), w.Separator[1] = Rgb(10, 36, 106);
  w.Radius = 0, w.Glyph = Rgb(255, 255, 255), w.Plate = Rgb(255, 255, 255), w.HotWeight = 40,
  w.DownWeight = 70;
  w.Close = Rgb(196, 43, 28), w.CloseDown = Rgb(150, 28, 18), w.CloseGlyph = Rgb(255, 255, 255);
  w.MenuRule = Rgb(128, 128, 128), w.MenuHot = Rgb(200, 208, 228), w.MenuHotText = Rgb(0, 0, 0);
  TPartsLook& p = l.Parts;
  p.Track[0] = Rgb(228, 226, 220), p.Track[1] = Rgb(222, 220, 214), p.Track[2] = Rgb(200, 196, 188);
  p.Thumb[0] = Rgb(128, 128, 128), p.Thumb[1] = Rgb(96, 96, 96), p.Thumb[2] = Rgb(10, 36, 106);
  p.ThumbWidth[0] = 8, p.ThumbWidth[1] = p.ThumbWidth[2] = 10;
  p.Arrow[0] = Rgb(64, 64, 64), p.Arrow[1] = Rgb(0, 0, 0), p.Arrow[2] = Rgb(10, 36, 106);
  p.ArrowPlate[1] = Rgb(200, 196, 188), p.ArrowPlate[2] = Rgb(180, 176, 168);
  p.EditFace = p.EditFocusFace = Rgb(255, 255, 255), p.EditRadius = 0;
  p.EditOutline[0] = Rgb(96, 96, 96), p.EditOutline[1] = Rgb(32, 32, 32),
  p.EditOutline[2] = Rgb(10, 36, 106);
  return l;
}

// Builds the looks one after another until a name fits. A new look must be added to this list, and
// to ShippedSkinNames if it is to have a folder of its own; an unknown name throws.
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
  add("FormFrame.bmp", WindowFrame(l));
  add("Title.bmp", TitleBorder(l));
  if (l.Win.ButtonShelf) add("TitleBar.bmp", ButtonShelf(l));
  add("BiconMin.bmp", TitleButton(l, tiMin));
  add("BiconMax.bmp", TitleButton(l, tiMax));
  add("BiconNorm.bmp", TitleButton(l, tiNorm));
  add("BiconClose.bmp", TitleButton(l, tiClose));
  add("BiconHelp.bmp", TitleButton(l, tiHelp));
  add("MenuLine.bmp", MenuLineBorder(l));
  add("MenuItem.bmp", MenuHighlight(l));
  add("Edit.bmp", FlatBorder(l, 5, 5, true));
  add("Editor.bmp", EditorBorder(l));
  add("ComboArrow.bmp", ComboChevron(l));
  add("Button.bmp", ButtonBorder(l, 15, 8, l.Radius));
  add("CheckOn.bmp", CheckGlyph(l, false, true));
  add("CheckOff.bmp", CheckGlyph(l, false, false));
  add("RadioOn.bmp", CheckGlyph(l, true, true));
  add("RadioOff.bmp", CheckGlyph(l, true, false));
  add("ScrollPaged.bmp", ScrollTrackShade(l));
  add("ScrollBtn.bmp", ScrollButtonPlate(l));
  add("ScrollThumbH.bmp", ScrollThumb(l, false));
  add("ScrollThumbV.bmp", ScrollThumb(l, true));
  add("ArrowLeft.bmp", ScrollArrow(l, arLeft));
  add("ArrowRight.bmp", ScrollArrow(l, arRight));
  add("ArrowUp.bmp", ScrollArrow(l, arUp));
  add("ArrowDown.bmp", ScrollArrow(l, arDown));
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
  // A failed open shows up here as well, because writing to a stream that did not open leaves it
  // in the failed state.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened reads as empty, which CheckAll then sees as different from any
  // output that has bytes.
  if (!in) return {};
  // Stream buffer iterators deliver the raw bytes; formatted reading would skip white space and
  // spoil the comparison.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The internal skin: the Neutral look drawn into a scratch folder, packed.
std::vector<uint8_t> NeutralFormData() {
  // The process id in the name keeps runs at the same time out of each other's folder.
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("velmora-skingen-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, so that stale files are not
  // packed.
  std::filesystem::remove_all(scratch);
  for (const TGeneratedFile& f : GenerateSkin(kNeutralLook)) WriteFile(scratch / f.Path, f.Bytes);
  std::string text;
  // The scratch folder is removed whether packing returns or throws; the error itself is passed on
  // unchanged.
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
  // An exception from fn ends the walk, so after a failed WriteAll the files handled earlier are
  // already on disk.
  for (const std::string& name : ShippedSkinNames())
    for (const TGeneratedFile& f : GenerateSkin(name)) fn("skins/" + name + "/" + f.Path, f.Bytes);
  // Runs for CheckAll too, which therefore needs a writable temporary folder even though it leaves
  // root alone.
  fn("resources/skins/Neutral.txt", NeutralFormData());
}

}  // namespace

// Neutral is left out because it ships as one packed text, not as a folder. A name that LookNamed
// doesn't know would make both WriteAll and CheckAll throw.
std::vector<std::string> ShippedSkinNames() {
  return {"Daylight", "Nightfall", "TransSkin01"};
}

std::vector<TGeneratedFile> GenerateSkin(const std::string& look) {
  const TLook l = LookNamed(look);
  const std::string options = OptionFileText(SkinSections(l));
  std::vector<TGeneratedFile> files{{"Options.dat", std::vector<uint8_t>(options.begin(), options.end())}};
  // Moves the files out of the temporary list, which lives until the loop ends, so the image bytes
  // are not copied.
  for (TGeneratedFile& f : Images(l)) files.push_back(std::move(f));
  return files;
}

// The files of the shipped skin folders below root that we do not draw
// (left over from an earlier look), as paths below root.
std::vector<std::string> LeftOver(const std::string& root) {
  std::vector<std::string> extra;
  for (const std::string& name : ShippedSkinNames()) {
    const std::filesystem::path folder = std::filesystem::path(root) / "skins" / name;
    if (!std::filesystem::is_directory(folder)) continue;
    std::vector<std::string> drawn;
    for (const TGeneratedFile& f : GenerateSkin(name)) drawn.push_back(f.Path);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string file = entry.path().filename().string();
      if (std::find(drawn.begin(), drawn.end(), file) == drawn.end())
        extra.push_back("skins/" + name + "/" + file);
    }
  }
  std::sort(extra.begin(), extra.end());
  return extra;
}

void WriteAll(const std::string& root) {
  for (const std::string& path : LeftOver(root)) std::filesystem::remove(root + "/" + path);
  ForEachOutput([&](const std::string& path, const std::vector<uint8_t>& bytes) {
    WriteFile(root + "/" + path, bytes);
  });
}

std::vector<std::string> CheckAll(const std::string& root) {
  std::vector<std::string> differing;
  ForEachOutput([&](const std::string& path, const std::vector<uint8_t>& bytes) {
    if (ReadFile(root + "/" + path) != bytes) differing.push_back(path);
  });
  for (const std::string& path : LeftOver(root)) differing.push_back(path + " (not drawn by the generator)");
  return differing;
}

}  // namespace velmora::skingen
