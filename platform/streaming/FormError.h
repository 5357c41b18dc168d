#pragma once
// Errors of form data reading and writing. Every message names the line, the
// property when there is one, and the reason: "line 12: property Font.Name:
// unterminated string".
#include <string_view>

#include "platform/base/Exceptions.h"
#include "platform/base/Types.h"

namespace velmora {

// Builds the message in the fixed layout; an empty property is left out, a
// line of 0 too (errors of the writer have no line). A source (file or
// resource name) comes first: "UNIT1: line 3: property Left: ...".
String FormErrorMessage(int line, std::string_view property, std::string_view reason,
                        std::string_view source = {});

// What the reader raises: an EReadError that also keeps the parts.
class EFormReadError : public EReadError {
 public:
  EFormReadError(int line, std::string_view property, std::string_view reason, std::string_view source = {})
      : EReadError(FormErrorMessage(line, property, reason, source)),
        Line(line),
        Property(property),
        Reason(reason),
        Source(source) {}
  int Line;
  String Property;
  String Reason;
  String Source;  // the file or resource read, when the caller named it
};

// What the writer raises.
class EFormWriteError : public EWriteError {
 public:
  EFormWriteError(std::string_view property, std::string_view reason)
      : EWriteError(FormErrorMessage(0, property, reason)), Property(property), Reason(reason) {}
  String Property;
  String Reason;
};

[[noreturn]] void RaiseFormError(int line, std::string_view property, std::string_view reason);
[[noreturn]] void RaiseFormWriteError(std::string_view property, std::string_view reason);

}  // namespace velmora
