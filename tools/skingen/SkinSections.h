/*
 * Collects keys and text values per section in the order they are added; a look yields a list of
 * sections, and that list becomes one text.
 */
#pragma once
// The sections of Options.dat for one look.
#include <string>
#include <utility>
#include <vector>

#include "tools/skingen/SkinArt.h"

namespace velmora::skingen {

struct TSection {
  std::string Name;
  std::vector<std::pair<std::string, std::string>> Keys;
  // Returns the section itself so calls can be chained; a repeated key is appended, not replaced.
  TSection& Key(const std::string& key, const std::string& value) {
    Keys.emplace_back(key, value);
    return *this;
  }
  TSection& Key(const std::string& key, TColor value) { return Key(key, std::to_string(value)); }
};

std::vector<TSection> SkinSections(const TLook& look);
std::string OptionFileText(const std::vector<TSection>& sections);

}  // namespace velmora::skingen
