#include "platform/streaming/FormError.h"

#include "platform/base/Exceptions.h"

namespace velmora {

String FormErrorMessage(int line, std::string_view property, std::string_view reason) {
  String msg;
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
  throw EReadError(FormErrorMessage(line, property, reason));
}

}  // namespace velmora
