#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace velmora {

// The program's compiled-in resources (border and glyph bitmaps, form data of
// the demo and popup forms). A resource is named by its file name without
// extension, compared without regard to case. Returns an empty span when there
// is no such resource.
std::span<const unsigned char> FindResource(std::string_view name);

// Every resource name, upper case, sorted.
std::vector<std::string_view> ResourceNames();

namespace resources_data {
struct Entry {
  const char* Name;
  const unsigned char* Data;
  std::size_t Size;
};
extern const Entry kEntries[];
extern const std::size_t kCount;
}  // namespace resources_data

}  // namespace velmora
