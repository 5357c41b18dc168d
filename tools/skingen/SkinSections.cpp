// Options.dat of a look: one section per control class and part, families
// sharing their look through ParentClassName.
#include "tools/skingen/SkinSections.h"

namespace velmora::skingen {

namespace {

// "top;bottom;50;0;0;bottom;end;50;0;0": two vertical bands.
std::string Gradient(TColor top, TColor middle, TColor bottom) {
  // Colours are written as decimal TColor values with red in the low byte: pure red is 255, pure
  // blue 16711680. The middle colour ends the first band and starts the second, so the two join
  // without a jump.
  const std::string t = std::to_string(top), m = std::to_string(middle), b = std::to_string(bottom);
  return t + ";" + m + ";50;0;0;" + m + ";" + b + ";50;0;0";
}

// The returned reference points into the vector, and the next Child or Root call may move its
// elements. Finish a section's keys before adding another one. Parents are added before their
// children throughout.
TSection& Child(std::vector<TSection>& out, const std::string& name, const std::string& parent) {
  out.push_back({name, {}});
  return out.back().Key("ParentClassName", parent);
}

// For a section without a parent, which has to spell out the keys it needs.
TSection& Root(std::vector<TSection>& out, const std::string& name) {
  out.push_back({name, {}});
  return out.back();
}

// One band from top to bottom: a gently shaded face.
std::string Shade(TColor top, TColor bottom) {
  return std::to_string(top) + ";" + std::to_string(bottom) + ";100;0;0";
}

// The window of a form: its face and frame (FORM, with the title buttons'
// pictures), the title (FORMTITLE: state 0 inactive, the hot set active),
// the menu line and the menus.
void FormParts(const TLook& l, std::vector<TSection>& out) {
  const TWindowLook& w = l.Win;
  TSection& form = Root(out, "FORM")
                       .Key("PaintingColor", l.FormBack)
                       .Key("FONTCOLOR", l.Text)
                       .Key("BORDERSMASK", "FormFrame.bmp");
  if (w.ButtonShelf) form.Key("TITLEBAR", "TitleBar.bmp");
  form.Key("BICONMIN", "BiconMin.bmp")
      .Key("BICONMAX", "BiconMax.bmp")
      .Key("BICONNORM", "BiconNorm.bmp")
      .Key("BICONCLOSE", "BiconClose.bmp")
      .Key("BICONHELP", "BiconHelp.bmp");
  if (l.Background) form.Key("ImagePercent", "100").Key("IMAGEFILE", "Background.jpg");
  Root(out, "FORMTITLE")
      .Key("PaintingColor", Mix(w.TitleTop[0], w.TitleBottom[0], 128))
      .Key("GradientPercent", "100")
      .Key("GradientData", Shade(w.TitleTop[0], w.TitleBottom[0]))
      .Key("HotPaintingColor", Mix(w.TitleTop[1], w.TitleBottom[1], 128))
      .Key("HotGradientPercent", "100")
      .Key("HotGradientData", Shade(w.TitleTop[1], w.TitleBottom[1]))
      .Key("FONTCOLOR", w.TitleText[0])
      .Key("HOTFONTCOLOR", w.TitleText[1])
      .Key("BORDERSMASK", "Title.bmp");
  // The menu line shows the form's face and frame through it; the rule
  // below it comes from its mask. Its items are MENUITEM with the line's
  // text colours: HOTFONTCOLOR is the selected item's.
  Root(out, "MENULINE")
      .Key("PaintingColor", l.FormBack)
      .Key("PaintingTransparency", "100")
      .Key("FONTCOLOR", l.Text)
      .Key("HOTFONTCOLOR", w.MenuHotText)
      .Key("BORDERSMASK", "MenuLine.bmp");
  Root(out, "MAINMENU").Key("PaintingColor", l.Window).Key("BORDERSMASK", "Edit.bmp");
  // An item shows what lies behind it (the popup or the menu line); when
  // selected, its mask lays a rounded plate under the text.
  Root(out, "MENUITEM")
      .Key("PaintingColor", l.Window)
      .Key("PaintingTransparency", "100")
      .Key("HotPaintingColor", w.MenuHot)
      .Key("FONTCOLOR", l.WindowText)
      .Key("HOTFONTCOLOR", w.MenuHotText)
      .Key("BORDERSMASK", "MenuItem.bmp");
  Root(out, "MDIAREA").Key("PaintingColor", Mix(l.FormBack, l.Dark, 64));
}

void Buttons(const TLook& l, std::vector<TSection>& out) {
  TSection& button = Root(out, "TqButton");
  // Looks with a background picture give hot buttons a trace of its texture.
  // The shares of a face add up to 100 at most: above that the face is
  // the plain colour.
  const int texture = l.Background ? 20 : 0;
  if (l.Background)
    button.Key("HotImagePercent", std::to_string(texture)).Key("HOTIMAGEFILE", "Background.jpg");
  button.Key("PaintingColor", l.Face)
      .Key("HotPaintingColor", l.FaceHot)
      .Key("GradientPercent", "100")
      .Key("GradientData", Gradient(Mix(l.Face, l.Light, 96), l.Face, Mix(l.Face, l.Dark, 48)))
      .Key("HotGradientPercent", std::to_string(100 - texture))
      .Key("HotGradientData", Gradient(Mix(l.FaceHot, l.Light, 128), l.FaceHot, l.Face))
      .Key("FONTCOLOR", l.Text)
      .Key("HOTFONTCOLOR", l.HotText)
      .Key("PaintingColorBorderTop", l.Light)
      .Key("PaintingColorBorderBottom", l.Dark)
      .Key("ShowFocus", "TRUE")
      .Key("FadingEnabled", "TRUE")
      .Key("FadingIterations", "6")
      .Key("BORDERSMASK", "Button.bmp");
  Child(out, "TqBitBtn", "TqButton");
  Child(out, "TqSpeedButton", "TqButton").Key("ShowFocus", "FALSE");
  Child(out, "TqToolButton", "TqSpeedButton");
  Child(out, "TqTimerSpeedButton", "TqSpeedButton");
  Child(out, "TqColorSelect", "TqSpeedButton");
  Child(out, "TqEditButton", "TqSpeedButton").Key("FadingEnabled", "FALSE");
  Child(out, "TqSpinButton", "TqButton").Key("ShowFocus", "FALSE");
  Root(out, "TqCheckBox")
      .Key("PaintingTransparency", "100")
      .Key("HotPaintingTransparency", "100")
      .Key("FONTCOLOR", l.Text)
      .Key("HOTFONTCOLOR", l.HotText)
      .Key("ShowFocus", "TRUE")
      .Key("GLYPHCHECKED", "CheckOn.bmp")
      .Key("GLYPHUNCHECKED", "CheckOff.bmp");
  Child(out, "TqRadioButton", "TqCheckBox")
      .Key("GLYPHCHECKED", "RadioOn.bmp")
      .Key("GLYPHUNCHECKED", "RadioOff.bmp");
}

void Bars(const TLook& l, std::vector<TSection>& out) {
  const TPartsLook& p = l.Parts;
  // The bar itself paints nothing: its five parts do.
  Root(out, "TqScrollBar").Key("PaintingColor", p.Track[0]).Key("PaintingTransparency", "100");
  // The track, split at the slider's centre; hot while the pointer is over
  // the bar, pressed (the mask) on the side being paged through.
  Root(out, "SCROLLBAR1H")
      .Key("PaintingColor", p.Track[0])
      .Key("HotPaintingColor", p.Track[1])
      .Key("BORDERSMASK", "ScrollPaged.bmp");
  for (const char* part : {"SCROLLBAR2H", "SCROLLBAR1V", "SCROLLBAR2V"}) Child(out, part, "SCROLLBAR1H");
  // Buttons and slider lie over the track: only their masks and arrows show.
  Root(out, "SCROLLBTNLEFT")
      .Key("PaintingColor", p.Track[0])
      .Key("PaintingTransparency", "100")
      .Key("BORDERSMASK", "ScrollBtn.bmp")
      .Key("GLYPHMASK", "ArrowLeft.bmp");
  Child(out, "SCROLLBTNRIGHT", "SCROLLBTNLEFT").Key("GLYPHMASK", "ArrowRight.bmp");
  Child(out, "SCROLLBTNTOP", "SCROLLBTNLEFT").Key("GLYPHMASK", "ArrowUp.bmp");
  Child(out, "SCROLLBTNBOTTOM", "SCROLLBTNLEFT").Key("GLYPHMASK", "ArrowDown.bmp");
  Root(out, "SCROLLSLIDERH")
      .Key("PaintingColor", p.Track[0])
      .Key("PaintingTransparency", "100")
      .Key("BORDERSMASK", "ScrollThumbH.bmp");
  Child(out, "SCROLLSLIDERV", "SCROLLSLIDERH").Key("BORDERSMASK", "ScrollThumbV.bmp");
  Root(out, "TqTrackBar")
      .Key("PaintingTransparency", "100")
      .Key("FONTCOLOR", l.Text)
      .Key("SLIDERCHANNEL", "Channel.bmp")
      .Key("SLIDERMASK", "SliderH.bmp")
      .Key("SLIDERVMASK", "SliderV.bmp");
  Root(out, "TqGauge")
      .Key("PaintingColor", l.Window)
      .Key("FONTCOLOR", l.WindowText)
      .Key("BORDERSMASK", "Edit.bmp")
      .Key("GAUGEPROGRESSMASK", "Progress.bmp");
}

void Tabs(const TLook& l, std::vector<TSection>& out) {
  // Active and inactive tabs have separate masks, because TabBorder draws the one opaque and the
  // other with a see-through face.
  Root(out, "TqTabControl")
      .Key("PaintingColor", l.Window)
      .Key("FONTCOLOR", l.Text)
      .Key("HOTFONTCOLOR", l.HotText)
      .Key("BORDERSMASK", "Page.bmp")
      .Key("ACTIVETABBORDERSMASK", "TabActive.bmp")
      .Key("INACTIVETABBORDERSMASK", "TabInactive.bmp");
  // Gives TqTabControlBOTTOM, TqTabControlLEFT and TqTabControlRIGHT, each holding nothing but its
  // parent. There is no name for the top; the plain section stands for it.
  for (const char* side : {"BOTTOM", "LEFT", "RIGHT"})
    Child(out, std::string("TqTabControl") + side, "TqTabControl");
  Child(out, "TqPageControl", "TqTabControl");
  // These name TqPageControl, not TqTabControl, so a key added to the page control later reaches
  // its sides as well.
  for (const char* side : {"BOTTOM", "LEFT", "RIGHT"})
    Child(out, std::string("TqPageControl") + side, "TqPageControl");
  Child(out, "TqTabSheet", "TqTabControl").Key("PaintingTransparency", "100");
  // Going through TqTabSheet matters here: it sets the full transparency, which TqTabControl
  // lacks.
  for (const char* side : {"BOTTOM", "LEFT", "RIGHT"})
    Child(out, std::string("TqTabSheet") + side, "TqTabSheet");
}

void Containers(const TLook& l, std::vector<TSection>& out) {
  Root(out, "TqPanel")
      .Key("PaintingColor", l.Face)
      .Key("GradientPercent", "60")
      .Key("GradientData", Gradient(Mix(l.Face, l.Light, 64), l.Face, Mix(l.Face, l.Dark, 32)))
      .Key("FONTCOLOR", l.Text)
      .Key("PaintingColorBorderTop", l.Light)
      .Key("PaintingColorBorderBottom", l.Dark)
      .Key("ShadowColor", l.Dark)
      .Key("BORDERSMASK", "Panel.bmp");
  Child(out, "TqContainer", "TqPanel");
  Child(out, "TqToolBar", "TqPanel");
  Child(out, "TqGroupBox", "TqPanel").Key("GradientPercent", "0");
  Child(out, "TqTransparentPanel", "TqPanel").Key("PaintingTransparency", "100");
  Child(out, "TqDragBar", "TqPanel")
      .Key("GradientData", Gradient(l.TitleTop, Mix(l.TitleTop, l.TitleBottom, 128), l.TitleBottom))
      .Key("GradientPercent", "100")
      .Key("FONTCOLOR", l.TitleText);
  Child(out, "CalcPanel", "TqPanel").Key("PaintingColor", l.Window).Key("GradientPercent", "0");
  Child(out, "TqMonthCalendar", "TqPanel").Key("PaintingColor", l.Window).Key("FONTCOLOR", l.WindowText);
  Child(out, "TqScrollBox", "TqPanel").Key("GradientPercent", "0").Key("BORDERSMASK", "Edit.bmp");
  Child(out, "TqStatusBar", "TqPanel").Key("STATUSPANELMASK", "StatusPanel.bmp").Key("GRIPIMAGE", "Grip.bmp");
  Root(out, "TqGrip").Key("PaintingTransparency", "100").Key("GLYPHMASK", "Grip.bmp");
  Root(out, "TqSplitter").Key("PaintingColor", l.Outer).Key("HotPaintingColor", l.OuterHot);
}

// Edits, memos, list boxes and combo boxes: a face, a focused face and a
// three-pixel frame from the mask (state 2 while focused); the bevel keys
// describe the same frame for painters without the mask.
void Editors(const TLook& l, std::vector<TSection>& out) {
  const TPartsLook& p = l.Parts;
  Root(out, "TqEdit")
      .Key("PaintingColor", p.EditFace)
      .Key("HotPaintingColor", p.EditFocusFace)
      .Key("FONTCOLOR", l.WindowText)
      .Key("HOTFONTCOLOR", l.WindowText)
      .Key("PaintingBevel", "4")
      .Key("PaintingBevelWidth", "1")
      .Key("PaintingColorBorderTop", l.Light)
      .Key("PaintingColorBorderBottom", l.Outer)
      .Key("SelectionColor", p.EditFocusFace)
      .Key("SelectionBorderBevel", "4")
      .Key("SelectionBorderWidth", "2")
      .Key("BORDERSMASK", "Editor.bmp");
  for (const char* name : {"TqMemo", "TqMaskEdit", "TqListBox", "TqComboEdit", "TqCalcEdit", "TqCurrencyEdit",
                           "TqSpinEdit", "TqDateEdit"})
    Child(out, name, "TqEdit");
  Child(out, "TqFilenameEdit", "TqComboEdit");
  Child(out, "TqDirectoryEdit", "TqComboEdit");
  Child(out, "TqComboBox", "TqEdit").Key("GLYPHMASK", "ComboArrow.bmp");
  Child(out, "TqComboBoxEx", "TqComboBox");
  Child(out, "TqColorBox", "TqComboBox");
  Root(out, "TqLabel")
      .Key("PaintingTransparency", "100")
      .Key("FONTCOLOR", l.Text)
      .Key("HOTFONTCOLOR", l.HotText);
  Child(out, "TqWebLabel", "TqLabel").Key("FONTCOLOR", l.Link).Key("HOTFONTCOLOR", l.LinkHot);
}

}  // namespace

// A section that sets a value of its normal look and not the hot one keeps
// that value when hot, rather than the hot default (a white face, black
// text) or a hot value inherited from a parent that looks otherwise.
void HotFollowsNormal(TSection& section) {
  static const std::pair<const char*, const char*> kPairs[] = {
      {"PaintingColor", "HotPaintingColor"},
      {"PaintingTransparency", "HotPaintingTransparency"},
      {"GradientPercent", "HotGradientPercent"},
      {"GradientData", "HotGradientData"},
      {"ImagePercent", "HotImagePercent"},
      {"IMAGEFILE", "HOTIMAGEFILE"},
      {"FONTCOLOR", "HOTFONTCOLOR"},
  };
  auto find = [&](const std::string& key) -> const std::string* {
    for (const auto& [k, v] : section.Keys)
      if (k == key) return &v;
    return nullptr;
  };
  for (const auto& [normal, hot] : kPairs) {
    const std::string* value = find(normal);
    if (value && !find(hot)) section.Key(hot, std::string(*value));
  }
}

std::vector<TSection> SkinSections(const TLook& look) {
  std::vector<TSection> out;
  FormParts(look, out);
  Buttons(look, out);
  Bars(look, out);
  Tabs(look, out);
  Containers(look, out);
  Editors(look, out);
  for (TSection& s : out) HotFollowsNormal(s);
  return out;
}

// Line ends are written out as CR LF, and the files are written in binary mode, so the bytes are
// equal on every platform. A plain child becomes "[TqBitBtn]", then "ParentClassName=TqButton".
// Names and values are not escaped and must not contain line breaks.
std::string OptionFileText(const std::vector<TSection>& sections) {
  std::string text;
  for (const TSection& s : sections) {
    // Puts a blank line between sections but none before the first; an empty list gives an empty
    // text.
    if (!text.empty()) text += "\r\n";
    text += "[" + s.Name + "]\r\n";
    for (const auto& [key, value] : s.Keys) text += key + "=" + value + "\r\n";
  }
  return text;
}

}  // namespace velmora::skingen
