/*
 * Builds the text of form data errors from source, line, property and reason, leaving out an empty
 * source, an empty property and a line of 0 or below, and throws it as the reader's or the
 * writer's exception.
 */
#include "platform/streaming/FormError.h"

namespace velmora {

String FormErrorMessage(int line, std::string_view property, std::string_view reason,
                        std::string_view source) {
  String msg;
  if (!source.empty()) {
    msg += source;
    msg += ": ";
  }
  if (line > 0) msg += "line " + std::to_string(line) + ": ";
  if (!property.empty()) {
    msg += "property ";
    msg += property;
    msg += ": ";
  }
  msg += reason;
  return msg;
}

void RaiseFormError(int line, std::string_view property, std::string_view reason) {
  throw EFormReadError(line, property, reason);
}

void RaiseFormWriteError(std::string_view property, std::string_view reason) {
  throw EFormWriteError(property, reason);
}

}  // namespace velmora
