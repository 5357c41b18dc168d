#pragma once
// The codecs' exception type. FIXME: a stand-in until platform/base provides
// Exceptions.h; once that header exists it is used and this shim is dead.
#if __has_include("platform/base/Exceptions.h")
#include "platform/base/Exceptions.h"
#else
#include <exception>
#include <string>

namespace velmora {
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};
}  // namespace velmora
#endif
