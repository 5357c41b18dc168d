/*
 * Splits copying between two objects: the target's Assign hands over to the source's AssignTo,
 * whose default raises EConvertError, so a class pair works once either side overrides its half.
 */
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
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* Dest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " +
                      (Dest ? Dest->ClassName() : std::string("nil")));
}

std::string TPersistent::GetNamePath() const {
  return ClassName();
}

}  // namespace velmora
