#pragma once
// Canvas internals that tests reach.

namespace velmora::detail {

// RequiredState skips the full check of a pen, brush or font when neither it
// nor the DC's selection of its kind moved since the last check; tests turn
// this off to compare the quick answers with the full checks.
extern bool gCanvasQuickCheck;

}  // namespace velmora::detail
