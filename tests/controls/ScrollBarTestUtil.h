#pragma once
// Helpers of the scroll-bar tests: a skin folder of our own whose five parts
// have flat faces of distinct colours and whose buttons and slider carry a
// glyph mask with one solid colour per state, so that a pixel read back names
// the part and its state; a form with a skin manager on it; and pointer
// helpers in the bar's client coordinates.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ButtonTestUtil.h"
#include "controls/qScrollBar.h"
#include "platform/base/Dialogs.h"
#include "platform/graphics/BmpCodec.h"
#include "skin/qMaskData.h"
#include "skin/qSkinManager.h"

namespace velmora::test {

// The faces of the test skin (normal, hot). The vertical parts take the
// horizontal ones' colours.
struct TPartColors {
  TColor Normal, Hot;
};
inline const TPartColors kFirstButton{RGB(200, 0, 0), RGB(250, 60, 60)};
inline const TPartColors kSecondButton{RGB(0, 200, 0), RGB(60, 250, 60)};
inline const TPartColors kFirstTrack{RGB(0, 0, 200), RGB(60, 60, 250)};
inline const TPartColors kSecondTrack{RGB(200, 200, 0), RGB(250, 250, 60)};
inline const TPartColors kSlider{RGB(0, 200, 200), RGB(60, 250, 250)};
// The glyph of each state: a 6 x 6 square of one grey.
constexpr int kGlyphSide = 6;
inline TColor GlyphColor(int state) {
  return RGB(20 + 50 * state, 20 + 50 * state, 20 + 50 * state);
}

// A 24-bit image filled by a function of (x, y) giving a TColor.
template <class F>
TRgbImage MakeImage(int w, int h, F colorAt) {
  TRgbImage image;
  image.Width = w;
  image.Height = h;
  image.Pixels.resize(image.RowBytes() * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const TColor c = colorAt(x, y);
      uint8_t* p = image.Row(y) + size_t(x) * 3;
      p[0] = uint8_t(c >> 16);
      p[1] = uint8_t(c >> 8);
      p[2] = uint8_t(c);
    }
  return image;
}

// The glyph mask: three solid states over a black (opaque) opacity half.
inline TRgbImage GlyphMaskImage() {
  return MakeImage(3 * kGlyphSide, 2 * kGlyphSide,
                   [](int x, int y) { return y >= kGlyphSide ? TColor(0) : GlyphColor(x / kGlyphSide); });
}

// A skin folder "ScrollTest" in a scratch directory, written on Save.
class TScrollSkin {
 public:
  TScrollSkin() {
    static int counter = 0;
    FRoot = std::filesystem::temp_directory_path() /
            ("velmora-scroll-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(FRoot);
    Part("SCROLLBTNLEFT", kFirstButton, true);
    Part("SCROLLBTNRIGHT", kSecondButton, true);
    Part("SCROLLBAR1H", kFirstTrack, false);
    Part("SCROLLBAR2H", kSecondTrack, false);
    Part("SCROLLSLIDERH", kSlider, true);
    for (auto [v, h] : {std::pair{"SCROLLBTNTOP", "SCROLLBTNLEFT"},
                        {"SCROLLBTNBOTTOM", "SCROLLBTNRIGHT"},
                        {"SCROLLBAR1V", "SCROLLBAR1H"},
                        {"SCROLLBAR2V", "SCROLLBAR2H"},
                        {"SCROLLSLIDERV", "SCROLLSLIDERH"}})
      Sections[v]["ParentClassName"] = h;
    Images["Glyph.bmp"] = GlyphMaskImage();
  }
  ~TScrollSkin() { std::filesystem::remove_all(FRoot); }
  TScrollSkin(const TScrollSkin&) = delete;
  TScrollSkin& operator=(const TScrollSkin&) = delete;

  // Section -> key -> value, as Options.dat holds them.
  std::map<std::string, std::map<std::string, std::string>> Sections;
  std::map<std::string, TRgbImage> Images;

  std::string Directory() const { return FRoot.string() + "/"; }
  void Save() const {
    const auto folder = FRoot / "ScrollTest";
    std::filesystem::create_directories(folder);
    std::ofstream ini(folder / "Options.dat", std::ios::trunc);
    for (const auto& [section, keys] : Sections) {
      ini << "[" << section << "]\n";
      for (const auto& [key, value] : keys) ini << key << "=" << value << "\n";
      ini << "\n";
    }
    for (const auto& [file, image] : Images) {
      const std::vector<uint8_t> bytes = EncodeBmp24(image);
      std::ofstream out(folder / file, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
  }

 private:
  void Part(const char* name, TPartColors colors, bool glyph) {
    auto& s = Sections[name];
    s["PaintingColor"] = std::to_string(colors.Normal);
    s["HotPaintingColor"] = std::to_string(colors.Hot);
    if (glyph) s["GLYPHMASK"] = "Glyph.bmp";
  }
  std::filesystem::path FRoot;
};

class ScrollBarTest : public SkinnedControlsTest {
 protected:
  ScrollBarTest() { RegisterControlsClasses(); }

  // A shown form with a skin manager that has loaded `skin` (saved first).
  TForm* SkinnedForm(const TScrollSkin& skin) {
    TForm* form = MakeForm();
    skin.Save();
    manager = new TqSkinManager(form);
    manager->SetSkinDirectory(skin.Directory());
    manager->SetSkinName("ScrollTest");
    manager->SetActive(true);
    form->Show();
    return form;
  }
  // A bar on the form at (20, 30).
  TqScrollBar* Bar(TForm* form, int w, int h, TScrollBarKind kind = sbHorizontal) {
    auto* bar = new TqScrollBar(form);
    bar->SetParent(form);
    if (kind == sbVertical) bar->SetKind(sbVertical);
    bar->SetBounds(20, 30, w, h);
    session.Flush();
    return bar;
  }

  void MoveTo(const TControl* c, int x, int y) {
    const TPoint p = ScreenAt(c, x, y);
    session.Desktop().MouseMove(p.X, p.Y);
  }
  void PressAt(const TControl* c, int x, int y) {
    const TPoint p = ScreenAt(c, x, y);
    session.Desktop().MouseMove(p.X, p.Y);
    session.Desktop().MouseDown(p.X, p.Y);
  }
  void ReleaseAt(const TControl* c, int x, int y) {
    const TPoint p = ScreenAt(c, x, y);
    session.Desktop().MouseMove(p.X, p.Y);
    session.Desktop().MouseUp(p.X, p.Y);
  }
  void Key(int vk) { session.Desktop().KeyPress(vk); }

  TqSkinManager* manager = nullptr;
  TScriptedDialogService dialogs;
  TDialogServiceScope dialogScope{dialogs};
};

}  // namespace velmora::test
