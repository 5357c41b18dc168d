#pragma once
// A check for component authors: the declared default of every published
// property must be the value a new object holds, or that value is silently
// lost when a form is written and read again (it is not written because it
// equals the default, and the reader never sets it).
//
//   EXPECT_EQ(FindDefaultMismatches(TqButton::StaticClass()), std::vector<String>{});
#include <vector>

#include "platform/base/TObject.h"
#include "platform/base/Types.h"

namespace velmora {

class TComponent;

// Creates an instance of cls (with `owner` for components, none for other
// classes), compares each property that declares a default with the value
// the new object holds, owned sub-objects included, and returns one line per
// mismatch: "Spacing: default 3, new object holds 4". Raises
// EInvalidOperation when the class cannot be created.
std::vector<String> FindDefaultMismatches(TClass cls, TComponent* owner = nullptr);
// The same for an existing, freshly constructed object.
std::vector<String> FindDefaultMismatches(const TObject* fresh);

}  // namespace velmora
