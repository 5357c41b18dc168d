/*
 * Checks resource lookup by name: an unknown name must give an empty span, and every listed name
 * must also be found when spelled in lower case.
 */
#include <gtest/gtest.h>

#include "resources/Resources.h"

namespace velmora {
namespace {

TEST(Resources, UnknownNameGivesEmptySpan) {
  EXPECT_TRUE(FindResource("NO SUCH RESOURCE").empty());
}

TEST(Resources, NamesAreSortedAndFoundIgnoringCase) {
  auto names = ResourceNames();
  // Strictly less, so a duplicate name fails too.
  for (size_t i = 1; i < names.size(); ++i) EXPECT_LT(names[i - 1], names[i]);
  for (auto name : names) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(FindResource(lower).data(), FindResource(name).data()) << name;
  }
}

}  // namespace
}  // namespace velmora
