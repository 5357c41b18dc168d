#pragma once
// Canvas internals that tests reach.

namespace velmora::detail {

// RequiredState skips its full check when neither the canvas's objects nor
// the DC's selection moved since the last one; tests turn this off to compare
// the quick answer with the full check.
extern bool gCanvasQuickCheck;

}  // namespace velmora::detail
