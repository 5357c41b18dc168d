// Shortcuts as codes and as the text menus show ("Shift+Ctrl+S").
#include <cctype>

#include "platform/base/SysUtils.h"
#include "platform/controls/Menus.h"

namespace velmora {

namespace {

struct TKeyName {
  int Key;
  const char* Name;
};

constexpr TKeyName kKeyNames[] = {
    {VK_BACK, "BkSp"},      {VK_TAB, "Tab"},        {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
    {VK_SPACE, "Space"},    {VK_PRIOR, "PgUp"},     {VK_NEXT, "PgDn"},    {VK_END, "End"},
    {VK_HOME, "Home"},      {VK_LEFT, "Left"},      {VK_UP, "Up"},        {VK_RIGHT, "Right"},
    {VK_DOWN, "Down"},      {VK_INSERT, "Ins"},     {VK_DELETE, "Del"},   {VK_ADD, "Num +"},
    {VK_SUBTRACT, "Num -"}, {VK_MULTIPLY, "Num *"}, {VK_DIVIDE, "Num /"}, {VK_DECIMAL, "Num Del"},
    {VK_OEM_PLUS, "+"},     {VK_OEM_MINUS, "-"},    {VK_OEM_COMMA, ","},  {VK_OEM_PERIOD, "."},
    {VK_OEM_2, "/"},        {VK_OEM_1, ";"},        {VK_OEM_7, "'"},      {VK_OEM_4, "["},
    {VK_OEM_6, "]"},        {VK_OEM_5, "\\"},       {VK_OEM_3, "`"},
};

String KeyName(int key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return String(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F12) return "F" + IntToStr(key - VK_F1 + 1);
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return "Num " + IntToStr(key - VK_NUMPAD0);
  for (const TKeyName& k : kKeyNames)
    if (k.Key == key) return k.Name;
  return {};
}

int KeyOfName(const String& name) {
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  for (int f = 1; f <= 12; ++f)
    if (SameText(name, "F" + IntToStr(f))) return VK_F1 + f - 1;
  for (int n = 0; n <= 9; ++n)
    if (SameText(name, "Num " + IntToStr(n))) return VK_NUMPAD0 + n;
  for (const TKeyName& k : kKeyNames)
    if (SameText(name, k.Name)) return k.Key;
  return 0;
}

}  // namespace

TShortCut ShortCut(int Key, TShiftState Shift) {
  if (Key <= 0 || Key > 0xFF) return scNone;
  TShortCut sc = static_cast<TShortCut>(Key);
  if (Shift.Contains(ssShift)) sc |= scShift;
  if (Shift.Contains(ssCtrl)) sc |= scCtrl;
  if (Shift.Contains(ssAlt)) sc |= scAlt;
  return sc;
}

void ShortCutToKey(TShortCut ShortCut, int& Key, TShiftState& Shift) {
  Key = ShortCut & 0xFF;
  Shift = {};
  if (ShortCut & scShift) Shift.Include(ssShift);
  if (ShortCut & scCtrl) Shift.Include(ssCtrl);
  if (ShortCut & scAlt) Shift.Include(ssAlt);
}

String ShortCutToText(TShortCut ShortCut) {
  const String name = KeyName(ShortCut & 0xFF);
  if (name.empty()) return {};
  String text;
  if (ShortCut & scShift) text += "Shift+";
  if (ShortCut & scCtrl) text += "Ctrl+";
  if (ShortCut & scAlt) text += "Alt+";
  return text + name;
}

TShortCut TextToShortCut(const String& Text) {
  String rest = Text;
  TShortCut mods = 0;
  for (;;) {
    if (rest.size() > 6 && SameText(rest.substr(0, 6), "Shift+")) {
      mods |= scShift;
      rest = rest.substr(6);
    } else if (rest.size() > 5 && SameText(rest.substr(0, 5), "Ctrl+")) {
      mods |= scCtrl;
      rest = rest.substr(5);
    } else if (rest.size() > 4 && SameText(rest.substr(0, 4), "Alt+")) {
      mods |= scAlt;
      rest = rest.substr(4);
    } else {
      break;
    }
  }
  const int key = KeyOfName(rest);
  return key ? static_cast<TShortCut>(key | mods) : scNone;
}

String StripHotkey(const String& Text) {
  String out;
  out.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '&') {
      // "&&" is a literal '&'; a lone '&' marks the next character.
      if (i + 1 < Text.size() && Text[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += Text[i];
  }
  return out;
}

}  // namespace velmora
