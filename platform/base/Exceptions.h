#pragma once
// The exception classes of the class library. Every error the platform raises
// derives from Exception, whose Message() is the text shown to the user.
#include <exception>
#include <string>

namespace velmora {

class Exception : public std::exception {
 public:
  Exception() = default;
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Declares an exception class that takes its message like its base does.
#define VELMORA_DECLARE_EXCEPTION(Name, Base) \
  class Name : public Base {                  \
   public:                                    \
    using Base::Base;                         \
  }

VELMORA_DECLARE_EXCEPTION(EAbort, Exception);
VELMORA_DECLARE_EXCEPTION(EConvertError, Exception);
VELMORA_DECLARE_EXCEPTION(EInvalidOperation, Exception);
VELMORA_DECLARE_EXCEPTION(EInvalidGraphic, Exception);
VELMORA_DECLARE_EXCEPTION(EInvalidGraphicOperation, Exception);
VELMORA_DECLARE_EXCEPTION(EComponentError, Exception);
VELMORA_DECLARE_EXCEPTION(EListError, Exception);
VELMORA_DECLARE_EXCEPTION(EStringListError, EListError);
VELMORA_DECLARE_EXCEPTION(EPropertyError, Exception);
VELMORA_DECLARE_EXCEPTION(EOutOfResources, Exception);
VELMORA_DECLARE_EXCEPTION(EInvalidArgument, Exception);
VELMORA_DECLARE_EXCEPTION(EInvalidPointer, Exception);
VELMORA_DECLARE_EXCEPTION(EStreamError, Exception);
VELMORA_DECLARE_EXCEPTION(EFCreateError, EStreamError);
VELMORA_DECLARE_EXCEPTION(EFOpenError, EStreamError);
VELMORA_DECLARE_EXCEPTION(EFilerError, EStreamError);
VELMORA_DECLARE_EXCEPTION(EReadError, EFilerError);
VELMORA_DECLARE_EXCEPTION(EWriteError, EFilerError);
VELMORA_DECLARE_EXCEPTION(EClassNotFound, EFilerError);

// An input/output error carries the system's error number (errno) as well.
class EInOutError : public Exception {
 public:
  explicit EInOutError(std::string message, int errorCode = 0)
      : Exception(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode = 0;
};

// Raises EAbort: the silent exception that unwinds without an error box.
[[noreturn]] void Abort();

}  // namespace velmora
