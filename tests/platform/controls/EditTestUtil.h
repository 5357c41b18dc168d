#pragma once
// Typing as a person does, for the edit tests: a script of text and keys,
// "ab{Left}{S-Home}{C-x}", where {Name} is a key with optional modifiers
// (S- Shift, C- Ctrl, A- Alt) and everything else is typed text.
#include <string>

#include "ControlsTestUtil.h"

namespace velmora::test {

// A colour as screenshots give it: 0x00RRGGBB.
inline uint32_t Rgb(TColor c) {
  c = ColorToRGB(c);
  return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

inline int KeyOfName(const std::string& name) {
  static const std::pair<const char*, int> keys[] = {
      {"Left", VK_LEFT},  {"Right", VK_RIGHT}, {"Up", VK_UP},      {"Down", VK_DOWN},
      {"Home", VK_HOME},  {"End", VK_END},     {"PgUp", VK_PRIOR}, {"PgDn", VK_NEXT},
      {"BS", VK_BACK},    {"Del", VK_DELETE},  {"Ins", VK_INSERT}, {"Enter", VK_RETURN},
      {"Esc", VK_ESCAPE}, {"Tab", VK_TAB},     {"F4", VK_F4},      {"Space", VK_SPACE},
  };
  for (auto& [n, k] : keys)
    if (name == n) return k;
  if (name.size() == 1) return std::toupper(static_cast<unsigned char>(name[0]));
  ADD_FAILURE() << "unknown key " << name;
  return 0;
}

inline void Play(THeadlessBackend& desk, const std::string& script) {
  std::string text;
  auto flush = [&] {
    if (!text.empty()) desk.TypeText(text);
    text.clear();
  };
  for (size_t i = 0; i < script.size(); ++i) {
    if (script[i] != '{') {
      text += script[i];
      continue;
    }
    flush();
    const size_t end = script.find('}', i);
    std::string name = script.substr(i + 1, end - i - 1);
    i = end;
    std::vector<int> mods;
    while (name.size() > 2 && name[1] == '-') {
      mods.push_back(name[0] == 'S' ? VK_SHIFT : name[0] == 'C' ? VK_CONTROL : VK_MENU);
      name = name.substr(2);
    }
    for (int m : mods) desk.KeyDown(m);
    desk.KeyPress(KeyOfName(name));
    for (auto it = mods.rbegin(); it != mods.rend(); ++it) desk.KeyUp(*it);
  }
  flush();
}

}  // namespace velmora::test
