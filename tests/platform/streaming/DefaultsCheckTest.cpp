// The defaults check finds declared defaults that a new object does not hold.
#include <gtest/gtest.h>

#include "StreamTestClasses.h"
#include "platform/streaming/DefaultsCheck.h"

namespace velmora::streamtest {
namespace {

// An empty vector means that each declared default equals what a new object holds. The live count
// has to be zero at the end, so an instance made for the comparison may not outlive the call.
TEST(DefaultsCheck, ConsistentClassesHaveNoMismatch) {
  EXPECT_EQ(FindDefaultMismatches(TStreamControl::StaticClass()), std::vector<String>{});
  EXPECT_EQ(FindDefaultMismatches(TStreamForm::StaticClass()), std::vector<String>{});
  EXPECT_EQ(FindDefaultMismatches(TStreamTimer::StaticClass()), std::vector<String>{});
  EXPECT_EQ(FindDefaultMismatches(TStreamFont::StaticClass()), std::vector<String>{});
  EXPECT_EQ(LiveComponents, 0);
}

TEST(DefaultsCheck, ReportsEachMismatchWithBothValues) {
  // The whole vector is compared, so order and wording count. A property of a nested object
  // appears under its dotted path, as in Font.Size.
  EXPECT_EQ(FindDefaultMismatches(TStreamBadDefaults::StaticClass()),
            (std::vector<String>{"Spacing: default 3, new object holds 4",
                                 "Font.Size: default 8, new object holds 9"}));
}

}  // namespace
}  // namespace velmora::streamtest
