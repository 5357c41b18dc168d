#pragma once
// Errors of form data reading and writing. Every message names the line, the
// property when there is one, and the reason: "line 12: property Font.Name:
// unterminated string".
#include <string_view>

#include "platform/base/Types.h"

namespace velmora {

// Builds the message in the fixed layout; an empty property is left out, a
// line of 0 too (errors of the writer have no line).
String FormErrorMessage(int line, std::string_view property, std::string_view reason);

// Raises EReadError with that message.
[[noreturn]] void RaiseFormError(int line, std::string_view property, std::string_view reason);

}  // namespace velmora
