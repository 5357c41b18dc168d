#include "platform/base/TPersistent.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Properties.h"

namespace velmora {

VELMORA_REGISTER_CLASS(TPersistent)

void TPersistent::Assign(const TPersistent* Source) {
  if (Source) {
    Source->AssignTo(this);
    return;
  }
  throw EConvertError("a " + ClassName() + " cannot take its value from nothing");
}

void TPersistent::AssignTo(TPersistent* Dest) const {
  throw EConvertError((Dest ? "a " + Dest->ClassName() : std::string("nothing")) +
                      " cannot take its value from a " + ClassName());
}

std::string TPersistent::GetNamePath() const {
  return ClassName();
}

}  // namespace velmora
