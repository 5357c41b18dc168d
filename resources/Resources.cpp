/*
 * Finds compiled-in resources by binary search, which works only while the table stays sorted by
 * upper-case name in byte order.
 */
#include "resources/Resources.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace velmora {

std::span<const unsigned char> FindResource(std::string_view name) {
  std::string key(name);
  // toupper is undefined for negative char values, hence the cast.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const auto* begin = resources_data::kEntries;
  const auto* end = begin + resources_data::kCount;
  const auto* it = std::lower_bound(begin, end, key, [](const resources_data::Entry& e, const std::string& k) {
    return std::string_view(e.Name) < k;
  });
  // A missing name lands on the next greater entry or on end, so end is tested first.
  if (it == end || key != it->Name) return {};
  return {it->Data, it->Size};
}

std::vector<std::string_view> ResourceNames() {
  std::vector<std::string_view> names;
  // The views point at the table's own names; nothing is copied.
  for (std::size_t i = 0; i < resources_data::kCount; ++i) names.push_back(resources_data::kEntries[i].Name);
  return names;
}

}  // namespace velmora
